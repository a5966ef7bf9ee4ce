/*
 * Runs the course page: the reader works through a course's activities, and each one that succeeds
 * is marked done in the course log. The constructor restores the last set, course and current
 * activity from the preferences, loads the log and opens the course; openCourse then selects that
 * course in the log, so later log calls act on it. beginActivity checks the order rules,
 * runActivity dispatches on the activity type to tips, tests, drills or games, afterRun turns the
 * result into marking, stopping or nothing, and afterBegin offers another course once this one is
 * finished. setCurActivity updates m_curActivity and the kCurActivity preference together.
 * CourseChooser holds the set and course lists for the host's course picker, preselected from the
 * same preferences.
 */
#include "course/CourseRunner.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/NameRule.h"
#include "drills/DrillRunner.h"
#include "drills/DrillSessionFiles.h"
#include "games/GameRecords.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"
#include "shell/TaskDispatcher.h"
#include "shell/WizardModel.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"
#include "tests/TestFlows.h"
#include "tests/TimedReadTest.h"
#include "text/QorFile.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The largest tips file shown; a longer one is shown up to there.
constexpr size_t kMaxTipsBytes = 1u << 20;

// Shows the text with one OK button; informational unless a severity is given.
void tell(const std::string& text, int severity = kSeverityInformational)
{
    QorAlert::message(text, kAlertOK, severity);
}

bool ask(const std::string& text)
{
    return QorAlert::question(text, kAlertYesNo) == 1;  // Yes
}

// A folder ending in "/" only for a valid user with a non-empty name; otherwise an empty string,
// which keeps the log in memory only.
std::string readerFolder(const QorAdmin& admin)
{
    return admin.validUser() && !admin.userName().empty() ? admin.usersFolder() + admin.userName() + "/"
                                                          : std::string();
}

}  // namespace

// --- opening and closing ------------------------------------------------------------------

CourseRunner::CourseRunner(Deps deps) : m(std::move(deps)), m_log(readerFolder(m.admin))
{
    // The stored index is read first and is checked against the course once it is open.
    m_curActivity = m.prefs.intValue(prefkey::kCurActivity);
    std::string set = m.prefs.stringValue(prefkey::kLastCourseSet);
    if (set.empty()) {
        set = kDefaultCourseSet;
        m.prefs.setStringValue(set, prefkey::kLastCourseSet);
    }
    std::string course = m.prefs.stringValue(prefkey::kLastCourse);
    if (course.empty()) {
        course = kDefaultCourse;
        m.prefs.setStringValue(course, prefkey::kLastCourse);
    }
    // The log must be loaded before openCourse, since selecting the course there looks for its
    // record among the loaded ones.
    m_log.loadLog();
    openCourse(set, course);
    // When this course has no marks, the stored index is ignored and the reader starts at 0.
    int cur = m_log.activities() == 0 ? 0 : m_curActivity;
    // A stored index is only a hint: it must name an activity of this
    // course, or its end.
    cur = std::clamp(cur, 0, activityCount());
    if (cur != m_curActivity)
        setCurActivity(cur);
    // This runs even when the index did not change, to set the selected row and teacher text and
    // to tell the host.
    activityChanged(cur);
}

CourseRunner::~CourseRunner()
{
    // The index saved is the first activity not done, not m_curActivity, so the next start resumes
    // at the first gap.
    m.prefs.setIntValue(firstNotDone(), prefkey::kCurActivity);
}

void CourseRunner::openCourse(const std::string& setName, const std::string& courseName)
{
    m_setName = setName;
    m_courseName = courseName;
    // A new Course is made on each open, and m_def is taken from it on the next line, so it always
    // belongs to the course just opened.
    m_course = std::make_unique<Course>(m.externalFolder, setName);
    int status = 0;
    m_def = &m_course->getCourseDef(setName, courseName, &status);
    // A negative status is logged and shown, yet the course is still selected in the log with the
    // def's count; the log keeps its stored count when that count is 0 or less.
    if (status < 0) {
        logLine("course \"" + courseName + "\" of \"" + setName + "\" could not be read (" + std::to_string(status) + ")");
        tell(MessageTables::localizedString("CourseFileError", table::kError), kSeverityCritical);
    }
    m_log.addActivityCourse(courseName, setName, m_def->count());
}

// --- what the page shows ------------------------------------------------------------------

int CourseRunner::activityCount() const
{
    return m_def ? m_def->count() : 0;
}

