// The reading view's chunks: every mode and option, the highlighted runs
// over the page text, the end of the text, figures and delays.
#include "display/MainViewTestSupport.h"
#include "display/BorderView.h"
#include "display/StandardOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_view;

// --- chunking, every mode and option -------------------------------------------------

TEST_F(ViewTest, ChunkTablesForTheLineBuilder)
{
    struct Case {
        const char* name;
        int mode, opt, num, margin;
        const char* text;
        Lines chunks;
    };
    const Case cases[] = {
        {"center, one word", 0, 0, 1, 105, "one two three", {"one ", "two ", "three "}},
        // Room for two of the next three words: the third comes next.
        {"N=3, room for two", 0, 0, 3, 95, "aaa bbb ccc ddd", {"aaa bbb ", "ccc ddd "}},
        {"sentence, Mr.", 0, 3, 1, 305, "Mr. Smith came.", {"Mr. ", "Smith came. "}},
        {"phrases by newline", 0, 4, 1, 305, "one two\rthree four\rfive", {"one two ", "three four ", "five "}},
        {"phrases by punctuation", 1, 5, 1, 305, "a, b c; d e", {"a, ", "b c; ", "d e "}},
        // Whole lines reflowed to the column, two per chunk.
        {"whole lines N=2", 1, 2, 2, 75, "aa bb cc dd ee ff", {"aa bb |cc dd ", "ee ff "}},
        // Unformatted page: paragraph breaks vanish.
        {"unformatted page", 3, 6, 0, 105, "aa bb\r\rcc dd", {"aa bb cc |dd "}},
        // Formatted page: a TAB is five spaces, two CRs give one blank line,
        // a run of spaces stays.
        {"formatted page", 4, 6, 0, 205, "\tab\r\rcd  ef", {"     ab||cd  ef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.mode, c.opt, c.num, c.margin);
        load(c.text);
        EXPECT_EQ(allChunks(), c.chunks);
    }
}

TEST_F(ViewTest, CenterTextCentresOneWordBothWays)
{
    configure(0, 0, 1, 105, 205, 213);
    load("one two");
    // Column 100 wide from 50; "one " is 40 wide; usable height 200.
    EXPECT_FLOAT_EQ(view->sX(), 80);
    EXPECT_FLOAT_EQ(view->sY(), 90);
    Chunk c = next();
    EXPECT_EQ(c.words, 1);
    EXPECT_EQ(c.counts.flashes, 1);
    DisplayFrame f;
    view->frame(f);
    ASSERT_EQ(f.texts.size(), 1u);
    EXPECT_EQ(f.texts[0].bytes, "two");
}

TEST_F(ViewTest, UpperLeftEveryChunkIsANewScreenAtTheTopLeft)
{
    configure(1, 0, 2, 105, 205, 213);
    load("aa bb cc dd");
    Chunk c = next();
    EXPECT_EQ(c.lines, "cc dd ");
    EXPECT_EQ(c.counts.flashes, 1);
    EXPECT_FLOAT_EQ(view->sX(), 50);
    EXPECT_FLOAT_EQ(view->sY(), 0);
}

TEST_F(ViewTest, EyeTrainerChunksFollowAlongTheLineThenTheNextRowThenThePage)
{
    // Column 130 from 35, usable height 67: rows at 0, 20 and 40.
    configure(2, 0, 2, 135, 205, 80);
    load("aa bb cc dd ee ff gg hh ii jj kk ll");
    struct Step {
        const char* lines;
        float x, y;
        int flashes;
    };
    const Step steps[] = {
        {"cc dd ", 95, 0, 0},   // after "aa bb " on the same line
        {"ee ff ", 35, 20, 0},  // does not fit: the next row
        {"gg hh ", 95, 20, 0},
        {"ii jj ", 35, 40, 0},
        // No line is left below the last row: the page starts again.
        {"kk ll ", 35, 0, 1},
    };
    EXPECT_EQ(shown(), "aa bb ");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.lines);
        Chunk c = next();
        EXPECT_EQ(c.lines, s.lines);
        EXPECT_FLOAT_EQ(view->sX(), s.x);
        EXPECT_FLOAT_EQ(view->sY(), s.y);
        EXPECT_EQ(c.counts.flashes, s.flashes);
    }
}

