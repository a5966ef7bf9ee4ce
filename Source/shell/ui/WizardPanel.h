#pragma once
// The launcher: an application-modal window with four pages, "Course
// Mode", "Menu Mode", "Expert Mode" and "Admin", a thin Qt face over
// WizardModel (the rules) and WizardViewModel (the pages under the mouse).
//
// It runs in an event loop of its own, not QDialog::exec(): it hides
// while a feature it started runs (the menu page's items, the
// administrator's tasks, the course page's activities) and must go on
// running when it comes back. run() returns when the reader leaves it,
// through a quit button (Logoff) or the expert page's button into the
// reading window.
//
// The course page belongs to the course subsystem and reaches the
// launcher as a factory: the page is made when the launcher opens and
// destroyed when it closes (which keeps the reader's course state).

#include "shell/WizardModel.h"
#include "shell/WizardViewModel.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QEventLoop;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace qor {

class ExpertPictureView;
class WizardMenuArea;
class WizardView;

// Makes the course page as a child of `parent`.
using CoursePageFactory = std::function<QWidget*(QWidget* parent)>;
// A page that says there is no course to follow, for a launcher without
// courses.
QWidget* makeNoCoursePage(QWidget* parent);

struct WizardHooks {
    CoursePageFactory coursePage;        // none: makeNoCoursePage
    std::function<void()> playMenuSound;  // none: silence
};

class WizardPanel final : public QDialog, private WizardWindow {
    Q_OBJECT
public:
    WizardPanel(WizardSettings& settings, NotificationBus& bus, WizardHooks hooks, QWidget* parent = nullptr);
    ~WizardPanel() override;

    // Opens (on the course page with `coursePage`) and runs until the
    // reader leaves; true when they left through a quit button.
    bool run(bool coursePage);
    bool isRunning() const { return m_loop != nullptr; }

    WizardModel& model() { return m_model; }
    WizardViewModel& hover() { return m_hover; }
    WizardView* pages() const { return mTabView; }
    WizardMenuArea* menuArea() const { return mMenuArea; }
    QWidget* coursePage() const { return m_coursePage; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void hideForTask() override;
    void showAfterTask() override;

    QWidget* buildCoursePage();
    QWidget* buildMenuPage();
    QWidget* buildExpertPage();
    QWidget* buildAdminPage();
    // A page's bottom row: Help and its quit button.
    void addBottomRow(QVBoxLayout* layout, int page);
    void arrived(const QString& label);
    void refreshBrsLine();
    void showAdminRow();
    void end();

    WizardModel m_model;
    WizardViewModel m_hover;
    WizardHooks m_hooks;
    QEventLoop* m_loop = nullptr;
    QWidget* m_coursePage = nullptr;

    QLabel* mVersionLogoImage = nullptr;
    QLabel* mVersionTxt = nullptr;
    WizardView* mTabView = nullptr;
    QWidget* mCourseHolder = nullptr;
    WizardMenuArea* mMenuArea = nullptr;
    QLabel* mMenuExplainTxt = nullptr;
    QLabel* mtab2WPMTxt = nullptr;
    ExpertPictureView* mExpertPicture = nullptr;
    QLabel* mExpertExplainTxt = nullptr;
    QCheckBox* mGoDirectlyToExpertChk = nullptr;
    QPushButton* tab3EnterExpertButton = nullptr;
    QTableWidget* tab4AdminTableView = nullptr;
    QLabel* tab4AdminMessageTxt = nullptr;
    QPushButton* tab4AdminPerformButton = nullptr;
    std::array<QPushButton*, 4> mQuitButtons{};
};

}  // namespace qor
