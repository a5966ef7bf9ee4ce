/*
 * Builds the three drill session dialogs in Qt on top of their models. These are the session panel
 * shown before each session, a window-modal sheet of the session's details and a window-modal
 * sheet for the reader's own drill speed. Each user change is written to the model, and a refresh
 * then copies the model's values and descriptions back into the widgets. The session panel builds
 * a fresh speed model from the preferences each time it opens that sheet. When the sheet closes,
 * accepted or cancelled, the panel redraws its speed line from the preferences.
 */
#include "drills/ui/DrillSessionPanels.h"

#include "base/Encoding.h"
#include "users/CurrentPrefs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8, so Mac Roman text must be
// converted first, as the drill name is in the session panel.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

// --- the details sheet -----------------------------------------------------------------------

DrillSessionInfoDetailPanel::DrillSessionInfoDetailPanel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Session Details"));
    setWindowModality(Qt::WindowModal);
    auto* form = new QFormLayout;
    // Each value label is named after its field, so value() and initialize can find it again by
    // name; the rows appear in call order.
    addRow(form, tr("Drill set:"), "mSetName");
    addRow(form, tr("Drill:"), "mDrillName");
    addRow(form, tr("Drill text set:"), "mTextSet");
    addRow(form, tr("Drill text:"), "mText");
    addRow(form, tr("Option set:"), "mOptionSet");
    addRow(form, tr("Option:"), "mOption");
    addRow(form, tr("Session:"), "mCounter");
    addRow(form, tr("Speed:"), "mSpeed");
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("mOKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

QLabel* DrillSessionInfoDetailPanel::addRow(QFormLayout* form, const QString& label, const char* name)
{
    // The label is parented to the dialog, which owns it; the form only lays it out. The text is
    // selectable so the reader can copy a value.
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(label, value);
    return value;
}

QLabel* DrillSessionInfoDetailPanel::value(const char* name) const
{
    // Returns null for a name that no addRow call used.
    return findChild<QLabel*>(name);
}

// sessionIndex counts from 0; the session panel passes its 1-based session number minus one.
void DrillSessionInfoDetailPanel::initialize(const Drill& drill, int sessionIndex, const std::string& setName, int brs)
{
    DrillSessionDetails d = drillSessionDetails(drill, sessionIndex, setName, brs);
    value("mSetName")->setText(q(d.setName));
    value("mDrillName")->setText(q(d.drillName));
    value("mTextSet")->setText(q(d.textSet));
    value("mText")->setText(q(d.text));
    value("mOptionSet")->setText(q(d.optionSet));
    value("mOption")->setText(q(d.option));
    value("mCounter")->setText(q(d.counter));
    value("mSpeed")->setText(q(d.speedLine));
}

// --- the reader's own speed ------------------------------------------------------------------

DrillSessionSpeedOverridePanel::DrillSessionSpeedOverridePanel(DrillOverrideModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("My Drill Speed"));
    setWindowModality(Qt::WindowModal);
    mRelativeRow = new QRadioButton(tr("Relative to my base reading speed (%1 WPM)").arg(model.brs()), this);
    mRelativeRow->setObjectName("mRelativeRow");
    mExplicitRow = new QRadioButton(tr("A speed of my own"), this);
    mExplicitRow->setObjectName("mExplicitRow");
    auto* rows = new QButtonGroup(this);
    // The button ids are the model's row constants, so idClicked hands selectRow a row the model
    // knows.
    rows->addButton(mRelativeRow, DrillOverrideModel::kRelativeRow);
    rows->addButton(mExplicitRow, DrillOverrideModel::kExplicitRow);

    mFactor = new QDoubleSpinBox(this);
    mFactor->setObjectName("mFactor");
    // The factor's range comes from the model, shown with two decimals in steps of 0.05, for
    // example 1.20 then 1.25.
    mFactor->setRange(DrillOverrideModel::kMinFactor, DrillOverrideModel::kMaxFactor);
    mFactor->setDecimals(2);
    mFactor->setSingleStep(0.05);
    mFactor->setPrefix(tr("× "));
    mForceToChars = new QCheckBox(tr("Time the flashes by characters"), this);
    mForceToChars->setObjectName("mForceToChars");
    mRelativeText = new QLabel(this);
    mRelativeText->setObjectName("mRelativeText");

    mSpeed = new QSpinBox(this);
    mSpeed->setObjectName("mSpeed");
    mSpeed->setRange(kMinSpeed, kMaxSpeed);
    mUnit = new QComboBox(this);
    mUnit->setObjectName("mUnit");
    // The item order is the unit index passed to setUnit and read back from speedUnit; the tests
    // take index 1 as characters per second.
    mUnit->addItems({tr("Words Per Minute"), tr("Characters Per Second"), tr("Characters Per Minute")});
    mExplicitText = new QLabel(this);
    mExplicitText->setObjectName("mExplicitText");

    mIgnoreFineTune = new QCheckBox(tr("Ignore the fine-tuning delays of the options"), this);
    mIgnoreFineTune->setObjectName("mIgnoreFineTune");
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName("mOKButton");
    mOKButton->setDefault(true);
    mCancelButton = new QPushButton(tr("Cancel"), this);
    mCancelButton->setObjectName("mCancelButton");

    auto* relative = new QHBoxLayout;
    relative->addSpacing(24);
    relative->addWidget(mFactor);
    relative->addWidget(mForceToChars);
    relative->addStretch();
    auto* explicitSpeed = new QHBoxLayout;
    explicitSpeed->addSpacing(24);
    explicitSpeed->addWidget(mSpeed);
    explicitSpeed->addWidget(mUnit);
    explicitSpeed->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mRelativeRow);
    layout->addLayout(relative);
    auto* relativeIndent = new QHBoxLayout;
    relativeIndent->addSpacing(24);
    relativeIndent->addWidget(mRelativeText, 1);
    layout->addLayout(relativeIndent);
    layout->addWidget(mExplicitRow);
    layout->addLayout(explicitSpeed);
    auto* explicitIndent = new QHBoxLayout;
    explicitIndent->addSpacing(24);
    explicitIndent->addWidget(mExplicitText, 1);
    layout->addLayout(explicitIndent);
    layout->addSpacing(8);
    layout->addWidget(mIgnoreFineTune);
    layout->addLayout(buttons);

    // Each handler writes one value to the model and calls refresh, which may rewrite any other
    // control and both descriptions.
    connect(rows, &QButtonGroup::idClicked, this, [this](int row) {
        m_model.selectRow(row);
        refresh();
    });
    connect(mFactor, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        m_model.setFactor(v);
        refresh();
    });
    connect(mForceToChars, &QCheckBox::toggled, this, [this](bool on) {
        m_model.setForceToChars(on);
        refresh();
    });
    connect(mSpeed, &QSpinBox::valueChanged, this, [this](int v) {
        m_model.setCustomSpeed(v);
        refresh();
    });
    connect(mUnit, &QComboBox::currentIndexChanged, this, [this](int unit) {
        m_model.setUnit(unit);
        refresh();
    });
    // This box changes no description, so no refresh follows.
    connect(mIgnoreFineTune, &QCheckBox::toggled, this, [this](bool on) { m_model.setIgnoreFineTune(on); });
    // ok() runs before accept, so the model's values are stored before exec returns. Cancel only
    // rejects and leaves what was stored.
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        m_model.ok();
        accept();
    });
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DrillSessionSpeedOverridePanel::initialize()
{
    m_model.initialize();
    refresh();
}

