/*
 * Tests that drive a real DrillEditorPanel and SelectDrillSetPanel over models built on a
 * DrillEditorSite, using QTest keystrokes and mouse clicks. They check both what the widgets show
 * and what reaches the stored sessions and set bytes. Several tests confirm that moving the focus
 * through fields, or viewing values the controls cannot offer, writes nothing. Others check the
 * name dialog, the unsaved-changes question, read-only sets and the chooser's remembered set.
 */
#include "editors/ui/DrillEditorPanels.h"

#include "editors/DrillEditorTestSupport.h"
#include "shell/Messages.h"
#include "testing/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

namespace qor {
namespace {

using testing_editors::DrillEditorSite;

// With QOR_PANEL_SHOTS naming a folder, the panel is saved there as a PNG.
void shoot(QWidget& w, const char* name)
{
    // A screenshot is taken only when the variable is set; otherwise this does nothing.
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString("%1/%2.png").arg(dir, name));
}

struct OpenEditor {
    // Loads the named set, shows the panel and waits until it is exposed, so that focus and key
    // events reach real widgets.
    explicit OpenEditor(DrillEditorSite& s, const std::string& set = "Class Drills") : model(s.external)
    {
        EXPECT_TRUE(model.initializeName(set));
        panel.initialize();
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    void selectDrill(const QString& name)
    {
        const auto found = panel.drillList()->findItems(name, Qt::MatchExactly);
        // An ASSERT here returns only from this helper, and the calling test carries on.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        panel.drillList()->setCurrentItem(found[0]);
    }
    // Types into a field the way a reader does: focus, select all, type,
    // Return.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        // Selecting all makes the typed text replace the old value. Return then finishes the edit
        // and commits it through editingFinished.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    const DrillSession& session() const
    {
        // Requires the model to have a valid selected drill and session; both indexes are used
        // unchecked.
        return model.drillList().drills()[static_cast<size_t>(model.selectedDrill())]
            .sessions[static_cast<size_t>(model.selectedSession())];
    }
    DrillEditorModel model;
    // The model is declared before the panel, so it is constructed first and outlives the panel
    // that holds a reference to it.
    DrillEditorPanel panel{model};
};

TEST(DrillEditorPanel, ShowsTheSessionAndWritesWhatIsTyped)
{
    DrillEditorSite s;
    OpenEditor e(s);
    DrillEditorPanel& p = e.panel;
    EXPECT_EQ(p.windowTitle(), "Drill Editor");
    EXPECT_EQ(p.descriptionText()->text(), "Drill Set: Class Drills");
    EXPECT_FALSE(p.readOnlyNote()->isVisible());
    EXPECT_EQ(p.drillList()->count(), 3);

    e.selectDrill("Beta");
    EXPECT_EQ(p.sessionList()->count(), 2);
    EXPECT_EQ(p.sessionList()->currentItem()->text(), "1");
    EXPECT_EQ(p.textSetMenu()->currentText(), "# Phrase Drills");
    EXPECT_EQ(p.textList()->currentItem()->text(), "02 Harbor");
    EXPECT_EQ(p.optionList()->currentItem()->text(), "Two words");
    EXPECT_TRUE(p.relativeRadio()->isChecked());
    EXPECT_TRUE(p.factorField()->isVisible());
    EXPECT_FALSE(p.speedField()->isVisible());
    EXPECT_EQ(p.factorField()->text(), "1.25");
    shoot(p, "drill-editor");

    // Passing through the factor field writes nothing.
    p.factorField()->setFocus();
    p.speedField()->setFocus();
    p.drillList()->setFocus();
    EXPECT_FALSE(e.model.changed());

    OpenEditor::typeInto(p.factorField(), "1.75");
    EXPECT_EQ(e.session().factor, 1.75);
    // No editor button is default or auto-default, so Return only finishes the field's edit.
    EXPECT_TRUE(p.isVisible()) << "Return in a field is not OK";
    // The click lands 8 pixels in from the radio's left edge at half its height.
    QTest::mouseClick(p.explicitRadio(), Qt::LeftButton, {}, QPoint(8, p.explicitRadio()->height() / 2));
    EXPECT_NE(e.session().speedType, 0);
    EXPECT_TRUE(p.speedField()->isVisible());
    OpenEditor::typeInto(p.speedField(), "0");
    // The model holds the speed at 1, and refresh() rewrites the field because committing cleared
    // its modified flag.
    EXPECT_EQ(p.speedField()->text(), "1") << "held at 1";
    EXPECT_EQ(e.session().speed, 1);

    // The second session: its own values.
    p.sessionList()->setCurrentRow(1);
    EXPECT_EQ(p.textSetMenu()->currentText(), "Class Texts");
    EXPECT_EQ(p.speedField()->text(), "300");
    // Index 2 is characters per minute in the unit pop-up's order.
    EXPECT_EQ(p.unitMenu()->currentIndex(), 2);
    p.sessionList()->setCurrentRow(0);
    // The first session still shows the 1.75 committed before the switch.
    EXPECT_EQ(p.factorField()->text(), "1.75");
}

// A voice option set shows the speaking speed, whose stepper stays within 1
// to 20; another set brings the speed controls back.
TEST(DrillEditorPanel, TheVoiceOptionSetsShowTheSpeakingSpeed)
{
    DrillEditorSite s;
    OpenEditor e(s);
    DrillEditorPanel& p = e.panel;
    e.selectDrill("Beta");
    p.optionSetMenu()->setFocus();
    // Arrow keys on a closed combo box emit activated. The loop requires the voice set to lie
    // below the current choice in the menu.
    while (p.optionSetMenu()->currentText() != "# Standard Voice Options")
        QTest::keyClick(p.optionSetMenu(), Qt::Key_Down);
    EXPECT_EQ(e.session().optionSet, "# Standard Voice Options");
    EXPECT_TRUE(p.speechSpeedBox()->isVisible());
    EXPECT_FALSE(p.relativeRadio()->isVisible());
    EXPECT_FALSE(p.factorField()->isVisible());
    EXPECT_FALSE(p.speedField()->isVisible());
    shoot(p, "drill-editor-speech");

    p.speechSpeedBox()->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(p.speechSpeedBox(), Qt::Key_Up);
    EXPECT_EQ(p.speechSpeedBox()->value(), 20);
    EXPECT_EQ(e.session().speechSpeed, 20);
    for (int i = 0; i < 22; ++i)
        QTest::keyClick(p.speechSpeedBox(), Qt::Key_Down);
    EXPECT_EQ(p.speechSpeedBox()->value(), 1);
    EXPECT_EQ(e.session().speechSpeed, 1);

    p.optionSetMenu()->setFocus();
    // One step up selects the set above, which brings back the relative controls.
    QTest::keyClick(p.optionSetMenu(), Qt::Key_Up);
    EXPECT_FALSE(p.speechSpeedBox()->isVisible());
    EXPECT_TRUE(p.relativeRadio()->isVisible());
    EXPECT_TRUE(p.factorField()->isVisible());
}

// Values the controls do not offer are shown as stored (a speaking speed
// of 30) or flagged (unit 7), and merely looking at them, the focus passing
// through, writes nothing on OK.
TEST(DrillEditorPanel, LookingAtValuesOutOfRangeThenOKWritesNothing)
{
    DrillEditorSite s;
    DrillSession loud =
        testing_editors::sessionOf("# Phrase Drills", "01 Night Sky", "# Standard Voice Options", "Voice, slow");
    // 30 lies above the stepper's usual top, and unit 7 is outside the pop-up's three units.
    loud.speechSpeed = 30;
    DrillSession odd = testing_editors::sessionOf("Class Texts", "Monday", "Class Options", "Big print");
    odd.unit = 7;
    s.drills("Odd", {testing_editors::drillOf("Loud", {loud}), testing_editors::drillOf("Odd unit", {odd})});
    // The stored bytes and the modification time are captured, so the test can show that OK leaves
    // the file untouched.
    const std::string before = s.setBytes("Odd");
    const long long modified = s.modified("Odd");

    OpenEditor e(s, "Odd");
    DrillEditorPanel& p = e.panel;
    e.selectDrill("Odd unit");
    ASSERT_TRUE(p.unitMenu()->isVisible());
    EXPECT_EQ(p.unitMenu()->currentIndex(), -1);
    EXPECT_TRUE(p.unitMenu()->placeholderText().contains("7")) << p.unitMenu()->placeholderText().toStdString();
    shoot(p, "drill-editor-unknown-unit");
    p.speedField()->setFocus();
    // Tabbing out of an untouched field must not commit its text.
    QTest::keyClick(p.speedField(), Qt::Key_Tab);
    e.selectDrill("Loud");
    ASSERT_TRUE(p.speechSpeedBox()->isVisible());
    // The stored 30 is shown as it is, not clamped to the stepper's normal top.
    EXPECT_EQ(p.speechSpeedBox()->value(), 30);
    p.speechSpeedBox()->setFocus();
    QTest::keyClick(p.speechSpeedBox(), Qt::Key_Tab);
    EXPECT_FALSE(e.model.changed());
    QTest::mouseClick(p.okButton(), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(s.setBytes("Odd"), before);
    EXPECT_EQ(s.modified("Odd"), modified);
}

// A session whose text set is gone names it in the empty pop-up and says so.
TEST(DrillEditorPanel, AMissingTextSetIsNamedNotReplaced)
{
    DrillEditorSite s;
    // The missing note is built from message tables, so their folder is set here and cleared at
    // the end so that later tests are not affected.
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    OpenEditor e(s);
    e.selectDrill("alpha");
    DrillEditorPanel& p = e.panel;
    EXPECT_EQ(p.textSetMenu()->currentIndex(), -1);
    // The pop-up has no current item and names the missing set through its placeholder.
    EXPECT_EQ(p.textSetMenu()->placeholderText(), "Old Texts (missing)");
    EXPECT_EQ(p.textList()->count(), 0);
    EXPECT_EQ(p.optionList()->currentRow(), -1);
    EXPECT_TRUE(p.missingNote()->isVisible());
    EXPECT_TRUE(p.missingNote()->text().contains("\"Gone\" of the set \"Old Texts\""));
    EXPECT_TRUE(p.missingNote()->text().contains("\"Removed option\" of the set \"# Standard Options\""));
    shoot(p, "drill-editor-missing");
    MessageTables::setFolder("");
}

// The name dialog over Add drill; the new drill is selected and shown.
TEST(DrillEditorPanel, AddDrillAsksForANameAndSelectsTheNewDrill)
{
    DrillEditorSite s;
    OpenEditor e(s, "Empty Set");
    DrillEditorPanel& p = e.panel;
    // In an empty set, every drill and session command except Add Drill is disabled.
    EXPECT_FALSE(p.duplicateDrillButton()->isEnabled());
    EXPECT_FALSE(p.removeDrillButton()->isEnabled());
    EXPECT_FALSE(p.addSessionButton()->isEnabled());
    EXPECT_FALSE(p.removeSessionButton()->isEnabled());
    EXPECT_TRUE(p.addDrillButton()->isEnabled());
    shoot(p, "drill-editor-empty");

    ModalWatch names([](QWidget* panel) {
        auto* field = child<QLineEdit>(panel, "mSetNameEdit");
        EXPECT_EQ(field->text(), "");
        // The field holds what a drill name keeps, 79 characters.
        QTest::keyClicks(field, QString(90, 'n'));
        EXPECT_EQ(field->text(), QString(79, 'n'));
        for (const char* name : {"", "Morning Run"}) {
            field->setText(name);
            // The blank name is refused with a BlankName alert and the dialog stays open; "Morning
            // Run" is then accepted.
            QTest::mouseClick(child<QPushButton>(panel, "mOKButton"), Qt::LeftButton);
        }
    });
    QTest::mouseClick(p.addDrillButton(), Qt::LeftButton);
    EXPECT_EQ(names.titles(), std::vector<QString>{"Drill Name"});
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"BlankName"});
    ASSERT_EQ(p.drillList()->count(), 1);
    EXPECT_EQ(p.drillList()->currentItem()->text(), "Morning Run");
    EXPECT_EQ(p.sessionList()->count(), 1);
    // A new drill starts with one explicit session of 250 at unit 0, words per minute.
    EXPECT_TRUE(p.explicitRadio()->isChecked());
    EXPECT_EQ(p.speedField()->text(), "250");
    EXPECT_EQ(p.unitMenu()->currentIndex(), 0);
    EXPECT_TRUE(p.removeSessionButton()->isEnabled());

