/*
 * Drives the drill choosers, the session panel and its two sheets as a user would, with QTest
 * mouse clicks and keys. Each test runs on a fake reader site whose drill set files, preferences,
 * alerts and clipboard it sets. Modal sheets are reached by arming a zero-delay timer before the
 * click that opens them, because exec blocks the test until the sheet closes. Expected label texts
 * come from the models, so a change to how speeds are worded or computed shows up here as a string
 * mismatch. Untranslated keys such as "NoDrillsToRun" appear as they are.
 */
#include "drills/ui/DrillSessionPanels.h"
#include "drills/ui/SelectDrillPanels.h"

#include "sets/SetsTestSupport.h"
#include "shell/Platform.h"
#include "testing/ui/WidgetTestSupport.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace qor {
namespace {

// Every session uses the same text set, option set and option; only the text name and the speed
// differ.
DrillSession session(const std::string& text, int speed)
{
    DrillSession s = DrillSession::makeNew("# Phrase Reading Drills", text, "# Standard Options", "Two words");
    s.speed = speed;
    return s;
}

Drill drillOf(const std::string& name, int sessions)
{
    Drill d;
    d.name = name;
    for (int i = 0; i < sessions; ++i)
        d.sessions.push_back(session("0" + std::to_string(i + 1) + " Text", 250 + 50 * i));
    return d;
}

std::string setBytes(const std::vector<std::string>& names)
{
    std::vector<Drill> drills;
    // Each named drill gets two sessions; the result is an encoded drill set ready to be placed in
    // a Drills folder.
    for (const auto& n : names)
        drills.push_back(drillOf(n, 2));
    return encodeDrillSet(drills);
}

struct FakeClipboard : Clipboard {
    std::optional<std::string> content;
    // An empty optional means an empty clipboard; tests assign content to make text available.
    bool hasText() const override { return content.has_value(); }
    std::optional<std::string> text() const override { return content; }
};

// A reader's site; the clipboard is installed beside the recorded alerts.
struct PanelSite : testing_sets::SetSite {
    // Logs on a reader and loads their preferences, then routes alerts and clipboard reads to this
    // site so tests can inspect them. The prefs member is built from the site's admin before this
    // body runs.
    PanelSite()
    {
        logOn("Ann");
        prefs.loadPrefsFileForUser("Ann");
        PlatformServices services;
        services.alerts = &alerts;
        services.clipboard = &clipboard;
        installPlatform(services);
    }
    CurrentPrefs prefs{*admin};
    FakeClipboard clipboard;
};

void whenModal(std::function<void(QDialog*)> act)
{
    // The zero-delay timer fires only once control returns to an event loop, which is the loop
    // that exec starts when the next click opens the sheet. The callback then acts on whichever
    // dialog is modal. An ASSERT here leaves only the callback, not the test.
    QTimer::singleShot(0, [act] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

// A radio button is hit on its mark, not across the width its layout gives it.
void clickRow(QRadioButton* row)
{
    // x = 8 lands on the indicator at the left edge, at half the button's height.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(8, row->height() / 2));
}

void shoot(QWidget& w, const char* file)
{
    // Screenshots are saved only when QOR_PANEL_SHOTS names a folder; otherwise nothing is
    // written.
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString::fromUtf8(dir) + "/" + file);
}

TEST(SelectDrillPanel, OpensOnTheDrillAfterTheLastAndBeginsWithIt)
{
    PanelSite s;
    s.file("Drills/# Warm-up.db", setBytes({"Eyes"}));
    s.file("Drills/# Speed Drills.db", setBytes({"Ladder 1", "Ladder 2", "Ladder 3"}));
    s.file("Drills/Class.db", setBytes({"Monday"}));
    s.prefs.setStringValue("# Speed Drills", "LastDrillSet");
    s.prefs.setStringValue("Ladder 1", "LastDrill");
    // With "Ladder 1" stored as the last drill, the chooser should open on the row after it: row
    // 1, "Ladder 2". Begin should then store that drill as the new last one.
    DrillChooser model(s.prefs, s.external);
    SelectDrillPanel panel(model);
    panel.initialize();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    shoot(panel, "select-drill.png");
    // Three set files exist, but this chooser offers only two.
    ASSERT_EQ(panel.setMenu()->count(), 2) << "the warm-up set is not offered";
    EXPECT_EQ(panel.setMenu()->currentText().toStdString(), "# Speed Drills");
    EXPECT_EQ(panel.drillList()->currentRow(), 1);
    EXPECT_FALSE(panel.noteLabel()->isVisible());
    EXPECT_TRUE(panel.beginButton()->isEnabled());

    QTest::mouseClick(panel.beginButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.done());
    EXPECT_EQ(panel.chosen().drill.name, "Ladder 2");
    EXPECT_EQ(panel.chosen().setName, "# Speed Drills");
    EXPECT_EQ(s.prefs.stringValue("LastDrill"), "Ladder 2");

    // Another set opens on its first drill; Done leaves.
    panel.initialize();
    // Switching the menu to a set other than the stored one selects that set's first drill.
    panel.setMenu()->setCurrentText("Class");
    EXPECT_EQ(panel.drillList()->currentRow(), 0);
    QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.done());
    EXPECT_EQ(s.prefs.stringValue("LastDrillSet"), "# Speed Drills") << "Done stores nothing";
}

TEST(SelectDrillPanel, NothingToBeginDisablesBeginAndSaysWhy)
{
    PanelSite s;
    {
        // With no drill files, Begin is disabled and the note shows its key. Return still closes
        // the panel as Done rather than beginning anything.
        DrillChooser none(s.prefs, s.external);
        SelectDrillPanel panel(none);
        panel.initialize();
        panel.show();
        EXPECT_FALSE(panel.beginButton()->isEnabled());
        EXPECT_TRUE(panel.noteLabel()->isVisible());
        EXPECT_EQ(panel.noteLabel()->text().toStdString(), "NoDrillsToRun");
        EXPECT_FALSE(panel.setMenu()->isEnabled());
        // A double click on nothing, or Return, begins nothing.
        QTest::keyClick(&panel, Qt::Key_Return);
        EXPECT_TRUE(panel.done());
    }
    // A set file with no drills behaves like having no drills at all until a set that has one is
    // chosen.
    s.file("Drills/Empty.db");
    s.file("Drills/Full.db", setBytes({"One"}));
    DrillChooser model(s.prefs, s.external);
    SelectDrillPanel panel(model);
    panel.initialize();
    panel.show();
    EXPECT_EQ(panel.setMenu()->currentText().toStdString(), "Empty");
    EXPECT_FALSE(panel.beginButton()->isEnabled());
    EXPECT_TRUE(panel.noteLabel()->isVisible());
    panel.setMenu()->setCurrentText("Full");
    EXPECT_TRUE(panel.beginButton()->isEnabled());
    EXPECT_FALSE(panel.noteLabel()->isVisible());
}

TEST(SelectDrillPanel, TheClipboardBoxNeedsText)
{
    PanelSite s;
    s.file("Drills/Class.db", setBytes({"Monday"}));
    DrillChooser model(s.prefs, s.external);
    SelectDrillPanel panel(model);
    panel.initialize();
    panel.show();
    // The first click finds the clipboard empty: the box stays unchecked and the site records the
    // "ClipboardEmpty" alert.
    QTest::mouseClick(panel.clipboardBox(), Qt::LeftButton);
    EXPECT_FALSE(panel.clipboardBox()->isChecked());
    ASSERT_FALSE(s.alertTexts().empty());
    EXPECT_EQ(s.alertTexts().back(), "ClipboardEmpty");

    // With text on the clipboard the same click checks the box, and Begin carries that choice in
    // the chosen drill.
    s.clipboard.content = "Words to flash.";
    QTest::mouseClick(panel.clipboardBox(), Qt::LeftButton);
    EXPECT_TRUE(panel.clipboardBox()->isChecked());
    QTest::mouseClick(panel.beginButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.chosen().useClipboard);
}

TEST(SelectWarmupDrillPanel, ListsTheWarmUpsAndRemembersTheLast)
{
    PanelSite s;
    s.file("Drills/# Warm-up.db", setBytes({"Eye Span", "Left to Right", "Zigzag"}));
    s.prefs.setStringValue("Zigzag", "LastWarmupDrill");
    WarmupChooser model(s.prefs, s.external);
    SelectWarmupDrillPanel panel(model);
    panel.initialize();
    panel.show();
    shoot(panel, "select-warmup.png");
    ASSERT_EQ(panel.drillList()->count(), 3);
    EXPECT_EQ(panel.drillList()->currentRow(), 2) << "the last one stays on the last";
    // The single click selects row 0 first, so the double click that follows begins "Eye Span" and
    // stores it as the last warm-up drill.
    QTest::mouseClick(panel.drillList()->viewport(), Qt::LeftButton, {},
                      panel.drillList()->visualItemRect(panel.drillList()->item(0)).center());
    QTest::mouseDClick(panel.drillList()->viewport(), Qt::LeftButton, {},
                       panel.drillList()->visualItemRect(panel.drillList()->item(0)).center());
    EXPECT_FALSE(panel.done()) << "a double click begins";
    EXPECT_EQ(panel.chosen().drill.name, "Eye Span");
    EXPECT_EQ(s.prefs.stringValue("LastWarmupDrill"), "Eye Span");
}

// ---- the session panel and its sheets --------------------------------------------------------

TEST(DrillSessionInfoPanel, ShowsTheSessionAndSwitchesToTheReadersSpeed)
{
    PanelSite s;
    // These preferences make the reader's speed relative to a BRS of 300 at factor 1.5, timed by
    // characters. That gives 300 × 1.5 = 450 WPM, and the expected line shows 2250 CPM, five times
    // that.
    s.prefs.setBOOLValue(true, "OverrideRelativeType");
    s.prefs.setDoubleValue(1.5, "OverrideSpeedFactor");
    s.prefs.setBOOLValue(true, "OverrideForceToChar");
    Drill d = drillOf("Ladder 2", 3);
    // Session 2 of a three-session drill has a speed of 300 (250 + 50), which the session row
    // shows.
    DrillSessionInfo model(d, 2, "# Speed Drills", 300, true);
    DrillSessionInfoPanel panel(model, s.prefs);
    panel.initialize();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    shoot(panel, "session-info.png");
    EXPECT_EQ(panel.counterLabel()->text().toStdString(), "Session 2 of 3");
    EXPECT_TRUE(panel.sessionRow()->isChecked());
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "300 WPM (explicit speed)");

