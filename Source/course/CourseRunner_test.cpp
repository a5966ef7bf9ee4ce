/*
 * Runs the course page's rules against a real site folder in a temporary directory, with scripted
 * panels that record what each activity ran and answer as each case says. Each test builds a Site,
 * which wires the admin, options, in-memory scores, preferences and the recorded alerts together.
 * It then writes course, test and drill files with the act:: builders, and optionally writes an
 * earlier progress record. Only after that does it open a CourseRunner, because the runner reads
 * the preferences and the log when it is built. Checks then read the shared host log, the alert
 * messages in the order shown, the marks and the stored "CurActivity".
 */
#include "course/CourseRunner.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "drills/DrillRunner.h"
#include "drills/DrillSessionFiles.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "tests/ScoresList.h"
#include "tests/TestFiles.h"
#include "tests/TestFlows.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace qor {
namespace {

// Indices of the alert buttons. Each question the runner asks takes the next value from
// alerts.answers, so a case lists one answer per question, in the order they are asked.
constexpr int kYes = 0, kNo = 1;  // alert buttons

// --- course files ---------------------------------------------------------------------------

namespace act {
// Puts each value between double quotes on its own line, verbatim, with no escaping. For example,
// {"a", "b"} gives "\"a\"\n\"b\"\n".
std::string lines(std::initializer_list<std::string> values)
{
    std::string out;
    for (const std::string& v : values)
        out += "\"" + v + "\"\n";
    return out;
}
// The teacher text is always "About " plus the title. The page shows it as
// "ACTIVITY:\n<title>\n\nAbout <title>", as the opening test checks.
std::string tips(const std::string& title, const std::string& file)
{
    return "READING_TIPS\n" + lines({title, "About " + title, file});
}
// Names a test set and the part (level) whose stories the base-speed activity reads.
std::string brs(const std::string& set, const std::string& part)
{
    return "DETERMINE_BRS\n" + lines({"Base speed", "Read at your own pace.", set, part});
}
std::string selfPaced(const std::string& set, const std::string& part)
{
    return "SELF_PACED_TEST\n" + lines({"Test", "A test.", set, part});
}
// Fixed fields only. From a course the runner answers this kind with a "CourseNotImplemented"
// alert, as the Begin Activity table shows.
std::string forced()
{
    return "FORCE_SPEED_TEST\n" +
           lines({"Forced", "D", "a", "b", "c", "d", "RELATIVE_SPEED", "1.5", "FALSE", "300", "WPM", "0"});
}
// A warm-up names only its drill; the drill tests find warm-ups in the "# Warm-up" drill set.
std::string warmup(const std::string& name)
{
    return "WARM_UP_DRILL\n" + lines({"Warm-up", "D", name});
}
std::string drill(const std::string& set, const std::string& name)
{
    return "NORMAL_DRILL\n" + lines({"Drill", "D", set, name});
}
// The game text is always "# Game Text 1"; the colours come before the level. The games test shows
// levels clamped into 1..11 (0 and -3 give 1, 40 gives 11) and BLACK_ON_WHITE passed as 1,
// WHITE_ON_BLACK as 2.
std::string game(int n, const std::string& level = "3", const std::string& colors = "BLACK_ON_WHITE")
{
    return "GAME" + std::to_string(n) + "\n" + lines({"Game " + std::to_string(n), "Play.", "# Game Text 1", colors, level});
}
}  // namespace act

// --- the reader's scores --------------------------------------------------------------------

struct MemoryScores : ScoreStore {
    // Keeps every score in one vector whatever the reader's name. The base speed is recomputed
    // from the list on each call, so pushing a score changes brsLine() without reopening the page.
    explicit MemoryScores(GlobalOptions& site) : site(site) {}
    std::vector<ScoreRecord> scores(const std::string&) override { return list; }
    bool addScore(const std::string&, const ScoreRecord& s) override
    {
        list.push_back(s);
        return true;
    }
    int currentBRS(const std::string&) override { return baseReadingSpeed(list, site.brsValues()); }
    GlobalOptions& site;
    std::vector<ScoreRecord> list;
};

// Speed and percent come first. A percent of -1 is used for an attempt that was cancelled but
// still counts as taken.
ScoreRecord selfPacedScore(const std::string& story, const std::string& set, int speed, int percent)
{
    return {speed, percent, 1000.0, story, set, {}, {}, true};
}

// --- the panels -----------------------------------------------------------------------------

// The reading panel of a test: each run reads for a minute and ends as
// scripted (a percent, or -1: Cancel).
struct ScriptedTests : TestFlowHost {
    explicit ScriptedTests(FakeClock& clock, std::vector<std::string>& log) : clock(clock), log(log) {}
    bool hideReadingWindow() override { return false; }
    void showReadingWindow() override {}
    bool runSelfPacedPreTest(ChosenTest&) override { return false; }
    ForcedTestChoice runForcedPreTest() override { return {}; }
    // Each run takes the next scripted percent. An empty queue means Cancel. The clock advances
    // before the test ends, whichever way it ends.
    void runReadingTest(TimedReadTest& test, const TextBuffer&, QuizModel&) override
    {
        log.push_back("test " + test.storyName());
        const int percent = percents.empty() ? -1 : percents.front();
        if (!percents.empty())
            percents.pop_front();
        clock.advanceTicks(60);  // 13 words in a second: 780 words per minute
        if (percent < 0) {
            test.cancel();
            return;
        }
        // Reading stops before the quiz result is reported, in the order the test flow receives
        // them.
        test.stopReading();
        test.quizEnded(QuizEnd::Done, percent);
    }
    FlashResult runFlash(FlashSetup) override { return {}; }
    QuizEnd runForcedQuiz(QuizModel&, int32_t, const ChosenTest&) override { return QuizEnd::Canceled; }
    void setSpeechSpeed(int) override {}

