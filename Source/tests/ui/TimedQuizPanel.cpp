/*
 * Builds the quiz dialog. QuizView turns each model question into a wrapped label and an exclusive
 * group of radio rows, with a hidden arrow beside the correct row; TimedQuizPanel puts it in a
 * scroll area with a title, a results strip and buttons. All answer state lives in QuizModel:
 * clicks and keys change the model, then refresh redraws from it. okPressed moves the model to
 * scored, after which the rows are disabled and the results appear. m_end records how the dialog
 * closed so that runQuiz can return it.
 */
#include "tests/ui/TimedQuizPanel.h"

#include "base/Encoding.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qor {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A question or choice line, in the encoding its quiz file was read in.
QString quizText(const std::string& bytes, TextEncoding encoding)
{
    // Lines are converted from their file's encoding to UTF-8 before becoming a QString.
    return QString::fromStdString(toUtf8(bytes, encoding));
}

}  // namespace

QPixmap correctChoiceArrow()
{
    // Draws a right-pointing arrow on a transparent pixmap: the shaft runs from x 1 to 11 between
    // y 6 and 11, and the head widens to y 1..16 at x 11 and ends in a tip at (20, 8.5).
    QPixmap pm(21, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1, 6);
    path.lineTo(11, 6);
    path.lineTo(11, 1);
    path.lineTo(20, 8.5);
    path.lineTo(11, 16);
    path.lineTo(11, 11);
    path.lineTo(1, 11);
    path.closeSubpath();
    p.fillPath(path, QColor(0, 150, 60));
    return pm;
}

// --- the page of questions ------------------------------------------------------------------

QuizView::QuizView(QuizModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName("QuizView");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(7, 8, 7, 8);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    // Column 0 is at least as wide as the 21-point arrow, so showing the arrows does not shift the
    // choices; column 1 takes the spare width.
    layout->setColumnMinimumWidth(0, 21);
    layout->setColumnStretch(1, 1);
    const QPixmap pm = correctChoiceArrow();
    int gridRow = 0;
    for (int q = 0; q < model.questionCount(); ++q) {
        const QuizQuestion& question = model.question(q);
        auto* label = new QLabel(quizText(question.text, model.encoding()), this);
        label->setWordWrap(true);
        label->setObjectName(QString("question%1").arg(q));
        // gridRow counts grid rows, with a 12-point spacer row before every question but the
        // first. For example, two questions of three choices each use label 0, choices 1-3, spacer
        // 4, label 5, choices 6-8, and the stretch goes in row 9.
        if (gridRow > 0)
            layout->setRowMinimumHeight(gridRow++, 12);
        layout->addWidget(label, gridRow++, 0, 1, 2);
        m_labels.push_back(label);

        // Each button's id is its choice index, so idClicked hands the choice row straight to the
        // model.
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        // There is one arrow per question, laid out only in column 0 of the row whose index equals
        // question.correct.
        auto* arrowLabel = new QLabel(this);
        arrowLabel->setPixmap(pm);
        arrowLabel->hide();
        for (int row = 0; row < static_cast<int>(question.choices.size()); ++row) {
            auto* button =
                new QRadioButton(quizText(question.choices[static_cast<size_t>(row)], model.encoding()), this);
            // The radio buttons take no focus, so keys reach the panel's keyPressEvent for answer
            // keys and Up/Down.
            button->setFocusPolicy(Qt::NoFocus);
            group->addButton(button, row);
            if (row == question.correct)
                layout->addWidget(arrowLabel, gridRow, 0, Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(button, gridRow++, 1);
        }
        // q is captured by value. A click records the choice, makes that question current, and
        // refresh redraws every group so the bold label follows.
        connect(group, &QButtonGroup::idClicked, this, [this, q](int row) {
            m_model.choose(q, row);
            m_model.setCurrent(q);
            refresh();
        });
        m_groups.push_back(group);
        m_arrows.push_back(arrowLabel);
    }
    // The stretch below the last row keeps the questions packed at the top of the page.
    layout->setRowStretch(gridRow, 1);
    refresh();
}

void QuizView::refresh()
{
    for (int q = 0; q < static_cast<int>(m_groups.size()); ++q) {
        QButtonGroup* group = m_groups[static_cast<size_t>(q)];
        const int chosen = m_model.chosen(q);
        // A negative chosen value means the question is unanswered.
        if (chosen < 0) {
            // An exclusive group cannot clear itself: clear it for a moment.
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons())
                b->setChecked(false);
            group->setExclusive(true);
        } else if (QAbstractButton* b = group->button(chosen)) {
            b->setChecked(true);
        }
        QFont f = m_labels[static_cast<size_t>(q)]->font();
        // Only the current question is bold, and only until scoring; once scored, every row is
        // disabled.
        f.setBold(q == m_model.current() && !m_model.scored());
        m_labels[static_cast<size_t>(q)]->setFont(f);
        for (QAbstractButton* b : group->buttons())
            b->setEnabled(!m_model.scored());
    }
}

void QuizView::showCorrectAnswers()
{
    // This runs after the model has scored, so the refresh that follows also disables all rows.
    for (QLabel* a : m_arrows)
        a->show();
    refresh();
}

QRadioButton* QuizView::choiceButton(int question, int row) const
{
    // Out-of-range questions give null, and button() gives null for an unknown row.
    if (question < 0 || question >= static_cast<int>(m_groups.size()))
        return nullptr;
    return qobject_cast<QRadioButton*>(m_groups[static_cast<size_t>(question)]->button(row));
}

QLabel* QuizView::questionLabel(int question) const
{
    if (question < 0 || question >= static_cast<int>(m_labels.size()))
        return nullptr;
    return m_labels[static_cast<size_t>(question)];
}

