#pragma once
// The comprehension test editor (the administrator's "Comprehension Test
// Editor..."): the title line, the story, and the quiz one question and
// three choices at a time, with a radio and an arrow for the correct
// choice, over TestEditorModel. Escape and the close box ask about unsaved
// changes as Done does.

#include "editors/TestEditorModel.h"
#include "editors/ui/EditorPanelHost.h"
#include "users/CurrentPrefs.h"

#include <QDialog>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qor {

class TestEditorPanel : public QDialog {
    Q_OBJECT
public:
    explicit TestEditorPanel(QWidget* parent = nullptr, const std::string& externalFolder = ObjUtils::externalPath(),
                             CurrentPrefs& prefs = CurrentPrefs::instance());

    void initialize();

    TestEditorModel& model() { return *m_model; }
    QPlainTextEdit* textView() const { return mTextView; }
    QLabel* titleText() const { return mTitleText; }
    QLineEdit* questionText() const { return mQuestionText; }
    QLineEdit* answerText(int field) const { return mAnswerText[static_cast<size_t>(field)]; }
    QRadioButton* answerRadio(int field) const { return mAnswerRadio[static_cast<size_t>(field)]; }
    QLabel* answerArrow(int field) const { return mAnswerArrow[static_cast<size_t>(field)]; }
    QLabel* correctAnswerText() const { return mCorrectAnswerText; }

    void done(int result) override;

private:
    void run(bool (ContentEditorModel::*command)());
    void move(bool (QuizPageModel::*move)());
    // The page as the model has it, and the focus where it says.
    void updateChoice();
    void applyFocus();

    QLabel* mTitleText = nullptr;
    QPlainTextEdit* mTextView = nullptr;
    QLabel* mQuestionNumberText = nullptr;
    QLineEdit* mQuestionText = nullptr;
    std::array<QRadioButton*, 3> mAnswerRadio{};
    std::array<QLabel*, 3> mAnswerArrow{};
    std::array<QLineEdit*, 3> mAnswerText{};
    QButtonGroup* mAnswerRadioMatrix = nullptr;
    QLabel* mCorrectAnswerText = nullptr;
    std::unique_ptr<EditorPanelHost> m_host;
    std::unique_ptr<TestEditorModel> m_model;
};

} // namespace qor
