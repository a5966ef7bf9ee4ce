#include "display/FixationZones.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(FixationZones, ZoneEnds)
{
    const FixationZones z(10, 301, 3);
    EXPECT_FLOAT_EQ(z.end(1, false), 10 + 301.0f / 3);
    EXPECT_FLOAT_EQ(z.end(2, true), 10 + 200);  // the zone width cut to 100
    EXPECT_FLOAT_EQ(z.end(3, true), 311);       // the last zone ends with the column
    EXPECT_FLOAT_EQ(FixationZones(0, 300, 0).end(1, false), 300);  // at least one zone
}

TEST(FixationZones, EyeFixationFitTable)
{
    // Column 0 to 300 in three zones of 100; a space is 10.
    const FixationZones z(0, 300, 3);
    struct Case {
        int zone;
        float start, width;
        bool lineHasWords;
        bool fits, endAfter;
        int trailing;  // -1: left as it was
    };
    const Case cases[] = {
        {1, 50, 40, true, true, false, -1},    // ends at 90, its space at 100
        {1, 50, 41, true, true, false, -1},    // past the zone, but 50 of 41 inside
        {1, 80, 50, true, false, false, -1},   // 20 of 50 inside
        {1, 59.5f, 81, true, false, false, -1},  // 40.5 inside, cut to 40: not more than half
        {1, 59.5f, 79, true, true, false, -1},   // 40 of 79 inside
        {3, 250, 60, true, false, false, 1},   // the last zone: the next line
        {3, 295, 60, true, false, false, 0},   // no room for a trailing space
        {3, 250, 60, false, true, true, 0},    // alone: taken, the line ends
        {3, 250, 45, false, true, false, 0},   // alone, inside without its space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.start << " width " << c.width);
        const FixationZones::EyeFit f = z.fitEyeFixation(c.zone, c.start, c.width, 10, c.lineHasWords);
        EXPECT_EQ(f.fits, c.fits);
        EXPECT_EQ(f.endAfter, c.endAfter);
        EXPECT_EQ(f.trailing ? int(*f.trailing) : -1, c.trailing);
    }
}

TEST(FixationZones, HighlightFitTableMeasuresBlanksOnlyWhenNeeded)
{
    const FixationZones z(0, 300, 3);
    struct Case {
        int zone;
        float start, width, blanks;
        bool fits;
        bool measured;
    };
    const Case cases[] = {
        {1, 60, 40, 10, true, false},   // inside whole: no space after it is needed
        {1, 60, 50, 0, true, true},     // 40 of 50 inside
        {1, 60, 90, 10, false, true},   // blanks to 70, then 30 of 80 inside
        {1, 60, 70, 10, false, true},   // blanks to 70, then 30 of 60: not more than half
        {1, 60, 68, 10, true, true},    // blanks to 70, then 30 of 58
        {1, 95, 30, 10, false, true},   // the blanks pass the zone's end
        {3, 280, 30, 0, false, false},  // the last zone takes nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.start << " width " << c.width);
        bool measured = false;
        const bool fits = z.fitsHighlight(c.zone, c.start, c.width, [&] {
            measured = true;
            return c.blanks;
        });
        EXPECT_EQ(fits, c.fits);
        EXPECT_EQ(measured, c.measured);
    }
}

}  // namespace
}  // namespace qor
