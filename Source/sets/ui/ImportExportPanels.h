#pragma once
// The export, import and conflict dialogs, the progress panel of a long
// export or import, and the file dialogs the commands use. Each panel
// shows its model's texts and forwards its buttons to it; the rules are in
// sets/ImportExportDialogs.h.

#include "sets/ImportExportDialogs.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace qor {

class ExportSetPanel : public QDialog {
    Q_OBJECT
public:
    ExportSetPanel(ExportSetModel& model, QWidget* parent = nullptr);
    QComboBox* setMenu() const { return mSetNameMenu; }

private:
    ExportSetModel& m_model;
    QLabel* mDescriptionText = nullptr;
    QLabel* mSetText = nullptr;
    QComboBox* mSetNameMenu = nullptr;
};

class ImportSetPanel : public QDialog {
    Q_OBJECT
public:
    ImportSetPanel(ImportSetModel& model, QWidget* parent = nullptr);
    QLineEdit* nameField() const { return mSetNameEdit; }

private:
    ImportSetModel& m_model;
    QLabel* mDescriptionText = nullptr;
    QLabel* mSetText = nullptr;
    QLineEdit* mSetNameEdit = nullptr;
};

// The sets a drill set import would replace; Done goes on, Cancel stops.
class DrillSetImportConflictPanel : public QDialog {
    Q_OBJECT
public:
    DrillSetImportConflictPanel(DrillSetImportConflictModel& model, QWidget* parent = nullptr);
    QPlainTextEdit* textView() const { return mTextView; }

private:
    DrillSetImportConflictModel& m_model;
    QLabel* mDescriptionText = nullptr;
    QPlainTextEdit* mTextView = nullptr;
};

// Runs an export or import to its end while the event loop stays live.
// The panel (application-modal: a bar that counts the files and the name
// being worked on) comes up when the job takes longer than a moment; until
// then the reader's input waits.
class ExchangeProgressPanel : public QDialog {
    Q_OBJECT
public:
    explicit ExchangeProgressPanel(const QString& title, QWidget* parent = nullptr);

    void run(ExchangeJob& job, int showAfterMs = 300);

    QProgressBar* progressBar() const { return m_pProgress; }
    QLabel* titleField() const { return m_pTitle; }
    // Whether the last run showed the panel.
    bool wasShown() const { return m_shown; }

protected:
    void reject() override {} // the job ends by itself

private:
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pTitle = nullptr;
    bool m_shown = false;
};

// The dialog runners of the export and import commands, over `parent`:
// the panels above, a save dialog for ".exp" files that starts on the
// proposed path, and an open dialog for one ".exp" file.
ExchangeHooks exchangePanelHooks(QWidget* parent);

} // namespace qor
