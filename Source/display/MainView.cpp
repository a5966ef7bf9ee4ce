// The reading view: options and geometry, the text, the entry point and
// a chunk's figures, moves and searching, pictures, and the two views.
#include "display/MainView.h"

#include "display/BorderView.h"
#include "display/CurrentOptions.h"
#include "display/MainViewInternal.h"
#include "display/StandardOptions.h"
#include "shell/Notifications.h"
#include "text/TextChars.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qor {

using namespace mainview;

// --- DisplayLine -----------------------------------------------------------------

bool DisplayLine::append(std::string_view s)
{
    // Copies only what fits in the kMaxLineBytes - len bytes left. The terminator goes at index
    // len, which can reach kMaxLineBytes. Returns false when s was cut short.
    size_t n = std::min(s.size(), static_cast<size_t>(kMaxLineBytes - len));
    std::memcpy(bytes.data() + len, s.data(), n);
    len += static_cast<int>(n);
    bytes[static_cast<size_t>(len)] = 0;
    return n == s.size();
}

bool DisplayLine::removeTrailingBlank()
{
    // Removes at most one blank per call.
    if (len > 0 && bytes[static_cast<size_t>(len - 1)] == ' ') {
        bytes[static_cast<size_t>(--len)] = 0;
        return true;
    }
    return false;
}

// --- measuring ---------------------------------------------------------------------

float MainView::cachedWidth(const char* word, int32_t len, int spaces)
{
    // The blanks and the word side by side, as they are drawn.
    auto measure = [&] {
        // With no blanks the word is measured straight from its own bytes.
        if (spaces == 0)
            return stringWidth({word, static_cast<size_t>(len)});
        std::array<char, kMaxLineBytes> bytes;
        // Blanks are capped at kMaxLineBytes, and the word is cut to the room left. Very long
        // input is therefore measured short.
        const auto n = static_cast<size_t>(std::min(spaces, kMaxLineBytes));
        const auto m = std::min(static_cast<size_t>(len), bytes.size() - n);
        std::memset(bytes.data(), ' ', n);
        std::memcpy(bytes.data() + n, word, m);
        return stringWidth({bytes.data(), n + m});
    };
    int32_t size = 0;
    const char* base = m_textdata ? m_textdata->bufferAndSize(size) : nullptr;
    // Only words inside the text buffer, with len and spaces within 16 bits, are cached. Anything
    // else is measured on every call.
    if (!base || word < base || word > base + size || len > 0xFFFF || spaces > 0xFFFF)
        return measure();
    const auto off = static_cast<int32_t>(word - base);
    // Direct-mapped cache slot: the offset is multiplied by 2654435761 with uint32 wrap-around,
    // shifted right by 20, then reduced modulo the table size. For example, offset 1 gives 2531. A
    // colliding word simply overwrites the entry.
    WidthEntry& e = m_widths[static_cast<size_t>((static_cast<uint32_t>(off) * 2654435761u) >> 20) % m_widths.size()];
    // A hit needs offset, length and blank count all equal, since the same word with other blanks
    // has another width.
    if (e.offset == off && e.len == len && e.spaces == spaces)
        return e.width;
    e.offset = off;
    e.len = len;
    e.spaces = spaces;
    e.width = measure();
    return e.width;
}

void MainView::dropWidths()
{
    // Real offsets are never negative, so -1 empties every slot. This is needed whenever the font
    // or the buffer changes.
    for (WidthEntry& e : m_widths)
        e.offset = -1;
}

// --- options and geometry ---------------------------------------------------------

MainView::MainView(TextMeasurer& measurer, CurrentOptions& options) : m_currentOptions(options), m_measurer(measurer)
{
}

const OptionsRecord& MainView::getOptions()
{
    // Re-reads the current options on every call, so the caller sees the latest record.
    m_currentOptions.getOptions(m_options);
    return m_options;
}

void MainView::snapshotOptions()
{
    getOptions();
    m_S = m_measurer.spaceWidth();
    // The line height is kept at least 1, because linesDown and calculateLinesLeft divide by it.
    m_h = std::max(1.0f, m_measurer.lineHeight());
    // Line history and the painted background are dropped only when something that moves text
    // around has changed.
    if (layoutChanged()) {
        m_history.clear();
        m_bBackGroundSet = false;
    }
}