    // Choosing the override row switches the line to the stored override, and choosing the session
    // row switches it back.
    clickRow(panel.overrideRow());
    EXPECT_TRUE(panel.useOverride());
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "2250 CPM (450 WPM) (speed relative to your personal BRS)");
    clickRow(panel.sessionRow());
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "300 WPM (explicit speed)");

    QTest::mouseClick(panel.beginButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.aborted());
    EXPECT_EQ(panel.result(), QDialog::Accepted);
}

TEST(DrillSessionInfoPanel, WithoutTheSitesLeaveTheRowsAreDisabledAndSayWhy)
{
    PanelSite s;
    Drill d = drillOf("Ladder", 2);
    // With allowOverride false, all three speed controls are disabled and carry the
    // "NoDrillOverride" tooltip. A click on the disabled override row changes nothing, so session
    // 1 keeps its 250 WPM.
    DrillSessionInfo model(d, 1, "Set", 300, false);
    DrillSessionInfoPanel panel(model, s.prefs);
    panel.initialize();
    panel.show();
    for (QWidget* w : std::initializer_list<QWidget*>{panel.sessionRow(), panel.overrideRow(), panel.setSpeedButton()}) {
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->toolTip().toStdString(), "NoDrillOverride");
    }
    clickRow(panel.overrideRow());
    EXPECT_FALSE(panel.useOverride());
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "250 WPM (explicit speed)");
    QTest::mouseClick(panel.abortButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.aborted());
}

