// The line builder (options 0 to 6): reads words (and, in Formatted Page,
// every separator on its own) into display lines, and places the chunk.
#include "display/FixationZones.h"
#include "display/MainView.h"
#include "display/MainViewInternal.h"
#include "text/TextChars.h"

#include <algorithm>

namespace qor {

using namespace mainview;

struct MainView::LineChunk {
    int32_t lines = 1;    // at most this many lines
    int32_t perLine = 1;  // at most this many items a line
    bool pageReset = false;
    bool resetLine = false;
    bool repeat = false;  // nothing was left: the text's last word is shown again
    bool closed = false;  // no further item or line
    bool firstItem = true;
    float chunkX = 0;     // option 1: where the chunk begins
    int32_t ends = 0;     // options 3 to 5: the sentence or phrase ends taken
    int32_t words = 0;    // on the lines kept so far
    int16_t sentences = 0;
    int16_t newlines = 0;
};

struct MainView::LineItem {
    int32_t before = 0;       // the cursor before the read
    const char* p = nullptr;  // the word; nullptr for a separator read on its own
    int32_t len = 0;
    int32_t sent = 0;
    char sep = 0;
    bool cr = false;  // a CR follows the word
    float width = 0;
    std::string_view word() const { return p ? std::string_view(p, static_cast<size_t>(len)) : std::string_view(); }
};

struct MainView::LineFill {
    float w = 0;
    int32_t words = 0;
    int32_t items = 0;
    bool trailing = true;  // a space ends the line
};

int32_t MainView::displayTextOrigBurst(DelayCounts& dc, int32_t& delay, int32_t& numChars, bool resetLine)
{
    TextData& td = *m_textdata;
    const bool formatted = formattedPage();
    if (resetLine)
        m_lineLen = 0;
    if (td.endOfText() && !resetLine)
        return 0;
    LineChunk c = planLineChunk(resetLine);
    td.setStart();

    int32_t kept = 0;
    while (kept < c.lines && !c.closed) {
        DisplayLine& out = m_line[static_cast<size_t>(kept)];
        out.clear();
        LineFill f;
        f.trailing = !formatted;
        fillLine(c, out, f);
        if (f.words == 0 && !formatted) {
            if (c.closed || f.items == 0)
                break;
            continue;  // an empty line is filled again
        }
        // In Formatted Page an empty line stays: the text's blank lines.
        if (f.words == 0 && c.closed && f.items == 0)
            break;  // nothing after the text's end
        if (f.trailing && out.len > 0 && out.room(1)) {
            out.append(" ");
            f.w += m_S;
        }
        m_lineWidth[static_cast<size_t>(kept)] = f.w;
        numChars += getCharCount(out.view());
        c.words += f.words;
        ++kept;
    }
    return finishLineChunk(c, kept, dc, delay);
}

// How many lines, how many items on each.
MainView::LineChunk MainView::planLineChunk(bool resetLine)
{
    const DisplayModeOptions& dm = m_options.displayMode;
    const int mode = dm.mode;
    const int opt = dm.modeOpt;
    const int N = std::max(1, dm.modeOptNum);
    LineChunk c;
    c.resetLine = resetLine;
    int32_t L = calculateLinesLeft(resetLine ? 0 : wholeInt(m_sY));
    if (L <= 0) {
        resetToTopOfPage();
        c.pageReset = true;
        L = std::max(1, calculateLinesLeft(0));
    }
    if (opt == 0 || opt == 1)
        c.lines = 1;
    else if (opt == 2)
        c.lines = (mode == kModeEyeTrainer && dm.modeOptCombineRes && L - N < N) ? L : N;
    else
        c.lines = kManyItems;
    c.lines = std::min({c.lines, L, static_cast<int32_t>(kMaxChunkLines)});
    c.perLine = opt == 0 ? N : kManyItems;
    if (mode == kModeEyeTrainer && opt == 0) {
        c.perLine = std::max(1, calculateWordsForSpace());
        // Combining the residual: a line that would keep fewer than N
        // words after this chunk is shown with it.
        if (dm.modeOptCombineRes && !resetLine) {
            if (c.perLine - N >= N)
                c.perLine = N;
        } else {
            c.perLine = std::min(c.perLine, N);
        }
    }
    c.chunkX = m_sX + m_lineLen;
    return c;
}

void MainView::fillLine(LineChunk& c, DisplayLine& out, LineFill& f)
{
    TextData& td = *m_textdata;
    const bool formatted = formattedPage();
    const int opt = m_options.displayMode.modeOpt;
    const int N = std::max(1, m_options.displayMode.modeOptNum);
    while (f.items < c.perLine) {
        LineItem it;
        if (!readLineItem(c, f, it))
            return;
        c.sentences = addCount(c.sentences, it.sent);
        if (it.cr)
            c.newlines = addCount(c.newlines, 1);

        bool endAfter = false;
        bool bufferFull = false;
        if (!fitLineItem(c, it, out, f, endAfter, bufferFull)) {
            // A separator, or a word after words (or, in Formatted Page,
            // after blanks with no room left for it), goes to the next line.
            if (f.words > 0 || (formatted && (!it.p || (bufferFull && out.len > 0)))) {
                if (it.p)
                    td.backWords(1, false);
                else
                    td.setCurrent(it.before);
                c.sentences = addCount(c.sentences, -it.sent);
                if (it.cr)
                    c.newlines = addCount(c.newlines, -1);
                return;
            }
            endAfter = true;  // a word wider than the column is shown alone
        }
        c.firstItem = false;

        if (formatted) {
            if (!it.p && takeFormattedSeparator(c, it, out, f)) {
                ++f.items;
                return;
            }
        } else if (f.words > 0 && it.p) {
            out.append(" ");
            f.w += m_S;
        }
        if (it.p && it.width > 0) {
            out.append(it.word());
            f.w += it.width;
            ++f.words;
            const auto last = static_cast<unsigned char>(it.word().back());
            bool ends = false;
            if (opt == 3)
                ends = textchars::isSentenceMark(last);
            else if (opt == 4)
                ends = it.cr;
            else if (opt == 5)
                ends = textchars::isSentenceMark(last) || textchars::isPunctuationMark(last);
            if (ends && ++c.ends >= N) {
                c.closed = true;
                ++f.items;
                return;
            }
        }
        ++f.items;
        if (endAfter || (c.closed && c.repeat))
            return;
    }
}

// Reads the next item; at the end of the text the chunk closes, and when
// it has shown nothing the text's last word is read again.
bool MainView::readLineItem(LineChunk& c, const LineFill& f, LineItem& it)
{
    TextData& td = *m_textdata;
    const bool ignoreSep = !formattedPage();
    it.before = td.current();
    it.p = td.getNextWordAndLength(it.len, it.sent, ignoreSep, it.sep, it.cr);
    if (!it.p && it.sep == 0) {
        c.closed = true;
        if (c.words > 0 || f.words > 0 || c.repeat)
            return false;
        td.backWords(1, false);
        it.p = td.getNextWordAndLength(it.len, it.sent, ignoreSep, it.sep, it.cr);
        if (!it.p)
            return false;
        c.repeat = true;
        c.resetLine = true;
    }
    it.width = it.p ? wordWidth(it.p, it.len) : 0;
    return true;
}

bool MainView::fitLineItem(LineChunk& c, const LineItem& it, const DisplayLine& out, LineFill& f, bool& endAfter,
                           bool& bufferFull)
{
    const bool formatted = formattedPage();
    const float C = getViewWidth();
    const float colStart = marginStart();
    bool fits;
    if (m_options.displayMode.modeOpt == 1) {
        if (c.firstItem && c.chunkX + it.width > colStart + C) {
            c.chunkX = colStart;  // the chunk starts a new line
            m_fixation = 1;
        }
        const FixationZones zones(colStart, C, m_options.displayMode.modeOptNum);
        const FixationZones::EyeFit z = zones.fitEyeFixation(m_fixation, c.chunkX + f.w, it.width, m_S, f.words > 0);
        fits = z.fits;
        endAfter = z.endAfter;
        if (z.trailing)
            f.trailing = *z.trailing;
    } else {
        fits = f.w + it.width + m_S <= C;
    }
    // The bytes the item adds to the line.
    size_t bytes = it.word().size();
    if (!formatted && f.words > 0 && it.p)
        bytes += 1;
    else if (formatted && it.sep == textchars::kTab && c.perLine > 1)
        bytes += 5;
    else if (formatted && it.sep == ' ' && c.perLine > 1)
        bytes += 1;
    if (fits && !out.room(bytes)) {
        fits = false;
        bufferFull = true;
    }
    return fits;
}

// A TAB is five spaces and a space one, where a line holds more than one
// item; a CR ends the line where a chunk holds more than one line.
bool MainView::takeFormattedSeparator(const LineChunk& c, const LineItem& it, DisplayLine& out, LineFill& f)
{
    if (it.sep == textchars::kTab && c.perLine > 1) {
        out.append("     ");
        f.w += 5 * m_S;
    } else if (it.sep == textchars::kCR && c.lines > 1) {
        return true;
    } else if (it.sep == ' ' && c.perLine > 1) {
        out.append(" ");
        f.w += m_S;
    }
    return false;
}

int32_t MainView::finishLineChunk(LineChunk& c, int32_t kept, DelayCounts& dc, int32_t& delay)
{
    const int opt = m_options.displayMode.modeOpt;
    const int N = std::max(1, m_options.displayMode.modeOptNum);
    dc.sentences = c.sentences;
    dc.newlines = c.newlines;
    if (c.words > 0) {
        if (opt == 1)
            m_fixation = m_fixation >= N ? 1 : m_fixation + 1;
        m_nLines = kept;
        m_lastCount = c.words;
        dc.flashes = calculateXY(c.resetLine || c.pageReset) ? 1 : 0;
        m_nPreviousLines = m_nLines;
        m_bNeedsDisplay = true;
    }
    delay = c.words > 0 ? chunkDelay() : 0;
    if (c.repeat || c.words == 0) {
        dc.flashes = 0;
        return 0;
    }
    dc.words = addCount(0, c.words);
    dc.punctuations = chunkPunctuations();
    return c.words;
}

// Eye Trainer, option 0: the words that fit on the rest of the line.
int32_t MainView::calculateWordsForSpace()
{
    TextData& td = *m_textdata;
    const int32_t saved = td.current();
    const float colStart = marginStart();
    const float C = getViewWidth();
    const float x = whole(m_sX + m_lineLen);
    int32_t len = 0, sent = 0;
    char sep = 0;
    bool cr = false;
    const char* w = td.getNextWordAndLength(len, sent, true, sep, cr);
    const float first = w ? wordWidth(w, len) : 0;
    const float space = (first + m_S + x > colStart + C) ? C : colStart + C - x;
    td.setCurrent(saved);
    int32_t count = 0;
    float running = 0;
    while (count < kManyItems) {
        w = td.getNextWordAndLength(len, sent, true, sep, cr);
        if (!w)
            break;
        const float ww = wordWidth(w, len);
        if (running + ww > space)
            break;
        running = whole(running + ww + m_S);
        ++count;
    }
    td.setCurrent(saved);
    return count;
}

// Places a chunk of the line builder; true when it starts a new screen.
bool MainView::calculateXY(bool resetLine)
{
    const int mode = m_options.displayMode.mode;
    const int opt = m_options.displayMode.modeOpt;
    const float H = getViewHeight();
    const float C = getViewWidth();
    const float colStart = marginStart();
    int32_t prev = mode == kModeCenter ? m_nLines : (m_nPreviousLines ? m_nPreviousLines : m_nLines);
    if (prev <= 0)
        prev = 1;
    const float B = whole(m_h * static_cast<float>(prev));
    if (resetLine)
        resetToTopOfPage();
    if (mode == kModeCenter) {
        m_sY = (H - B) / 2;
        if ((opt == 2 || opt == 3) && m_nLines > 1) {
            m_sX = colStart;
        } else {
            float w = 0;
            for (int i = 0; i < m_nLines; ++i)
                w = std::max(w, whole(m_lineWidth[static_cast<size_t>(i)]));
            m_sX = colStart + (C - w) / 2;
        }
        return true;
    }
    if (mode == kModeUpperLeft) {
        resetToTopOfPage();
        if (opt == 1)
            m_fixation = 1;
        return true;
    }
    if (mode == kModeEyeTrainer) {
        DisplayLine& first = m_line[0];
        if (m_sY > H) {
            resetToTopOfPage();
            m_lineLen = m_lineWidth[0];
            return true;
        }
        bool answer = resetLine;
        m_sX += m_lineLen;
        if (m_sX + m_lineWidth[0] > colStart + C) {
            const bool removed = first.removeTrailingBlank();
            if (m_sX + m_lineWidth[0] - (removed ? m_S : 0) > colStart + C) {
                m_sX = colStart;
                m_sY += B;
                // The row must fit below: a row past the usable height
                // starts the page again.
                if (m_sY + m_h * static_cast<float>(std::max(1, m_nLines)) > H) {
                    resetToTopOfPage();
                    answer = true;
                }
            }
            if (removed)
                first.append(" ");
        }
        m_lineLen = m_lineWidth[0];
        return answer;
    }
    m_sX = colStart;
    m_sY = 0;
    return true;
}

}  // namespace qor
