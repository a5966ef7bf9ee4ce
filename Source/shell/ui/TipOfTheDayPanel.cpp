/*
 * A modal Qt dialog over a TipOfTheDay model. The Previous and Next buttons move the model and
 * then redraw the label from it; OK hands the check box's state to the model and accepts.
 * initialize must come before showing: it prepares the model, sets the check box and the text,
 * sizes the panel and centres it. runTipOfTheDay does those steps in order and blocks in exec.
 */
#include "shell/ui/TipOfTheDayPanel.h"

#include "shell/ObjUtils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TipOfTheDayPanel::TipOfTheDayPanel(WizardSettings& settings, QWidget* parent) : QDialog(parent), m_tip(settings)
{
    setObjectName(QStringLiteral("TipOfTheDayPanel"));
    setWindowTitle(tr("Tip of the Day"));
    setModal(true);

    auto* heading = new QLabel(tr("Did you know...?"), this);
    QFont big = heading->font();
    big.setBold(true);
    // The heading is bold and four points larger than the label's default font.
    big.setPointSize(big.pointSize() + 4);
    heading->setFont(big);
    mTextView = new QLabel(this);
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setWordWrap(true);
    mTextView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mTextView->setFont(QFont(QString::fromStdString(ObjUtils::fontWithName("Helvetica")), 12));
    // The minimum size keeps adjustSize in initialize from shrinking the panel to fit a short tip.
    mTextView->setMinimumSize(380, 110);
    mTextView->setFrameShape(QFrame::StyledPanel);
    mTextView->setMargin(10);
    mTextView->setAutoFillBackground(true);
    QPalette paper = mTextView->palette();
    paper.setColor(QPalette::Window, QColor(255, 253, 240));
    paper.setColor(QPalette::WindowText, QColor(30, 30, 36));
    mTextView->setPalette(paper);

    mShowTipRadio = new QCheckBox(tr("&Show tips at startup"), this);
    mShowTipRadio->setObjectName(QStringLiteral("mShowTipRadio"));
    mPreviousButton = new QPushButton(tr("&Previous"), this);
    mPreviousButton->setObjectName(QStringLiteral("mPreviousButton"));
    // Without autoDefault, a focused Previous or Next does not take over Return, which stays with
    // OK, the default button.
    mPreviousButton->setAutoDefault(false);
    mNextButton = new QPushButton(tr("&Next"), this);
    mNextButton->setObjectName(QStringLiteral("mNextButton"));
    mNextButton->setAutoDefault(false);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName(QStringLiteral("mOKButton"));
    mOKButton->setDefault(true);

    // The model moves first, then refresh reads its new text into the label.
    connect(mPreviousButton, &QPushButton::clicked, this, [this] {
        m_tip.previous();
        refresh();
    });
    connect(mNextButton, &QPushButton::clicked, this, [this] {
        m_tip.next();
        refresh();
    });
    // The check box is read before accept closes the panel. Closing it any other way calls no ok.
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        m_tip.ok(mShowTipRadio->isChecked());
        accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mShowTipRadio);
    buttons->addStretch();
    buttons->addWidget(mPreviousButton);
    buttons->addWidget(mNextButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
}

void TipOfTheDayPanel::initialize(const QRect& around)
{
    // The model is initialized before anything is read from it: the start-up switch and the text
    // both come from its prepared state.
    m_tip.initialize();
    mShowTipRadio->setChecked(m_tip.showAtStartup());
    refresh();
    // The panel is sized before centring, because the move below uses its final width and height.
    // Example: around (100, 100, 800, 600) with a 420 x 220 panel gives x = 100 + 190 = 290 and y
    // = 100 + 190 = 290.
    adjustSize();
    // An empty frame leaves the panel where Qt places it.
    if (!around.isEmpty())
        move(around.x() + (around.width() - width()) / 2, around.y() + (around.height() - height()) / 2);
    raise();
}

void TipOfTheDayPanel::refresh()
{
    mTextView->setText(QString::fromStdString(m_tip.text()));
}

void runTipOfTheDay(WizardSettings& settings, const QRect& around, QWidget* parent)
{
    // The panel lives on the stack; exec returns when the reader closes it, and the panel goes
    // with the call.
    TipOfTheDayPanel panel(settings, parent);
    panel.initialize(around);
    panel.exec();
}

}  // namespace qor
