#include "readability/FryGraph.h"

#include <cmath>
#include <cstdio>

namespace qor {

namespace {

using G = FryGraphGeometry;

constexpr double kHalfDot = G::kDotSize / 2.0;

// The centre line of the dots of a syllable figure.
double columnX(double syllables)
{
    return G::kLeft + (syllables - G::kMinSyllables) * 4.5 + kHalfDot;
}

std::string valueText(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The syllable figure at which the Flesch-Kincaid grade of the two
// averages is `grade`: 11.8 S/100 + 0.39 x 100/P - 15.59 = grade.
double syllablesForGrade(double grade, double sentences)
{
    return (grade + 15.59 - 39.0 / sentences) * 100.0 / 11.8;
}

// The part of a polyline between two x values (the graph's sides).
std::vector<std::vector<GraphPoint>> clipToColumns(const std::vector<GraphPoint>& line, double left,
                                                   double right)
{
    std::vector<std::vector<GraphPoint>> pieces;
    std::vector<GraphPoint> piece;
    auto inside = [&](const GraphPoint& p) { return p.x >= left && p.x <= right; };
    auto crossing = [](const GraphPoint& a, const GraphPoint& b, double x) {
        double t = (x - a.x) / (b.x - a.x);
        return GraphPoint{x, a.y + t * (b.y - a.y)};
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const GraphPoint& p = line[i];
        if (i > 0) {
            const GraphPoint& q = line[i - 1];
            if (inside(q) != inside(p)) {
                const GraphPoint& outside = inside(q) ? p : q;
                piece.push_back(crossing(q, p, outside.x < left ? left : right));
            }
            if (inside(q) && !inside(p)) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
        }
        if (inside(p))
            piece.push_back(p);
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    std::erase_if(pieces, [](const auto& p) { return p.size() < 2; });
    return pieces;
}

} // namespace

std::vector<SentenceBand> fryGraphSentenceBands()
{
    std::vector<SentenceBand> out;
    double lower = 0;
    for (const FrySentenceBand& b : frySentenceBands()) {
        out.push_back({b.y - G::kDotSize / 2, lower, b.upTo, valueText(std::floor(b.upTo * 10) / 10)});
        lower = b.upTo;
    }
    out.push_back({kFryTopBandY - G::kDotSize / 2, lower, 1e9, valueText(G::kMaxSentences)});
    // Top to bottom.
    return {out.rbegin(), out.rend()};
}

FryGraphPicture fryGraphPicture()
{
    FryGraphPicture pic;
    const std::vector<SentenceBand> bands = fryGraphSentenceBands();
    const double left = columnX(G::kMinSyllables);
    const double right = columnX(G::kMaxSyllables);
    const double top = bands.front().y;
    const double bottom = bands.back().y;
    auto line = [&pic](GraphLine::Kind kind, std::vector<GraphPoint> points) {
        pic.lines.push_back({kind, std::move(points)});
    };
    auto label = [&pic](GraphLabel::Kind kind, GraphLabel::Align align, GraphPoint at, std::string text,
                        bool vertical = false) {
        pic.labels.push_back({kind, align, at, std::move(text), vertical});
    };

    // The sentence bands, labelled where there is room for a label.
    double lastLabel = 1e9;
    for (auto it = bands.rbegin(); it != bands.rend(); ++it) {
        line(GraphLine::Kind::Grid, {{left, double(it->y)}, {right, double(it->y)}});
        if (lastLabel - it->y >= 11 || it == bands.rend() - 1) {
            if (lastLabel - it->y < 11)
                pic.labels.pop_back(); // the top band's label replaces the one below it
            label(GraphLabel::Kind::AxisValue, GraphLabel::Align::Right, {left - 4, it->y + 3.5}, it->label);
            lastLabel = it->y;
        }
    }
    // The syllable columns: a line every 4, a value every 8.
    for (int s = 108; s <= 182; s += 2) {
        const double x = columnX(s);
        if (s % 4 == 0 || s == 182)
            line(GraphLine::Kind::Grid, {{x, top}, {x, bottom}});
        if ((s - 108) % 8 == 0)
            label(GraphLabel::Kind::AxisValue, GraphLabel::Align::Centre, {x, bottom + 14},
                  std::to_string(s));
    }
    line(GraphLine::Kind::Frame, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});

    // The grade curves. A figure on a bound between two bands lies half way
    // between their lines; the ends are the graph's corner figures.
    std::vector<std::pair<double, double>> sentenceRows; // (figure, y), top to bottom
    sentenceRows.emplace_back(G::kMaxSentences, top);
    for (size_t i = 1; i < bands.size(); ++i)
        sentenceRows.emplace_back(bands[i].upperBound, (bands[i - 1].y + bands[i].y) / 2.0);
    sentenceRows.emplace_back(G::kMinSentences, bottom);
    for (int grade = 1; grade <= 17; ++grade) {
        std::vector<GraphPoint> curve;
        for (auto [sentences, y] : sentenceRows)
            curve.push_back({columnX(syllablesForGrade(grade, sentences)), y});
        for (auto& piece : clipToColumns(curve, left, right)) {
            const GraphPoint start = piece.front();
            line(GraphLine::Kind::GradeCurve, std::move(piece));
            // The grade at the curve's upper end: above the top line or to
            // the right of the right-hand side.
            if (start.y <= top)
                label(GraphLabel::Kind::Grade, GraphLabel::Align::Centre, {start.x, top - 4},
                      std::to_string(grade));
            else if (start.x >= right - 0.5)
                label(GraphLabel::Kind::Grade, GraphLabel::Align::Left, {right + 4, start.y + 4},
                      std::to_string(grade));
            break; // a grade curve crosses the graph once
        }
    }

    label(GraphLabel::Kind::Title, GraphLabel::Align::Centre, {(left + right) / 2, 14},
          "Fry graph: grade curves of the Flesch-Kincaid grade");
    label(GraphLabel::Kind::Title, GraphLabel::Align::Centre, {(left + right) / 2, bottom + 30},
          "Average number of syllables per 100 words");
    label(GraphLabel::Kind::Title, GraphLabel::Align::Centre, {12, (top + bottom) / 2},
          "Average number of sentences per 100 words", true);
    return pic;
}

FryPlot fryPlot(const FryPoint& p)
{
    FryPlot plot;
    plot.inRange = fryPointInRange(p.syllablesPer100Words, p.sentencesPer100Words);
    if (!plot.inRange) {
        plot.message = "Plot Point is out of Range";
        return plot;
    }
    plot.dotLeft = p.x;
    plot.dotTop = p.y - G::kDotSize;
    return plot;
}

} // namespace qor