std::string CourseRunner::activityTitle(int index) const
{
    if (index < 0 || index >= activityCount())
        return {};
    // Titles are held in Mac OS Roman and converted for display.
    return macRomanToUtf8(m_def->activities[static_cast<size_t>(index)].title);
}

std::string CourseRunner::percentText() const
{
    // The percentage is rounded to the nearest whole number, halves away from zero, then " %" is
    // added.
    return std::to_string(static_cast<int>(std::lround(percent()))) + " %";
}

std::string CourseRunner::teacherTextAt(int index) const
{
    // Index n, one past the last activity, stands for the finished course; n is checked for 0
    // first, so an empty course never shows the congratulation.
    const int n = activityCount();
    if (n == 0)
        return "This course has no activities.";
    if (index == n)
        return "Congratulations on finishing the course!";
    if (index < 0 || index > n)
        return {};
    const Activity& a = m_def->activities[static_cast<size_t>(index)];
    return "ACTIVITY:\n" + macRomanToUtf8(a.title) + "\n\n" + macRomanToUtf8(a.description);
}

std::string CourseRunner::brsLine() const
{
    return personalBrsLine(m.admin.getCurrentBRS());
}

void CourseRunner::activityChanged(int index)
{
    // The end index n, or any index out of range, selects no row, while the teacher text still
    // follows the index.
    m_selectedRow = index >= 0 && index < activityCount() ? index : -1;
    m_teacherText = teacherTextAt(index);
    m.host.pageChanged();
}

// Unlike activityChanged, a row out of range only clears the selection, keeping the old teacher
// text, and the host is not told.
void CourseRunner::selectRow(int row)
{
    if (row < 0 || row >= activityCount()) {
        m_selectedRow = -1;
        return;
    }
    m_selectedRow = row;
    m_teacherText = teacherTextAt(row);
}

// Only the course's own activities are scanned: with all 8 of 8 done the result is 8, the end
// index teacherTextAt knows.
int CourseRunner::firstNotDone() const
{
    const int n = activityCount();
    for (int i = 0; i < n; ++i)
        if (!m_log.getActivityAtIndex(i))
            return i;
    return n;
}

void CourseRunner::setCurActivity(int index)
{
    m_curActivity = index;
    m.prefs.setIntValue(index, prefkey::kCurActivity);
}

// --- Begin Activity -----------------------------------------------------------------------

void CourseRunner::beginActivity()
{
    const MiscOptions misc = m.site.miscValues();
    const int n = activityCount();
    // The row chosen on the page; -1 when none is.
    const int r = m_selectedRow;
    const bool rowShown = r >= 0 && r < n;

    // No row (a finished course selects none): straight to the end.
    if (!rowShown && (finished() || !misc.forceCourseInOrder)) {
        afterBegin();
        return;
    }
    // With order enforced, only the current activity may begin. Any other row, or no row in an
    // unfinished course, is refused and the page returns to the current activity.
    if (misc.forceCourseInOrder && r != m_curActivity) {
        tell(MessageTables::localizedString("ActivityOutOfOrder", table::kError));
        activityChanged(m_curActivity);
        return;
    }

    // The selected row becomes current when it is the first activity not done. With 0 and 1
    // marked, selecting row 2 gives c = 2; selecting row 5 leaves c at m_curActivity.
    int c = firstNotDone();
    if (c == r)
        setCurActivity(c);
    else
        c = m_curActivity;

    // The current activity runs while the course has one left; another
    // runs once the reader has agreed to take it out of turn.
    const bool current = r == c;
    // When the current activity is at or past the end, nothing runs, and afterBegin deals with the
    // finished course.
    if (current ? m_curActivity < n
                : ask(MessageTables::localizedString("CourseActivityRecommenation", table::kError))) {
        const int index = current ? m_curActivity : r;
        // An activity taken out of turn that was done before stays done
        // without a question.
        const bool mayAskToMark = current || !m_log.getActivityAtIndex(index);
        switch (afterRun(runActivity(index), mayAskToMark, misc)) {
        // Stop returns before afterBegin, so a refused or failed activity offers no course change;
        // Nothing and Mark still reach it.
        case AfterRun::Stop:
            return;
        case AfterRun::Mark:
            // A failed save warns only a valid user: without one the log works in memory only.
            if (!m_log.setActivityAtIndex(index) && m.admin.validUser())
                tell(MessageTables::localizedString("CourseLogNotSaved", table::kError), kSeverityWarning);
            // Only the current activity moves the course on; one taken out of turn leaves
            // m_curActivity where it was.
            if (current)
                setCurActivity(index + 1);
            activityChanged(current ? m_curActivity : index);
            break;
        case AfterRun::Nothing:
            break;
        }
    }
    afterBegin();
}

