/*
 * Tests the pieces of a comprehension test and the two flows that join them: the self-paced timer,
 * quiz parsing and scoring, the forced-speed choice and its stored preferences, the pre-test
 * chooser, and TestFlows itself. The flows are driven by a ScriptedHost that plays each panel from
 * fields the test sets and logs what ran. A Reader gives each case its own fake clock,
 * preferences, score store, alerts and external folder, and r.test writes a story and quiz into a
 * set and answers the ChosenTest. Ticks are sixtieths of a second, so 3600 ticks make a minute.
 */
#include "tests/PreTestChoice.h"
#include "tests/QuizModel.h"
#include "tests/TestFlows.h"
#include "tests/TimedReadTest.h"

#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "base/WriteFaults.h"

#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "sets/CustomOptionsFiles.h"
#include "shell/Notifications.h"
#include "tests/TestFiles.h"
#include "tests/ReaderTestSupport.h"
#include "tests/TestsTestSupport.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_tests::Reader;
using testing_tests::TestSite;


// Builds n space-separated copies of "word", so the word count is known exactly; n of 0 gives an
// empty string.
std::string words(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += i ? " word" : "word";
    return s;
}

// Two questions, the first with choice B marked correct (index 1) and the second with A (index 0);
// lines end with \r as in the quiz files.
const char* kQuiz = "1. First?\rA. no\r*B. yes\r2. Second?\r*A. yes\rB. no\r";

// ---- the self-paced timer -------------------------------------------------------------------

TEST(TimedReadTest, SpeedFromTicks)
{
    // Speed is words x 3600 / ticks: 300 x 3600 / 5400 = 200. Zero ticks count as one, the product
    // is taken wider than 32 bits, and a result too large for int32 is held at INT32_MAX.
    EXPECT_EQ(selfPacedWordsPerMinute(300, 5400), 200) << "300 words in 90 s";
    EXPECT_EQ(selfPacedWordsPerMinute(300, 0), 1080000) << "Done in the first tick counts one tick";
    EXPECT_EQ(selfPacedWordsPerMinute(1000000, 60), 60000000) << "1,000,000 x 3600 overflows 32 bits";
    EXPECT_EQ(selfPacedWordsPerMinute(2000000000, 1), INT32_MAX);
}

// 60 s of reading, the quiz (whose time does not count), 30 s more of the
// story, the quiz again: the speed is over 90 s, the answers are kept.
TEST(TimedReadTest, ReadingTimeAccumulatesAcrossTheQuiz)
{
    Reader r;
    TimedReadTest test(r.clock, r.admin);
    QuizModel quiz(kQuiz);
    test.start("Set", "Story", 300);
    r.clock.advanceTicks(3600);
    // The first stop answers the speed so far: 300 words over 3600 ticks is 300 wpm.
    EXPECT_EQ(test.stopReading(), 300);
    quiz.choose(0, 1);
    r.clock.advanceTicks(20 * 60);  // in the quiz: paused
    EXPECT_EQ(test.tickCount(), 3600);
    // BackToStory answers false and puts the test back into reading without logging.
    EXPECT_FALSE(test.quizEnded(QuizEnd::BackToStory, 0));
    EXPECT_TRUE(test.reading());
    r.clock.advanceTicks(1800);
    // Ticks add up across both reading spells, 3600 + 1800 = 5400, giving 200 wpm; the 1200 ticks
    // spent in the quiz are left out.
    EXPECT_EQ(test.stopReading(), 200);
    EXPECT_EQ(test.tickCount(), 5400);
    EXPECT_EQ(quiz.chosen(0), 1) << "the answers stay as the reader left them";
    quiz.choose(1, 0);
    ASSERT_TRUE(quiz.score());
    EXPECT_TRUE(test.quizEnded(QuizEnd::Done, quiz.percent()));
    // Done logs a single record with the speed and percent; a self-paced test is normal mode and
    // has no option set.
    ASSERT_EQ(r.store.list.size(), 1u);
    const ScoreRecord& s = r.store.list[0];
    EXPECT_EQ(s.speed, 200);
    EXPECT_EQ(s.percent, 100);
    EXPECT_EQ(s.name, "Story");
    EXPECT_EQ(s.setName, "Set");
    EXPECT_TRUE(s.normalMode);
    EXPECT_TRUE(s.optionSet.empty());
}

TEST(TimedReadTest, CancellingLogsMinusOne)
{
    struct Case {
        const char* what;
        std::function<void(TimedReadTest&, FakeClock&)> steps;
        int speed;
    };
    // Every cancel logs percent -1. The speed is 0 when the reader never pressed Done, and
    // otherwise the last speed measured: 300 words in 3600 ticks is 300, and a cancel in a second
    // reading spell keeps that 300 rather than timing the unfinished spell.
    const Case cases[] = {
        {"Cancel before Done: speed 0",
         [](TimedReadTest& t, FakeClock& c) {
             c.advanceTicks(600);
             t.cancel();
         },
         0},
        {"Cancel in the quiz: the speed measured",
         [](TimedReadTest& t, FakeClock& c) {
             c.advanceTicks(3600);
             t.stopReading();
             t.quizEnded(QuizEnd::Canceled, 0);
         },
         300},
        {"Cancel after going back to the story: the last speed",
         [](TimedReadTest& t, FakeClock& c) {
             c.advanceTicks(3600);
             t.stopReading();
             t.quizEnded(QuizEnd::BackToStory, 0);
             c.advanceTicks(3600);
             t.cancel();
         },
         300},
    };
    for (const Case& c : cases) {
        Reader r;
        TimedReadTest test(r.clock, r.admin);
        test.start("Set", "Story", 300);
        c.steps(test, r.clock);
        EXPECT_TRUE(test.canceled()) << c.what;
        EXPECT_FALSE(test.running()) << c.what;
        ASSERT_EQ(r.store.list.size(), 1u) << c.what;
        EXPECT_EQ(r.store.list[0].percent, -1) << c.what;
        EXPECT_EQ(r.store.list[0].speed, c.speed) << c.what;
    }
}

