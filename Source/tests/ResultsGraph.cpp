/*
 * Turns score records into graph scenes. speedGraph scales each speed by height / top,
 * comprehensionGraph scales each percentage by height / 100, and both pass those heights to scene,
 * which places the ticks and the stroke. graphTopSpeed and graphLabels supply the speed graph's
 * top value and its axis labels.
 */
#include "tests/ResultsGraph.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The scene over the heights of the scores' points (values in 0 .. height
// once held there).
ScoreGraphScene scene(const std::vector<double>& values, const ScoreGraphRect& bounds)
{
    ScoreGraphScene g;
    g.bounds = bounds;
    const size_t n = values.size();
    if (n == 0)
        return g;
    // The n + 1 divisions leave one step of margin at each side. For example, width 400 with 3
    // scores gives a step of 100.
    const double step = std::floor(bounds.width / static_cast<double>(n + 1));
    const double bottom = bounds.y + bounds.height;
    const double lowest = bottom - 1; // the last row of the view
    g.ticks.reserve(n);
    g.stroke.reserve(n + 1);
    for (size_t k = 1; k <= n; ++k) {
        const double x = bounds.x + static_cast<double>(k) * step;
        g.ticks.push_back({{x, bottom}, {x, bottom - 6}});
        double v = values[k - 1];
        // A NaN fails the comparison too, so it is drawn at 0 as well.
        if (!(v > 0)) // negative, or not a number
            v = 0;
        v = std::min(v, bounds.height);
        // A value of 0 would give bottom + 1 and is raised to the last row. For example, bottom
        // 120 gives y 119.
        const ScorePoint p{x, std::min(bottom - v + 1, lowest)};
        // A lone score gets an extra point 2 to its left, so the stroke has a length.
        if (n == 1)
            g.stroke.push_back({p.x - 2, p.y});
        g.stroke.push_back(p);
    }
    return g;
}

} // namespace

int graphTopSpeed(const std::vector<ScoreRecord>& scores)
{
    // Starting at 0 makes an empty list, or one with only negative speeds, give a top of 0.
    int top = 0;
    for (const ScoreRecord& s : scores)
        top = std::max(top, s.speed);
    return top;
}

GraphLabels graphLabels(int top)
{
    top = std::max(top, 0);
    return {"0", std::to_string(top / 2), std::to_string(top)};
}

ScoreGraphScene speedGraph(const std::vector<ScoreRecord>& scores, int top, const ScoreGraphRect& bounds)
{
    std::vector<double> values;
    values.reserve(scores.size());
    for (const ScoreRecord& s : scores)
        values.push_back(top > 0 ? static_cast<double>(s.speed) * bounds.height / top : 0.0);
    return scene(values, bounds);
}

ScoreGraphScene comprehensionGraph(const std::vector<ScoreRecord>& scores, const ScoreGraphRect& bounds)
{
    std::vector<double> values;
    values.reserve(scores.size());
    for (const ScoreRecord& s : scores)
        values.push_back(bounds.height * static_cast<double>(s.percent) / 100.0);
    return scene(values, bounds);
}

} // namespace qor
