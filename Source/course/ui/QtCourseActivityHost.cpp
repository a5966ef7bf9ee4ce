/*
 * Puts the course runner's host calls on screen. It hides the launcher window around an activity
 * and shows it again afterwards, and it runs the reading tips dialog, the games and the course
 * chooser. It also passes page changes on to the page's callback.
 */
#include "course/ui/QtCourseActivityHost.h"

#include "course/ui/ReadingTipsPanel.h"
#include "course/ui/SelectCoursePanel.h"
#include "games/ui/GamePanels.h"
#include "users/GlobalOptions.h"

namespace qor {

QtCourseActivityHost::QtCourseActivityHost(Deps deps)
    : m(std::move(deps)),
      // The activities' panels stand on their own: the launcher is hidden
      // while they run, and the reading window is not theirs to hide.
      m_tests({nullptr, m.clock, m.admin, m.prefs, m.options, m.site, nullptr, m.externalFolder}),
      m_drills({nullptr, m.clock, m.admin, m.prefs, m.options, m.site, m.bus, m.externalFolder})
{
}

// Stores the launcher only when it is visible, so showLauncher shows only what was hidden here.
// The QPointer becomes null if the window is destroyed in the meantime.
void QtCourseActivityHost::hideLauncher()
{
    QWidget* launcher = m.page->window();
    if (launcher && launcher->isVisible()) {
        m_hidden = launcher;
        launcher->hide();
    }
}

// m_hidden is cleared before the show, so a second call shows nothing.
void QtCourseActivityHost::showLauncher()
{
    if (!m_hidden)
        return;
    QWidget* launcher = m_hidden;
    m_hidden = nullptr;
    launcher->show();
    launcher->raise();
    launcher->activateWindow();
}

void QtCourseActivityHost::showReadingTips(const std::string& text)
{
    const MiscOptions misc = m.site.miscValues();
    ReadingTipsPanel panel;
    panel.initializeWithBuffer(text, misc.fontName, GlobalOptions::effectiveFontSize(misc));
    panel.exec();
}

bool QtCourseActivityHost::runGame(int game, const std::string& textName, int level, int colors)
{
    return runGameFromCourse(game, nullptr, textName, level, colors);
}

bool QtCourseActivityHost::chooseCourse(std::string& setName, std::string& courseName)
{
    CourseChooser chooser(m.prefs, m.externalFolder);
    // The chooser is parented to the launcher only while the page is visible; otherwise it opens
    // as a top-level window.
    SelectCoursePanel panel(chooser, m.page->isVisible() ? m.page->window() : nullptr);
    panel.initialize();
    panel.exec();
    if (!panel.result())
        return false;
    setName = panel.courseSetName();
    courseName = panel.courseName();
    return true;
}

void QtCourseActivityHost::pageChanged()
{
    if (m.changed)
        m.changed();
}

}  // namespace qor