// The panel is used again for the next test: nothing of the last carries over.
TEST(TimedReadTest, EachStartForgetsTheLastTest)
{
    // After a cancelled test, start resets the cancelled flag and the speed, so the second test's
    // cancel before Done logs 0 under its own name.
    Reader r;
    TimedReadTest test(r.clock, r.admin);
    test.start("Set", "One", 300);
    r.clock.advanceTicks(3600);
    test.stopReading();
    test.quizEnded(QuizEnd::Canceled, 0);
    ASSERT_TRUE(test.canceled());

    test.start("Set", "Two", 300);
    EXPECT_FALSE(test.canceled());
    EXPECT_EQ(test.wpm(), 0);
    r.clock.advanceTicks(60);
    test.cancel();
    EXPECT_EQ(r.store.list.back().speed, 0) << "not the last test's 300";
    EXPECT_EQ(r.store.list.back().name, "Two");
}

// ---- the quiz -------------------------------------------------------------------------------

TEST(QuizModel, Scores)
{
    struct Case {
        const char* quiz;
        std::vector<int> answers;
        int percent;
    };
    const char* four = "1. a\r*A. x\rB. y\r2. b\r*A. x\rB. y\r3. c\r*A. x\rB. y\r4. d\r*A. x\rB. y\r";
    const char* three = "1. a\r*A. x\rB. y\r2. b\r*A. x\rB. y\r3. c\r*A. x\rB. y\r";
    // Percent is right answers over questions, rounded down: 3 of 4 is 75 and 2 of 3 is 66.
    const Case cases[] = {
        {four, {0, 0, 0, 1}, 75},
        {three, {0, 0, 1}, 66},
        {three, {1, 1, 1}, 0},
        {three, {0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        QuizModel quiz(c.quiz);
        ASSERT_TRUE(quiz.usable());
        for (size_t q = 0; q < c.answers.size(); ++q)
            quiz.choose(static_cast<int>(q), c.answers[q]);
        ASSERT_TRUE(quiz.score());
        EXPECT_EQ(quiz.percent(), c.percent) << c.quiz;
    }
}

TEST(QuizModel, QuestionsAreCountedAsWalked)
{
    // The second question's own line and its four choices.
    QuizModel quiz("1. One?\r*A. a\rB. b\rC. c\r2. Two?\rA. a\rB. b\rC. c\r*D. d\r");
    // Here the numbered lines are questions and the lettered lines are choices of the question
    // before them. The starred choice is the correct one, its index counted from 0 (D is 3), and
    // its text keeps no star.
    ASSERT_EQ(quiz.questionCount(), 2);
    EXPECT_EQ(quiz.question(1).text, "2. Two?");
    EXPECT_EQ(quiz.question(1).choices, (std::vector<std::string>{"A. a", "B. b", "C. c", "D. d"}));
    EXPECT_EQ(quiz.question(1).correct, 3);

    // Choice lines before the first question belong to no question.
    QuizModel stray("A. stray\r*B. stray\r1. Only?\r*A. yes\rB. no\r");
    // The two stray choices are dropped, so the single question has two choices, and answering it
    // right gives 100.
    ASSERT_EQ(stray.questionCount(), 1);
    EXPECT_EQ(stray.question(0).choices.size(), 2u);
    stray.choose(0, 0);
    ASSERT_TRUE(stray.score());
    EXPECT_EQ(stray.percent(), 100);
}

TEST(QuizModel, QuizzesThatCannotBeAnswered)
{
    struct Case {
        const char* what;
        const char* quiz;
        QuizModel::Problem problem;
        int question;
    };
    // Each unusable quiz names its problem and the question it lies in, counted from 0, so a fault
    // in the second question reports 1. Such a quiz does not score and has a message to show.
    const Case cases[] = {
        {"empty", "", QuizModel::Problem::NoQuestions, 0},
        {"only choices", "A. a\r*B. b\r", QuizModel::Problem::NoQuestions, 0},
        {"a question without choices", "1. a\r*A. x\r2. b\r3. c\r*A. x\r", QuizModel::Problem::NoChoices, 1},
        {"a question without a marked choice", "1. a\r*A. x\r2. b\rA. x\rB. y\r", QuizModel::Problem::NoAnswer, 1},
        {"the last question without choices", "1. a\r*A. x\r2. b\r", QuizModel::Problem::NoChoices, 1},
    };
    for (const Case& c : cases) {
        QuizModel quiz(c.quiz);
        EXPECT_FALSE(quiz.usable()) << c.what;
        EXPECT_EQ(quiz.problem(), c.problem) << c.what;
        EXPECT_EQ(quiz.problemQuestion(), c.question) << c.what;
        EXPECT_FALSE(quiz.score()) << c.what;
        EXPECT_NE(quiz.problemMessage("Story"), "") << c.what;
    }
}

TEST(QuizModel, AnUnansweredQuestionHoldsTheScore)
{
    // Scoring is refused while any question is unanswered, and firstUnanswered points at it (index
    // 1 here); once every question has a choice, score succeeds.
    QuizModel quiz(kQuiz);
    quiz.choose(0, 1);
    EXPECT_EQ(quiz.firstUnanswered(), 1);
    EXPECT_FALSE(quiz.score());
    EXPECT_FALSE(quiz.scored());
    quiz.choose(1, 0);
    EXPECT_TRUE(quiz.score());
    EXPECT_EQ(quiz.percent(), 100);
}

TEST(QuizModel, KeyboardAnswers)
{
    QuizModel quiz("1. a\rA. x\r*B. y\r2. b\r*A. x\rB. y\rC. z\r3. c\r*A. x\rB. y\r");
    struct Key {
        char key;
        bool taken;
        int current;
    };
    // A key is a choice letter in either case or its digit counted from 1. It answers the current
    // question and moves on, and a key outside that question's choices is refused without moving.
    // The answers 1, 2, 0 against the correct 1, 0, 0 give 2 of 3, or 66.
    const Key keys[] = {
        {'b', true, 1},   // answers question 1 with B, on to 2
        {'x', false, 1},  // not a choice key
        {'D', false, 1},  // question 2 has no D
        {'3', true, 2},   // C by its digit
        {'A', true, 2},   // the last question stays current
    };
    for (const Key& k : keys) {
        EXPECT_EQ(quiz.answerKey(k.key), k.taken) << k.key;
        EXPECT_EQ(quiz.current(), k.current) << k.key;
    }
    EXPECT_EQ(quiz.chosen(0), 1);
    EXPECT_EQ(quiz.chosen(1), 2);
    EXPECT_EQ(quiz.chosen(2), 0);
    ASSERT_TRUE(quiz.score());
    EXPECT_EQ(quiz.percent(), 66);
    EXPECT_FALSE(quiz.answerKey('a')) << "a scored quiz takes no more answers";
}

// ---- the speed of a forced-speed test ----------------------------------------------------------

TEST(ForcedSpeedChoice, RelativeSpeedsAndTheirLines)
{
    struct Case {
        int brs;
        double factor;
        bool force;
        int speed;
        int unit;
        const char* line;
    };
    // The relative speed is the base reading speed times the factor, rounded down: 333 x 1.25 =
    // 416.25 gives 416 and 301 x 1.5 = 451.5 gives 451. Forcing to characters multiplies by 5 in
    // CPM, so 375 WPM becomes 1875 CPM. A factor held as a float, slightly under 0.9, must still
    // turn 300 into 270.
    const Case cases[] = {
        {250, 1.5, false, 375, kUnitWPM, "375 Words Per Minute"},
        {250, 1.5, true, 1875, kUnitCPM, "1875 CPM (Approximately 375 WPM)"},
        {333, 1.25, false, 416, kUnitWPM, "416 Words Per Minute"},
        {200, 1.0, true, 1000, kUnitCPM, "1000 CPM (Approximately 200 WPM)"},
        {301, 1.5, false, 451, kUnitWPM, "451 Words Per Minute"},
        {300, static_cast<double>(0.9f), false, 270, kUnitWPM, "270 Words Per Minute"},
    };
    for (const Case& c : cases) {
        Reader r;
        // The third argument is the speech speed the choice opens with; the voice test below shows
        // 25 held to 20.
        ForcedSpeedChoice choice(r.prefs, c.brs, 11);
        choice.load();
        EXPECT_EQ(choice.row(), ForcedSpeedChoice::kExplicit) << "always opens explicit";
        choice.setFactor(c.factor);
        choice.setForceToChar(c.force);
        ASSERT_EQ(choice.chooseRow(ForcedSpeedChoice::kRelative), ForcedSpeedChoice::RowAnswer::Chosen);
        EXPECT_EQ(choice.relativeLine(), c.line);
        ForcedSpeedChoice::Selected s;
        ASSERT_TRUE(choice.selectedSpeed(s));
        EXPECT_EQ(s.speed, c.speed) << c.line;
        EXPECT_EQ(s.unit, c.unit) << c.line;
    }
}

TEST(ForcedSpeedChoice, ExplicitSpeedsAndTheirLines)
{
    struct Case {
        int speed;
        int unit;
        int expectedUnit;
        const char* line;
    };
    // An explicit speed keeps its unit, and its approximation line is empty for WPM. Other units
    // are converted at 5 characters a word: 1000 CPM is 200 WPM and 20 CPS is 20 x 60 / 5 = 240
    // WPM. A unit out of range falls back to WPM, and each selected speed is stored as
    // LastCompSpeed.
    const Case cases[] = {
        {400, kUnitWPM, kUnitWPM, ""},
        {1000, kUnitCPM, kUnitCPM, "Approximately 200 Words Per Minute"},
        {20, kUnitCPS, kUnitCPS, "Approximately 240 Words Per Minute"},
        {400, 3, kUnitWPM, ""},
        {400, -2, kUnitWPM, ""},
    };
    for (const Case& c : cases) {
        Reader r;
        ForcedSpeedChoice choice(r.prefs, 0, 11);
        choice.load();
        choice.setExplicitSpeed(c.speed);
        choice.setExplicitUnit(c.unit);
        EXPECT_EQ(choice.explicitApproximation(), c.line) << c.speed;
        ForcedSpeedChoice::Selected s;
        ASSERT_TRUE(choice.selectedSpeed(s));
        EXPECT_EQ(s.speed, c.speed);
        EXPECT_EQ(s.unit, c.expectedUnit);
        EXPECT_EQ(r.prefs.intValue("LastCompSpeed"), c.speed);
    }
}

TEST(ForcedSpeedChoice, SpeedsBelowOneAreRefused)
{
    struct Case {
        const char* what;
        int brs;
        int row;
        int explicitSpeed;
        double factor;
    };
    // A speed below 1 cannot be selected: a typed 0, a typed negative speed, or a relative speed
    // that rounds down under 1, as with factor 0 or 3 x 0.2 = 0.6.
    const Case cases[] = {
        {"a typed 0", 0, ForcedSpeedChoice::kExplicit, 0, 1.5},
        {"a typed negative speed", 0, ForcedSpeedChoice::kExplicit, -5, 1.5},
        {"factor 0", 250, ForcedSpeedChoice::kRelative, 200, 0},
        {"BRS x factor below 1", 3, ForcedSpeedChoice::kRelative, 200, 0.2},
    };
    for (const Case& c : cases) {
        Reader r;
        ForcedSpeedChoice choice(r.prefs, c.brs, 11);
        choice.load();
        choice.setExplicitSpeed(c.explicitSpeed);
        choice.setFactor(c.factor);
        choice.setForceToChar(false);
        choice.chooseRow(c.row);
        ForcedSpeedChoice::Selected s;
        EXPECT_FALSE(choice.selectedSpeed(s)) << c.what;
    }
}

TEST(ForcedSpeedChoice, ThePreferencesItOpensWithAndStores)
{
    // On load, a stored speed of 0 opens as 1 and unit 7 opens as WPM, while the stored factor is
    // kept; with no base speed the relative preference is cleared. store then writes every field
    // back, including the chosen relative row.
    Reader r;
    r.prefs.setIntValue(0, "ForcedSpeedCustomSpeed");  // a bad stored speed opens as 1
    r.prefs.setIntValue(7, "ForcedSpeedSpeedType");
    r.prefs.setDoubleValue(2.0, "ForcedSpeedSpeedFactor");
    r.prefs.setBOOLValue(true, "ForcedSpeedRelativeType");
    ForcedSpeedChoice none(r.prefs, 0, 11);
    none.load();
    EXPECT_FALSE(r.prefs.boolValue("ForcedSpeedRelativeType")) << "no BRS: cleared";
    EXPECT_EQ(none.explicitSpeed(), 1);
    EXPECT_EQ(none.explicitUnit(), kUnitWPM);
    EXPECT_EQ(none.factor(), 2.0);

    ForcedSpeedChoice choice(r.prefs, 300, 11);
    choice.load();
    choice.setExplicitSpeed(650);
    choice.setExplicitUnit(kUnitCPM);
    choice.setFactor(1.25);
    choice.setForceToChar(false);
    choice.setIgnoreFineTune(true);
    choice.chooseRow(ForcedSpeedChoice::kRelative);
    choice.store();
    EXPECT_EQ(r.prefs.intValue("ForcedSpeedCustomSpeed"), 650);
    EXPECT_EQ(r.prefs.intValue("ForcedSpeedSpeedType"), kUnitCPM);
    EXPECT_EQ(r.prefs.doubleValue("ForcedSpeedSpeedFactor"), 1.25);
    EXPECT_FALSE(r.prefs.boolValue("ForcedSpeedForceToChar"));
    EXPECT_TRUE(r.prefs.boolValue("ForcedSpeedIgnoreFineTune"));
    EXPECT_TRUE(r.prefs.boolValue("ForcedSpeedRelativeType"));
}

// Without a base reading speed a choice of either row asks whether to take
// a self-paced test first; with one, each row is simply chosen.
TEST(ForcedSpeedChoice, WithoutABaseReadingSpeedEitherRowAsks)
{
    // Asking never changes the row: after either answer the choice stays on the explicit row, and
    // takeTest reports the answer.
    for (const int row : {ForcedSpeedChoice::kRelative, ForcedSpeedChoice::kExplicit}) {
        for (const bool yes : {true, false}) {
            Reader r;
            ForcedSpeedChoice choice(r.prefs, 0, 11);
            choice.load();
            EXPECT_EQ(choice.chooseRow(row), ForcedSpeedChoice::RowAnswer::AskTakeSelfPaced) << "row " << row;
            choice.answerTakeSelfPaced(yes);
            EXPECT_EQ(choice.takeTest(), yes) << "row " << row;
            EXPECT_EQ(choice.row(), ForcedSpeedChoice::kExplicit) << "row " << row;
        }
        Reader r;
        ForcedSpeedChoice choice(r.prefs, 250, 11);
        choice.load();
        EXPECT_EQ(choice.chooseRow(row), ForcedSpeedChoice::RowAnswer::Chosen) << "row " << row;
        EXPECT_EQ(choice.row(), row);
        EXPECT_FALSE(choice.takeTest());
    }
}

TEST(ForcedSpeedChoice, VoiceOptionSetsShowTheSpeechSpeed)
{
    // Only the exact-case voice set names are recognised; the lowercase form is not.
    EXPECT_TRUE(OptionSetChoice::isVoiceSetName("# Standard Voice Options"));
    EXPECT_TRUE(OptionSetChoice::isVoiceSetName("# Fluency Voice Drill Options"));
    EXPECT_FALSE(OptionSetChoice::isVoiceSetName("# Standard Options"));
    EXPECT_FALSE(OptionSetChoice::isVoiceSetName("# standard voice options"));

    // With voice on, only the speech controls show. The speech speed is held within 1-20 both when
    // opened (25 to 20) and when set (0 to 1), and the selected speed carries the voice flag and
    // the speech speed.
    Reader r;
    ForcedSpeedChoice choice(r.prefs, 250, 25);
    choice.load();
    EXPECT_EQ(choice.speechSpeed(), 20) << "held within 1-20";
    choice.setVoice(true);
    EXPECT_TRUE(choice.showsSpeechControls());
    EXPECT_FALSE(choice.showsRowControls());
    EXPECT_FALSE(choice.showsExplicitControls());
    EXPECT_FALSE(choice.showsRelativeControls());
    choice.setSpeechSpeed(0);
    EXPECT_EQ(choice.speechSpeed(), 1);
    choice.setSpeechSpeed(14);
    ForcedSpeedChoice::Selected s;
    ASSERT_TRUE(choice.selectedSpeed(s));
    EXPECT_TRUE(s.voice);
    EXPECT_EQ(s.speechSpeed, 14);
    choice.setVoice(false);
    EXPECT_TRUE(choice.showsExplicitControls());
    EXPECT_FALSE(choice.showsSpeechControls());
}

// ---- the test lists ---------------------------------------------------------------------------

TEST(PreTestChooser, OpensOnTheTestAfterTheLastOneTaken)
{
    Reader r;
    for (const char* t : {"Story 1", "Story 2", "Story 3", "Story 4", "Story 5"})
        r.test("Level 3", t, "story", kQuiz);
    r.test("Other", "Only", "story", kQuiz);
    struct Case {
        const char* set;
        const char* last;
        const char* selected;
    };
    // The chooser opens on the test after the last one taken, matched without regard to case, and
    // stays on the last test of a set when that was the one taken. An unknown or empty last test
    // opens on the first story, and an unknown set opens the first set.
    const Case cases[] = {
        {"Level 3", "Story 4", "Story 5"},
        {"Level 3", "Story 5", "Story 5"},
        {"Level 3", "story 2", "Story 3"},
        {"Level 3", "Gone", "Story 1"},
        {"Level 3", "", "Story 1"},
        {"Other", "Only", "Only"},
        {"Missing", "Story 2", "Story 3"},  // the first set, Level 3
    };
    for (const Case& c : cases) {
        r.prefs.setStringValue(c.set, "LastCompTestSet");
        r.prefs.setStringValue(c.last, "LastCompTest");
        PreTestChooser chooser(r.prefs, {}, r.external);
        chooser.open();
        ASSERT_NE(chooser.items(), nullptr);
        EXPECT_EQ(chooser.items()->getStringAtIndex(chooser.selectedItem()), c.selected) << c.last;
    }
}

TEST(PreTestChooser, MarksTheTestsTheReaderHasAScoreFor)
{
    Reader r;
    for (const char* t : {"Alpha", "Beta", "Gamma"})
        r.test("Set", t, "story", kQuiz);
    r.test("Other", "Beta", "story", kQuiz);
    std::vector<ScoreRecord> scores = {{200, -1, 1, "Alpha", "Set", {}, {}, true},
                                       {300, 80, 2, "Gamma", "Other", "O", "P", false}};
    // A score marks a test as taken only when both its story name and its set match. A percent of
    // -1 still counts, and an index past the list is not taken.
    r.prefs.setStringValue("Set", "LastCompTestSet");
    PreTestChooser chooser(r.prefs, scores, r.external);
    chooser.open();
    EXPECT_TRUE(chooser.taken(0)) << "a cancelled test is taken too";
    EXPECT_FALSE(chooser.taken(1));
    EXPECT_FALSE(chooser.taken(2)) << "same story name in another set";
    EXPECT_FALSE(chooser.taken(7));

    // Beginning on the third item stores it as the last set and test and gives the story and quiz
    // paths inside the set's folder.
    chooser.selectItem(2);
    ASSERT_TRUE(chooser.begin());
    EXPECT_EQ(r.prefs.stringValue("LastCompTestSet"), "Set");
    EXPECT_EQ(r.prefs.stringValue("LastCompTest"), "Gamma");
    EXPECT_EQ(chooser.storyName(), "Gamma");
    EXPECT_EQ(chooser.storyPath(), r.set("Set") + "Gamma.sty");
    EXPECT_EQ(chooser.quizPath(), r.set("Set") + "Gamma.tst");
}

// ---- the flows ----------------------------------------------------------------------------------

// The panels as a script says, with a log of what ran.
class ScriptedHost final : public TestFlowHost {
public:
    explicit ScriptedHost(Reader& r) : m_r(r) {}

    // Acts as a real window: answers whether it was visible and hides it, so a case can start with
    // the window already hidden.
    bool hideReadingWindow() override
    {
        log.push_back("hide");
        const bool was = visible;
        visible = false;
        return was;
    }
    void showReadingWindow() override
    {
        log.push_back("show");
        visible = true;
    }
    bool runSelfPacedPreTest(ChosenTest& out) override
    {
        log.push_back("self pre-test");
        out = chosen;
        return begin;
    }
    ForcedTestChoice runForcedPreTest() override
    {
        log.push_back("forced pre-test");
        return forced;
    }
    // Reads for exactly one minute of fake time, answers every question right and ends with Done,
    // so the logged speed equals the word count and the percent is 100.
    void runReadingTest(TimedReadTest& test, const TextBuffer& story, QuizModel& quiz) override
    {
        log.push_back("reading " + std::to_string(test.words()) + " words");
        storyText = std::string(story.view());
        m_r.clock.advanceTicks(3600);
        test.stopReading();
        for (int q = 0; q < quiz.questionCount(); ++q)
            quiz.choose(q, quiz.question(q).correct);
        quiz.score();
        test.quizEnded(QuizEnd::Done, quiz.percent());
    }
    FlashResult runFlash(FlashSetup setup) override
    {
        log.push_back("flash");
        flashed = setup.options;
        storyText = std::string(setup.text.view());
        return flashResult;
    }
    // With Done, question 0 is answered right and every later one with the other of its first two
    // choices, so kQuiz scores 50. Other ends return without any answers.
    QuizEnd runForcedQuiz(QuizModel& quiz, int32_t wpm, const ChosenTest&) override
    {
        log.push_back("quiz at " + std::to_string(wpm));
        if (quizEnd == QuizEnd::Done) {  // the first right, the others wrong
            for (int q = 0; q < quiz.questionCount(); ++q)
                quiz.choose(q, q == 0 ? quiz.question(q).correct : (quiz.question(q).correct + 1) % 2);
            quiz.score();
        }
        return quizEnd;
    }
    void setSpeechSpeed(int speed) override { log.push_back("speech speed " + std::to_string(speed)); }

    bool visible = true;
    bool begin = true;
    ChosenTest chosen;
    ForcedTestChoice forced;
    // A run that is not cancelled reports 480 wpm, which the forced quiz and the score log then
    // carry.
    FlashResult flashResult{false, 480};
    QuizEnd quizEnd = QuizEnd::Done;
    OptionsRecord flashed;
    std::string storyText;
    std::vector<std::string> log;

private:
    Reader& m_r;
};

// Members are built in declaration order, host, bus, flows, taskLog, so the host and bus exist
// before TestFlows binds to them. The subscription writes each posted menu task into the host's
// log, so its place relative to "show" can be checked.
struct Flows {
    explicit Flows(Reader& r)
        : host(r), flows({host, r.admin, r.options, r.clock, bus, r.external}),
          taskLog(bus.subscribe(note::kPerformMenuTask,
                                [this](const Notification& n) { host.log.push_back("task " + std::to_string(n.intValue())); }))
    {
    }
    ScriptedHost host;
    NotificationBus bus;
    TestFlows flows;
    Subscription taskLog;
};

// 300 words read in one fake minute log 300 wpm, and all answers right log 100.
TEST(TestFlows, ASelfPacedTestIsReadAnsweredAndLogged)
{
    Reader r;
    Flows f(r);
    f.host.chosen = r.test("Set", "Story", words(300), kQuiz);
    f.flows.selfPacedTest();
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"hide", "self pre-test", "reading 300 words", "show"}));
    ASSERT_EQ(r.store.list.size(), 1u);
    EXPECT_EQ(r.store.list[0].speed, 300);
    EXPECT_EQ(r.store.list[0].percent, 100);
    EXPECT_TRUE(r.store.list[0].normalMode);
}