    FakeClock& clock;
    std::vector<std::string>& log;
    std::deque<int> percents;
};

// The drill panels: sessions shown and runs cancelled as scripted.
struct ScriptedDrills : DrillRunnerHost {
    ScriptedDrills(QorAdmin& admin, std::vector<std::string>& log) : admin(admin), log(log) {}
    int currentBRS() override { return admin.getCurrentBRS(); }
    bool askTakeSelfPacedTest() override { return false; }
    void startSelfPacedTest() override {}
    bool chooseDrill(ChosenDrill&) override { return false; }
    bool chooseWarmupDrill(ChosenDrill&) override { return false; }
    // Sessions are numbered from 1, so abortAtSession 0 never aborts. With 2, the first session
    // flashes and the second is refused, which gives one flash.
    bool showSessionInfo(const Drill&, int n, const std::string&, bool& useOverride) override
    {
        useOverride = false;
        return n != abortAtSession;
    }
    DrillOverride overrideSettings() override { return {}; }
    bool clipboardText(std::string&) override { return false; }
    // Any text name reads as "Words of <name>." in MacRoman; no drill text file is needed.
    bool readDrillText(const std::string&, const std::string& text, TextBuffer& out) override
    {
        out = TextBuffer::fromBytes("Words of " + text + ".", TextEncoding::MacRoman);
        return true;
    }
    // Only the set name decides; pictureSession() uses exactly this set.
    bool isPictureSequence(const std::string& set, const std::string&) override
    {
        return set == "# Eye Movement Pictures";
    }
    // Gives a speed of 400 inside the range 100..2000 for every text drill.
    OptionsRecord optionsFor(const std::string&, const std::string&) override
    {
        OptionsRecord o;
        o.lowSpeed = 100;
        o.highSpeed = 2000;
        o.speed = 400;
        return o;
    }
    OptionsRecord pictureOptions() override { return {}; }
    // Counts flashes across text and picture runs. The nth flash is cancelled when canceled[n] is
    // true; flashes past the list's end are not cancelled. For example, {false, true} cancels only
    // the second run.
    bool nextCanceled()
    {
        const size_t n = static_cast<size_t>(runs++);
        return n < canceled.size() && canceled[n];
    }
    bool flashText(TextBuffer, const std::string& caption, const OptionsRecord&) override
    {
        log.push_back("flash " + caption);
        return nextCanceled();
    }
    bool flashPictures(const std::string&, const std::string& text, const std::string&, const OptionsRecord&) override
    {
        log.push_back("pictures " + text);
        return nextCanceled();
    }
    void showMessage(const std::string& key) override { log.push_back("message " + key); }
    void hideReadingWindow() override {}
    void restoreReadingWindow() override {}

    QorAdmin& admin;
    std::vector<std::string>& log;
    int abortAtSession = 0;
    std::vector<bool> canceled;
    int runs = 0;
};

// The host and both panel sets write into one log, so the order across tests, drills, games and
// tips is kept. The log is declared before testPanels and drillPanels because their constructors
// bind a reference to it.
struct ScriptedHost : CourseActivityHost {
    ScriptedHost(FakeClock& clock, QorAdmin& admin) : testPanels(clock, log), drillPanels(admin, log) {}
    void hideLauncher() override { log.push_back("hide"); }
    void showLauncher() override { log.push_back("show"); }
    void showReadingTips(const std::string& text) override { log.push_back("tips " + text); }
    TestFlowHost& tests() override { return testPanels; }
    DrillRunnerHost& drills() override { return drillPanels; }
    // Colours arrive as the integer the runner derived. Each call pops one scripted outcome, and
    // an empty queue counts as lost.
    bool runGame(int game, const std::string& text, int level, int colors) override
    {
        log.push_back("game " + std::to_string(game) + " " + text + " level " + std::to_string(level) + " colors " +
                      std::to_string(colors));
        const bool won = !games.empty() && games.front();
        if (!games.empty())
            games.pop_front();
        return won;
    }
    // An empty set name in chosen makes the chooser answer Cancel; it is still logged.
    bool chooseCourse(std::string& set, std::string& course) override
    {
        log.push_back("chooser");
        if (chosen.first.empty())
            return false;
        set = chosen.first;
        course = chosen.second;
        return true;
    }

    // Only what the activities ran, without the launcher's hide and show.
    std::vector<std::string> runs() const
    {
        // Filters the launcher's hide and show entries so cases can list only what ran.
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s != "hide" && s != "show")
                out.push_back(s);
        return out;
    }

    std::vector<std::string> log;
    ScriptedTests testPanels;
    ScriptedDrills drillPanels;
    std::deque<bool> games;  // won, one per game run; none left: lost
    std::pair<std::string, std::string> chosen;
};

// --- the site -------------------------------------------------------------------------------

constexpr const char* kSet = "# Double Reading Speed";
// The test set every test activity uses; the set name in another letter case is checked
// separately.
constexpr const char* kTestSet = "# Comprehension Test Set 1";
// Two questions, saved as the quiz of every story that test() writes.
constexpr const char* kQuiz = "1. First?\rA. no\r*B. yes\r2. Second?\r*A. yes\rB. no\r";

struct Site {
    // The member order sets the construction order. dir comes before external, external before
    // admin and site, and site before scores. runner is declared last, so it is destroyed first,
    // while the host and prefs it holds references to still exist.
    Site()
        : external(dir.path() + "/"), admin(external, 3), site(external, 3), scores(site), prefs(admin),
          host(clock, admin)
    {
        // The internal and shared-support folders live under the same temporary folder, so nothing
        // outside it is read.
        AppFolders f;
        f.external = external;
        f.internal = external + "Quorlinth/Resources/";
        f.sharedSupport = external + "Quorlinth/SharedSupport/";
        ObjUtils::setFolders(f);
        // Alerts go to the recording list, where alerts.answers supplies the buttons pressed.
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
        admin.setSiteOptions(&site);
        admin.setScoreStore(&scores);
        admin.setClock(&clock);
        admin.createUsersDirectory();
        fs::makeFolder(external + "Users/Reader");
        admin.setTheUser("Reader");
        prefs.loadPrefsFileForUser("Reader");
        // Both course rules start off; cases turn them on with setRules before opening.
        setRules(false, false);
    }
    // The destructor body runs before the members are destroyed, so the platform no longer points
    // at the alerts member when it goes.
    ~Site() { installPlatform({}); }

