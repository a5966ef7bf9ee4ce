/*
 * Qt dialogs that show the drill editor's models and pass each user choice straight back to them:
 * a drill set chooser, a drill name prompt, and the editor itself, plus the two entry functions
 * that run them. Each panel builds its widgets in its constructor and then connects signals.
 * Nearly every handler makes one model call and then calls refresh(), which rebuilds every control
 * from the model. Text typed into the editor's figure fields reaches the model only when the edit
 * finishes, when OK is pressed or when the dialog is rejected, and only if the text was changed.
 * runDrillEditor runs the administrator check, then the chooser, and then openDrillEditor on the
 * chosen set name.
 */
#include "editors/ui/DrillEditorPanels.h"

#include "display/OptionsRecord.h"
#include "editors/ui/EditorWidgets.h"
#include "sets/SetDialogs.h"
#include "sets/ui/SetPanels.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace qor {

namespace {

// Turns a model string into widget text; QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// autoDefault is off, so a button that takes the focus does not become the dialog's default and
// catch Return pressed in a field.
QPushButton* button(const QString& title, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// With a buddy, the mnemonic in the title moves the focus to that widget.
QLabel* buddyLabel(const QString& title, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(title, parent);
    label->setBuddy(buddy);
    return label;
}

// An empty name gives a null QString, which leaves the pop-up without a placeholder; "Old Texts"
// gives "Old Texts (missing)".
QString missing(const std::string& name)
{
    return name.empty() ? QString() : QDialog::tr("%1 (missing)").arg(qs(name));
}

}  // namespace

// --- the chooser of the set ------------------------------------------------------------------

SelectDrillSetPanel::SelectDrillSetPanel(SelectDrillSetModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Choose a Drill Set to Edit"));
    setModal(true);
    mDrillSetTableView = new QListWidget(this);
    mDrillSetTableView->setObjectName("mDrillSetTableView");
    mEmptyTxt = new QLabel(tr("There are no drill sets yet. Press New Set... to make one."), this);
    mEmptyTxt->setObjectName("mEmptyTxt");
    mEmptyTxt->setWordWrap(true);
    mCreateSetButton = new QPushButton(tr("&New Set..."), this);
    mCreateSetButton->setObjectName("mCreateSetButton");
    mCreateSetButton->setAutoDefault(false);
    mCancelButton = new QPushButton(tr("Cancel"), this);
    mCancelButton->setObjectName("mCancelButton");
    mCancelButton->setAutoDefault(false);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName("mOKButton");
    mOKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mCreateSetButton);
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(tr("&Drill sets:"), mDrillSetTableView, this));
    layout->addWidget(mDrillSetTableView, 1);
    layout->addWidget(mEmptyTxt);
    layout->addLayout(buttons);
    resize(420, 380);

    // The model decides whether the new row can be confirmed, so OK is enabled or disabled after
    // every move.
    connect(mDrillSetTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.select(row);
        mOKButton->setEnabled(m_model.canOk());
    });
    // A double click goes through the same model check as the OK button.
    connect(mDrillSetTableView, &QListWidget::itemDoubleClicked, this, [this] { okPressed(); });
    connect(mCreateSetButton, &QPushButton::clicked, this, [this] {
        // The model is handed whatever the new-set dialog returns. The list is then rebuilt to
        // show it, and the chooser is raised again once the nested dialog has closed.
        m_model.setCreated(QorPanels::instance().createNewSet(SetKindId::Drill, this));
        refresh();
        activateWindow();
    });
    connect(mCancelButton, &QPushButton::clicked, this, [this] {
        // The model hears of the cancel before the dialog closes.
        m_model.cancel();
        reject();
    });
    connect(mOKButton, &QPushButton::clicked, this, [this] { okPressed(); });
}

void SelectDrillSetPanel::initialize()
{
    refresh();
    mDrillSetTableView->setFocus();
}

