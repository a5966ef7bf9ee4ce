// A large site against a fresh one: what a reader and the administrator
// meet when the site holds 10,000 readers (each with preferences, options
// and 50 scores) in 40 classes, and 1,000 sets of each kind (test sets of
// 2 tests, drill text sets of 2 texts, drill sets, option sets).
//
// Each step is timed on both sites, runs interleaved (each site first in
// every other round), and printed as the large site's median over the
// fresh site's:
//   - startup: the whole program from exec to the first painted reading
//     window, for a reader named on the command line;
//   - logon: the logon panel's first paint (with the site's reader menu);
//     and logon_filled, beside it, the time until that menu holds every
//     reader (the same as logon for a panel that fills it before its first
//     paint). logon_filled is shown, not counted in site_scale_worst;
//   - content_menu: the Content menu, popped up, to its first paint;
//   - the set choosers a reader opens (test story, drill text, drill,
//     option set) and the administrator's delete-set chooser of each kind,
//     each from its menu entry to its first paint;
//   - classes_panel: "Assign Users to Classes..." to its first paint;
//   - class_summary and class_export: the base reading speed summary and
//     the export of one class of 250 readers, the classes file read first,
//     each round in a new process (so the readers' folder is read as at a
//     first opening). Their fresh site holds that one class of 250 readers.
// Then the worst ratio of each group against its goal: at most 1.2 for
// everything a reader meets (start-up, logon, menus, choosers:
// `site_scale_worst_reader`), at most 3 for the administrator's whole-site
// panels (`site_scale_worst_admin`). The last line is `site_scale_worst`,
// the largest ratio of all.
//
// The steps in the program, which take a few milliseconds each, are timed
// in more runs than start-up and the class steps (kStepRuns, kRuns).
//
// The large site is made once and kept in build-bench/site-scale-cache, or
// QOR_SITE_SCALE_CACHE (the application folder is installed anew each run).
//
//   bench/run site-scale

#include "app/ui/Application.h"
#include "app/ui/ReadingWindow.h"
#include "base/Files.h"
#include "base/Plugins.h"
#include "display/CurrentOptions.h"
#include "display/OptionsRecord.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/ui/QtPlatform.h"
#include "tests/FilterOptions.h"
#include "tests/ResultsModels.h"
#include "tests/ResultsText.h"
#include "tests/ScoresList.h"
#include "tests/UnpackTests.h"
#include "users/Classes.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/ui/UsersPanels.h"
#include "common/SpawnWithOutput.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;
using qor::ScoreRecord;

constexpr int kReaders = 10000;
constexpr int kScoresEach = 50;
constexpr int kClasses = 40;
constexpr int kSetsEach = 1000;
constexpr int kRuns = 7;
constexpr int kStepRuns = 21;
// Bump when the large site's content changes: the cache is then made anew.
constexpr const char* kCacheStamp = "site-scale 1";

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

std::string numbered(const char* prefix, int i)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %05d", prefix, i);
    return buf;
}

// --- making the sites ----------------------------------------------------------------

std::vector<ScoreRecord> history(int seed)
{
    std::vector<ScoreRecord> out;
    double t = 7.0e8 + seed * 97.0;
    for (int k = 0; k < kScoresEach; ++k) {
        ScoreRecord s;
        s.name = "Level " + std::to_string(10 + k % 12) + " Story " + std::to_string(1 + k % 10);
        s.setName = k % 5 ? "# Comprehension Test Set 1" : "# SAT-ACT Prep Test Set";
        s.speed = 150 + (seed * 7 + k * 13) % 600;
        s.percent = 40 + (seed + k * 3) % 61;
        s.seconds = t;
        s.normalMode = k % 4 != 0;
        if (!s.normalMode) {
            s.optionSet = "# Standard Option Set";
            s.option = "Two Words Flashing";
        }
        t += 3600.0 * (1 + k % 72);
        out.push_back(std::move(s));
    }
    return out;
}

