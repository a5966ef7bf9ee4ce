/*
 * Tests the test editor and its quiz page model against a fake host and a site folder. type()
 * enters questions through the editor's edit methods page by page, so each edit marks the test
 * changed. Editor bundles a site, a host and an initialized editor. The tests cover moves at their
 * limits, the radio and arrow on the three-choice pages, the 255-character cut, opening a quiz
 * without its labels, refusing quizzes the records cannot hold, validation before every kind of
 * write, and a write-then-open round trip. Recorded alert texts are the message keys unless a
 * message table folder is set.
 */
#include "editors/TestEditorModel.h"

#include "editors/EditorsTestSupport.h"
#include "shell/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_editors;

const std::string kSet = "Grade 5";

// Slots 0 to 8 stand for A to I, and correct is a slot index: 4 means E.
struct Q {
    std::string question;
    std::vector<std::string> choices;  // by slot; "" leaves a slot empty
    int correct = 0;
};

// Types a quiz into the editor as the administrator would: page by page.
void type(TestEditorModel& editor, const std::vector<Q>& questions)
{
    QuizPageModel& page = editor.quiz();
    for (size_t q = 0; q < questions.size(); ++q) {
        // The question field is on every page, so page A to C is shown before the question is
        // typed.
        page.show(int(q), 0);
        editor.questionEdited(questions[q].question);
        for (size_t s = 0; s < questions[q].choices.size(); ++s) {
            // Slot s is on page s / 3, in field s % 3. For example, slot 4 (E) is page 1, field 1.
            page.show(int(q), int(s / 3));
            editor.choiceEdited(int(s % 3), questions[q].choices[s]);
        }
        // The radio is clicked on the correct slot's own page: correct 4 gives page 1, radio 1,
        // which stores nCorrectAnswer 4.
        page.show(int(q), questions[q].correct / 3);
        editor.answerRadio(questions[q].correct % 3);
    }
    // Ends on question 1, page A to C, as a freshly opened test would.
    page.show(0, 0);
}

struct Editor {
    // Members are built in the order they are declared, so site and host exist before editor is
    // given them. initialize runs before any test step.
    Editor() : editor(host, site.external) { editor.initialize(); }
    EditorSite site;
    FakeEditorHost host;
    TestEditorModel editor;
};