// The empty-list note appears only when the model has no sets, and OK follows the model's canOk().
void SelectDrillSetPanel::refresh()
{
    fillList(mDrillSetTableView, m_model.sets(), m_model.selected());
    mEmptyTxt->setVisible(m_model.sets().empty());
    mOKButton->setEnabled(m_model.canOk());
}

void SelectDrillSetPanel::okPressed()
{
    // If the model refuses the choice, the dialog stays open.
    if (m_model.ok())
        accept();
}

// --- the name of a drill ---------------------------------------------------------------------

NewDrillNamePanel::NewDrillNamePanel(NewDrillNameModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Drill Name"));
    setModal(true);
    // The initial name is pre-selected, so typing replaces it instead of adding to it.
    mSetNameEdit = new QLineEdit(qs(model.initialName()), this);
    mSetNameEdit->setObjectName("mSetNameEdit");
    // What a drill name keeps: 79 characters (each one byte as stored).
    mSetNameEdit->setMaxLength(static_cast<int>(Drill::kMaxNameBytes));
    mSetNameEdit->selectAll();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("mCancelButton");
    cancel->setAutoDefault(false);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName("mOKButton");
    mOKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buddyLabel(tr("&Name of the drill:"), mSetNameEdit, this));
    layout->addWidget(mSetNameEdit);
    layout->addLayout(buttons);
    resize(380, 120);

    connect(cancel, &QPushButton::clicked, this, [this] {
        m_model.cancel();
        reject();
    });
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        // The model judges the name. A refused name, such as a blank one, leaves the dialog open
        // so the user can try again.
        if (m_model.ok(mSetNameEdit->text().toStdString()))
            accept();
    });
}

// --- the speech speed ------------------------------------------------------------------------

DrillSpeechSpeedBox::DrillSpeechSpeedBox(QWidget* parent) : QSpinBox(parent)
{
    // The stepper's limits are the model's own limits for speech speed.
    setRange(DrillEditorModel::kMinSpeechSpeed, DrillEditorModel::kMaxSpeechSpeed);
}

void DrillSpeechSpeedBox::stepBy(int steps)
{
    // The value is not changed here. The model takes the step, and the panel's refresh() then sets
    // the value the model chose.
    emit stepped(steps);
}

// --- the editor --------------------------------------------------------------------------------

DrillEditorPanel::~DrillEditorPanel()
{
    // Closing hands the focus on, and a field losing it finishes its edit:
    // by then this panel is half gone, so its fields no longer write back.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        disconnect(field, nullptr, this, nullptr);
    disconnect(mTextToSpeechEdt, nullptr, this, nullptr);  // the speaking speed finishes its edit too
}

DrillEditorPanel::DrillEditorPanel(DrillEditorModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Drill Editor"));
    setModal(true);

    mDescriptionText = new QLabel(this);
    mDescriptionText->setObjectName("mDescriptionText");
    QFont heading = mDescriptionText->font();
    heading.setBold(true);
    mDescriptionText->setFont(heading);
    mReadOnlyTxt = new QLabel(
        tr("This drill set ships with Quorlinth and is read-only: its drills can be looked at but not changed."),
        this);
    mReadOnlyTxt->setObjectName("mReadOnlyTxt");
    mReadOnlyTxt->setWordWrap(true);

    auto* columns = new QHBoxLayout;
    // Stretch factors 2 and 5 give the drill column two sevenths of any extra width.
    columns->addLayout(buildDrillColumn(), 2);
    columns->addSpacing(12);
    columns->addLayout(buildSessionColumn(), 5);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mDescriptionText);
    layout->addWidget(mReadOnlyTxt);
    layout->addLayout(columns, 1);
    layout->addLayout(buildButtons());
    resize(960, 640);

    // The signals are connected only after every widget exists, because each handler calls
    // refresh(), and refresh() touches all of them.
    connectChoices();
    connectSpeedControls();
    connectCommands();
}

