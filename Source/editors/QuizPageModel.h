#pragma once
// The test editor's quiz: 100 question records of a question and nine
// choices, shown one question and three choices (a page: A to C, D to F,
// G to I) at a time, with the radio and the arrow of the correct choice.
//
// The records hold UTF-8, as the fields show it, at most 255 characters a
// text; the stored form (CompTestQuiz: Mac OS Roman, the quiz format and
// its validator) is made from them when a test is written.

#include "base/Encoding.h"
#include "tests/CompTestQuiz.h"

#include <array>
#include <string>
#include <string_view>

namespace qor {

// What the page shows.
struct QuizPageView {
    std::string number;                       // "1."
    std::array<std::string, 3> letters;       // "D.", "E.", "F."
    int checked = -1;                         // the radio (and arrow) of the correct choice, -1: not on this page
    std::string correctLine;                  // "= correct answer (E.)"
    std::string question;
    std::array<std::string, 3> choices;
};

// Where the keyboard focus goes after a move.
enum class QuizFocus { None, Story, Question, Choice };

class QuizPageModel {
public:
    static constexpr size_t kTextCharacters = kQuizTextField - 1;

    // Fresh records (no texts, A correct), question 1, page A to C.
    void clear();

    int currentQuestion() const { return m_nCurrentQuestion; }
    int currentPage() const { return m_nCurrentSet; }
    const QuestionRecord& record(int q) const { return m_aQuestions[static_cast<size_t>(q)]; }
    QuizPageView view() const;

    // The shown question's fields as they are edited, each cut to 255
    // characters; field 0 to 2 of the page.
    void setQuestionText(std::string_view utf8);
    void setChoiceText(int field, std::string_view utf8);
    // A radio: the page's choice `field` becomes the correct one.
    void chooseCorrect(int field);

    // The moves: questions within 1 to 100 (a new question shows its page
    // A to C, focus on the question), pages within A to C and G to I
    // (focus on the page's first choice). False when there is no move.
    bool previousQuestion();
    bool nextQuestion();
    bool previousChoices();
    bool nextChoices();
    // Shows a question and page, the focus on a field of them.
    void show(int question, int page, QuizFocus focus = QuizFocus::Question, int choiceField = 0);

    QuizFocus focus() const { return m_focus; }
    int focusChoice() const { return m_focusChoice; }

    // The records of a quiz read into the stored form, in the encoding its
    // file had.
    void readStored(const CompTestQuiz& stored, TextEncoding encoding);
    // The records in the stored form. False when a text holds a character
    // Mac OS Roman lacks: its message is shown and its field shown.
    bool toStored(CompTestQuiz& out);

private:
    QuestionRecord& current() { return m_aQuestions[static_cast<size_t>(m_nCurrentQuestion)]; }

    std::array<QuestionRecord, kMaxQuestions> m_aQuestions{};
    int m_nCurrentQuestion = 0;  // 0 to 99
    int m_nCurrentSet = 0;       // the page, 0 to 2
    QuizFocus m_focus = QuizFocus::None;
    int m_focusChoice = 0;
};

} // namespace qor