void DrillSessionSpeedOverridePanel::refresh()
{
    const DrillOverride& v = m_model.values();
    const bool relative = m_model.row() == DrillOverrideModel::kRelativeRow;
    {
        // Signals are blocked while values are pushed back. Otherwise each setValue would fire its
        // handler, write to the model again and re-enter refresh. The radio buttons need no
        // blocker, since setChecked does not emit the clicked signal that idClicked follows.
        QSignalBlocker b1(mFactor), b2(mForceToChars), b3(mSpeed), b4(mUnit), b5(mIgnoreFineTune);
        mRelativeRow->setChecked(relative);
        mExplicitRow->setChecked(!relative);
        mFactor->setValue(v.factor);
        mForceToChars->setChecked(v.forceToChars);
        mSpeed->setValue(v.customSpeed);
        mUnit->setCurrentIndex(v.speedUnit);
        mIgnoreFineTune->setChecked(v.ignoreFineTune);
    }
    // Only the chosen row's controls are enabled; on the explicit row, for example, the factor and
    // the force box are greyed out.
    mFactor->setEnabled(relative);
    mForceToChars->setEnabled(relative);
    mRelativeText->setEnabled(relative);
    mSpeed->setEnabled(!relative);
    mUnit->setEnabled(!relative);
    mExplicitText->setEnabled(!relative);
    mRelativeText->setText(q(m_model.relativeDescription()));
    mExplicitText->setText(q(m_model.explicitDescription()));
}

// --- the session panel -----------------------------------------------------------------------