std::string slurp(const std::string& path)
{
    std::string data;
    qor::fs::readFile(path, data, size_t{1} << 26);
    return data;
}

// A reader with the files a reader who has used the program has: the
// preferences (no launcher, no tip, so the reading window comes first),
// the options record and 50 scores. The first one is written through the
// program's own stores, the others are copies of its files.
struct ReaderTemplate {
    std::string prefs, options, scores;
};

ReaderTemplate makeTemplate(const std::string& external)
{
    qor::QorAdmin admin(external, 3);
    const std::string folder = external + "Users/Template/";
    qor::fs::makeFolders(folder);
    {
        qor::CurrentPrefs prefs(admin);
        prefs.loadPrefsFileForUser("Template");
        prefs.setBOOLValue(false, qor::prefkey::kWizardScreen);
        prefs.setBOOLValue(false, qor::prefkey::kTipStartup);
    }
    qor::ScoresList(external, "Template").addScores(history(1));
    ReaderTemplate t{slurp(folder + qor::CurrentPrefs::kFileName), qor::encodeOptionsRecord(qor::OptionsRecord{}),
                     slurp(folder + qor::kScoresFileName)};
    std::filesystem::remove_all(folder);
    return t;
}

void addReader(const std::string& external, const std::string& name, const ReaderTemplate& t)
{
    const std::string folder = external + "Users/" + name + "/";
    qor::fs::makeFolder(folder);
    qor::fs::writeNewFile(folder + qor::CurrentPrefs::kFileName, t.prefs);
    qor::fs::writeNewFile(folder + qor::kOptionsFileName, t.options);
    qor::fs::writeNewFile(folder + qor::kScoresFileName, t.scores);
}

bool writeClasses(const std::string& external, int classes, int readers)
{
    qor::QorAdmin admin(external, 3);
    qor::Classes list(admin);
    list.init();
    for (int c = 0; c < classes; ++c)
        list.addClass("Class " + std::to_string(c + 1));
    for (int i = 1; i <= readers; ++i)
        list.addUser(numbered("Reader", i), (i - 1) % classes);
    return list.updateClasses();
}

// Copies of the first shipped set of a kind under new names: `limit`
// files of a folder set, or the set's file.
void copySets(const sfs::path& kindFolder, int limit)
{
    sfs::path shipped;
    for (const auto& e : sfs::directory_iterator(kindFolder))
        if (e.path().filename().string().rfind("# ", 0) == 0 && (shipped.empty() || e.path() < shipped))
            shipped = e.path();
    if (shipped.empty())
        return;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    if (sfs::is_directory(shipped)) {
        std::vector<sfs::path> names;
        for (const auto& e : sfs::directory_iterator(shipped))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                names.push_back(e.path());
        std::sort(names.begin(), names.end());
        // A test is its story and its quiz, which share a name.
        std::set<std::string> stems;
        for (const auto& p : names) {
            if (stems.size() == static_cast<size_t>(limit) && !stems.count(p.stem().string()))
                continue;
            stems.insert(p.stem().string());
            files.emplace_back(p.filename().string(), slurp(p.string()));
        }
        for (int i = 1; i <= kSetsEach; ++i) {
            const std::string set = (kindFolder / numbered("Set", i)).string() + "/";
            qor::fs::makeFolder(set);
            for (const auto& [name, bytes] : files)
                qor::fs::writeNewFile(set + name, bytes);
        }
    } else {
        const std::string bytes = slurp(shipped.string());
        const std::string ext = shipped.extension().string();
        for (int i = 1; i <= kSetsEach; ++i)
            qor::fs::writeNewFile((kindFolder / (numbered("Set", i) + ext)).string(), bytes);
    }
}

