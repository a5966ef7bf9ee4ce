#pragma once
// The geometry of the two result graphs, speed and comprehension per
// completed test, in y-down coordinates (y grows downwards, as the widget
// draws). The widget fills the bounds black, draws the ticks in red (1
// point, not anti-aliased) and the stroke in yellow (1.5 points,
// anti-aliased); the scene decides where.
//
// With n scores the step is the integer part of width / (n + 1); score k
// (1 to n) sits at x = left + k * step, with a tick 6 points high rising
// from the bottom edge. Its value v (speed * height / top, or height *
// percent / 100) is held within 0 .. height, and the point lies at
// y = bottom - v + 1, so the highest point is one point below the top edge;
// a point never falls below the last row of the view, so a score of 0
// stays visible. The stroke joins the points from the first; a single score
// is a stroke of 2 points ending at its point. A top value of 0 (no score
// above 0) puts every point at 0.

#include "users/ScoreRecord.h"

#include <string>
#include <vector>

namespace qor {

struct ScorePoint {
    double x = 0;
    double y = 0;
    bool operator==(const ScorePoint&) const = default;
};

struct ScoreTick {
    ScorePoint from;
    ScorePoint to;
    bool operator==(const ScoreTick&) const = default;
};

struct ScoreGraphRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ScoreGraphScene {
    ScoreGraphRect bounds;               // filled black
    std::vector<ScoreTick> ticks;   // red, 1 point, not anti-aliased
    std::vector<ScorePoint> stroke; // yellow, 1.5 points, anti-aliased
};

// The speed graph's top value: the greatest speed listed, 0 when none is
// above 0.
int graphTopSpeed(const std::vector<ScoreRecord>& scores);

// The speed axis labels: 0, top / 2 (integer division) and top.
struct GraphLabels {
    std::string min;
    std::string mid;
    std::string max;
};
GraphLabels graphLabels(int top);

ScoreGraphScene speedGraph(const std::vector<ScoreRecord>& scores, int top, const ScoreGraphRect& bounds);
ScoreGraphScene comprehensionGraph(const std::vector<ScoreRecord>& scores, const ScoreGraphRect& bounds);

} // namespace qor
