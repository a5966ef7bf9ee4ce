/*
 * Builds the two dialogs shown before a comprehension test and the test list they share. Each
 * widget holds references to its model objects: PreTestChooser, plus OptionSetChoice and
 * ForcedSpeedChoice for the forced-speed panel. Widget signals write the reader's edits into those
 * models. reload() and refresh() then read the models back into the widgets under QSignalBlocker,
 * so the rebuild does not feed back into the models. A caller builds a panel, calls initialize()
 * to open the models and fill the controls, runs exec(), and then reads chosenTest() or choice().
 * Those results reflect model state only after Begin accepted the dialog.
 */
#include "tests/ui/PreTestPanels.h"

#include "display/OptionsRecord.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qor {

namespace {

// Every model string reaches a widget through this conversion.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The marks of the "Read" column: a ticked box and an empty one.
QIcon markIcon(bool ticked)
{
    // The pixmap starts transparent, so only the rounded white box shows. The green tick is drawn
    // over the box only when ticked is true.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (ticked) {
        p.setPen(QPen(QColor(0, 140, 50), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12.5, 4.5)}));
    }
    return QIcon(pm);
}

}  // namespace

// --- the test list ----------------------------------------------------------------------------

PreTestTestList::PreTestTestList(PreTestChooser& model, const QString& takenColumn, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    // The table has two columns: the story name, which stretches, and the taken mark, which is
    // sized to its contents. The caller names the mark column, for example "Read" or "completed".
    mSetMenu = new QComboBox(this);
    mSetMenu->setObjectName("mSetMenu");
    mTable = new QTableWidget(0, 2, this);
    mTable->setObjectName("mTestTable");
    mTable->setHorizontalHeaderLabels({tr("Story"), takenColumn});
    mTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mTable->verticalHeader()->hide();
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the set pop-up and the buttons (its cells hold
    // nothing to edit).
    mTable->setTabKeyNavigation(false);

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(tr("Test set:"), this));
    setRow->addWidget(mSetMenu, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(setRow);
    layout->addWidget(mTable, 1);

    // The model learns the new set first, then reload() rebuilds the table from that set's items.
    // reload() blocks this menu's signals, so its own setCurrentIndex does not re-enter this
    // handler.
    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        reload();
    });
    // currentCellChanged passes the current row first, and the lambda takes only that. The model
    // records the row, and selectionChanged lets the owning panel re-evaluate its Begin button.
    connect(mTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_model.selectItem(row);
        emit selectionChanged();
    });
    // A double click emits chosen, which both panels connect to their begin().
    connect(mTable, &QTableWidget::cellDoubleClicked, this, [this] { emit chosen(); });
}

// The set menu is rebuilt only when its item count differs from the model's set count. If the
// count is unchanged, the existing names stay. The menu's current index always follows the model's
// selected set.
void PreTestTestList::reload()
{
    {
        QSignalBlocker block(mSetMenu);
        if (mSetMenu->count() != m_model.sets().count()) {
            mSetMenu->clear();
            for (const std::string& name : m_model.sets().names())
                mSetMenu->addItem(qs(name));
        }
        mSetMenu->setCurrentIndex(m_model.selectedSet());
    }
    QSignalBlocker block(mTable);
    // Dropping to zero rows discards the previous set's items before the new row count is laid
    // out.
    mTable->setRowCount(0);
    const QorCat* items = m_model.items();
    // A null item catalogue gives an empty table rather than a crash.
    const int n = items ? items->count() : 0;
    mTable->setRowCount(n);
    // Both icons are painted once per reload and shared by every row.
    const QIcon ticked = markIcon(true);
    const QIcon empty = markIcon(false);
    for (int i = 0; i < n; ++i) {
        mTable->setItem(i, 0, new QTableWidgetItem(qs(items->getStringAtIndex(i))));
        auto* mark = new QTableWidgetItem(m_model.taken(i) ? ticked : empty, QString());
        // The taken flag is also stored as a bool under Qt::UserRole, so it can be read back
        // without inspecting the icon.
        mark->setData(Qt::UserRole, m_model.taken(i));
        mTable->setItem(i, 1, mark);
    }
    // A negative selected item leaves no current row. Otherwise the row is made current and
    // centred. The table's signals are blocked, so setCurrentCell does not call selectItem back.
    if (m_model.selectedItem() >= 0) {
        mTable->setCurrentCell(m_model.selectedItem(), 0);
        mTable->scrollToItem(mTable->item(m_model.selectedItem(), 0), QAbstractItemView::PositionAtCenter);
    }
    // Emitted explicitly because the blocked table sent no currentCellChanged. The panel still
    // needs to recompute its Begin button for the reloaded list.
    emit selectionChanged();
}