    QTest::mouseClick(p.removeSessionButton(), Qt::LeftButton);
    // Removing the only session is refused with the DrillSessionErr alert.
    EXPECT_EQ(s.alertTexts().back(), "DrillSessionErr");
    QTest::mouseClick(p.okButton(), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(s.onDisk("Empty Set").size(), 1u);
}

// Escape asks before changes go; Cancel leaves the file as it was.
TEST(DrillEditorPanel, EscapeAsksAndCancelDropsTheChanges)
{
    DrillEditorSite s;
    const std::string before = s.setBytes("Class Drills");
    OpenEditor e(s);
    DrillEditorPanel& p = e.panel;
    // With nothing changed, Escape closes the editor without a question.
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible()) << "nothing changed: no question";
    EXPECT_TRUE(s.alertTexts().empty());

    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    e.selectDrill("Beta");
    QTest::mouseClick(p.forceToCharsBox(), Qt::LeftButton);
    EXPECT_TRUE(e.session().forceToChars);
    s.alerts.answers = {2};  // Cancel
    QTest::keyClick(p.drillList(), Qt::Key_Escape);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"SaveChanges"});
    p.close();  // the close box: the question again
    EXPECT_TRUE(p.isVisible());
    QTest::mouseClick(p.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    // One question came from Escape and one from the close box; Cancel added none.
    EXPECT_EQ(s.alertTexts().size(), 2u) << "Cancel asks nothing";
    EXPECT_EQ(s.setBytes("Class Drills"), before);
}

