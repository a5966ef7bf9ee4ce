#pragma once
// The reading view's engine: chooses the next chunk of the text by display
// mode and option, breaks it into display lines, places it on the page,
// keeps the page text behind highlighted chunks, moves the reading
// position, and accounts each chunk's delays. It produces what to draw
// (frame()); the widget paints that and nothing else.
//
// Geometry: C = column width (`margin` - 5), the column starts at
// (view width - `margin`) / 2, the usable height is view height - 13, y
// grows downwards. A chunk holds at most 100 lines of at most 255 bytes.
//
// Every entry point reads the options once through getOptions(), the one
// way the geometry sees them; MainViewTest answers its own record there.
//
// The sources by concern: MainView.cpp (options, geometry, the text, the
// entry point and a chunk's figures, moves, pictures, the two views),
// MainViewLines.cpp (the line builder, options 0 to 6, and its placement),
// MainViewHighlight.cpp (the highlight builder, options 7 to 9, its
// placement and the page text behind), MainViewBack.cpp (back steps and
// burst repeats), MainViewDraw.cpp (what to draw), MainViewAids.cpp (the
// focus letter and the sentence on pause, drawn over what the modes
// placed). FixationZones holds the zone fit of options 1 and 8,
// ChunkHistory the kept highlighted chunks.

#include "display/ChunkHistory.h"
#include "display/DelayCounts.h"
#include "display/OptionsRecord.h"
#include "display/ReadingAids.h"
#include "display/TextMeasurer.h"
#include "shell/NotificationBus.h"
#include "text/DispImg.h"
#include "text/TextData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class CurrentOptions;
class BorderView;

inline constexpr int kMaxChunkLines = 100;
inline constexpr int kMaxLineBytes = 255;

// One display line: at most 255 bytes, always zero-terminated.
struct DisplayLine {
    std::array<char, kMaxLineBytes + 1> bytes{};
    int len = 0;

    void clear()
    {
        len = 0;
        bytes[0] = 0;
    }
    std::string_view view() const { return {bytes.data(), static_cast<size_t>(len)}; }
    // Appends what fits; false when something had to be left out.
    bool append(std::string_view s);
    bool room(size_t n) const { return static_cast<size_t>(len) + n <= static_cast<size_t>(kMaxLineBytes); }
    bool removeTrailingBlank();
};

// What the widget paints, in view coordinates.
struct DrawText {
    float x = 0;
    float y = 0;
    std::string bytes;  // as stored; the widget decodes UTF-8 first, Mac OS Roman second
    bool highlight = false;
    bool accent = false;  // the focus letter: drawn in the frame's accent colour
    bool quiet = false;   // the sentence on pause: drawn fainter than the words
    // The size relative to the reading font: the sentence on pause may be
    // drawn smaller so that all of it fits under the words.
    float scale = 1.0f;
};

struct DisplayFrame {
    QorColor background{0, 0, 0, 65535};
    std::vector<DrawText> texts;
    // Picture mode: the picture to draw at (pictureX, pictureY), when one fits.
    const ImgDef* picture = nullptr;
    float pictureX = 0;
    float pictureY = 0;
    // The single character: centred, drawn with the highlight colours in
    // the highlight options.
    bool singleChar = false;
    // The colour of the focus letter.
    QorColor accent{0, 0, 0, 65535};
};

class MainView {
public:
    MainView(TextMeasurer& measurer, CurrentOptions& options);
    virtual ~MainView() = default;
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    // --- options ---
    // A fresh copy of the reading options (MainViewTest: its own record).
    virtual const OptionsRecord& getOptions();
    int32_t displayMode() { return getOptions().displayMode.mode; }
    int32_t displayModeOpt() { return getOptions().displayMode.modeOpt; }
    int32_t displayModeOptNum() { return getOptions().displayMode.modeOptNum; }
    void setFontAttribute(const FontTrait& font);
    const FontTrait& fontAttribute() const { return m_font; }
    // The options changed: fixation and previous lines reset, font copied,
    // the chunk shown again.
    void optionsUpdate();
    void setBorderView(BorderView* border) { mBorderView = border; }

