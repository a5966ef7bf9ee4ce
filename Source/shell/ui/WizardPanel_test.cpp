// The launcher on screen: its pages, the mouse over the menu and expert
// pages, keys, the tasks it starts while hidden, and the ways out.
#include "shell/ui/WizardPanel.h"

#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "shell/WizardTestSupport.h"
#include "shell/ui/TipOfTheDayPanel.h"
#include "shell/ui/WizardArt.h"
#include "shell/ui/WizardView.h"
#include "testing/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_wizard::FakeWizardSettings;
namespace page = wizardpage;

// A key whose shortcut clicks a button: the click comes a moment later
// (the button shows itself pressed first).
void pressShortcut(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The 200 ms wait lets the delayed click fire, so checks made after this call already see its
    // effects.
    QTest::keyClick(w, key, modifiers);
    QTest::qWait(200);
}

void moveMouse(QWidget* w, QPoint at)
{
    // The event carries no buttons at a widget-local point and its global equivalent. sendEvent
    // delivers it at once, so the hover state has changed before the next check.
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Builds the world each test needs: fake settings, a bus, recording alerts, and the panel built
// from them.
struct Fixture {
    Fixture()
    {
        // The panel and the expected texts read the same message tables, so the localizedString
        // comparisons line up.
        MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
        PlatformServices services;
        services.alerts = &alerts;
        // Alerts raised by the panel land in `alerts.shown`. The destructor installs an empty set
        // of services again.
        installPlatform(services);
        for (std::string_view name : {note::kPerformMenuTask, note::kPerformAdminTask})
            subs.push_back(bus.subscribe(name, [this, name](const Notification& n) {
                // Records the notice's kind and integer, for example "menu:101" for a menu notice
                // carrying 101.
                posted.push_back((name == note::kPerformMenuTask ? "menu:" : "admin:") + std::to_string(n.intValue()));
                // Runs while the task is being performed. The tests expect false, which shows the
                // launcher hides first.
                shownDuringTask.push_back(panel->isVisible());
                // Acts like a task that sets a base reading speed, so a test can check that the
                // line is read again once the launcher returns.
                settings.brs = 333;
            }));
    }
    ~Fixture()
    {
        // Undoes the global state in the reverse order of the constructor, so the next Fixture
        // starts from scratch.
        installPlatform({});
        MessageTables::setFolder("");
    }
    WizardPanel& make(WizardHooks hooks = {})
    {
        // The default sound hook counts its calls, so a test can check when the menu sound plays.
        if (!hooks.playMenuSound)
            hooks.playMenuSound = [this] { ++sounds; };
        panel = std::make_unique<WizardPanel>(settings, bus, std::move(hooks));
        return *panel;
    }
    // Runs the launcher with `inside` done once it is up; `inside` must
    // leave it. A launcher still up after five seconds is left for it.
    bool run(bool coursePage, std::function<void()> inside)
    {
        // Context panel.get(): the lambda runs from the event loop once run() has shown the panel,
        // not during setup.
        QTimer::singleShot(0, panel.get(), [this, inside] {
            // Keys reach the launcher's shortcuts once it is the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get()));
            inside();
        });
        // A safety exit: after five seconds the test fails and leaves through the expert button,
        // so run() cannot hang the suite.
        QTimer::singleShot(5000, panel.get(), [this] {
            ADD_FAILURE() << "the launcher stayed up";
            child<QPushButton>(panel.get(), "tab3EnterExpertButton")->click();
        });
        // True only when the reader left through a quit button.
        return panel->run(coursePage);
    }
    template <typename T>
    T* find(const char* name)
    {
        return child<T>(panel.get(), name);
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        // Keeps only the message text, in the order the alerts were shown.
        for (const AlertRequest& r : alerts.shown)
            out.push_back(r.message);
        return out;
    }

    FakeWizardSettings settings;
    NotificationBus bus;
    std::vector<Subscription> subs;
    RecordingAlerts alerts;
    std::vector<std::string> posted;
    // Runs parallel to `posted`: one entry for each task notice.
    std::vector<bool> shownDuringTask;
    int sounds = 0;
    // Declared last so it is destroyed first, before the settings, bus and alerts it holds
    // references to.
    std::unique_ptr<WizardPanel> panel;
};

TEST(WizardPanel, TheMenuPageLightsUnderTheMouseAndStartsItsItemsWhileHidden)
{
    Fixture f;
    // The stored tab label picks the opening page when run() is not asked for the course page.
    f.settings.strings[std::string(wizardkey::kTabLabel)] = std::string(page::kMenu);
    WizardPanel& panel = f.make();
    const bool quit = f.run(false, [&] {
        EXPECT_EQ(panel.windowTitle(), "Wizard (User - Ann)");
        EXPECT_EQ(panel.pages()->currentLabel(), page::kMenu);
        auto* explain = f.find<QLabel>("mMenuExplainTxt");
        EXPECT_EQ(explain->text().toStdString(), MessageTables::localizedString("GeneralMenuMessage", table::kDisplay));
        WizardMenuButton* warmup = panel.menuArea()->button(3);
        // The first move enters item 3 and plays a sound. The second stays on item 3 and is
        // silent. Entering item 4 plays the second sound, so the count is 2.
        moveMouse(warmup, {20, 20});
        moveMouse(warmup, {60, 40});
        moveMouse(panel.menuArea()->button(4), {10, 10});
        EXPECT_EQ(f.sounds, 2);
        // The item under the mouse shows its lit picture, and the item it left goes back to its
        // normal one.
        EXPECT_EQ(panel.menuArea()->button(4)->picture(), "perform_drill_hi.png");
        EXPECT_EQ(warmup->picture(), "perform_warmup_lo.png");
        EXPECT_EQ(explain->text().toStdString(), MessageTables::localizedString("PerformDrills", table::kDisplay));
        // The digit keys start the items; the launcher is away meanwhile
        // and the base reading speed line is read again after.
        EXPECT_EQ(f.find<QLabel>("mtab2WPMTxt")->text(), "Your current Personal Base Reading Speed is: Undefined");
        // Key_2 is item 1's shortcut and posts 101. Key_0 wraps to the last item, giving 109.
        // Clicking item 7 gives 107.
        pressShortcut(&panel, Qt::Key_2);
        pressShortcut(&panel, Qt::Key_0);
        panel.menuArea()->button(7)->click();
        EXPECT_TRUE(panel.isVisible());
        // The subscriber set brs to 333 during the tasks, and the line shows the new value.
        EXPECT_EQ(f.find<QLabel>("mtab2WPMTxt")->text(),
                  "Your current Personal Base Reading Speed is: 333 Words Per Minute.");
        // Ctrl+L triggers the quit button, so run() returns true.
        pressShortcut(&panel, Qt::Key_L, Qt::ControlModifier);
    });
    EXPECT_TRUE(quit);
    EXPECT_EQ(f.posted, (std::vector<std::string>{"menu:101", "menu:109", "menu:107"}));
    EXPECT_EQ(f.shownDuringTask, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(panel.isVisible());
    // The page open when the reader leaves is stored as the tab label.
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kMenu);
}

TEST(WizardPanel, APageClosedToTheReaderIsRefusedBeforeItShows)
{
    Fixture f;
    // With the site's expert lockout on and a reader who is not an administrator, both the expert
    // and admin pages must refuse.
    f.settings.site.expertMode = true;
    WizardPanel& panel = f.make();
    f.run(false, [&] {
        EXPECT_EQ(panel.pages()->currentLabel(), page::kCourse);
        for (int tab : {2, 3}) {
            // Goes through WizardView::chosen, which puts page 0 back and raises an alert instead
            // of switching.
            panel.pages()->setCurrentIndex(tab);
            EXPECT_EQ(panel.pages()->currentIndex(), 0);
        }
        EXPECT_EQ(f.alertTexts(), (std::vector<std::string>{
                                      MessageTables::localizedString("AdminLockedAccess", table::kError),
                                      MessageTables::localizedString("AdminOnlyAccess", table::kError)}));
        // The menu page is open: Alt+M goes there.
        QTest::keyClick(&panel, Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(panel.pages()->currentLabel(), page::kMenu);
        // Leaving from the menu page stores it as the tab label.
        f.find<QPushButton>("mQuit2Button")->click();
    });
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kMenu);
}

TEST(WizardPanel, TheExpertPageExplainsThePictureAndLeadsIntoTheReadingWindow)
{
    Fixture f;
    WizardPanel& panel = f.make();
    const bool quit = f.run(false, [&] {
        QTest::keyClick(&panel, Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(panel.pages()->currentLabel(), page::kExpert);
        QWidget* picture = f.find<QWidget>("mExpertPicture");
        auto* explain = f.find<QLabel>("mExpertExplainTxt");
        // These points fall on the reading area, on the launcher button and on no hot spot, and
        // the last falls back to the general text.
        moveMouse(picture, {200, 100});  // the reading area
        EXPECT_EQ(explain->text().toStdString(), MessageTables::localizedString("exp06", table::kWizard));
        moveMouse(picture, {380, 295});  // the launcher button
        EXPECT_EQ(explain->text().toStdString(), MessageTables::localizedString("exp36", table::kWizard));
        moveMouse(picture, {2, 2});
        EXPECT_EQ(explain->text().toStdString(), MessageTables::localizedString("exp00", table::kWizard));
        // The check box: on means no launcher at the next logon.
        auto* check = f.find<QCheckBox>("mGoDirectlyToExpertChk");
        EXPECT_FALSE(check->isChecked());
        check->click();
        EXPECT_TRUE(check->isChecked());
        // Turning the box on writes the setting at once, before the launcher closes.
        EXPECT_FALSE(f.settings.boolValue(wizardkey::kWizardScreen));
        // Return is the way into the reading window here.
        QTest::keyClick(&panel, Qt::Key_Return);
    });
    // Leaving into the reading window is not a quit, so run() returns false.
    EXPECT_FALSE(quit);
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kExpert);

    // Under the site's lockout the box springs back.
    Fixture g;
    // The site forces the launcher on, so the box refuses the change, raises an alert and the
    // stored setting stays true.
    g.settings.site.wizardScreen = true;
    g.settings.strings[std::string(wizardkey::kTabLabel)] = std::string(page::kExpert);
    g.make();
    g.run(false, [&] {
        auto* check = g.find<QCheckBox>("mGoDirectlyToExpertChk");
        check->click();
        EXPECT_FALSE(check->isChecked());
        EXPECT_EQ(g.alertTexts(), std::vector<std::string>{MessageTables::localizedString("MiscFeature", table::kError)});
        g.find<QPushButton>("tab3EnterExpertButton")->click();
    });
    EXPECT_TRUE(g.settings.boolValue(wizardkey::kWizardScreen));
}

TEST(WizardPanel, TheAdminPagePerformsTheSelectedTask)
{
    Fixture f;
    f.settings.admin = true;
    f.settings.editionNumber = 4;
    f.settings.ints[std::string(wizardkey::kLastAdminMode)] = 12;
    WizardPanel& panel = f.make();
    f.run(false, [&] {
        QTest::keyClick(&panel, Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(panel.pages()->currentLabel(), page::kAdmin);
        auto* table = f.find<QTableWidget>("tab4AdminTableView");
        auto* message = f.find<QLabel>("tab4AdminMessageTxt");
        // The admin table has 68 rows in edition 4; edition 1 shows 35.
        EXPECT_EQ(table->rowCount(), 68);
        EXPECT_EQ(table->item(3, 0)->text(), "USER MANAGEMENT");
        ASSERT_EQ(table->selectedItems().size(), 1);
        // The selection comes back to the last task used, row 12, which is a heading.
        EXPECT_EQ(table->selectedItems().front()->row(), 12);
        EXPECT_EQ(message->text().toStdString(), MessageTables::localizedString("msg278", table::kWizard));
        // Return on a heading: a word, nothing posted.
        QTest::keyClick(table, Qt::Key_Return);
        EXPECT_EQ(f.alertTexts(), std::vector<std::string>{MessageTables::localizedString("AdminHeadingError", table::kError)});
        EXPECT_TRUE(f.posted.empty());
        // Down to the first task of the group, and Return performs it.
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(message->text().toStdString(), MessageTables::localizedString("msg279", table::kWizard));
        QTest::keyClick(table, Qt::Key_Return);
        table->selectRow(67);
        // The double-click performs the selected row 67, and that row is stored as the last admin
        // mode.
        emit table->cellDoubleClicked(67, 0);
        f.find<QPushButton>("mQuit4Button")->click();
    });
    EXPECT_EQ(f.posted, (std::vector<std::string>{"admin:1022", "admin:1474"}));
    EXPECT_EQ(f.shownDuringTask, (std::vector<bool>{false, false}));
    EXPECT_EQ(f.settings.intValue(wizardkey::kLastAdminMode), 67);
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kAdmin);
}

TEST(WizardPanel, TheCoursePageLivesWhileTheLauncherIsOpen)
{
    Fixture f;
    QPointer<QWidget> made;
    int makes = 0;
    WizardHooks hooks;
    hooks.coursePage = [&](QWidget* parent) {
        ++makes;
        // `made` is a QPointer, so it turns null when the launcher deletes the page.
        made = new QLabel(QStringLiteral("a course"), parent);
        return made.data();
    };
    WizardPanel& panel = f.make(std::move(hooks));
    for (int opening = 1; opening <= 2; ++opening) {
        f.run(opening == 2, [&] {
            ASSERT_TRUE(made);
            EXPECT_TRUE(made->isVisible());
            EXPECT_EQ(panel.coursePage(), made.data());
            // A second launcher never opens inside the first.
            EXPECT_FALSE(panel.run(false));
            EXPECT_TRUE(panel.isVisible());
            f.find<QPushButton>("mQuit1Button")->click();
        });
        // Each opening calls the factory exactly once.
        EXPECT_EQ(makes, opening);
        EXPECT_FALSE(made);  // gone with the launcher
    }
    // Without a course subsystem the page says so.
    Fixture g;
    g.make();
    g.run(true, [&] {
        EXPECT_TRUE(g.find<QLabel>("noCourseTxt")->isVisible());
        g.find<QPushButton>("mQuit1Button")->click();
    });
}

TEST(WizardPanel, TheSingleReaderEditionQuitsAndOpensEveryPage)
{
    Fixture f;
    f.settings.editionNumber = 1;
    // Every site lockout is on, yet edition 1 opens every page without an alert.
    f.settings.site = {true, true, true};
    WizardPanel& panel = f.make();
    const bool quit = f.run(false, [&] {
        EXPECT_EQ(panel.windowTitle(), "Wizard");
        auto* quitButton = f.find<QPushButton>("mQuit1Button");
        // This edition's quit button reads Quit and has no key shortcut.
        EXPECT_EQ(quitButton->text(), "&Quit");
        EXPECT_TRUE(quitButton->shortcut().isEmpty());
        for (int tab : {1, 2, 3}) {
            panel.pages()->setCurrentIndex(tab);
            EXPECT_EQ(panel.pages()->currentIndex(), tab);
        }
        EXPECT_EQ(f.find<QTableWidget>("tab4AdminTableView")->rowCount(), 35);
        EXPECT_TRUE(f.alerts.shown.empty());
        f.find<QPushButton>("mQuit4Button")->click();
    });
    EXPECT_TRUE(quit);
}

TEST(TipOfTheDayPanel, GoesRoundTheTipsAndKeepsTheNextOne)
{
    Fixture f;
    f.settings.ints[std::string(wizardkey::kTipNumber)] = 26;
    TipOfTheDayPanel panel(f.settings);
    panel.initialize(QRect(100, 100, 800, 600));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    auto* text = child<QLabel>(&panel, "mTextView");
    // The panel starts on the stored tip, 26.
    EXPECT_EQ(text->text().toStdString(), MessageTables::localizedString("tip26", table::kTips));
    // The panel is centred in the rectangle given to initialize().
    EXPECT_EQ(panel.pos(), QPoint(100 + (800 - panel.width()) / 2, 100 + (600 - panel.height()) / 2));
    pressShortcut(&panel, Qt::Key_N, Qt::AltModifier);
    // Next after tip 26 wraps round to tip 0.
    EXPECT_EQ(text->text().toStdString(), MessageTables::localizedString("tip00", table::kTips));
    pressShortcut(&panel, Qt::Key_P, Qt::AltModifier);
    pressShortcut(&panel, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(text->text().toStdString(), MessageTables::localizedString("tip25", table::kTips));
    // Browsing stores nothing; only OK writes the settings.
    EXPECT_TRUE(f.settings.stored.empty());
    child<QCheckBox>(&panel, "mShowTipRadio")->setChecked(false);
    child<QPushButton>(&panel, "mOKButton")->click();
    // After tip 25 the stored number is 26, the tip to show next time.
    EXPECT_EQ(f.settings.intValue(wizardkey::kTipNumber), 26);
    EXPECT_FALSE(f.settings.boolValue(wizardkey::kTipStartup));
}

// Every picture the launcher names is drawn, each lit picture unlike its
// normal one.
TEST(WizardArt, DrawsEveryPictureItNames)
{
    auto draw = [](const QString& name, QSize size, bool* known = nullptr) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Returns whether the name is known, and draws into the image either way.
        const bool drawn = wizardart::paintNamedPicture(p, QRectF(QPointF(0, 0), QSizeF(size)), name);
        if (known)
            *known = drawn;
        return image;
    };
    for (const WizardMenuItem& item : wizardMenuItems()) {
        bool lo = false, hi = false;
        const QImage normal = draw(QString::fromUtf8(item.picture), {136, 108}, &lo);
        const QImage lit = draw(QString::fromUtf8(item.hilitePicture), {136, 108}, &hi);
        EXPECT_TRUE(lo && hi) << item.picture;
        EXPECT_NE(normal, lit) << item.picture;
        // Each normal picture also differs from what an empty name draws.
        EXPECT_NE(normal, draw(QString(), {136, 108})) << item.picture;
    }
    for (int edition = 1; edition <= 4; ++edition) {
        bool known = false;
        // Each of editions 1 to 4 has a wizard picture that the art code knows.
        draw(QString::fromStdString(wizardPictureName(edition)), {320, 60}, &known);
        EXPECT_TRUE(known) << edition;
    }
    bool known = true;
    draw(QStringLiteral("nothing.png"), {10, 10}, &known);
    // An unknown name reports false.
    EXPECT_FALSE(known);
}

}  // namespace
}  // namespace qor