    void setRules(bool inOrder, bool completion)
    {
        // Read, change, save: the other miscellaneous options keep their values.
        MiscOptions misc = site.miscValues();
        misc.forceCourseInOrder = inOrder;
        misc.forceCourseCompletion = completion;
        site.saveMiscValues(misc);
    }
    void course(const std::string& name, const std::string& text, const std::string& set = kSet) const
    {
        // A course is Courses/<set>/<name>.crs; the set folder is created as needed.
        fs::makeFolders(external + "Courses/" + set);
        fs::writeFileAtomic(external + "Courses/" + set + "/" + name + ".crs", text);
    }
    void courseFile(const std::string& name, const std::string& bytes) const
    {
        // A raw file in the default set's folder, used for reading-tips files that are plain text.
        fs::writeFileAtomic(external + "Courses/" + kSet + "/" + name, bytes);
    }
    void test(const std::string& name, const std::string& set = kTestSet) const
    {
        fs::makeFolders(external + "Tests/" + set);
        // Every story gets the same text and the same quiz, so only the name and the set tell
        // stories apart.
        TestFiles::saveStoryFile(external, "A short story of some twenty words, written for the course to read.",
                                 name, set);
        TestFiles::saveQuizFile(external, kQuiz, name, set);
    }
    void drills(const std::string& set, std::vector<Drill> list) const
    {
        fs::makeFolders(external + "Drills");
        fs::writeFileAtomic(external + "Drills/" + set + ".db", encodeDrillSet(list));
    }
    // The reader's log before the page opens: marks of a course, and the
    // stored current activity.
    void progress(const std::string& courseName, int count, const std::vector<int>& done, int cur)
    {
        // Appends one record to whatever log is already there. Two calls, as in the ChangeCourse
        // test, leave records for two courses; a missing file reads as no bytes.
        const std::string path = external + "Users/Reader/" + kCourseLogFileName;
        std::string bytes;
        fs::readFile(path, bytes, 1 << 20);
        CourseActivitiesInfo r;
        r.courseSet = kSet;
        r.course = courseName;
        r.numActivites = count;
        for (int i : done)
            r.activitiesDone[static_cast<size_t>(i)] = 1;
        fs::writeFileAtomic(path, bytes + r.encode());
        // The stored current activity is one per reader, so the last progress() call decides it.
        prefs.setIntValue(cur, prefkey::kCurActivity);
    }
    void open(const std::string& courseName)
    {
        // The runner's constructor reads these two preferences, so they must be set before
        // makeRunner().
        prefs.setStringValue(kSet, prefkey::kLastCourseSet);
        prefs.setStringValue(courseName, prefkey::kLastCourse);
        makeRunner();
    }
    void makeRunner()
    {
        // make_unique builds the new runner before the old one is released. A test that needs the
        // old runner's closing store reset()s it first.
        runner = std::make_unique<CourseRunner>(
            CourseRunner::Deps{host, admin, prefs, site, clock, bus, external});
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        // Messages only, in the order the alerts were shown.
        for (const auto& a : alerts.shown)
            out.push_back(a.message);
        return out;
    }
    std::vector<int> marks() const
    {
        std::vector<int> out;
        // Scans indices 0..99, which is enough for every course here; the largest has a hundred
        // activities.
        for (int i = 0; i < 100; ++i)
            if (runner->log().getActivityAtIndex(i))
                out.push_back(i);
        return out;
    }

    TempFolder dir;
    std::string external;
    RecordingAlerts alerts;
    FakeClock clock;
    NotificationBus bus;
    QorAdmin admin;
    GlobalOptions site;
    MemoryScores scores;
    CurrentPrefs prefs;
    ScriptedHost host;
    std::unique_ptr<CourseRunner> runner;
};

DrillSession textSession(const std::string& text)
{
    // A text session in the warm-up set; ScriptedDrills flashes it as text.
    return DrillSession::makeNew("# Warm-Up Drills", text, "# Standard Options", "One word");
}

DrillSession pictureSession(const std::string& text)
{
    // Its set is the one isPictureSequence() accepts, so it runs through flashPictures().
    return DrillSession::makeNew("# Eye Movement Pictures", text, "", "");
}

Drill drillOf(const std::string& name, std::vector<DrillSession> sessions)
{
    Drill d;
    d.name = name;
    d.sessions = std::move(sessions);
    return d;
}

// --- opening the page -----------------------------------------------------------------------

TEST(CourseRunner, OpensOnTheDefaultCourseTheFirstTime)
{
    // No course preferences are set, so the runner falls back to the default set and course and
    // writes both back.
    Site s;
    s.course("Text Level 03", act::tips("Welcome", "welcome.txt") + act::game(1) + act::game(2));
    s.makeRunner();
    EXPECT_EQ(s.runner->setName(), "# Double Reading Speed");
    EXPECT_EQ(s.runner->courseName(), "Text Level 03");
    EXPECT_EQ(s.prefs.stringValue("LastCourseSet"), "# Double Reading Speed");
    EXPECT_EQ(s.prefs.stringValue("LastCourse"), "Text Level 03");
    EXPECT_EQ(s.runner->activityCount(), 3);
    EXPECT_EQ(s.runner->activityTitle(1), "Game 1");
    EXPECT_EQ(s.runner->selectedRow(), 0);
    EXPECT_EQ(s.runner->teacherText(), "ACTIVITY:\nWelcome\n\nAbout Welcome");
    EXPECT_EQ(s.runner->percentText(), "0 %");
    EXPECT_EQ(s.runner->brsLine(), "Your current Personal Base Reading Speed is: Undefined");
    // The page re-reads the speed: one valid score of 312 at 90% becomes the base speed at once.
    s.scores.list.push_back(selfPacedScore("Story", "Set", 312, 90));
    EXPECT_EQ(s.runner->brsLine(), "Your current Personal Base Reading Speed is: 312 Words Per Minute.");
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(CourseRunner, TheStoredCurrentActivityIsOnlyAHint)
{
    // stored is the preference before opening; current and selected are what the runner settles on
    // from the log and the course length of eight.
    struct Case {
        const char* what;
        std::vector<int> done;
        int stored;
        int current;
        int selected;
    };
    const std::vector<Case> cases = {
        {"as stored", {0, 1, 2}, 3, 3, 3},
        {"nothing done: the start", {}, 5, 0, 0},
        {"past the end: the end", {0}, 57, 8, -1},
        {"below the start: the start", {0}, -4, 0, 0},
    };
    // Case "past the end": 57 exceeds the count, so the current activity becomes 8 (finished) and
    // no row is selected. Case "nothing done": 5 falls back to 0.
    for (const Case& c : cases) {
        Site s;
        std::string eight;
        for (int i = 0; i < 8; ++i)
            eight += act::game(1);
        s.course("Eight", eight);
        s.progress("Eight", 8, c.done, c.stored);
        s.open("Eight");
        EXPECT_EQ(s.runner->currentActivity(), c.current) << c.what;
        EXPECT_EQ(s.runner->selectedRow(), c.selected) << c.what;
        // The corrected value is written back to "CurActivity" on opening.
        EXPECT_EQ(s.prefs.intValue("CurActivity"), c.current) << c.what;
    }
}

TEST(CourseRunner, ProgressAndTeacherTexts)
{
    Site s;
    std::string eight;
    for (int i = 0; i < 8; ++i)
        eight += act::tips("Tip " + std::to_string(i), "t.txt");
    s.course("Eight", eight);
    // Three of eight done (37.5%) shows as "37 %", and percent() reads 37.0.
    s.progress("Eight", 8, {0, 1, 2}, 3);
    s.open("Eight");
    EXPECT_EQ(s.runner->percentText(), "37 %");
    EXPECT_EQ(s.runner->percent(), 37.0);
    EXPECT_TRUE(s.runner->activityDone(2));
    EXPECT_FALSE(s.runner->activityDone(3));
    EXPECT_EQ(s.runner->teacherText(), "ACTIVITY:\nTip 3\n\nAbout Tip 3");
    s.runner->selectRow(6);
    EXPECT_EQ(s.runner->teacherText(), "ACTIVITY:\nTip 6\n\nAbout Tip 6");
    // At exactly the course's count the text is the finishing message; past it, or below zero, it
    // is empty.
    EXPECT_EQ(s.runner->teacherTextAt(8), "Congratulations on finishing the course!");
    EXPECT_EQ(s.runner->teacherTextAt(9), "");
    EXPECT_EQ(s.runner->teacherTextAt(-1), "");
}

TEST(CourseRunner, ACourseThatCannotBeOpenedHasNoActivities)
{
    Site s;
    // Progress is stored for "Real", but the preferences name "Gone", which has no file.
    s.course("Real", act::game(1) + act::game(1));
    s.progress("Real", 2, {0}, 1);
    s.open("Gone");
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"CourseFileError"}));
    EXPECT_EQ(s.alerts.shown[0].severity, kSeverityCritical);
    EXPECT_EQ(s.runner->activityCount(), 0);
    EXPECT_EQ(s.runner->selectedRow(), -1);
    EXPECT_EQ(s.runner->teacherText(), "This course has no activities.");
    // Nothing to begin: the course chooser comes up.
    s.runner->beginActivity();
    EXPECT_EQ(s.host.runs(), (std::vector<std::string>{"chooser"}));
    EXPECT_EQ(s.alerts.shown.size(), 1u);
}

