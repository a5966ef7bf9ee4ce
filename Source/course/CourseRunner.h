#pragma once
// The course page's rules: which course is open, which activity is
// current, what Begin Activity runs and what it marks, Change Course and
// View Results, and what the page shows. The panels an activity runs in
// are the host's; the rules of each kind of activity are here.
//
// Result codes of an activity: 0 completed (marked done), 1 not completed
// (cancelled, aborted or not available: the reader may mark it anyway
// unless the site forces completion), 2 stopped (the activity told the
// reader why; nothing happens), 3 no test left ("OutOfTestsForLevel").
//
// The current activity runs from 0 to the course's count, which means the
// course is finished. It is stored under "CurActivity" whenever it
// changes, and every mark reaches the reader's progress log at once.

#include "course/Course.h"
#include "course/CourseLog.h"

#include <memory>
#include <string>
#include <vector>

namespace qor {

class Clock;
class CurrentPrefs;
class DrillRunnerHost;
class GlobalOptions;
struct MiscOptions;
class NotificationBus;
class QorAdmin;
class TestFlowHost;

inline constexpr const char* kDefaultCourseSet = "# Double Reading Speed";
inline constexpr const char* kDefaultCourse = "Text Level 03";

namespace prefkey {
inline constexpr const char* kLastCourseSet = "LastCourseSet";
inline constexpr const char* kLastCourse = "LastCourse";
}  // namespace prefkey

// Activity result codes.
enum ActivityResult : int {
    kActivityCompleted = 0,
    kActivityNotCompleted = 1,
    kActivityStopped = 2,
    kActivityOutOfTests = 3,
};

// The panels the activities run in, and the launcher around them.
class CourseActivityHost {
public:
    virtual ~CourseActivityHost() = default;
    // The launcher hides while an activity runs and comes back after it.
    virtual void hideLauncher() = 0;
    virtual void showLauncher() = 0;
    // The reading tips page (text UTF-8), modal until Done.
    virtual void showReadingTips(const std::string& text) = 0;
    // The self-paced reading panel of the test flows.
    virtual TestFlowHost& tests() = 0;
    // The drill panels: the session panel and the flashing panel.
    virtual DrillRunnerHost& drills() = 0;
    // A game (1-5) started from the course with its text (UTF-8 name),
    // level and colours. True when it was won; false when it was not or
    // could not start.
    virtual bool runGame(int game, const std::string& textName, int level, int colors) = 0;
    // The course chooser: true on OK, with the set and course (UTF-8).
    virtual bool chooseCourse(std::string& setName, std::string& courseName) = 0;
    // What the page shows has changed (the page re-reads the runner).
    virtual void pageChanged() {}
};

class CourseRunner {
public:
    struct Deps {
        CourseActivityHost& host;
        QorAdmin& admin;
        CurrentPrefs& prefs;
        GlobalOptions& site;
        const Clock& clock;
        NotificationBus& bus;
        std::string externalFolder;
    };
    // Opens the reader's course ("LastCourseSet" and "LastCourse", the
    // default course when they are empty), its progress and the stored
    // current activity.
    explicit CourseRunner(Deps deps);
    ~CourseRunner();
    CourseRunner(const CourseRunner&) = delete;
    CourseRunner& operator=(const CourseRunner&) = delete;

    // --- what the page shows ---
    const std::string& setName() const { return m_setName; }
    const std::string& courseName() const { return m_courseName; }
    int activityCount() const;
    // The title of an activity (UTF-8); "" outside the course.
    std::string activityTitle(int index) const;
    bool activityDone(int index) const { return m_log.getActivityAtIndex(index); }
    // The selected row; -1 for none (the finished course selects none).
    int selectedRow() const { return m_selectedRow; }
    int currentActivity() const { return m_curActivity; }
    bool finished() const { return m_curActivity >= activityCount(); }
    // The log's percentage, and the label: "37 %".
    double percent() const { return m_log.percent(); }
    std::string percentText() const;
    // The teacher text of the shown row (UTF-8, lines split by "\n").
    const std::string& teacherText() const { return m_teacherText; }
    std::string teacherTextAt(int index) const;
    // "Your current Personal Base Reading Speed is: ..." for the reader now.
    std::string brsLine() const;
    const CourseLog& log() const { return m_log; }

    // --- the reader's commands ---
    // A row chosen in the table: its teacher text.
    void selectRow(int row);
    void beginActivity();
    void changeCourse();
    // The test results (task 102), with the launcher hidden meanwhile.
    void viewResults();

    // Runs one activity and answers its result code.
    int runActivity(int index);

private:
    void openCourse(const std::string& setName, const std::string& courseName);
    void activityChanged(int index);
    void setCurActivity(int index);
    void afterBegin();
    // What Begin Activity does after an activity's result: mark it, nothing
    // more, or end the command (the reader was told why). A result of "not
    // completed" asks whether to mark it anyway only when `mayAskToMark`.
    enum class AfterRun { Mark, Nothing, Stop };
    AfterRun afterRun(int result, bool mayAskToMark, const MiscOptions& misc);
    // The first activity of the course not done; the course's end when
    // every one is.
    int firstNotDone() const;

    int doReadingTips(const Activity& a);
    int doTest(const Activity& a, bool determineBrs);
    int doDrill(const Activity& a, bool warmup);
    int doGame(const Activity& a);

    Deps m;
    std::unique_ptr<Course> m_course;
    const CourseDef* m_def = nullptr;
    CourseLog m_log;
    std::string m_setName;
    std::string m_courseName;
    int m_curActivity = 0;
    int m_selectedRow = -1;
    std::string m_teacherText;
};

// The course chooser's rules: the course sets, the one shown (the reader's
// "LastCourseSet", else the first) with its courses, and the course
// selected (the reader's "LastCourse", else the first).
class CourseChooser {
public:
    CourseChooser(CurrentPrefs& prefs, std::string externalFolder);

    const std::vector<std::string>& sets() const { return m_sets; }
    int currentSet() const { return m_currentSet; }
    void selectSet(int index);
    const std::vector<std::string>& courses() const;
    int selectedCourse() const { return m_selected; }
    void selectCourse(int row);
    // OK needs a course selected: then the set and the course.
    bool choose(std::string& setName, std::string& courseName) const;

private:
    void load(int index);

    CurrentPrefs& m_prefs;
    std::string m_external;
    std::vector<std::string> m_sets;
    int m_currentSet = -1;
    std::unique_ptr<Course> m_courses;
    int m_selected = -1;
};

}  // namespace qor
