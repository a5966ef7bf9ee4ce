#include "tests/ui/TimedReadTestPanel.h"

#include "base/Encoding.h"
#include "display/ui/QtFontNames.h"
#include "shell/Messages.h"
#include "tests/ui/TimedQuizPanel.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The story as characters, its line breaks as the text view knows them.
QString storyText(const TextBuffer& story)
{
    std::string utf8 = toUtf8(story.view(), story.encoding());
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            out += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else {
            out += utf8[i];
        }
    }
    return QString::fromStdString(out);
}

// The story's text view: its lines start at the very top of the text area
// (the room around the text is margin of the view, not of the document), so
// a text area a whole number of lines high shows whole lines wherever the
// reader scrolls to.
class StoryView final : public QPlainTextEdit {
public:
    static constexpr int kMargin = 6;
    explicit StoryView(QWidget* parent) : QPlainTextEdit(parent)
    {
        document()->setDocumentMargin(0);
        setViewportMargins(kMargin, kMargin, kMargin, kMargin);
    }
    // The height of the part of the view that shows lines.
    int textAreaHeight() const { return height() - 2 * frameWidth() - 2 * kMargin; }
};

}  // namespace

TimedReadTestPanel::TimedReadTestPanel(TimedReadTest& test, QuizModel& quiz, const TextBuffer& story,
                                       const StoryFont& font, bool hideBackToStory, QWidget* parent)
    : QDialog(parent), m_test(test), m_quiz(quiz)
{
    setModal(true);
    setObjectName("TimedReadTestPanel");
    setWindowTitle(tr("Self-Paced Test"));
    mTitle = new QLabel(QString::fromStdString(formatMessage("Timed Test in Normal Read Mode\nStory Set: %s, Story: %s",
                                                             {test.setName(), test.storyName()})),
                        this);
    mTitle->setObjectName("mTitle");
    mText = new StoryView(this);
    mText->setObjectName("mText");
    mText->setReadOnly(true);
    mText->setFocusPolicy(Qt::NoFocus);
    mText->setFont(fontForStoredName(font.name, font.size > 0 ? font.size : 18));
    mText->setPlainText(storyText(story));
    mBusy = new QProgressBar(this);
    mBusy->setRange(0, 0);
    mBusy->setMaximumWidth(120);
    mBusy->setTextVisible(false);
    mDone = new QPushButton(tr("Done"), this);
    mDone->setObjectName("mDone");
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");
    mBackToQuiz = new QPushButton(tr("Back to Quiz"), this);
    mBackToQuiz->setObjectName("mBackToQuiz");
    for (QPushButton* b : {mDone, mCancel, mBackToQuiz})
        b->setFocusPolicy(Qt::NoFocus);
    mDone->setDefault(true);
    mBackToQuiz->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mBusy);
    buttons->addStretch();
    buttons->addWidget(mCancel);
    buttons->addWidget(mDone);
    buttons->addWidget(mBackToQuiz);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitle);
    layout->addWidget(mText, 1);
    layout->addLayout(buttons);
    resize(606, 423);
    fitToScreen();

    m_quizPanel = new TimedQuizPanel(quiz, test.setName(), test.storyName(), false, hideBackToStory, parent);
    auto toQuiz = [this] {
        m_test.stopReading();
        accept();
    };
    connect(mDone, &QPushButton::clicked, this, toQuiz);
    connect(mBackToQuiz, &QPushButton::clicked, this, toQuiz);
    connect(mCancel, &QPushButton::clicked, this, &TimedReadTestPanel::reject);
}

TimedReadTestPanel::~TimedReadTestPanel()
{
    delete m_quizPanel;
}

void TimedReadTestPanel::fitToScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int w = std::min(640, area.width());
    const int x = area.x() + (area.width() - w) / 2;
    setGeometry(x, area.y(), w, area.height());
    // The text area gives up what a whole line does not fill.
    layout()->activate();
    const int line = static_cast<int>(std::ceil(QFontMetricsF(mText->font()).lineSpacing()));
    const int text = static_cast<StoryView*>(mText)->textAreaHeight();
    if (line > 0 && text > line)
        setGeometry(x, area.y(), w, area.height() - text % line);
}

void TimedReadTestPanel::runTest()
{
    mText->verticalScrollBar()->setValue(0);
    while (m_test.running()) {
        m_cancelPressed = false;
        exec();
        if (m_cancelPressed || !m_test.running())
            break;
        m_quizPanel->setCompTime(m_test.wpm());
        const QuizEnd end = m_quizPanel->runQuiz();
        if (m_test.quizEnded(end, m_quiz.percent()))
            break;
        // Back to the story: the clock runs again; Back to Quiz is the way on.
        mDone->hide();
        mCancel->hide();
        mBackToQuiz->show();
        mBackToQuiz->setDefault(true);
    }
}

void TimedReadTestPanel::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = mText->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        (mBackToQuiz->isVisible() ? mBackToQuiz : mDone)->click();
        return;
    case Qt::Key_Escape:
        // Escape is Cancel's key; once back from the quiz Cancel is hidden
        // and the way out is through the quiz.
        if (mCancel->isHidden())
            return;
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void TimedReadTestPanel::reject()
{
    // Cancel, Escape or the close box while reading: logged as cancelled.
    m_cancelPressed = true;
    m_test.cancel();
    QDialog::reject();
}

}  // namespace qor
