// The application put together, on a site in a temporary folder: what its
// menus offer and where each entry leads.
#include "app/ui/Application.h"

#include "app/ui/ReadingWindow.h"
#include "base/PropertyList.h"
#include "controls/BookmarkDialogs.h"
#include "display/CurrentOptions.h"
#include "display/MainView.h"
#include "display/PresetFontInfo.h"
#include "display/StandardOptions.h"
#include "readability/WordLists.h"
#include "session/ChapterCommand.h"
#include "session/MaterialCommands.h"
#include "session/QorWindow.h"
#include "display/ui/MainViewWidget.h"
#include "session/ui/ReadingSession.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/TaskDispatcher.h"
#include "shell/ui/AppModule.h"
#include "shell/ui/QtPlatform.h"
#include "shell/ui/WizardPanel.h"
#include "shell/ui/WizardView.h"
#include "shell/AdminTaskList.h"
#include "shell/QorVersion.h"
#include "testing/ui/WidgetTestSupport.h"
#include "tests/FilterOptions.h"
#include "tests/ScoresList.h"
#include "tests/TestFiles.h"
#include "text/testbooks/EpubMaker.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextBrowser>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>

namespace qor {
namespace {

// The entry of a menu (or of the menu bar) with that title, looked for in
// every submenu; the '&' of a shortcut letter is ignored.
QAction* findEntry(const QWidget* menu, const QString& title)
{
    for (QAction* a : menu->actions()) {
        if (QString(a->text()).remove('&') == title)
            return a;
        if (QMenu* sub = a->menu())
            if (QAction* inner = findEntry(sub, title))
                return inner;
    }
    return nullptr;
}

std::array<int, 4> rgba(const QorColor& c)
{
    return {c.red, c.green, c.blue, c.alpha};
}

std::vector<QMenu*> topMenus(const QMenuBar* bar)
{
    std::vector<QMenu*> out;
    for (QAction* a : bar->actions())
        if (a->menu())
            out.push_back(a->menu());
    return out;
}

// For a ModalWatch: leaves the launcher for the reading window.
void enterReadingWindow(QWidget* panel)
{
    if (auto* enter = panel->findChild<QPushButton*>("tab3EnterExpertButton"))
        enter->click();
}

// A site with the administrator and the reader "Ann" logged on, the
// message tables, recorded alerts and the real clipboard.
struct AppFixture {
    explicit AppFixture(bool start = false)
    {
        MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
        for (const char* folder : kRequiredFolders)
            fs::makeFolder(site.external + folder);
        site.addUser("Admin", "pw");
        site.addUser("Ann");
        PlatformServices services;
        services.alerts = &site.alerts;
        services.clipboard = &clipboard;
        installPlatform(services);
        setStoryLockout(true);
        fs::writeFileAtomic(story, shiftTestText("Bees make honey from the nectar of flowers."));
        // The course a new reader's launcher opens on.
        const std::string courses = site.external + "Courses/# Double Reading Speed/";
        fs::makeFolders(courses);
        fs::writeFileAtomic(courses + "Text Level 03.crs",
                            "READING_TIPS\n\"Welcome\"\n\"Start here.\"\n\"welcome.txt\"\n");
        app = std::make_unique<Application>();
        if (!start) {
            QorAdmin::instance().setTheUser("Ann");
            app->control().initUserPrefs("Ann");
        }
    }
    ~AppFixture()
    {
        app.reset();
        QorAdmin::instance().logoff();
        MessageTables::setFolder("");
    }

    // Enough shipped tests that start-up unpacks none.
    void addShippedTests()
    {
        fs::makeFolders(site.external + "Tests/# Comprehension Test Set 1");
        for (int i = 0; i < 30; ++i) {
            const std::string base = site.external + "Tests/# Comprehension Test Set 1/Test " + std::to_string(i);
            fs::writeFileAtomic(base + ".sty", shiftTestText("A story."));
            fs::writeFileAtomic(base + ".tst", "");
        }
    }

    void setStoryLockout(bool on)
    {
        MiscOptions misc = GlobalOptions::instance().miscValues();
        misc.lockoutCompStories = on;
        GlobalOptions::instance().saveMiscValues(misc);
    }
    QMenuBar* bar() const { return app->window().menuBar(); }
    QAction* entry(const QString& title) const { return findEntry(bar(), title); }
    std::vector<std::string> alerts() const { return site.alertTexts(); }
    static std::string text(const char* key) { return MessageTables::localizedString(key, table::kError); }