TEST_F(ViewTest, EyeTrainerFixationsFillTheZonesInTurn)
{
    // Column 300 from 47.5: zones end at 147.5, 247.5 and 347.5. A word
    // more than half inside a zone is still taken.
    configure(2, 1, 3, 305, 400, 213);
    load("aaa bbb ccc ddd eee fff ggg hhh");
    EXPECT_EQ(allChunks(), (Lines{"aaa bbb ccc ", "ddd eee ", "fff ggg ", "hhh "}));
    EXPECT_FLOAT_EQ(view->sX(), 47.5f);  // the next line, zone 1 again
    EXPECT_FLOAT_EQ(view->sY(), 20);
}

TEST_F(ViewTest, EndOfTextWithAndWithoutResetLine)
{
    configure(0, 0, 1, 105);
    load("one two");
    EXPECT_EQ(next().words, 1);  // "two"
    Chunk c = next();
    EXPECT_EQ(c.words, 0);
    c = next(true);
    EXPECT_EQ(c.words, 0);
    EXPECT_EQ(c.lines, "two ");  // the last word shown again
    EXPECT_EQ(c.counts.words, 0);
}

TEST_F(ViewTest, EndOfTextRepeatInAMultiLineChunkShowsTheLastWordOnce)
{
    // The text ends after a line end: the page's second line starts at the
    // end of the text, with the first line already shown.
    configure(4, 6, 0, 205, 300, 213);
    load("aa bb\r");
    EXPECT_EQ(shown(), "aa bb");
    EXPECT_EQ(next().words, 0);
    // Shown again at the end: the last word alone, once.
    Chunk c = next(true);
    EXPECT_EQ(c.words, 0);
    EXPECT_EQ(c.lines, "bb");
}

// --- the highlight builder -------------------------------------------------------------

TEST_F(ViewTest, HighlightWordsRunAlongThePageOverItsText)
{
    configure(3, 7, 2, 105, 205, 213);
    load("aa bb cc dd ee ff");
    EXPECT_EQ(shown(), "aa bb");
    EXPECT_EQ(view->backgroundLine(0), "aa bb cc");
    Chunk c = next();
    EXPECT_EQ(c.lines, " cc");  // the rest of the first line
    EXPECT_EQ(c.counts.displayLines, 0);
    c = next();
    EXPECT_EQ(c.lines, "dd ee");
    EXPECT_EQ(c.counts.displayLines, 1);
    EXPECT_FLOAT_EQ(view->sY(), 20);
    DisplayFrame f;
    view->frame(f);
    // Page text first, then the highlighted run at its place.
    ASSERT_GE(f.texts.size(), 2u);
    EXPECT_FALSE(f.texts.front().highlight);
    EXPECT_TRUE(f.texts.back().highlight);
    EXPECT_EQ(f.texts.back().bytes, "dd ee");
}

TEST_F(ViewTest, HighlightedRunIsDrawnWithoutItsLeadingSpace)
{
    configure(3, 7, 2, 205, 305, 213);
    load("aa bb word here");
    Chunk c = next();
    EXPECT_EQ(c.lines, " word here");
    DisplayFrame f;
    view->frame(f);
    EXPECT_EQ(f.texts.back().bytes, "word here");
    EXPECT_FLOAT_EQ(f.texts.back().x, view->sX() + 10);
}

TEST_F(ViewTest, HighlightWholeLinesKeepsABlankLineInTheChunk)
{
    configure(4, 9, 2, 505, 600, 213);
    load("aa bb\r\rcc dd\ree ff");
    EXPECT_EQ(shown(), "aa bb||cc dd");
    Chunk c = next();
    EXPECT_EQ(c.lines, "ee ff");
}

TEST_F(ViewTest, FormattedHighlightAfterThreeLineEndsStartsTwoLinesLower)
{
    configure(4, 7, 1, 505, 600, 213);
    load("aa\rbb");
    next();
    const float oneBreak = view->sY();
    load("aa\r\r\rbb");
    next();
    EXPECT_FLOAT_EQ(view->sY() - oneBreak, 40);
}

TEST_F(ViewTest, FormattedHighlightPassesLinesOfBlanks)
{
    configure(4, 7, 2, 505, 600, 213);
    load("aa\r  \r \rbb cc");
    Lines chunks = allChunks();
    EXPECT_EQ(chunks, (Lines{"aa", "bb cc"}));
}

TEST_F(ViewTest, HighlightFixationsUseTheZones)
{
    configure(3, 8, 2, 205, 300, 213);
    load("aaaa bbbb cccc dddd");
    Lines chunks = allChunks();
    ASSERT_GE(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], "aaaa bbbb");
    EXPECT_EQ(chunks[1], " cccc dddd");
}

