/*
 * Builds the running application around one Parts object: the reading window, its reading session,
 * the key, bookmark, story-lockout and score services, QorControl and the task dispatcher. Parts
 * is the StartupHost through which QorControl drives logon, option, preference and key-map
 * loading, window placement, the launcher and the tip of the day. The constructor wires the
 * session into the window, holds speech set-up back until the first paint or one second,
 * subscribes to launcher requests and then builds every menu module. start, terminate and
 * openDocument pass on to QorControl and the material commands.
 */
#include "app/ui/Application.h"

#include "app/ui/AppMenus.h"
#include "app/ui/LauncherSound.h"
#include "app/ui/ReadingWindow.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "controls/KeyMapping.h"
#include "controls/TTS.h"
#include "controls/ui/BookmarkPanels.h"
#include "controls/ui/ControlsMenus.h"
#include "controls/ui/KeyMappingSeams.h"
#include "controls/ui/ReadingStrips.h"
#include "controls/ui/SpeechDialogs.h"
#include "course/ui/CourseMenus.h"
#include "course/ui/CoursePage.h"
#include "display/CurrentOptions.h"
#include "display/ui/DisplayMenus.h"
#include "display/ui/MainViewWidget.h"
#include "drills/DrillSetLinks.h"
#include "drills/ui/DrillMenus.h"
#include "editors/ui/DrillEditorMenus.h"
#include "editors/ui/DrillEditorPanels.h"
#include "editors/ui/EditorMenus.h"
#include "games/ui/GameMenus.h"
#include "readability/ui/ReadabilityMenus.h"
#include "session/MaterialCommands.h"
#include "session/ui/ReadingSession.h"
#include "session/ui/SessionMenus.h"
#include "sets/ImportExport.h"
#include "sets/ui/SetMenus.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "shell/QorVersion.h"
#include "shell/TaskDispatcher.h"
#include "shell/WizardModel.h"
#include "shell/ui/AppModule.h"
#include "shell/ui/TipOfTheDayPanel.h"
#include "shell/ui/WizardPanel.h"
#include "tests/FilterOptions.h"
#include "tests/ScoresList.h"
#include "tests/StoryLockout.h"
#include "tests/TestFilesList.h"
#include "tests/TestStoryReader.h"
#include "tests/UnpackTests.h"
#include "tests/ui/ResultsMenus.h"
#include "tests/ui/TestMenus.h"
#include "tests/ui/TestPanels.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/ui/UsersMenus.h"
#include "users/ui/UsersPanels.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace qor {

namespace {

// The reader preference holding the window's geometry as four integers separated by spaces: x, y,
// width, height.
constexpr const char* kWindowFrameKey = "WindowFrame";

// What the launcher and the tip of the day read and keep: the reader
// logged on, the site's switches and the reader's preferences.
class ReaderWizardSettings final : public WizardSettings {
public:
    int edition() const override { return QorVersion::qorVersion(); }
    std::string userName() const override { return QorAdmin::instance().userName(); }
    bool isAdmin() const override { return QorAdmin::instance().isAdmin(); }
    WizardLockouts lockouts() const override
    {
        // A nonzero switch means locked out; the three go in the order wizard screen, menu mode,
        // expert mode.
        const MiscOptions misc = GlobalOptions::instance().miscValues();
        return {misc.lockoutWizardScreen != 0, misc.lockoutMenuMode != 0, misc.lockoutExpertMode != 0};
    }
    int baseReadingSpeed() const override { return QorAdmin::instance().getCurrentBRS(); }
    std::string stringValue(std::string_view key) const override { return prefs().stringValue(key); }
    int intValue(std::string_view key) const override { return prefs().intValue(key); }
    bool boolValue(std::string_view key) const override { return prefs().boolValue(key); }
    // CurrentPrefs takes the value before the key, the reverse of this interface's order.
    void setStringValue(std::string_view key, const std::string& value) override { prefs().setStringValue(value, key); }
    void setIntValue(std::string_view key, int value) override { prefs().setIntValue(value, key); }
    void setBoolValue(std::string_view key, bool value) override { prefs().setBOOLValue(value, key); }

private:
    static CurrentPrefs& prefs() { return CurrentPrefs::instance(); }
};

}  // namespace

