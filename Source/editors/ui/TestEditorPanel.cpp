/*
 * Builds the modal comprehension test editor, with a title label, the story view, a quiz group
 * holding one question field and three choice rows, move buttons and the shared editor buttons,
 * all over a TestEditorModel that reaches the view through an EditorPanelHost. The user's edits go
 * to the model through the fields' edit signals. Every refresh comes back through updateChoice,
 * which reads the model's QuizPageView and rewrites all the quiz widgets. Commands and moves call
 * the model first, then redraw the page and put the keyboard focus where the model's quiz says.
 */
#include "editors/ui/TestEditorPanel.h"

#include "editors/ui/EditorWidgets.h"

#include "tests/ui/TimedQuizPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QValidator>
#include <QVBoxLayout>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Questions and choices take only what the quiz file can store: a
// character Mac OS Roman lacks is not typed in at all.
class StorableText final : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit reject the keystroke or paste outright; the cursor position is
    // not used.
    State validate(QString& input, int&) const override
    {
        return firstUnstorableCharacter(input.toStdString()) ? Invalid : Acceptable;
    }
};

} // namespace

TestEditorPanel::TestEditorPanel(QWidget* parent, const std::string& externalFolder, CurrentPrefs& prefs)
    : QDialog(parent)
{
    setObjectName("CreateEditCompTestPanel");
    setWindowTitle(tr("Comprehension Test Editor"));
    setModal(true);

    mTitleText = new QLabel(this);
    mTitleText->setObjectName("mTitleText");
    mTextView = new QPlainTextEdit(this);
    mTextView->setObjectName("mTextView");
    mTextView->setFont(QFont("Helvetica", 12));
    mTextView->setTabChangesFocus(true);
    auto* storyLabel = new QLabel(tr("S&tory:"), this);
    storyLabel->setBuddy(mTextView);
    // The model holds the host by reference, so the host is made first, and because m_host is
    // declared before m_model, the model is destroyed before the host.
    m_host = std::make_unique<EditorPanelHost>(this, mTextView, editorKind(EditorKindId::CompTest), externalFolder,
                                               prefs);
    m_model = std::make_unique<TestEditorModel>(*m_host, externalFolder);

    // The quiz: the question, then three rows of radio, arrow and choice.
    auto* quiz = new QGroupBox(tr("Quiz"), this);
    auto* grid = new QGridLayout(quiz);
    // One validator, owned by the panel, serves the question field and all three choice fields.
    auto* validator = new StorableText(this);
    auto field = [&](const char* name) {
        auto* f = new QLineEdit(quiz);
        f->setObjectName(name);
        f->setMaxLength(static_cast<int>(QuizPageModel::kTextCharacters));
        f->setValidator(validator);
        return f;
    };
    auto* questionLabel = new QLabel(tr("Q&uestion"), quiz);
    mQuestionNumberText = new QLabel(quiz);
    mQuestionNumberText->setObjectName("mQuestionNumberText");
    mQuestionText = field("mQuestionText");
    questionLabel->setBuddy(mQuestionText);
    grid->addWidget(questionLabel, 0, 0);
    grid->addWidget(mQuestionNumberText, 0, 1);
    grid->addWidget(mQuestionText, 0, 2);
    mAnswerRadioMatrix = new QButtonGroup(this);
    // All three arrow labels share one pixmap; updateChoice shows only the arrow beside the
    // checked radio.
    const QPixmap arrow = correctChoiceArrow();
    static const char* const kRadios[] = {"mAnswer1Radio", "mAnswer2Radio", "mAnswer3Radio"};
    static const char* const kArrows[] = {"mAnswer1ArrowImage", "mAnswer2ArrowImage", "mAnswer3ArrowImage"};
    static const char* const kFields[] = {"mAnswer1Text", "mAnswer2Text", "mAnswer3Text"};
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        auto* radio = new QRadioButton(quiz);
        radio->setObjectName(kRadios[k]);
        radio->setToolTip(tr("The correct choice (Alt+%1)").arg(i + 1));
        // The button's id is its row, 0 to 2, and idClicked passes that id on to answerRadio.
        mAnswerRadioMatrix->addButton(radio, i);
        auto* arrowLabel = new QLabel(quiz);
        arrowLabel->setObjectName(kArrows[k]);
        arrowLabel->setPixmap(arrow);
        arrowLabel->setFixedWidth(24);
        mAnswerRadio[k] = radio;
        mAnswerArrow[k] = arrowLabel;
        mAnswerText[k] = field(kFields[k]);
        grid->addWidget(arrowLabel, i + 1, 0, Qt::AlignRight);
        grid->addWidget(radio, i + 1, 1);
        grid->addWidget(mAnswerText[k], i + 1, 2);
        // textEdited fires only for the user's typing, not for setText in updateChoice, so
        // redrawing the page does not feed the model's own text back to it as an edit.
        connect(mAnswerText[k], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_model->choiceEdited(i, text.toStdString()); });
        // The keyboard's way to the radios.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
        // click emits clicked, which the group turns into idClicked, so Alt+1 to Alt+3 take the
        // same path as a mouse click.
        connect(key, &QShortcut::activated, radio, &QRadioButton::click);
    }
    connect(mAnswerRadioMatrix, &QButtonGroup::idClicked, this, [this](int i) {
        m_model->answerRadio(i);
        updateChoice();
    });
    connect(mQuestionText, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model->questionEdited(text.toStdString()); });
    mCorrectAnswerText = new QLabel(quiz);
    mCorrectAnswerText->setObjectName("mCorrectAnswerText");
    grid->addWidget(mCorrectAnswerText, 4, 2);
    grid->setColumnStretch(2, 1);

    auto* moves = new QHBoxLayout;
    auto addMove = [&](const QString& title, const char* name, bool (QuizPageModel::*m)()) {
        auto* b = new QPushButton(title, quiz);
        b->setObjectName(name);
        b->setAutoDefault(false);
        // Each button carries a QuizPageModel member, and move redraws the page only when that
        // member returns true.
        connect(b, &QPushButton::clicked, this, [this, m] { move(m); });
        moves->addWidget(b);
    };
    addMove(tr("&Previous Question"), "mPreviousQuestionButton", &QuizPageModel::previousQuestion);
    addMove(tr("Ne&xt Question"), "mNextQuestionButton", &QuizPageModel::nextQuestion);
    moves->addStretch(1);
    addMove(tr("Pre&vious Choices"), "mPreviousChoicesButton", &QuizPageModel::previousChoices);
    addMove(tr("Next &Choices"), "mNextChoicesButton", &QuizPageModel::nextChoices);
    grid->addLayout(moves, 5, 0, 1, 3);

    QHBoxLayout* buttons = editorButtonRow(this, [this](EditorCommand command) { run(command); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(storyLabel);
    layout->addWidget(mTextView, 1);
    layout->addWidget(quiz);
    layout->addLayout(buttons);
    resize(720, 640);

    // Tab runs from the story to the question, then through the three choices in order.
    setTabOrder(mTextView, mQuestionText);
    setTabOrder(mQuestionText, mAnswerText[0]);
    setTabOrder(mAnswerText[0], mAnswerText[1]);
    setTabOrder(mAnswerText[1], mAnswerText[2]);

    connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        // Text set while the host is loading a file is not an edit, so only changes made outside
        // loading reach the model.
        if (!m_host->loading())
            m_model->textChanged();
    });
    // Called last, once every signal is connected, so the first page drawn comes from the model's
    // fresh state.
    initialize();
}

