/*
 * Builds a modal dialog over a ResultsFilterDialogModel and keeps the two in step: the model holds
 * the filter state and decides which groups show and which fields are enabled, while the panel
 * only copies values across. Each user action runs intoModel to copy every control into the model,
 * applies the one change, then runs fromModel to redraw every control from the model. Number
 * fields go through numberEdited, which stores one value and asks the model to validate it.
 * runResultsFilterDialog is the entry point: it builds the model from the context's filter and
 * site, calls initialize before exec, and reports whether OK was pressed.
 */
#include "tests/ui/ResultsPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Right-aligned and at most 80 pixels wide, sized for the short whole numbers of speeds and
// percentages; the object name lets the control be found by name.
QLineEdit* numberEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QCheckBox* check(const QString& title, QWidget* parent, const char* name)
{
    auto* c = new QCheckBox(title, parent);
    c->setObjectName(name);
    return c;
}

// An unset day falls back to today, but fromModel calls this only when the day is set, so that
// fallback is not reached from this panel.
QDate toQDate(const std::optional<DateRange::Day>& day)
{
    return day ? QDate(day->year, day->month, day->day) : QDate::currentDate();
}

// Copies year, month and day field by field into the model's day type.
DateRange::Day fromQDate(const QDate& d)
{
    return {d.year(), d.month(), d.day()};
}

} // namespace