// --- Begin Activity -------------------------------------------------------------------------

// The course of the decision table: games (won or lost as scripted), a
// base-speed activity whose test set is missing (result 2), a self-paced
// test without a test left (result 3), and a forced-speed activity.
std::string tableCourse()
{
    // Ten activities by index: games at 0-3, 6, 8 and 9; the base speed from a missing set at 4; a
    // self-paced test at Level 99, which the set lacks, at 5; and forced speed at 7.
    return act::game(1) + act::game(1) + act::game(1) + act::game(1) + act::brs("# No Such Set", "Level") +
           act::selfPaced(kTestSet, "Level 99") + act::game(1) + act::forced() + act::game(1) + act::game(1);
}

// A course file of bad bytes opens as the activities it holds whole (none,
// for most), told nothing, as the course chooser's page says when a course
// has no activities; running what there is reads nothing outside the course
// folder, and nothing of the site changes but the reader's course log and
// preferences.
TEST(CourseRunner, MalformedCourseFilesOpenAsTheActivitiesTheyHold)
{
    // Three whole activities, cut at four offsets below, plus further bad forms. A file cut
    // mid-way may keep some of them, hence at most three.
    const std::string valid = act::tips("Tip 1", "tips.txt") + act::tips("Tip 2", "tips.txt") + act::game(1);
    std::vector<malformed::BadInput> cases = {{"empty", ""}};
    for (malformed::BadInput& c : malformed::cuts(valid, {1, valid.size() / 4, valid.size() / 2, valid.size() - 3}))
        cases.push_back(std::move(c));
    // A byte-order mark followed by each byte widened with a zero byte.
    std::string utf16 = "\xff\xfe";
    for (char c : valid) {
        utf16 += c;
        utf16 += '\0';
    }
    cases.push_back({"UTF-16", utf16});
    cases.push_back({"an unterminated value", "READING_TIPS\n\"Tip 1\n\"About\"\n\"tips.txt\"\n"});
    cases.push_back({"a level far out of range", act::game(1, "99999999999999999999") + act::game(2, "-7")});
    cases.push_back({"a tips file that climbs out of the course folder",
                     act::tips("Climb", "../../Users/Reader/prefs") + act::tips("Root", "/etc/passwd")});
    cases.push_back({"a line of a megabyte", "READING_TIPS\n\"" + std::string(1 << 20, 'x') + "\"\n"});
    for (const malformed::BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        Site s;
        s.course("Bad", c.bytes);
        // Written after the bad course, so every case has a real tips file in the set folder to
        // compare against.
        fs::writeFileAtomic(s.external + "Courses/" + kSet + "/tips.txt", "Read in phrases.");
        s.course("Good", valid);
        // Only the reader's preferences and course log are passed as allowed to change.
        const std::set<std::string> allowed = {"Users/Reader/prefs", std::string("Users/Reader/") + kCourseLogFileName};
        s.open("Bad");
        // Taken after opening, so the listing compared below covers only what beginning each
        // activity did.
        const std::string before = treeListing(s.dir.path(), allowed);
        EXPECT_TRUE(s.alertTexts().empty());
        EXPECT_LE(s.runner->activityCount(), 3);
        for (int i = 0; i < s.runner->activityCount(); ++i) {
            s.runner->selectRow(i);
            s.runner->beginActivity();
        }
        for (const std::string& run : s.host.runs())
            EXPECT_TRUE(run.rfind("tips ", 0) != 0 || run == "tips Read in phrases.") << run;
        EXPECT_EQ(treeListing(s.dir.path(), allowed), before);
    }
}

