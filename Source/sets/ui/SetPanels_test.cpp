/*
 * Widget tests that drive each set panel and each custom-options panel with QTest, plus the
 * Content menu that reaches them. Each test builds a SetSite, fills it with set folders or option
 * files, initializes a model from the site's catalogue, and wraps the model in its panel. It then
 * types or clicks and checks three things: whether the panel is still visible, which alerts the
 * site recorded, and what the model holds afterwards. Confirmation answers are scripted in
 * s.alerts.answers before the click that asks. The last test builds the menus through SetMenus and
 * a TaskDispatcher, then triggers every entry as a user who is not the administrator.
 */
#include "sets/ui/CustomOptionsPanels.h"
#include "sets/ui/SetMenus.h"
#include "sets/ui/SetPanels.h"

#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "sets/SetsTestSupport.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "testing/ui/WidgetTestSupport.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace qor {
namespace {

using testing_sets::SetSite;

// With QOR_SET_SHOTS set (and a real display, e.g. Xvfb), each panel is
// shown and the screen saved as /tmp/sets-shot-N.png to look at.
void shoot(QWidget& w, int n)
{
    // Screenshots are opt-in, so the tests run headless by default. Because the panel is hidden
    // again at the end, each test still calls show() itself after shoot().
    if (!std::getenv("QOR_SET_SHOTS"))
        return;
    w.adjustSize();
    w.move(40, 40);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    // ImageMagick's import captures the whole root window, so the panel must already be exposed at
    // the moved position. A missing tool or a failed capture shows up as a nonzero exit and fails
    // the expectation.
    std::string cmd = "import -window root /tmp/sets-shot-" + std::to_string(n) + ".png";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    // Hiding restores the state the caller had, so a test behaves the same whether or not a shot
    // was taken.
    w.hide();
}

// Points the message tables at the shipped resources for as long as the object lives, so titles
// and alert texts compare against real strings. The destructor clears the folder so later tests
// start without tables.
struct Tables {
    Tables() { MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages"); }
    ~Tables() { MessageTables::setFolder(""); }
};

// An ASSERT inside a void helper returns only from click, so the calling test goes on and its
// later expectations report the missing button.
void click(QPushButton* b)
{
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The site already holds "Tests/Fast", and typing "fast" is refused with an "already exists"
// alert. That shows the name check ignores case.
TEST(CreateSetPanelWidget, StaysOpenOnABadNameAndClosesOnAGoodOne)
{
    SetSite s;
    Tables t;
    s.folder("Tests/Fast");
    const SetKind& kind = setKind(SetKindId::CompTest);
    // The catalogue of existing sets is handed to the model so OK can reject a name that is
    // already taken.
    QorCat existing = catalogueOf(kind, s.external);
    CreateSetModel model;
    model.initializeName(kind, &existing);
    CreateSetPanel panel(model);
    EXPECT_EQ(panel.windowTitle(), "Create Comprehension Test Set");
    EXPECT_EQ(child<QLabel>(&panel, "mSetText")->text(), "New Comprehension Test set name:");
    shoot(panel, 1);
    panel.show();
    QTest::keyClicks(panel.nameField(), "fast");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_TRUE(panel.isVisible());
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_NE(s.alerts.shown[0].message.find("already exists"), std::string::npos);
    // setText replaces the rejected name rather than appending to it, so the second OK sees
    // exactly "Grade 5".
    panel.nameField()->setText("Grade 5");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_EQ(model.setName(), "Grade 5");
}

// Two option files give two pop-up items. Nothing is chosen explicitly, so OK forwards item 0 as
// the source and the typed text as the new name.
TEST(DuplicateSetPanelWidget, FillsThePopUpAndForwardsTheSelection)
{
    SetSite s;
    Tables t;
    s.file("CustomOptions3/# Standard Options.db");
    s.file("CustomOptions3/Mine.db");
    const SetKind& kind = setKind(SetKindId::CustomOptions);
    DuplicateSetModel model;
    model.initializeList(catalogueOf(kind, s.external), kind);
    DuplicateSetPanel panel(model);
    ASSERT_EQ(panel.setMenu()->count(), 2);
    EXPECT_EQ(panel.setMenu()->itemText(0), "# Standard Options");
    panel.nameField()->setText("Class 4B");
    shoot(panel, 2);
    panel.show();
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(model.fromSetName(), "# Standard Options");
    EXPECT_EQ(model.toSetName(), "Class 4B");
}

// No Tables here because nothing localized is expected. With an empty Drill catalogue, OK neither
// closes the panel nor raises an alert, and only Cancel ends it, which the model records.
TEST(DuplicateSetPanelWidget, AnEmptyPopUpDoesNothing)
{
    SetSite s;
    const SetKind& kind = setKind(SetKindId::Drill);
    DuplicateSetModel model;
    model.initializeList(catalogueOf(kind, s.external), kind);
    DuplicateSetPanel panel(model);
    panel.show();
    panel.nameField()->setText("Copy");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(s.alerts.shown.empty());
    click(child<QPushButton>(&panel, "cancelButton"));
    EXPECT_TRUE(model.canceled());
}

TEST(DeleteSetPanelWidget, AsksAndKeepsTheSelectionOnNo)
{
    SetSite s;
    Tables t;
    s.folder("DrillText/# Shipped Texts");
    s.folder("DrillText/Grade 5 Texts");
    const SetKind& kind = setKind(SetKindId::DrillText);
    DeleteSetModel model;
    // The catalogue holds "# Shipped Texts" and "Grade 5 Texts", and index 1 on the next lines
    // selects the second of these.
    model.initializeList(catalogueOf(kind, s.external), kind.kindName, true);
    DeleteSetPanel panel(model);
    EXPECT_EQ(panel.windowTitle(), "Remove Drill Text Set");
    panel.setMenu()->setCurrentIndex(1);
    shoot(panel, 3);
    panel.show();
    // Answer 1 refuses the confirmation. The panel must stay open with index 1 still selected, so
    // a refusal cannot reset the pop-up.
    s.alerts.answers = {1}; // No
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.setMenu()->currentIndex(), 1);
    // Answer 0 confirms. The panel closes and the model takes the name at the kept index, "Grade 5
    // Texts".
    s.alerts.answers = {0}; // Yes
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(model.setName(), "Grade 5 Texts");

    // With nothing to remove, the OK button is disabled from the start, so no confirmation can be
    // reached.
    DeleteSetModel empty;
    empty.initializeList(QorCat(), kind.kindName, true);
    DeleteSetPanel emptyPanel(empty);
    EXPECT_FALSE(child<QPushButton>(&emptyPanel, "okButton")->isEnabled());
}

// Produces one option record in its stored byte form: default window options with only the name
// and speed set. Concatenating several results yields a file with that many records.
std::string stored(const std::string& name, int speed)
{
    OptionFileRec r;
    r.name = name;
    StandardOptions::defaultWindowOptions(r.options);
    r.options.speed = speed;
    return CustomOptionsFiles::convertToPCRec(r);
}

// Members are constructed before the constructor body, so the tables are set and prefs is bound
// before logOn and loadPrefsFileForUser run. The three files hold three records, one record and no
// record.
struct OptionSite : SetSite {
    OptionSite()
    {
        logOn("Admin");
        prefs.loadPrefsFileForUser("Admin");
        file("CustomOptions3/# Standard Options.db", stored("Word by word, 250 wpm", 250) +
                                                         stored("Phrases, 400 wpm", 400) +
                                                         stored("Page, 600 wpm", 600));
        file("CustomOptions3/Class 4B.db", stored("Warm-up", 180));
        file("CustomOptions3/Empty.db");
    }
    Tables tables;
    CurrentPrefs prefs{*admin};
    CurrentOptions options;
    NotificationBus bus;
};

// initialize opens the first set, whose three records fill the table with row 0 current. Row 1 is
// then chosen, and a double click on it applies that row and closes the panel.
TEST(SelectCustomOptionsPanelWidget, DoubleClickAppliesTheRow)
{
    OptionSite s;
    SelectCustomOptionsModel model(s.prefs, s.options, s.bus, s.external);
    model.initialize();
    SelectCustomOptionsPanel panel(model);
    ASSERT_EQ(panel.optionTable()->count(), 3);
    EXPECT_EQ(panel.optionTable()->currentRow(), 0);
    panel.optionTable()->setCurrentRow(1);
    shoot(panel, 4);
    panel.show();
    QListWidgetItem* item = panel.optionTable()->item(1);
    QRect r = panel.optionTable()->visualItemRect(item);
    // A double click is a click followed by a double-click event.
    QTest::mouseClick(panel.optionTable()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(panel.optionTable()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(panel.isVisible());
    // In byte order "Page" comes before "Phrases" because 'a' is less than 'h', so row 1 is the
    // 400 wpm record.
    EXPECT_EQ(item->text(), "Phrases, 400 wpm"); // rows in byte order of the names
    // Applying a row copies its options into CurrentOptions and stores its name in the prefs under
    // kLastCustOptionKey.
    EXPECT_EQ(s.options.record().speed, 400);
    EXPECT_EQ(s.prefs.stringValue(kLastCustOptionKey), item->text().toStdString());

    // Choosing another set loads it.
    SelectCustomOptionsPanel again(model);
    // A second panel on the same model. Index 1 is "Class 4B", since '#' sorts before 'C' and 'C'
    // before 'E', and selecting it reloads the table with that set's single record.
    again.setMenu()->setCurrentIndex(1);
    EXPECT_EQ(again.optionTable()->count(), 1);
    EXPECT_EQ(again.optionTable()->item(0)->text(), "Warm-up");
}

TEST(AddOrReplaceCustomOptionsPanelWidget, NewSetButtonSelectsTheNewSet)
{
    OptionSite s;
    AddOrReplaceCustomOptionsModel model(s.prefs, s.external);
    model.initialize("Class 4B");
    // The callable runs when New Set is pressed. Here it creates the file and returns its name,
    // and the panel then selects the set with that name.
    AddOrReplaceCustomOptionsPanel panel(model, [&s](QWidget*) -> std::optional<std::string> {
        s.file("CustomOptions3/Reading Club.db");
        return std::string("Reading Club");
    });
    // initialize("Class 4B") preselects that set, and the combo shows its only record.
    EXPECT_EQ(panel.setMenu()->currentText(), "Class 4B");
    EXPECT_EQ(panel.optionCombo()->currentText(), "Warm-up");
    shoot(panel, 5);
    panel.show();
    click(child<QPushButton>(&panel, "newSetButton"));
    EXPECT_EQ(panel.setMenu()->currentText(), "Reading Club");
    // The new set has no records, so the combo is empty. Text typed into it becomes the option's
    // name when OK is pressed.
    EXPECT_EQ(panel.optionCombo()->currentText(), "");
    panel.optionCombo()->setCurrentText("Quick look");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(model.result());
    EXPECT_EQ(model.optionsSetName(), "Reading Club");
    EXPECT_EQ(model.optionsFileName(), "Quick look");
}

TEST(RemoveCustomOptionsPanelWidget, RemoveIsEnabledOnlyWithRows)
{
    OptionSite s;
    // The value comes first and the key second. Storing "Class 4B" as the last options set makes
    // the panel open on it.
    s.prefs.setStringValue("Class 4B", kLastCustOptSetKey);
    RemoveCustomOptionsModel model(s.prefs, s.external);
    model.initialize();
    RemoveCustomOptionsPanel panel(model);
    EXPECT_EQ(panel.setMenu()->currentText(), "Class 4B");
    EXPECT_TRUE(panel.removeButton()->isEnabled());
    shoot(panel, 6);
    panel.show();
    s.alerts.answers = {0}; // Yes
    // Confirming removes the only record, which empties the table and disables Remove. The file
    // stays but reads back empty.
    click(panel.removeButton());
    EXPECT_EQ(panel.optionTable()->count(), 0);
    EXPECT_FALSE(panel.removeButton()->isEnabled());
    EXPECT_EQ(s.read("CustomOptions3/Class 4B.db"), "");
    // Index 2 is "Empty", whose file has no records, so Remove stays disabled there too.
    panel.setMenu()->setCurrentIndex(2); // "Empty"
    EXPECT_FALSE(panel.removeButton()->isEnabled());
    click(child<QPushButton>(&panel, "doneButton"));
    EXPECT_FALSE(panel.isVisible());
}

// The Content menu's entries as (title, the task codes they post).
std::vector<std::pair<QString, std::vector<int>>> contentEntries(const MenuBuilder& menus)
{
    // Flattens the Content menu into pairs. A submenu contributes its title and one code per
    // entry, while a top-level action contributes a single code, or -1 when it posts no
    // administrator task.
    std::vector<std::pair<QString, std::vector<int>>> got;
    for (QAction* a : menus.menu(MenuSection::ContentSets)->actions()) {
        if (QMenu* sub = a->menu()) {
            std::vector<int> codes;
            for (QAction* entry : sub->actions())
                codes.push_back(MenuBuilder::taskOf(entry) ? MenuBuilder::taskOf(entry)->code : -1);
            got.emplace_back(a->text(), codes);
        } else if (!a->isSeparator()) {
            auto task = MenuBuilder::taskOf(a);
            got.emplace_back(a->text(), std::vector<int>{task && task->kind == TaskKind::Admin ? task->code : -1});
        }
    }
    return got;
}

TEST(SetMenusWidget, EveryEntryReachesItsCommandThroughTheDispatcher)
{
    SetSite s;
    Tables t;
    // A reader who is not the administrator: every set command refuses
    // with "AdminOnly" and runs no panel.
    s.addUser("Ann");
    // Ann is not the administrator, so every set command must refuse with the AdminOnly alert.
    ASSERT_TRUE(QorAdmin::instance().setTheUser("Ann"));
    QWidget parent;
    QMenuBar bar;
    NotificationBus bus;
    AppContext app;
    app.window = &parent;
    app.bus = &bus;
    SetMenus module;
    TaskDispatcher tasks;
    // Commands are registered before the menu entries are added, and the dispatcher is attached to
    // the bus last, so triggered entries find their commands.
    module.registerCommands(tasks, app);
    MenuBuilder menus(&bar, bus);
    module.addMenuEntries(menus, app);
    tasks.attach(bus);

    // Four submenus of five task entries each, plus two top-level entries, give the 22 entries
    // checked below.
    const std::vector<std::pair<QString, std::vector<int>>> want = {
        {"&Comprehension Test Sets", {1480, 1481, 1482, -1, 1483, 1484}},
        {"C&ustom Options Sets", {1451, 1452, 1453, -1, 1454, 1455}},
        {"Drill T&ext Sets", {1460, 1461, 1462, -1, 1463, 1464}},
        {"Drill &Sets", {1470, 1471, 1472, -1, 1473, 1474}},
        {"Save Custom Option...", {1031}},
        {"Remove Custom Option...", {1450}},
    };
    EXPECT_EQ(contentEntries(menus), want);
    // No task code was registered twice.
    EXPECT_TRUE(tasks.duplicates().empty());

    // Records the titles of any modal panel opened while it lives. An empty list afterwards shows
    // that the refusals ran no panel.
    ModalWatch panels;
    const std::vector<QAction*> entries = MenuBuilder::taskEntries(menus.menu(MenuSection::ContentSets));
    ASSERT_EQ(entries.size(), 22u);
    for (QAction* entry : entries) {
        s.alerts.shown.clear();
        entry->trigger();
        // Each trigger must raise exactly one alert, the localized AdminOnly error. The entry's
        // text and code are printed when this fails.
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{MessageTables::localizedString("AdminOnly", table::kError)})
            << entry->text().toStdString() << " " << MenuBuilder::taskOf(entry)->code;
    }
    EXPECT_TRUE(panels.titles().empty());
    // Posted by the launcher instead, a code reaches the same command.
    s.alerts.shown.clear();
    // A code posted straight onto the bus reaches the same command as its menu entry and raises
    // one alert.
    TaskDispatcher::post({TaskKind::Admin, admintask::kDeleteDrillSet}, bus);
    EXPECT_EQ(s.alerts.shown.size(), 1u);
    // This module does not register kRemoveCompTest.
    EXPECT_FALSE(tasks.hasCommand({TaskKind::Admin, admintask::kRemoveCompTest})) << "the tests module's";
    // Logging off resets the QorAdmin singleton so later tests do not inherit Ann as the user.
    QorAdmin::instance().logoff();
}

} // namespace
} // namespace qor