// The drills of the set and the sessions of the selected drill, each with
// its buttons.
QLayout* DrillEditorPanel::buildDrillColumn()
{
    mDrillTableView = new QListWidget(this);
    mDrillTableView->setObjectName("mDrillTableView");
    mDrillAddButton = button(tr("&Add Drill..."), "mDrillAddButton", this);
    mDrillDuplicateButton = button(tr("D&uplicate Drill..."), "mDrillDuplicateButton", this);
    mDrillRemoveButton = button(tr("Re&move Drill"), "mDrillRemoveButton", this);
    mSessionTableView = new QListWidget(this);
    mSessionTableView->setObjectName("mSessionTableView");
    mSessionAddButton = button(tr("Add S&ession"), "mSessionAddButton", this);
    mSessionRemoveButton = button(tr("Remo&ve Session"), "mSessionRemoveButton", this);

    auto* drillButtons = new QHBoxLayout;
    drillButtons->addWidget(mDrillAddButton);
    drillButtons->addWidget(mDrillDuplicateButton);
    drillButtons->addWidget(mDrillRemoveButton);
    auto* sessionButtons = new QHBoxLayout;
    sessionButtons->addWidget(mSessionAddButton);
    sessionButtons->addWidget(mSessionRemoveButton);
    sessionButtons->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(buddyLabel(tr("&Drills:"), mDrillTableView, this));
    // The drill list takes three parts of the spare height and the session list two.
    column->addWidget(mDrillTableView, 3);
    column->addLayout(drillButtons);
    column->addSpacing(8);
    column->addWidget(buddyLabel(tr("Sessio&ns:"), mSessionTableView, this));
    column->addWidget(mSessionTableView, 2);
    column->addLayout(sessionButtons);
    return column;
}

// The selected session: its drill text, its custom option, what is
// missing of them, and its speed.
QLayout* DrillEditorPanel::buildSessionColumn()
{
    mDrillTextSetMenu = new QComboBox(this);
    mDrillTextSetMenu->setObjectName("mDrillTextSetMenu");
    mDrillTextTableView = new QListWidget(this);
    mDrillTextTableView->setObjectName("mDrillTextTableView");
    mPresetOptionsSetMenu = new QComboBox(this);
    mPresetOptionsSetMenu->setObjectName("mPresetOptionsSetMenu");
    mPresetOptionsTableView = new QListWidget(this);
    mPresetOptionsTableView->setObjectName("mPresetOptionsTableView");
    mMissingTxt = new QLabel(this);
    mMissingTxt->setObjectName("mMissingTxt");
    mMissingTxt->setWordWrap(true);

    // Rows 0 to 3 are labels, pop-ups, labels and lists, two columns each. The missing note and
    // the speed box span both columns in rows 4 and 5.
    auto* column = new QGridLayout;
    column->addWidget(buddyLabel(tr("Drill &text set:"), mDrillTextSetMenu, this), 0, 0);
    column->addWidget(buddyLabel(tr("&Custom option set:"), mPresetOptionsSetMenu, this), 0, 1);
    column->addWidget(mDrillTextSetMenu, 1, 0);
    column->addWidget(mPresetOptionsSetMenu, 1, 1);
    column->addWidget(buddyLabel(tr("Drill te&xts:"), mDrillTextTableView, this), 2, 0);
    column->addWidget(buddyLabel(tr("Custom o&ptions:"), mPresetOptionsTableView, this), 2, 1);
    column->addWidget(mDrillTextTableView, 3, 0);
    column->addWidget(mPresetOptionsTableView, 3, 1);
    column->addWidget(mMissingTxt, 4, 0, 1, 2);
    column->addWidget(buildSpeedBox(), 5, 0, 1, 2);
    // Only the row holding the two lists grows when the dialog is resized.
    column->setRowStretch(3, 1);
    return column;
}

