#pragma once
// The view of the Tachistoscope and Flash Card games. It paints the flash
// where the engine placed it and holds the question below: the
// description, four answer buttons or an answer field with OK. sync()
// brings the widgets to what the engine's board says; painting changes
// nothing. Every answer leaves through answered(), which the game's panel
// takes for the length of a run.
//
// The buttons never take the focus, so Space always reaches the game, and
// their titles show an "&" as it is. Return in the answer field sends the
// answer and goes no further: it never reaches the panel's Done button.

#include "games/FlashGame.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class FlashGameView : public QWidget {
    Q_OBJECT
public:
    explicit FlashGameView(FlashGame& game, QWidget* parent = nullptr);

    // The widgets brought up to the engine's board, and a repaint.
    void sync();

    QLabel* descriptionText() const { return mDescriptionText; }
    QPushButton* answerButton(int k) const { return mAnswerButton[static_cast<size_t>(k - 1)]; }
    QLineEdit* answerEdit() const { return mAnswerEdit; }
    QPushButton* okButton() const { return mOKButton; }
    QSize sizeHint() const override { return {640, 320}; }

signals:
    // A chosen button's text or the typed answer.
    void answered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sendTyped();

    FlashGame& m_game;
    QLabel* mDescriptionText;
    std::array<QPushButton*, 4> mAnswerButton{};
    QLineEdit* mAnswerEdit;
    QPushButton* mOKButton;
    int m_shownQuestion = 0;
};

} // namespace qor