// --- the self-paced pre-test ------------------------------------------------------------------

PreTestSelfTestPanel::PreTestSelfTestPanel(PreTestChooser& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setModal(true);
    setObjectName("PreTestSelfTestPanel");
    setWindowTitle(tr("Self-Paced Comprehension Test"));
    auto* intro = new QLabel(tr("Choose a story and press Begin. Read it at your own comfortable pace, then "
                                "press Done and answer the questions."),
                             this);
    intro->setWordWrap(true);
    // The self-paced panel labels the mark column "Read".
    m_tests = new PreTestTestList(model, tr("Read"), this);
    mBegin = new QPushButton(tr("Begin"), this);
    mBegin->setObjectName("mBegin");
    mBegin->setDefault(true);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancel);
    buttons->addWidget(mBegin);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_tests, 1);
    layout->addLayout(buttons);
    resize(460, 480);

    // The Begin button is enabled or disabled by the model's okEnabled() after every selection
    // change in the list.
    connect(m_tests, &PreTestTestList::selectionChanged, this, [this] { mBegin->setEnabled(m_model.okEnabled()); });
    connect(m_tests, &PreTestTestList::chosen, this, &PreTestSelfTestPanel::begin);
    connect(mBegin, &QPushButton::clicked, this, &PreTestSelfTestPanel::begin);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The model must be opened before reload(), which fills the menu and table from it. Focus goes to
// the table so the arrow keys choose a test at once.
void PreTestSelfTestPanel::initialize()
{
    m_model.open();
    m_tests->reload();
    m_tests->table()->setFocus();
}

// The dialog closes only when the model's begin() succeeds. Otherwise it stays open on the same
// selection.
void PreTestSelfTestPanel::begin()
{
    if (m_model.begin())
        accept();
}

// Built from the model's current story, quiz, set and story name. It is meaningful after Begin
// accepted the dialog.
ChosenTest PreTestSelfTestPanel::chosenTest() const
{
    return {m_model.storyPath(), m_model.quizPath(), m_model.setName(), m_model.storyName()};
}

// --- the forced-speed pre-test ----------------------------------------------------------------

PreTestForcedSpeedPanel::PreTestForcedSpeedPanel(PreTestChooser& tests, OptionSetChoice& optionSets,
                                                 ForcedSpeedChoice& speed, QWidget* parent)
    : QDialog(parent), m_testModel(tests), m_optionSets(optionSets), m_speed(speed)
{
    setModal(true);
    setObjectName("PreTestForcedSpeedPanel");
    setWindowTitle(tr("Forced-Speed Comprehension Test"));
    // The forced-speed panel labels the mark column "completed".
    m_tests = new PreTestTestList(tests, tr("completed"), this);
    // Built in the order of the Tab key: the tests, the display, the speed,
    // then the buttons.
    QGroupBox* optionsBox = buildOptionsBox();
    QGroupBox* speedBox = buildSpeedBox();

    mBegin = new QPushButton(tr("&Begin"), this);
    mBegin->setObjectName("mBegin");
    mBegin->setDefault(true);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancel);
    buttons->addWidget(mBegin);

    auto* right = new QVBoxLayout;
    right->addWidget(optionsBox);
    right->addWidget(speedBox);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(m_tests, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(860, 480);
    // Must run after every control above exists, since it connects all of them.
    connectControls();
}

// The reading options of the run.
QGroupBox* PreTestForcedSpeedPanel::buildOptionsBox()
{
    // The '&' in each label sets a keyboard mnemonic for the control on that row.
    auto* optionsBox = new QGroupBox(tr("Display"), this);
    mOptionSetMenu = new QComboBox(optionsBox);
    mOptionSetMenu->setObjectName("mOptionSetMenu");
    mOptionMenu = new QComboBox(optionsBox);
    mOptionMenu->setObjectName("mOptionMenu");
    auto* optionsForm = new QFormLayout(optionsBox);
    optionsForm->addRow(tr("Custom option &set:"), mOptionSetMenu);
    optionsForm->addRow(tr("O&ption:"), mOptionMenu);
    return optionsBox;
}