// The two speed radios with the relative and the explicit controls, and
// the speaking speed that takes their place for a voice option set.
QGroupBox* DrillEditorPanel::buildSpeedBox()
{
    auto* box = new QGroupBox(tr("Speed of the session"), this);
    mRelativeRadio = new QRadioButton(tr("&Relative to the reader's base reading speed"), box);
    mRelativeRadio->setObjectName("mRelativeRadio");
    mExplicitRadio = new QRadioButton(tr("Exp&licit speed"), box);
    mExplicitRadio->setObjectName("mExplicitRadio");
    mTargetSpeedMatrix = new QButtonGroup(this);
    // The button ids are the model's row constants, so idClicked hands the model its row number
    // unchanged.
    mTargetSpeedMatrix->addButton(mRelativeRadio, DrillEditorModel::kRelativeRow);
    mTargetSpeedMatrix->addButton(mExplicitRadio, DrillEditorModel::kExplicitRow);

    mRelativeControls = new QWidget(box);
    mRelativeMultiplierEdit = new QLineEdit(mRelativeControls);
    mRelativeMultiplierEdit->setObjectName("mRelativeMultiplierEdit");
    // Accepts optional spaces, up to four digits, and an optional point or comma with up to six
    // decimals, such as "1.25" or "1,5". An empty field is also acceptable, and the model parses
    // the text.
    mRelativeMultiplierEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(R"(\s*\d{0,4}([.,]\d{0,6})?\s*)"), mRelativeMultiplierEdit));
    mRelativeMultiplierEdit->setMaximumWidth(90);
    mRelativeForceToCharChk = new QCheckBox(tr("Force to c&haracters per minute"), mRelativeControls);
    mRelativeForceToCharChk->setObjectName("mRelativeForceToCharChk");
    auto* relative = new QHBoxLayout(mRelativeControls);
    relative->setContentsMargins(24, 0, 0, 0);
    relative->addWidget(buddyLabel(tr("&Factor:"), mRelativeMultiplierEdit, mRelativeControls));
    relative->addWidget(mRelativeMultiplierEdit);
    relative->addWidget(new QLabel(tr("× base reading speed"), mRelativeControls));
    relative->addSpacing(12);
    relative->addWidget(mRelativeForceToCharChk);
    relative->addStretch();

    mExplicitControls = new QWidget(box);
    mExplicitSpeedEdit = new QLineEdit(mExplicitControls);
    mExplicitSpeedEdit->setObjectName("mExplicitSpeedEdit");
    mExplicitSpeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(R"(\s*-?\d{0,12}\s*)"), mExplicitSpeedEdit));
    mExplicitSpeedEdit->setMaximumWidth(90);
    mExplicitSpeedMenu = new QComboBox(mExplicitControls);
    mExplicitSpeedMenu->setObjectName("mExplicitSpeedMenu");
    // The item order must match the unit numbers kUnitWPM to kUnitCPM. setUnit() takes the row as
    // the unit, and refresh() uses the unit as the index.
    mExplicitSpeedMenu->addItems({tr("words per minute"), tr("characters per second"), tr("characters per minute")});
    auto* explicitRow = new QHBoxLayout(mExplicitControls);
    explicitRow->setContentsMargins(24, 0, 0, 0);
    explicitRow->addWidget(buddyLabel(tr("&Speed:"), mExplicitSpeedEdit, mExplicitControls));
    explicitRow->addWidget(mExplicitSpeedEdit);
    explicitRow->addWidget(mExplicitSpeedMenu);
    explicitRow->addStretch();

    mTextToSpeechControls = new QWidget(box);
    mTextToSpeechEdt = new DrillSpeechSpeedBox(mTextToSpeechControls);
    mTextToSpeechEdt->setObjectName("mTextToSpeechEdt");
    auto* speech = new QHBoxLayout(mTextToSpeechControls);
    speech->setContentsMargins(0, 0, 0, 0);
    speech->addWidget(buddyLabel(tr("Spea&king speed:"), mTextToSpeechEdt, mTextToSpeechControls));
    speech->addWidget(mTextToSpeechEdt);
    speech->addWidget(new QLabel(tr("(1 slowest to 20 fastest; the voice option set speaks the text)"),
                                 mTextToSpeechControls));
    speech->addStretch();

    // All three control groups sit in the box at once; refresh() decides which of them are
    // visible.
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(mRelativeRadio);
    layout->addWidget(mRelativeControls);
    layout->addWidget(mExplicitRadio);
    layout->addWidget(mExplicitControls);
    layout->addWidget(mTextToSpeechControls);
    return box;
}

