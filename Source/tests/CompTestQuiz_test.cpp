/*
 * Tests CompTestQuiz. They cover the order of the validator checks and where each problem points,
 * the alerts and position changes of validateTheTest, the writer's output, the reader's parsing
 * and overflow reports, a write-then-read round trip, and saving into a TestSite folder. Quizzes
 * are built through the setters, so their texts are trimmed and cut exactly as the editor's would
 * be.
 */
#include "tests/CompTestQuiz.h"

#include "tests/QuizTool.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"
#include "tests/TestsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using testing_tests::TestSite;

struct Q {
    std::string question;
    // The vector index is the slot: {"a", "", "c"} fills A and C.
    std::vector<std::string> choices;  // slot order; "" leaves a slot empty
    int correct = 0;
};

// setCorrect runs even for a question without choices, so every case gives each record a mark.
CompTestQuiz makeQuiz(const std::vector<Q>& questions, std::string story = "A story.")
{
    CompTestQuiz quiz;
    quiz.story() = std::move(story);
    for (size_t q = 0; q < questions.size(); ++q) {
        quiz.setQuestion(int(q), questions[q].question);
        for (size_t s = 0; s < questions[q].choices.size(); ++s)
            quiz.setChoice(int(q), int(s), questions[q].choices[s]);
        quiz.setCorrect(int(q), questions[q].correct);
    }
    return quiz;
}

// Builds the expected QuizProblem field by field, including ask, so a case can be compared whole.
QuizProblem at(const char* key, int q, int page, QuizField field, int choiceField = 0, bool ask = false)
{
    QuizProblem p;
    p.key = key;
    p.question = q;
    p.page = page;
    p.field = field;
    p.choiceField = choiceField;
    p.ask = ask;
    return p;
}

// Three choices with B correct: four lines in the quiz text.
const Q kGood{"Who?", {"Me", "You", "Them"}, 1};

TEST(QuizValidator, GivesTheKeyQuestionPageAndField)
{
    std::vector<Q> tooLong;
    // 25 questions of 4 lines each make 100 lines, one more than the reader's 99, so the 25th
    // question (index 24) is reported.
    for (int q = 0; q < 25; ++q)
        tooLong.push_back(kGood);  // 25 x 4 lines: line 100 cannot be read back
    std::vector<Q> fits(tooLong.begin(), tooLong.end() - 1);
    // Swapping the last question for one with two choices gives 99 lines, which passes the line
    // check and stops only at the question about unequal counts.
    fits.push_back({"Last?", {"A", "B"}, 0});  // 24 x 4 + 3 = 99 lines

    struct Case {
        const char* what;
        std::vector<Q> questions;
        std::string story;
        std::optional<QuizProblem> expected;
    };
    // Choice positions follow choiceProblem: the tab in slot 4 points at page 1, field 1, and a
    // mark on slot 7 points at page 2, field 1. "no choice at all" reaches "LessThanTwoChoicesErr"
    // because no choice follows an empty slot.
    const Case cases[] = {
        {"a sound test", {kGood, kGood}, "S", std::nullopt},
        {"no story", {kGood}, "", at("StoryFieldEmptyErr", 0, 0, QuizField::Story)},
        {"no first question", {{"", {}, 0}, kGood}, "S", at("Missing1stQuestionErr", 0, 0, QuizField::Question)},
        {"choices without a question", {kGood, {"", {"x"}, 0}}, "S",
         at("BlankQuestionWithChoiceErr", 1, 0, QuizField::Question)},
        {"a gap between questions", {kGood, {"", {}, 0}, kGood}, "S",
         at("EmptyQuestionErr", 1, 0, QuizField::Question)},
        {"A and C without B", {{"Q?", {"a", "", "c"}, 0}}, "S", at("EmptyChoiceErr", 0, 0, QuizField::Choice, 2)},
        {"a gap on the second page", {{"Q?", {"a", "b", "c", "", "e"}, 0}}, "S",
         at("EmptyChoiceErr", 0, 1, QuizField::Choice, 1)},
        {"one choice only", {kGood, {"Q?", {"a"}, 0}}, "S", at("LessThanTwoChoicesErr", 1, 0, QuizField::Choice, 0)},
        {"no choice at all", {{"Q?", {}, 0}}, "S", at("LessThanTwoChoicesErr", 0, 0, QuizField::Choice, 0)},
        {"correct mark on an empty slot", {{"Q?", {"a", "b"}, 7}}, "S",
         at("AnswerNotValidErr", 0, 2, QuizField::Choice, 1)},
        {"a line break in a question", {{"Two\rlines?", {"a", "b"}, 0}}, "S",
         at("ControlCharInTextErr", 0, 0, QuizField::Question)},
        {"a tab in a choice", {{"Q?", {"a", "b", "c", "d", "e\tf"}, 0}}, "S",
         at("ControlCharInTextErr", 0, 1, QuizField::Choice, 1)},
        {"more lines than the reader reads", tooLong, "S", at("QuizTooLongErr", 24, 0, QuizField::Question)},
        {"99 lines fit", fits, "S", at("EqualQuestionErr", 0, 0, QuizField::Question, 0, true)},
        {"3 and 4 choices", {kGood, {"Q?", {"a", "b", "c", "d"}, 3}}, "S",
         at("EqualQuestionErr", 0, 0, QuizField::Question, 0, true)},
    };
    for (const auto& c : cases) {
        CompTestQuiz quiz = makeQuiz(c.questions, c.story);
        std::optional<QuizProblem> got = quiz.checkTheTest();
        // Presence is checked first, so a missing or unexpected problem names its key; then the
        // whole problem is compared, page and choice field included.
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.what << ": " << (got ? got->key : "none");
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << c.what << ": " << got->key << " q" << got->question << " page "
                                         << got->page << " field " << got->choiceField;
        }
    }
}