// QOR_BENCH_APP_FOLDER names an application folder installed elsewhere (an
// older build kept aside) that replaces the one this build installs.
bool installSite(const sfs::path& build, const sfs::path& site)
{
    const std::string install =
        std::string(QOR_SOURCE_DIR) + "/tools/install-site '" + build.string() + "' '" + site.string() + "' >/dev/null";
    if (std::system(install.c_str()) != 0)
        return false;
    if (const char* other = std::getenv("QOR_BENCH_APP_FOLDER")) {
        sfs::remove_all(site / "Quorlinth");
        sfs::copy(other, site / "Quorlinth", sfs::copy_options::recursive);
    }
    return true;
}

// The fresh site: the administrator and one reader, no password.
bool makeFreshSite(const sfs::path& build, const sfs::path& site)
{
    sfs::remove_all(site);
    if (!installSite(build, site))
        return false;
    const std::string external = site.string() + "/";
    qor::fs::makeFolders(external + "Users");
    const ReaderTemplate t = makeTemplate(external);
    addReader(external, "Admin", t);
    addReader(external, numbered("Reader", 1), t);
    return true;
}

// One class of the large site's 250 readers, and nothing else: what the
// class steps compare with.
bool makeClassSite(const std::string& external)
{
    qor::fs::makeFolders(external + "Users");
    qor::GlobalOptions site(external, 3);
    const ReaderTemplate t = makeTemplate(external);
    addReader(external, "Admin", t);
    for (int i = 1; i <= kReaders; i += kClasses)
        addReader(external, numbered("Reader", i), t);
    qor::QorAdmin admin(external, 3);
    qor::Classes list(admin);
    list.init();
    list.addClass("Class 1");
    for (int i = 1; i <= kReaders; i += kClasses)
        list.addUser(numbered("Reader", i), 0);
    return list.updateClasses();
}

bool makeLargeSite(const sfs::path& build, const sfs::path& site)
{
    const sfs::path stamp = site / ".site-scale-stamp";
    if (slurp(stamp.string()) == kCacheStamp)
        return installSite(build, site);  // the application folder anew
    const auto t0 = Clock::now();
    if (!makeFreshSite(build, site))
        return false;
    const std::string external = site.string() + "/";
    const ReaderTemplate t = makeTemplate(external);
    for (int i = 2; i <= kReaders; ++i)
        addReader(external, numbered("Reader", i), t);
    if (!writeClasses(external, kClasses, kReaders))
        return false;
    // The shipped tests are unpacked at the first start; the copies need them now.
    qor::unpackShippedTests((site / "Quorlinth" / "Resources").string() + "/", external, 3);
    copySets(site / "Tests", 2);
    copySets(site / "DrillText", 2);
    copySets(site / "Drills", 0);
    copySets(site / "CustomOptions3", 0);
    qor::fs::writeFileAtomic(stamp.string(), kCacheStamp);
    std::printf("made the large site in %.1f s\n", msSince(t0) / 1000);
    return true;
}

// --- the steps in the program ------------------------------------------------------------

QAction* findEntry(const QWidget* menu, const QStringList& path)
{
    for (QAction* a : menu->actions()) {
        if (QString(a->text()).remove('&') != path.front())
            continue;
        if (path.size() == 1)
            return a;
        if (QMenu* sub = a->menu())
            return findEntry(sub, path.mid(1));
    }
    return nullptr;
}

// Times each step from its start to the first paint of a window that was
// not there before it; then closes that window and starts the next step.
class StepRunner final : public QObject {
public:
    struct Step {
        std::string name;
        std::function<void()> start;
        // Given the painted window: calls `ready` (at once, or when it is)
        // once the window has finished what it does after its first paint.
        // The window is closed only then.
        std::function<void(QWidget* window, std::function<void()> ready)> untilReady = {};
    };
    explicit StepRunner(std::vector<Step> steps) : m_steps(std::move(steps)) { qApp->installEventFilter(this); }