ResultsFilterPanel::ResultsFilterPanel(ResultsFilterDialogModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setModal(true);
    // One panel serves both uses: a model with a date range gets the view title, and one without
    // gets the export title. The same test decides below whether the date group is built at all.
    setWindowTitle(model.hasDateRange() ? tr("View Filter Options") : tr("Export Filter Options"));
    auto* layout = new QVBoxLayout(this);

    // Which scores.
    auto* which = new QHBoxLayout;
    // Button ids 0 to 2 are the row numbers the model stores, so checkedId and button(id)
    // translate directly between the controls and m_model.row.
    mRadio1Button = new QButtonGroup(this);
    const char* rows[] = {"All results", "Self-paced results", "Forced-speed results"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(tr(rows[i]), this);
        r->setObjectName(QString("mRadio1Button%1").arg(i));
        mRadio1Button->addButton(r, i);
        which->addWidget(r);
    }
    which->addStretch();
    layout->addLayout(which);
    mAlwaysMatchBRSButtonChk = check(tr("Always match the site's base reading speed requirements"), this,
                                     "mAlwaysMatchBRSButtonChk");
    layout->addWidget(mAlwaysMatchBRSButtonChk);

    // Self-paced results.
    mSelfPacedGroup = new QGroupBox(tr("Self-paced results"), this);
    auto* sp = new QGridLayout(mSelfPacedGroup);
    mExcludeRepeatedCanceledTestsChk =
        check(tr("Exclude repeated and canceled tests"), mSelfPacedGroup, "mExcludeRepeatedCanceledTestsChk");
    sp->addWidget(mExcludeRepeatedCanceledTestsChk, 0, 0, 1, 3);
    mExcludeLowSpeedsChk = check(tr("Exclude speeds below"), mSelfPacedGroup, "mExcludeLowSpeedsChk");
    mLowWordsPerMinuteEdt = numberEdit(mSelfPacedGroup, "mLowWordsPerMinuteEdt");
    sp->addWidget(mExcludeLowSpeedsChk, 1, 0);
    sp->addWidget(mLowWordsPerMinuteEdt, 1, 1);
    sp->addWidget(new QLabel(tr("words/minute"), mSelfPacedGroup), 1, 2);
    mExcludeHighSpeedsChk = check(tr("Exclude speeds above"), mSelfPacedGroup, "mExcludeHighSpeedsChk");
    mHighWordsPerMinuteEdt = numberEdit(mSelfPacedGroup, "mHighWordsPerMinuteEdt");
    sp->addWidget(mExcludeHighSpeedsChk, 2, 0);
    sp->addWidget(mHighWordsPerMinuteEdt, 2, 1);
    sp->addWidget(new QLabel(tr("words/minute"), mSelfPacedGroup), 2, 2);
    mRequireScorePercentChk =
        check(tr("Require a score of at least"), mSelfPacedGroup, "mRequireScorePercentChk");
    mRequiredPercentEdt = numberEdit(mSelfPacedGroup, "mRequiredPercentEdt");
    sp->addWidget(mRequireScorePercentChk, 3, 0);
    sp->addWidget(mRequiredPercentEdt, 3, 1);
    sp->addWidget(new QLabel(tr("%"), mSelfPacedGroup), 3, 2);
    // Row 4: a check box and a name edit spanning the last two columns; the edit's enabled state
    // comes from the model in fromModel.
    mPartialNameSPTxt = check(tr("Only stories whose name contains"), mSelfPacedGroup, "mPartialNameSPTxt");
    mPartialNameSPEdt = new QLineEdit(mSelfPacedGroup);
    mPartialNameSPEdt->setObjectName("mPartialNameSPEdt");
    sp->addWidget(mPartialNameSPTxt, 4, 0);
    sp->addWidget(mPartialNameSPEdt, 4, 1, 1, 2);
    layout->addWidget(mSelfPacedGroup);

    // Forced-speed results.
    mForcedGroup = new QGroupBox(tr("Forced-speed results"), this);
    auto* fs = new QGridLayout(mForcedGroup);
    mExcludeResultsFSChk =
        check(tr("Exclude repeated and canceled tests"), mForcedGroup, "mExcludeResultsFSChk");
    fs->addWidget(mExcludeResultsFSChk, 0, 0, 1, 2);
    mPartialNameFSTxt = check(tr("Only stories whose name contains"), mForcedGroup, "mPartialNameFSTxt");
    mPartialNameFSEdt = new QLineEdit(mForcedGroup);
    mPartialNameFSEdt->setObjectName("mPartialNameFSEdt");
    fs->addWidget(mPartialNameFSTxt, 1, 0);
    fs->addWidget(mPartialNameFSEdt, 1, 1);
    layout->addWidget(mForcedGroup);

    // The days listed (views and graphs).
    if (model.hasDateRange()) {
        mDatesGroup = new QGroupBox(tr("Tests taken"), this);
        auto* dates = new QHBoxLayout(mDatesGroup);
        mFromChk = check(tr("from"), mDatesGroup, "mFromChk");
        mFromDate = new QDateEdit(mDatesGroup);
        mFromDate->setObjectName("mFromDate");
        mToChk = check(tr("to"), mDatesGroup, "mToChk");
        mToDate = new QDateEdit(mDatesGroup);
        mToDate->setObjectName("mToDate");
        // Both edits start on today so that an unchecked bound still shows a date; fromModel
        // overwrites an edit only for a bound the model has set.
        for (QDateEdit* d : {mFromDate, mToDate}) {
            d->setDate(QDate::currentDate());
            d->setCalendarPopup(true);
            d->setDisplayFormat("MM/dd/yyyy");
        }
        dates->addWidget(mFromChk);
        dates->addWidget(mFromDate);
        dates->addWidget(mToChk);
        dates->addWidget(mToDate);
        dates->addStretch();
        layout->addWidget(mDatesGroup);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("mOKButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("mCancelButton");
    layout->addWidget(buttons);

    // Every control passes its state to the model and shows the model's.
    connect(mRadio1Button, &QButtonGroup::idClicked, this, [this](int row) {
        intoModel();
        m_model.setRow(row);
        fromModel();
    });
    connect(mAlwaysMatchBRSButtonChk, &QCheckBox::clicked, this, [this](bool on) {
        intoModel();
        m_model.setAlwaysMatchBRS(on);
        fromModel();
    });
    // These checks need no setter of their own: intoModel copies their state, and the round trip
    // through fromModel updates the fields that depend on them.
    for (QCheckBox* c : {mExcludeRepeatedCanceledTestsChk, mExcludeLowSpeedsChk, mExcludeHighSpeedsChk,
                         mRequireScorePercentChk, mPartialNameSPTxt, mExcludeResultsFSChk, mPartialNameFSTxt})
        connect(c, &QCheckBox::clicked, this, [this] {
            intoModel();
            fromModel();
        });
    if (mDatesGroup)
        for (QCheckBox* c : {mFromChk, mToChk})
            connect(c, &QCheckBox::clicked, this, [this] {
                intoModel();
                fromModel();
            });
    // Numbers are taken on editingFinished, when Return is pressed or focus leaves the edit, not
    // on every key, so a half-typed value is not validated while typing.
    connect(mLowWordsPerMinuteEdt, &QLineEdit::editingFinished, this,
            [this] { numberEdited(mLowWordsPerMinuteEdt, m_model.lowSpeed); });
    connect(mHighWordsPerMinuteEdt, &QLineEdit::editingFinished, this,
            [this] { numberEdited(mHighWordsPerMinuteEdt, m_model.highSpeed); });
    connect(mRequiredPercentEdt, &QLineEdit::editingFinished, this,
            [this] { numberEdited(mRequiredPercentEdt, m_model.requiredPercent); });
    // OK copies the controls once more, lets the model store the result with ok, then closes with
    // Accepted, which runResultsFilterDialog reports as true.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        intoModel();
        m_model.ok();
        accept();
    });
    // Cancel goes through the overridden reject, the same path as Escape and closing the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &ResultsFilterPanel::reject);
}