    testing_site::Site site;
    QtClipboard clipboard;
    std::string story = site.external + "Library/Bees.sty";
    std::unique_ptr<Application> app;
};

TEST(ApplicationMenus, EveryTaskEntryReachesItsCommandThroughTheDispatcher)
{
    AppFixture f;
    TaskDispatcher& tasks = f.app->tasks();
    EXPECT_TRUE(tasks.duplicates().empty());
    std::vector<QAction*> entries;
    for (QMenu* menu : topMenus(f.bar())) {
        std::vector<QAction*> inner = MenuBuilder::taskEntries(menu);
        entries.insert(entries.end(), inner.begin(), inner.end());
    }
    std::set<int> offered;
    for (QAction* a : entries) {
        const Task t = *MenuBuilder::taskOf(a);
        EXPECT_TRUE(tasks.hasCommand(t)) << a->text().toStdString() << " " << t.code;
        EXPECT_TRUE(offered.insert(t.code).second) << "offered twice: " << t.code;
    }
    // The Train menu holds the reader's own tasks; the Readers and Content
    // menus hold administrator tasks only.
    std::set<int> expected{task::kSelfPacedTest, task::kForcedSpeedTest, task::kViewTestResults,
                           task::kWarmupDrill, task::kDrill, task::kEyeSpanGame, task::kEyeSpanCompGame,
                           task::kTachistoscopeGame, task::kSearchScanGame, task::kFlashCardGame,
                           admintask::kAddUsers, admintask::kAssignUsersToClasses,
                           admintask::kRemoveUsers, admintask::kRemovePassword,
                           admintask::kUserLogons, admintask::kViewUserTestResults,
                           admintask::kClearUserTestResults, admintask::kExportUserTestResults,
                           admintask::kSetBaseReadingSpeedOptions, admintask::kMiscellaneousOptions,
                           admintask::kDrillEditor,
                           1031, 1450, 1451, 1452, 1453, 1454, 1455, 1460, 1461, 1462, 1463, 1464,
                           1470, 1471, 1472, 1473, 1474, 1480, 1481, 1482, 1483, 1484,
                           admintask::kCompTestEditor, admintask::kRemoveCompTest,
                           admintask::kDrillTextEditor, admintask::kRemoveDrillText};
    for (int code = admintask::kEyeSpanTextEditor; code <= admintask::kSearchScanExportText; ++code)
        expected.insert(code);  // the five games' texts
    EXPECT_EQ(offered, expected);
    std::erase_if(entries, [](QAction* a) { return MenuBuilder::taskOf(a)->kind != TaskKind::Admin; });

    // "Ann" is not the administrator: each entry reaches its own command,
    // which refuses her with "AdminOnly" and runs no panel.
    ModalWatch panels;
    for (QAction* a : entries) {
        f.site.alerts.shown.clear();
        a->trigger();
        EXPECT_EQ(f.alerts(), std::vector<std::string>{f.text("AdminOnly")}) << a->text().toStdString();
    }
    EXPECT_TRUE(panels.titles().empty());

    // The administrator gets through to each command: a panel, or the
    // command's own word (an empty list, say), never "AdminOnly".
    QorAdmin::instance().logoff();
    ASSERT_TRUE(QorAdmin::instance().setTheUser("Admin"));
    for (QAction* a : entries) {
        f.site.alerts.shown.clear();
        const size_t before = panels.titles().size();
        a->trigger();
        const size_t opened = panels.titles().size() - before;
        const std::vector<std::string> said = f.alerts();
        EXPECT_EQ(opened + said.size(), 1u) << a->text().toStdString();
        EXPECT_EQ(std::count(said.begin(), said.end(), f.text("AdminOnly")), 0) << a->text().toStdString();
    }
}

// Train > View Test Results... shows the reader's own results, the
// reading window hidden while they are up.
TEST(ApplicationMenus, TrainShowsTheReadersOwnResults)
{
    AppFixture f;
    f.app->window().show();
    QAction* entry = f.entry("View Test Results...");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(MenuBuilder::taskOf(entry)->code, task::kViewTestResults);
    std::vector<bool> windowShown;
    ModalWatch panels([&](QWidget* panel) {
        windowShown.push_back(f.app->window().isVisible());
        QLabel* title = panel->findChild<QLabel*>("mTitleTxt");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Test Results For: Ann");
    });
    entry->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Test Results"});
    EXPECT_EQ(windowShown, std::vector<bool>{false});
    EXPECT_TRUE(f.app->window().isVisible());
    EXPECT_TRUE(f.alerts().empty());
    // The results filter is the reader's own, made at the logon.
    EXPECT_EQ(FilterOptions::instance().path(), f.site.external + "Users/Ann/filter");
    EXPECT_TRUE(fs::isPlainFile(f.site.external + "Users/Ann/filter"));
}

// Train starts the two drills through their task codes, the reading window
// hidden meanwhile. The site has no drill set and the reader no base
// reading speed: the warm-up chooser says so, and the drill asks for a
// test first and shows no chooser.
TEST(ApplicationMenus, TrainStartsTheDrills)
{
    AppFixture f;
    f.app->window().show();
    QAction* warmup = f.entry("Warm-up Drill...");
    QAction* drill = f.entry("Drill...");
    ASSERT_TRUE(warmup && drill);
    EXPECT_EQ(MenuBuilder::taskOf(warmup)->code, task::kWarmupDrill);
    EXPECT_EQ(MenuBuilder::taskOf(drill)->code, task::kDrill);
    std::vector<bool> windowShown;
    ModalWatch panels([&](QWidget*) { windowShown.push_back(f.app->window().isVisible()); });
    warmup->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Choose a Warm-up Drill"});
    EXPECT_EQ(f.alerts(), std::vector<std::string>{f.text("WarmupDrillNotFoundErr")});
    drill->trigger();
    EXPECT_EQ(panels.titles().size(), 1u);
    EXPECT_EQ(f.alerts().back(), MessageTables::localizedString("TestNotTaken", table::kDisplay));
    EXPECT_EQ(windowShown, std::vector<bool>{false});
    EXPECT_TRUE(f.app->window().isVisible());
}

// Content > Drill Sets > Create Set...: "DrillSetCreated" answered Yes opens
// the new set in the drill editor. Content > Drill Editor... chooses the set
// first.
TEST(ApplicationMenus, ANewDrillSetOpensInTheDrillEditor)
{
    AppFixture f;
    fs::makeFolder(f.site.external + "Drills");
    QorAdmin::instance().logoff();
    ASSERT_TRUE(QorAdmin::instance().setTheUser("Admin"));
    QAction* drillSets = f.entry("Drill Sets");
    ASSERT_TRUE(drillSets && drillSets->menu());
    QAction* create = findEntry(drillSets->menu(), "Create Set...");
    QAction* editor = f.entry("Drill Editor...");
    ASSERT_TRUE(create && editor);
    EXPECT_EQ(MenuBuilder::taskOf(editor)->code, admintask::kDrillEditor);

    std::vector<QString> editing;
    ModalWatch panels([&editing](QWidget* panel) {
        if (panel->windowTitle() == "Create Drill Set") {
            child<QLineEdit>(panel, "mSetNameEdit")->setText("Fresh Drills");
            QTest::mouseClick(child<QPushButton>(panel, "okButton"), Qt::LeftButton);
        } else if (panel->windowTitle() == "Choose a Drill Set to Edit") {
            QTest::mouseClick(child<QPushButton>(panel, "mOKButton"), Qt::LeftButton);
        } else if (panel->windowTitle() == "Drill Editor") {
            editing.push_back(child<QLabel>(panel, "mDescriptionText")->text());
        }
    });
    f.site.alerts.answers = {0};  // Yes
    create->trigger();
    EXPECT_EQ(f.alerts(), std::vector<std::string>{f.text("DrillSetCreated")});
    EXPECT_TRUE(fs::isPlainFile(f.site.external + "Drills/Fresh Drills.db"));
    editor->trigger();
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Create Drill Set", "Drill Editor",
                                                     "Choose a Drill Set to Edit", "Drill Editor"}));
    EXPECT_EQ(editing, (std::vector<QString>{"Drill Set: Fresh Drills", "Drill Set: Fresh Drills"}));
}

