/*
 * Checks the graph geometry against a view at (10, 20), 400 wide and 100 high: the top speed and
 * its labels, the x positions, the y positions and the ticks, and the edge cases. The helpers
 * build records that differ in a single field and pull out the stroke's x and y coordinates.
 */
#include "tests/ResultsGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

std::vector<ScoreRecord> speeds(std::vector<int> values)
{
    std::vector<ScoreRecord> out;
    for (int v : values)
        out.push_back({v, 90, 0, "A", "S", {}, {}, true});
    return out;
}

std::vector<ScoreRecord> percents(std::vector<int> values)
{
    std::vector<ScoreRecord> out;
    for (int v : values)
        out.push_back({300, v, 0, "A", "S", {}, {}, true});
    return out;
}

std::vector<double> ys(const ScoreGraphScene& g)
{
    std::vector<double> out;
    for (const ScorePoint& p : g.stroke)
        out.push_back(p.y);
    return out;
}

std::vector<double> xs(const ScoreGraphScene& g)
{
    std::vector<double> out;
    for (const ScorePoint& p : g.stroke)
        out.push_back(p.x);
    return out;
}

TEST(ResultsGraph, TheTopSpeedAndItsLabels)
{
    struct Case {
        std::vector<int> speeds;
        int top;
        const char* mid;
    };
    // 301 / 2 gives a middle label of 150 by integer division; empty, all-zero and negative speed
    // lists all give a top of 0.
    const Case cases[] = {
        {{200, 300, 450}, 450, "225"}, {{301}, 301, "150"}, {{}, 0, "0"}, {{0, 0}, 0, "0"},
        {{-40, -5}, 0, "0"},
    };
    for (const Case& c : cases) {
        const int top = graphTopSpeed(speeds(c.speeds));
        EXPECT_EQ(top, c.top);
        const GraphLabels l = graphLabels(top);
        EXPECT_EQ(l.min, "0");
        EXPECT_EQ(l.mid, c.mid);
        EXPECT_EQ(l.max, std::to_string(c.top));
    }
}

// A view at (10, 20), 400 wide and 100 high: its bottom edge is y = 120.
constexpr ScoreGraphRect kView{10, 20, 400, 100};

TEST(ResultsGraph, PointsTicksAndTheStrokeInYDownCoordinates)
{
    const ScoreGraphScene g = speedGraph(speeds({200, 300, 450}), 450, kView);
    // Step 400 / 4 = 100; the fastest sits one point below the top edge.
    EXPECT_EQ(xs(g), (std::vector<double>{110, 210, 310}));
    const std::vector<double> y = ys(g);
    ASSERT_EQ(y.size(), 3u);
    // The bottom edge is at 120, so y = 121 - v, where v = speed * 100 / 450.
    EXPECT_DOUBLE_EQ(y[0], 121 - 200.0 * 100 / 450);
    EXPECT_DOUBLE_EQ(y[1], 121 - 300.0 * 100 / 450);
    // The fastest speed reaches v = 100, so y = 121 - 100 = 21.
    EXPECT_DOUBLE_EQ(y[2], 21);
    // A tick 6 points high rises from the bottom edge at each score.
    EXPECT_EQ(g.ticks, (std::vector<ScoreTick>{
                           {{110, 120}, {110, 114}}, {{210, 120}, {210, 114}}, {{310, 120}, {310, 114}}}));

    // The step is a whole number of points: 400 / 7 gives 57.
    const ScoreGraphScene six = comprehensionGraph(percents({10, 20, 30, 40, 50, 60}), kView);
    // 400 / 7 is about 57.14 and floors to 57, so x = 10 + 57k for k = 1 to 6.
    EXPECT_EQ(xs(six), (std::vector<double>{67, 124, 181, 238, 295, 352}));
}

TEST(ResultsGraph, EdgeCasesStayInsideTheView)
{
    struct Case {
        const char* what;
        ScoreGraphScene scene;
        std::vector<double> xs;
        std::vector<double> ys;
        size_t ticks;
    };
    // Worked values: one score gives step 200, so x = 210 with the extra point at 208. Two scores
    // give step floor(400 / 3) = 133, so x = 143 and 276. A value of 0 gives 121, raised to 119.
    // 50% gives v = 50, so y = 71. In the view with no height, bottom is 0 and v is held at 0, so
    // y = min(1, -1) = -1, and the step floor(50 / 2) = 25 puts the point at 25.
    const Case cases[] = {
        {"one score: a stroke of 2 points ending at it",
         speedGraph(speeds({250}), 250, kView),
         {208, 210},
         {21, 21},
         1},
        {"no score: the black background alone", speedGraph({}, 0, kView), {}, {}, 0},
        {"top 0: every speed at 0, on the last row",
         speedGraph(speeds({0, 0}), 0, kView),
         {143, 276},
         {119, 119},
         2},
        {"top 0 with speeds given: still 0, no division",
         speedGraph(speeds({300, 200}), 0, kView),
         {143, 276},
         {119, 119},
         2},
        {"negative speeds drawn at 0", speedGraph(speeds({-50, 100}), 100, kView), {143, 276}, {119, 21}, 2},
        {"percentages 0, 100 and 150",
         comprehensionGraph(percents({0, 100, 150}), kView),
         {110, 210, 310},
         {119, 21, 21},
         3},
        {"a cancelled test's -1 at 0",
         comprehensionGraph(percents({-1, 50}), kView),
         {143, 276},
         {119, 71},
         2},
        {"a view of no height", speedGraph(speeds({300}), 300, {0, 0, 50, 0}), {23, 25}, {-1, -1}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xs(c.scene), c.xs) << c.what;
        EXPECT_EQ(ys(c.scene), c.ys) << c.what;
        EXPECT_EQ(c.scene.ticks.size(), c.ticks) << c.what;
    }
}

} // namespace
} // namespace qor
