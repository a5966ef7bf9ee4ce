#include "editors/TestEditorModel.h"

#include "base/Encoding.h"
#include "editors/TextEditorModel.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "tests/TestFiles.h"

namespace qor {

namespace {

void tell(const std::string& text)
{
    QorAlert::message(text, kAlertOK, kSeverityInformational);
}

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

} // namespace

TestEditorModel::TestEditorModel(EditorHost& host, std::string externalFolder)
    : ContentEditorModel(editorKind(EditorKindId::CompTest), host, std::move(externalFolder))
{
}

std::string TestEditorModel::titleLine() const
{
    if (!item())
        return "Test Set: Not Specified, Test: Not Specified";
    return formatMessage("Test Set: %@, Test: %@", {item()->set, item()->name});
}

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
    out.clear();
    const std::string story = host().text();
    if (std::optional<std::string> bad = firstUnstorableCharacter(story)) {
        tell(localizedFormat("TextNotStorableErr", table::kError, {*bad}));
        m_quiz.show(m_quiz.currentQuestion(), m_quiz.currentPage(), QuizFocus::Story);
        return false;
    }
    out.story() = utf8ToMacRomanLossy(story);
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
    if (const std::optional<QuizProblem>& p = stored.lastProblem(); p && !p->ask)
        m_quiz.show(p->question, p->page, focusOf(p->field), p->choiceField);
    return false;
}

bool TestEditorModel::writeItem(const EditorItem& item)
{
    CompTestQuiz stored;
    // The writer says what went wrong: a read-only set, a refused name or
    // quiz, a failed write.
    return storedForm(stored) && stored.saveTheStoryAndQuiz(external(), item.name, item.set) == 0;
}

std::optional<EditorItem> TestEditorModel::readItem(const EditorOpenChoice& choice)
{
    const std::string name = itemNameOfPath(choice.path, kStoryExt);
    TextBuffer story = TestFiles::getStoryFileFromURL(choice.path, true, true);
    if (!story) {
        tell(localizedFormat("TestOpenErr", table::kError, {name}));
        return std::nullopt;
    }
    // A story without its quiz opens with empty questions, A correct.
    CompTestQuiz stored;
    const std::string quizPath = TestFiles::getURLRefFromSet(external(), choice.set, name, kQuizExt);
    if (!quizPath.empty()) {
        TextBuffer quiz = TestFiles::getQuizFileFromURL(quizPath);
        if (!quiz) {
            tell(localizedFormat("TestOpenErr", table::kError, {name}));
            return std::nullopt;
        }
        // The records are counted in the bytes the editor writes.
        std::string bytes(quiz.view());
        if (quiz.encoding() == TextEncoding::Utf8) {
            if (std::optional<std::string> bad = firstUnstorableCharacter(bytes)) {
                tell(localizedFormat("QuizOpenCharacterErr", table::kError, {name, *bad}));
                return std::nullopt;
            }
            bytes = utf8ToMacRomanLossy(bytes);
        }
        if (std::optional<CompTestQuiz::Overflow> over = CompTestQuiz::overflowOf(bytes)) {
            const int number = over->question + 1;
            tell(over->tooManyChoices
                     ? localizedFormat("QuizTooManyChoicesErr", table::kError, {name, number})
                     : localizedFormat("QuizTextTooLongErr", table::kError, {name, number}));
            return std::nullopt;
        }
        stored.readQuiz(bytes);
    }
    m_quiz.readStored(stored, TextEncoding::MacRoman);
    m_quiz.show(0, 0);
    host().showText(editorTextFrom(story.view(), story.encoding()));
    return EditorItem{choice.set, name};
}

} // namespace qor