// The custom option's display mode reaches the flash while the chosen 375 replaces its speed of
// 123. The story "one two\rthree" is flashed without its line break. The score logs the flash's
// 480 wpm and 50 percent, not in normal mode, with the set and option names.
TEST(TestFlows, AForcedSpeedTestFlashesAtTheChosenSpeedAndLogs)
{
    Reader r;
    Flows f(r);
    fs::makeFolders(r.external + "CustomOptions3");
    OptionsRecord mine;
    StandardOptions::defaultWindowOptions(mine);
    mine.displayMode = {0, 0, 3, 0};
    mine.speed = 123;
    ASSERT_EQ(CustomOptionsFiles(r.external).createOptionsSet("Mine"), 0);
    ASSERT_EQ(CustomOptionsFiles(r.external).addOption("Three words", "Mine", mine), 0);

    f.host.forced.end = ForcedTestChoice::End::Begin;
    f.host.forced.test = r.test("Set", "Story", "one two\rthree", kQuiz);
    f.host.forced.speed = {375, kUnitWPM, false, 11};
    f.host.forced.optionSet = "Mine";
    f.host.forced.option = "Three words";
    f.flows.forcedSpeedTest();
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"hide", "forced pre-test", "flash", "quiz at 480", "show"}));
    EXPECT_EQ(f.host.flashed.speed, 375);
    EXPECT_EQ(f.host.flashed.unit, kUnitWPM);
    EXPECT_EQ(f.host.flashed.displayMode.modeOptNum, 3) << "the chosen option's display";
    EXPECT_EQ(f.host.storyText.find('\r'), std::string::npos) << "the story is one line of words";
    ASSERT_EQ(r.store.list.size(), 1u);
    const ScoreRecord& s = r.store.list[0];
    EXPECT_EQ(s.speed, 480);
    EXPECT_EQ(s.percent, 50);
    EXPECT_FALSE(s.normalMode);
    EXPECT_EQ(s.optionSet, "Mine");
    EXPECT_EQ(s.option, "Three words");
}