// --- Formatted Page widths --------------------------------------------------------------

TEST_F(ViewTest, LongestLineAndCheckForMargin)
{
    configure(4, 6, 0, 405, 500, 213);
    load("short\r\rthe longest line here\rmid");
    EXPECT_EQ(view->longestLine(), 210 + 15);
    EXPECT_EQ(view->position(), 0);  // the cursor is restored
    EXPECT_EQ(view->checkForMargin(1000), 220);
    EXPECT_EQ(view->checkForMargin(100), 100);
    load("ab");
    EXPECT_EQ(view->checkForMargin(1000), 35);
    configure(0, 0, 1, 105);
    EXPECT_EQ(view->checkForMargin(1000), 0);
}

// --- delays ----------------------------------------------------------------------------------

TEST_F(ViewTest, AnalyzeDelaysTable)
{
    struct Case {
        const char* line;
        int mode;
        bool longWord, lineStart, pageStart, sentence, punct, minimum;
        int expected;
    };
    const Case cases[] = {
        {"extraordinary ideas", 1, true, false, false, false, false, false, 300},
        {"big ideas", 1, true, false, false, false, false, false, 0},
        // Upper Left: the chunk starts a line and a page; the long word replaces.
        {"extraordinary ideas", 1, true, false, true, false, false, false, 300},
        {"extraordinary ideas", 1, true, false, true, false, false, true, 500},
        {"big ideas", 1, false, false, true, false, false, false, 900},
        {"e.g. this", 1, false, false, false, true, false, false, 400},
        {"3.14", 1, false, false, false, true, false, false, 400},
        {"a, b", 1, false, false, false, false, true, false, 450},
        // Center Text: no chunk starts a line.
        {"big ideas", 0, false, true, false, false, false, false, 0},
        {"big ideas", 1, false, true, false, false, false, false, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rec.delay.longWordDelay = 300;
        rec.delay.wordLength = 8;
        rec.delay.beginningOfPageDelay = 900;
        rec.delay.beginningOfLineDelay = 700;
        rec.delay.sentenceDelay = 400;
        rec.delay.punctuationDelay = 450;
        rec.delay.minimumDelay = 500;
        rec.delay.bLongWordDelay = c.longWord;
        rec.delay.bBeginningOfLineDelay = c.lineStart;
        rec.delay.bBeginningOfPageDelay = c.pageStart;
        rec.delay.bSentenceDelay = c.sentence;
        rec.delay.bPuctuationDelay = c.punct;
        rec.delay.bMinimumDelay = c.minimum;
        configure(c.mode, 0, 1, 305);
        load("x");
        if (c.mode == 1) {
            view->resetToTopOfPage();
        }
        EXPECT_EQ(view->analyzeDelays(c.line), c.expected);
    }
    EXPECT_EQ(MainView::getCharCount("Hi, you."), 5);
    EXPECT_EQ(MainView::countPunctuations("Hi, you."), 2);
}

TEST_F(ViewTest, ChunkReportsCountsAndDelay)
{
    rec.delay.bSentenceDelay = 1;
    rec.delay.sentenceDelay = 400;
    configure(1, 3, 1, 305);
    load("Hi. Go now, fast. Next\rone.");
    Chunk c = next();
    EXPECT_EQ(c.words, 3);
    EXPECT_EQ(c.counts.words, 3);
    EXPECT_EQ(c.counts.sentences, 1);
    EXPECT_EQ(c.counts.punctuations, 2);
    EXPECT_EQ(c.counts.flashes, 1);
    int32_t delay = 0, chars = 0;
    DelayCounts dc;
    view->displayTextBurst(dc, delay, chars, false);
    EXPECT_EQ(dc.newlines, 1);
    EXPECT_EQ(delay, 400);
    EXPECT_EQ(chars, 7);  // "Next one" without the mark
}

// --- faults mended -----------------------------------------------------------------------------

TEST_F(ViewTest, ChunksStayWithinAHundredLinesOf255Bytes)
{
    FixedWidthMeasurer tiny(0.01f, 1);
    auto v = std::make_unique<MainViewExpert>(tiny, holder, bus);
    rec.displayMode = {3, 6, 0, 0};
    rec.font.margin = 8000;
    holder.setOptions(rec);
    v->setViewSize(9000, 2000);
    std::string word(255, 'x');
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += word + " ";
    v->initData(TextBuffer::fromBytes(text, TextEncoding::Utf8));
    v->setPosition(0);
    EXPECT_LE(v->lineCount(), kMaxChunkLines);
    EXPECT_EQ(v->lineCount(), kMaxChunkLines);
    for (int i = 0; i < v->lineCount(); ++i)
        EXPECT_LE(v->line(i).size(), 255u);
    EXPECT_EQ(v->line(0), word);  // no room for the trailing space
    // The highlight options too, and the page text behind them.
    rec.displayMode = {3, 9, 20, 0};
    holder.setOptions(rec);
    v->setPosition(0);
    EXPECT_LE(v->backgroundLineCount(), kMaxChunkLines);
    for (int i = 0; i < v->backgroundLineCount(); ++i)
        EXPECT_LE(v->backgroundLine(i).size(), 255u);
}

TEST_F(ViewTest, EyeTrainerPageResetsWhenNoLineIsLeft)
{
    // Two-line chunks in a usable height of 57: below the second row the
    // lines-left count goes below zero, and must still reset the page.
    configure(2, 2, 2, 105, 205, 70);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "ab ";
    load(text);
    int shownChunks = 0;
    while (next().words > 0 && shownChunks < 100)
        ++shownChunks;
    EXPECT_TRUE(view->endOfText());
    EXPECT_GE(shownChunks, 5);
}

TEST_F(ViewTest, FormattedSpaceThatDoesNotFitGivesBackOnlyItself)
{
    // Column 55: "abcd" and one space fill it; the second space does not
    // fit and goes to the next line alone, the word stays where it is.
    configure(4, 6, 0, 60, 300, 213);
    load("abcd  efgh");
    EXPECT_EQ(shown(), "abcd | efgh");
}

TEST_F(ViewTest, WideWordsAreShownAloneClippedInEveryOption)
{
    const std::string url = "http://example.invalid/a/very/long/address";
    for (int opt : {0, 7, 9}) {
        SCOPED_TRACE(opt);
        configure(opt == 0 ? 1 : 3, opt, 1, 105, 205, 213);
        load("go " + url + " on");
        Lines chunks = allChunks();
        std::string all;
        for (const std::string& c : chunks)
            all += c + "#";
        EXPECT_NE(all.find(url), std::string::npos);
        EXPECT_NE(all.find("on"), std::string::npos) << all;
    }
}

TEST_F(ViewTest, FontNameIsCutTo255Bytes)
{
    FontTrait f;
    f.fontName = std::string(300, 'F');
    f.size = 0;
    view->setFontAttribute(f);
    EXPECT_EQ(view->fontAttribute().fontName.size(), 255u);
    EXPECT_GE(view->fontAttribute().size, 1);
    FixedWidthMeasurer flat(10, 0);
    EXPECT_GE(flat.lineHeight(), 1.0f);
}

struct RunOverText {
    std::string run;
    std::string under;
};
std::vector<RunOverText> runsOffTheirText(MainView& v)
{
    std::vector<RunOverText> off;
    DisplayFrame f;
    v.frame(f);
    for (const DrawText& t : f.texts) {
        if (!t.highlight)
            continue;
        const int row = static_cast<int>(t.y / 20);
        const auto col = static_cast<size_t>((t.x - v.marginStart()) / 10);
        std::string_view page = row < v.backgroundLineCount() ? v.backgroundLine(row) : std::string_view();
        std::string_view under = col < page.size() ? page.substr(col, t.bytes.size()) : std::string_view();
        if (under != t.bytes)
            off.push_back({t.bytes, std::string(under)});
    }
    return off;
}

TEST_F(ViewTest, HighlightedRunsStandOverTheirTextOnIndentedLines)
{
    // Indented paragraphs, a line of blanks between them, a paragraph that
    // wraps, and pages of six lines, so that indented lines start pages too.
    const char* text =
        "  A first paragraph\r"
        "with two lines.\r"
        "\r"
        "    Another one, indented by four\r"
        "   \r"
        "      and six, and then a line long enough to wrap around\r"
        "  Three short words\r"
        "\r\r"
        "        Eight blanks before me\r"
        "last line";
    // An indent wider than the column: the page puts the word alone on its
    // line, and so must a run that reaches that line in the middle of a chunk.
    const std::string wideIndent = "aa bb\r\r" + std::string(45, ' ') + "Pre\r\rcc dd ee\rff gg\rhh";
    for (const std::string& t : {std::string(text), wideIndent})
    for (int opt : {7, 8, 9}) {
        for (int num : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "option " << opt << ", N " << num << ", text " << t.substr(0, 8));
            configure(4, opt, num, 405, 500, 133);
            load(t);
            int runs = 0;
            for (int i = 0; i < 200; ++i) {
                for (const RunOverText& r : runsOffTheirText(*view))
                    ADD_FAILURE() << "'" << r.run << "' is drawn over '" << r.under << "'";
                ++runs;
                if (next().words == 0)
                    break;
            }
            EXPECT_TRUE(view->endOfText());
            EXPECT_GE(runs, 3);
        }
    }
}

