#pragma once
// The self-paced reading panel: the story in the site's story font, Done,
// Cancel and Back to Quiz, over a TimedReadTest. runTest() is the whole
// modal run: reading, then the quiz, then back to the story as often as
// the reader asks, until the test is logged.

#include "tests/QuizModel.h"
#include "tests/TimedReadTest.h"
#include "text/TextBuffer.h"

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace qor {

class TimedQuizPanel;

struct StoryFont {
    std::string name = "ArialMT";  // stored name, as the site keeps it
    int size = 18;
};

class TimedReadTestPanel : public QDialog {
    Q_OBJECT
public:
    // The test must have been started; `story` is shown as it is.
    TimedReadTestPanel(TimedReadTest& test, QuizModel& quiz, const TextBuffer& story, const StoryFont& font,
                       bool hideBackToStory, QWidget* parent = nullptr);
    ~TimedReadTestPanel() override;

    // Reading and quizzes until the test ends.
    void runTest();

    QPlainTextEdit* textView() const { return mText; }
    QPushButton* doneButton() const { return mDone; }
    QPushButton* cancelButton() const { return mCancel; }
    QPushButton* backToQuizButton() const { return mBackToQuiz; }
    TimedQuizPanel* quizPanel() const { return m_quizPanel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void fitToScreen();

    TimedReadTest& m_test;
    QuizModel& m_quiz;
    QLabel* mTitle = nullptr;
    QPlainTextEdit* mText = nullptr;
    QProgressBar* mBusy = nullptr;
    QPushButton* mDone = nullptr;
    QPushButton* mCancel = nullptr;
    QPushButton* mBackToQuiz = nullptr;
    TimedQuizPanel* m_quizPanel = nullptr;
    bool m_cancelPressed = false;
};

}  // namespace qor