    // --- the view ---
    // The widget's size; a change drops the kept chunk starts.
    void setViewSize(float width, float height);
    float getRealWidth() const { return m_viewWidth; }
    float getViewWidth();   // C
    float marginStart();    // column start
    float getViewHeight();  // usable height
    float lineHeight();
    float stringWidth(std::string_view bytes) { return m_measurer.stringWidth(bytes); }
    int32_t calculateLinesLeft(int32_t y);
    bool doesXNumLinesFit(int n);

    // --- the text ---
    void initData(TextBuffer block);
    bool hasText() const { return m_textdata != nullptr; }
    TextData* textData() { return m_textdata.get(); }
    void setPosition(int32_t offset);
    int32_t position() const;
    int32_t getStart() const { return position(); }
    int32_t current() const;
    int32_t getPercent() const;
    void setPercent(int32_t percent);
    bool endOfText() const;
    void resetData();
    // The text from the chunk on screen to the end (speech reads it).
    const char* startWords() const { return m_textdata ? m_textdata->startWords() : nullptr; }
    int32_t startLen() const { return m_textdata ? m_textdata->startLen() : 0; }
    const char* bufferAndSize(int32_t& size) const
    {
        size = 0;
        return m_textdata ? m_textdata->bufferAndSize(size) : nullptr;
    }

    // --- chunks ---
    // Shows the next chunk: words shown (0: nothing new, the text is
    // exhausted); counts, extra delay and characters out.
    int32_t displayTextBurst(DelayCounts& counts, int32_t& delay, int32_t& numChars, bool resetLine);
    void refreshDisplay();
    void reset();
    void resetToTopOfPage();
    int32_t linesDown();

    // --- moving ---
    // Back one chunk; `highlight` true when the chunk was shown already.
    bool backBlock(bool& highlight);
    // Back to where a burst began.
    bool backToPos(int32_t pos, bool& highlight);
    void forwardOneWord();
    void backwardOneWord();
    // Moves to the sentence holding the word (UTF-8); nothing on no match.
    bool searchString(std::string_view utf8);
    int32_t longestLine();
    int32_t checkForMargin(int32_t limit);

    // --- single character and pictures ---
    void displayChar(char c);
    char singleChar() const { return m_cChar; }
    // Takes the picture list and shows pictures instead of text.
    void setGraphicsList(std::unique_ptr<DispImg> list);
    bool isGraphics() const { return m_bGraphics; }
    DispImg* graphicsList() { return m_pDispImg.get(); }
    // Moves past pictures that do not fit the view; false when none fits.
    bool advancePictures();
    // To the next picture that fits; false at the end of the list.
    bool nextPicture();

    // --- delays ---
    int32_t analyzeDelays(std::string_view line);
    static int32_t countPunctuations(std::string_view line);
    static int32_t getCharCount(std::string_view line);

    // --- the reading aids ---
    // The reader's aids (the focus letter, the sentence on pause).
    void setReadingAids(const ReadingAids& aids);
    const ReadingAids& readingAids() const { return m_aids; }
    // A run stopped (the sentence around the words is shown under them,
    // when the aid is on and the mode shows single words or phrases) or
    // started again.
    void setPaused(bool paused);
    bool paused() const { return m_bPaused; }
    // Whether the chunk on screen is drawn with its focus letter, and
    // where that letter's middle stays.
    bool focusLetterShown() const;
    float focusAnchorX();
    // Whether the sentence on pause is drawn now.
    bool pauseContextShown() const;

    // --- what to draw ---
    void frame(DisplayFrame& out);
    bool needsDisplay() const { return m_bNeedsDisplay; }
    void clearNeedsDisplay() { m_bNeedsDisplay = false; }

