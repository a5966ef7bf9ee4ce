#pragma once
// The launcher's "Course Mode" page over a CourseRunner: the course set
// and course, the activities with a check for each one done, the
// progress, the teacher text of the selected activity, the reader's base
// reading speed, and Begin Activity (also a double click on an activity,
// and Return), Change Course and View Results.

#include "course/CourseRunner.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace qor {

class CurrentOptions;
class QtCourseActivityHost;

class CourseModePanel : public QWidget {
    Q_OBJECT
public:
    struct Deps {
        QorAdmin& admin;
        CurrentPrefs& prefs;
        CurrentOptions& options;
        GlobalOptions& site;
        Clock& clock;
        NotificationBus& bus;
        std::string externalFolder;
    };
    CourseModePanel(Deps deps, QWidget* parent = nullptr);
    ~CourseModePanel() override;

    CourseRunner& runner() { return *m_runner; }
    // Shows the runner's state.
    void refresh();

    QTableWidget* activityTable() const { return mtab1CourseTableView; }
    QLabel* percentLabel() const { return tab1CoursePercentTxt; }
    QProgressBar* progressBar() const { return mtab1CourseProgress; }
    QTextBrowser* teacherText() const { return mtab1MessageTxt; }
    QLabel* brsLabel() const { return mWPMTxt; }
    QPushButton* beginButton() const { return tab1BeginActivityButton; }
    QPushButton* changeButton() const { return mChangeCourse; }
    QPushButton* resultsButton() const { return mViewResults; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectionChanged();
    void begin();

    std::unique_ptr<QtCourseActivityHost> m_host;
    std::unique_ptr<CourseRunner> m_runner;
    bool m_busy = false;  // a command runs: the table's own signals are not the reader's
    QLabel* tab1CourseSetTxt = nullptr;
    QLabel* tab1CourseTxt = nullptr;
    QTableWidget* mtab1CourseTableView = nullptr;
    QLabel* tab1CoursePercentTxt = nullptr;
    QProgressBar* mtab1CourseProgress = nullptr;
    QTextBrowser* mtab1MessageTxt = nullptr;
    QLabel* mWPMTxt = nullptr;
    QPushButton* tab1BeginActivityButton = nullptr;
    QPushButton* mChangeCourse = nullptr;
    QPushButton* mViewResults = nullptr;
};

}  // namespace qor