bool MainView::layoutChanged()
{
    LayoutKey k;
    k.mode = m_options.displayMode.mode;
    k.opt = m_options.displayMode.modeOpt;
    k.num = m_options.displayMode.modeOptNum;
    k.combine = m_options.displayMode.modeOptCombineRes;
    k.margin = m_options.font.margin;
    k.size = m_font.size;
    k.font = m_font.fontName;
    k.w = m_viewWidth;
    k.h = m_viewHeight;
    // On a change the new key is stored, so the next call with the same settings returns false.
    if (k == m_layoutKey)
        return false;
    m_layoutKey = std::move(k);
    return true;
}

bool MainView::highlightOption() const
{
    const int o = m_options.displayMode.modeOpt;
    // Modes 7 to 9 take the highlight burst in displayTextBurst and count lines from the current
    // y.
    return o >= 7 && o <= 9;
}

bool MainView::formattedPage() const
{
    return m_options.displayMode.mode == kModeFormatted;
}

float MainView::colMargin() const
{
    // A record margin below kMinColumnWidth is raised to it.
    return static_cast<float>(std::max<int32_t>(m_options.font.margin, kMinColumnWidth));
}

float MainView::getViewWidth()
{
    return colMargin() - 5;
}

float MainView::marginStart()
{
    // Centres the column in the view. This is negative when the view is narrower than the column.
    return (m_viewWidth - colMargin()) / 2;
}

float MainView::getViewHeight()
{
    return m_viewHeight - 13;
}

float MainView::lineHeight()
{
    return std::max(1.0f, m_measurer.lineHeight());
}

void MainView::setFontAttribute(const FontTrait& font)
{
    m_font = font;
    // A stored name is at most 255 bytes and ends at its terminator.
    std::string& name = m_font.fontName;
    // The name ends at its first NUL and is then held to 255 bytes. A size below 1 is raised to 1.
    size_t nul = name.find('\0');
    if (nul != std::string::npos)
        name.resize(nul);
    if (name.size() > 255)
        name.resize(255);
    if (m_font.size < 1)
        m_font.size = 1;
    m_measurer.setFont(m_font);
    // Cached widths were measured with the old font.
    dropWidths();
    m_bNeedsDisplay = true;
}

void MainView::optionsUpdate()
{
    // The snapshot comes first, so m_options is current before its font is copied.
    snapshotOptions();
    m_fixation = 1;
    m_nPreviousLines = 0;
    FontTrait f = m_font;
    copyFontTrait(f, m_options.font);
    setFontAttribute(f);
    // The history is cleared here even when the layout key did not change.
    m_history.clear();
    m_bBackGroundSet = false;
    refreshDisplay();
}

void MainView::setViewSize(float width, float height)
{
    // A non-finite or negative size becomes 0. An unchanged size returns before anything is
    // redone.
    width = std::isfinite(width) ? std::max(0.0f, width) : 0;
    height = std::isfinite(height) ? std::max(0.0f, height) : 0;
    if (width == m_viewWidth && height == m_viewHeight)
        return;
    m_viewWidth = width;
    m_viewHeight = height;
    m_history.clear();
    m_bBackGroundSet = false;
    // In picture mode the pictures are re-chosen for the new size; otherwise the text is laid out
    // again.
    if (m_bGraphics)
        advancePictures();
    else
        refreshDisplay();
    m_bNeedsDisplay = true;
}

int32_t MainView::calculateLinesLeft(int32_t y)
{
    if (y < 0)
        y = 0;
    const float H = getViewHeight();
    const float h = m_h;
    const int mode = m_options.displayMode.mode;
    float lines;
    // With a view height of 500, H is 487. At y 100 and h 20 the highlight modes get (487-100)/20
    // = 19.35 before wholeInt, Eye Trainer also subtracts the lines already shown, and the other
    // modes use the whole height.
    if (highlightOption())
        lines = (H - static_cast<float>(y)) / h;
    else if (mode == kModeEyeTrainer)
        lines = (H - (static_cast<float>(y) + static_cast<float>(m_nLines) * h)) / h;
    else
        lines = H / h;
    int32_t n = wholeInt(lines);
    // Center and Upper Left always get at least one line, even in a view too short for one.
    if ((mode == kModeCenter || mode == kModeUpperLeft) && n <= 0)
        n = 1;
    return n;
}