    // --- state (tests, widget) ---
    int32_t lineCount() const { return m_nLines; }
    std::string_view line(int i) const { return m_line[static_cast<size_t>(i)].view(); }
    int32_t backgroundLineCount() const { return m_nBackgroundLines; }
    std::string_view backgroundLine(int i) const { return m_backgroundLine[static_cast<size_t>(i)].view(); }
    float sX() const { return m_sX; }
    float sY() const { return m_sY; }
    int32_t fixation() const { return m_fixation; }
    int32_t lastCount() const { return m_lastCount; }
    size_t keptChunkStarts() const { return m_history.size(); }

protected:
    OptionsRecord m_options;
    CurrentOptions& m_currentOptions;
    BorderView* mBorderView = nullptr;

private:
    // One read of the page reader (the highlight options): a word of the
    // text with the blanks shown before it, cut to fit a display line.
    struct Item {
        const char* text = nullptr;  // the word's bytes in the text
        int32_t len = 0;             // at most 255; 0: no word
        int32_t spaces = 0;          // at most 255 - len
        int32_t sentences = 0;
        bool cr = false;   // Formatted Page: a line end came before any word
        bool end = false;  // the text ends after it
        bool blank() const { return len == 0; }
        size_t size() const { return static_cast<size_t>(spaces + len); }
    };
    struct LineChunk;       // the line builder's chunk as it is built
    struct LineItem;        // one read of the line builder
    struct LineFill;        // one display line of it as it is filled
    struct HighlightChunk;  // the highlight builder's chunk as it is built

    // --- measuring (MainView.cpp) ---
    void snapshotOptions();
    // Widths of the text's words, remembered by their place in the text
    // (a chunk measures the words it peeks at, counts and places once).
    float wordWidth(const char* word, int32_t len) { return cachedWidth(word, len, 0); }
    float itemWidth(const Item& it) { return it.blank() ? 0 : cachedWidth(it.text, it.len, it.spaces); }
    float cachedWidth(const char* word, int32_t len, int spaces);
    void dropWidths();
    bool highlightOption() const;
    bool formattedPage() const;
    float colMargin() const;
    bool layoutChanged();
    int32_t widestFormattedLine();

    // --- the line builder, options 0 to 6 (MainViewLines.cpp) ---
    int32_t displayTextOrigBurst(DelayCounts& dc, int32_t& delay, int32_t& numChars, bool resetLine);
    LineChunk planLineChunk(bool resetLine);
    void fillLine(LineChunk& c, DisplayLine& out, LineFill& f);
    bool readLineItem(LineChunk& c, const LineFill& f, LineItem& it);
    // Whether the item fits the line; false with `bufferFull` when only the
    // line buffer lacks room; `endAfter` when the line ends after it.
    bool fitLineItem(LineChunk& c, const LineItem& it, const DisplayLine& out, LineFill& f, bool& endAfter,
                     bool& bufferFull);
    // Formatted Page: a TAB, a space or a CR read on its own; true when it
    // ends the line.
    bool takeFormattedSeparator(const LineChunk& c, const LineItem& it, DisplayLine& out, LineFill& f);
    int32_t finishLineChunk(LineChunk& c, int32_t kept, DelayCounts& dc, int32_t& delay);
    int32_t calculateWordsForSpace();
    bool calculateXY(bool resetLine);

    // --- the highlight builder, options 7 to 9 (MainViewHighlight.cpp) ---
    int32_t displayTextHighBurst(DelayCounts& dc, int32_t& delay, int32_t& numChars, bool resetLine);
    HighlightChunk planHighlightChunk(bool& pageReset);
    int32_t fillHighlightLine(HighlightChunk& c, int line, DisplayLine& out, float& width);
    void takeHighlightLineEnd(HighlightChunk& c, int line, bool lineEmpty);
    bool fitsHighlightLine(const Item& it, float width, float a);
    Item getNextFullWord();
    static void appendItem(DisplayLine& out, const Item& it);
    // After a word that did not fit: the blanks before the next one.
    void skipBlanksAfterWrap();
    int32_t calculateWordsLeftOnLine();
    int calculateNewXY(bool resetLine, bool& pageReset, float& x, float& y);
    void buildBackground(int32_t firstPos, int32_t k);