QLayout* DrillEditorPanel::buildButtons()
{
    mCancelButton = button(tr("Cancel"), "mCancelButton", this);
    mOKButton = button(tr("&OK"), "mOKButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    return buttons;
}

// Each list and pop-up: the model takes the choice, the panel shows the
// model again.
void DrillEditorPanel::connectChoices()
{
    connect(mDrillTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectDrill(row);
        refresh();
    });
    connect(mSessionTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectSession(row);
        refresh();
    });
    // activated fires only on a user's choice. The setCurrentIndex calls made during refresh()
    // therefore never send a choice back to the model.
    connect(mDrillTextSetMenu, &QComboBox::activated, this, [this](int row) {
        m_model.chooseTextSet(row);
        refresh();
    });
    connect(mDrillTextTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.chooseText(row);
        refresh();
    });
    connect(mPresetOptionsSetMenu, &QComboBox::activated, this, [this](int row) {
        m_model.chooseOptionSet(row);
        refresh();
    });
    connect(mPresetOptionsTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.chooseOption(row);
        refresh();
    });
    // The id is kRelativeRow or kExplicitRow, as registered in buildSpeedBox().
    connect(mTargetSpeedMatrix, &QButtonGroup::idClicked, this, [this](int row) {
        m_model.chooseSpeedRow(row);
        refresh();
    });
    connect(mExplicitSpeedMenu, &QComboBox::activated, this, [this](int row) {
        m_model.setUnit(row);
        refresh();
    });
}

void DrillEditorPanel::connectSpeedControls()
{
    // editingFinished fires on Return or when the field loses focus. commitFactor ignores it if
    // nothing was typed.
    connect(mRelativeMultiplierEdit, &QLineEdit::editingFinished, this, [this] { commitFactor(); });
    // clicked, unlike toggled, fires only on user action, so refresh()'s setChecked does not write
    // the value back.
    connect(mRelativeForceToCharChk, &QCheckBox::clicked, this, [this](bool on) {
        m_model.setForceToChars(on);
        refresh();
    });
    connect(mExplicitSpeedEdit, &QLineEdit::editingFinished, this, [this] { commitSpeed(); });
    // Arrow keys and stepper clicks arrive here as steps. Values typed into the box arrive through
    // editingFinished below.
    connect(mTextToSpeechEdt, &DrillSpeechSpeedBox::stepped, this, [this](int steps) {
        m_model.stepSpeechSpeed(steps);
        refresh();
    });
    connect(mTextToSpeechEdt, &QSpinBox::editingFinished, this, [this] { commitSpeechSpeed(); });
}

void DrillEditorPanel::connectCommands()
{
    // The model receives this callback and calls it when it needs a name. Each call opens a modal
    // NewDrillNamePanel over the editor.
    const auto nameDialog = [this](NewDrillNameModel& name) { runNameDialog(name); };
    const auto command = [this](QPushButton* b, std::function<void()> run) {
        // The std::function is captured by copy, so the connection keeps its own command after
        // this helper returns.
        connect(b, &QPushButton::clicked, this, [this, run] {
            run();
            refresh();
        });
    };
    command(mDrillAddButton, [this, nameDialog] { m_model.addDrill(nameDialog); });
    command(mDrillDuplicateButton, [this, nameDialog] { m_model.duplicateDrill(nameDialog); });
    command(mDrillRemoveButton, [this] { m_model.removeDrill(); });
    command(mSessionAddButton, [this] { m_model.addSession(); });
    command(mSessionRemoveButton, [this] { m_model.removeSession(); });
    // This calls done(Rejected) directly and so bypasses the reject() override. Nothing typed is
    // committed, and the unsaved-changes question is not asked.
    connect(mCancelButton, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        // Committing first makes sure figures still being typed in the focused field count before
        // the model decides on OK.
        commitTypedFigures();
        if (m_model.ok())
            accept();
    });
}

