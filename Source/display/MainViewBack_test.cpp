// The reading view's back steps: one chunk back in every option, the
// highlighted chunks shown again as they were, burst repeats, word moves
// and the search.
#include "display/MainViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_view;

// --- back steps ----------------------------------------------------------------------------

TEST_F(ViewTest, BackStepTables)
{
    // Each case is passed to configure along with a 300 by 213 view.
    struct Case {
        const char* name;
        int mode, opt, num, margin;
        const char* text;
        Lines chunks;  // as shown going forward; a step back from the last
                       // shows the one before it
    };
    const Case cases[] = {
        {"words", 0, 0, 2, 105, "aa bb cc dd ee ff", {"aa bb ", "cc dd ", "ee ff "}},
        {"sentences", 0, 3, 1, 305, "One a. Two b. Three c.", {"One a. ", "Two b. ", "Three c. "}},
        {"two sentences", 0, 3, 2, 305, "A. B. C. D. E.", {"A. B. ", "C. D. ", "E. "}},
        {"newline phrases", 0, 4, 1, 305, "a b\rc d\re f", {"a b ", "c d ", "e f "}},
        {"punctuation", 1, 5, 1, 305, "a, b; c, d", {"a, ", "b; ", "c, ", "d "}},
        {"whole lines", 1, 2, 1, 75, "aa bb cc dd ee ff", {"aa bb ", "cc dd ", "ee ff "}},
        {"eye trainer words", 2, 0, 2, 205, "aa bb cc dd ee ff", {"aa bb ", "cc dd ", "ee ff "}},
        {"page", 3, 6, 0, 75, "aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv",
         {"aa bb |cc dd |ee ff |gg hh |ii jj |kk ll |mm nn |oo pp |qq rr |ss tt ", "uu vv "}},
    };
    // The text is read once forward to collect its chunks. It is then loaded again and advanced to
    // the last chunk, and one step back is taken. backBlock leaves the position at the previous
    // chunk's start, so the next chunk read must be the one before the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.mode, c.opt, c.num, c.margin, 300, 213);
        load(c.text);
        ASSERT_EQ(allChunks(), c.chunks);
        load(c.text);
        for (size_t i = 1; i < c.chunks.size(); ++i)
            next();
        bool highlight = true;
        ASSERT_TRUE(view->backBlock(highlight));
        // Options below 7 take the plain path, so backBlock sets the flag to false.
        EXPECT_FALSE(highlight);
        EXPECT_EQ(next(true).lines, c.chunks[c.chunks.size() - 2]);
    }
    // The first chunk of the text: nothing to go back to.
    configure(0, 0, 1, 105);
    load("aa bb");
    bool highlight = true;
    // At the first chunk, needToGoBack refuses, so backBlock fails and the position stays at 0.
    EXPECT_FALSE(view->backBlock(highlight));
    EXPECT_EQ(view->position(), 0);
}

TEST_F(ViewTest, HighlightStepBackShowsThePreviousChunkAsItWasShown)
{
    // Option 7 highlights chunks over the page text. For each chunk, the text and vertical place
    // are recorded, starting with the first chunk shown by load.
    configure(3, 7, 2, 105, 205, 100);
    load("aa bb cc dd ee ff gg hh ii jj kk ll mm nn");
    std::vector<std::pair<std::string, float>> seen{{shown(), view->sY()}};
    for (int i = 0; i < 6; ++i) {
        next();
        seen.push_back({shown(), view->sY()});
    }
    // Six steps back must show each earlier chunk at the same height. showChunkStart puts back the
    // kept sY rather than laying the chunk out again.
    for (int i = 5; i >= 0; --i) {
        bool highlight = false;
        ASSERT_TRUE(view->backBlock(highlight));
        EXPECT_TRUE(highlight);
        EXPECT_EQ(shown(), seen[static_cast<size_t>(i)].first) << i;
        EXPECT_FLOAT_EQ(view->sY(), seen[static_cast<size_t>(i)].second) << i;
    }
    bool highlight = false;
    // Back at the first chunk, no further step is possible.
    EXPECT_FALSE(view->backBlock(highlight));
    // Forward again gives the same chunks.
    EXPECT_EQ(next().lines, seen[1].first);
}

TEST_F(ViewTest, HighlightStepBackAfterAJumpLaysOutAPageNearby)
{
    configure(3, 7, 2, 105, 205, 100);
    std::string text;
    // Each word is 3 bytes, so the text is 600 bytes and position 300 falls mid-text.
    for (int i = 0; i < 200; ++i)
        text += "w" + std::to_string(i % 10) + " ";
    load(text);
    view->setPosition(300);  // a jump: nothing kept before it
    const int32_t at = view->position();
    bool highlight = false;
    ASSERT_TRUE(view->backBlock(highlight));
    EXPECT_TRUE(highlight);
    EXPECT_LT(view->position(), at);
    // The step must land within 60 bytes, which is 20 words, so the replay reached the chunk just
    // before the jump point.
    EXPECT_GT(view->position(), at - 60);
}