// Train starts each test through its task code; the reading window hides
// while the test's panel is up and comes back when it is cancelled.
TEST(ApplicationMenus, TrainStartsTheComprehensionTests)
{
    AppFixture f;
    f.app->window().show();
    QMenu* train = topMenus(f.bar())[2];
    EXPECT_EQ(QString(train->title()).remove('&'), "Train");
    QAction* selfPaced = f.entry("Self-Paced Comprehension Test...");
    QAction* forced = f.entry("Forced-Speed Comprehension Test...");
    ASSERT_TRUE(selfPaced && forced);
    EXPECT_EQ(MenuBuilder::taskOf(selfPaced)->code, task::kSelfPacedTest);
    EXPECT_EQ(MenuBuilder::taskOf(forced)->code, task::kForcedSpeedTest);
    const std::vector<QAction*> entries = MenuBuilder::taskEntries(train);
    EXPECT_NE(std::find(entries.begin(), entries.end(), selfPaced), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), forced), entries.end());
    std::vector<bool> windowShown;
    ModalWatch panels([&](QWidget*) { windowShown.push_back(f.app->window().isVisible()); });
    selfPaced->trigger();
    forced->trigger();
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Self-Paced Comprehension Test", "Forced-Speed Comprehension Test"}));
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(f.app->window().isVisible());
}

// Train > Course... opens the launcher on the reader's course page, whose
// teacher text shows the course's first activity; the launcher's course
// page is the course subsystem's own. Train > Launcher... follows it, last
// in the menu.
TEST(ApplicationMenus, TrainOpensTheCourseInTheLauncher)
{
    AppFixture f;  // its site holds "Text Level 03", a page of tips
    f.app->window().show();
    QMenu* train = topMenus(f.bar())[2];
    ASSERT_GE(train->actions().size(), 2);
    QAction* course = train->actions()[train->actions().size() - 2];
    EXPECT_EQ(course->text(), "C&ourse...");
    EXPECT_EQ(train->actions().back()->text(), "&Launcher...");
    QString shown;
    std::string page;
    ModalWatch panels([&](QWidget* panel) {
        if (panel != &f.app->launcher())
            return;
        page = f.app->launcher().pages()->currentLabel();
        if (auto* teacher = panel->findChild<QTextBrowser*>("mtab1MessageTxt"))
            shown = teacher->toPlainText();
        enterReadingWindow(panel);
    });
    course->trigger();
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Wizard (User - Ann)", "Tip of the Day"}));
    EXPECT_EQ(page, "Course Mode");
    EXPECT_EQ(shown, "ACTIVITY:\nWelcome\n\nStart here.");
    EXPECT_TRUE(f.alerts().empty());
    EXPECT_EQ(CurrentPrefs::instance().stringValue("LastCourse"), "Text Level 03");
    EXPECT_EQ(CurrentPrefs::instance().intValue("CurActivity"), 0);
    EXPECT_FALSE(f.app->launcher().coursePage());  // gone with the launcher
}

// Train starts each Eye-Span game through its task code; the reading
// window hides while the game's panel is up and comes back after it.
TEST(ApplicationMenus, TrainStartsTheEyeSpanGames)
{
    AppFixture f;
    for (int game : {1, 2}) {
        const std::string folder = f.site.external + "Library/Game" + std::to_string(game);
        fs::makeFolders(folder);
        fs::writeFileAtomic(folder + "/# Game Text 1",
                            game == 1 ? "sun moon star sky\r\n" : "oak cat dog cow pig\r\n");
    }
    f.app->window().show();
    std::vector<QAction*> games{f.entry("Eye-Span Game..."), f.entry("Eye-Span Comprehension Game...")};
    ASSERT_NE(games[0], nullptr);
    ASSERT_NE(games[1], nullptr);
    EXPECT_EQ(MenuBuilder::taskOf(games[0])->code, task::kEyeSpanGame);
    EXPECT_EQ(MenuBuilder::taskOf(games[1])->code, task::kEyeSpanCompGame);
    std::vector<bool> windowShown;
    ModalWatch panels([&](QWidget*) { windowShown.push_back(f.app->window().isVisible()); });
    for (QAction* a : games)
        a->trigger();
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Eye-Span Game - Text: # Game Text 1",
                                                     "Eye-Span Comprehension Game - Text: # Game Text 1"}));
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(f.app->window().isVisible());
    // Leaving a game saves the reader's game database.
    EXPECT_TRUE(fs::exists(f.site.external + "Users/Ann/game1.db"));
    EXPECT_TRUE(fs::exists(f.site.external + "Users/Ann/game2.db"));
}

