/*
 * Checks the Fry graph against fixed figures: where fryPlot puts the dot, or its message, for
 * chosen points; that each sentence band's line runs through its dots' centres; that every drawn
 * line stays in the plot area and every label in the picture; and that the grade curves bracket a
 * text of known grade. The points are built with fryGraphX and fryGraphY, so these tests also pin
 * those mappings.
 */
#include "readability/FryGraph.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using G = FryGraphGeometry;

TEST(FryGraph, ThePlotIsADotAtThePointOrTheOutOfRangeMessage)
{
    struct Case {
        double syllables, sentences;
        bool inRange;
        int left, top;
    };
    // For 150 syllables and 5 sentences, x = 48 + (150 - 108) x 4.5 = 237 and the point's y is
    // 184, so the dot's top is 184 - 8 = 176; the corners 108 and 182 give x 48 and 381.
    const Case cases[] = {
        {150, 5, true, 237, 176}, // the dot's bottom-left corner is the point (237, 184)
        {108, 2, true, 48, 293},  {182, 25, true, 381, 32},
        {107.9, 5, false, 0, 0},  {150, 0, false, 0, 0}, // a text without marks
        {150, 25.5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.syllables);
        FryPoint p{c.syllables, c.sentences, fryGraphX(c.syllables), fryGraphY(c.sentences)};
        FryPlot plot = fryPlot(p);
        EXPECT_EQ(plot.inRange, c.inRange);
        EXPECT_EQ(plot.message, c.inRange ? "" : "Plot Point is out of Range");
        if (c.inRange) {
            EXPECT_EQ(plot.dotLeft, c.left);
            EXPECT_EQ(plot.dotTop, c.top);
        }
    }
}

TEST(FryGraph, BandLinesRunThroughTheCentresOfTheirDots)
{
    const std::vector<SentenceBand> bands = fryGraphSentenceBands();
    // The extra band is the top one that fryGraphSentenceBands adds above the last bound, up to 25
    // sentences.
    ASSERT_EQ(bands.size(), frySentenceBands().size() + 1);
    EXPECT_EQ(bands.front().y, kFryTopBandY - 4);
    EXPECT_EQ(bands.front().label, "25.0");
    EXPECT_EQ(bands.back().y, 301 - 4);
    EXPECT_EQ(bands.back().label, "2.0");
    for (const SentenceBand& b : bands) {
        SCOPED_TRACE(b.label);
        // A figure of the band puts its dot's centre on the band's line.
        double figure = std::stod(b.label);
        EXPECT_GT(figure, b.lowerBound);
        EXPECT_LE(figure, b.upperBound);
        // The bottom band's "2.0" maps to y 301, and 301 - 4 gives the band's line at 297.
        EXPECT_EQ(fryGraphY(figure) - G::kDotSize / 2, b.y);
    }
}

TEST(FryGraph, ThePictureStaysInsideItsBoundsAndGradeCurvesInsideTheGraph)
{
    FryGraphPicture pic = fryGraphPicture();
    // The bounds are the dots' centres: left 48 + 4 for 108 syllables, right 381 + 4 for 182, and
    // the top and bottom bands' lines.
    const double left = G::kLeft + 4, right = 381 + 4, top = kFryTopBandY - 4, bottom = 301 - 4;
    int curves = 0;
    for (const GraphLine& line : pic.lines) {
        ASSERT_GE(line.points.size(), 2u);
        for (const GraphPoint& p : line.points) {
            // The tolerance allows for the clipped ends, whose x is computed by interpolation.
            EXPECT_GE(p.x, left - 1e-9);
            EXPECT_LE(p.x, right + 1e-9);
            EXPECT_GE(p.y, top);
            EXPECT_LE(p.y, bottom);
        }
        curves += line.kind == GraphLine::Kind::GradeCurve;
    }
    // Of the 17 grade curves, pieces under two points are dropped by clipping, so not all need
    // appear.
    EXPECT_GE(curves, 15);
    for (const GraphLabel& l : pic.labels) {
        EXPECT_GE(l.at.x, 0) << l.text;
        EXPECT_LE(l.at.x, G::kWidth) << l.text;
        EXPECT_GE(l.at.y, 0) << l.text;
        EXPECT_LE(l.at.y, G::kHeight) << l.text;
    }
    auto has = [&](const std::string& text) {
        return std::any_of(pic.labels.begin(), pic.labels.end(),
                           [&](const GraphLabel& l) { return l.text == text; });
    };
    // Syllable values come every 8 from 108, so 116, 148 and 180 are labelled; "1" and "17" are
    // the outermost grade labels.
    for (const char* value : {"108", "116", "148", "180", "25.0", "2.0", "1", "17"})
        EXPECT_TRUE(has(value)) << value;
}

TEST(FryGraph, ATextOnAGradeCurveHasThatFleschKincaidGrade)
{
    // The curves are drawn where the grade of the two averages is whole:
    // a text of 150 syllables and 5 marks per 100 words has grade 9.91, so
    // its dot lies between the curves of 9 and 10 on its band.
    FryGraphPicture pic = fryGraphPicture();
    const double dotCentre = 237 + 4;
    const double bandY = 184 - 4;
    // The nth GradeCurve line is taken as grade n, since fryGraphPicture adds at most one piece
    // per grade, in grade order.
    auto curveXAt = [&](int grade) {
        int seen = 0;
        for (const GraphLine& line : pic.lines) {
            if (line.kind != GraphLine::Kind::GradeCurve)
                continue;
            if (++seen != grade)
                continue;
            for (size_t i = 1; i < line.points.size(); ++i) {
                const GraphPoint a = line.points[i - 1], b = line.points[i];
                // Curve points run top to bottom, so y grows along the line; the segment spanning
                // the band's line gives the curve's x there by interpolation.
                if (a.y <= bandY && bandY <= b.y)
                    return a.x + (bandY - a.y) / (b.y - a.y) * (b.x - a.x);
            }
        }
        // No crossing yields -1, which the ASSERT_GT checks below catch.
        return -1.0;
    };
    const double nine = curveXAt(9), ten = curveXAt(10);
    ASSERT_GT(nine, 0);
    ASSERT_GT(ten, 0);
    EXPECT_LT(nine, dotCentre);
    EXPECT_GT(ten, dotCentre);
}

} // namespace
} // namespace qor