TEST_F(ViewTest, BurstRepeatGoesBackToTheBurstStart)
{
    // With one word per chunk, each next() shows one word.
    configure(0, 0, 1, 105);
    load("aa bb cc dd");
    next();
    const int32_t burst = view->position();
    next();
    next();
    bool highlight = true;
    ASSERT_TRUE(view->backToPos(burst, highlight));
    EXPECT_FALSE(highlight);
    EXPECT_EQ(next(true).lines, "bb ");

    configure(3, 7, 1, 105, 205, 213);
    load("aa bb cc dd ee");
    next();
    const int32_t hlBurst = view->position();
    const std::string hlShown = shown();
    next();
    next();
    // In the highlight option, the kept chunk start at or before the burst position brings back
    // the very chunk shown then.
    ASSERT_TRUE(view->backToPos(hlBurst, highlight));
    EXPECT_TRUE(highlight);
    EXPECT_EQ(shown(), hlShown);
}

TEST_F(ViewTest, WordMovesAndSearch)
{
    configure(0, 0, 1, 105);
    load("The cat sat. Then other bathe. A dog ran.");
    view->forwardOneWord();
    EXPECT_EQ(next(true).lines, "cat ");
    view->backwardOneWord();
    EXPECT_EQ(next(true).lines, "The ");
    // 'the' only inside other words: nothing moves.
    load("An other bathe.");
    const int32_t before = view->position();
    EXPECT_FALSE(view->searchString("the"));
    EXPECT_EQ(view->position(), before);
    load("The cat sat. A dog ran.");
    EXPECT_TRUE(view->searchString("dog"));
    EXPECT_EQ(shown(), "A ");
}

TEST_F(ViewTest, ReplayAndBurstStartsEndWithinTheText)
{
    // "aa bb cc" is 8 bytes long.
    configure(3, 7, 1, 105, 205, 100);
    load("aa bb cc");
    bool highlight = false;
    // A burst start from a longer text, and one before the text.
    EXPECT_TRUE(view->backToPos(1 << 30, highlight));
    EXPECT_LE(view->position(), 8);
    EXPECT_TRUE(view->backToPos(-5, highlight));
    EXPECT_EQ(view->position(), 0);
    load("");
    // An empty text has nothing to step back to, yet a burst repeat still succeeds, because
    // highlightBackTo always answers true.
    EXPECT_FALSE(view->backBlock(highlight));
    EXPECT_TRUE(view->backToPos(3, highlight));
}

TEST_F(ViewTest, SearchTakesAtMost255BytesAndIgnoresEmptyOrUnencodable)
{
    configure(0, 0, 1, 105);
    load("A word here. Another one.");
    const int32_t before = view->position();
    EXPECT_FALSE(view->searchString(""));
    // 510 bytes is past the 255-byte limit.
    EXPECT_FALSE(view->searchString(std::string(510, 'w')));
    EXPECT_EQ(view->position(), before);
    // A Mac OS Roman text cannot hold this character.
    view->initData(TextBuffer::fromBytes("A word. B", TextEncoding::MacRoman));
    EXPECT_FALSE(view->searchString("\xe4\xb8\xad"));
}

TEST_F(ViewTest, KeptChunkStartsAreDroppedOnChange)
{
    configure(3, 7, 1, 105, 205, 213);
    load("aa bb cc dd ee");
    next();
    next();
    // load and two next() calls make three chunks, so at least three starts are kept.
    EXPECT_GE(view->keptChunkStarts(), 3u);
    view->setViewSize(305, 213);
    // A new view size drops the kept starts, leaving at most the one for the chunk shown after it.
    EXPECT_LE(view->keptChunkStarts(), 1u);
    next();
    configure(3, 7, 2, 105, 305, 213);
    bool highlight = false;
    view->backBlock(highlight);
    EXPECT_LE(view->keptChunkStarts(), 2u);
    load("new text");
    EXPECT_LE(view->keptChunkStarts(), 1u);
}

// The chunk starts kept for stepping back are bounded however long the
// text, and the steps back beyond them still land on the right chunks.
TEST_F(ViewTest, KeptChunkStartsAreBoundedAndStillServeTheBackSteps)
{
    configure(3, 7, 1, 105, 205, 213);
    std::string text;
    // The text is 500 words longer than the bound, so forward reading must drop old starts.
    for (size_t i = 0; i < kKeptChunkStarts + 500; ++i)
        text += "w" + std::to_string(i % 10) + " ";
    load(text);
    std::vector<std::string> seen{shown()};
    while (next().words > 0)
        seen.push_back(shown());
    ASSERT_GT(seen.size(), kKeptChunkStarts);
    EXPECT_LE(view->keptChunkStarts(), kKeptChunkStarts);
    // Nineteen steps back, from the second-to-last chunk down, must each match what was shown
    // going forward, even with the kept starts capped.
    for (size_t i = seen.size() - 2; i + 20 > seen.size(); --i) {
        bool highlight = false;
        ASSERT_TRUE(view->backBlock(highlight));
        EXPECT_EQ(shown(), seen[i]) << i;
    }
}

}  // namespace
}  // namespace qor