TEST(QuizValidator, ShowsTheMessageMovesToTheProblemAndAsksAboutUnequalChoices)
{
    // TestSite collects the alerts shown and gives scripted answers to them.
    TestSite site;
    CompTestQuiz bad = makeQuiz({kGood, {"", {}, 0}, kGood});
    // Starting at question 2 makes the move to the empty record at index 1 visible.
    bad.m_nCurrentQuestion = 2;
    EXPECT_FALSE(bad.validateTheTest());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"EmptyQuestionErr"});
    EXPECT_EQ(bad.m_nCurrentQuestion, 1);

    // kGood has three choices and this question two, so the validator asks instead of refusing.
    CompTestQuiz unequal = makeQuiz({kGood, {"Q?", {"a", "b"}, 0}});
    site.alerts.answers = {0};  // Yes
    EXPECT_TRUE(unequal.validateTheTest());
    site.alerts.answers = {1};  // No
    EXPECT_FALSE(unequal.validateTheTest());
    EXPECT_EQ(site.alerts.shown.back().message, "EqualQuestionErr");
    // Two buttons show that the message was asked as Yes/No.
    EXPECT_EQ(site.alerts.shown.back().buttons.size(), 2u);

    CompTestQuiz good = makeQuiz({kGood});
    // The count taken here proves that a passing validation shows no alert at all.
    size_t shown = site.alerts.shown.size();
    EXPECT_TRUE(good.validateTheTest());
    EXPECT_EQ(site.alerts.shown.size(), shown);
}

TEST(QuizWriter, WritesTheNonEmptyRecordsNumberedInOrder)
{
    // The empty second record is skipped and the next question is numbered 2. Its empty slots A
    // and C leave no lines, and Friday keeps the letter D.
    CompTestQuiz quiz = makeQuiz({{"Who wrote the letter?", {"The mayor", "The teacher", "The baker"}, 1},
                                  {"", {}, 0},
                                  {"When did it arrive?", {"", "Monday", "", "Friday"}, 3}});
    EXPECT_EQ(quiz.quizText(),
              "1. Who wrote the letter?\r   A. The mayor\r  *B. The teacher\r   C. The baker\r"
              "2. When did it arrive?\r   B. Monday\r  *D. Friday\r");

    EXPECT_EQ(makeQuiz({{"", {}, 0}, kGood}).quizText(), "") << "the first record is empty";
    EXPECT_EQ(makeQuiz({{"   ", {}, 0}, kGood}).quizText(), "") << "a question of spaces is empty";
    // The setters dropped the leading spaces, so the written lines hold no extra spaces.
    EXPECT_EQ(makeQuiz({{"  Why?", {" a", "b"}, 0}}).quizText(), "1. Why?\r  *A. a\r   B. b\r");
    EXPECT_EQ(makeQuiz({kGood, {"No choices?", {}, 0}}).quizText(), "") << "a question without a choice";
}