    void next()
    {
        if (m_index >= m_steps.size()) {
            std::fflush(stdout);
            QApplication::exit(0);
            return;
        }
        m_before.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_before.insert(w);
        m_waiting = true;
        m_t0 = Clock::now();
        m_steps[m_index].start();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_waiting || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget* top = static_cast<QWidget*>(o)->window();
        if (m_before.count(top))
            return false;
        m_waiting = false;
        std::printf("step %s %.3f\n", m_steps[m_index].name.c_str(), msSince(m_t0));
        QPointer<QWidget> shown(top);
        auto close = [this, shown] {
            if (shown) {
                if (auto* d = qobject_cast<QDialog*>(shown.data()))
                    d->reject();
                else
                    shown->close();
            }
            QTimer::singleShot(0, this, [this] { next(); });
        };
        const auto& untilReady = m_steps[m_index].untilReady;
        ++m_index;
        if (untilReady)
            untilReady(top, [this, close] { QTimer::singleShot(0, this, close); });
        else
            QTimer::singleShot(0, this, close);
        return false;
    }

public:
    Clock::time_point stepStart() const { return m_t0; }

private:
    std::vector<Step> m_steps;
    size_t m_index = 0;
    bool m_waiting = false;
    std::set<QWidget*> m_before;
    Clock::time_point m_t0;
};

// The child: the program's parts on a site, the logon panel first, then
// the administrator logged on and every step from the menus.
int runSteps(int argc, char** argv, const std::string& siteFolder)
{
    QApplication app(argc, argv);
    const std::string appFolder = siteFolder + "/Quorlinth";
    qor::ObjUtils::setFolders(qor::AppFolders::forApplicationFolder(appFolder));
    qor::MessageTables::setFolder(qor::ObjUtils::internalPath() + "Messages");
    qor::setPluginFolder(appFolder);
    qor::installQtPlatform();

    // The logon panel with the reader menu of the site (the site's switch).
    {
        qor::GlobalOptions& site = qor::GlobalOptions::instance();
        site.loadOptionsPlist();
        qor::MiscOptions misc = site.miscValues();
        misc.forceUsersToLogon = 0;
        site.saveMiscValues(misc);
    }
    // Every reader folder is a name in the menu.
    size_t readers = 0;
    for (const auto& e : sfs::directory_iterator(siteFolder + "/Users"))
        if (e.is_directory() && !e.is_symlink() && e.path().filename().string()[0] != '.')
            ++readers;
    StepRunner* logonRunner = nullptr;
    auto whenFilled = [readers, &logonRunner](QWidget* panel, std::function<void()> ready) {
        auto* menu = panel->findChild<QComboBox*>();
        auto filled = [menu, readers] { return menu && menu->isVisible() && size_t(menu->count()) == readers; };
        auto report = [&logonRunner, ready] {
            std::printf("step logon_filled %.3f\n", msSince(logonRunner->stepStart()));
            ready();
        };
        if (filled() || !menu) {
            report();
            return;
        }
        auto* watch = new QObject(panel);
        QObject::connect(menu->model(), &QAbstractItemModel::modelReset, watch, [watch, filled, report] {
            if (filled()) {
                delete watch;
                report();
            }
        });
        // A menu that is never filled shows as a missing figure.
        QTimer::singleShot(5000, watch, [watch, ready] {
            delete watch;
            ready();
        });
    };
    StepRunner logon({{"logon", [] { QTimer::singleShot(0, [] { qor::runLoginPanel(nullptr); }); }, whenFilled}});
    logonRunner = &logon;
    QTimer::singleShot(0, &logon, [&logon] { logon.next(); });
    app.exec();
    qApp->removeEventFilter(&logon);

    qor::Application quorlinth;
    quorlinth.setReaderWithoutPassword("Admin");
    QMenuBar* bar = quorlinth.window().menuBar();
    auto entry = [bar](QStringList path) {
        return [bar, path] {
            if (QAction* a = findEntry(bar, path))
                a->trigger();
            else
                std::printf("no entry %s\n", qPrintable(path.join(" > ")));
        };
    };
    std::vector<StepRunner::Step> steps = {
        {"content_menu",
         [bar] {
             for (QAction* a : bar->actions())
                 if (QString(a->text()).remove('&') == "Content" && a->menu())
                     a->menu()->popup(bar->mapToGlobal(QPoint(40, 20)));
         }},
        {"open_test_story", entry({"File", "Open Test Story..."})},
        {"open_drill_text", entry({"File", "Open Drill Text..."})},
        {"drill_chooser", entry({"Train", "Drill..."})},
        {"option_sets", entry({"Options", "Custom Option Settings..."})},
        {"delete_test_set", entry({"Content", "Comprehension Test Sets", "Delete Set..."})},
        {"delete_drill_text_set", entry({"Content", "Drill Text Sets", "Delete Set..."})},
        {"delete_drill_set", entry({"Content", "Drill Sets", "Delete Set..."})},
        {"delete_option_set", entry({"Content", "Custom Options Sets", "Delete Set..."})},
        {"classes_panel", entry({"Readers", "Assign Users to Classes..."})},
    };
    StepRunner runner(std::move(steps));
    if (!quorlinth.start(""))
        return 1;
    // The steps start once the reading window is up and has settled.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (quorlinth.window().isVisible()) {
            poll.stop();
            QTimer::singleShot(300, &runner, [&runner] { runner.next(); });
        }
    });
    poll.start();
    const int rc = app.exec();
    quorlinth.terminate();
    return rc;
}