CourseRunner::AfterRun CourseRunner::afterRun(int result, bool mayAskToMark, const MiscOptions& misc)
{
    // A completed activity is always marked. One not completed stops when completion is enforced;
    // otherwise it is marked only if asking is allowed and the reader answers Yes.
    switch (result) {
    case kActivityCompleted:
        return AfterRun::Mark;
    case kActivityNotCompleted:
        if (misc.forceCourseCompletion) {
            tell(MessageTables::localizedString("CourseNotCompleted", table::kError));
            return AfterRun::Stop;
        }
        return mayAskToMark && ask(MessageTables::localizedString("CanceledActivity", table::kError)) ? AfterRun::Mark
                                                                                               : AfterRun::Nothing;
    case kActivityOutOfTests:
        tell(MessageTables::localizedString("OutOfTestsForLevel", table::kError));
        return AfterRun::Stop;
    default:  // stopped: the activity said why
        return AfterRun::Nothing;
    }
}

void CourseRunner::afterBegin()
{
    // A course of no activities can never be begun, so the chooser opens at once.
    if (activityCount() == 0) {
        changeCourse();  // nothing to begin here
        return;
    }
    // Activities are left, so the reader stays on this course.
    if (m_curActivity < activityCount())
        return;
    if (ask(MessageTables::localizedString("CourseCompleted", table::kError)))
        changeCourse();
}

// --- Change Course and View Results -------------------------------------------------------

void CourseRunner::changeCourse()
{
    std::string set, course;
    // Nothing changes unless a course is picked and the change is confirmed.
    if (!m.host.chooseCourse(set, course))
        return;
    if (!ask(localizedFormat("ChangeCourse", table::kError, {course, set})))
        return;
    // The reset answer is asked before the new course opens but applied after it, since reset
    // clears the marks of the current course.
    const bool reset = ask(MessageTables::localizedString("ResetCourse", table::kError));
    // The choice is stored so that the next start reopens this course.
    m.prefs.setStringValue(set, prefkey::kLastCourseSet);
    m.prefs.setStringValue(course, prefkey::kLastCourse);
    openCourse(set, course);
    if (reset && !m_log.reset() && m.admin.validUser())
        tell(MessageTables::localizedString("CourseLogNotSaved", table::kError), kSeverityWarning);
    // After a reset the first activity not done is 0; otherwise the reader resumes at the new
    // course's first gap.
    setCurActivity(firstNotDone());
    activityChanged(m_curActivity);
}

void CourseRunner::viewResults()
{
    // The launcher stays hidden while the results task is posted, then is shown again.
    m.host.hideLauncher();
    TaskDispatcher::post({TaskKind::Menu, task::kViewTestResults}, m.bus);
    m.host.showLauncher();
}

// --- the activities -----------------------------------------------------------------------

int CourseRunner::runActivity(int index)
{
    // An index outside the course fails without hiding the launcher.
    if (index < 0 || index >= activityCount())
        return kActivityNotCompleted;
    const Activity a = m_def->activities[static_cast<size_t>(index)];
    m.host.hideLauncher();
    int result = kActivityNotCompleted;
    // The launcher is hidden for every type and shown again after it, whatever the result.
    switch (a.type) {
    case ActivityType::ReadingTips:
        result = doReadingTips(a);
        break;
    case ActivityType::DetermineBrs:
        result = doTest(a, true);
        break;
    case ActivityType::SelfPacedTest:
        result = doTest(a, false);
        break;
    case ActivityType::ForceSpeedTest:
        tell(MessageTables::localizedString("CourseNotImplemented", table::kError));
        result = kActivityNotCompleted;
        break;
    case ActivityType::WarmupDrill:
        result = doDrill(a, true);
        break;
    case ActivityType::NormalDrill:
        result = doDrill(a, false);
        break;
    default:
        // Any other type runs as a game when it has a game number above 0; otherwise it counts as
        // not completed.
        result = a.gameNumber() > 0 ? doGame(a) : kActivityNotCompleted;
        break;
    }
    m.host.showLauncher();
    return result;
}