bool MainView::doesXNumLinesFit(int n)
{
    snapshotOptions();
    return static_cast<float>(n) * m_h <= getViewHeight();
}

// --- the text ---------------------------------------------------------------------

void MainView::initData(TextBuffer block)
{
    // New text leaves picture mode. TextData is created once and reused, and the widths are
    // dropped because their offsets point into the old buffer.
    m_bGraphics = false;
    m_pDispImg.reset();
    if (!m_textdata)
        m_textdata = std::make_unique<TextData>();
    m_textdata->initData(std::move(block));
    dropWidths();
    m_history.clear();
    reset();
    m_lastCount = 0;
}

void MainView::setPosition(int32_t offset)
{
    if (!m_textdata)
        return;
    m_textdata->setPosition(offset);
    refreshDisplay();
}

int32_t MainView::position() const
{
    return m_textdata ? m_textdata->start() : 0;
}

int32_t MainView::current() const
{
    return m_textdata ? m_textdata->current() : 0;
}

int32_t MainView::getPercent() const
{
    return m_textdata ? m_textdata->percent() : 0;
}

void MainView::setPercent(int32_t percent)
{
    if (m_textdata)
        m_textdata->setData(percent);
}

bool MainView::endOfText() const
{
    // Having no text counts as being at the end.
    return !m_textdata || m_textdata->endOfText();
}

void MainView::resetData()
{
    if (m_textdata)
        m_textdata->resetData();
}

void MainView::reset()
{
    m_cChar = ' ';
    m_nPreviousLines = 0;
    m_nLines = 0;
    m_bBackGroundSet = false;
    m_fixation = 1;
}

void MainView::resetToTopOfPage()
{
    m_lineLen = 0;
    m_sY = 0;
    m_sX = marginStart();
}

int32_t MainView::linesDown()
{
    const int32_t y = wholeInt(m_sY);
    // For example, m_sY 65 with h 20 gives 65/20 = 3.25 before wholeInt.
    if (y == 0)
        return 0;
    return wholeInt(static_cast<float>(y) / m_h);
}

// --- the entry point --------------------------------------------------------------

int32_t MainView::displayTextBurst(DelayCounts& counts, int32_t& delay, int32_t& numChars, bool resetLine)
{
    // The outputs are cleared first, so an early return leaves them at zero.
    counts.clear();
    delay = 0;
    numChars = 0;
    if (!m_textdata || m_bGraphics)
        return 0;
    snapshotOptions();
    TextData& td = *m_textdata;
    // 0 means the end of the text: a chunk that took only line ends and
    // blanks (a page of blank lines) is followed by the next one at once.
    for (;;) {
        const int32_t before = td.current();
        DelayCounts part;
        delay = 0;
        numChars = 0;
        const int32_t words = highlightOption() ? displayTextHighBurst(part, delay, numChars, resetLine)
                                                : displayTextOrigBurst(part, delay, numChars, resetLine);
        // Sentence, newline and display-line counts add up across skipped chunks through addCount.
        // Every other figure comes from the last chunk only.
        part.sentences = addCount(part.sentences, counts.sentences);
        part.newlines = addCount(part.newlines, counts.newlines);
        part.displayLines = addCount(part.displayLines, counts.displayLines);
        counts = part;
        // Stops on words, at the end, or when the position did not advance, so the loop cannot
        // spin on the same place.
        if (words > 0 || td.endOfText() || td.current() <= before)
            return words;
        // Chunks after a skipped one start on a fresh line.
        resetLine = true;
    }
}

// --- the chunk's figures -----------------------------------------------------------

namespace {

bool isMark(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Both sentence marks and other punctuation count as marks.
    return textchars::isSentenceMark(b) || textchars::isPunctuationMark(b);
}

}  // namespace

int32_t MainView::getCharCount(std::string_view line)
{
    int32_t n = 0;
    for (char c : line)
        if (c != ' ' && !isMark(c))
            ++n;
    return n;
}

int32_t MainView::countPunctuations(std::string_view line)
{
    int32_t n = 0;
    for (char c : line)
        if (isMark(c))
            ++n;
    return n;
}

