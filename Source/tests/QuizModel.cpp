/*
 * Turns a quiz text into questions with their choices, records the reader's answer rows and scores
 * them. The constructor walks QuizTool's lines once and keeps the first problem it finds in
 * m_problem. m_answers holds one row per question, with -1 meaning unanswered, and is changed only
 * through choose, which answerKey also uses. score needs every question answered, and after it
 * answerKey refuses keys.
 */
#include "tests/QuizModel.h"

#include "shell/Messages.h"
#include "tests/QuizTool.h"

namespace qor {

QuizModel::QuizModel(std::string_view quizText, TextEncoding encoding) : m_encoding(encoding)
{
    QuizTool tool;
    tool.initalize(quizText);
    const int lines = tool.generateLines();
    for (int i = 0; i < lines; ++i) {
        if (tool.isQuestion(i)) {
            m_questions.push_back({tool.getSentence(i), {}, -1});
            continue;
        }
        if (m_questions.empty())
            continue;  // a choice of no question
        QuizQuestion& q = m_questions.back();
        // The correct row is the count of choices before this push. If the second and third
        // choices are both starred, the question keeps row 1, the first starred one.
        if (tool.isCorrect(i) && q.correct < 0)
            q.correct = static_cast<int>(q.choices.size());
        q.choices.push_back(tool.getSentence(i));
    }
    m_answers.assign(m_questions.size(), -1);

    m_problem = m_questions.empty() ? Problem::NoQuestions : Problem::None;
    // The loop stops at the first question that has no choices or no correct choice, so the index
    // set last is that question. With no problem the loop runs to the end, so the index is reset
    // to 0 below.
    for (size_t q = 0; q < m_questions.size() && m_problem == Problem::None; ++q) {
        if (m_questions[q].choices.empty())
            m_problem = Problem::NoChoices;
        else if (m_questions[q].correct < 0)
            m_problem = Problem::NoAnswer;
        m_problemQuestion = static_cast<int>(q);
    }
    if (m_problem == Problem::None)
        m_problemQuestion = 0;
}

std::string QuizModel::problemMessage(std::string_view storyName) const
{
    switch (m_problem) {
    case Problem::None:
        return {};
    case Problem::NoQuestions:
        return localizedFormat("QuizNoQuestions", table::kError, {storyName});
    case Problem::NoChoices:
        // The message counts questions from 1, so index 2 is reported as question 3.
        return localizedFormat("QuizQuestionWithoutChoices", table::kError, {storyName, m_problemQuestion + 1});
    case Problem::NoAnswer:
        return localizedFormat("QuizQuestionWithoutAnswer", table::kError, {storyName, m_problemQuestion + 1});
    }
    return {};
}

bool QuizModel::choose(int question, int row)
{
    if (question < 0 || question >= questionCount())
        return false;
    const int choices = static_cast<int>(m_questions[static_cast<size_t>(question)].choices.size());
    // Row -1 is accepted and clears the answer, so the question counts as unanswered again.
    if (row < -1 || row >= choices)
        return false;
    m_answers[static_cast<size_t>(question)] = row;
    return true;
}

int QuizModel::chosen(int question) const
{
    if (question < 0 || question >= questionCount())
        return -1;
    return m_answers[static_cast<size_t>(question)];
}

int QuizModel::firstUnanswered() const
{
    for (size_t q = 0; q < m_answers.size(); ++q)
        if (m_answers[q] < 0)
            return static_cast<int>(q);
    return -1;
}

void QuizModel::setCurrent(int question)
{
    if (question >= 0 && question < questionCount())
        m_current = question;
}

bool QuizModel::answerKey(char key)
{
    int row = -1;
    // Letters and digits map to rows 0-8, so 'C', 'c' and '3' all choose row 2. A row past the
    // question's choices fails inside choose.
    if (key >= 'A' && key <= 'I')
        row = key - 'A';
    else if (key >= 'a' && key <= 'i')
        row = key - 'a';
    else if (key >= '1' && key <= '9')
        row = key - '1';
    if (row < 0 || m_scored || !choose(m_current, row))
        return false;
    // On the last question setCurrent ignores the out-of-range index, so the current question
    // stays the last.
    setCurrent(m_current + 1);
    return true;
}

bool QuizModel::score()
{
    // An empty quiz has no unanswered question, so it is refused here, which also keeps the
    // division below off zero.
    if (firstUnanswered() >= 0 || m_questions.empty())
        return false;
    m_correct = 0;
    for (int q = 0; q < questionCount(); ++q)
        if (answeredCorrectly(q))
            ++m_correct;
    // Integer division truncates: 2 correct out of 3 gives 66.
    m_percent = m_correct * 100 / questionCount();
    m_scored = true;
    return true;
}

bool QuizModel::answeredCorrectly(int question) const
{
    if (question < 0 || question >= questionCount())
        return false;
    const int correct = m_questions[static_cast<size_t>(question)].correct;
    // Requiring a correct row stops an unanswered -1 from matching a question that has no correct
    // choice.
    return correct >= 0 && m_answers[static_cast<size_t>(question)] == correct;
}

}  // namespace qor