DrillSessionInfoPanel::DrillSessionInfoPanel(DrillSessionInfo& model, CurrentPrefs& prefs, QWidget* parent)
    : QDialog(parent), m_model(model), m_prefs(prefs)
{
    setWindowTitle(tr("Drill Session"));
    // Application-modal, unlike the window-modal sheets it opens over itself.
    setModal(true);
    // Drill names are stored in Mac Roman and converted before display; the set name is shown as
    // given.
    auto* drillName = new QLabel(q(macRomanToUtf8(model.drill().name)), this);
    drillName->setObjectName("mDrillName");
    QFont big = drillName->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    drillName->setFont(big);
    auto* setName = new QLabel(tr("Drill set: %1").arg(q(model.setName())), this);
    setName->setObjectName("mSetName");
    mCounter = new QLabel(this);
    mCounter->setObjectName("mCounter");

    auto* speedBox = new QGroupBox(tr("Speed"), this);
    mSessionRow = new QRadioButton(tr("The session's speed"), speedBox);
    mSessionRow->setObjectName("mSessionRow");
    mOverrideRow = new QRadioButton(tr("My own speed"), speedBox);
    mOverrideRow->setObjectName("mOverrideRow");
    mSpeedTypeMatrix = new QButtonGroup(this);
    // The button ids are the model's row constants, read back by selectRow.
    mSpeedTypeMatrix->addButton(mSessionRow, DrillSessionInfo::kSessionRow);
    mSpeedTypeMatrix->addButton(mOverrideRow, DrillSessionInfo::kOverrideRow);
    mSpeedLine = new QLabel(speedBox);
    mSpeedLine->setObjectName("mSpeedLine");
    mSpeedLine->setWordWrap(true);
    auto* speedLayout = new QVBoxLayout(speedBox);
    speedLayout->addWidget(mSessionRow);
    speedLayout->addWidget(mOverrideRow);
    speedLayout->addWidget(mSpeedLine);

    mSetSpeedButton = new QPushButton(tr("Set My Speed..."), this);
    mSetSpeedButton->setObjectName("mSetSpeedButton");
    mDetailsButton = new QPushButton(tr("Session Details..."), this);
    mDetailsButton->setObjectName("mDetailsButton");
    mAbortButton = new QPushButton(tr("Abort"), this);
    mAbortButton->setObjectName("mAbortButton");
    mBeginButton = new QPushButton(tr("Begin"), this);
    mBeginButton->setObjectName("mBeginButton");
    mBeginButton->setDefault(true);

    auto* sheets = new QHBoxLayout;
    sheets->addWidget(mSetSpeedButton);
    sheets->addWidget(mDetailsButton);
    sheets->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mAbortButton);
    buttons->addWidget(mBeginButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drillName);
    layout->addWidget(setName);
    layout->addWidget(mCounter);
    layout->addWidget(speedBox);
    layout->addLayout(sheets);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(480, 300);

    connect(mSpeedTypeMatrix, &QButtonGroup::idClicked, this, [this](int row) {
        m_model.selectRow(row);
        refreshSpeedLine();
    });
    connect(mSetSpeedButton, &QPushButton::clicked, this, [this] { runSpeedOverrideSheet(); });
    connect(mDetailsButton, &QPushButton::clicked, this, [this] { runDetailsSheet(); });
    // Begin and Abort record the outcome in the model before the dialog closes;
    // runDrillSessionInfoPanel calls abort when the dialog is closed any other way.
    connect(mBeginButton, &QPushButton::clicked, this, [this] {
        m_model.begin();
        accept();
    });
    connect(mAbortButton, &QPushButton::clicked, this, [this] {
        m_model.abort();
        reject();
    });
}

void DrillSessionInfoPanel::initialize()
{
    // An empty counter leaves the label blank; otherwise it reads, for example, "Session 2 of 3".
    mCounter->setText(m_model.counterText().empty() ? QString()
                                                     : tr("Session %1").arg(q(m_model.counterText())));
    // Every initialize starts on the session's own speed, whatever row was chosen before.
    m_model.selectRow(DrillSessionInfo::kSessionRow);
    const bool allowed = m_model.overrideAllowed();
    const QString tip = q(m_model.overrideTooltip());
    // When overrides are not allowed, the rows and Set My Speed are disabled and the model's
    // tooltip says why. The tooltip is set in either case.
    for (QWidget* w : std::initializer_list<QWidget*>{mSessionRow, mOverrideRow, mSetSpeedButton}) {
        w->setEnabled(allowed);
        w->setToolTip(tip);
    }
    refreshSpeedLine();
}

void DrillSessionInfoPanel::refreshSpeedLine()
{
    // Both radio buttons are set from the model's choice, not from the click itself.
    const bool own = m_model.useOverride();
    mSessionRow->setChecked(!own);
    mOverrideRow->setChecked(own);
    // The override is read from the preferences on every refresh, so a speed stored by the sheet
    // shows up without further bookkeeping.
    mSpeedLine->setText(q(m_model.speedLine(readDrillOverride(m_prefs))));
}

void DrillSessionInfoPanel::runSpeedOverrideSheet()
{
    // A new model for each opening starts from the stored preferences and this panel's BRS, and
    // only OK in the sheet stores its values.
    DrillOverrideModel model(m_prefs, m_model.brs());
    DrillSessionSpeedOverridePanel sheet(model, this);
    sheet.initialize();
    sheet.exec();
    // Runs after OK and after Cancel alike; after Cancel the preferences are unchanged, so the
    // line stays the same.
    refreshSpeedLine();
}

void DrillSessionInfoPanel::runDetailsSheet()
{
    DrillSessionInfoDetailPanel sheet(this);
    // The sheet takes a 0-based index, while the model keeps a 1-based session number.
    sheet.initialize(m_model.drill(), m_model.sessionNumber() - 1, m_model.setName(), m_model.brs());
    sheet.exec();
}

}  // namespace qor