// The speed: the two rows, each row's controls, the speech speed of the
// voice option sets.
QGroupBox* PreTestForcedSpeedPanel::buildSpeedBox()
{
    // The two radios get the model's row constants as button ids, so idClicked hands rowChosen a
    // value chooseRow() understands. The explicit row is laid out first even though the relative
    // button was added to the group first.
    auto* speedBox = new QGroupBox(tr("Speed"), this);
    mRowBox = new QWidget(speedBox);
    mRelative = new QRadioButton(tr("&Relative to your base reading speed"), mRowBox);
    mRelative->setObjectName("mRelative");
    mExplicit = new QRadioButton(tr("&Explicit speed"), mRowBox);
    mExplicit->setObjectName("mExplicit");
    m_rows = new QButtonGroup(this);
    m_rows->addButton(mRelative, ForcedSpeedChoice::kRelative);
    m_rows->addButton(mExplicit, ForcedSpeedChoice::kExplicit);
    auto* rowLayout = new QHBoxLayout(mRowBox);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(mExplicit);
    rowLayout->addWidget(mRelative);
    rowLayout->addStretch();

    // Each sub-box is also kept in a member so refresh() can show or hide it as the model decides.
    QWidget* explicitBox = buildExplicitBox(speedBox);
    QWidget* relativeBox = buildRelativeBox(speedBox);
    QWidget* speechBox = buildSpeechBox(speedBox);
    mIgnoreFineTune = new QCheckBox(tr("Ignore fine &tuning"), speedBox);
    mIgnoreFineTune->setObjectName("mIgnoreFineTune");
    auto* speedLayout = new QVBoxLayout(speedBox);
    speedLayout->addWidget(mRowBox);
    speedLayout->addWidget(explicitBox);
    speedLayout->addWidget(relativeBox);
    speedLayout->addWidget(speechBox);
    speedLayout->addWidget(mIgnoreFineTune);
    return speedBox;
}

QWidget* PreTestForcedSpeedPanel::buildExplicitBox(QWidget* parent)
{
    mExplicitBox = new QWidget(parent);
    mSpeed = new QSpinBox(mExplicitBox);
    mSpeed->setObjectName("mSpeed");
    // Speeds run from 0 to kMaxSpeed. The unit entries go to setExplicitUnit() as their index, so
    // their order is the unit numbering the model expects.
    mSpeed->setRange(0, kMaxSpeed);
    mUnit = new QComboBox(mExplicitBox);
    mUnit->setObjectName("mUnit");
    mUnit->addItems({tr("Words Per Minute"), tr("Characters Per Second"), tr("Characters Per Minute")});
    mApproximation = new QLabel(mExplicitBox);
    mApproximation->setObjectName("mApproximation");
    auto* explicitLayout = new QHBoxLayout(mExplicitBox);
    explicitLayout->setContentsMargins(0, 0, 0, 0);
    explicitLayout->addWidget(mSpeed);
    explicitLayout->addWidget(mUnit);
    explicitLayout->addWidget(mApproximation, 1);
    return mExplicitBox;
}

QWidget* PreTestForcedSpeedPanel::buildRelativeBox(QWidget* parent)
{
    mRelativeBox = new QWidget(parent);
    mFactor = new QDoubleSpinBox(mRelativeBox);
    mFactor->setObjectName("mFactor");
    // The factor runs from 0 to 100 with two decimals and steps by 0.05.
    mFactor->setRange(0, 100);
    mFactor->setDecimals(2);
    mFactor->setSingleStep(0.05);
    mForceToChar = new QCheckBox(tr("Force to &characters"), mRelativeBox);
    mForceToChar->setObjectName("mForceToChar");
    mRelativeLine = new QLabel(mRelativeBox);
    mRelativeLine->setObjectName("mRelativeLine");
    auto* relativeLayout = new QGridLayout(mRelativeBox);
    relativeLayout->setContentsMargins(0, 0, 0, 0);
    relativeLayout->addWidget(mFactor, 0, 0);
    // The base reading speed in this label is formatted once, when the panel is built.
    relativeLayout->addWidget(new QLabel(qs(formatMessage("times your base reading speed (%d WPM)", {m_speed.brs()})),
                                         mRelativeBox),
                              0, 1);
    relativeLayout->addWidget(mForceToChar, 1, 0, 1, 2);
    relativeLayout->addWidget(mRelativeLine, 2, 0, 1, 2);
    return mRelativeBox;
}