int32_t MainView::analyzeDelays(std::string_view line)
{
    const DelayOptions& d = m_options.delay;
    const float colStart = marginStart();
    int32_t r = 0;
    // The line delay never applies in Center mode and needs x at the column start. The page delay
    // also needs y at 0.
    if (d.bBeginningOfLineDelay && m_options.displayMode.mode != kModeCenter && m_sX == colStart &&
        d.beginningOfLineDelay > 0)
        r = d.beginningOfLineDelay;
    if (d.bBeginningOfPageDelay && m_sY == 0 && m_sX == colStart)
        r = std::max(r, d.beginningOfPageDelay);
    if (d.bLongWordDelay) {
        int32_t run = 0, longest = 0;
        for (char c : line) {
            // A run counts consecutive characters that are neither blank nor mark; "hello, world"
            // has a longest run of 5.
            if (c != ' ' && !isMark(c))
                longest = std::max(longest, ++run);
            else
                run = 0;
        }
        // This assigns rather than takes the maximum, so a long word replaces any line or page
        // delay found above.
        if (longest >= d.wordLength)
            r = d.longWordDelay;
    }
    bool sentence = false, punct = false;
    for (char c : line) {
        sentence = sentence || textchars::isSentenceMark(static_cast<unsigned char>(c));
        punct = punct || textchars::isPunctuationMark(static_cast<unsigned char>(c));
    }
    // The sentence, punctuation and minimum delays each raise the result to at least their own
    // value.
    if (d.bSentenceDelay && sentence)
        r = std::max(r, d.sentenceDelay);
    if (d.bPuctuationDelay && punct)
        r = std::max(r, d.punctuationDelay);
    if (d.bMinimumDelay)
        r = std::max(r, d.minimumDelay);
    return r;
}

int32_t MainView::chunkDelay()
{
    const DelayOptions& d = m_options.delay;
    // Returns 0 when every delay switch is off, without scanning the lines.
    if (!(d.bLongWordDelay || d.bSentenceDelay || d.bPuctuationDelay || d.bBeginningOfLineDelay ||
          d.bBeginningOfPageDelay || d.bMinimumDelay))
        return 0;
    int32_t r = 0;
    // The chunk's delay is the largest over its m_nLines lines.
    for (int i = 0; i < m_nLines; ++i)
        r = std::max(r, analyzeDelays(m_line[static_cast<size_t>(i)].view()));
    return r;
}

int16_t MainView::chunkPunctuations() const
{
    int32_t n = 0;
    for (int i = 0; i < m_nLines; ++i)
        n += countPunctuations(m_line[static_cast<size_t>(i)].view());
    // The total goes through addCount to fit the int16_t result.
    return addCount(0, n);
}

// --- moving ----------------------------------------------------------------------

void MainView::refreshDisplay()
{
    if (!m_textdata || m_bGraphics)
        return;
    snapshotOptions();
    // Redraws from the chunk's start, so the same chunk is shown again under new settings.
    m_textdata->useStart();
    calculateXY(true);
    DelayCounts dc;
    int32_t d = 0, n = 0;
    displayTextBurst(dc, d, n, true);
}

void MainView::forwardOneWord()
{
    if (!m_textdata)
        return;
    snapshotOptions();
    m_textdata->useStart();
    // Steps from the chunk start and repositions, but draws nothing.
    m_textdata->forwardWords(1);
    calculateXY(true);
}

void MainView::backwardOneWord()
{
    if (!m_textdata)
        return;
    snapshotOptions();
    m_textdata->useStart();
    m_textdata->backWords(1, false);
    calculateXY(true);
}

bool MainView::searchString(std::string_view utf8)
{
    if (!m_textdata || utf8.empty())
        return false;
    // At most 255 bytes, cut at a character boundary.
    if (utf8.size() > static_cast<size_t>(kMaxLineBytes)) {
        size_t cut = kMaxLineBytes;
        // Steps back while the byte at the cut is a UTF-8 continuation byte. If bytes 254 and 255
        // form one character, the cut falls at 254.
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8 = utf8.substr(0, cut);
    }
    TextData& td = *m_textdata;
    const int32_t saved = td.current();
    if (!td.searchForSentenceText(utf8)) {
        // A failed search puts the read position back where it was.
        td.setCurrent(saved);
        return false;
    }
    td.setStart();
    refreshDisplay();
    return true;
}

int32_t MainView::longestLine()
{
    const int32_t widest = widestFormattedLine();
    // A 15-unit pad is added; 0 when no formatted line has width.
    return widest > 0 ? widest + 15 : 0;
}

