/*
 * Shows the Tachistoscope and Flash Card board and collects answers. paintEvent draws the flashed
 * text in the engine's flashBox. sync() shows the description and either four choice buttons or
 * the answer field with OK, following the board's question kind. Every answer leaves through
 * answered(): from a button, from OK, or from Return or Enter in the field, caught by the event
 * filter. The view tells the engine its size at construction and on every resize.
 */
#include "games/ui/FlashGameView.h"

#include "games/ui/GameViewStyle.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

using gameview::shown;

namespace {

// A button title that shows every "&" instead of making a mnemonic of it.
QString literalTitle(const QString& text)
{
    QString t = text;
    // "R&D" becomes "R&&D", which a button shows as R&D with no mnemonic.
    return t.replace('&', "&&");
}

QPushButton* makeButton(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // Without focus these buttons never take Space or digit keys from the panel, and without
    // auto-default Return never presses them.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setMinimumWidth(120);
    b->hide();
    return b;
}

} // namespace

FlashGameView::FlashGameView(FlashGame& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setObjectName("mGame3View");
    setMinimumSize(480, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);

    mDescriptionText = new QLabel(this);
    mDescriptionText->setObjectName("mDescriptionText");
    mDescriptionText->setTextFormat(Qt::PlainText);
    mDescriptionText->setAlignment(Qt::AlignCenter);
    mDescriptionText->setWordWrap(true);
    QFont f = mDescriptionText->font();
    f.setBold(true);
    mDescriptionText->setFont(f);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (size_t k = 0; k < mAnswerButton.size(); ++k) {
        mAnswerButton[k] = makeButton(QString("mAnswer%1Button").arg(k + 1), this);
        buttons->addWidget(mAnswerButton[k]);
        // The board is read at click time, so the text sent is choice k as it stands then.
        connect(mAnswerButton[k], &QPushButton::clicked, this, [this, k] {
            // The choice itself, never the button's title.
            emit answered(shown(m_game.board().choices[k]));
        });
    }
    buttons->addStretch(1);

    mAnswerEdit = new QLineEdit(this);
    mAnswerEdit->setObjectName("mAnswerEdit");
    mAnswerEdit->setMinimumWidth(260);
    // Kept disabled while hidden; sync enables it only for a typed question and checks isEnabled
    // to know whether it must be torn down.
    mAnswerEdit->setEnabled(false);
    mAnswerEdit->hide();
    mAnswerEdit->installEventFilter(this);
    mOKButton = makeButton("mOKButton", this);
    mOKButton->setText(tr("OK"));
    mOKButton->setMinimumWidth(80);
    connect(mOKButton, &QPushButton::clicked, this, &FlashGameView::sendTyped);
    auto* entry = new QHBoxLayout;
    entry->addStretch(1);
    entry->addWidget(mAnswerEdit);
    entry->addWidget(mOKButton);
    entry->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(mDescriptionText);
    layout->addLayout(buttons);
    layout->addLayout(entry);
    layout->setContentsMargins(12, 12, 12, 16);

    // Tells the engine the size before any resize event arrives.
    m_game.setViewSize(width(), height());
}

void FlashGameView::sendTyped()
{
    // A press of OK after the typed question has ended sends nothing.
    if (m_game.board().question == FlashQuestion::Typed)
        emit answered(mAnswerEdit->text());
}

bool FlashGameView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mAnswerEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and keypad Enter answer.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sendTyped();
            return true; // taken here: the dialog's default button never sees it
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FlashGameView::sync()
{
    const FlashBoard& b = m_game.board();
    QPalette pal = mDescriptionText->palette();
    pal.setColor(QPalette::WindowText, gameview::ink(m_game.options().colors));
    mDescriptionText->setPalette(pal);
    mDescriptionText->setText(QString::fromStdString(b.description));
    mDescriptionText->setVisible(!b.description.empty());

    const bool choices = b.question == FlashQuestion::Choices;
    for (size_t k = 0; k < mAnswerButton.size(); ++k) {
        if (choices)
            mAnswerButton[k]->setText(literalTitle(shown(b.choices[k])));
        mAnswerButton[k]->setVisible(choices);
    }

    const bool typed = b.question == FlashQuestion::Typed;
    // The question number tells a new typed question from the same one seen on a later tick, so
    // ticks while typing keep the text and only a new question clears it.
    if (typed && b.questionNumber != m_shownQuestion) {
        // A new question: an empty field that takes the typing.
        mAnswerEdit->clear();
        mAnswerEdit->setEnabled(true);
        mAnswerEdit->show();
        mOKButton->show();
        // Focus plus selection sends the next keystrokes into the field, replacing anything left
        // there.
        mAnswerEdit->setFocus();
        mAnswerEdit->selectAll();
    } else if (!typed && mAnswerEdit->isEnabled()) {
        mAnswerEdit->clear();
        mAnswerEdit->setEnabled(false);
        mAnswerEdit->hide();
        mOKButton->hide();
    }
    m_shownQuestion = b.questionNumber;
    update();
}

void FlashGameView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_game.setViewSize(width(), height());
}

void FlashGameView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int colors = m_game.options().colors;
    p.fillRect(rect(), gameview::background(colors));
    const FlashBoard& b = m_game.board();
    // Only state 3 shows the flash; in any other state just the background and the child widgets
    // appear.
    if (b.state != 3)
        return;
    const QFont font = gameview::font();
    p.setFont(font);
    p.setPen(gameview::ink(colors));
    const QFontMetricsF fm(font);
    // flashBox.y is the top of the text; the ascent turns it into a baseline.
    p.drawText(QPointF(b.flashBox.x, b.flashBox.y + fm.ascent()), shown(b.flashText));
}

} // namespace qor