QWidget* PreTestForcedSpeedPanel::buildSpeechBox(QWidget* parent)
{
    mSpeechBox = new QWidget(parent);
    mSpeechSpeed = new QSpinBox(mSpeechBox);
    mSpeechSpeed->setObjectName("mSpeechSpeed");
    // The spin box limits the speech speed to kMinSpeechSpeed through kMaxSpeechSpeed.
    mSpeechSpeed->setRange(kMinSpeechSpeed, kMaxSpeechSpeed);
    auto* speechLayout = new QHBoxLayout(mSpeechBox);
    speechLayout->setContentsMargins(0, 0, 0, 0);
    speechLayout->addWidget(new QLabel(tr("Speech speed:"), mSpeechBox));
    speechLayout->addWidget(mSpeechSpeed);
    speechLayout->addWidget(new QLabel(tr("(1 slowest, 20 fastest)"), mSpeechBox), 1);
    return mSpeechBox;
}

void PreTestForcedSpeedPanel::connectControls()
{
    // The Begin button follows okEnabled() after each selection change, and a double click on a
    // test acts as Begin.
    connect(m_tests, &PreTestTestList::selectionChanged, this,
            [this] { mBegin->setEnabled(m_testModel.okEnabled()); });
    connect(m_tests, &PreTestTestList::chosen, this, &PreTestForcedSpeedPanel::begin);
    connect(mOptionSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_optionSets.selectSet(index);
        refresh();
    });
    connect(mOptionMenu, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_optionSets.selectOption(index); });
    connect(m_rows, &QButtonGroup::idClicked, this, &PreTestForcedSpeedPanel::rowChosen);
    // The speed, unit, factor and force-to-characters handlers call refresh(), which rebuilds the
    // approximation and relative line. The fine-tune and speech-speed handlers only write the
    // model.
    connect(mSpeed, &QSpinBox::valueChanged, this, [this](int v) {
        m_speed.setExplicitSpeed(v);
        refresh();
    });
    connect(mUnit, &QComboBox::currentIndexChanged, this, [this](int unit) {
        m_speed.setExplicitUnit(unit);
        refresh();
    });
    connect(mFactor, &QDoubleSpinBox::valueChanged, this, [this](double f) {
        m_speed.setFactor(f);
        refresh();
    });
    connect(mForceToChar, &QCheckBox::toggled, this, [this](bool on) {
        m_speed.setForceToChar(on);
        refresh();
    });
    connect(mIgnoreFineTune, &QCheckBox::toggled, this, [this](bool on) { m_speed.setIgnoreFineTune(on); });
    connect(mSpeechSpeed, &QSpinBox::valueChanged, this, [this](int v) { m_speed.setSpeechSpeed(v); });
    connect(mBegin, &QPushButton::clicked, this, &PreTestForcedSpeedPanel::begin);
    // Cancel records Canceled before reject(), so choice() reports it.
    connect(mCancel, &QPushButton::clicked, this, [this] {
        m_end = ForcedTestChoice::End::Canceled;
        reject();
    });
}

// m_end is reset on every initialize, so a reused panel does not report an earlier Begin. The
// controls are filled under blockers, so loading them does not write back through the setters or
// refresh once per control. A single refresh() follows.
void PreTestForcedSpeedPanel::initialize()
{
    m_end = ForcedTestChoice::End::Canceled;
    m_testModel.open();
    m_tests->reload();
    m_optionSets.open();
    m_speed.load();
    {
        const QSignalBlocker b1(mSpeed), b2(mUnit), b3(mFactor), b4(mForceToChar), b5(mIgnoreFineTune),
            b6(mSpeechSpeed);
        mSpeed->setValue(m_speed.explicitSpeed());
        mUnit->setCurrentIndex(m_speed.explicitUnit());
        mFactor->setValue(m_speed.factor());
        mForceToChar->setChecked(m_speed.forceToChar());
        mIgnoreFineTune->setChecked(m_speed.ignoreFineTune());
        mSpeechSpeed->setValue(m_speed.speechSpeed());
    }
    refresh();
    m_tests->table()->setFocus();
}