TEST_F(ViewTest, ZeroOnlyAtTheEndOfTheText)
{
    // Formatted Page, three lines a page: the second page holds nothing but
    // line ends, and must not end the reading.
    configure(4, 6, 0, 205, 300, 73);
    load("aa\rbb\rcc\r\r\r\r\r\rdd ee\rff");
    EXPECT_EQ(shown(), "aa|bb|cc");
    Chunk c = next();
    EXPECT_GT(c.words, 0);
    EXPECT_NE(c.lines.find("dd ee"), std::string::npos) << c.lines;
    while (next().words > 0) {
    }
    EXPECT_TRUE(view->endOfText());

    // A word that measures nothing (a zero-width space) alone on its line
    // makes an empty highlighted run: the next one follows.
    struct ZeroWidthSpaceMeasurer : TextMeasurer {
        void setFont(const FontTrait&) override {}
        float stringWidth(std::string_view bytes) override
        {
            const bool zws = bytes.find("\xe2\x80\x8b") != std::string_view::npos;
            return 10.0f * static_cast<float>(bytes.size() - (zws ? 3 : 0));
        }
        float spaceWidth() override { return 10; }
        float lineHeight() override { return 20; }
    } zero;
    MainViewTest flashing(zero, holder);
    OptionsRecord r = rec;
    r.displayMode = {4, 7, 1, 0};
    r.windowWidth = 700;
    flashing.initData(TextBuffer::fromBytes("aa\r\xe2\x80\x8b\rbb", TextEncoding::Utf8));
    flashing.setViewSize(600, 213);
    flashing.setOptions(r);
    flashing.setPosition(0);
    DelayCounts dc;
    int32_t delay = 0, chars = 0;
    EXPECT_EQ(flashing.displayTextBurst(dc, delay, chars, false), 1);
    EXPECT_EQ(flashing.line(0), "bb");
}