// Train starts Search/Scan through task 108, after the Eye-Span games.
TEST(ApplicationMenus, TrainStartsSearchScan)
{
    AppFixture f;
    const std::string folder = f.site.external + "Library/Game5";
    fs::makeFolders(folder);
    fs::writeFileAtomic(folder + "/# Reading 1", "Look for the owl.\r\n");
    f.app->window().show();
    QAction* entry = f.entry("Search/Scan Game...");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(MenuBuilder::taskOf(entry)->code, task::kSearchScanGame);
    const std::vector<QAction*> games = MenuBuilder::taskEntries(topMenus(f.bar())[2]);
    const auto eyeSpan = std::find(games.begin(), games.end(), f.entry("Eye-Span Comprehension Game..."));
    const auto scan = std::find(games.begin(), games.end(), entry);
    ASSERT_NE(scan, games.end());
    EXPECT_LT(eyeSpan, scan);
    ModalWatch panels([&](QWidget*) { EXPECT_FALSE(f.app->window().isVisible()); });
    entry->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Search/Scan Game - Text: # Reading 1"});
    EXPECT_TRUE(f.app->window().isVisible());
    EXPECT_TRUE(fs::exists(f.site.external + "Users/Ann/game5.db"));
}

// Train starts the Tachistoscope and Flash Card games through their task
// codes, 107 and 109, with the reading window hidden meanwhile.
TEST(ApplicationMenus, TrainStartsTheTachistoscopeAndFlashCardGames)
{
    AppFixture f;
    const std::pair<int, const char*> texts[] = {{3, "# Game Text 1"}, {4, "# 01 - US State Capitals 1"}};
    for (const auto& [game, name] : texts) {
        const std::string folder = f.site.external + "Library/Game" + std::to_string(game);
        fs::makeFolders(folder);
        fs::writeFileAtomic(folder + "/" + name, game == 3 ? "\"cat\" \"dog\" \"cow\" \"pig\"\r\n"
                                                          : "\"Peru\" \"\" \"Lima\" \"Cusco\" \"Puno\" \"Ica\"\r\n");
    }
    f.app->window().show();
    std::vector<QAction*> games{f.entry("Tachistoscope Flash and Recall Game..."), f.entry("Flash Card Game...")};
    ASSERT_NE(games[0], nullptr);
    ASSERT_NE(games[1], nullptr);
    EXPECT_EQ(MenuBuilder::taskOf(games[0])->code, task::kTachistoscopeGame);
    EXPECT_EQ(MenuBuilder::taskOf(games[1])->code, task::kFlashCardGame);
    std::vector<bool> windowShown;
    ModalWatch panels([&](QWidget*) { windowShown.push_back(f.app->window().isVisible()); });
    for (QAction* a : games)
        a->trigger();
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Tachistoscope Flash & Recall Game - Text: # Game Text 1",
                                                     "Flash Card Game - Text: # 01 - US State Capitals 1"}));
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(f.app->window().isVisible());
    EXPECT_TRUE(fs::exists(f.site.external + "Users/Ann/game3.db"));
    EXPECT_TRUE(fs::exists(f.site.external + "Users/Ann/game4.db"));

    // The games in the order of their task codes: Search/Scan (108) comes
    // before Flash Card (109).
    std::vector<int> order;
    for (QAction* a : MenuBuilder::taskEntries(topMenus(f.bar())[2]))
        if (const int code = MenuBuilder::taskOf(a)->code; code >= task::kEyeSpanGame && code <= task::kFlashCardGame)
            order.push_back(code);
    EXPECT_EQ(order, (std::vector<int>{105, 106, 107, 108, 109}));
}

TEST(ApplicationMenus, PresetsOfferEveryStandardPresetOnce)
{
    AppFixture f;
    QAction* presets = f.entry("Presets");
    ASSERT_TRUE(presets && presets->menu());
    std::vector<int> codes;
    std::vector<QMenu*> pending{presets->menu()};
    while (!pending.empty()) {
        QMenu* menu = pending.back();
        pending.pop_back();
        for (QAction* a : menu->actions()) {
            if (a->menu())
                pending.push_back(a->menu());
            else if (!a->isSeparator())
                codes.push_back(a->data().toInt());
        }
    }
    std::sort(codes.begin(), codes.end());
    std::vector<int> all;
    for (int code = StandardOptions::kOriginalCode; code <= StandardOptions::kLastCode; ++code)
        all.push_back(code);
    EXPECT_EQ(codes, all);

    // Each entry applies its own preset.
    QAction* last = nullptr;
    for (QAction* a : presets->menu()->actions())
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                if (item->data().toInt() == StandardOptions::kLastCode)
                    last = item;
    ASSERT_NE(last, nullptr);
    last->trigger();
    OptionsRecord want;
    StandardOptions::getStandardOption(want, StandardOptions::kLastCode);
    EXPECT_EQ(CurrentOptions::instance().record().displayMode.mode, want.displayMode.mode);
    EXPECT_EQ(CurrentOptions::instance().record().speed, want.speed);
}

