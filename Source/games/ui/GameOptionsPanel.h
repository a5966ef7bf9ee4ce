#pragma once
// A game's options dialog over GameOptionsModel: the text, the ten
// challenge levels and the custom level, the times, the layout of the
// flash, the colours and the sound. Every change goes to the model and the
// controls then show the model again.

#include "games/GameOptionsModel.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qor {

class GameOptionsPanel : public QDialog {
    Q_OBJECT
public:
    GameOptionsPanel(GameOptionsModel& model, QWidget* parent = nullptr);

    // The controls of a model's control, for tests and the screenshots.
    QWidget* control(GameOptionControl c) const;
    QAbstractButton* levelButton(int level) const; // 1 to 10
    QAbstractButton* customButton() const;
    QSpinBox* flashEdit() const { return mFlashAnswerTimeEdit; }
    QSpinBox* delayEdit() const { return mDelayResetTimeEdit; }
    QPushButton* okButton() const { return mOKButton; }

private:
    void setGameOptions(); // the model's values into the controls
    void changed() { setGameOptions(); }

    GameOptionsModel& m_model;
    QComboBox* mTextListMenu = nullptr;
    std::array<QAbstractButton*, 10> mChallengeLevelButton{};
    QAbstractButton* mCustomLevelButton = nullptr;
    QButtonGroup* m_levels = nullptr;
    QSpinBox* mFlashAnswerTimeEdit = nullptr;
    QLabel* mFlashAnswerTimeText = nullptr;
    QLabel* mAnswerTimeText = nullptr;
    QSpinBox* mDelayResetTimeEdit = nullptr;
    QLabel* mDelayResetTimeText = nullptr;
    QComboBox* mScreenColorMenu = nullptr;
    QComboBox* mNumWordsToFlashMenu = nullptr;
    QLabel* mNumWordsText = nullptr;
    QComboBox* mWidthMenu = nullptr;
    QLabel* mWidthText = nullptr;
    QComboBox* mHeightMenu = nullptr;
    QLabel* mHeightText = nullptr;
    QComboBox* mQuestionTypeMenu = nullptr;
    QLabel* mQuestionTypeText = nullptr;
    QComboBox* mFlashTextPositionMenu = nullptr;
    QLabel* mFlashTextPositionText = nullptr;
    QCheckBox* mRepeatWrongAnswerButton = nullptr;
    QCheckBox* mEnableSoundButton = nullptr;
    QPushButton* mDefaultsButton = nullptr;
    QPushButton* mOKButton = nullptr;
};

} // namespace qor
