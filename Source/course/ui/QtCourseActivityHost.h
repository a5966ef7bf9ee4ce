#pragma once
// The course runner's host on screen: the launcher (the page's window)
// hidden while an activity runs, the reading tips page, the test flows'
// reading panel, the drill panels, the games' course start and the course
// chooser.

#include "course/CourseRunner.h"
#include "drills/ui/QtDrillRunnerHost.h"
#include "tests/ui/TestFlowPanels.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

namespace qor {

class QtCourseActivityHost final : public CourseActivityHost {
public:
    struct Deps {
        QWidget* page;  // the course page: its window is the launcher
        Clock& clock;
        QorAdmin& admin;
        CurrentPrefs& prefs;
        CurrentOptions& options;
        GlobalOptions& site;
        NotificationBus& bus;
        std::string externalFolder;
        std::function<void()> changed;  // the page re-reads the runner
    };
    explicit QtCourseActivityHost(Deps deps);

    void hideLauncher() override;
    void showLauncher() override;
    void showReadingTips(const std::string& text) override;
    TestFlowHost& tests() override { return m_tests; }
    DrillRunnerHost& drills() override { return m_drills; }
    bool runGame(int game, const std::string& textName, int level, int colors) override;
    bool chooseCourse(std::string& setName, std::string& courseName) override;
    void pageChanged() override;

private:
    Deps m;
    QtTestFlowHost m_tests;
    QtDrillRunnerHost m_drills;
    QPointer<QWidget> m_hidden;  // the launcher, while an activity hides it
};

}  // namespace qor
