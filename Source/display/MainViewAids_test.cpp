// The reading aids over the real view engine with a fixed-width measurer
// (10 points a byte, 20 a line): the focus letter's place, and the
// sentence on pause.
#include "display/MainViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qor {
namespace {

using testing_view::ViewTest;

struct Drawn {
    std::string word;    // the chunk's pieces, its lines joined by "|"
    std::string accent;  // the accent piece ("" when none)
    float accentMiddle = -1;
    std::string marked;  // the highlighted pieces, joined by "|"
    std::vector<std::string> quiet;
    float lastWordY = -1;
    float contextY = -1;  // the first piece of the sentence on pause
    float contextScale = 0;
    float contextBottom = -1;  // where its last line ends
};

Drawn draw(MainView& view)
{
    DisplayFrame f;
    view.frame(f);
    Drawn d;
    for (const DrawText& t : f.texts) {
        if (t.quiet || t.highlight) {
            if (d.contextY < 0)
                d.contextY = t.y;
            d.contextScale = t.scale;
            d.contextBottom = std::max(d.contextBottom, t.y + 20.0f * t.scale);
            if (t.quiet)
                d.quiet.push_back(t.bytes);
            else
                d.marked += (d.marked.empty() ? "" : "|") + t.bytes;
            continue;
        }
        if (!d.word.empty() && t.y != d.lastWordY)
            d.word += "|";
        d.lastWordY = t.y;
        d.word += t.bytes;
        if (t.accent) {
            d.accent = t.bytes;
            d.accentMiddle = t.x + 10.0f * static_cast<float>(t.bytes.size()) / 2;
        }
    }
    return d;
}

TEST_F(ViewTest, FocusLetterStaysAtOnePointFromWordToWord)
{
    const char* text = "a an the word reader vocabulary accomplishment \"Hello 1234567 end.";
    const std::vector<std::string> letters = {"a", "n", "h", "o", "a", "a", "m", "e", "3", "n"};
    struct Case {
        int mode;
        float anchor;  // view 400 wide, column 300 (295 wide) from 50
    } cases[] = {
        {0, 50 + 295.0f / 2},  // Center Text: the column's middle
        {1, 50 + 45},          // Upper Left: the middle of a fifth letter
    };
    ReadingAids aids;
    aids.focusLetter = true;
    view->setReadingAids(aids);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        configure(c.mode, 0, 1, 300);
        load(text);
        std::vector<std::string> seen;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (i) {
                ASSERT_EQ(next().words, 1);
            }
            ASSERT_TRUE(view->focusLetterShown());
            const Drawn d = draw(*view);
            EXPECT_EQ(d.accent, letters[i]) << d.word;
            EXPECT_FLOAT_EQ(d.accentMiddle, c.anchor) << d.word;
            seen.push_back(d.word);
        }
        EXPECT_EQ(seen.back(), "end.");
        EXPECT_EQ(seen[7], "\"Hello");
    }
}

TEST_F(ViewTest, FocusLetterOnlyWhereOneWordIsShownAndTheAidIsOn)
{
    struct Case {
        int mode, opt, num;
        bool aid;
        bool shown;
    } cases[] = {
        {0, 0, 1, true, true},   {1, 0, 1, true, true},   {0, 0, 1, false, false}, {0, 0, 2, true, false},
        {0, 2, 1, true, false},  {0, 5, 1, true, false},  {2, 0, 1, true, false},  {3, 7, 1, true, false},
        {4, 6, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.opt) + "/" + std::to_string(c.num));
        ReadingAids aids;
        aids.focusLetter = c.aid;
        view->setReadingAids(aids);
        configure(c.mode, c.opt, c.num, 300);
        load("reading words, one at a time");
        next();
        EXPECT_EQ(view->focusLetterShown(), c.shown);
        EXPECT_EQ(!draw(*view).accent.empty(), c.shown);
    }
}