TEST(ApplicationMenus, PresetFontsAndColorsAppliesThePresetChosen)
{
    AppFixture f;
    // A preset whose colours differ from the reader's.
    const FontTrait before = CurrentOptions::instance().record().font;
    int chosen = -1;
    FontTrait preset;
    for (int i = 0; i < PresetFontInfo::count() && chosen < 0; ++i)
        if (PresetFontInfo::traits(preset, i) &&
            rgba(preset.backgroundColor) != rgba(before.backgroundColor) &&
            rgba(preset.fontColor) != rgba(before.fontColor))
            chosen = i;
    ASSERT_GE(chosen, 0);
    const int32_t margin = CurrentOptions::instance().record().font.margin;
    int updates = 0;
    Subscription sub =
        NotificationBus::instance().subscribe(note::kOptionsUpdate, [&](const Notification&) { ++updates; });

    ModalWatch panels([chosen](QWidget* panel) {
        auto* list = panel->findChild<QListWidget*>("presetList");
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(chosen);
        static_cast<QDialog*>(panel)->accept();
    });
    QAction* item = f.entry("Preset Fonts and Colors...");
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(panels.titles().size(), 1u);

    const FontTrait& font = CurrentOptions::instance().record().font;
    EXPECT_EQ(rgba(font.fontColor), rgba(preset.fontColor));
    EXPECT_EQ(rgba(font.backgroundColor), rgba(preset.backgroundColor));
    EXPECT_EQ(rgba(font.highlightFontColor), rgba(preset.highlightFontColor));
    EXPECT_EQ(rgba(font.highlightBackgroundColor), rgba(preset.highlightBackgroundColor));
    EXPECT_EQ(font.size, preset.size);
    EXPECT_EQ(font.fontName, preset.fontName);
    EXPECT_EQ(font.margin, margin); // the column width stays
    EXPECT_EQ(updates, 1);
    // Stored for the reader, not only shown.
    CurrentOptions again;
    again.setUserFolderSource([&f] { return f.site.users() + "Ann/"; });
    again.loadOptionsFile();
    EXPECT_EQ(rgba(again.record().font.backgroundColor), rgba(preset.backgroundColor));
}

