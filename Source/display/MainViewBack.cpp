// Going back: one chunk (by the walk of each option, or for highlighted
// chunks by showing a kept chunk start again), and to a burst's start.
#include "display/MainView.h"
#include "display/MainViewInternal.h"
#include "text/TextChars.h"

#include <algorithm>

namespace qor {

using namespace mainview;

// Backs up one word, then reads it forward to get its text, length and line-end flag. Reading
// moves the position past the word, so the position is set back to the word's start; callers rely
// on finding the position there when this returns.
MainView::PreviousWord MainView::stepBackOneWord()
{
    TextData& td = *m_textdata;
    td.backWords(1, false);
    PreviousWord p;
    p.pos = td.current();
    int32_t sent = 0;
    char sep = 0;
    p.text = td.getNextWordAndLength(p.len, sent, true, sep, p.cr);
    td.setCurrent(p.pos);
    return p;
}

// Lays out the text backwards, word by word, with the forward rule: a line is full once it holds
// maxWords words, or when adding the next word would pass the view width. When nLines full lines
// are found, it stops on the word that did not fit and steps forward one word. Example with nLines
// 1 and maxWords 2, going back over "cc", "bb", "aa": "cc" and "bb" fill the line, "aa" breaks it,
// and the position ends on "bb", so "bb cc" is the chunk. If the text start comes first, it stays
// at 0.
void MainView::walkBackLines(int nLines, int maxWords)
{
    TextData& td = *m_textdata;
    const float C = getViewWidth();
    int line = 0;
    float running = 0;
    int count = 0;
    while (td.current() > 0) {
        const PreviousWord prev = stepBackOneWord();
        const int32_t pos = prev.pos;
        const int32_t len = prev.len;
        const char* w = prev.text;
        const float width = w ? wordWidth(w, len) : 0;
        if (count > 0 && (count >= maxWords || whole(running) + width > C)) {
            if (++line >= nLines) {
                td.setCurrent(pos);
                td.forwardWords(1);
                return;
            }
            // The word that broke the line becomes the first word of the earlier line.
            running = width + m_S;
            count = 1;
            td.setCurrent(pos);
            continue;
        }
        running = whole(running) + width + m_S;
        ++count;
        td.setCurrent(pos);
    }
}

// Option 3 looks for words ending in a sentence mark, option 4 for words at a line end, and any
// other option for words ending in punctuation. The first n marked words met going back belong to
// the previous chunk; the next one ends the chunk before that. Example with n 1, going back from
// "Three" in "One a. Two b. Three": "b." counts 1, "a." counts 2, and the position ends one word
// past it, on "Two".
void MainView::walkBackMarks(int option, int n)
{
    TextData& td = *m_textdata;
    int count = 0;
    while (td.current() > 0) {
        const PreviousWord prev = stepBackOneWord();
        const int32_t pos = prev.pos;
        const int32_t len = prev.len;
        const bool cr = prev.cr;
        const char* w = prev.text;
        bool mark = false;
        if (w && len > 0) {
            const char last = w[len - 1];
            // The byte is classified as unsigned, so bytes above 127 do not turn negative.
            const auto b = static_cast<unsigned char>(last);
            mark = option == 3 ? textchars::isSentenceMark(b) : option == 4 ? cr : textchars::isPunctuationMark(b);
        }
        if (mark && ++count > n) {
            td.setCurrent(pos);
            td.forwardWords(1);
            return;
        }
        td.setCurrent(pos);
    }
}

// Going back, words are gathered until one would spill more than half its own width past a zone of
// view width / N. The first word is always taken. Example with a zone of 100 and a run of 80: a
// 40-wide word overshoots by 20, which is not over 20, so it is taken; a 50-wide word overshoots
// by 30, which is over 25, so the walk stops.
void MainView::walkBackFixation()
{
    TextData& td = *m_textdata;
    const int N = std::max(1, m_options.displayMode.modeOptNum);
    const float zone = getViewWidth() / static_cast<float>(N);
    m_fixation = 1;
    float running = 0;
    bool first = true;
    while (td.current() > 0) {
        const PreviousWord prev = stepBackOneWord();
        const int32_t pos = prev.pos;
        const int32_t len = prev.len;
        const char* w = prev.text;
        const float width = w ? wordWidth(w, len) : 0;
        if (!first && running + width - zone > width / 2) {
            td.setCurrent(pos);
            td.forwardWords(1);
            return;
        }
        running = whole(running + width + m_S);
        first = false;
        td.setCurrent(pos);
    }
}

// Returns false with no text, in picture mode, or when the text says there is nothing to go back
// to. The highlight options go back through the kept chunk starts. Every other option first backs
// over the words of the chunk now shown (m_lastCount) to reach its start, then walks back one
// chunk by that option's rule.
bool MainView::backBlock(bool& highlight)
{
    highlight = false;
    if (!m_textdata || m_bGraphics)
        return false;
    snapshotOptions();
    TextData& td = *m_textdata;
    if (!td.needToGoBack(m_lastCount))
        return false;
    if (highlightOption()) {
        highlight = true;
        return highlightStepBack();
    }
    const int mode = m_options.displayMode.mode;
    const int opt = m_options.displayMode.modeOpt;
    const int N = std::max(1, m_options.displayMode.modeOptNum);
    // The number of whole lines that fit in the view, at least 1.
    const int pageLines = std::max(1, wholeInt(getViewHeight() / m_h));
    td.backWords(m_lastCount, false);
    switch (opt) {
    case 0:
        walkBackLines(1, N);
        break;
    case 1:
        walkBackFixation();
        break;
    case 2:
        walkBackLines(std::min(N, pageLines), kManyItems);
        break;
    case 3:
    case 4:
    case 5:
        walkBackMarks(opt, N);
        break;
    default:
        walkBackLines(pageLines, kManyItems);
        break;
    }
    if (mode <= 3)
        calculateXY(true);
    return true;
}

// Restores every placement value kept with a chunk start, and the page text behind it when one was
// kept (bgPos not negative). It then builds the chunk again from its start. The replay flag keeps
// displayTextHighBurst from clearing the kept starts when resetLine is set.
void MainView::showChunkStart(const ChunkStart& s)
{
    TextData& td = *m_textdata;
    m_sX = s.sX;
    m_sY = s.sY;
    m_nLines = s.nLines;
    m_nPreviousLines = s.nLines;
    m_fixation = s.fixation;
    m_line0Width = s.line0Width;
    if (s.bgPos >= 0)
        buildBackground(s.bgPos, s.bgLine);
    else
        m_bBackGroundSet = false;
    td.setCurrent(s.blockStart);
    DelayCounts dc;
    int32_t d = 0, n = 0;
    m_bReplaying = true;
    displayTextHighBurst(dc, d, n, s.resetLine);
    m_bReplaying = false;
}

// Used when no kept start can serve. It backs up from t by about a page of words: the lines on a
// full page times the number of space widths that fit on a line, capped at 2^20. It then clears
// the view and the kept starts and shows chunks forward from there. In inclusive mode the walk
// stops before a chunk that would start past t; otherwise it stops before one that would start at
// or past t. It also stops at the text end, or on a chunk that shows nothing or does not move the
// position. The guard bounds the loop.
void MainView::replayNear(int32_t t, bool inclusive)
{
    TextData& td = *m_textdata;
    const int32_t pageLines = std::max<int32_t>(1, calculateLinesLeft(0));
    const int32_t perLine = std::max<int32_t>(1, wholeInt(getViewWidth() / std::max(1.0f, m_S)));
    td.setCurrent(t);
    td.backWords(std::min<int32_t>(pageLines * perLine, 1 << 20), false);
    const int32_t p0 = td.current();
    reset();
    m_history.clear();
    td.setPosition(p0);
    DelayCounts dc;
    int32_t d = 0, n = 0;
    bool first = true;
    for (int guard = 0; guard < (1 << 20); ++guard) {
        const int32_t before = td.current();
        if (!first && (inclusive ? before > t : before >= t))
            break;
        if (!first && td.endOfText())
            break;
        const int32_t shown = displayTextHighBurst(dc, d, n, first);
        first = false;
        if (shown == 0 || td.current() == before)
            break;
    }
}

bool MainView::highlightStepBack()
{
    if (const auto s = m_history.takePrevious()) {
        showChunkStart(*s);
        return true;
    }
    // With nothing kept, the current position is the target; otherwise the start of the latest
    // kept chunk is. A target of 0 or less has nothing before it.
    const int32_t t = m_history.empty() ? position() : m_history.latest().blockStart;
    if (t <= 0)
        return false;
    replayNear(t, false);
    // The chunk before the one that held t.
    if (position() >= t) {
        if (const auto s = m_history.takePrevious())
            showChunkStart(*s);
    }
    return true;
}

bool MainView::highlightBackTo(int32_t t)
{
    // Always returns true: it shows the latest kept start at or before t, or else rebuilds the
    // chunks up to the one that holds t.
    if (const auto s = m_history.takeLatestAtOrBefore(t))
        showChunkStart(*s);
    else
        replayNear(t, true);
    return true;
}

bool MainView::backToPos(int32_t pos, bool& highlight)
{
    highlight = false;
    if (!m_textdata || m_bGraphics)
        return false;
    snapshotOptions();
    int32_t size = 0;
    m_textdata->bufferAndSize(size);
    // A position past the end becomes the text size, and a negative one becomes 0.
    pos = std::clamp(pos, 0, size);  // a burst start from an earlier text
    const int opt = m_options.displayMode.modeOpt;
    // In option 1 the call steps back one chunk. It jumps to pos only when that step fails.
    if (opt == 1) {
        bool h = false;
        if (!backBlock(h)) {
            m_textdata->setPosition(pos);
            calculateXY(true);
        }
        return true;
    }
    if (highlightOption()) {
        highlight = true;
        return highlightBackTo(pos);
    }
    m_textdata->setPosition(pos);
    calculateXY(true);
    return true;
}

}  // namespace qor