TEST(TestFlows, WhatAForcedSpeedTestLogs)
{
    struct Case {
        const char* what;
        bool flashCanceled;
        QuizEnd end;
        std::vector<int> percents;
    };
    // Only Done logs a real percent (50 here), a cancelled quiz logs -1, and a cancelled flash
    // logs nothing; in every case the window is visible again.
    const Case cases[] = {
        {"quiz done", false, QuizEnd::Done, {50}},
        {"quiz cancelled", false, QuizEnd::Canceled, {-1}},
        {"run cancelled: nothing", true, QuizEnd::Done, {}},
    };
    for (const Case& c : cases) {
        Reader r;
        Flows f(r);
        f.host.forced.end = ForcedTestChoice::End::Begin;
        f.host.forced.test = r.test("Set", "Story", words(20), kQuiz);
        f.host.forced.speed = {300, kUnitWPM, false, 11};
        f.host.flashResult.canceled = c.flashCanceled;
        f.host.quizEnd = c.end;
        f.flows.forcedSpeedTest();
        std::vector<int> percents;
        for (const ScoreRecord& s : r.store.list)
            percents.push_back(s.percent);
        EXPECT_EQ(percents, c.percents) << c.what;
        EXPECT_TRUE(f.host.visible) << c.what;
    }
}