namespace {

// Runs an action right after the first paint of a widget for which
// `ready` holds.
class FirstPaint final : public QObject {
public:
    // The filter is a child of the view, so it is deleted with the view. ready is asked on each
    // paint until it first holds.
    FirstPaint(QWidget* view, std::function<bool()> ready, std::function<void()> action)
        : QObject(view), m_ready(std::move(ready)), m_action(std::move(action))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // m_done makes the action run at most once, though the filter stays installed and ready
        // may go on holding.
        if (e->type() == QEvent::Paint && !m_done && m_ready()) {
            m_done = true;
            // Queued on this filter, so it is dropped if the view goes first.
            QMetaObject::invokeMethod(this, m_action, Qt::QueuedConnection);
        }
        // Returning false lets the paint reach the view; the filter only watches.
        return false;
    }

private:
    std::function<bool()> m_ready;
    std::function<void()> m_action;
    bool m_done = false;
};

}  // namespace

// --- the parts and the start-up host -----------------------------------------------

struct Application::Parts final : StartupHost {
    // Members are built in declaration order, so window exists before the session that is parented
    // to it, and the session exists before control, which is handed *this.
    Parts()
        : session(new ReadingSession(window, window, CurrentOptions::instance(), CurrentPrefs::instance(),
                                     TTS::instance(), SystemClock::instance(), NotificationBus::instance())),
          control(*this, NotificationBus::instance())
    {
        // The admin singleton is given a pointer to this member; the destructor takes it back, so
        // the singleton never points into a destroyed Parts.
        QorAdmin::instance().setScoreStore(&scores);
    }
    ~Parts() override { QorAdmin::instance().setScoreStore(nullptr); }

    ReadingWindow window;
    ReadingSession* session;  // a child of the window
    KeyMappingSeams keys{KeyMapping::instance()};
    QtBookmarkService bookmarks{&window};
    // Every story the reading window opens meets the site's lockout.
    LockoutStoryReader stories{TestStoryReader::instance(), GlobalOptions::instance()};
    // Every reader's scores, in the files of the external folder.
    ScoresFileStore scores{std::string(), GlobalOptions::instance()};
    QorControl control;
    TaskDispatcher tasks;
    std::vector<std::unique_ptr<AppModule>> modules;
    AppContext context;
    Subscription launcher;
    // Set by Application's constructor; loadDocument calls back through it.
    Application* app = nullptr;
    // Taken by the next runLogon and emptied there, so only that one logon skips the panel.
    std::string directReader;
    ReaderWizardSettings wizardSettings;
    LauncherSound launcherSound;
    // Made on its first opening and reused.
    std::unique_ptr<WizardPanel> wizard;
    // Start-up timing goes straight to the reading window.
    bool timing = false;

    QorWindow& core() { return session->core(); }
    CurrentPrefs& prefs() { return CurrentPrefs::instance(); }

    int edition() const override { return QorVersion::qorVersion(); }
    std::string editionName() const override { return QorVersion::qorVersionString(); }
    std::string externalFolder() const override { return ObjUtils::externalPath(); }
    void criticalAlert(const std::string& text) override { QorAlert::message(text, kAlertOK, kSeverityCritical); }
    bool createUsersDirectory() override { return QorAdmin::instance().createUsersDirectory(); }
    int shippedTestCount() override { return TestFilesList("# Comprehension Test Set 1").count(); }
    bool shippedTestsOutdated() override
    {
        return !testPacksToUnpack(ObjUtils::externalPath(), edition(), ObjUtils::internalPath()).empty();
    }
    void unpackShippedTests() override { checkForTests(nullptr, edition()); }
    // The swaps a kill cut short, the imports' and the shipped tests'
    // unpacks, before anything counts or reads the sets.
    void recoverInterruptedImports() override
    {
        qor::recoverInterruptedImports(ObjUtils::externalPath());
        recoverInterruptedUnpacks(ObjUtils::externalPath());
    }

    bool runLogon() override
    {
        QorAdmin& admin = QorAdmin::instance();
        if (!directReader.empty()) {
            const std::string name = std::exchange(directReader, std::string());
            // The panel is skipped only when the reader's folder exists, holds no password and
            // setTheUser succeeds; otherwise the panel is shown, with the name already cleared.
            if (fs::isFolder(admin.usersFolder() + name) && !admin.doesPasswordExistForUser(name) &&
                admin.setTheUser(name))
                return true;
        }
        // The panel gets the window as parent only while the window is visible.
        return qor::runLogon(window.isVisible() ? &window : nullptr);
    }
    void setTheUser(const std::string& user) override { QorAdmin::instance().setTheUser(user); }
    std::string userName() const override { return QorAdmin::instance().userName(); }
    void logoff() override { QorAdmin::instance().logoff(); }