TEST(QuizPage, MovesStopAtTheFirstAndLastQuestionAndPage)
{
    // Each case starts at one question and page with no focus, then applies one move through a
    // member pointer.
    struct Case {
        const char* label;
        int question, page;
        bool (QuizPageModel::*move)();
        bool moved;
        int questionAfter, pageAfter;
        QuizFocus focus;
    };
    const Case cases[] = {
        {"next question", 4, 2, &QuizPageModel::nextQuestion, true, 5, 0, QuizFocus::Question},
        {"next from question 100", 99, 1, &QuizPageModel::nextQuestion, false, 99, 1, QuizFocus::None},
        {"previous question", 4, 1, &QuizPageModel::previousQuestion, true, 3, 0, QuizFocus::Question},
        {"previous from question 1", 0, 1, &QuizPageModel::previousQuestion, false, 0, 1, QuizFocus::None},
        {"next choices", 7, 1, &QuizPageModel::nextChoices, true, 7, 2, QuizFocus::Choice},
        {"next from G to I", 7, 2, &QuizPageModel::nextChoices, false, 7, 2, QuizFocus::None},
        {"previous choices", 7, 1, &QuizPageModel::previousChoices, true, 7, 0, QuizFocus::Choice},
        {"previous from A to C", 7, 0, &QuizPageModel::previousChoices, false, 7, 0, QuizFocus::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QuizPageModel page;
        // Starting with focus None shows that a refused move leaves the focus unset, while a move
        // that happens sets it.
        page.show(c.question, c.page, QuizFocus::None);
        EXPECT_EQ((page.*c.move)(), c.moved);
        EXPECT_EQ(page.currentQuestion(), c.questionAfter);
        EXPECT_EQ(page.currentPage(), c.pageAfter);
        EXPECT_EQ(page.focus(), c.focus);
        // Every move, made or refused, leaves focusChoice at 0; a page move focuses the page's
        // first choice.
        EXPECT_EQ(page.focusChoice(), 0);
        // The shown number is 1-based: question index 5 shows "6.".
        EXPECT_EQ(page.view().number, std::to_string(c.questionAfter + 1) + ".");
    }
}

TEST(QuizPage, ARadioOnPageDToFMakesECorrect)
{
    Editor e;
    QuizPageModel& page = e.editor.quiz();
    // Question 3, page D to F. A fresh record has A correct, so no radio on this page is checked.
    page.show(2, 1);
    QuizPageView v = page.view();
    EXPECT_EQ(v.letters, (std::array<std::string, 3>{"D.", "E.", "F."}));
    EXPECT_EQ(v.checked, -1) << "A is correct, and not on this page";

    // Radio 1 on page 1 is slot 1 * 3 + 1 = 4, that is E.
    e.editor.answerRadio(1);
    EXPECT_TRUE(e.editor.textIsChanged());
    EXPECT_EQ(page.record(2).nCorrectAnswer, 4);
    v = page.view();
    EXPECT_EQ(v.checked, 1);
    EXPECT_EQ(v.correctLine, "= correct answer (E.)");

    // Going back to A to C keeps the correct line, which names the answer whatever page is shown.
    ASSERT_TRUE(page.previousChoices());
    v = page.view();
    EXPECT_EQ(v.letters, (std::array<std::string, 3>{"A.", "B.", "C."}));
    EXPECT_EQ(v.checked, -1) << "no radio and no arrow on A to C";
    EXPECT_EQ(v.correctLine, "= correct answer (E.)");
}

TEST(QuizPage, FieldsKeepTheirTextsOnTheirOwnPageAndAtMost255Characters)
{
    Editor e;
    QuizPageModel& page = e.editor.quiz();
    // On page G to I, field 2 is slot 8, the ninth choice.
    page.show(0, 2);
    e.editor.choiceEdited(2, "the ninth");
    const std::string accents(300, 'a');
    e.editor.questionEdited("\xC3\xA9" + accents);
    EXPECT_EQ(page.record(0).sAnswer[8], "the ninth");
    // The cut counts characters: the two leading bytes make one character, so 254 'a' remain after
    // them.
    EXPECT_EQ(page.record(0).sQuestion, "\xC3\xA9" + std::string(254, 'a')) << "255 characters, not bytes";
    // Back on A to C, field 2 is slot 2, which was never typed.
    page.show(0, 0);
    EXPECT_EQ(page.view().choices[2], "");
}

// Opening a test: the question and choice lines lose their labels.
TEST(TestEditor, OpensAQuizWithItsLabelsDropped)
{
    Editor e;
    // Lines end in CR, LF or CR LF, labels vary in their spacing, and a star marks the correct
    // choice.
    const std::string quiz =
        "1. Who wrote it?\r"
        "   A. Paris\r"
        "  *B.   Rome\r"
        "   C.\r"
        "   D.Madrid\r"
        "   E. \r"
        "  12.   Why?\n"
        "A Lisbon\r\n"
        "*B. Porto\r";
    // Writes the story and the quiz into the set; the fake host then answers the open dialog with
    // the story's path.
    e.site.test(kSet, "Capitals", "A story of cities.", quiz);
    e.host.openAnswer = EditorOpenChoice{kSet, e.site.path("Tests/Grade 5/Capitals.sty")};
    ASSERT_TRUE(e.editor.openButton());

    const QuizPageModel& page = e.editor.quiz();
    struct Case {
        int question, slot;  // slot -1: the question
        std::string text;
    };
    const Case cases[] = {
        {0, -1, "Who wrote it?"},
        {0, 0, "Paris"},
        {0, 1, "Rome"},   // the spaces after the label go too
        {0, 2, ""},       // nothing after the label
        {0, 3, ""},       // no space: the whole line is its label
        {0, 4, ""},       // only a space after the label
        {1, -1, "Why?"},  // a question numbered 12 is the second
        {1, 0, "Lisbon"},
        {1, 1, "Porto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + "/" + std::to_string(c.slot));
        const QuestionRecord& r = page.record(c.question);
        // A slot of -1 selects the question text instead of a choice.
        EXPECT_EQ(c.slot < 0 ? r.sQuestion : r.sAnswer[size_t(c.slot)], c.text);
    }
    // Both questions star B, which is stored as index 1.
    EXPECT_EQ(page.record(0).nCorrectAnswer, 1);
    EXPECT_EQ(page.record(1).nCorrectAnswer, 1);
    EXPECT_EQ(e.host.view, "A story of cities.");
    EXPECT_EQ(e.editor.titleLine(), "Test Set: Grade 5, Test: Capitals");
    // Opening a test is not an edit of it.
    EXPECT_FALSE(e.editor.textIsChanged());
    EXPECT_EQ(page.currentQuestion(), 0);
}

TEST(TestEditor, AStoryWithoutItsQuizOpensWithEmptyQuestionsAndACorrect)
{
    Editor e;
    // C made correct before opening must not survive, because the opened quiz starts from empty
    // records.
    e.editor.quiz().chooseCorrect(2);  // left over from before: opening starts clean
    // With no quiz given, the set holds only the story file.
    e.site.test(kSet, "Lonely", "Only a story.", std::nullopt);
    e.host.openAnswer = EditorOpenChoice{kSet, e.site.path("Tests/Grade 5/Lonely.sty")};
    ASSERT_TRUE(e.editor.openButton());
    EXPECT_EQ(e.host.view, "Only a story.");
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& r = e.editor.quiz().record(q);
        EXPECT_TRUE(r.sQuestion.empty());
        EXPECT_EQ(r.choiceCount(), 0);
        EXPECT_EQ(r.nCorrectAnswer, 0);
    }
    // A is correct and on page A to C, so radio 0 is checked.
    EXPECT_EQ(e.editor.quiz().view().correctLine, "= correct answer (A.)");
    EXPECT_EQ(e.editor.quiz().view().checked, 0);
}

// A quiz the records cannot hold whole is not opened, so a later save
// cannot cut it: the message names the question.
TEST(TestEditor, RefusesAQuizTheRecordsCannotHold)
{
    // Ten choice lines, one more than the nine slots a record has.
    const std::string tenChoices = "   A. a\r   B. b\r   C. c\r   D. d\r   E. e\r   F. f\r   G. g\r   H. h\r"
                                   "   I. i\r   J. j\r";
    // 34 questions of two choices: 102 lines, three more than are read.
    std::string longQuiz;
    for (int q = 1; q <= 34; ++q)
        longQuiz += std::to_string(q) + ". Question?\r  *A. yes\r   B. no\r";
    struct Case {
        std::string quiz;
        std::string alert;
    };
    const Case cases[] = {
        {"1. One?\r   A. a\r   B. b\r2. Two?\r" + tenChoices, "QuizTooManyChoicesErr"},
        {"1. One?\r   A. " + std::string(256, 'x') + "\r   B. b\r", "QuizTextTooLongErr"},
        {"1. Caf\xC3\xA9?\r   A. \xE2\x9C\x93\r   B. b\r", "QuizOpenCharacterErr"},
        {longQuiz, "QuizTooManyLinesErr"},
    };
    // Every refusal leaves the editor without text or item and the quiz file unchanged on disk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        Editor e;
        e.site.test(kSet, "Big", "Story.", c.quiz);
        e.host.openAnswer = EditorOpenChoice{kSet, e.site.path("Tests/Grade 5/Big.sty")};
        EXPECT_FALSE(e.editor.openButton());
        EXPECT_EQ(e.site.alertTexts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(e.host.view, "");
        EXPECT_FALSE(e.editor.item());
        EXPECT_EQ(e.site.readTest("Tests/Grade 5/Big.tst"), c.quiz);
    }
    // The message says which question.
    Editor e;
    e.site.test(kSet, "Big", "Story.", cases[0].quiz);
    e.host.openAnswer = EditorOpenChoice{kSet, e.site.path("Tests/Grade 5/Big.sty")};
    // A message table written into the site turns the key into a formatted text. The number in it
    // is 1-based: 2 for the second question.
    fs::makeFolder(e.site.path("Messages"));
    fs::writeFileAtomic(e.site.path("Messages/Error.txt"), "QuizTooManyChoicesErr\t%@: question %d\n");
    MessageTables::setFolder(e.site.path("Messages"));
    e.editor.openButton();
    // Cleared after the open, so the table set here does not stay installed.
    MessageTables::setFolder("");
    EXPECT_EQ(e.site.alertTexts(), std::vector<std::string>{"Big: question 2"});
}

// Save, Save As and Yes to the question about unsaved changes all run the
// validator first: nothing is written and the change stays unsaved.
TEST(TestEditor, EveryWriteValidatesTheQuizFirst)
{
    struct Quiz {
        const char* label;
        std::vector<Q> questions;
        std::string alert;
        int question;  // shown after the message
    };
    // "a gap" leaves the second question empty between two full ones, and the page ends on it at
    // index 1.
    const Quiz quizzes[] = {
        {"one choice", {{"Who?", {"Me"}, 0}}, "LessThanTwoChoicesErr", 0},
        {"a gap", {{"Who?", {"Me", "You"}, 0}, {"", {}, 0}, {"Why?", {"So", "No"}, 1}}, "EmptyQuestionErr", 1},
        {"no quiz", {}, "Missing1stQuestionErr", 0},
        {"not storable", {{"Who?", {"Me", "\xE2\x86\x92 You"}, 0}}, "QuizNotStorableErr", 0},
    };
    enum Command { Save, SaveAs, YesToSaveChanges };
    for (const Quiz& quiz : quizzes) {
        for (Command command : {Save, SaveAs, YesToSaveChanges}) {
            SCOPED_TRACE(std::string(quiz.label) + " / command " + std::to_string(command));
            Editor e;
            e.site.testSet(kSet);
            e.host.view = "A story.";
            // Marks the editor changed, so Done asks about unsaved changes and Yes leads to a
            // write.
            e.editor.textChanged();
            std::vector<Q> questions = quiz.questions;
            type(e.editor, questions);
            // Moves away from the typed questions, so the later check of currentQuestion shows
            // where the page jumped.
            e.editor.quiz().show(2, 2);
            // Gives a name ready for Save As or the save dialog; the test then checks that no
            // dialog was started.
            e.host.saveAnswer = EditorItem{kSet, "Faulty"};
            bool wrote = false;
            if (command == Save)
                wrote = e.editor.saveButton();
            else if (command == SaveAs)
                wrote = e.editor.saveAsButton();
            else {
                // Answers Yes to the question about unsaved changes.
                e.site.alerts.answers = {kYes};
                wrote = e.editor.doneButton();
            }
            EXPECT_FALSE(wrote);
            std::vector<std::string> alerts = e.site.alertTexts();
            ASSERT_FALSE(alerts.empty());
            EXPECT_EQ(alerts.back(), quiz.alert);
            EXPECT_TRUE(e.host.saveDialogStarts.empty()) << "checked before a name is asked for";
            EXPECT_FALSE(e.site.read("Tests/Grade 5/Faulty.tst"));
            EXPECT_FALSE(e.site.read("Tests/Grade 5/Faulty.sty"));
            EXPECT_TRUE(e.editor.textIsChanged());
            EXPECT_EQ(e.editor.quiz().currentQuestion(), quiz.question);
        }
    }
}

TEST(TestEditor, WritesTheStoryAndQuizAndOpensThemAgainAsTyped)
{
    Editor e;
    e.site.testSet(kSet);
    // The story has LF line ends and a non-ASCII character. On disk that character becomes one Mac
    // OS Roman byte, and it opens again as the same UTF-8.
    e.host.view = "Line one.\nCaf\xC3\xA9 line two.";
    const std::vector<Q> questions = {
        {"Where?", {"Here", "There", "Nowhere", "Anywhere", "Everywhere"}, 4},
        {"When?", {"Now", "Then", "Never", "Always", "Soon"}, 0},
    };
    type(e.editor, questions);
    e.host.saveAnswer = EditorItem{kSet, "Places"};
    ASSERT_TRUE(e.editor.saveButton());
    EXPECT_FALSE(e.editor.textIsChanged());
    EXPECT_EQ(e.editor.titleLine(), "Test Set: Grade 5, Test: Places");
    EXPECT_EQ(e.site.readTest("Tests/Grade 5/Places.sty"), "Line one.\nCaf\x8E line two.");
    // The quiz is written with CR line ends, 1-based question numbers, and a star before the
    // correct choice's label.
    EXPECT_EQ(e.site.readTest("Tests/Grade 5/Places.tst"),
              "1. Where?\r   A. Here\r   B. There\r   C. Nowhere\r   D. Anywhere\r  *E. Everywhere\r"
              "2. When?\r  *A. Now\r   B. Then\r   C. Never\r   D. Always\r   E. Soon\r");

    // With its names known, Save writes without asking.
    e.editor.quiz().show(1, 0);
    e.editor.questionEdited("When, then?");
    ASSERT_TRUE(e.editor.saveButton());
    // Still one dialog, because the second save reuses the name from the first.
    EXPECT_EQ(e.host.saveDialogStarts.size(), 1u);

    e.host.openAnswer = EditorOpenChoice{kSet, e.site.path("Tests/Grade 5/Places.sty")};
    // New clears the editor, so everything checked afterwards comes from the files.
    ASSERT_TRUE(e.editor.newButton());
    ASSERT_TRUE(e.editor.openButton());
    EXPECT_EQ(e.host.view, "Line one.\nCaf\xC3\xA9 line two.");
    EXPECT_EQ(e.editor.quiz().record(0).nCorrectAnswer, 4);
    EXPECT_EQ(e.editor.quiz().record(1).sQuestion, "When, then?");
    EXPECT_EQ(e.editor.quiz().record(1).sAnswer[4], "Soon");
}

TEST(TestEditor, AStoryCharacterThatCannotBeStoredIsShownInTheStory)
{
    Editor e;
    e.site.testSet(kSet);
    // The story holds a character that Mac OS Roman lacks.
    e.host.view = "Smile \xF0\x9F\x99\x82";
    type(e.editor, {{"Who?", {"Me", "You"}, 0}});
    e.host.saveAnswer = EditorItem{kSet, "Faces"};
    EXPECT_FALSE(e.editor.saveAsButton());
    EXPECT_EQ(e.site.alertTexts(), std::vector<std::string>{"TextNotStorableErr"});
    // The focus goes to the story, not to a quiz field.
    EXPECT_EQ(e.editor.quiz().focus(), QuizFocus::Story);
    EXPECT_FALSE(e.site.read("Tests/Grade 5/Faces.sty"));
}

} // namespace
} // namespace qor