void ResultsFilterPanel::reject()
{
    // Cancel, Escape and closing the window alike: the fields shown are
    // held to their ranges, nothing is stored.
    intoModel();
    // The controls are copied first so that cancel works on what is shown; fromModel afterwards
    // displays what cancel left in the model before the dialog closes.
    m_model.cancel();
    fromModel();
    QDialog::reject();
}

// Must run before exec: the model loads its state, and the controls, which were built blank, are
// filled from it.
void ResultsFilterPanel::initialize()
{
    m_model.initialize();
    fromModel();
}

void ResultsFilterPanel::numberEdited(QLineEdit* edit, int64_t& field)
{
    // Writes only the one field bound to this edit and leaves the others as they are in the model.
    // Text that is empty or not a whole number parses as 0, so "abc" stores 0 before validate
    // runs; fromModel then rewrites the edit with the validated value.
    field = edit->text().trimmed().toLongLong();
    m_model.validate();
    fromModel();
}

void ResultsFilterPanel::intoModel()
{
    ResultsFilterDialogModel& m = m_model;
    // checkedId is -1 when no radio button is checked, and that is taken as row 0.
    m.row = std::max(0, mRadio1Button->checkedId());
    m.alwaysMatchBRS = mAlwaysMatchBRSButtonChk->isChecked();
    m.excludeRepeated = mExcludeRepeatedCanceledTestsChk->isChecked();
    m.excludeLowSpeeds = mExcludeLowSpeedsChk->isChecked();
    m.excludeHighSpeeds = mExcludeHighSpeedsChk->isChecked();
    m.requirePercent = mRequireScorePercentChk->isChecked();
    // toLongLong yields 0 on failure, so blank or non-numeric speed and percent fields become 0
    // here; surrounding spaces are trimmed first, so " 250 " gives 250.
    m.lowSpeed = mLowWordsPerMinuteEdt->text().trimmed().toLongLong();
    m.highSpeed = mHighWordsPerMinuteEdt->text().trimmed().toLongLong();
    m.requiredPercent = mRequiredPercentEdt->text().trimmed().toLongLong();
    m.usePartialNameSelfPaced = mPartialNameSPTxt->isChecked();
    // Name fragments are copied untrimmed, unlike the numbers.
    m.partialNameSelfPaced = mPartialNameSPEdt->text().toStdString();
    m.excludeRepeatedForced = mExcludeResultsFSChk->isChecked();
    m.usePartialNameForced = mPartialNameFSTxt->isChecked();
    m.partialNameForced = mPartialNameFSEdt->text().toStdString();
    if (mDatesGroup) {
        // An unchecked bound clears the day in the model, even though its date edit still shows a
        // date.
        m.firstDay = mFromChk->isChecked() ? std::optional(fromQDate(mFromDate->date())) : std::nullopt;
        m.lastDay = mToChk->isChecked() ? std::optional(fromQDate(mToDate->date())) : std::nullopt;
    }
}

