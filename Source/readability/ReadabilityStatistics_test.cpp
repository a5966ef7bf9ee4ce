/*
 * Checks the conversion of UTF-8 and Mac OS Roman text into the bytes the statistics read, and the
 * ReadabilityStatistics model built on it. The fixture points message lookups at the resource
 * folder, routes alerts into a RecordingAlerts, and gives both word lists the same seven words;
 * TearDown puts back an empty platform. Each test calls initialize, then reads fields() for the
 * formatted panel strings or figures() for raw counts, and inspects the recorded alerts.
 */
#include "readability/ReadabilityStatistics.h"

#include "shell/Messages.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class StatisticsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Loads the real message tables, so the failure test can tell a localized message from its
        // bare key.
        MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
        // Alerts go to the recorder instead of a dialog, so each test can read alerts.shown.
        installPlatform({.alerts = &alerts});
        auto l = std::make_shared<WordLists>();
        // Every word of the first sample text, once upper-cased, is in both lists, so all of its
        // words count as familiar.
        l->spache = {"CAT", "DID", "DOG", "IT", "RAN", "SAT", "THE"};
        l->daleChall = {"CAT", "DID", "DOG", "IT", "RAN", "SAT", "THE"};
        lists = l;
    }
    // Drops the alert sink before the fixture and the recorder it points to are destroyed.
    void TearDown() override { installPlatform({}); }

    RecordingAlerts alerts;
    std::shared_ptr<const WordLists> lists;
};