TEST_F(ViewTest, FormattedLineBreaksBeforeAWordWithoutRoomInTheLineBuffer)
{
    FixedWidthMeasurer tiny(0.01f, 1);
    auto v = std::make_unique<MainViewExpert>(tiny, holder, bus);
    rec.displayMode = {4, 6, 0, 0};
    rec.font.margin = 8000;
    holder.setOptions(rec);
    v->setViewSize(9000, 2000);
    const std::string blanks(156, ' ');
    const std::string word(120, 'w');
    v->initData(TextBuffer::fromBytes(blanks + word + " end\rnext", TextEncoding::Utf8));
    v->setPosition(0);
    ASSERT_GE(v->lineCount(), 2);
    EXPECT_EQ(v->line(0), blanks);
    EXPECT_EQ(v->line(1), word + " end");
}

// --- the timed test's view ---------------------------------------------------------------------

TEST(MainViewTest, RunsOnItsOwnRecordAndFixesTheBorder)
{
    FixedWidthMeasurer m;
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    MainViewTest view(m, holder);
    BorderView border(holder, bus, false);
    view.setBorderView(&border);
    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    rec.font.margin = 300;
    rec.windowWidth = 50;  // a limit below zero: the record's column stays
    view.setOptions(rec);
    EXPECT_EQ(view.getOptions().font.margin, 300);
    EXPECT_TRUE(border.manualOverride());
    EXPECT_EQ(border.getMargin(), 300);
    EXPECT_EQ(holder.options().font.margin, 553);  // the reader's record is untouched

    // Formatted Page: the column follows the text.
    view.initData(TextBuffer::fromBytes("abcdefghij klm\rno", TextEncoding::Utf8));
    rec.displayMode = {4, 6, 0, 0};
    rec.windowWidth = 1000;
    view.setOptions(rec);
    EXPECT_EQ(view.getOptions().font.margin, 150);
    EXPECT_EQ(border.getMargin(), 150);
}

}  // namespace
}  // namespace qor
