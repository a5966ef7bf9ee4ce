/*
 * Connects the shared editor open and save flow to a story and its quiz. Edits of the shown
 * question, choices and radio go to the QuizPageModel, and each one marks the test changed. Before
 * a write, storedForm turns the host's story and the quiz records into a CompTestQuiz and refuses
 * any character Mac OS Roman lacks. checkBeforeSave then runs the validator on that copy and moves
 * the page to any problem it finds. readItem runs every check on the story and quiz before it
 * replaces the quiz and the shown text.
 */
#include "editors/TestEditorModel.h"

#include "base/Encoding.h"
#include "editors/TextEditorModel.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "tests/TestFiles.h"

namespace qor {

namespace {

// Maps the field of a validator problem to the page's focus. Any field other than Story or Choice
// puts the focus on the question.
QuizFocus focusOf(QuizField field)
{
    switch (field) {
    case QuizField::Story:
        return QuizFocus::Story;
    case QuizField::Choice:
        return QuizFocus::Choice;
    default:
        return QuizFocus::Question;
    }
}

// Reads the quiz of the test `name` into the stored form, in Mac OS Roman.
// The message that says why it cannot be opened, or none when the records
// hold it whole as the editor would write it again.
std::optional<std::string> readStoredQuiz(const std::string& path, const std::string& name, CompTestQuiz& out)
{
    // A falsy buffer means the quiz file could not be read, and the refusal names the test.
    TextBuffer quiz = TestFiles::getQuizFileFromURL(path);
    if (!quiz)
        return localizedFormat("TestOpenErr", table::kError, {name});
    // The records are counted in the bytes the editor writes.
    std::string bytes(quiz.view());
    // Only a UTF-8 file is converted, and its characters are checked first, so the lossy
    // conversion runs only on text that has passed the check. Files in other encodings go on as
    // their bytes were read.
    if (quiz.encoding() == TextEncoding::Utf8) {
        if (std::optional<std::string> bad = firstUnstorableCharacter(bytes))
            return localizedFormat("QuizOpenCharacterErr", table::kError, {name, *bad});
        bytes = utf8ToMacRomanLossy(bytes);
    }
    // Overflow is measured on the same bytes a save would write. Its question is 0-based, so an
    // overflow in the second question is reported as 2.
    if (std::optional<CompTestQuiz::Overflow> over = CompTestQuiz::overflowOf(bytes)) {
        const int number = over->question + 1;
        switch (over->what) {
        case CompTestQuiz::Overflow::TooManyChoices:
            return localizedFormat("QuizTooManyChoicesErr", table::kError, {name, number});
        case CompTestQuiz::Overflow::TextTooLong:
            return localizedFormat("QuizTextTooLongErr", table::kError, {name, number});
        case CompTestQuiz::Overflow::TooManyLines:
            return localizedFormat("QuizTooManyLinesErr", table::kError, {name, number});
        }
    }
    // out is touched only after every check passes.
    out.readQuiz(bytes);
    return std::nullopt;
}

} // namespace

TestEditorModel::TestEditorModel(EditorHost& host, std::string externalFolder)
    : ContentEditorModel(editorKind(EditorKindId::CompTest), host, std::move(externalFolder))
{
}

std::string TestEditorModel::titleLine() const
{
    // Without an item, both names read Not Specified.
    if (!item())
        return "Test Set: Not Specified, Test: Not Specified";
    return formatMessage("Test Set: %@, Test: %@", {item()->set, item()->name});
}

// Each edit goes through textChanged, so the shared flow treats the test as unsaved until it is
// written.
void TestEditorModel::questionEdited(std::string_view utf8)
{
    m_quiz.setQuestionText(utf8);
    textChanged();
}

void TestEditorModel::choiceEdited(int field, std::string_view utf8)
{
    m_quiz.setChoiceText(field, utf8);
    textChanged();
}

void TestEditorModel::answerRadio(int field)
{
    m_quiz.chooseCorrect(field);
    textChanged();
}

bool TestEditorModel::storedForm(CompTestQuiz& out)
{
    // Starts from an empty form, so nothing left in out from an earlier use can reach the writer.
    out.clear();
    const std::string story = host().text();
    // The story is checked before the quiz. On a bad character the page keeps its question and
    // page, but the focus moves to the story.
    if (std::optional<std::string> bad = firstUnstorableCharacter(story)) {
        QorAlert::message(localizedFormat("TextNotStorableErr", table::kError, {*bad}), kAlertOK,
                          kSeverityInformational);
        m_quiz.show(m_quiz.currentQuestion(), m_quiz.currentPage(), QuizFocus::Story);
        return false;
    }
    out.story() = utf8ToMacRomanLossy(story);
    // toStored shows its own message and field when it refuses.
    return m_quiz.toStored(out);
}

bool TestEditorModel::checkBeforeSave()
{
    CompTestQuiz stored;
    if (!storedForm(stored))
        return false;
    stored.m_nCurrentQuestion = m_quiz.currentQuestion();
    stored.m_nCurrentSet = m_quiz.currentPage();
    if (stored.validateTheTest())
        return true;
    // The validator keeps its last problem. Unless that problem's ask flag is set, the page jumps
    // to its question, page and field; in the test "a gap", question index 1 is shown afterwards.
    if (const std::optional<QuizProblem>& p = stored.lastProblem(); p && !p->ask)
        m_quiz.show(p->question, p->page, focusOf(p->field), p->choiceField);
    return false;
}

bool TestEditorModel::writeItem(const EditorItem& item)
{
    // The stored form is built again for the write, so the character check runs again. Only a zero
    // status from the writer counts as written.
    CompTestQuiz stored;
    // The writer says what went wrong: a read-only set, a refused name or
    // quiz, a failed write.
    return storedForm(stored) && stored.saveTheStoryAndQuiz(external(), item.name, item.set) == 0;
}

std::optional<EditorItem> TestEditorModel::readItem(const EditorOpenChoice& choice)
{
    // The test's name is the story file's name without the story extension.
    const std::string name = itemNameOfPath(choice.path, kStoryExt);
    TextBuffer story = TestFiles::getStoryFileFromURL(choice.path, true, true);
    // A story without its quiz opens with empty questions, A correct.
    CompTestQuiz stored;
    // A story that cannot be read is refused before any quiz is looked for. An empty quiz path
    // leaves stored empty, so the questions open blank.
    std::optional<std::string> refusal;
    if (!story)
        refusal = localizedFormat("TestOpenErr", table::kError, {name});
    else if (const std::string quiz = TestFiles::getURLRefFromSet(external(), choice.set, name, kQuizExt);
             !quiz.empty())
        refusal = readStoredQuiz(quiz, name, stored);
    // On refusal, the quiz and the shown text are left as they were.
    if (refusal) {
        QorAlert::message(*refusal, kAlertOK, kSeverityInformational);
        return std::nullopt;
    }
    // A UTF-8 quiz has already been converted by readStoredQuiz, so the records are read as Mac OS
    // Roman.
    m_quiz.readStored(stored, TextEncoding::MacRoman);
    m_quiz.show(0, 0);
    // The story is shown as UTF-8 with LF line ends, whatever encoding its file had.
    host().showText(editorTextFrom(story.view(), story.encoding()));
    return EditorItem{choice.set, name};
}

} // namespace qor