TEST(CourseRunner, BeginActivity)
{
    struct Case {
        const char* what;
        bool inOrder, completion;
        std::vector<int> done;
        int cur;
        // A case walk: for "another activity completed", the rules are off and row 6 is chosen.
        // The recommendation question is answered Yes, and the game is won. Row 6 is marked, while
        // the current activity stays 3 and the selection stays 6.
        int row;                 // the row selected before Begin; -2: as the page opened
        std::vector<bool> games; // won
        std::vector<int> answers;
        std::vector<std::string> alerts;
        std::vector<std::string> runs;
        std::vector<int> doneAfter;
        int curAfter;
        int selectedAfter;
    };
    const std::vector<int> three = {0, 1, 2};
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::string game1 = "game 1 # Game Text 1 level 3 colors 1";
    const std::vector<Case> cases = {
        {"in order: another row is refused and the current one selected again", true, false, three, 3, 5, {}, {},
         {"ActivityOutOfOrder"}, {}, three, 3, 3},
        {"the current activity completed: marked, and on to the next", true, false, three, 3, -2, {true}, {}, {},
         {game1}, {0, 1, 2, 3}, 4, 4},
        {"another activity completed: marked, the current one stays", false, false, three, 3, 6, {true}, {kYes},
         {"CourseActivityRecommenation"}, {game1}, {0, 1, 2, 6}, 3, 6},
        {"another activity declined", false, false, three, 3, 6, {}, {kNo}, {"CourseActivityRecommenation"}, {},
         three, 3, 6},
        {"the current one cancelled, marked anyway", false, false, three, 3, 3, {false}, {kYes},
         {"CanceledActivity"}, {game1}, {0, 1, 2, 3}, 4, 4},
        {"the current one cancelled, not marked", false, false, three, 3, 3, {false}, {kNo}, {"CanceledActivity"},
         {game1}, three, 3, 3},
        {"the current one cancelled under forced completion", false, true, three, 3, 3, {false}, {},
         {"CourseNotCompleted"}, {game1}, three, 3, 3},
        {"another one cancelled under forced completion", false, true, three, 3, 6, {false}, {kYes},
         {"CourseActivityRecommenation", "CourseNotCompleted"}, {game1}, three, 3, 6},
        {"another one already done and cancelled: no question", false, false, {0, 1, 2, 6}, 3, 6, {false}, {kYes},
         {"CourseActivityRecommenation"}, {game1}, {0, 1, 2, 6}, 3, 6},
        {"another one not done and cancelled, marked anyway", false, false, three, 3, 6, {false}, {kYes, kYes},
         {"CourseActivityRecommenation", "CanceledActivity"}, {game1}, {0, 1, 2, 6}, 3, 6},
        {"result 2: nothing", true, false, {0, 1, 2, 3}, 4, -2, {}, {}, {}, {}, {0, 1, 2, 3}, 4, 4},
        {"result 3: no test left", true, false, {0, 1, 2, 3, 4}, 5, -2, {}, {}, {"OutOfTestsForLevel"}, {},
         {0, 1, 2, 3, 4}, 5, 5},
        {"result 3 for another activity", false, false, three, 3, 5, {}, {kYes},
         {"CourseActivityRecommenation", "OutOfTestsForLevel"}, {}, three, 3, 5},
        {"forced speed: not run from a course, then the cancelled activity", true, false, {0, 1, 2, 3, 4, 5, 6}, 7,
         -2, {}, {kNo}, {"CourseNotImplemented", "CanceledActivity"}, {}, {0, 1, 2, 3, 4, 5, 6}, 7, 7},
        {"the log's first activity not done becomes current", false, false, three, 6, 3, {true}, {}, {}, {game1},
         {0, 1, 2, 3}, 4, 4},
        {"the last one completed: the course is finished", true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, -2, {true},
         {kNo}, {"CourseCompleted"}, {game1}, all, 10, -1},
        // A finished course selects no row: Begin goes straight to the end,
        // whatever the in-order rule, and runs and marks nothing.
        {"a finished course, in any order", false, false, all, 10, -2, {}, {kNo}, {"CourseCompleted"}, {}, all, 10,
         -1},
        {"a finished course, in order", true, false, all, 10, -2, {}, {kNo}, {"CourseCompleted"}, {}, all, 10, -1},
        {"no row, in any order", false, false, three, 3, -1, {}, {}, {}, {}, three, 3, -1},
        {"no row, in order", true, false, three, 3, -1, {}, {}, {"ActivityOutOfOrder"}, {}, three, 3, 3},
    };
    // Each case starts from a fresh site. The Level 03 story makes the test set exist, so the
    // Level 99 part finds no test and yields result 3.
    for (const Case& c : cases) {
        Site s;
        s.course("Table", tableCourse());
        s.test("Level 03 Story 1");
        s.setRules(c.inOrder, c.completion);
        s.progress("Table", 10, c.done, c.cur);
        s.open("Table");
        // -2 keeps the row the page selected on opening, which is the current activity.
        if (c.row != -2)
            s.runner->selectRow(c.row);
        s.host.games.assign(c.games.begin(), c.games.end());
        s.alerts.answers = c.answers;
        s.runner->beginActivity();
        EXPECT_EQ(s.alertTexts(), c.alerts) << c.what;
        EXPECT_EQ(s.host.runs(), c.runs) << c.what;
        EXPECT_EQ(s.marks(), c.doneAfter) << c.what;
        EXPECT_EQ(s.runner->currentActivity(), c.curAfter) << c.what;
        EXPECT_EQ(s.prefs.intValue("CurActivity"), c.curAfter) << c.what;
        EXPECT_EQ(s.runner->selectedRow(), c.selectedAfter) << c.what;
        // What the page shows is in the reader's file already.
        CourseLog saved(s.external + "Users/Reader/");
        saved.loadLog();
        saved.addActivityCourse("Table", kSet, 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(saved.getActivityAtIndex(i), s.runner->activityDone(i)) << c.what << " activity " << i;
    }
}

TEST(CourseRunner, FinishingTheCourseOffersAnother)
{
    Site s;
    s.course("Two", act::game(1) + act::game(2));
    s.course("Next", act::game(3));
    // Activity 0 is done and 1 is current, so winning game 2 finishes the course and starts the
    // finishing dialogue.
    s.progress("Two", 2, {0}, 1);
    s.open("Two");
    s.host.games = {true};
    s.host.chosen = {kSet, "Next"};
    s.alerts.answers = {kYes, kYes, kNo};  // CourseCompleted, ChangeCourse, ResetCourse
    s.runner->beginActivity();
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"CourseCompleted", "ChangeCourse", "ResetCourse"}));
    // The chooser runs after the finished course's game; "Next" has no progress record, so it
    // opens at 0.
    EXPECT_EQ(s.host.runs(), (std::vector<std::string>{"game 2 # Game Text 1 level 3 colors 1", "chooser"}));
    EXPECT_EQ(s.runner->courseName(), "Next");
    EXPECT_EQ(s.runner->currentActivity(), 0);
    // The finished course's marks were saved before the change.
    CourseLog saved(s.external + "Users/Reader/");
    saved.loadLog();
    // The record for "Two" exists with its count of two after the course changed.
    saved.addActivityCourse("Two", kSet, 2);
    EXPECT_EQ(saved.activities(), 2);
}