    void loadOptions() override
    {
        CurrentOptions& options = CurrentOptions::instance();
        // Asked each time the options file is found: for the reader "Ann" it gives usersFolder() +
        // "Ann/"; with no reader logged on it gives an empty path.
        options.setUserFolderSource([] {
            QorAdmin& a = QorAdmin::instance();
            return a.userName().empty() ? std::string() : a.usersFolder() + a.userName() + "/";
        });
        options.loadOptionsFile();
    }
    void loadPreferences(const std::string& user) override { prefs().loadPrefsFileForUser(user); }
    void loadKeyMap(const std::string& user) override { KeyMapping::instance().loadPrefsFileForUser(user); }
    void scoreFilterUserChanged() override
    {
        FilterOptions::instance().userChanged(ObjUtils::externalPath(), QorAdmin::instance().userName());
        scores.startReaderSession();
    }
    void writeHeldScores() override { scores.writeHeldScores(); }
    // Speech is set up once the window has been painted: the speech plugin
    // (loaded in the background since start-up) then never holds up the
    // first sight of the window.
    void initSpeech() override
    {
        afterFirstPaint([] { TTS::instance().initSpeech(); });
    }
    void selectVoice() override
    {
        afterFirstPaint([] { initSpeechForUser(); });
    }
    // Before the first paint, f is queued, and queued functions later run in the order they
    // arrived.
    void afterFirstPaint(std::function<void()> f)
    {
        if (painted)
            f();
        else
            pendingAfterPaint.push_back(std::move(f));
    }
    // Reached from both the FirstPaint filter and the one-second timer; the painted flag turns the
    // later call into a no-op.
    void firstPaintDone()
    {
        if (painted)
            return;
        painted = true;
        std::vector<std::function<void()>> pending;
        // The queue is swapped out before running, so a queued function that calls afterFirstPaint
        // (which now runs at once) cannot alter the vector being iterated.
        pending.swap(pendingAfterPaint);
        for (auto& f : pending)
            f();
    }
    bool painted = false;
    std::vector<std::function<void()>> pendingAfterPaint;
    void applySpeakingMode() override
    {
        setSpeaking(prefs().boolValue(prefkey::kSpeakingOn), prefs(), CurrentOptions::instance().record(),
                    NotificationBus::instance());
    }
    int readTime() const override { return CurrentPrefs::instance().intValue(prefkey::kReadTime); }
    bool tooltips() const override { return CurrentPrefs::instance().boolValue(prefkey::kTooltips); }
    bool launcherAtStart() const override
    {
        // Start-up timing skips the launcher and the tip, so no modal panel comes before the
        // window's first paint.
        return !timing && CurrentPrefs::instance().boolValue(prefkey::kWizardScreen);
    }
    bool tipAtStart() const override { return !timing && CurrentPrefs::instance().boolValue(prefkey::kTipStartup); }
    WizardPanel& launcherPanel()
    {
        // Made on the first call and kept. The hooks capture this, which lives as long as the
        // panel does, since Parts owns it.
        if (!wizard) {
            WizardHooks hooks;
            hooks.coursePage = [this](QWidget* parent) { return makeCoursePage(context, parent); };
            hooks.playMenuSound = [this] { launcherSound.play(); };
            wizard = std::make_unique<WizardPanel>(wizardSettings, NotificationBus::instance(), std::move(hooks));
        }
        return *wizard;
    }
    // Asks without making the launcher: false before its first use.
    bool launcherRunning() const { return wizard && wizard->isRunning(); }
    bool runLauncher(bool coursePage) override { return launcherPanel().run(coursePage); }
    void showTip() override
    {
        runTipOfTheDay(wizardSettings, window.frameGeometry(), &window);
        // The reading window takes the keys again, window manager or not.
        window.raise();
        // Raise and activate give the keys back to the reading window once the tip closes.
        window.activateWindow();
    }