int CourseRunner::doReadingTips(const Activity& a)
{
    // The name comes from a file anyone may have written: it is used only
    // as a plain name inside the course's own set folder.
    const std::string name = macRomanToUtf8(a.tipsFile);
    const std::string folder = Course::setFolder(m.externalFolder, m_setName);
    // With no set folder, or a name that fails isValidName, the activity ends as not completed,
    // logged but not shown to the reader.
    if (folder.empty() || !isValidName(name)) {
        logLine("course \"" + m_courseName + "\": the tips file \"" + name + "\" is no plain file name");
        return kActivityNotCompleted;
    }
    std::string bytes;
    // At most 1 MiB is read, and a link in the tips file's place is refused.
    const int err = fs::readFilePrefix(folder + name, bytes, kMaxTipsBytes, fs::Links::Refuse);
    // A missing tips file counts as not completed; any other read error is shown yet counts as
    // completed.
    if (err == fs::kFileNotFound)
        return kActivityNotCompleted;
    if (err != fs::kNoErr) {
        tell(MessageTables::localizedString("CourseFileError", table::kError));
        return kActivityCompleted;
    }
    m.host.showReadingTips(displayText(bytes));
    return kActivityCompleted;
}

int CourseRunner::doTest(const Activity& a, bool determineBrs)
{
    // The activity's set name is matched to a set on disk. With no match, a determineBrs activity
    // stops and any other fails.
    const std::optional<std::string> set = TestSets(m.externalFolder).realName(macRomanToUtf8(a.testSet));
    if (!set)
        return determineBrs ? kActivityStopped : kActivityNotCompleted;
    const std::string setStored = utf8ToMacRomanLossy(*set);

    // A determineBrs activity that is already valid for this part and set completes without a
    // test.
    if (determineBrs && m.admin.isValidFromPartial(a.storyPart, setStored)) {
        tell(MessageTables::localizedString("BRSIsSet", table::kDisplay));
        return kActivityCompleted;
    }

    // The first test of the set, in list order, whose name holds the part
    // and which the reader has never taken.
    const std::string part = macRomanToUtf8(a.storyPart);
    TestFilesList tests(*set, m.externalFolder);
    int chosen = -1;
    // An empty part matches every name, since finding an empty string returns 0.
    for (int i = 0; i < tests.count() && chosen < 0; ++i) {
        const std::string& name = tests.getStringAtIndex(i);
        if (name.find(part) != std::string::npos && !m.admin.testTaken(utf8ToMacRomanLossy(name), setStored))
            chosen = i;
    }
    if (chosen < 0)
        return determineBrs ? kActivityStopped : kActivityOutOfTests;

    const ChosenTest test{tests.storyPath(chosen), tests.quizPath(chosen), *set, tests.getStringAtIndex(chosen)};
    // The run counts as canceled unless the quiz and the story both load and the run ends neither
    // canceled nor still running.
    bool canceled = true;
    QuizModel quiz;
    if (TestFlows::loadQuiz(test, quiz)) {
        TextBuffer story = TestFlows::loadStory(test, true);
        if (story) {
            TimedReadTest run(m.clock, m.admin);
            run.start(test.setName, test.storyName, QorFile::getWordCount(story.data(), story.size()));
            m.host.tests().runReadingTest(run, story, quiz);
            canceled = run.canceled() || run.running();
        }
    }

    int result = kActivityCompleted;
    if (!determineBrs) {
        result = canceled ? kActivityNotCompleted : kActivityCompleted;
    } else if (canceled || !m.admin.lastScoreValid()) {
        if (m.admin.getCurrentBRS() != 0) {
            result = ask(MessageTables::localizedString("DoesNotMeetRequirementsRetake", table::kError))
                         ? kActivityCompleted
                         : kActivityStopped;
        } else {
            tell(MessageTables::localizedString("DoesNotMeetRequirements", table::kError));
            result = kActivityStopped;
        }
    }
    m.host.pageChanged();  // the base reading speed line
    return result;
}