TEST(StatisticsBytes, UTF8BecomesMacRomanInPlaceAndWhatItLacksStaysInsideTheWord)
{
    // A case holds its label, the input bytes, the encoding they are in and the bytes expected
    // out.
    struct Case {
        const char* name;
        std::string in;
        TextEncoding encoding;
        std::string out;
    };
    const Case cases[] = {
        {"accents", "caf\xC3\xA9 na\xC3\xAFve", TextEncoding::Utf8, "caf\x8E na\x95ve"},
        {"curly quotes become plain, the dash stays", "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94", TextEncoding::Utf8,
         "\"q\" \xD1"},
        {"a curly apostrophe and a no-break space", "don\xE2\x80\x99t\xC2\xA0go", TextEncoding::Utf8, "don't go"},
        {"Cyrillic", "\xD0\x96\xD0\xB0 x", TextEncoding::Utf8, "__ x"},
        {"a character beyond the basic plane",
         "a\xF0\x9F\x98\x80"
         "b.",
         TextEncoding::Utf8, "a_b."},
        {"Mac OS Roman stays but for its quotes", "caf\x8E \xD0\x96 \xD4" "a\xD5 \xD2" "b\xD3", TextEncoding::MacRoman,
         "caf\x8E \xD0\x96 'a' \"b\""},
        {"plain ASCII", "The cat.", TextEncoding::Utf8, "The cat."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.in;
        // The conversion works on the buffer in place and returns the length it produced, so the
        // string is cut to that length. A character Mac OS Roman lacks becomes one '_', which is a
        // word byte, so it neither splits a word nor ends a sentence.
        bytes.resize(toStatisticsBytes(bytes.data(), bytes.size(), c.encoding));
        EXPECT_EQ(bytes, c.out);
    }
}

// 33 bytes less 7 spaces give 26 characters. Less the three end marks, which are separators, that
// leaves 23 word characters over 8 words and 3 sentences.
TEST_F(StatisticsTest, FillsEveryFieldOfThePanels)
{
    ReadabilityStatistics model;
    ASSERT_TRUE(model.initialize("The cat sat. The dog ran! Did it?", TextEncoding::Utf8, lists));
    const ReadabilityFields& f = model.fields();
    EXPECT_EQ(f.wordCount, "8");
    EXPECT_EQ(f.characterCount, "26");
    EXPECT_EQ(f.sentenceCount, "3");
    EXPECT_EQ(f.aveCharactersPerWord, "2.9"); // 23 / 8
    EXPECT_EQ(f.aveWordsPerSentence, "2.7");
    EXPECT_EQ(f.spacheGradeLevel, "0.9");  // 2 x 0.121 + 0 + 0.659
    EXPECT_EQ(f.daleChallGradeLevel, "1"); // cloze 64 - 0.69 x 8/3
    EXPECT_EQ(f.fleschReadingEase, "100.0");
    EXPECT_EQ(f.fleschDifficulty, "Very Easy");
    EXPECT_EQ(f.fleschKincaidGradeLevel, "0.0");
    EXPECT_EQ(f.frySyllables, "100.0");
    EXPECT_EQ(f.frySentences, "37.5");
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(StatisticsTest, ATextWithCharactersMacRomanLacksIsStillCounted)
{
    // Cyrillic and an emoji: the conversion must neither fail into empty
    // statistics nor add sentences.
    ReadabilityStatistics model;
    // After conversion, each unsupported character is one word byte, so the Cyrillic word and the
    // emoji are words of their own. That gives 6 words and 18 bytes that are not spaces, and only
    // the two periods end sentences.
    ASSERT_TRUE(model.initialize("\xD0\x96\xD1\x83\xD0\xBA sat. The cat \xF0\x9F\x98\x80 ran.",
                                 TextEncoding::Utf8, lists));
    EXPECT_EQ(model.figures().words, 6);
    EXPECT_EQ(model.figures().sentences, 2);
    EXPECT_EQ(model.figures().characters, 18);
    EXPECT_TRUE(alerts.shown.empty());
}

// Typographic quotes must grade a passage exactly as plain ones do.
TEST_F(StatisticsTest, CurlyQuotesCountAsPlainOnes)
{
    // Apostrophes after letters stay inside words (DON'T, BOYS', CAN'T), giving 9 words; the curly
    // text must convert to exactly these bytes.
    const std::string plain = "\"Don't go,\" she said. \"The boys' dog can't swim.\"";
    const std::string curly = "\xE2\x80\x9C" "Don\xE2\x80\x99t go,\xE2\x80\x9D she said. \xE2\x80\x9CThe boys\xE2\x80\x99 "
                              "dog can\xE2\x80\x99t swim.\xE2\x80\x9D";
    ReadabilityStatistics a;
    ReadabilityStatistics b;
    ASSERT_TRUE(a.initialize(plain, TextEncoding::Utf8, lists));
    ASSERT_TRUE(b.initialize(curly, TextEncoding::Utf8, lists));
    EXPECT_EQ(a.figures().words, 9);
    EXPECT_EQ(b.figures().words, a.figures().words);
    EXPECT_EQ(b.figures().characters, a.figures().characters);
    EXPECT_EQ(b.figures().spacheFamiliarWords, a.figures().spacheFamiliarWords);
    EXPECT_EQ(b.fields().daleChallGradeLevel, a.fields().daleChallGradeLevel);
}

TEST_F(StatisticsTest, NoTextOrNoWordListsShowAMessageAndNoStatistics)
{
    struct Case {
        const char* name;
        std::string text;
        bool withLists;
        const char* key;
        int severity;
    };
    const Case cases[] = {
        {"empty text", "", true, "NoText", kSeverityInformational},
        {"missing word lists", "The cat sat.", false, "MissingSupport", kSeverityCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the earlier case recorded, so exactly one alert is expected per case.
        alerts.shown.clear();
        ReadabilityStatistics model;
        // A null list pointer is the missing word lists case.
        EXPECT_FALSE(model.initialize(c.text, TextEncoding::Utf8, c.withLists ? lists : nullptr));
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, MessageTables::localizedString(c.key, table::kError));
        EXPECT_NE(alerts.shown[0].message, c.key);
        EXPECT_EQ(alerts.shown[0].severity, c.severity);
    }
}

} // namespace
} // namespace qor