    void stopRun() override { core().stopRunNow(); }
    void hideWindow() override { window.hide(); }
    void setTitle(const std::string* user) override { core().setTitleLogon(user); }
    void windowInitForUser() override { core().initForUser(); }
    bool restoreWindowFrame() override
    {
        std::istringstream in(prefs().stringValue(kWindowFrameKey));
        int x = 0, y = 0, w = 0, h = 0;
        // Any missing or unparsable number, or a size below the 640 by 460 minimum, refuses the
        // saved frame. "100 50 800 600" gives an 800 by 600 frame at (100, 50); "100 50 600 600"
        // is refused, since 600 < 640.
        if (!(in >> x >> y >> w >> h) || w < 640 || h < 460)
            return false;
        QRect frame(x, y, w, h);
        QScreen* screen = QGuiApplication::primaryScreen();
        // A frame lying wholly outside the primary screen's available area is refused; with no
        // primary screen the frame is taken unchecked.
        if (screen && !screen->availableGeometry().intersects(frame))
            return false;
        window.setGeometry(frame);
        return true;
    }
    void centreWindow() override
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QRect area = screen->availableGeometry();
        // The size is clipped to the available area before centring: a 1200 by 900 window on a
        // 1024 by 768 area becomes 1024 by 768 and fills it.
        QSize size = window.size().boundedTo(area.size());
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
    }
    void showWindow() override
    {
        window.show();
        window.raise();
        window.activateWindow();
    }
    void saveWindowFrame() override
    {
        // geometry() leaves out the frame, matching the setGeometry in restoreWindowFrame, so a
        // save followed by a restore puts the window back in the same place.
        const QRect g = window.geometry();
        std::ostringstream out;
        out << g.x() << " " << g.y() << " " << g.width() << " " << g.height();
        prefs().setStringValue(out.str(), kWindowFrameKey);
    }
    void windowCleanup() override { core().cleanup(); }

    bool loadDocument(const std::string& path) override { return app->openDocument(path); }
    bool loadExample() override
    {
        // The example text comes from the internal folder.
        return window.material().loadMaterialFromFileName(ObjUtils::internalPath() + "example.txt", 0, false, false);
    }
    void loadText(const std::string& text) override { window.material().loadMaterialFromText(text); }
    void deleteLockFile(const std::string& user) override { QorAdmin::instance().deleteLockFile(user); }
};

Application::Application() : m(std::make_unique<Parts>())
{
    m->app = this;
    // The same minimum restoreWindowFrame asks of a saved frame.
    m->window.setMinimumSize(640, 460);
    m->window.setReadingArea(m->session->readingArea(), m->session);
    // From here on, every story the material loads goes through the lockout reader.
    m->window.material().setStoryReader(&m->stories);
    // A dropped file takes the same path as Application::openDocument.
    m->window.setDropHandler([this](const std::string& path) { return openDocument(path); });
    m->core().setKeyHandler(&m->keys);
    m->core().setBookmarkService(&m->bookmarks);
    const ReadingStrips strips = buildReadingStrips(&m->window);
    m->session->setStrips(strips.slider, strips.control);
    m->session->setStripControls(strips.topButton, strips.bottomButton, strips.search);
    // The first paint of the reading view (or a second, whichever comes
    // first) lets the deferred set-up run.
    Parts* parts = m.get();
    // The view widget owns the filter as its QObject parent. Here ready always holds, so the
    // view's first paint of any kind triggers the deferred set-up.
    new FirstPaint(m->session->viewWidget(), [] { return true; }, [parts] { parts->firstPaintDone(); });
    // A fallback for a view that has not painted within one second. Tied to the window, the timer
    // is dropped if the window is destroyed first.
    QTimer::singleShot(1000, &m->window, [parts] { parts->firstPaintDone(); });
    // The handler captures this; the subscription is held in Parts, which Application owns, so it
    // ends with Application.
    m->launcher = NotificationBus::instance().subscribe(note::kLaunchWizardPanel, [this](const Notification& n) {
        // One launcher at a time: a feature started from it that asks for
        // the launcher finds it already open underneath.
        if (m->launcherRunning())
            return;
        // The notification's bool goes to launchWizardScreen; when that returns false, the
        // application quits.
        if (!m->control.launchWizardScreen(n.boolValue()))
            QApplication::quit();
    });
    addModules();
}