// Both option menus are rebuilt on every call. A new option set therefore repopulates the option
// list. Signals stay blocked so the rebuild does not select anything in the model.
void PreTestForcedSpeedPanel::refresh()
{
    {
        const QSignalBlocker b1(mOptionSetMenu), b2(mOptionMenu);
        mOptionSetMenu->clear();
        for (const std::string& s : m_optionSets.sets())
            mOptionSetMenu->addItem(qs(s));
        mOptionSetMenu->setCurrentIndex(m_optionSets.selectedSet());
        mOptionMenu->clear();
        for (const std::string& o : m_optionSets.options())
            mOptionMenu->addItem(qs(o));
        mOptionMenu->setCurrentIndex(m_optionSets.selectedOption());
    }
    // The voice flag is passed on before the visibility queries below, because whether the row,
    // explicit, relative and speech controls show is read from the model after it.
    m_speed.setVoice(m_optionSets.isVoiceSet());
    (m_speed.row() == ForcedSpeedChoice::kRelative ? mRelative : mExplicit)->setChecked(true);
    mRowBox->setVisible(m_speed.showsRowControls());
    mExplicitBox->setVisible(m_speed.showsExplicitControls());
    mRelativeBox->setVisible(m_speed.showsRelativeControls());
    mSpeechBox->setVisible(m_speed.showsSpeechControls());
    const std::string approx = m_speed.explicitApproximation();
    mApproximation->setText(qs(approx));
    // An empty approximation hides its label entirely.
    mApproximation->setVisible(!approx.empty());
    mRelativeLine->setText(qs(m_speed.relativeLine()));
}

// If chooseRow() does not report Chosen, the reader is asked a yes/no question. Answer 1 counts as
// Yes. If the model then wants the self-paced test, the panel ends with TakeSelfPaced through
// reject().
void PreTestForcedSpeedPanel::rowChosen(int row)
{
    if (m_speed.chooseRow(row) == ForcedSpeedChoice::RowAnswer::Chosen) {
        refresh();
        return;
    }
    const int answer = QorAlert::message(MessageTables::localizedString("TakeSelfPaceTest", table::kError),
                                         kAlertYesNo, kSeverityInformational);
    m_speed.answerTakeSelfPaced(answer == 1);  // Yes
    if (m_speed.takeTest()) {
        m_end = ForcedTestChoice::End::TakeSelfPaced;
        reject();
        return;
    }
    // The radio goes back to the explicit row once the click is over.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

// Does nothing while no test can be chosen. selectedSpeed() fills m_selected; when it returns
// false, a too-low warning shows and the panel stays open. Otherwise the test model begins, the
// option set and speed are stored, and the panel accepts with End::Begin.
void PreTestForcedSpeedPanel::begin()
{
    if (!m_testModel.okEnabled())
        return;
    if (!m_speed.selectedSpeed(m_selected)) {
        QorAlert::message(MessageTables::localizedString("ForcedSpeedTooLow", table::kError), kAlertOK,
                          kSeverityWarning);
        return;
    }
    m_testModel.begin();
    m_optionSets.store();
    m_speed.store();
    m_end = ForcedTestChoice::End::Begin;
    accept();
}

// Only End::Begin carries the test, speed, option set and option. Canceled and TakeSelfPaced
// return just the end, with the other fields left at their defaults.
ForcedTestChoice PreTestForcedSpeedPanel::choice() const
{
    ForcedTestChoice c;
    c.end = m_end;
    if (m_end != ForcedTestChoice::End::Begin)
        return c;
    c.test = {m_testModel.storyPath(), m_testModel.quizPath(), m_testModel.setName(), m_testModel.storyName()};
    c.speed = m_selected;
    c.optionSet = m_optionSets.setName();
    c.option = m_optionSets.optionName();
    return c;
}

}  // namespace qor
