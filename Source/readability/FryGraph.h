#pragma once
// What the Fry graph shows: the picture of the graph and the text's place
// on it, in picture coordinates (x from the left, y from the top, 1 unit a
// pixel; the picture is never scaled).
//
// 108 to 182 syllables per 100 words run from x = 48 to x = 381, 4.5 units
// a syllable. Each band of sentences per 100 words has the y of
// fryGraphY(); the text's point is the bottom-left corner of an 8 by 8 dot,
// so a band's line runs through the dots' centres at y - 4. The grade
// curves are where the Flesch-Kincaid grade, computed from the two
// averages of the graph, is a whole number.

#include "readability/ReadabilityIndexes.h"

#include <string>
#include <vector>

namespace qor {

struct FryGraphGeometry {
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 350;
    static constexpr double kMinSyllables = 108;
    static constexpr double kMaxSyllables = 182;
    static constexpr double kMinSentences = 2;
    static constexpr double kMaxSentences = 25;
    static constexpr int kDotSize = 8;
    // The plot area: x from 48 to 381 plus the dot, y from the top band's
    // dot to the bottom band's.
    static constexpr int kLeft = 48;
    static constexpr int kRight = 381 + kDotSize;
    static constexpr int kTop = 40 - kDotSize;
    static constexpr int kBottom = 301;
};

struct GraphPoint {
    double x = 0;
    double y = 0;
    bool operator==(const GraphPoint&) const = default;
};

struct GraphLine {
    enum class Kind { Frame, Grid, GradeCurve };
    Kind kind = Kind::Grid;
    std::vector<GraphPoint> points; // a polyline
};

struct GraphLabel {
    enum class Kind { Title, AxisValue, Grade };
    enum class Align { Left, Centre, Right };
    Kind kind = Kind::AxisValue;
    Align align = Align::Centre;
    GraphPoint at; // the text's anchor on its baseline
    std::string text;
    bool vertical = false; // written upwards (the y axis title)
};

struct FryGraphPicture {
    std::vector<GraphLine> lines;
    std::vector<GraphLabel> labels;
};

// The graph picture: frame, the syllable and sentence grid with their
// values, the grade curves and the titles.
FryGraphPicture fryGraphPicture();

// The line of each sentence band (the centre of its dots), top to bottom,
// with the band's label value ("25.0" for the top band, else the largest
// one-decimal value the band holds).
struct SentenceBand {
    int y = 0;
    double lowerBound = 0; // exclusive; the bottom band starts at 0
    double upperBound = 0; // inclusive; the top band has none (a large value)
    std::string label;
};
std::vector<SentenceBand> fryGraphSentenceBands();

// What the view draws over the picture: a red dot with its bottom-left
// corner at the point, or the message when the point is off the graph.
struct FryPlot {
    bool inRange = false;
    int dotLeft = 0;
    int dotTop = 0;      // the dot covers [dotLeft, dotLeft + 8) x [dotTop, dotTop + 8)
    std::string message; // "Plot Point is out of Range" when not in range
};
FryPlot fryPlot(const FryPoint& point);

} // namespace qor