TEST(ApplicationMenus, PasteFollowsTheClipboard)
{
    AppFixture f;
    QAction* paste = f.entry("Paste");
    ASSERT_NE(paste, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QMenu* file = f.bar()->actions().front()->menu();
    emit file->aboutToShow();
    EXPECT_FALSE(paste->isEnabled());
    // Text arrives while the menu is closed: its shortcut works at once.
    clipboard->setText("Words to read");
    EXPECT_TRUE(paste->isEnabled());
    paste->trigger();
    EXPECT_EQ(f.app->window().material().caption(), "Clipboard: (3 Words)");
    clipboard->clear();
    EXPECT_FALSE(paste->isEnabled());
}

// Readability... counts the text in the reading window, as it was loaded.
TEST(ApplicationMenus, ReadabilityCountsTheTextInTheReadingWindow)
{
    AppFixture f;
    const std::string resources = f.site.external + "Quorlinth/Resources/";
    ASSERT_EQ(fs::makeFolders(resources), fs::kNoErr);
    ASSERT_EQ(fs::writeFileAtomic(resources + "wrds", encodeWordListFile({"the"}, {"the"})), fs::kNoErr);
    ASSERT_TRUE(f.app->window().material().loadMaterialFromText("The bees make honey. Do they fly? Yes!"));
    QAction* readability = f.entry("Readability...");
    ASSERT_NE(readability, nullptr);
    QString words, sentences;
    ModalWatch panels([&](QWidget* panel) {
        words = child<QLineEdit>(panel, "mWordCountText")->text();
        sentences = child<QLineEdit>(panel, "mSentenceCountText")->text();
    });
    readability->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Readability Statistics"});
    EXPECT_EQ(words, "8");
    EXPECT_EQ(sentences, "3");
    EXPECT_TRUE(f.alerts().empty());
}

// A score that could not be written is held and written at quit, through
// the application's own shutdown.
TEST(ApplicationScores, AHeldScoreIsWrittenAtQuit)
{
    AppFixture f;
    const std::string file = f.site.external + "Users/Ann/Testres3m.db";
    ASSERT_EQ(fs::makeFolder(file), 0);  // the file cannot be written
    EXPECT_FALSE(QorAdmin::instance().logSelfScorePercent(80, 300, "Set", "Story"));
    EXPECT_EQ(f.alerts(), (std::vector<std::string>{f.text("ScoreFileUnreadable"), f.text("ScoreNotSaved")}));
    ASSERT_EQ(::rmdir(file.c_str()), 0);
    f.app->terminate();
    PlistValue root;
    ASSERT_EQ(readPlistFile(file, root), 0);
    ASSERT_NE(root.find("Scores"), nullptr);
    ASSERT_EQ(root.find("Scores")->items().size(), 1u);
    EXPECT_EQ(root.find("Scores")->items()[0].find("SpeedValue")->toInt(), 300);
    EXPECT_EQ(f.alerts().size(), 2u) << "nothing more to tell";
}

// While the site locks test stories out, no path opens one: Open..., the
// recent documents, the story chooser, a bookmark (through the material
// entry) and a document named on the command line.
TEST(StoryLockout, EveryPathThatOpensAStoryMeetsIt)
{
    struct Path {
        const char* name;
        std::function<void(AppFixture&)> open;
    } paths[] = {
        {"File > Open...", [](AppFixture& f) { f.app->openDocument(f.story); }},
        {"File > Open Recent",
         [](AppFixture& f) {
             addRecentDocument(CurrentPrefs::instance(), f.story);
             QAction* recent = f.entry("Open Recent");
             ASSERT_TRUE(recent && recent->menu());
             emit recent->menu()->aboutToShow();
             recent->menu()->actions().front()->trigger();
         }},
        {"File > Open Test Story...", [](AppFixture& f) { f.entry("Open Test Story...")->trigger(); }},
        {"a bookmark",
         [](AppFixture& f) {
             f.app->window().material().loadMaterialFromFileName(f.story, 0, isStoryPath(f.story), false);
         }},
    };
    for (const Path& p : paths) {
        AppFixture f;
        ASSERT_TRUE(f.app->window().material().loadMaterialFromText("Something else to read."));
        ModalWatch panels;
        p.open(f);
        EXPECT_EQ(f.alerts(), std::vector<std::string>{f.text("MiscFeature")}) << p.name;
        EXPECT_EQ(f.app->window().material().caption(), "Text: (4 Words)") << p.name;
        EXPECT_TRUE(panels.titles().empty()) << p.name;
    }

    // Without the lockout the same story opens.
    AppFixture f;
    f.setStoryLockout(false);
    EXPECT_TRUE(f.app->openDocument(f.story));
    EXPECT_EQ(f.app->window().material().caption(), "File: Bees.sty (8 Words)");
    EXPECT_TRUE(f.alerts().empty());
}

// A text chosen from a chooser of the File menu is a text opened from a
// file too: it reopens where the reader left it, as Open does.
TEST(ResumePlaces, AStoryFromItsChooserReopensWhereTheReaderLeftIt)
{
    AppFixture f;
    f.setStoryLockout(false);
    f.addShippedTests();
    const std::string story = f.site.external + "Tests/# Comprehension Test Set 1/Test 0.sty";
    ASSERT_EQ(fs::writeFileAtomic(story, shiftTestText("Bees carry pollen from flower to flower all day long.")),
              fs::kNoErr);
    auto chooseFirstStory = [&f] {
        ModalWatch panels([](QWidget* panel) {
            auto* list = panel->findChild<QListWidget*>("mItemList");
            auto* ok = panel->findChild<QPushButton*>("mOKButton");
            ASSERT_TRUE(list && ok && list->count() > 0);
            list->setCurrentRow(0);
            ok->click();
        });
        f.entry("Open Test Story...")->trigger();
        return panels.titles().size();
    };
    ASSERT_EQ(chooseFirstStory(), 1u);
    QorWindow& window = f.app->session().core();
    ASSERT_EQ(window.fileName(), story);
    EXPECT_EQ(window.position(), 0);
    for (int i = 0; i < 3; ++i)
        NotificationBus::instance().post(note::kWordForward);
    const int32_t left = window.position();
    ASSERT_GT(left, 0);

    ASSERT_TRUE(f.app->openDocument(f.story));
    ASSERT_EQ(chooseFirstStory(), 1u);
    EXPECT_EQ(window.fileName(), story);
    EXPECT_EQ(window.position(), left);
}

TEST(StoryLockout, ADocumentNamedAtStartUpMeetsIt)
{
    AppFixture f(/*start=*/true);
    f.addShippedTests();
    f.app->setReaderWithoutPassword("Ann");
    // The launcher greets the reader; from it they go on to the reading
    // window, where the document opens.
    ModalWatch panels(enterReadingWindow);
    ASSERT_TRUE(f.app->start(f.story));
    EXPECT_EQ(panels.titles().front(), "Wizard (User - Ann)");
    EXPECT_EQ(QorAdmin::instance().userName(), "Ann");
    EXPECT_EQ(f.alerts(), std::vector<std::string>{f.text("MiscFeature")});
    EXPECT_EQ(f.app->window().material().caption().find("Bees"), std::string::npos);
    f.app->terminate();
}

// What the file layer was asked to look at, read or list.
std::vector<std::pair<fs::Access, std::string>> g_accesses;
void recordAccess(fs::Access how, const std::string& path) { g_accesses.emplace_back(how, path); }

// Start-up on a site of many readers looks into the folder of the reader
// logging on and into no other, and never reads the list of all readers:
// what it costs does not grow with the site.
TEST(StartUp, LooksIntoNoReaderFolderButTheOneLoggingOn)
{
    AppFixture f(/*start=*/true);
    f.addShippedTests();
    for (const char* name : {"Bob", "Cy", "Dee"}) {
        f.site.addUser(name);
        fs::writeFileAtomic(f.site.userFile(name, "prefs"), "");
        fs::writeFileAtomic(f.site.userFile(name, kScoresFileName), "");
    }
    f.app->setReaderWithoutPassword("Ann");
    g_accesses.clear();
    fs::setAccessHookForTesting(recordAccess);
    ModalWatch panels(enterReadingWindow);
    const bool started = f.app->start("");
    fs::setAccessHookForTesting(nullptr);
    ASSERT_TRUE(started);
    EXPECT_EQ(QorAdmin::instance().userName(), "Ann");

    std::string users = f.site.users();
    while (users.size() > 1 && users.back() == '/')
        users.pop_back();
    std::set<std::string> readerFolders;
    for (const auto& [how, path] : g_accesses) {
        if (path.rfind(users, 0) != 0 || (path.size() > users.size() && path[users.size()] != '/'))
            continue;
        std::string rest = path.substr(users.size());
        while (!rest.empty() && rest.front() == '/')
            rest.erase(0, 1);
        if (rest.empty())
            EXPECT_NE(how, fs::Access::List) << "start-up listed every reader";
        else
            readerFolders.insert(rest.substr(0, rest.find('/')));
    }
    // A look at a name no folder has (asking whether the drive ignores
    // letter case) looks into no reader's folder.
    std::erase_if(readerFolders, [&](const std::string& name) { return !fs::exists(users + "/" + name); });
    EXPECT_EQ(readerFolders, std::set<std::string>{"Ann"});
    f.app->terminate();
}

// Every reader meets the launcher after logon. Quit there logs the reader
// off and the next one on, and their launcher comes up in its turn: one
// after the other, never one inside the other.
TEST(Launcher, GreetsEachReaderAndQuitLogsOnAgainWithoutNesting)
{
    AppFixture f(/*start=*/true);
    f.addShippedTests();
    f.site.addUser("Bob");
    f.app->setReaderWithoutPassword("Ann");
    // The one launcher comes up once for each reader: watched by its
    // title, as a ModalWatch takes a panel only once.
    std::vector<QString> launchers;
    std::vector<int> loopLevels;
    std::vector<bool> windowShown;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        WizardPanel& launcher = f.app->launcher();
        if (!launcher.isVisible() || (!launchers.empty() && launchers.back() == launcher.windowTitle()))
            return;
        launchers.push_back(launcher.windowTitle());
        loopLevels.push_back(QThread::currentThread()->loopLevel());
        windowShown.push_back(f.app->window().isVisible());
        if (QorAdmin::instance().userName() == "Ann") {
            f.app->setReaderWithoutPassword("Bob");
            child<QPushButton>(&launcher, "mQuit1Button")->click();  // Logoff
        } else {
            enterReadingWindow(&launcher);
        }
    });
    watch.start();
    ModalWatch panels;  // the tip of the day, after the last launcher
    ASSERT_TRUE(f.app->start(""));
    EXPECT_EQ(launchers, (std::vector<QString>{"Wizard (User - Ann)", "Wizard (User - Bob)"}));
    EXPECT_EQ(loopLevels, (std::vector<int>{1, 1}));
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Wizard (User - Ann)", "Tip of the Day"}));
    EXPECT_TRUE(f.app->window().isVisible());
    EXPECT_EQ(QorAdmin::instance().userName(), "Bob");
    EXPECT_FALSE(fs::exists(f.site.users() + "Ann/LockFile"));
    EXPECT_FALSE(f.app->launcher().isVisible());
    f.app->terminate();
}