TEST(DrillEditorPanel, AReadOnlySetIsShownWithEverythingThatChangesItDisabled)
{
    DrillEditorSite s;
    const std::string before = s.setBytes("# Warm-up");
    OpenEditor e(s, "# Warm-up");
    DrillEditorPanel& p = e.panel;
    EXPECT_TRUE(p.readOnlyNote()->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{
             p.addDrillButton(), p.duplicateDrillButton(), p.removeDrillButton(), p.addSessionButton(),
             p.removeSessionButton(), p.textSetMenu(), p.textList(), p.optionSetMenu(), p.optionList(),
             p.relativeRadio(), p.explicitRadio(), p.factorField(), p.forceToCharsBox(), p.speedField(),
             p.unitMenu()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The two lists stay enabled, so a read-only set can still be browsed.
    EXPECT_TRUE(p.drillList()->isEnabled());
    EXPECT_TRUE(p.sessionList()->isEnabled());
    EXPECT_EQ(p.factorField()->text(), "1.25");
    shoot(p, "drill-editor-read-only");
    QTest::mouseClick(p.okButton(), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(s.setBytes("# Warm-up"), before);
}

TEST(SelectDrillSetPanel, OpensOnTheLastSetAndTakesADoubleClick)
{
    DrillEditorSite s;
    // The chooser starts on the set stored under this preference key.
    s.prefs.setStringValue("Empty Set", "LastDrillInEditor");
    SelectDrillSetModel model(s.prefs, s.external);
    model.initialize();
    SelectDrillSetPanel panel(model);
    panel.initialize();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.setList()->count(), 3);
    EXPECT_EQ(panel.setList()->currentItem()->text(), "Empty Set");
    shoot(panel, "select-drill-set");

    QListWidgetItem* item = panel.setList()->item(1);
    const QPoint at = panel.setList()->visualItemRect(item).center();
    // A double click is a click followed by a double-click event.
    QTest::mouseClick(panel.setList()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(panel.setList()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(model.getDrillSetName(), "Class Drills");
    // The chooser records the confirmed set under the same preference key.
    EXPECT_EQ(s.prefs.stringValue("LastDrillInEditor"), "Class Drills");
}

}  // namespace
}  // namespace qor