TEST(DrillSessionInfoPanel, TheSpeedSheetStoresOnOkAndTheLineFollows)
{
    PanelSite s;
    Drill d = drillOf("Ladder", 1);
    // No override preferences are stored on this site, so the override row first shows the
    // defaults.
    DrillSessionInfo model(d, 1, "Set", 300, true);
    DrillSessionInfoPanel panel(model, s.prefs);
    panel.initialize();
    panel.show();
    clickRow(panel.overrideRow());
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "200 WPM (explicit speed)") << "the stored defaults";

    // Armed before the Set My Speed click below; it runs inside the sheet's exec.
    whenModal([&](QDialog* dialog) {
        auto* sheet = qobject_cast<DrillSessionSpeedOverridePanel*>(dialog);
        ASSERT_NE(sheet, nullptr);
        shoot(*sheet, "speed-override.png");
        EXPECT_TRUE(sheet->explicitRow()->isChecked());
        EXPECT_FALSE(sheet->factorField()->isEnabled()) << "the relative row's controls wait for their row";
        // Unit index 1 is Characters Per Second. 20 of them make 1200 characters a minute, shown
        // as about 240 WPM (five characters a word).
        sheet->unitMenu()->setCurrentIndex(1);
        sheet->speedField()->setValue(20);
        EXPECT_EQ(sheet->explicitDescription()->text().toStdString(), "Approximately 240 Words Per Minute");
        clickRow(sheet->relativeRow());
        EXPECT_TRUE(sheet->factorField()->isEnabled());
        EXPECT_FALSE(sheet->speedField()->isEnabled());
        // Relative at factor 1.2 on a BRS of 300 gives 360 WPM; with forcing to characters off,
        // the description gives words per minute only.
        sheet->factorField()->setValue(1.2);
        sheet->forceToCharsBox()->setChecked(false);
        EXPECT_EQ(sheet->relativeDescription()->text().toStdString(), "360 Words Per Minute");
        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    });
    // exec returns once OK is clicked in the callback, and only then are the line and the stored
    // preferences checked. The explicit speed chosen before switching rows is stored as well.
    QTest::mouseClick(panel.setSpeedButton(), Qt::LeftButton);
    EXPECT_EQ(panel.speedLabel()->text().toStdString(), "360 WPM (speed relative to your personal Base Reading Speed)");
    EXPECT_TRUE(s.prefs.boolValue("OverrideRelativeType"));
    EXPECT_EQ(s.prefs.doubleValue("OverrideSpeedFactor"), 1.2);
    EXPECT_EQ(s.prefs.intValue("OverrideCustomSpeed"), 20);
    EXPECT_EQ(s.prefs.intValue("OverrideSpeedType"), 1);

    // Cancel keeps what was stored.
    whenModal([](QDialog* dialog) {
        // The sheet reopens on the relative row that the previous OK stored.
        auto* sheet = qobject_cast<DrillSessionSpeedOverridePanel*>(dialog);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->relativeRow()->isChecked());
        sheet->factorField()->setValue(3.0);
        QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(panel.setSpeedButton(), Qt::LeftButton);
    EXPECT_EQ(s.prefs.doubleValue("OverrideSpeedFactor"), 1.2);
}

