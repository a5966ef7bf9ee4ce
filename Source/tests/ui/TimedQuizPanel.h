#pragma once
// The quiz after a test: QuizView lays the questions out on a white page,
// each with its choices as a column of radio rows; TimedQuizPanel holds it
// with the title, the result box and the buttons, over a QuizModel.
//
// OK scores (or says "NotAnswered" while a question is open) and shows an
// arrow beside each correct choice, the speed and the percentage; a second
// OK closes. Cancel closes without a score; Back to Story (self-paced
// tests only, unless the site hides it) returns to the reading panel with
// the answers kept. Keys: A-I or 1-9 answer the current question and move
// on, Up and Down change the current question, Return is OK.

#include "tests/QuizModel.h"
#include "tests/TimedReadTest.h"

#include <QDialog>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace qor {

// The arrow beside a correct choice, 21 x 17 points: in the quiz's results
// and in the test editor.
QPixmap correctChoiceArrow();

class QuizView : public QWidget {
    Q_OBJECT
public:
    explicit QuizView(QuizModel& model, QWidget* parent = nullptr);

    // The radio rows from the model's answers, and the current question.
    void refresh();
    // The arrows beside the correct rows.
    void showCorrectAnswers();
    QRadioButton* choiceButton(int question, int row) const;
    QLabel* questionLabel(int question) const;
    QLabel* arrow(int question) const { return m_arrows[static_cast<size_t>(question)]; }
    // The top of a question's block, for scrolling to it.
    int questionTop(int question) const;

private:
    QuizModel& m_model;
    std::vector<QLabel*> m_labels;
    std::vector<QButtonGroup*> m_groups;
    std::vector<QLabel*> m_arrows;
};

class TimedQuizPanel : public QDialog {
    Q_OBJECT
public:
    // The quiz of a test: forced hides Back to Story, and so does the site
    // setting `hideBackToQuizButton`.
    TimedQuizPanel(QuizModel& model, const std::string& setName, const std::string& storyName, bool forced,
                   bool hideBackToStory, QWidget* parent = nullptr);

    // The speed shown with the result.
    void setCompTime(int32_t wpm) { m_compTime = wpm; }
    // Runs modally; how the quiz ended.
    QuizEnd runQuiz();

    bool done() const { return m_end == QuizEnd::Done; }
    bool canceled() const { return m_end == QuizEnd::Canceled; }
    int percent() const { return m_model.percent(); }

    QuizView* quizView() const { return m_view; }
    QPushButton* okButton() const { return mOK; }
    QPushButton* cancelButton() const { return mCancel; }
    QPushButton* backButton() const { return mBack; }
    QLabel* resultSpeed() const { return mResultSpeed; }
    QLabel* resultPercent() const { return mResultPercent; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void okPressed();
    void showCurrent();

    QuizModel& m_model;
    QuizView* m_view = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* mResultSpeed = nullptr;
    QLabel* mResultPercent = nullptr;
    QLabel* mLegend = nullptr;
    QPushButton* mOK = nullptr;
    QPushButton* mCancel = nullptr;
    QPushButton* mBack = nullptr;
    QWidget* mResults = nullptr;
    int32_t m_compTime = 0;
    bool m_backShown = true;
    QuizEnd m_end = QuizEnd::Canceled;
};

}  // namespace qor
