// The highlight builder (options 7 to 9): runs of words highlighted over
// the page text, their placement, and the page text behind them.
#include "display/FixationZones.h"
#include "display/MainView.h"
#include "display/MainViewInternal.h"

#include <algorithm>

namespace qor {

using namespace mainview;

namespace {

constexpr std::string_view kBlanks =
    "                                                                                                    "
    "                                                                                                    "
    "                                                       ";
static_assert(kBlanks.size() == kMaxLineBytes);

}  // namespace

struct MainView::HighlightChunk {
    int32_t linesLeft = 1;  // on the page, from the chunk's line on
    int32_t lines = 1;      // grows by the blank lines kept in it (option 9)
    int32_t perLine = 1;
    bool closed = false;    // the text ended
    int32_t words = 0;      // on the lines built so far
    int32_t filled = 0;     // lines holding anything
    int16_t sentences = 0;
    int16_t newlines = 0;
};

// --- reading --------------------------------------------------------------------------

MainView::Item MainView::getNextFullWord()
{
    const FullWord w = m_textdata->getNextFullWord(formattedPage());
    int32_t size = 0;
    const char* base = m_textdata->bufferAndSize(size);
    Item it;
    it.text = base + w.offset;
    it.len = std::min(w.length, kMaxLineBytes);
    it.spaces = std::min(w.spaces, kMaxLineBytes - it.len);
    it.sentences = w.sentences;
    it.cr = w.lineEnd;
    it.end = w.textEnd;
    return it;
}

void MainView::appendItem(DisplayLine& out, const Item& it)
{
    out.append(kBlanks.substr(0, static_cast<size_t>(it.spaces)));
    out.append({it.text, static_cast<size_t>(it.len)});
}

void MainView::skipBlanksAfterWrap()
{
    if (formattedPage())
        m_textdata->skipBlanks();
    else
        m_textdata->pointToNextWord();
}

// --- the chunk ------------------------------------------------------------------------

int32_t MainView::displayTextHighBurst(DelayCounts& dc, int32_t& delay, int32_t& numChars, bool resetLine)
{
    TextData& td = *m_textdata;
    const int opt = m_options.displayMode.modeOpt;
    const int N = std::max(1, m_options.displayMode.modeOptNum);
    if (td.endOfText() && !resetLine)
        return 0;
    if (resetLine && !m_bReplaying)
        m_history.clear();
    td.setStart();
    const ChunkStart start{td.start(), m_nLines, m_fixation, m_bBackGroundSet ? m_bgPos : -1, m_bgLine,
                           m_sX,       m_sY,    m_line0Width, resetLine};
    if (resetLine)
        resetToTopOfPage();

    bool pageReset = false;
    float x = m_sX, y = m_sY;
    if (calculateNewXY(resetLine, pageReset, x, y) == 1)
        dc.displayLines = 1;
    m_sX = x;
    m_sY = y;
    const int32_t firstPos = td.current();
    if (opt == 8 && m_sX == marginStart())
        m_fixation = 1;

    HighlightChunk c = planHighlightChunk(pageReset);
    int32_t built = 0;
    for (int li = 0; li < c.lines && li < kMaxChunkLines && !c.closed; ++li) {
        DisplayLine& out = m_line[static_cast<size_t>(li)];
        out.clear();
        float width = 0;
        c.words += fillHighlightLine(c, li, out, width);
        m_lineWidth[static_cast<size_t>(li)] = width;
        numChars += getCharCount(out.view());
        if (out.len > 0)
            ++c.filled;
        built = li + 1;
    }
    dc.sentences = c.sentences;
    dc.newlines = c.newlines;
    if (c.words == 0)
        return 0;

    if (opt == 8)
        m_fixation = m_fixation >= N ? 1 : m_fixation + 1;
    m_nLines = built;
    m_lastCount = c.words;
    m_line0Width = m_lineWidth[0];
    if (pageReset || resetLine || !m_bBackGroundSet)
        buildBackground(firstPos, linesDown());
    m_nPreviousLines = m_nLines;
    m_bNeedsDisplay = true;
    m_history.push(start);

    delay = chunkDelay();
    dc.words = addCount(0, c.words);
    dc.punctuations = chunkPunctuations();
    dc.flashes = pageReset ? 1 : 0;
    return c.words;
}

// How many lines, how many words on each.
MainView::HighlightChunk MainView::planHighlightChunk(bool& pageReset)
{
    const DisplayModeOptions& dm = m_options.displayMode;
    const int opt = dm.modeOpt;
    const int N = std::max(1, dm.modeOptNum);
    HighlightChunk c;
    c.linesLeft = calculateLinesLeft(wholeInt(m_sY));
    if (c.linesLeft <= 0) {
        m_sY = 0;
        m_sX = marginStart();
        pageReset = true;
        c.linesLeft = std::max(1, calculateLinesLeft(0));
    }
    const int32_t L = c.linesLeft;
    c.lines = (opt == 9) ? ((dm.modeOptCombineRes && L - N < N) ? L : N) : 1;
    c.lines = std::min({c.lines, L, static_cast<int32_t>(kMaxChunkLines)});
    c.perLine = kManyItems;
    if (opt == 7) {
        c.perLine = std::max(1, calculateWordsLeftOnLine());
        if (dm.modeOptCombineRes) {
            if (c.perLine - N >= N)
                c.perLine = N;
        } else {
            c.perLine = std::min(c.perLine, N);
        }
    }
    return c;
}

// Fills display line `line` of the chunk; answers its words.
int32_t MainView::fillHighlightLine(HighlightChunk& c, int line, DisplayLine& out, float& width)
{
    TextData& td = *m_textdata;
    const int opt = m_options.displayMode.modeOpt;
    int32_t words = 0;
    int32_t taken = 0;
    while (taken < c.perLine) {
        const Item it = getNextFullWord();
        if (it.end)
            c.closed = true;
        c.sentences = addCount(c.sentences, it.sentences);
        if (it.cr) {
            takeHighlightLineEnd(c, line, out.len == 0 && words == 0);
            return words;
        }
        if (it.blank()) {
            if (it.end)
                return words;
            continue;  // nothing but blanks
        }
        const float w = itemWidth(it);
        if (!fitsHighlightLine(it, w, width) || !out.room(it.size())) {
            if (words == 0) {
                // A word wider than the room is shown alone on its line,
                // clipped, as the page behind shows it, so that reading goes
                // on and the runs after it keep to their lines (the line
                // end after it is taken here, as the page takes it).
                appendItem(out, it);
                width += w;
                ++words;
                ++taken;
                continue;
            }
            td.undoLastRead();
            c.sentences = addCount(c.sentences, -it.sentences);
            c.closed = false;
            if (opt == 9 && c.filled + 1 < c.lines)
                skipBlanksAfterWrap();
            return words;
        }
        if (w > 0) {
            appendItem(out, it);
            width += w;
            ++words;
        }
        ++taken;
        if (it.end)
            return words;
    }
    return words;
}

// A line end of the text. Options 7 and 8 leave it for the next chunk: a
// run never crosses it. Option 9 ends the display line there; an empty
// line is a blank line of the text and stays in the chunk while the page
// has room; on the chunk's last line the line end is left for the next.
void MainView::takeHighlightLineEnd(HighlightChunk& c, int line, bool lineEmpty)
{
    TextData& td = *m_textdata;
    if (m_options.displayMode.modeOpt != 9) {
        td.undoLastRead();
        c.closed = false;
        return;
    }
    if (lineEmpty && c.lines < std::min<int32_t>(c.linesLeft, kMaxChunkLines)) {
        ++c.lines;
        c.newlines = addCount(c.newlines, 1);
        return;
    }
    if (line == c.lines - 1) {
        td.undoLastRead();
        c.closed = false;
        return;
    }
    c.newlines = addCount(c.newlines, 1);
}

// Whether an item of width w fits after `a` points of the line.
bool MainView::fitsHighlightLine(const Item& it, float w, float a)
{
    const int opt = m_options.displayMode.modeOpt;
    const float C = getViewWidth();
    const float colStart = marginStart();
    if (opt == 7)
        return a + w <= C - (m_sX - colStart);
    if (opt == 9)
        return a + w <= C;
    const FixationZones zones(colStart, C, m_options.displayMode.modeOptNum);
    return zones.fitsHighlight(m_fixation, m_sX + a, w, [&] {
        return it.spaces > 0 ? stringWidth(kBlanks.substr(0, static_cast<size_t>(it.spaces))) : 0.0f;
    });
}

// Option 7: the words that fit on the rest of the line.
int32_t MainView::calculateWordsLeftOnLine()
{
    TextData& td = *m_textdata;
    const int32_t saved = td.current();
    const float limit = marginStart() + getViewWidth();
    float running = 0;
    int32_t count = 0;
    while (count < kManyItems) {
        const Item it = getNextFullWord();
        if (it.cr || it.blank())
            break;
        running = whole(running + itemWidth(it));
        if (m_sX + running > limit)
            break;
        ++count;
        if (it.end)
            break;
    }
    td.setCurrent(saved);
    return count;
}

// --- placing ---------------------------------------------------------------------------

// Places a highlighted chunk: 1 when it starts a new display line, 2 when
// it goes on along the current one, 0 when line ends of the text came first.
int MainView::calculateNewXY(bool r, bool& pageReset, float& x, float& y)
{
    TextData& td = *m_textdata;
    const int opt = m_options.displayMode.modeOpt;
    const float colStart = marginStart();
    const float C = getViewWidth();
    const float H = getViewHeight();
    const float h = m_h;
    pageReset = r;
    if (opt == 9) {
        x = colStart;
        y = r ? 0 : y + static_cast<float>(std::max(0, m_nLines - 1)) * h;
    } else if (r) {
        x = colStart;
        y = 0;
    } else {
        x += m_line0Width;
    }
    // Blanks before a line end belong to it; a line of blanks is a blank
    // line too. The line after them keeps its blanks, as in the page text.
    if (formattedPage() && td.passLineEnd()) {
        x = colStart;
        float next = y + h;
        for (;;) {
            if (next > H) {
                y = 0;
                pageReset = true;
            }
            if (!td.passLineEnd())
                break;
            x = colStart;
            y += h;
            next = y;
        }
        if (!r)
            y += h;
        if (y + h > H) {
            y = 0;
            pageReset = true;
        }
        return 0;
    }
    if (opt == 9) {
        if (!r)
            y += h;
        if (y + h > H) {
            y = 0;
            pageReset = true;
        }
        if (td.current() == 0)
            return 1;
    } else {
        const int32_t saved = td.current();
        const Item it = getNextFullWord();
        td.setCurrent(saved);
        if (x + itemWidth(it) > colStart + C) {
            x = colStart;
            y += h;
            if (y >= H - h) {
                y = 0;
                pageReset = true;
            }
        } else if (!pageReset) {
            return 2;
        }
    }
    // A chunk that starts a line has no blanks before it.
    td.pointToNextWord();
    return 1;
}

// --- the page text behind ---------------------------------------------------------------

// The rest of the page from the chunk's line k on, laid out by the
// chunks' own width rule; the lines above stay empty.
void MainView::buildBackground(int32_t firstPos, int32_t k)
{
    TextData& td = *m_textdata;
    const int32_t saved = td.current();
    m_bBackGroundSet = true;
    m_bgPos = firstPos;
    m_bgLine = k;
    td.setCurrent(firstPos);
    const float C = getViewWidth();
    const int32_t P = std::min<int32_t>(calculateLinesLeft(0), kMaxChunkLines);
    for (int i = 0; i < std::min(k, P); ++i)
        m_backgroundLine[static_cast<size_t>(i)].clear();
    if (k >= P) {
        m_nBackgroundLines = std::max<int32_t>(0, P);
        td.setCurrent(saved);
        return;
    }
    int32_t line = k;
    bool textEnded = false;
    while (line < P && !textEnded) {
        DisplayLine& out = m_backgroundLine[static_cast<size_t>(line)];
        out.clear();
        float width = 0;
        int32_t words = 0;
        while (words < kManyItems) {
            const Item it = getNextFullWord();
            if (it.cr)
                break;
            if (it.blank()) {
                if (it.end) {
                    textEnded = true;
                    break;
                }
                continue;
            }
            const float ww = itemWidth(it);
            if (words > 0 && (width + ww > C || !out.room(it.size()))) {
                td.undoLastRead();
                if (line + 1 < P)
                    skipBlanksAfterWrap();
                break;
            }
            appendItem(out, it);
            width += ww;
            ++words;
            if (it.end) {
                textEnded = true;
                break;
            }
        }
        ++line;
    }
    m_nBackgroundLines = line;
    td.setCurrent(saved);
}

}  // namespace qor
