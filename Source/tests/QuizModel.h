#pragma once
// The quiz a reader answers after a test: the questions of a quiz text
// (split by QuizTool) with their choices, the reader's answers, the score.
//
// Questions are counted as the lines are walked: each question line starts
// a question, and the choice lines after it are its choices; choice lines
// before the first question belong to no question and are left out. A
// quiz can be taken only when it has a question, every question has a
// choice, and every question has a choice marked correct (the first marked
// one counts). The test flows check this before the story is shown, so a
// reader never reads a story whose quiz cannot be scored.
//
// Keyboard: a letter A-I or a digit 1-9 answers the current question with
// that row and moves to the next question.

#include "base/Encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct QuizQuestion {
    std::string text;                  // the question line, as read (in the quiz's encoding)
    std::vector<std::string> choices;  // the choice lines, as read
    int correct = -1;                  // the row of the correct choice
};

class QuizModel {
public:
    enum class Problem { None, NoQuestions, NoChoices, NoAnswer };

    QuizModel() = default;
    // Builds the quiz from its text as read from the quiz file, in the
    // encoding the file was read in.
    explicit QuizModel(std::string_view quizText, TextEncoding encoding = TextEncoding::Utf8);

    // The encoding of the question and choice texts.
    TextEncoding encoding() const { return m_encoding; }

    Problem problem() const { return m_problem; }
    // The 0-based question the problem is in.
    int problemQuestion() const { return m_problemQuestion; }
    bool usable() const { return m_problem == Problem::None; }
    // What to tell the reader when the quiz cannot be taken ("" when it can).
    std::string problemMessage(std::string_view storyName) const;

    int questionCount() const { return static_cast<int>(m_questions.size()); }
    const QuizQuestion& question(int q) const { return m_questions[static_cast<size_t>(q)]; }

    // --- answering ---
    // Chooses a row of a question (-1 clears); false outside the quiz.
    bool choose(int question, int row);
    int chosen(int question) const;
    // The first question without an answer; -1 when all are answered.
    int firstUnanswered() const;
    int current() const { return m_current; }
    void setCurrent(int question);
    // A key typed in the quiz: 'A'-'I', 'a'-'i' or '1'-'9' answers the
    // current question and moves to the next. False when the key is none
    // of these or names no choice of the current question.
    bool answerKey(char key);

    // --- scoring ---
    // OK: false while a question is unanswered (nothing scored); else the
    // score: correct answers x 100 / questions, truncated.
    bool score();
    bool scored() const { return m_scored; }
    int percent() const { return m_percent; }
    int correctCount() const { return m_correct; }
    bool answeredCorrectly(int question) const;

private:
    std::vector<QuizQuestion> m_questions;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::vector<int> m_answers;
    Problem m_problem = Problem::NoQuestions;
    int m_problemQuestion = 0;
    int m_current = 0;
    bool m_scored = false;
    int m_percent = 0;
    int m_correct = 0;
};

}  // namespace qor