// A progress log that cannot be read is never written over; the reader is
// told that the marks are kept only until they quit.
TEST(CourseRunner, AMarkThatCannotBeSavedIsTold)
{
    Site s;
    s.course("Two", act::game(1) + act::game(1));
    const std::string elsewhere = s.external + "elsewhere";
    fs::writeFileAtomic(elsewhere, "");
    // The course log path is a symbolic link to an empty file elsewhere.
    ASSERT_EQ(::symlink(elsewhere.c_str(), (s.external + "Users/Reader/" + kCourseLogFileName).c_str()), 0);
    s.open("Two");
    s.host.games = {true};
    s.runner->beginActivity();
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"CourseLogNotSaved"}));
    // The mark and the step to activity 1 hold in memory even though the log was not written.
    EXPECT_EQ(s.marks(), (std::vector<int>{0}));
    EXPECT_EQ(s.runner->currentActivity(), 1);
    // The link itself is still there: the runner did not replace it with a new file.
    EXPECT_TRUE(fs::isLink(s.external + "Users/Reader/" + kCourseLogFileName));
}

// --- Change Course and View Results ---------------------------------------------------------

TEST(CourseRunner, ChangeCourse)
{
    struct Case {
        const char* what;
        bool chosen;
        std::vector<int> answers;
        std::string course;
        int current;
        std::vector<int> marks;
    };
    // Answers go to the confirmation and then the reset question. "kept progress" opens "Two" at
    // 2, its first activity not done among {0, 1, 3}. The stored preference does not decide this,
    // since the later progress("One") call left it at 1.
    const std::vector<Case> cases = {
        {"the chooser cancelled", false, {}, "One", 1, {0}},
        {"not confirmed", true, {kNo}, "One", 1, {0}},
        {"kept progress", true, {kYes, kNo}, "Two", 2, {0, 1, 3}},
        {"progress cleared", true, {kYes, kYes}, "Two", 0, {}},
    };
    for (const Case& c : cases) {
        Site s;
        s.course("One", act::game(1) + act::game(1));
        s.course("Two", act::game(1) + act::game(1) + act::game(1) + act::game(1));
        s.progress("Two", 4, {0, 1, 3}, 0);
        s.progress("One", 2, {0}, 1);
        s.open("One");
        if (c.chosen)
            s.host.chosen = {kSet, "Two"};
        s.alerts.answers = c.answers;
        s.runner->changeCourse();
        EXPECT_EQ(s.runner->courseName(), c.course) << c.what;
        EXPECT_EQ(s.prefs.stringValue("LastCourse"), c.course) << c.what;
        EXPECT_EQ(s.runner->currentActivity(), c.current) << c.what;
        EXPECT_EQ(s.runner->selectedRow(), c.current) << c.what;
        EXPECT_EQ(s.marks(), c.marks) << c.what;
    }
}

TEST(CourseRunner, ViewResultsPostsItsTaskWhileTheLauncherIsHidden)
{
    Site s;
    s.course("Text Level 03", act::game(1));
    s.makeRunner();
    std::vector<std::string> seen;
    // Copies the host log at the moment the task is posted, to prove the launcher was already
    // hidden then.
    Subscription sub = s.bus.subscribe(note::kPerformMenuTask, [&](const Notification& n) {
        seen = s.host.log;
        seen.push_back("task " + std::to_string(n.intValue()));
    });
    s.runner->viewResults();
    EXPECT_EQ(seen, (std::vector<std::string>{"hide", "task 102"}));
    EXPECT_EQ(s.host.log, (std::vector<std::string>{"hide", "show"}));
}

// Closing keeps the first activity not done, or the course's end when
// every one is done: a course of a hundred activities, all done, opens
// again finished.
TEST(CourseRunner, ClosingStoresTheFirstActivityNotDone)
{
    struct Case {
        const char* what;
        int count;
        std::vector<int> done;
        int open;    // the current activity on opening
        int stored;  // "CurActivity" after closing
    };
    // Case "a gap": done {0, 2} with 3 stored opens at 3, since 3 is not done, but closing stores
    // 1, the first gap.
    std::vector<int> all100;
    for (int i = 0; i < 100; ++i)
        all100.push_back(i);
    const std::vector<Case> cases = {
        {"a gap", 4, {0, 2}, 3, 1},
        {"a hundred, all done", 100, all100, 100, 100},
    };
    for (const Case& c : cases) {
        Site s;
        std::string course;
        for (int i = 0; i < c.count; ++i)
            course += act::game(1);
        s.course("C", course);
        s.progress("C", c.count, c.done, c.open);
        s.open("C");
        EXPECT_EQ(s.runner->currentActivity(), c.open) << c.what;
        // Destroying the runner is what stores "CurActivity"; the reopened runner must agree with
        // it.
        s.runner.reset();
        EXPECT_EQ(s.prefs.intValue("CurActivity"), c.stored) << c.what;
        s.makeRunner();
        EXPECT_EQ(s.runner->currentActivity(), c.stored) << c.what;
        EXPECT_EQ(s.runner->finished(), c.stored == c.count) << c.what;
    }
}

// --- the activities -------------------------------------------------------------------------

TEST(CourseRunner, ReadingTipsArePlainFilesOfTheCourseSet)
{
    Site s;
    // One readable file, one missing file, a path leaving the set folder, a name beginning with a
    // dot whose file sits in Courses/ rather than the set folder, and a name that is a folder.
    s.course("Tips", act::tips("Shown", "tips1.txt") + act::tips("Missing", "none.txt") +
                         act::tips("Escape", "../../Users/Reader/prefs") + act::tips("Hidden", ".secret") +
                         act::tips("Folder", "folder.txt"));
    s.courseFile("tips1.txt", "Read in phrases,\nnot word by word.");
    fs::writeFileAtomic(s.external + "Courses/.secret", "no");
    fs::makeFolder(s.external + "Courses/" + kSet + "/folder.txt");
    s.open("Tips");
    EXPECT_EQ(s.runner->runActivity(0), kActivityCompleted);
    EXPECT_EQ(s.host.runs(), (std::vector<std::string>{"tips Read in phrases,\nnot word by word."}));
    // The missing, escaping and dot-named files each give "not completed" with no alert and no
    // page.
    EXPECT_EQ(s.runner->runActivity(1), kActivityNotCompleted);
    EXPECT_EQ(s.runner->runActivity(2), kActivityNotCompleted);
    EXPECT_EQ(s.runner->runActivity(3), kActivityNotCompleted);
    EXPECT_TRUE(s.alerts.shown.empty());
    EXPECT_EQ(s.host.runs().size(), 1u);
    // A tips file that is there but cannot be read: told, and the
    // activity counts as done.
    EXPECT_EQ(s.runner->runActivity(4), kActivityCompleted);
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"CourseFileError"}));
    // Reading tips run with the launcher hidden and shown again afterwards.
    EXPECT_EQ(s.host.log.front(), "hide");
    EXPECT_EQ(s.host.log.back(), "show");
}