    // --- the chunk's figures (MainViewLines.cpp) ---
    int32_t chunkDelay();
    int16_t chunkPunctuations() const;

    // --- the reading aids (MainViewAids.cpp) ---
    // The chunk's one line as the focus letter splits it, at its place.
    void drawFocusWord(DisplayFrame& out, std::string_view word, float y);
    void drawPauseContext(DisplayFrame& out);

    // --- back steps (MainViewBack.cpp) ---
    // The word before the cursor; the cursor is left at its start.
    struct PreviousWord {
        int32_t pos = 0;
        const char* text = nullptr;
        int32_t len = 0;
        bool cr = false;
    };
    PreviousWord stepBackOneWord();
    void walkBackLines(int nLines, int maxWords);
    void walkBackMarks(int option, int n);
    void walkBackFixation();
    // Shows again the chunk of a kept start.
    void showChunkStart(const ChunkStart& s);
    bool highlightStepBack();
    bool highlightBackTo(int32_t t);
    // Lays the text out from about a page before t and shows chunks until
    // the one holding t (inclusive) or the one before it.
    void replayNear(int32_t t, bool inclusive);

    TextMeasurer& m_measurer;
    FontTrait m_font;
    std::unique_ptr<TextData> m_textdata;
    std::array<DisplayLine, kMaxChunkLines> m_line{};
    std::array<DisplayLine, kMaxChunkLines> m_backgroundLine{};
    std::array<float, kMaxChunkLines> m_lineWidth{};  // as laid out
    struct WidthEntry {
        int32_t offset = -1;
        int32_t len = 0;
        int32_t spaces = 0;
        float width = 0;
    };
    std::array<WidthEntry, 4096> m_widths{};
    int32_t m_nPreviousLines = 0;
    int32_t m_nLines = 0;
    float m_lineLen = 0;
    float m_sX = 0;
    float m_sY = 0;
    int32_t m_fixation = 1;
    int32_t m_lastCount = 0;
    bool m_bBackGroundSet = false;
    int32_t m_nBackgroundLines = 0;
    int32_t m_bgPos = 0;
    int32_t m_bgLine = 0;
    float m_line0Width = 0;
    char m_cChar = ' ';
    bool m_bGraphics = false;
    std::unique_ptr<DispImg> m_pDispImg;
    bool m_bNeedsDisplay = false;
    ReadingAids m_aids;
    bool m_bPaused = false;
    float m_viewWidth = 640;
    float m_viewHeight = 480;
    // Per entry point: measured once.
    float m_S = 0;
    float m_h = 1;
    ChunkHistory m_history;
    bool m_bReplaying = false;
    // What the kept chunk starts were laid out with.
    struct LayoutKey {
        int32_t mode = -1, opt = -1, num = -1, margin = -1, size = -1;
        uint8_t combine = 0;
        std::string font;
        float w = 0, h = 0;
        bool operator==(const LayoutKey&) const = default;
    } m_layoutKey;
};

// The reading window's view: re-reads the options, and the reading aids
// from `aids` when given, on "OptionsUpdateNotification".
class MainViewExpert : public MainView {
public:
    MainViewExpert(TextMeasurer& measurer, CurrentOptions& options, NotificationBus& bus = NotificationBus::instance(),
                   ReadingAidsSource aids = {});

private:
    ReadingAidsSource m_aidsSource;
    NotificationObserver m_observer;
};

// The timed screen test's view: runs on a record of its own.
class MainViewTest : public MainView {
public:
    MainViewTest(TextMeasurer& measurer, CurrentOptions& options);
    const OptionsRecord& getOptions() override { return m_options; }
    // Takes the record; the column width comes from the text (Formatted
    // Page) or the record, and is fixed in the border strip.
    void setOptions(const OptionsRecord& rec);
};

}  // namespace qor