TEST(QuizReader, ReadsRecordsBackAndIgnoresChoicesBeyondTheNinth)
{
    CompTestQuiz quiz;
    // The blank line and the line before "1." are ignored. "2." has nothing after its label, and
    // "3." has eleven choices, A to K, with the mark on K.
    int n = quiz.readQuiz(
        "\r\nnot a question\r1. First?\r   A. One\r  *B.   Two\r2.\r   A. x\r   B.\r"
        "3. Many?\r   A. a\r   B. b\r   C. c\r   D. d\r   E. e\r   F. f\r   G. g\r   H. h\r   I. i\r"
        "   J. j\r  *K. k\r");
    ASSERT_EQ(n, 3);
    EXPECT_EQ(quiz.record(0).sQuestion, "First?");
    EXPECT_EQ(quiz.record(0).sAnswer[0], "One");
    EXPECT_EQ(quiz.record(0).sAnswer[1], "Two");
    EXPECT_EQ(quiz.record(0).nCorrectAnswer, 1);
    EXPECT_EQ(quiz.record(1).sQuestion, "") << "nothing after the label";
    // A choice line with nothing after its label leaves an empty slot.
    EXPECT_EQ(quiz.record(1).sAnswer[1], "");
    EXPECT_EQ(quiz.record(2).choiceCount(), 9);
    EXPECT_EQ(quiz.record(2).sAnswer[8], "i");
    EXPECT_EQ(quiz.record(2).nCorrectAnswer, 0) << "the mark on a tenth choice is dropped with it";
    EXPECT_TRUE(quiz.record(3).empty());
}

TEST(QuizReader, TellsWhichQuestionTheRecordsCannotHoldWhole)
{
    using Overflow = CompTestQuiz::Overflow;
    // Holds choices A to I, nine lines. The second case adds "   J. j\r" after it to make a tenth
    // choice.
    const std::string ten = "   A. a\r   B. b\r   C. c\r   D. d\r   E. e\r   F. f\r   G. g\r   H. h\r   I. i\r";
    // 255 bytes is the most a text keeps; appending "y" makes 256, which overflows.
    const std::string fits(255, 'x');
    // 33 questions of three lines plus one question line make 100 lines. Cutting the last 7
    // characters, "34. Q?\r", leaves 99, all of which are read; in full, the last question read is
    // index 32.
    std::string hundredLines;  // 33 questions of two choices, then one more question
    for (int q = 1; q <= 34; ++q)
        hundredLines += std::to_string(q) + ". Q?\r" + (q < 34 ? "   A. a\r   B. b\r" : "");
    struct Case {
        std::string quiz;
        std::optional<CompTestQuiz::Overflow> expected;
    };
    const Case cases[] = {
        {"1. Q?\r" + ten, std::nullopt},
        {"1. Q?\r   A. a\r   B. b\r2. R?\r" + ten + "   J. j\r", CompTestQuiz::Overflow{1, Overflow::TooManyChoices}},
        {"1. " + fits + "\r   A.   " + fits + "\r", std::nullopt},
        {"1. Q?\r   A. a\r2. R?\r   A. " + fits + "y\r", CompTestQuiz::Overflow{1, Overflow::TextTooLong}},
        {"1. " + fits + "y\r   A. a\r", CompTestQuiz::Overflow{0, Overflow::TextTooLong}},
        {hundredLines.substr(0, hundredLines.size() - 7), std::nullopt},  // 99 lines
        {hundredLines, CompTestQuiz::Overflow{32, Overflow::TooManyLines}},
        {hundredLines.substr(0, hundredLines.size() - 7) + "\r\r  \r", std::nullopt},  // blank lines are no lines
        {std::string(300, 'z') + "\r1. Q?\r   A. a\r", std::nullopt},  // before the first question
    };
    for (const Case& c : cases) {
        // The first 40 characters are enough to tell the failing case apart.
        SCOPED_TRACE(c.quiz.substr(0, 40));
        EXPECT_EQ(CompTestQuiz::overflowOf(c.quiz), c.expected);
    }
}

