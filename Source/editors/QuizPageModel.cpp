/*
 * Edits a comprehension test's quiz one question and one page of choices at a time. QuizPageModel
 * keeps kMaxQuestions question records, the current question, the current choice page and the
 * focus. view() builds what the page shows, the setters write into the current record, and every
 * move goes through show(), which clamps. readStored turns a stored quiz into UTF-8 records.
 * toStored writes them back in Mac OS Roman, stops at the first text that cannot be stored and
 * shows where it is.
 */
#include "editors/QuizPageModel.h"

#include "editors/EditorKinds.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>

namespace qor {

namespace {

// A choice slot is page * kChoicesPerPage + field, with pages counted as this whole-number
// quotient.
constexpr int kPages = kMaxChoices / kChoicesPerPage;

// Slot 0 gives "A.", slot 2 gives "C.".
std::string letter(int slot)
{
    return std::string(1, static_cast<char>('A' + slot)) + ".";
}

} // namespace

void QuizPageModel::clear()
{
    m_aQuestions.fill(QuestionRecord{});
    m_nCurrentQuestion = 0;
    m_nCurrentSet = 0;
    m_focus = QuizFocus::None;
}

QuizPageView QuizPageModel::view() const
{
    const QuestionRecord& r = record(m_nCurrentQuestion);
    QuizPageView v;
    // Questions are shown from 1: question 0 reads "1.".
    v.number = std::to_string(m_nCurrentQuestion + 1) + ".";
    const int first = m_nCurrentSet * kChoicesPerPage;
    for (int i = 0; i < kChoicesPerPage; ++i) {
        v.letters[static_cast<size_t>(i)] = letter(first + i);
        v.choices[static_cast<size_t>(i)] = r.sAnswer[static_cast<size_t>(first + i)];
    }
    // The radio mark is set only when the correct slot lies on this page. The correct-answer line
    // always names its letter, whichever page holds it.
    if (r.nCorrectAnswer / kChoicesPerPage == m_nCurrentSet)
        v.checked = r.nCorrectAnswer % kChoicesPerPage;
    v.correctLine = "= correct answer (" + letter(r.nCorrectAnswer) + ")";
    v.question = r.sQuestion;
    return v;
}

void QuizPageModel::setQuestionText(std::string_view utf8)
{
    // The text is cut to kTextCharacters characters, never inside one.
    current().sQuestion = cutToCharacters(utf8, kTextCharacters);
}

void QuizPageModel::setChoiceText(int field, std::string_view utf8)
{
    // Fields outside the page are ignored.
    if (field < 0 || field >= kChoicesPerPage)
        return;
    current().sAnswer[static_cast<size_t>(m_nCurrentSet * kChoicesPerPage + field)] =
        cutToCharacters(utf8, kTextCharacters);
}

void QuizPageModel::chooseCorrect(int field)
{
    // The field on this page becomes a slot across all pages; an out-of-range field keeps the old
    // answer.
    if (field >= 0 && field < kChoicesPerPage)
        current().nCorrectAnswer = m_nCurrentSet * kChoicesPerPage + field;
}

void QuizPageModel::show(int question, int page, QuizFocus focus, int choiceField)
{
    m_nCurrentQuestion = std::clamp(question, 0, kMaxQuestions - 1);
    m_nCurrentSet = std::clamp(page, 0, kPages - 1);
    m_focus = focus;
    m_focusChoice = choiceField;
}

bool QuizPageModel::previousQuestion()
{
    if (m_nCurrentQuestion == 0)
        return false;
    // Moving to another question returns to the first choice page, with show's default focus.
    show(m_nCurrentQuestion - 1, 0);
    return true;
}

bool QuizPageModel::nextQuestion()
{
    if (m_nCurrentQuestion == kMaxQuestions - 1)
        return false;
    show(m_nCurrentQuestion + 1, 0);
    return true;
}

bool QuizPageModel::previousChoices()
{
    if (m_nCurrentSet == 0)
        return false;
    // Paging through choices puts the focus on the new page's first choice field.
    show(m_nCurrentQuestion, m_nCurrentSet - 1, QuizFocus::Choice, 0);
    return true;
}

bool QuizPageModel::nextChoices()
{
    if (m_nCurrentSet == kPages - 1)
        return false;
    show(m_nCurrentQuestion, m_nCurrentSet + 1, QuizFocus::Choice, 0);
    return true;
}

void QuizPageModel::readStored(const CompTestQuiz& stored, TextEncoding encoding)
{
    // Every record is overwritten; the current question, page and focus stay as they were.
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& from = stored.record(q);
        QuestionRecord& to = m_aQuestions[static_cast<size_t>(q)];
        to.nCorrectAnswer = from.nCorrectAnswer;
        to.sQuestion = toUtf8(from.sQuestion, encoding);
        for (int s = 0; s < kMaxChoices; ++s)
            to.sAnswer[static_cast<size_t>(s)] = toUtf8(from.sAnswer[static_cast<size_t>(s)], encoding);
    }
}

bool QuizPageModel::toStored(CompTestQuiz& out)
{
    // Shows where a text Mac OS Roman cannot hold is, and says which
    // character it is.
    auto refuseUnstorable = [this](int q, const std::string& bad, int page, QuizFocus focus, int field) {
        QorAlert::message(localizedFormat("QuizNotStorableErr", table::kError, {q + 1, bad}), kAlertOK,
                          kSeverityInformational);
        show(q, page, focus, field);
        return false;
    };
    for (int q = 0; q < kMaxQuestions; ++q) {
        const QuestionRecord& r = record(q);
        // Checks run question by question, the question before its choices in slot order. The
        // first failure stops, leaving out filled only for what came before.
        if (std::optional<std::string> bad = firstUnstorableCharacter(r.sQuestion))
            return refuseUnstorable(q, *bad, 0, QuizFocus::Question, 0);
        // firstUnstorableCharacter found nothing, so this conversion loses no character.
        out.setQuestion(q, utf8ToMacRomanLossy(r.sQuestion));
        for (int s = 0; s < kMaxChoices; ++s) {
            const std::string& text = r.sAnswer[static_cast<size_t>(s)];
            if (std::optional<std::string> bad = firstUnstorableCharacter(text))
                return refuseUnstorable(q, *bad, s / kChoicesPerPage, QuizFocus::Choice, s % kChoicesPerPage);
            out.setChoice(q, s, utf8ToMacRomanLossy(text));
        }
        out.setCorrect(q, r.nCorrectAnswer);
    }
    return true;
}

} // namespace qor