int32_t MainView::widestFormattedLine()
{
    if (!m_textdata)
        return 0;
    snapshotOptions();
    TextData& td = *m_textdata;
    int32_t size = 0;
    td.bufferAndSize(size);
    if (size == 0)
        return 0;
    const int32_t saved = td.current();
    // Scans the whole text from offset 0, then restores the read position. Each line is measured
    // up to kMaxLineBytes.
    td.setCurrent(0);
    float widest = 0;
    for (;;) {
        int32_t len = 0;
        const char* p = td.getNextFormattedLineAndLength(len);
        if (!p)
            break;
        if (len > 0)
            widest = std::max(widest, whole(stringWidth({p, static_cast<size_t>(std::min(len, kMaxLineBytes))})));
        // Also stops once the read position reaches the last byte, since no further line follows.
        if (td.endOfText() || td.current() == size - 1)
            break;
    }
    td.setCurrent(saved);
    return wholeInt(widest);
}

int32_t MainView::checkForMargin(int32_t limit)
{
    snapshotOptions();
    m_nPreviousLines = 0;
    m_fixation = 1;
    if (m_options.displayMode.mode != kModeFormatted) {
        calculateXY(true);
        // Outside Formatted Page this gives 0, or the limit when the limit is negative, and
        // callers then keep their own margin.
        return std::min(0, limit);
    }
    const int32_t widest = widestFormattedLine();
    calculateXY(true);
    // A widest line under 25 gets 35, and anything else gets widest + 10. For example, 400 becomes
    // 410, capped by limit.
    if (widest < 25)
        return std::min(35, limit);
    return std::min(widest + 10, limit);
}

// --- pictures --------------------------------------------------------------------

void MainView::setGraphicsList(std::unique_ptr<DispImg> list)
{
    m_pDispImg = std::move(list);
    // A null list leaves picture mode.
    m_bGraphics = m_pDispImg != nullptr;
    if (m_bGraphics)
        advancePictures();
    m_bNeedsDisplay = true;
}

bool MainView::advancePictures()
{
    if (!m_pDispImg)
        return false;
    m_bNeedsDisplay = true;
    // The view's size is passed on, so pictures that are too big for it are skipped.
    return m_pDispImg->skipPicturesLargerThan(m_viewWidth, m_viewHeight);
}

bool MainView::nextPicture()
{
    if (!m_pDispImg || !m_pDispImg->incrementImage())
        return false;
    // After stepping to the next image, too-large pictures are skipped again.
    return advancePictures();
}

// --- the two views ----------------------------------------------------------------

MainViewExpert::MainViewExpert(TextMeasurer& measurer, CurrentOptions& options, NotificationBus& bus,
                               ReadingAidsSource aids)
    : MainView(measurer, options), m_aidsSource(std::move(aids)), m_observer(bus)
{
    FontTrait f;
    // The font is set from the current options before the first layout.
    copyFontTrait(f, getOptions().font);
    setFontAttribute(f);
    reset();
    if (m_aidsSource)
        setReadingAids(m_aidsSource());
    m_observer.observe(note::kOptionsUpdate, [this](const Notification&) {
        // The reading aids are refreshed before optionsUpdate, so the new layout already uses
        // them.
        if (m_aidsSource)
            setReadingAids(m_aidsSource());
        optionsUpdate();
    });
}

MainViewTest::MainViewTest(TextMeasurer& measurer, CurrentOptions& options) : MainView(measurer, options)
{
    // This view starts from the default window options instead of the reader's current ones.
    StandardOptions::defaultWindowOptions(m_options);
    reset();
}

void MainViewTest::setOptions(const OptionsRecord& rec)
{
    m_options = rec;
    if (!isGraphics()) {
        FontTrait f = fontAttribute();
        copyFontTrait(f, rec.font);
        setFontAttribute(f);
        // The column is limited to the record's window width less 92.
        int32_t margin = checkForMargin(rec.windowWidth - 92);
        if (margin <= 0)
            margin = rec.font.margin;  // not a Formatted Page text: the record's column
        m_options.font.margin = margin;
    }
    // The border view, when present, is given the margin that was actually used.
    if (mBorderView)
        mBorderView->setManualMargin(m_options.font.margin);
}

}  // namespace qor