int QuizView::questionTop(int question) const
{
    const QLabel* l = questionLabel(question);
    // The y position is relative to the QuizView, which is the scroll area's widget; out-of-range
    // questions give 0.
    return l ? l->y() : 0;
}

// --- the panel --------------------------------------------------------------------------------

TimedQuizPanel::TimedQuizPanel(QuizModel& model, const std::string& setName, const std::string& storyName,
                               bool forced, bool hideBackToStory, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setModal(true);
    setObjectName("TimedQuizPanel");
    setWindowTitle(tr("Quiz"));
    auto* title = new QLabel(
        text(formatMessage("Quiz for Story\n\nStory Set: %s, Story: %s", {setName, storyName})), this);
    title->setObjectName("mTitle");
    title->setWordWrap(true);

    m_view = new QuizView(model, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);

    // The results strip stays hidden until okPressed scores the quiz.
    mResults = new QWidget(this);
    mResultSpeed = new QLabel(mResults);
    mResultSpeed->setObjectName("mResultSpeed");
    mResultPercent = new QLabel(mResults);
    mResultPercent->setObjectName("mResultPercent");
    QFont big = mResultPercent->font();
    // The percentage is 1.6 times the default size and bold; for example, 10 points becomes 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    mResultPercent->setFont(big);
    auto* legendArrow = new QLabel(mResults);
    legendArrow->setPixmap(correctChoiceArrow());
    mLegend = new QLabel(tr("Correct answer"), mResults);
    auto* results = new QHBoxLayout(mResults);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(legendArrow);
    results->addWidget(mLegend);
    results->addStretch();
    results->addWidget(mResultSpeed);
    results->addSpacing(16);
    results->addWidget(mResultPercent);
    mResults->hide();

    mOK = new QPushButton(tr("OK"), this);
    mOK->setObjectName("mOK");
    mOK->setDefault(true);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");
    mBack = new QPushButton(tr("Back to Story"), this);
    mBack->setObjectName("mBack");
    // The buttons take no focus, so Return reaches keyPressEvent and goes to okPressed.
    for (QPushButton* b : {mOK, mCancel, mBack})
        b->setFocusPolicy(Qt::NoFocus);
    // Back to Story is offered only in non-forced quizzes the site does not hide it in; runQuiz
    // also hides it once the quiz is scored.
    m_backShown = !forced && !hideBackToStory;
    mBack->setVisible(m_backShown);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mBack);
    buttons->addStretch();
    buttons->addWidget(mCancel);
    buttons->addWidget(mOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(mResults);
    layout->addLayout(buttons);
    resize(620, 560);

    connect(mOK, &QPushButton::clicked, this, &TimedQuizPanel::okPressed);
    connect(mCancel, &QPushButton::clicked, this, &TimedQuizPanel::reject);
    // This calls QDialog::done directly rather than the overridden reject, so m_end stays
    // BackToStory instead of being overwritten.
    connect(mBack, &QPushButton::clicked, this, [this] {
        m_end = QuizEnd::BackToStory;
        QDialog::done(Rejected);
    });
}

QuizEnd TimedQuizPanel::runQuiz()
{
    // m_end is reset on every run, because the same panel can be run again after a return to the
    // story. The Back button is re-evaluated and the page scrolled to the top for the same reason.
    m_end = QuizEnd::Canceled;
    mBack->setVisible(m_backShown && !m_model.scored());
    m_view->refresh();
    m_scroll->verticalScrollBar()->setValue(0);
    exec();
    return m_end;
}

void TimedQuizPanel::okPressed()
{
    // The second OK, after scoring, closes the dialog as Done.
    if (m_model.scored()) {
        m_end = QuizEnd::Done;
        QDialog::done(Accepted);
        return;
    }
    // When score() fails, the current question moves to the first unanswered one and is scrolled
    // into view.
    if (!m_model.score()) {
        QorAlert::message(MessageTables::localizedString("NotAnswered", table::kError), kAlertOK,
                          kSeverityWarning);
        m_model.setCurrent(m_model.firstUnanswered());
        showCurrent();
        return;
    }
    m_view->showCorrectAnswers();
    // m_compTime comes from setCompTime and stays 0 if that was never called. The percent format
    // gives "80%" for 80.
    mResultSpeed->setText(text(formatMessage("%d Words Per Minute", {m_compTime})));
    mResultPercent->setText(text(formatMessage("%d%c", {m_model.percent(), '%'})));
    mResults->show();
    // After scoring, OK is the only button left.
    mCancel->hide();
    mBack->hide();
}

void TimedQuizPanel::showCurrent()
{
    m_view->refresh();
    if (QLabel* l = m_view->questionLabel(m_model.current()))
        m_scroll->ensureWidgetVisible(l, 0, 40);
}

void TimedQuizPanel::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    // Only a single ASCII character goes to the model's answerKey. If the model takes it as an
    // answer, the view redraws and scrolls to whatever question is now current.
    if (t.size() == 1 && t[0].unicode() < 128 && m_model.answerKey(static_cast<char>(t[0].unicode()))) {
        showCurrent();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        // The current question steps by one; keeping the index in range is left to setCurrent.
        m_model.setCurrent(m_model.current() - 1);
        showCurrent();
        return;
    case Qt::Key_Down:
        m_model.setCurrent(m_model.current() + 1);
        showCurrent();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        okPressed();
        return;
    default:
        // Other keys, Escape among them, go to QDialog, which routes Escape to reject.
        QDialog::keyPressEvent(event);
    }
}

void TimedQuizPanel::reject()
{
    // Cancel, Escape or the close box; after scoring the score stands.
    m_end = m_model.scored() ? QuizEnd::Done : QuizEnd::Canceled;
    QDialog::reject();
}

}  // namespace qor