Application::~Application() = default;

ReadingWindow& Application::window() { return m->window; }
ReadingSession& Application::session() { return *m->session; }
QorControl& Application::control() { return m->control; }

bool Application::start(const std::string& documentToOpen)
{
    if (!documentToOpen.empty())
        m->control.setDocumentToOpen(documentToOpen);
    // && skips applicationDidFinishLaunching when awakeFromNib fails; either false makes main
    // return without entering the event loop.
    return m->control.awakeFromNib() && m->control.applicationDidFinishLaunching();
}

void Application::terminate() { m->control.applicationWillTerminate(); }

// Only remembered here; runLogon uses it once and then empties it.
void Application::setReaderWithoutPassword(const std::string& name) { m->directReader = name; }

void Application::quitAfterFirstPaint()
{
    m->timing = true;
    ReadingSession* session = m->session;
    // Unlike the constructor's filter, this one waits for a paint while the view holds text. The
    // quit it queues makes app.exec return in main.
    new FirstPaint(session->viewWidget(), [session] { return session->view().hasText(); }, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
}

bool Application::openDocument(const std::string& path)
{
    // The recent-documents list and the messages to the reader are handled inside
    // qor::openDocument, with the reader's preferences.
    return qor::openDocument(m->window.material(), CurrentPrefs::instance(), path);
}

TaskDispatcher& Application::tasks() { return m->tasks; }

WizardPanel& Application::launcher() { return m->launcherPanel(); }

// --- the modules ----------------------------------------------------------------------

void Application::addModules()
{
    // The modules get references and pointers into Parts, which owns them and so outlives them.
    Parts* parts = m.get();
    // The subsystems, in the order their entries appear within a section.
    parts->modules.push_back(std::make_unique<SessionMenus>(*parts->session));
    parts->modules.push_back(std::make_unique<TestMenus>(&parts->scores));
    parts->modules.push_back(std::make_unique<DrillMenus>());
    parts->modules.push_back(std::make_unique<GameMenus>());
    parts->modules.push_back(std::make_unique<CourseMenus>());
    parts->modules.push_back(std::make_unique<DisplayMenus>());
    parts->modules.push_back(std::make_unique<ControlsMenus>());
    SetMenuHooks setHooks;
    setHooks.drillSetLinks = &DrillSetFileLinks::instance();
    setHooks.openDrillEditor = [](QWidget* parent, const std::string& set) { openDrillEditor(parent, set); };
    parts->modules.push_back(std::make_unique<SetMenus>(std::move(setHooks)));
    parts->modules.push_back(std::make_unique<EditorMenus>());
    parts->modules.push_back(std::make_unique<DrillEditorMenus>());
    // The preferences panel's hooks get key-map entries bound to the key mapping seams in Parts.
    parts->modules.push_back(std::make_unique<UsersMenus>(
        [parts](PreferencesHooks& hooks) { addKeyMapHooks(hooks, parts->keys); }));
    parts->modules.push_back(std::make_unique<ResultsMenus>(&parts->scores));
    parts->modules.push_back(std::make_unique<ReadabilityMenus>());
    parts->modules.push_back(std::make_unique<AppMenus>(parts->window, parts->control));

    AppContext& app = parts->context;
    app.window = &parts->window;
    app.material = &parts->window.material();
    // Adds the path to the recent-documents list kept in the reader's preferences.
    app.rememberDocument = [](const std::string& path) { addRecentDocument(CurrentPrefs::instance(), path); };
    app.bus = &NotificationBus::instance();
    app.loadedText = [parts] {
        int32_t size = 0;
        const char* bytes = parts->session->core().bufferAndSize(size);
        // The view borrows the window core's buffer and does not own it. A null buffer, or a size
        // of zero or less, gives an empty view.
        return bytes && size > 0 ? std::string_view(bytes, static_cast<size_t>(size)) : std::string_view();
    };
    for (auto& module : parts->modules)
        module->registerCommands(parts->tasks, app);
    MenuBuilder menus(parts->window.menuBar(), NotificationBus::instance());
    for (auto& module : parts->modules)
        module->addMenuEntries(menus, app);
    // The dispatcher is attached to the bus only once all commands are in.
    parts->tasks.attach(NotificationBus::instance());
}

}  // namespace qor