// Without the option set (or with an empty one) the run uses the standard
// options, never an uninitialised record.
TEST(TestFlows, AMissingOptionSetRunsOnTheStandardOptions)
{
    // The set is in turn missing, empty and an empty name. Each time the flashed record must equal
    // the standard options with only the speed and unit replaced, compared whole with ==.
    Reader r;
    Flows f(r);
    fs::makeFolders(r.external + "CustomOptions3");
    ASSERT_EQ(CustomOptionsFiles(r.external).createOptionsSet("Empty"), 0);
    OptionsRecord standard;
    StandardOptions::defaultWindowOptions(standard);
    for (const char* set : {"Gone", "Empty", ""}) {
        f.host.forced.end = ForcedTestChoice::End::Begin;
        f.host.forced.test = r.test("Set", "Story", words(20), kQuiz);
        f.host.forced.speed = {250, kUnitCPM, false, 11};
        f.host.forced.optionSet = set;
        f.host.forced.option = "Anything";
        f.flows.forcedSpeedTest();
        OptionsRecord expected = standard;
        expected.speed = 250;
        expected.unit = kUnitCPM;
        EXPECT_TRUE(f.host.flashed == expected) << set;
    }
}

TEST(TestFlows, AVoiceOptionSetSetsTheSpeechSpeedNotTheReadingSpeed)
{
    Reader r;
    Flows f(r);
    f.host.forced.end = ForcedTestChoice::End::Begin;
    f.host.forced.test = r.test("Set", "Story", words(20), kQuiz);
    f.host.forced.speed = {375, kUnitWPM, true, 14};
    f.host.forced.optionSet = "# Standard Voice Options";
    f.flows.forcedSpeedTest();
    // The log runs hide, pre-test, then the speech speed, which is set before the flash.
    ASSERT_GE(f.host.log.size(), 3u);
    EXPECT_EQ(f.host.log[2], "speech speed 14");
    EXPECT_EQ(r.options.options().speechSpeed, 14) << "kept in the reader's options";

    // One that cannot be stored still holds for the test, and the reader is told.
    const std::string before = r.read(r.external + "Users/Ann/options");
    const size_t alerts = r.alerts.shown.size();
    f.host.forced.speed = {375, kUnitWPM, true, 15};
    {
        // The first write fails with ENOSPC, so the options file cannot be saved. The options in
        // memory still take 15, the file keeps its old bytes, and exactly one alert is added.
        fs::ScopedWriteFaults full({fs::WriteStep::Write, 1, ENOSPC});
        f.flows.forcedSpeedTest();
        EXPECT_TRUE(full.faults.fired());
    }
    EXPECT_EQ(r.options.options().speechSpeed, 15);
    EXPECT_EQ(r.read(r.external + "Users/Ann/options"), before);
    EXPECT_EQ(r.alerts.shown.size(), alerts + 1);
}