// Asked for again while it is up (by a feature it started), the launcher
// does not open a second time inside itself.
TEST(Launcher, OpensOnceWhileItIsUp)
{
    AppFixture f;
    std::vector<QString> seen;
    ModalWatch panels([&](QWidget* panel) {
        if (panel != &f.app->launcher())
            return;
        NotificationBus::instance().post(note::kLaunchWizardPanel, true);
        seen.push_back(QApplication::activeModalWidget()->windowTitle());
        enterReadingWindow(panel);
    });
    f.entry("Launcher...")->trigger();
    // The launcher, then the tip of the day over the reading window.
    EXPECT_EQ(panels.titles(), (std::vector<QString>{"Wizard (User - Ann)", "Tip of the Day"}));
    EXPECT_EQ(seen, std::vector<QString>{"Wizard (User - Ann)"});
    EXPECT_TRUE(f.app->window().isVisible());
}

// The tasks the launcher starts. Its administrator's table is walked row
// by row as the administrator performs them, and so are the menu page's
// ten items: every task reaches its own command, which opens its panel or
// says its word (no test set, no drill set, ...).
TEST(Launcher, EveryTaskOfItsTablesReachesItsCommand)
{
    AppFixture f;
    TaskDispatcher& tasks = f.app->tasks();
    QorAdmin::instance().logoff();
    ASSERT_TRUE(QorAdmin::instance().setTheUser("Admin"));
    f.app->control().initUserPrefs("Admin");
    WizardPanel& launcher = f.app->launcher();
    std::vector<std::string> unanswered;
    int performed = 0;
    auto perform = [&](Task task, const std::function<void()>& start, const std::string& name) {
        if (!tasks.hasCommand(task)) {
            ADD_FAILURE() << "no command: " << name << " " << task.code;
            return;
        }
        f.site.alerts.shown.clear();
        ModalWatch panels;
        start();
        ++performed;
        EXPECT_TRUE(launcher.isVisible()) << name;
        if (panels.titles().empty() && f.alerts().empty())
            unanswered.push_back(name);
    };
    QTimer::singleShot(0, &launcher, [&] {
        const AdminTaskList& list = adminTaskList(QorVersion::qorVersion());
        for (int row = 0; row < static_cast<int>(list.size()); ++row) {
            if (list[static_cast<size_t>(row)].heading)
                continue;
            EXPECT_TRUE(launcher.model().selectAdminRow(row));
            perform({TaskKind::Admin, list[static_cast<size_t>(row)].code}, [&] { launcher.model().performAdminTask(); },
                    list[static_cast<size_t>(row)].title);
        }
        for (int item = 0; item < kWizardMenuItemCount; ++item)
            perform({TaskKind::Menu, wizardMenuItems()[static_cast<size_t>(item)].taskCode},
                    [&] { launcher.model().performMenuItem(item); }, wizardMenuItems()[static_cast<size_t>(item)].caption);
        enterReadingWindow(&launcher);
    });
    launcher.run(false);
    EXPECT_EQ(performed, static_cast<int>(admintask::kAll.size()) + kWizardMenuItemCount);
    EXPECT_TRUE(unanswered.empty()) << ::testing::PrintToString(unanswered);
}

TEST(Launcher, HelpShowsTheTipOfTheDay)
{
    AppFixture f;
    QAction* tip = f.entry("Tip of the Day...");
    ASSERT_NE(tip, nullptr);
    QString shown;
    ModalWatch panels([&](QWidget* panel) { shown = child<QLabel>(panel, "mTextView")->text(); });
    tip->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Tip of the Day"});
    EXPECT_EQ(shown.toStdString(), MessageTables::localizedString("tip01", table::kTips));
}

// Where the pictures of these tests go for a look (QOR_SHOT_DIR), if set.
void saveShot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("QOR_SHOT_DIR"))
        w.grab().save(QString("%1/%2.png").arg(dir, name));
}