int CourseRunner::doDrill(const Activity& a, bool warmup)
{
    // A warmup always draws on kWarmupDrillSet; only the drill name comes from the activity.
    const std::string wanted = warmup ? std::string(kWarmupDrillSet) : macRomanToUtf8(a.drillSet);
    const std::optional<std::string> set = DrillSessionSets(m.externalFolder).realName(wanted);
    std::unique_ptr<DrillSessionFilesList> list;
    const Drill* drill = nullptr;
    if (set) {
        list = std::make_unique<DrillSessionFilesList>(*set, m.externalFolder);
        drill = list->drillByName(a.drillName);
    }
    // A missing set or drill gives a warning and fails.
    if (!drill) {
        tell(localizedFormat("CourseDrillNotFound", table::kError, {macRomanToUtf8(a.drillName), wanted}),
             kSeverityWarning);
        return kActivityNotCompleted;
    }

    DrillRunnerHost& host = m.host.drills();
    // A warmup whose first session is a picture sequence may run without a BRS.
    const bool pictures = warmup && !drill->sessions.empty() &&
                          host.isPictureSequence(macRomanToUtf8(drill->sessions.front().textSet),
                                                 macRomanToUtf8(drill->sessions.front().text));
    const int brs = host.currentBRS();
    // With no BRS and no pictures the drill is refused and stops.
    if (brs <= 0 && !pictures) {
        tell(MessageTables::localizedString("SetBRSFirst", table::kError));
        // The course's third activity becomes current: only in a course
        // that has one, and nothing is marked that was not done.
        if (2 < activityCount()) {
            setCurActivity(2);
            activityChanged(2);
        }
        return kActivityStopped;
    }

    const DrillPass pass = DrillRunner(host).runDrillPass({*drill, *set, false}, brs);
    // A warmup completes when at least one session ran and the last was not canceled. A normal
    // drill completes when it did not end early and has sessions.
    if (warmup)
        return pass.sessionsRun > 0 && !pass.lastCanceled ? kActivityCompleted : kActivityNotCompleted;
    return pass.endedEarly || drill->sessions.empty() ? kActivityNotCompleted : kActivityCompleted;
}

int CourseRunner::doGame(const Activity& a)
{
    // The level indexes the game's win counts: only the game's own levels.
    const int level = std::clamp<int>(a.level, 1, kCustomGameLevel);
    const bool won = m.host.runGame(a.gameNumber(), macRomanToUtf8(a.gameText), level, a.colors);
    return won ? kActivityCompleted : kActivityNotCompleted;
}

// --- the course chooser -------------------------------------------------------------------

CourseChooser::CourseChooser(CurrentPrefs& prefs, std::string externalFolder)
    : m_prefs(prefs), m_external(std::move(externalFolder))
{
    // Without any set nothing is loaded: m_courses stays empty, courses() returns an empty list
    // and choose() fails.
    m_sets = CourseSet(m_external).names();
    if (m_sets.empty())
        return;
    const std::string last = m_prefs.stringValue(prefkey::kLastCourseSet);
    const auto found = std::find(m_sets.begin(), m_sets.end(), last);
    // The last set used is preselected when it is still there, otherwise the first set.
    load(found == m_sets.end() ? 0 : static_cast<int>(found - m_sets.begin()));
}

void CourseChooser::load(int index)
{
    m_currentSet = index;
    m_courses = std::make_unique<Course>(m_external, m_sets[static_cast<size_t>(index)]);
    const int last = m_courses->indexOfEqualString(m_prefs.stringValue(prefkey::kLastCourse));
    // std::max turns a negative index into 0, so the first course is selected when the last one is
    // not in this set; -1 when the set has no courses.
    m_selected = m_courses->count() == 0 ? -1 : std::max(last, 0);
}

void CourseChooser::selectSet(int index)
{
    // Choosing the set already shown keeps its course selection.
    if (index >= 0 && index < static_cast<int>(m_sets.size()) && index != m_currentSet)
        load(index);
}

const std::vector<std::string>& CourseChooser::courses() const
{
    // A single shared empty list is returned while no set is loaded.
    static const std::vector<std::string> kNone;
    return m_courses ? m_courses->names() : kNone;
}

void CourseChooser::selectCourse(int row)
{
    if (m_courses && row >= 0 && row < m_courses->count())
        m_selected = row;
}

bool CourseChooser::choose(std::string& setName, std::string& courseName) const
{
    // False when no set is loaded or the set has no courses.
    if (!m_courses || m_selected < 0)
        return false;
    setName = m_sets[static_cast<size_t>(m_currentSet)];
    courseName = m_courses->courseAt(m_selected);
    return true;
}

}  // namespace qor