TEST(CourseRunner, TheTestChosenIsTheFirstUntakenOfThePart)
{
    Site s;
    // Same set, the set in other letter case, a missing set, and the part in lower case.
    s.course("Tests", act::selfPaced(kTestSet, "Level 04") + act::selfPaced("# comprehension test set 1", "Level 04") +
                          act::selfPaced("# Missing", "Level 04") + act::selfPaced(kTestSet, "level 04"));
    for (const char* name : {"Level 03 Story 1", "Level 04 Story 1", "Level 04 Story 2", "Level 05 Story 1"})
        s.test(name);
    // A cancelled score (-1) still makes Story 1 taken, so the first untaken story at Level 04 is
    // Story 2.
    s.scores.list.push_back(selfPacedScore("Level 04 Story 1", kTestSet, 250, -1));  // taken, cancelled
    s.open("Tests");
    // 80 goes to the first run and -1 to the run after Story 3 is added.
    s.host.testPanels.percents = {80, -1};
    EXPECT_EQ(s.runner->runActivity(0), kActivityCompleted);
    // The set's name in another letter case names the same set; the test
    // just taken is taken.
    EXPECT_EQ(s.runner->runActivity(1), kActivityOutOfTests);
    EXPECT_EQ(s.host.runs(), (std::vector<std::string>{"test Level 04 Story 2"}));
    // A missing test set gives "not completed" here, where the base-speed activity gives
    // "stopped".
    EXPECT_EQ(s.runner->runActivity(2), kActivityNotCompleted);
    EXPECT_EQ(s.runner->runActivity(3), kActivityOutOfTests) << "the part is matched in its letter case";
    // Only the completed run added a score; the cancelled one queued later has not run yet.
    ASSERT_EQ(s.scores.list.size(), 2u);
    EXPECT_EQ(s.scores.list[1].name, "Level 04 Story 2");
    EXPECT_EQ(s.scores.list[1].percent, 80);

    s.test("Level 04 Story 3");
    // Story 3 is now the only untaken story; the queued -1 cancels it, and no alert follows.
    EXPECT_EQ(s.runner->runActivity(0), kActivityNotCompleted) << "cancelled";
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(CourseRunner, TheBaseReadingSpeedActivity)
{
    struct Case {
        const char* what;
        std::vector<ScoreRecord> before;
        bool testThere;
        int percent;  // -1 cancel
        std::vector<int> answers;
        int result;
        std::vector<std::string> alerts;
        bool ran;
    };
    const ScoreRecord valid = selfPacedScore("Level 03 Story 9", kTestSet, 240, 90);
    const ScoreRecord other = selfPacedScore("Level 07 Story 1", kTestSet, 260, 90);
    // 90% passes the requirement and 50% fails. "other" is at Level 07, so it gives a speed from
    // before without counting as this level's valid score.
    const std::vector<Case> cases = {
        {"a valid score at this level already", {valid}, true, 90, {}, 0, {"BRSIsSet"}, false},
        {"the test meets the requirements", {}, true, 90, {}, 0, {}, true},
        {"below the percent, no speed yet", {}, true, 50, {}, 2, {"DoesNotMeetRequirements"}, true},
        {"cancelled, no speed yet", {}, true, -1, {}, 2, {"DoesNotMeetRequirements"}, true},
        {"below the percent, a speed from before: kept", {other}, true, 50, {kYes}, 0,
         {"DoesNotMeetRequirementsRetake"}, true},
        {"below the percent, a speed from before: again later", {other}, true, 50, {kNo}, 2,
         {"DoesNotMeetRequirementsRetake"}, true},
        {"no test left", {}, false, 90, {}, 2, {}, false},
    };
    for (const Case& c : cases) {
        Site s;
        s.course("Brs", act::brs(kTestSet, "Level 03") + act::brs("# Missing", "Level 03"));
        // Without the Level 03 story the set still exists through the Level 04 one, so "no test
        // left" gives result 2 with no alert.
        s.test(c.testThere ? "Level 03 Story 1" : "Level 04 Story 1");
        s.scores.list = c.before;
        s.open("Brs");
        s.host.testPanels.percents = {c.percent};
        s.alerts.answers = c.answers;
        EXPECT_EQ(s.runner->runActivity(0), c.result) << c.what;
        EXPECT_EQ(s.alertTexts(), c.alerts) << c.what;
        EXPECT_EQ(s.host.runs().size(), c.ran ? 1u : 0u) << c.what;
        s.alerts.shown.clear();
        // Activity 1 names a missing set, which always stops quietly whatever the reader's scores.
        EXPECT_EQ(s.runner->runActivity(1), kActivityStopped) << c.what << ": a missing set";
        EXPECT_TRUE(s.alerts.shown.empty()) << c.what;
    }
}

TEST(CourseRunner, Drills)
{
    struct Case {
        const char* what;
        std::string activity;
        // One score of this speed at 90% gives the reader a base speed; 0 leaves none.
        int brs;  // 0: none
        int abortAt;
        std::vector<bool> canceled;
        int result;
        std::vector<std::string> alerts;
        int flashes;
    };
    // Warm-ups fail only when their last run is cancelled; a drill completes through cancelled
    // runs. An abort fails either kind unless, for a warm-up, a run already finished well. abortAt
    // 2 gives one flash, then warm-up 0 and drill 1.
    const std::vector<Case> cases = {
        {"a picture warm-up runs without a speed", act::warmup("Eye Movement"), 0, 0, {}, 0, {}, 2},
        {"a warm-up's last run cancelled", act::warmup("Easy Start"), 300, 0, {false, true}, 1, {}, 2},
        {"a warm-up's earlier run cancelled", act::warmup("Easy Start"), 300, 0, {true, false}, 0, {}, 2},
        {"a warm-up aborted before its first run", act::warmup("Easy Start"), 300, 1, {}, 1, {}, 0},
        {"a warm-up aborted after a good run", act::warmup("Easy Start"), 300, 2, {}, 0, {}, 1},
        {"a drill run to its end, cancelled runs and all", act::drill("# Speed Drills", "Level 1"), 300, 0,
         {true, true}, 0, {}, 2},
        {"a drill aborted", act::drill("# Speed Drills", "Level 1"), 300, 2, {}, 1, {}, 1},
        {"a drill without sessions", act::drill("# Speed Drills", "Empty"), 300, 0, {}, 1, {}, 0},
        {"a drill the set lacks", act::drill("# Speed Drills", "Level 9"), 300, 0, {}, 1, {"CourseDrillNotFound"},
         0},
        {"a drill set that is not there", act::drill("# Gone", "Level 1"), 300, 0, {}, 1, {"CourseDrillNotFound"},
         0},
        {"a warm-up the set lacks", act::warmup("Nothing"), 300, 0, {}, 1, {"CourseDrillNotFound"}, 0},
    };
    for (const Case& c : cases) {
        Site s;
        s.course("Drills", c.activity);
        s.drills("# Warm-up", {drillOf("Eye Movement", {pictureSession("01 Dots"), pictureSession("02 Spans")}),
                               drillOf("Easy Start", {textSession("01 Cat"), textSession("02 Snow")})});
        s.drills("# Speed Drills", {drillOf("Level 1", {textSession("01 Sky"), textSession("02 Harbor")}),
                                    drillOf("Empty", {})});
        // The picture warm-up is the only case run without a base speed, and it still completes.
        if (c.brs)
            s.scores.list.push_back(selfPacedScore("Level 03 Story 1", kTestSet, c.brs, 90));
        s.open("Drills");
        s.host.drillPanels.abortAtSession = c.abortAt;
        s.host.drillPanels.canceled = c.canceled;
        EXPECT_EQ(s.runner->runActivity(0), c.result) << c.what;
        EXPECT_EQ(s.alertTexts(), c.alerts) << c.what;
        EXPECT_EQ(static_cast<int>(s.host.runs().size()), c.flashes) << c.what;
    }
}

// Without a base reading speed a text drill sends the reader to the
// course's third activity, when the course has one; nothing is marked
// that was not done.
TEST(CourseRunner, ADrillWithoutABaseSpeedSendsTheReaderBack)
{
    // The drill is always the last activity; only activity 0 is done, and the drill is current and
    // selected.
    for (int count : {2, 3, 6}) {
        Site s;
        std::string course;
        for (int i = 0; i < count - 1; ++i)
            course += act::game(1);
        course += act::drill("# Speed Drills", "Level 1");
        s.course("C", course);
        s.drills("# Speed Drills", {drillOf("Level 1", {textSession("01 Sky")})});
        s.progress("C", count, {0}, count - 1);
        s.open("C");
        s.runner->selectRow(count - 1);
        s.runner->beginActivity();
        const std::string what = "a course of " + std::to_string(count);
        EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"SetBRSFirst"})) << what;
        EXPECT_EQ(s.marks(), (std::vector<int>{0})) << what;
        // With three or more activities the reader is sent to index 2. With two there is no third,
        // so the current activity stays at 1.
        EXPECT_EQ(s.runner->currentActivity(), count > 2 ? 2 : count - 1) << what;
        EXPECT_EQ(s.prefs.intValue("CurActivity"), count > 2 ? 2 : count - 1) << what;
        EXPECT_TRUE(s.host.runs().empty()) << what;
    }
}