TEST_F(ViewTest, SentenceOnPauseInSingleWordAndPhraseModes)
{
    const char* text = "Before it. The quick brown fox jumps over the dog. After it.";
    struct Case {
        int mode, opt, num;
        int steps;             // chunks shown after the first
        const char* onScreen;  // lines joined by "|"
        const char* marked;    // "" when no sentence is shown
    } cases[] = {
        {0, 0, 1, 4, "brown", "brown"},
        {1, 0, 1, 4, "brown", "brown"},
        // The sentence is wrapped in the column, 29 bytes a line.
        {0, 0, 2, 3, "jumps over", "jumps|over"},
        {1, 5, 1, 1, "The quick brown fox jumps|over the dog.", "The quick brown fox jumps|over the dog."},
        {0, 3, 1, 1, "", ""},  // sentences
        {0, 2, 1, 1, "", ""},  // whole lines
        {2, 0, 1, 1, "", ""},  // Eye Trainer
        {3, 7, 1, 1, "", ""},  // a page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.opt) + "/" + std::to_string(c.num));
        const bool shown = *c.marked != 0;
        view->setReadingAids(ReadingAids{});
        configure(c.mode, c.opt, c.num, 300, 400, 300);
        load(text);
        for (int i = 0; i < c.steps; ++i)
            next();
        EXPECT_TRUE(draw(*view).quiet.empty());
        view->setPaused(true);
        EXPECT_EQ(view->pauseContextShown(), shown);
        const Drawn d = draw(*view);
        if (!shown) {
            EXPECT_TRUE(d.quiet.empty());
            continue;
        }
        EXPECT_EQ(d.word, c.onScreen);
        EXPECT_EQ(d.marked, c.marked);
        // The sentence and nothing more, under the words.
        std::string all = d.marked;
        for (const std::string& q : d.quiet)
            all += "/" + q;
        EXPECT_NE(all.find("The"), std::string::npos) << all;
        EXPECT_NE(all.find("dog."), std::string::npos) << all;
        EXPECT_EQ(all.find("Before"), std::string::npos) << all;
        EXPECT_EQ(all.find("After"), std::string::npos) << all;
        EXPECT_GE(d.contextY, d.lastWordY + 20);
        // Off with the aid, and once a run starts again.
        ReadingAids off;
        off.sentenceOnPause = false;
        view->setReadingAids(off);
        EXPECT_TRUE(draw(*view).marked.empty());
        view->setReadingAids(ReadingAids{});
        view->setPaused(false);
        EXPECT_TRUE(draw(*view).marked.empty());
    }
}

// A sentence too tall for the room under the word is drawn smaller, the
// largest size at which all of it fits; the reading font where it fits.
TEST_F(ViewTest, ASentenceOnPauseIsDrawnSmallerRatherThanCut)
{
    const char* text = "Before it. The quick brown fox jumps over the dog. After it.";
    for (float height : {400.0f, 100.0f}) {
        SCOPED_TRACE(height);
        configure(0, 0, 1, 300, 400, height);
        load(text);
        for (int i = 0; i < 4; ++i)
            next();
        view->setPaused(true);
        const Drawn d = draw(*view);
        ASSERT_EQ(d.marked, "brown");
        std::string all;
        for (const std::string& q : d.quiet)
            all += q + "/";
        for (const char* word : {"The quick", "jumps", "dog."})
            EXPECT_NE(all.find(word), std::string::npos) << all;
        EXPECT_LE(d.contextBottom, height);
        if (height > 200)
            EXPECT_EQ(d.contextScale, 1.0f);
        else
            EXPECT_LT(d.contextScale, 1.0f);
    }
}

TEST_F(ViewTest, ALongSentenceOnPauseShowsTheLinesAroundTheWord)
{
    std::string text = "Start";
    for (int i = 0; i < 200; ++i)
        text += " w" + std::to_string(i);
    text += ".";
    // Center Text in a view 140 high: the word at 60, the sentence from 85
    // at half size, 10 points a line: five lines of 59 bytes fit, of the
    // sixteen the sentence needs.
    configure(0, 0, 1, 300, 400, 140);
    load(text);
    for (int i = 0; i < 100; ++i)
        next();
    ASSERT_EQ(std::string(view->line(0)), "w99 ");
    view->setPaused(true);
    const Drawn d = draw(*view);
    EXPECT_EQ(d.marked, "w99");
    EXPECT_EQ(d.contextScale, 0.5f);
    EXPECT_LE(d.contextBottom, 140.0f);
    EXPECT_LE(d.quiet.size(), 10u);  // five lines, each before and after the mark at most
    std::set<std::string> lines(d.quiet.begin(), d.quiet.end());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& s) { return s.find("w98") != std::string::npos; }));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& s) { return s.find("Start") != std::string::npos; }));
}

}  // namespace
}  // namespace qor