TEST(QuizWriter, WhatTheValidatorAcceptsReadsBackTheSame)
{
    std::vector<Q> questions;
    // 33 questions of three lines each make 99 lines. Every question has two choices, so there is
    // no question about unequal counts, and the correct mark alternates between A and B.
    for (int q = 0; q < 33; ++q)
        questions.push_back({"Question " + std::to_string(q + 1) + "?", {"a", "b"}, q % 2});
    CompTestQuiz quiz = makeQuiz(questions);
    ASSERT_FALSE(quiz.checkTheTest().has_value());
    CompTestQuiz back;
    ASSERT_EQ(back.readQuiz(quiz.quizText()), 33);
    // All 100 records are compared, so the records left unused must read back empty too.
    for (int q = 0; q < kMaxQuestions; ++q) {
        EXPECT_EQ(back.record(q).sQuestion, quiz.record(q).sQuestion) << q;
        EXPECT_EQ(back.record(q).sAnswer, quiz.record(q).sAnswer) << q;
        EXPECT_EQ(back.record(q).nCorrectAnswer, quiz.record(q).nCorrectAnswer) << q;
    }
}

TEST(QuizSave, WritesBothOrNothingAndRefusesShippedSets)
{
    TestSite site;
    ASSERT_EQ(site.testSets().create("Mine"), fs::kNoErr);
    CompTestQuiz quiz = makeQuiz({kGood, kGood}, "The story.");

    // A save that succeeds shows no alert, and reading the test back gives the same story and quiz
    // text.
    EXPECT_EQ(quiz.saveTheStoryAndQuiz(site.external, "T", "Mine"), 0);
    EXPECT_TRUE(site.alerts.shown.empty());
    CompTestQuiz opened = testing_tests::readTestBack(site.external, "Mine", "t");
    EXPECT_EQ(opened.story(), "The story.");
    EXPECT_EQ(opened.quizText(), quiz.quizText());

    ASSERT_EQ(site.testSets().create("# Shipped"), fs::kNoErr);
    EXPECT_NE(quiz.saveTheStoryAndQuiz(site.external, "T", "# Shipped"), 0);
    EXPECT_EQ(site.alertTexts().back(), "ReadOnlySet");
    // The read-only set refuses the save before anything is written, so the set still lists no
    // test.
    EXPECT_EQ(TestFilesList("# Shipped", site.external).count(), 0);

    // A quiz the writer cannot write leaves the old test as it was.
    CompTestQuiz broken = makeQuiz({kGood, {"No choices?", {}, 0}}, "New story.");
    // The second question has no choices, so quizText is empty and the save stops with the earlier
    // story still on disk.
    EXPECT_NE(broken.saveTheStoryAndQuiz(site.external, "T", "Mine"), 0);
    EXPECT_EQ(site.alertTexts().back(), "TestSaveErr");
    EXPECT_EQ(testing_tests::readTestBack(site.external, "Mine", "T").story(), "The story.");

    // A failed write is reported, and no story is left without its quiz.
    EXPECT_NE(quiz.saveTheStoryAndQuiz(site.external, "New", "Absent"), 0);
    EXPECT_EQ(site.alertTexts().back(), "TestSaveErr");
    // "Absent" was never created, so the write fails and the set is not created by the attempt.
    EXPECT_FALSE(fs::exists(site.set("Absent")));

    CompTestQuiz noStory = makeQuiz({kGood}, "");
    EXPECT_NE(noStory.saveTheStoryAndQuiz(site.external, "T", "Mine"), 0);
    EXPECT_EQ(site.alertTexts().back(), "NoText");

    // A story too long to be read back as a test is refused, the old one kept.
    CompTestQuiz huge = makeQuiz({kGood}, std::string(kMaxTestFileSize, 'a'));
    // The story alone is kMaxTestFileSize bytes, and the marker added to it goes past the limit,
    // so the save is refused and the old test stays.
    EXPECT_NE(huge.saveTheStoryAndQuiz(site.external, "T", "Mine"), 0);
    EXPECT_EQ(site.alertTexts().back(), "StoryTooLongErr");
    EXPECT_EQ(testing_tests::readTestBack(site.external, "Mine", "T").story(), "The story.");
}

}  // namespace
}  // namespace qor