// A file dropped on the reading window opens as File > Open opens it. The
// drag and the drop go to the window's platform window, which hands them to
// the widget under the point (here the reading view, which takes no drops,
// so they reach the window), as a drop from another program does.
TEST(ReadingWindowDrop, ADroppedFileOpensAsOpenDoes)
{
    AppFixture f;
    ReadingWindow& w = f.app->window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::string path = f.site.external + "Dropped notes.txt";
    ASSERT_EQ(fs::writeFileAtomic(path, "Words dropped on the window are read from the start."), fs::kNoErr);
    QWidget* view = f.app->session().viewWidget();
    const QPoint at = view->mapTo(&w, view->rect().center());
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.windowHandle(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.windowHandle(), &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.windowHandle(), &dropped);
        return enter.isAccepted() && move.isAccepted() && dropped.isAccepted();
    };
    ASSERT_TRUE(w.material().loadMaterialFromText("Something else to read."));
    // A folder and a web address are not taken: nothing changes.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(f.site.external))}));
    EXPECT_FALSE(drop({QUrl("https://example.invalid/notes.txt")}));
    EXPECT_EQ(w.material().caption(), "Text: (4 Words)");
    // The first plain file of a drop is opened.
    EXPECT_TRUE(drop({QUrl("https://example.invalid/notes.txt"), QUrl::fromLocalFile(QString::fromStdString(path))}));
    EXPECT_EQ(w.material().caption(), "File: Dropped notes.txt (10 Words)");
    EXPECT_EQ(f.app->session().core().fileName(), path);
    EXPECT_EQ(recentDocuments(CurrentPrefs::instance()).front(), path);
    EXPECT_TRUE(f.alerts().empty());
    saveShot(w, "dropped-file");

    // A picture is not taken, whatever its name; a book is, with its chapters.
    const std::string picture = f.site.external + "photo.txt";
    ASSERT_EQ(fs::writeFileAtomic(picture, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)), fs::kNoErr);
    EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(picture))}));
    EXPECT_EQ(w.material().caption(), "File: Dropped notes.txt (10 Words)");
    const std::string book = f.site.external + "Dropped book.epub";
    ASSERT_EQ(fs::writeFileAtomic(book, testbooks::zipBytes(testbooks::bookEntries(testbooks::smallBook(3)))),
              fs::kNoErr);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromStdString(book))}));
    EXPECT_EQ(f.app->session().core().fileName(), book);
    EXPECT_EQ(w.material().caption().rfind("File: Dropped book.epub (", 0), 0u) << w.material().caption();
    EXPECT_FALSE(chaptersInWindow(w.material(), f.app->session().core()).empty());
    EXPECT_TRUE(f.alerts().empty());
    saveShot(w, "dropped-book");
}

// A run stopped in a single-word mode shows the sentence around the word
// under it, until play resumes; the focus letter is drawn in its accent.
// Both aids are switched from the Options menu.
TEST(ReadingAids, APausedRunShowsItsSentenceUnderTheWord)
{
    AppFixture f;
    CurrentOptions& options = CurrentOptions::instance();
    OptionsRecord rec = options.options();
    rec.displayMode = {0, 0, 1, 0};
    rec.unit = kUnitWPM;
    rec.speed = 600;
    rec.font.size = 36;
    options.setOptions(rec);
    NotificationBus::instance().post(note::kOptionsUpdate);
    ReadingWindow& w = f.app->window();
    w.resize(900, 640);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    MainView& view = f.app->session().view();

    QAction* focus = f.entry("Focus Letter");
    QAction* sentence = f.entry("Sentence on Pause");
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(sentence, nullptr);
    focus->trigger();
    EXPECT_TRUE(CurrentPrefs::instance().boolValue(prefkey::kFocusLetter));
    EXPECT_TRUE(view.readingAids().focusLetter);

    const std::string path = f.site.external + "Practice.txt";
    ASSERT_EQ(fs::writeFileAtomic(path, "Reading faster starts with seeing more at a glance. The eye rests on "
                                        "one letter of each word, while the sentence waits below the word "
                                        "for a reader who stops to look back. Practise a little every day."),
              fs::kNoErr);
    ASSERT_TRUE(f.app->openDocument(path));
    NotificationBus::instance().post(note::kStartPlaying);
    QTest::qWait(1300);
    NotificationBus::instance().post(note::kStopPlaying);
    QTest::qWait(300);
    ASSERT_FALSE(f.app->session().core().playing());
    EXPECT_TRUE(view.focusLetterShown());
    EXPECT_TRUE(view.pauseContextShown());
    DisplayFrame frame;
    view.frame(frame);
    std::string marked, sentenceShown;
    for (const DrawText& t : frame.texts) {
        if (t.highlight)
            marked = t.bytes;
        if (t.quiet || t.highlight)
            sentenceShown += t.bytes;
    }
    EXPECT_NE(sentenceShown.find("The eye rests on"), std::string::npos) << sentenceShown;
    EXPECT_EQ(sentenceShown.find("glance"), std::string::npos) << sentenceShown;
    std::string onScreen(view.line(0));
    if (!onScreen.empty() && onScreen.back() == ' ')
        onScreen.pop_back();
    EXPECT_EQ(marked, onScreen);
    saveShot(w, "paused-run-with-sentence");

    // Play hides it; so does the switch.
    NotificationBus::instance().post(note::kStartPlaying);
    EXPECT_FALSE(view.pauseContextShown());
    NotificationBus::instance().post(note::kStopPlaying);
    QTest::qWait(300);
    EXPECT_TRUE(view.pauseContextShown());
    sentence->trigger();
    EXPECT_FALSE(CurrentPrefs::instance().boolValue(prefkey::kSentenceOnPause));
    EXPECT_FALSE(view.pauseContextShown());
}

} // namespace
} // namespace qor
