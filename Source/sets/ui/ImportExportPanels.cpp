/*
 * Builds the Qt dialogs for exporting a set, importing a set and listing drill set import
 * conflicts. It also builds a progress panel that drives an exchange job step by step, and the
 * hook table through which the exchange commands show all of these. Each dialog reads its texts
 * from its model when it is built and hands its OK or Done press back to the model. A dialog
 * closes only when the model accepts; Cancel, or closing the window, calls the model's cancel. The
 * progress panel pumps the event loop between job steps and appears only once a job outlasts a
 * delay. exchangePanelHooks wraps each panel, plus save and open dialogs for .exp files, in a
 * lambda that runs modally over one parent window.
 */
#include "sets/ui/ImportExportPanels.h"

#include "shell/ui/NameLists.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QLabel* label(const std::string& text, const char* name, QWidget* parent)
{
    // Each label word-wraps, so a long model description makes the dialog taller rather than
    // wider.
    auto* l = new QLabel(q(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QDialogButtonBox* buttons(QDialog* d, QDialogButtonBox::StandardButton accept)
{
    auto* box = new QDialogButtonBox(accept | QDialogButtonBox::Cancel, d);
    // The accept button is named "okButton" for Ok and "doneButton" otherwise; every caller here
    // passes Ok, so the conflict panel renames its button afterwards.
    box->button(accept)->setObjectName(accept == QDialogButtonBox::Ok ? "okButton" : "doneButton");
    box->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    return box;
}

// OK closes the panel when `ok` accepts; Cancel, or closing the window,
// cancels the model.
template <class Model>
void connectButtons(QDialog* d, Model& model, QDialogButtonBox* box, std::function<bool()> ok)
{
    // When `ok` returns false the dialog stays open so the reader can correct the entry; any alert
    // is left to the model.
    QObject::connect(box, &QDialogButtonBox::accepted, d, [d, ok = std::move(ok)] {
        if (ok())
            d->accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    // The model is captured by reference, so it must outlive the dialog; the hooks below keep both
    // in one stack frame.
    QObject::connect(d, &QDialog::rejected, d, [&model] { model.cancel(); });
}

std::optional<std::string> chosenFile(QFileDialog& dialog)
{
    // Yields nothing when the dialog is cancelled or selects no file; otherwise the first selected
    // path, as a std::string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

} // namespace

ExportSetPanel::ExportSetPanel(ExportSetModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(q(model.title()));
    auto* layout = new QVBoxLayout(this);
    mDescriptionText = label(model.description(), "mDescriptionText", this);
    layout->addWidget(mDescriptionText);
    auto* form = new QFormLayout;
    mSetText = label(model.setLabel(), "mSetText", this);
    mSetNameMenu = new QComboBox(this);
    mSetNameMenu->setObjectName("mSetNameMenu");
    fillNames(mSetNameMenu, model.setNames(), 24);
    form->addRow(mSetText, mSetNameMenu);
    layout->addLayout(form);
    QDialogButtonBox* box = buttons(this, QDialogButtonBox::Ok);
    box->button(QDialogButtonBox::Ok)->setText(tr("Export..."));
    // With no sets of this kind there is nothing to export, so OK starts disabled and only Cancel
    // closes the panel.
    box->button(QDialogButtonBox::Ok)->setEnabled(!model.setNames().empty());
    layout->addWidget(box);
    // The model gets the combo box index, not the name, and returns false while it still lacks an
    // acceptable save location, which keeps the panel open.
    connectButtons(this, m_model, box, [this] { return m_model.ok(mSetNameMenu->currentIndex()); });
    setMinimumWidth(460);
}

ImportSetPanel::ImportSetPanel(ImportSetModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(q(model.title()));
    auto* layout = new QVBoxLayout(this);
    mDescriptionText = label(model.description(), "mDescriptionText", this);
    layout->addWidget(mDescriptionText);
    auto* form = new QFormLayout;
    mSetText = label(model.setLabel(), "mSetText", this);
    mSetNameEdit = new QLineEdit(q(model.proposedName()), this);
    mSetNameEdit->setObjectName("mSetNameEdit");
    mSetNameEdit->setMinimumWidth(260);
    // With the proposed name selected, the first keystroke replaces it, while pressing Enter
    // accepts it unchanged.
    mSetNameEdit->selectAll();
    form->addRow(mSetText, mSetNameEdit);
    layout->addLayout(form);
    QDialogButtonBox* box = buttons(this, QDialogButtonBox::Ok);
    layout->addWidget(box);
    connectButtons(this, m_model, box, [this] { return m_model.ok(mSetNameEdit->text().toStdString()); });
    setMinimumWidth(440);
}

DrillSetImportConflictPanel::DrillSetImportConflictPanel(DrillSetImportConflictModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(q(model.title()));
    auto* layout = new QVBoxLayout(this);
    mDescriptionText = label(model.description(), "mDescriptionText", this);
    layout->addWidget(mDescriptionText);
    // The list's lines end in CR, as the conflict list always has.
    mTextView = new QPlainTextEdit(q(model.text()).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    mTextView->setObjectName("mTextView");
    mTextView->setReadOnly(true);
    mTextView->setFont(QFont(q(ObjUtils::fontWithName("Helvetica")), 16));
    mTextView->setMinimumSize(520, 300);
    layout->addWidget(mTextView);
    QDialogButtonBox* box = buttons(this, QDialogButtonBox::Ok);
    // Renamed because buttons() named it "okButton"; Done is what the conflict list offers.
    box->button(QDialogButtonBox::Ok)->setObjectName("doneButton");
    box->button(QDialogButtonBox::Ok)->setText(tr("Done"));
    layout->addWidget(box);
    connectButtons(this, m_model, box, [this] {
        // The model hears Done before true is returned, so it has recorded the choice before the
        // panel closes.
        m_model.done();
        return true;
    });
}

ExchangeProgressPanel::ExchangeProgressPanel(const QString& title, QWidget* parent) : QDialog(parent)
{
    setObjectName("ExchangeProgress");
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("m_pTitle");
    m_pTitle->setMinimumWidth(360);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName("m_pProgress");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pProgress);
}

void ExchangeProgressPanel::run(ExchangeJob& job, int showAfterMs)
{
    // Reset on every run, so wasShown describes only the latest run.
    m_shown = false;
    // A 0-to-0 range would turn the bar into a busy indicator, so at least one step is assumed; a
    // job with zero steps shows 0 of 1.
    m_pProgress->setRange(0, std::max(1, job.stepCount()));
    m_pProgress->setValue(0);
    m_pTitle->clear();
    QElapsedTimer clock;
    clock.start();
    // step() runs at least once, and the loop ends after the first call that returns false.
    for (bool more = true; more;) {
        more = job.step();
        // Re-read after every step, so the bar follows any change the job makes to its count.
        m_pProgress->setMaximum(std::max(1, job.stepCount()));
        m_pProgress->setValue(job.stepsDone());
        m_pTitle->setText(q(job.currentName()));
        // Example: with 20 ms steps and showAfterMs 50, the test first passes after the third step
        // (about 60 ms). A job whose last step crosses the delay is never shown, because `more` is
        // false by then.
        if (more && !m_shown && clock.elapsed() >= showAfterMs) {
            show();
            raise();
            activateWindow();
            m_shown = true;
        }
        // Paint, timers and the panel's own events go on; the reader's
        // input waits until the modal panel stands.
        QApplication::processEvents(m_shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    // Hidden after the last step whether or not it appeared; m_shown keeps the answer for
    // wasShown.
    hide();
}

ExchangeHooks exchangePanelHooks(QWidget* parent)
{
    ExchangeHooks h;
    h.runExport = [parent](ExportSetModel& m) {
        // Each runner builds its panel on the stack and exec()s it, so the call returns only after
        // the panel closes, with the model holding the outcome.
        ExportSetPanel panel(m, parent);
        panel.exec();
    };
    h.saveDialog = [parent](const std::string& proposed) {
        // Opens in the folder of the proposed path with its last component preselected;
        // setDefaultSuffix adds "exp" when the reader types a name without a suffix.
        QFileDialog dialog(parent, QObject::tr("Save Export File"), q(fs::folderPart(proposed)),
                           QObject::tr("Export files (*.exp)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("exp");
        dialog.selectFile(q(fs::lastComponent(proposed)));
        return chosenFile(dialog);
    };
    h.openDialog = [parent](const std::string& folder) {
        QFileDialog dialog(parent, QObject::tr("Choose Import File"), q(folder),
                           QObject::tr("Export files (*.exp)"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile allows only one file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
        return chosenFile(dialog);
    };
    h.runImport = [parent](ImportSetModel& m) {
        ImportSetPanel panel(m, parent);
        panel.exec();
    };
    h.runConflicts = [parent](DrillSetImportConflictModel& m) {
        DrillSetImportConflictPanel panel(m, parent);
        panel.exec();
    };
    h.runJob = [parent](ExchangeJob& job) {
        // Any job that is not a SetExport is titled as an import.
        const bool exporting = dynamic_cast<SetExport*>(&job) != nullptr;
        ExchangeProgressPanel panel(
            exporting ? QObject::tr("Exporting a Set") : QObject::tr("Importing a Set"), parent);
        // Uses run's default delay before the panel may appear.
        panel.run(job);
    };
    return h;
}

} // namespace qor