void DrillEditorPanel::initialize()
{
    refresh();
    mDrillTableView->setFocus();
}

void DrillEditorPanel::reject()
{
    // Typed figures are committed first so that the model's close() sees them as changes. When
    // close() returns false, for example because its question was cancelled, the editor stays
    // open.
    commitTypedFigures();
    if (m_model.close())
        QDialog::reject();
}

void DrillEditorPanel::runNameDialog(NewDrillNameModel& name)
{
    NewDrillNamePanel panel(name, this);
    // The name model is given its result inside the modal loop; once exec() returns, the caller
    // reads it from the model.
    panel.exec();
    activateWindow();  // back to the editor's keys and mnemonics, with or without a window manager
}

// Typed figures reach the model when the field is left or Return is
// pressed, and only when they were typed: a field merely passed through
// writes nothing.
void DrillEditorPanel::commitTypedFigures()
{
    // The factor, the explicit speed and the speaking speed are committed in that order, each only
    // if it differs from what the model holds.
    commitFactor();
    commitSpeed();
    commitSpeechSpeed();
}

void DrillEditorPanel::commitFactor()
{
    if (!mRelativeMultiplierEdit->isModified())
        return;
    // The flag is cleared before refresh() runs. Since refresh() rewrites only unmodified fields,
    // the field then shows the model's reading of the text. For example, "0" typed as a speed is
    // shown as 1.
    mRelativeMultiplierEdit->setModified(false);
    m_model.setFactorText(mRelativeMultiplierEdit->text().toStdString());
    refresh();
}

void DrillEditorPanel::commitSpeed()
{
    if (!mExplicitSpeedEdit->isModified())
        return;
    // The same order as in commitFactor. Clearing first lets refresh() show the value the model
    // stored.
    mExplicitSpeedEdit->setModified(false);
    m_model.setExplicitSpeedText(mExplicitSpeedEdit->text().toStdString());
    refresh();
}

void DrillEditorPanel::commitSpeechSpeed()
{
    // A spin box has no modified flag, so its value is compared with the model's. Tabbing past a
    // stored 30 therefore writes nothing.
    if (mTextToSpeechEdt->value() == m_model.speechSpeed())
        return;
    m_model.setSpeechSpeedText(std::to_string(mTextToSpeechEdt->value()));
    refresh();
}

