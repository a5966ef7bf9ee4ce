#pragma once
// Converting speeds between the three units. A word counts as five
// characters and a minute as sixty seconds; every division truncates
// toward zero, so a conversion and its inverse need not give the value
// back (250 WPM is 20 CPS, and 20 CPS is 240 WPM).

namespace qor {

// The exact truncating conversion, in 64-bit arithmetic so that no value
// overflows: 11 WPM is 0 CPS, 999999 CPS is 59999940 CPM. A unit outside
// the table leaves the value as it is.
long long exactSpeedConversion(long long value, int from, int to);

// The conversion every speed field and record uses: the exact value
// pulled into 1..999999, so that a converted speed is never 0 (which
// would mark a record as never initialised) and never beyond what the
// fields accept.
int speedConversion(int value, int from, int to);

// A speed pulled into 1..999999.
int clampSpeed(long long value);

// A unit code as a speed field takes it: one outside the table counts as
// words per minute.
int validSpeedUnit(int unit);

// A speed relative to a base reading speed: the integer part of
// brs x factor, held within 0..999999. A product that falls short of a
// whole number only by the binary error of the factor counts as that
// number, so that a factor that came through a single-precision field (0.9
// read as 0.899999976) gives 270 for 300, not 269; a real fraction is
// dropped (301 x 1.5 is 451). A factor that is not a finite number gives 0.
int speedFromFactor(int brs, double factor);

}  // namespace qor