void TestEditorPanel::initialize()
{
    m_model->initialize();
    mTitleText->setText(q(m_model->titleLine()));
    updateChoice();
    mTextView->setFocus();
}

void TestEditorPanel::updateChoice()
{
    const QuizPageView v = m_model->quiz().view();
    mQuestionNumberText->setText(q(v.number));
    mQuestionText->setText(q(v.question));
    // The group lets no radio be checked only while it is not exclusive.
    mAnswerRadioMatrix->setExclusive(false);
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        mAnswerRadio[k]->setText(q(v.letters[k]));
        // A checked value outside 0 to 2 leaves every radio unchecked and every arrow hidden.
        mAnswerRadio[k]->setChecked(v.checked == i);
        mAnswerArrow[k]->setVisible(v.checked == i);
        mAnswerText[k]->setText(q(v.choices[k]));
    }
    mAnswerRadioMatrix->setExclusive(true);
    mCorrectAnswerText->setText(q(v.correctLine));
}

void TestEditorPanel::applyFocus()
{
    switch (m_model->quiz().focus()) {
    case QuizFocus::Story:
        mTextView->setFocus();
        break;
    case QuizFocus::Question:
        mQuestionText->setFocus();
        break;
    case QuizFocus::Choice:
        // focusChoice indexes mAnswerText directly, so it must be 0 to 2 here.
        mAnswerText[static_cast<size_t>(m_model->quiz().focusChoice())]->setFocus();
        break;
    case QuizFocus::None:
        break;
    }
}

void TestEditorPanel::move(bool (QuizPageModel::*m)())
{
    if ((m_model->quiz().*m)()) {
        updateChoice();
        applyFocus();
    }
}

void TestEditorPanel::run(bool (ContentEditorModel::*command)())
{
    // A command that points at a problem moves the page there.
    const int question = m_model->quiz().currentQuestion();
    const int page = m_model->quiz().currentPage();
    // Showing the current page again with QuizFocus::None clears any earlier focus, so applyFocus
    // afterwards moves the keyboard only when the command itself has set a focus.
    m_model->quiz().show(question, page, QuizFocus::None);
    ((*m_model).*command)();
    mTitleText->setText(q(m_model->titleLine()));
    updateChoice();
    // The dialogs and alerts a command ran have gone: the editor takes the
    // keyboard back (a desktop without a window manager does not give it).
    activateWindow();
    applyFocus();
}

void TestEditorPanel::done(int result)
{
    // Escape and the close box also reach this method, because QDialog's reject calls done;
    // doneButton returning true lets the dialog close.
    if (m_model->doneButton()) {
        QDialog::done(result);
        return;
    }
    // Refused: the panel stays open, and its page, window and focus are restored from the model.
    updateChoice();
    activateWindow();
    applyFocus();
}

} // namespace qor