// A quiz that cannot be answered is refused before the story shows; the
// reader is told, nothing is logged, and the window comes back.
TEST(TestFlows, AnUnanswerableQuizIsRefusedBeforeTheStory)
{
    // The quiz's second question has no starred choice, so both flows stop right after the
    // pre-test with QuizQuestionWithoutAnswer, with no story shown and no score.
    for (bool forced : {false, true}) {
        Reader r;
        Flows f(r);
        const ChosenTest test = r.test("Set", "Broken", words(20), "1. a\r*A. x\r2. b\rA. x\rB. y\r");
        f.host.chosen = test;
        f.host.forced.end = ForcedTestChoice::End::Begin;
        f.host.forced.test = test;
        f.host.forced.speed = {300, kUnitWPM, false, 11};
        forced ? f.flows.forcedSpeedTest() : f.flows.selfPacedTest();
        const std::vector<std::string> expected = {"hide", forced ? "forced pre-test" : "self pre-test", "show"};
        EXPECT_EQ(f.host.log, expected);
        EXPECT_TRUE(r.store.list.empty());
        ASSERT_EQ(r.alerts.shown.size(), 1u);
        EXPECT_EQ(r.alerts.shown[0].message, "QuizQuestionWithoutAnswer");
    }
}

// Damaged stories and quizzes, as a test run reads them: a quiz that cannot
// be answered is refused with its message before the story shows, a story
// that cannot be read with "TestStoryUnreadable"; either way the reading
// window comes back, nothing is logged and nothing of the site changes.
TEST(TestFlows, MalformedStoriesAndQuizzesAreRefusedWithTheirMessageAndChangeNothing)
{
    // The story and quiz are stored shifted, as saved tests are; the UTF-16 copy puts a zero byte
    // after each character of kQuiz and has no marker.
    const std::string story = shiftTestText(words(30) + ".\r");
    const std::string quiz = shiftTestText(kQuiz);
    std::string utf16;
    for (char c : std::string(kQuiz)) {
        utf16 += c;
        utf16 += '\0';
    }
    struct Case {
        std::string what;
        std::optional<std::string> story, quiz;
        const char* key;  // "" when the test runs
    };
    // key is the single alert expected, or empty when the test runs and logs a score. A quiz whose
    // numbers are out of order and a choice that reads like a path are only text, so both of those
    // tests run.
    std::vector<Case> cases = {
        {"both whole", story, quiz, ""},
        {"an empty quiz", story, "", "QuizNoQuestions"},
        {"no quiz", story, std::nullopt, "QuizNoQuestions"},
        {"an empty story", "", quiz, "TestStoryUnreadable"},
        {"a story of blanks only", shiftTestText(" \r\r\t "), quiz, "TestStoryUnreadable"},
        {"no story", std::nullopt, quiz, "TestStoryUnreadable"},
        {"a story larger than any test", "huge", quiz, "TestStoryUnreadable"},
        {"a quiz in UTF-16", story, utf16, "QuizQuestionWithoutChoices"},
        {"a quiz whose numbers lie", story, shiftTestText("7. First?\rA. no\r*B. yes\r1. Second?\r*A. yes\r"), ""},
        {"a question that is never ended", story, shiftTestText("1. First?"), "QuizQuestionWithoutChoices"},
        {"a choice that names a file above the set", story,
         shiftTestText("1. Where?\r*A. ../../Users/Ann/prefs\r"), ""},
        {"a story in Mac OS Roman", shiftTestText("Caf\x8E au lait, " + words(20) + ".\r"), quiz, ""},
        {"a story line of 100,000 bytes", shiftTestText(std::string(100000, 'w')), quiz, ""},
    };
    // A quiz cut in its marker reads as plain text, the marker's digits a
    // question without choices; cut after it, as the questions it holds.
    const char* const cutQuizKeys[] = {"QuizQuestionWithoutChoices", "QuizQuestionWithoutChoices", "QuizNoQuestions",
                                       "QuizQuestionWithoutAnswer"};
    // Cuts the shifted quiz at 1 byte, at 12 bytes, at the marker's length and at half its length;
    // the four keys above line up with these cuts by index.
    const auto quizCuts = malformed::cuts(quiz, {1, 12, kShiftMarker.size(), quiz.size() / 2});
    for (size_t i = 0; i < quizCuts.size(); ++i)
        cases.push_back({"the quiz " + quizCuts[i].what, story, quizCuts[i].bytes, cutQuizKeys[i]});
    // Every cut of the story is expected to run and log a score.
    for (malformed::BadInput& c : malformed::cuts(story, {1, 12, story.size() / 2}))
        cases.push_back({"the story " + c.what, c.bytes, quiz, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader r;
        Flows f(r);
        // A whole Other pair in the same set must come through unchanged too.
        r.put("Set", "Other.sty", story);
        r.put("Set", "Other.tst", quiz);
        fs::makeFolders(r.set("Set"));
        if (c.story)
            r.put("Set", "Test.sty", *c.story == "huge" ? std::string() : *c.story);
        // A story given as "huge" is written empty and then extended by truncate to one byte over
        // kMaxTestFileSize.
        if (c.story && *c.story == "huge") {
            ASSERT_EQ(::truncate((r.set("Set") + "Test.sty").c_str(), kMaxTestFileSize + 1), 0);
        }
        if (c.quiz)
            r.put("Set", "Test.tst", *c.quiz);
        f.host.chosen = {r.set("Set") + "Test.sty", r.set("Set") + "Test.tst", "Set", "Test"};
        // Comparing the whole tree listing before and after shows that no case writes, renames or
        // removes a file.
        const std::string before = treeListing(r.dir.path());
        f.flows.selfPacedTest();
        EXPECT_EQ(treeListing(r.dir.path()), before);
        EXPECT_TRUE(f.host.visible);
        if (*c.key) {
            EXPECT_EQ(r.alertTexts(), std::vector<std::string>{c.key});
            EXPECT_TRUE(r.store.list.empty());
        } else {
            EXPECT_EQ(r.alertTexts(), std::vector<std::string>{});
            EXPECT_EQ(r.store.list.size(), 1u) << "the test ran and its score was kept";
        }
    }
}

// The reading window comes back whatever way a test ends, and only when
// it was visible before.
TEST(TestFlows, TheReadingWindowComesBackOnEveryPath)
{
    struct Case {
        const char* what;
        std::function<void(Reader&, ScriptedHost&)> setUp;
        bool forced;
        std::vector<std::string> log;
    };
    // Each path must log show at the end, or before the posted task 100 when the reader chose a
    // self-paced test instead, and must leave the window visible.
    const Case cases[] = {
        {"self-paced pre-test cancelled", [](Reader&, ScriptedHost& h) { h.begin = false; }, false,
         {"hide", "self pre-test", "show"}},
        {"the story cannot be read",
         [](Reader& r, ScriptedHost& h) {
             h.chosen = r.test("Set", "Story", words(10), kQuiz);
             h.chosen.storyPath += ".gone";
         },
         false, {"hide", "self pre-test", "show"}},
        {"forced pre-test cancelled", [](Reader&, ScriptedHost& h) { h.forced.end = ForcedTestChoice::End::Canceled; },
         true, {"hide", "forced pre-test", "show"}},
        {"a self-paced test instead: the window first, then task 100",
         [](Reader&, ScriptedHost& h) { h.forced.end = ForcedTestChoice::End::TakeSelfPaced; }, true,
         {"hide", "forced pre-test", "show", "task 100"}},
        {"the run cancelled",
         [](Reader& r, ScriptedHost& h) {
             h.forced.end = ForcedTestChoice::End::Begin;
             h.forced.test = r.test("Set", "Story", words(10), kQuiz);
             h.forced.speed = {300, kUnitWPM, false, 11};
             h.flashResult.canceled = true;
         },
         true, {"hide", "forced pre-test", "flash", "show"}},
    };
    for (const Case& c : cases) {
        Reader r;
        Flows f(r);
        c.setUp(r, f.host);
        c.forced ? f.flows.forcedSpeedTest() : f.flows.selfPacedTest();
        EXPECT_EQ(f.host.log, c.log) << c.what;
        EXPECT_TRUE(f.host.visible) << c.what;
    }

    // Started with the window hidden, hideReadingWindow answers false, so no show is logged.
    Reader r;
    Flows f(r);
    f.host.visible = false;
    f.host.begin = false;
    f.flows.selfPacedTest();
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"hide", "self pre-test"})) << "a hidden window stays hidden";
}

}  // namespace
}  // namespace qor
