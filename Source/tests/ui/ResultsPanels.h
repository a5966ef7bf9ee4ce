#pragma once
// The result panels: one reader's results, the base reading speeds of many
// readers, the graphs, the export of one reader's results, the removal of
// one reader's results, and the two filter dialogs. Each runs modally over
// its parent; the rules are the core models' (tests/ResultsModels.h,
// tests/ResultsFilterDialog.h).

#include "tests/ResultsChoosers.h"
#include "tests/ResultsFilterDialog.h"
#include "tests/ResultsModels.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace qor {

class QorAdmin;
class ResultsGraphView;

// Asks where to save an export: the folder to start in ("" for the last
// one used), the name offered and the format. "" when dismissed.
using ExportFileChooser = std::function<std::string(QWidget* parent, const std::string& folder,
                                                    const std::string& name, ExportFormat)>;

// What the result panels work with.
struct ResultsContext {
    ResultsSource source;
    std::string externalFolder;   // with its trailing "/"
    ExportFileChooser chooseFile; // empty: the platform's save panel
};

// The filter dialog of the views and graphs, or of the exports. True after
// OK, false after Cancel.
bool runResultsFilterDialog(QWidget* parent, const ResultsContext& context,
                            ResultsFilterDialogModel::Records which);

// One reader's results (task 102 for the reader logged on).
void runViewTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user);
// The base reading speeds of many readers under a title.
void runViewTestResultsOnlyPanel(QWidget* parent, const ResultsContext& context, const std::string& title,
                                 const std::vector<std::string>& users);
// The graphs of one reader, or of a list of readers with Previous and Next.
void runTestResultsGraphPanel(QWidget* parent, const ResultsContext& context, const std::string& user);
void runTestResultsGraphPanel(QWidget* parent, const ResultsContext& context,
                              const std::vector<std::string>& users);
// The export of one reader's results.
void runExportTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user);
// The removal of one reader's results.
void runClearTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user);

// The administrator's chooser of whose results to view, export or remove,
// and what it runs.
void runUserResultsChooser(QWidget* parent, const ResultsContext& context, ResultsChooserModel::Kind kind,
                           QorAdmin& admin);

// Writes an export where the reader chooses: offered "Untitled.txt" (or
// ".csv") in `folder`. Refused targets are said ("ExportTargetRefused") and
// asked again; a failed write says "ExportNotSaved". True once written.
bool saveResultsExport(QWidget* parent, const ResultsContext& context, const std::string& folder,
                       ExportFormat format, const std::function<std::string()>& build);

// --- the panels ------------------------------------------------------------------------------

class ResultsFilterPanel final : public QDialog {
    Q_OBJECT
public:
    ResultsFilterPanel(ResultsFilterDialogModel& model, QWidget* parent = nullptr);
    // Reads the records into the model and the controls.
    void initialize();
    void reject() override;

private:
    void fromModel();
    void numberEdited(QLineEdit* edit, int64_t& field);
    void intoModel();

    ResultsFilterDialogModel& m_model;
    QButtonGroup* mRadio1Button;
    QCheckBox* mAlwaysMatchBRSButtonChk;
    QGroupBox* mSelfPacedGroup;
    QCheckBox* mExcludeRepeatedCanceledTestsChk;
    QCheckBox* mExcludeLowSpeedsChk;
    QCheckBox* mExcludeHighSpeedsChk;
    QCheckBox* mRequireScorePercentChk;
    QLineEdit* mLowWordsPerMinuteEdt;
    QLineEdit* mHighWordsPerMinuteEdt;
    QLineEdit* mRequiredPercentEdt;
    QCheckBox* mPartialNameSPTxt;
    QLineEdit* mPartialNameSPEdt;
    QGroupBox* mForcedGroup;
    QCheckBox* mExcludeResultsFSChk;
    QCheckBox* mPartialNameFSTxt;
    QLineEdit* mPartialNameFSEdt;
    QGroupBox* mDatesGroup = nullptr;
    QCheckBox* mFromChk = nullptr;
    QDateEdit* mFromDate = nullptr;
    QCheckBox* mToChk = nullptr;
    QDateEdit* mToDate = nullptr;
};

class ViewTestResultsPanel final : public QDialog {
    Q_OBJECT
public:
    ViewTestResultsPanel(const ResultsContext& context, QWidget* parent = nullptr);
    void initializeWithUser(const std::string& user);
    void refresh();

private:
    ResultsContext m_context;
    ResultsViewModel m_model;
    QLabel* mTitleTxt;
    QPlainTextEdit* mTextView;
    QLabel* mWordsPerMinuteTxt;
    QPushButton* mViewGraphButton;
    QPushButton* mDoneButton;
};

class ViewTestResultsOnlyPanel final : public QDialog {
    Q_OBJECT
public:
    ViewTestResultsOnlyPanel(const ResultsContext& context, QWidget* parent = nullptr);
    void initializeWithDescription(const std::string& title, std::vector<std::string> users);
    void refresh();

private:
    ResultsContext m_context;
    std::vector<std::string> m_users;
    QLabel* mTitleTxt;
    QLabel* mRangeTxt;
    QPlainTextEdit* mTextView;
    QPushButton* mDoneButton;
};

class TestResultsGraphPanel final : public QDialog {
    Q_OBJECT
public:
    TestResultsGraphPanel(const ResultsContext& context, QWidget* parent = nullptr);
    void initializeUser(const std::string& user);
    void initializeWithList(std::vector<std::string> users);
    const ResultsGraphModel& model() const { return m_model; }

private:
    void initValues();

    ResultsContext m_context;
    ResultsGraphModel m_model;
    QLabel* mTitleTxt;
    ResultsGraphView* mTestSpeedView;
    ResultsGraphView* mTestComprehensionView;
    QLabel* mMinValueTxt;
    QLabel* mMidValueTxt;
    QLabel* mMaxValueText;
    QPushButton* mFilterOptionsButton;
    QPushButton* mPreviousUserButton;
    QPushButton* mNextUserButton;
};

class ExportTestResultsPanel final : public QDialog {
    Q_OBJECT
public:
    ExportTestResultsPanel(const ResultsContext& context, QWidget* parent = nullptr);
    void initialize(const std::string& user);

private:
    ResultsContext m_context;
    std::string m_user;
    QButtonGroup* mDelimiterRadioButton;
};

class ClearTestResultsPanel final : public QDialog {
    Q_OBJECT
public:
    ClearTestResultsPanel(const ResultsContext& context, QWidget* parent = nullptr);
    void initializeWithUser(const std::string& user);
    void refresh();

private:
    ClearResultsModel m_model;
    QTableWidget* mTextView;
    QPushButton* mRemoveAllButton;
    QPushButton* mRemoveItemButton;
};

class UserResultsChooserPanel final : public QDialog {
    Q_OBJECT
public:
    UserResultsChooserPanel(const ResultsContext& context, ResultsChooserModel::Kind kind, QorAdmin& admin,
                            QWidget* parent = nullptr);
    void initialize();

private:
    void actionButton();
    void exportReaders(const std::vector<std::string>& users);

    ResultsContext m_context;
    ResultsChooserModel m_model;
    QTableWidget* mUserListTableView;
    QTableWidget* mClassesListTableView;
    QButtonGroup* mTypeRadioButton;
    QButtonGroup* mDelimiterRadioButton = nullptr;
};

// The delimiter radio of the exports: ";" (row 0), tab (row 1), CSV (row 2).
QButtonGroup* addExportFormatChoice(QWidget* parent, QBoxLayout* layout);
ExportFormat exportFormatOf(const QButtonGroup* group);

} // namespace qor