TEST(DrillSessionInfoPanel, TheDetailsSheetNamesTheSession)
{
    PanelSite s;
    Drill d = drillOf("Ladder", 2);
    // Session 2 is passed to the sheet as index 1, so the sheet shows the second session's text,
    // "02 Text", and the counter "2 of 2".
    DrillSessionInfo model(d, 2, "# Speed Drills", 300, true);
    DrillSessionInfoPanel panel(model, s.prefs);
    panel.initialize();
    panel.show();
    whenModal([](QDialog* dialog) {
        auto* sheet = qobject_cast<DrillSessionInfoDetailPanel*>(dialog);
        ASSERT_NE(sheet, nullptr);
        shoot(*sheet, "session-details.png");
        EXPECT_EQ(sheet->value("mSetName")->text().toStdString(), "# Speed Drills");
        EXPECT_EQ(sheet->value("mDrillName")->text().toStdString(), "Ladder");
        EXPECT_EQ(sheet->value("mTextSet")->text().toStdString(), "# Phrase Reading Drills");
        EXPECT_EQ(sheet->value("mText")->text().toStdString(), "02 Text");
        EXPECT_EQ(sheet->value("mOptionSet")->text().toStdString(), "# Standard Options");
        EXPECT_EQ(sheet->value("mOption")->text().toStdString(), "Two words");
        EXPECT_EQ(sheet->value("mCounter")->text().toStdString(), "2 of 2");
        EXPECT_EQ(sheet->value("mSpeed")->text().toStdString(), "300 WPM (explicit speed)");
        sheet->accept();
    });
    QTest::mouseClick(panel.detailsButton(), Qt::LeftButton);
}

}  // namespace
}  // namespace qor
