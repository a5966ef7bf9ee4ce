// The reading aids, drawn over what the display modes placed: the focus
// letter of the single-word modes, and the sentence shown under the words
// while a run is paused. Neither moves the chunk itself: the layout, the
// kept chunk starts and the delays stay those of the mode.
#include "display/MainView.h"

#include "base/Encoding.h"
#include "display/FocusLetter.h"
#include "display/MainViewInternal.h"
#include "display/PauseContext.h"

#include <algorithm>

namespace qor {

using namespace mainview;

namespace {

// A piece of a line as the widget draws it: UTF-8 pieces stay as they are;
// pieces of a Mac OS Roman line are turned into UTF-8 here, since a piece
// on its own could pass for UTF-8 where the whole line does not.
std::string piece(std::string_view whole, size_t from, size_t to, bool utf8)
{
    const std::string_view p = whole.substr(from, to - from);
    return utf8 ? std::string(p) : macRomanToUtf8(p);
}

// The Center Text and Upper Left modes.
bool singleLineMode(int mode)
{
    return mode == kModeCenter || mode == kModeUpperLeft;
}

// The reading font at a smaller size: widths and the line height scale
// with the size.
class ScaledMeasurer final : public TextMeasurer {
public:
    ScaledMeasurer(TextMeasurer& measurer, float scale) : m_measurer(measurer), m_scale(scale) {}
    void setFont(const FontTrait&) override {}
    float stringWidth(std::string_view bytes) override { return m_measurer.stringWidth(bytes) * m_scale; }
    float spaceWidth() override { return m_measurer.spaceWidth() * m_scale; }
    float lineHeight() override { return std::max(1.0f, m_measurer.lineHeight() * m_scale); }

private:
    TextMeasurer& m_measurer;
    float m_scale;
};

// The sizes the sentence on pause is tried at, largest first.
constexpr float kContextScales[] = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};

}  // namespace

void MainView::setReadingAids(const ReadingAids& aids)
{
    m_aids = aids;
    m_bNeedsDisplay = true;
}

void MainView::setPaused(bool paused)
{
    if (m_bPaused == paused)
        return;
    m_bPaused = paused;
    m_bNeedsDisplay = true;
}

bool MainView::focusLetterShown() const
{
    const DisplayModeOptions& d = m_options.displayMode;
    if (!m_aids.focusLetter || m_bGraphics || m_cChar != ' ' || m_nLines != 1 || !singleLineMode(d.mode) ||
        d.modeOpt != 0 || d.modeOptNum != 1)
        return false;
    std::string_view l = m_line[0].view();
    if (!l.empty() && l.back() == ' ')
        l.remove_suffix(1);
    return !l.empty() && l.find(' ') == std::string_view::npos;
}

float MainView::focusAnchorX()
{
    const float colStart = marginStart();
    const float C = getViewWidth();
    if (m_options.displayMode.mode == kModeCenter)
        return colStart + C / 2;
    // Upper Left: where the middle of the fifth letter of a run of n's
    // falls, so that the words of every length start near the column's
    // edge; never beyond the column's middle.
    const float lead = stringWidth("nnnn") + stringWidth("n") / 2;
    return colStart + std::min(lead, C / 2);
}

void MainView::drawFocusWord(DisplayFrame& out, std::string_view word, float y)
{
    const FocusLetter f = focusLetterOf(word);
    if (!f.found()) {
        out.texts.push_back({m_sX, y, std::string(word), false});
        return;
    }
    const bool utf8 = isValidUtf8(word);
    const std::string before = piece(word, 0, f.offset, utf8);
    const std::string through = piece(word, 0, f.offset + f.length, utf8);
    const std::string letter = piece(word, f.offset, f.offset + f.length, utf8);
    const std::string after = piece(word, f.offset + f.length, word.size(), utf8);
    const float toLetter = before.empty() ? 0 : stringWidth(before);
    const float pastLetter = stringWidth(through);
    // The letter's middle on the anchor; a word that would start left of
    // the view starts at its edge instead.
    const float x = std::max(0.0f, focusAnchorX() - (toLetter + pastLetter) / 2);
    if (!before.empty())
        out.texts.push_back({x, y, before, false});
    DrawText mark{x + toLetter, y, letter, false};
    mark.accent = true;
    out.texts.push_back(std::move(mark));
    if (!after.empty())
        out.texts.push_back({x + pastLetter, y, after, false});
}

bool MainView::pauseContextShown() const
{
    const DisplayModeOptions& d = m_options.displayMode;
    return m_bPaused && m_aids.sentenceOnPause && m_textdata && !m_bGraphics && m_cChar == ' ' && m_nLines > 0 &&
           singleLineMode(d.mode) && (d.modeOpt == 0 || d.modeOpt == 4 || d.modeOpt == 5);
}

void MainView::drawPauseContext(DisplayFrame& out)
{
    int32_t size = 0;
    const char* bytes = m_textdata->bufferAndSize(size);
    if (!bytes || size <= 0)
        return;
    const std::string_view text(bytes, static_cast<size_t>(size));
    const int32_t from = m_textdata->start();
    const int32_t to = m_textdata->current();
    const SentenceSpan span = sentenceAround(text, from, to);
    // Half a line below the words, at the largest size at which the whole
    // sentence fits the view's height; when it fits at none, at the
    // smallest, the lines around the marked words.
    const float wordsEnd = m_sY + static_cast<float>(m_nLines) * std::max(1.0f, m_measurer.lineHeight());
    std::vector<ContextLine> lines;
    float scale = 1.0f;
    for (const float s : kContextScales) {
        ScaledMeasurer measurer(m_measurer, s);
        lines = contextLines(text, span, from, to, getViewWidth(), measurer);
        scale = s;
        const float h = measurer.lineHeight();
        if (wordsEnd + h / 2 + static_cast<float>(lines.size()) * h <= m_viewHeight)
            break;
    }
    if (lines.empty())
        return;
    ScaledMeasurer measurer(m_measurer, scale);
    const float h = measurer.lineHeight();
    const float top = wordsEnd + h / 2;
    const int32_t room = wholeInt((m_viewHeight - top) / h);
    if (room <= 0)
        return;
    const size_t fit = static_cast<size_t>(room);
    size_t first = 0;
    if (lines.size() > fit) {
        size_t marked = 0;
        while (marked < lines.size() && !lines[marked].marked())
            ++marked;
        if (marked == lines.size())
            marked = 0;
        first = std::min(marked - std::min(marked, (fit - 1) / 2), lines.size() - fit);
    }
    const float x0 = marginStart();
    for (size_t k = first; k < lines.size() && k < first + fit; ++k) {
        const ContextLine& line = lines[k];
        const float y = top + static_cast<float>(k - first) * h;
        const bool utf8 = isValidUtf8(line.bytes);
        const size_t a = line.marked() ? line.markFrom : line.bytes.size();
        const size_t b = line.marked() ? line.markTo : line.bytes.size();
        auto add = [&](size_t from, size_t to, bool marked) {
            if (to <= from)
                return;
            const float x = from == 0 ? x0 : x0 + measurer.stringWidth(piece(line.bytes, 0, from, utf8));
            DrawText t{x, y, piece(line.bytes, from, to, utf8), marked};
            t.quiet = !marked;
            t.scale = scale;
            out.texts.push_back(std::move(t));
        };
        add(0, a, false);
        add(a, b, true);
        add(b, line.bytes.size(), false);
    }
}

}  // namespace qor