TEST(CourseRunner, GamesGetTheirTextLevelAndColours)
{
    Site s;
    // Levels 0, 40, -3 and 11 and both colour names check the clamp and the colour mapping traced
    // at act::game.
    s.course("Games", act::game(1, "0") + act::game(2, "40", "WHITE_ON_BLACK") + act::game(5, "-3") +
                          act::game(4, "11"));
    s.open("Games");
    s.host.games = {true, false, true, true};
    EXPECT_EQ(s.runner->runActivity(0), kActivityCompleted);
    EXPECT_EQ(s.runner->runActivity(1), kActivityNotCompleted);
    EXPECT_EQ(s.runner->runActivity(2), kActivityCompleted);
    EXPECT_EQ(s.runner->runActivity(3), kActivityCompleted);
    EXPECT_EQ(s.host.runs(), (std::vector<std::string>{"game 1 # Game Text 1 level 1 colors 1",
                                                        "game 2 # Game Text 1 level 11 colors 2",
                                                        "game 5 # Game Text 1 level 1 colors 1",
                                                        "game 4 # Game Text 1 level 11 colors 1"}));
    // Index 4 is past the four games and -1 is before the first; both give "not completed", and no
    // game runs.
    EXPECT_EQ(s.runner->runActivity(4), kActivityNotCompleted);
    EXPECT_EQ(s.runner->runActivity(-1), kActivityNotCompleted);
}

// --- the course chooser ---------------------------------------------------------------------

TEST(CourseChooser, OpensOnTheReadersCourse)
{
    Site s;
    // Course files are listed even when empty; a set folder with no courses is still a set.
    s.course("Text Level 01", "");
    s.course("Text Level 02", "");
    s.course("Week 1", "", "Our Own Courses");
    fs::makeFolders(s.external + "Courses/Empty Set");

    CourseChooser first(s.prefs, s.external);
    // The three sets appear in this order, the empty one included. With no preferences, the first
    // set and its first course are selected.
    EXPECT_EQ(first.sets(), (std::vector<std::string>{"# Double Reading Speed", "Empty Set", "Our Own Courses"}));
    EXPECT_EQ(first.currentSet(), 0);
    EXPECT_EQ(first.selectedCourse(), 0);

    s.prefs.setStringValue(kSet, prefkey::kLastCourseSet);
    s.prefs.setStringValue("Text Level 02", prefkey::kLastCourse);
    CourseChooser chooser(s.prefs, s.external);
    // With the preferences pointing at "Text Level 02", the chooser opens on that set with row 1
    // selected.
    EXPECT_EQ(chooser.courses(), (std::vector<std::string>{"Text Level 01", "Text Level 02"}));
    EXPECT_EQ(chooser.selectedCourse(), 1);
    std::string set, course;
    ASSERT_TRUE(chooser.choose(set, course));
    EXPECT_EQ(course, "Text Level 02");

    chooser.selectSet(1);
    // A set with no courses leaves nothing selected, so OK is refused.
    EXPECT_TRUE(chooser.courses().empty());
    EXPECT_FALSE(chooser.choose(set, course));
    chooser.selectSet(2);
    // Choosing another set selects its first course.
    ASSERT_TRUE(chooser.choose(set, course));
    EXPECT_EQ(set, "Our Own Courses");
    EXPECT_EQ(course, "Week 1");
}

}  // namespace
}  // namespace qor