void DrillEditorPanel::refresh()
{
    // Every control is rebuilt from the model, so the order of handlers never leaves stale state
    // on screen.
    const DrillEditorModel& m = m_model;
    mDescriptionText->setText(qs(m.title()));
    mReadOnlyTxt->setVisible(m.readOnly());

    fillList(mDrillTableView, m.drillNames(), m.selectedDrill());
    fillList(mSessionTableView, m.sessionLabels(), m.selectedSession());
    fillMenu(mDrillTextSetMenu, m.textSets(), m.textSetIndex(), missing(m.missingTextSet()));
    fillList(mDrillTextTableView, m.texts(), m.textIndex());
    fillMenu(mPresetOptionsSetMenu, m.optionSets(), m.optionSetIndex(), missing(m.missingOptionSet()));
    fillList(mPresetOptionsTableView, m.options(), m.optionIndex());
    const std::string note = m.missingNote();
    mMissingTxt->setText(qs(note));
    mMissingTxt->setVisible(!note.empty());

    {
        // The blockers stop the setChecked, setCurrentIndex, setRange and setValue calls below
        // from emitting signals that would reach the model again.
        QSignalBlocker b1(mRelativeRadio), b2(mExplicitRadio), b3(mRelativeForceToCharChk), b4(mExplicitSpeedMenu),
            b5(mTextToSpeechEdt);
        (m.speedRow() == DrillEditorModel::kRelativeRow ? mRelativeRadio : mExplicitRadio)->setChecked(true);
        // A factor that was typed but not yet committed survives a refresh caused by another
        // control.
        if (!mRelativeMultiplierEdit->isModified())
            mRelativeMultiplierEdit->setText(qs(m.factorText()));
        mRelativeForceToCharChk->setChecked(m.forceToChars());
        if (!mExplicitSpeedEdit->isModified())
            mExplicitSpeedEdit->setText(QString::number(m.explicitSpeed()));
        // A stored unit or speaking speed the controls do not offer is
        // shown as it is (the unit flagged), never replaced by one they do.
        const bool knownUnit = m.unit() >= kUnitWPM && m.unit() <= kUnitCPM;
        // With index -1 the pop-up shows this placeholder; a stored unit of 7 reads "unknown unit
        // (7)".
        mExplicitSpeedMenu->setPlaceholderText(knownUnit ? QString() : tr("unknown unit (%1)").arg(m.unit()));
        mExplicitSpeedMenu->setCurrentIndex(knownUnit ? m.unit() : -1);
        // The range is widened to include the stored speed so that setValue is not clamped. With
        // limits of 1 and 20, a stored 30 gives the range 1 to 30. The unary plus copies each
        // constant, so std::min's reference parameters do not odr-use the static members.
        mTextToSpeechEdt->setRange(std::min(m.speechSpeed(), +DrillEditorModel::kMinSpeechSpeed),
                                   std::max(m.speechSpeed(), +DrillEditorModel::kMaxSpeechSpeed));
        mTextToSpeechEdt->setValue(m.speechSpeed());
    }
    // The radios are hidden in speech mode, and the model decides which control rows are visible.
    mRelativeRadio->setVisible(!m.speechMode());
    mExplicitRadio->setVisible(!m.speechMode());
    mRelativeControls->setVisible(m.relativeShown());
    mExplicitControls->setVisible(m.explicitShown());
    mTextToSpeechControls->setVisible(m.speechMode());

    mDrillAddButton->setEnabled(m.addDrillEnabled());
    // The four drill and session buttons share one model rule; Add Drill has its own.
    for (QPushButton* b : {mDrillDuplicateButton, mDrillRemoveButton, mSessionAddButton, mSessionRemoveButton})
        b->setEnabled(m.drillCommandsEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{mDrillTextSetMenu, mDrillTextTableView, mPresetOptionsSetMenu,
                                                      mPresetOptionsTableView})
        w->setEnabled(m.controlsEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{mRelativeRadio, mExplicitRadio, mRelativeControls,
                                                      mExplicitControls, mTextToSpeechControls})
        w->setEnabled(m.sessionControlsEnabled());
}

// --- entry points ------------------------------------------------------------------------------

void openDrillEditor(QWidget* parent, const std::string& setName)
{
    // The model is local to this call, and the panel below borrows it by reference for its whole
    // life.
    DrillEditorModel model;
    // If the set cannot be loaded under this name, no editor opens.
    if (!model.initializeName(setName))
        return;
    DrillEditorPanel panel(model, parent);
    panel.initialize();
    panel.exec();
    if (parent)
        parent->activateWindow();
}

void runDrillEditor(QWidget* parent)
{
    // Nothing opens unless the administrator check passes.
    if (!SetCommands(QorAdmin::instance(), {}).adminCheckOK())
        return;
    std::optional<std::string> set;
    {
        SelectDrillSetModel chooser(CurrentPrefs::instance());
        chooser.initialize();
        SelectDrillSetPanel panel(chooser, parent);
        panel.initialize();
        panel.exec();
        set = chooser.getDrillSetName();
    }
    // When no set was chosen, the parent simply gets its focus back.
    if (set)
        openDrillEditor(parent, *set);
    else if (parent)
        parent->activateWindow();
}

}  // namespace qor