// --- the parent ------------------------------------------------------------------------

// Runs a program; its standard output, and the wall time to its end.
std::string runProgram(const std::vector<std::string>& argv, double* ms = nullptr, const char* until = nullptr)
{
    const auto t0 = Clock::now();
    int out = -1;
    const pid_t pid = qor::bench::spawnWithOutput(argv, out);
    if (pid < 0)
        return {};
    std::string seen;
    char buf[4096];
    ssize_t n;
    bool timed = false;
    while ((n = read(out, buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (until && !timed && seen.find(until) != std::string::npos) {
            timed = true;
            if (ms)
                *ms = msSince(t0);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!until && ms)
        *ms = msSince(t0);
    close(out);
    return seen;
}

void parseSteps(const std::string& out, std::map<std::string, std::vector<double>>& into)
{
    size_t pos = 0;
    while ((pos = out.find("step ", pos)) != std::string::npos) {
        char name[64];
        double ms = 0;
        if (std::sscanf(out.c_str() + pos, "step %63s %lf", name, &ms) == 2)
            into[name].push_back(ms);
        pos += 5;
    }
}

// The class steps on one site: the classes file read and cleaned and the
// members of "Class 1" found, then their summary, or their export written.
void timeClassSteps(const std::string& external, std::map<std::string, std::vector<double>>& into)
{
    qor::QorAdmin admin(external, 3);
    qor::GlobalOptions site(external, 3);
    qor::FilterOptions filter;
    filter.load(external + "Users/Admin/filter");
    qor::ScoresFileStore store(external, site);
    const qor::ResultsSource source{&store, &site, &filter};
    auto t0 = Clock::now();
    {
        qor::Classes classes(admin);
        classes.init();
        qor::brsSummaryLines(source, classes.membersOf("Class 1"), {});
    }
    into["class_summary"].push_back(msSince(t0));
    t0 = Clock::now();
    {
        qor::Classes classes(admin);
        classes.init();
        const auto e = qor::exportReadersResults(source, classes.membersOf("Class 1"), qor::ExportFormat::Tab);
        qor::writeResultsExport(external + "class.txt", e.bytes, external);
    }
    into["class_export"].push_back(msSince(t0));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "--steps")
        return runSteps(argc, argv, argv[2]);
    if (argc > 2 && std::string(argv[1]) == "--class-steps") {
        std::map<std::string, std::vector<double>> m;
        timeClassSteps(argv[2], m);
        for (const auto& [name, ms] : m)
            for (double v : ms)
                std::printf("step %s %.4f\n", name.c_str(), v);
        return 0;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_site-scale: no X display; run it through bench/run site-scale\n");
        return 1;
    }
    unsetenv("QT_QPA_PLATFORM");

    const sfs::path self = sfs::canonical("/proc/self/exe");
    const sfs::path build = self.parent_path().parent_path();
    const sfs::path fresh = sfs::temp_directory_path() / ("quorlinth-site-fresh-" + std::to_string(getpid()));
    const char* cache = std::getenv("QOR_SITE_SCALE_CACHE");
    const sfs::path large = cache ? sfs::path(cache) : build / "site-scale-cache";
    const sfs::path classFresh = sfs::temp_directory_path() / ("quorlinth-site-class-" + std::to_string(getpid()));
    if (!makeFreshSite(build, fresh) || !makeLargeSite(build, large)) {
        std::fprintf(stderr, "bench_site-scale: could not make the sites\n");
        return 1;
    }
    sfs::remove_all(classFresh);
    if (!makeClassSite(classFresh.string() + "/")) {
        std::fprintf(stderr, "bench_site-scale: could not make the class site\n");
        return 1;
    }

    std::map<std::string, std::vector<double>> times[2];  // fresh, large
    const sfs::path sites[2] = {fresh, large};
    const std::string classSites[2] = {classFresh.string() + "/", large.string() + "/"};
    for (int run = -1; run < std::max(kRuns, kStepRuns); ++run) {
        // Each site goes first in every other round.
        for (int k = 0; k < 2; ++k) {
            const int s = run % 2 == 0 ? k : 1 - k;
            std::map<std::string, std::vector<double>> m;
            if (run < kRuns) {
                double ms = -1;
                runProgram({(sites[s] / "Quorlinth" / "quorlinth").string(), "--reader", numbered("Reader", 1),
                            "--quit-after-first-paint"},
                           &ms, "painted");
                m["startup"].push_back(ms);
            }
            if (run < kStepRuns)
                parseSteps(runProgram({self.string(), "--steps", sites[s].string()}), m);
            if (run < kRuns)
                parseSteps(runProgram({self.string(), "--class-steps", classSites[s]}), m);
            if (run < 0)
                continue;  // the first round warms the caches
            for (auto& [k, v] : m)
                times[s][k].insert(times[s][k].end(), v.begin(), v.end());
        }
    }
    sfs::remove_all(fresh);
    sfs::remove_all(classFresh);

    const std::vector<std::string> order = {"startup", "logon", "logon_filled", "content_menu", "open_test_story",
                                            "open_drill_text", "drill_chooser", "option_sets",
                                            "delete_test_set", "delete_drill_text_set", "delete_drill_set",
                                            "delete_option_set", "classes_panel", "class_summary", "class_export"};
    std::printf("%-22s %10s %10s %7s\n", "step (median ms)", "fresh", "large", "ratio");
    const std::set<std::string> adminSteps = {"classes_panel", "class_summary", "class_export"};
    double worst = 0, worstReader = 0, worstAdmin = 0;
    bool missing = false;
    for (const std::string& k : order) {
        const double a = median(times[0][k]), b = median(times[1][k]);
        if (a <= 0 || b <= 0) {
            std::printf("%-22s %10s %10s %7s\n", k.c_str(), "-", "-", "nan");
            missing = true;
            continue;
        }
        const bool shownOnly = k == "logon_filled";
        if (!shownOnly) {
            worst = std::max(worst, b / a);
            double& group = adminSteps.count(k) ? worstAdmin : worstReader;
            group = std::max(group, b / a);
        }
        std::printf("%-22s %10.1f %10.1f %7.2f%s\n", k.c_str(), a, b, b / a, shownOnly ? "  (not in worst)" : "");
    }
    if (missing) {
        std::printf("site_scale_worst nan\n");
        return 1;
    }
    std::printf("site_scale_worst_reader %.2f (goal 1.2)\n", worstReader);
    std::printf("site_scale_worst_admin %.2f (goal 3)\n", worstAdmin);
    std::printf("site_scale_worst %.2f\n", worst);
    return 0;
}