void ResultsFilterPanel::fromModel()
{
    const ResultsFilterDialogModel& m = m_model;
    // button returns null for an id that is not in the group, so an out-of-range row leaves the
    // current choice unchanged.
    if (QAbstractButton* r = mRadio1Button->button(m.row))
        r->setChecked(true);
    // All three rows share one enabled state taken from the model.
    for (QAbstractButton* r : mRadio1Button->buttons())
        r->setEnabled(m.radioEnabled());
    mAlwaysMatchBRSButtonChk->setChecked(m.alwaysMatchBRS);

    mSelfPacedGroup->setVisible(m.selfPacedGroupVisible());
    mSelfPacedGroup->setEnabled(m.selfPacedGroupEnabled());
    mExcludeRepeatedCanceledTestsChk->setChecked(m.excludeRepeated);
    mExcludeLowSpeedsChk->setChecked(m.excludeLowSpeeds);
    mExcludeHighSpeedsChk->setChecked(m.excludeHighSpeeds);
    mRequireScorePercentChk->setChecked(m.requirePercent);
    // The numbers are written back even when unchanged, so parsed zeros and validated values
    // replace whatever text was typed.
    mLowWordsPerMinuteEdt->setText(QString::number(m.lowSpeed));
    mHighWordsPerMinuteEdt->setText(QString::number(m.highSpeed));
    mRequiredPercentEdt->setText(QString::number(m.requiredPercent));
    mLowWordsPerMinuteEdt->setEnabled(m.lowSpeedEnabled());
    mHighWordsPerMinuteEdt->setEnabled(m.highSpeedEnabled());
    mRequiredPercentEdt->setEnabled(m.requiredPercentEnabled());
    mPartialNameSPTxt->setChecked(m.usePartialNameSelfPaced);
    mPartialNameSPEdt->setText(QString::fromStdString(m.partialNameSelfPaced));
    mPartialNameSPEdt->setEnabled(m.partialNameSelfPacedEnabled());

    mForcedGroup->setVisible(m.forcedGroupVisible());
    mExcludeResultsFSChk->setChecked(m.excludeRepeatedForced);
    mPartialNameFSTxt->setChecked(m.usePartialNameForced);
    mPartialNameFSEdt->setText(QString::fromStdString(m.partialNameForced));
    mPartialNameFSEdt->setEnabled(m.partialNameForcedEnabled());

    if (mDatesGroup) {
        mFromChk->setChecked(m.firstDay.has_value());
        mToChk->setChecked(m.lastDay.has_value());
        // A date edit is moved only to a set day. When the bound is unset the edit keeps its
        // previous date and is shown disabled, so checking the bound again starts from that date.
        if (m.firstDay)
            mFromDate->setDate(toQDate(m.firstDay));
        if (m.lastDay)
            mToDate->setDate(toQDate(m.lastDay));
        mFromDate->setEnabled(m.firstDay.has_value());
        mToDate->setEnabled(m.lastDay.has_value());
    }
    // Groups may have been shown or hidden above, so the dialog is resized to its new content.
    adjustSize();
}

bool runResultsFilterDialog(QWidget* parent, const ResultsContext& context,
                            ResultsFilterDialogModel::Records which)
{
    ResultsFilterDialogModel model(*context.source.filter, *context.source.site, which);
    ResultsFilterPanel panel(model, parent);
    panel.initialize();
    // Only the OK path ends in Accepted, so Cancel, Escape and closing the window all return
    // false.
    return panel.exec() == QDialog::Accepted;
}

} // namespace qor
