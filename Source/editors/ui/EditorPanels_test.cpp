/*
 * Drives the real editor, save and remove panels with QTest mouse and key events over a throwaway
 * site where an administrator is logged on. The site holds a drill text set with one text, an
 * empty drill text set, and a test set with one story and test. Dialogs opened by a click are
 * handled inside ModalWatch callbacks that fill them in and press their buttons, and ModalWatch
 * records their titles. Alert answers are queued in site.alerts.answers before the action that
 * raises the alert, and the alert texts are checked afterwards. shoot saves screenshots only when
 * an environment variable asks for them.
 */
#include "editors/ui/EditorDialogPanels.h"
#include "editors/ui/TestEditorPanel.h"
#include "editors/ui/TextEditorPanel.h"

#include "sets/SetsTestSupport.h"
#include "testing/ui/WidgetTestSupport.h"
#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

namespace qor {
namespace {

// Indices of the answers queued for alerts: for "SaveChanges", kYes saves and closes, kNo closes
// without saving, and kCancel keeps the editor open.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kCancel = 2;

// An administrator logged on, with a drill text set and a test set.
struct Site : testing_sets::SetSite {
    Site()
    {
        logOn("Admin");
        prefs.loadPrefsFileForUser("Admin");
        folder("DrillText/Class Texts");
        file("DrillText/Class Texts/Tuesday.txt", "Rain again.\nAnd wind.");
        folder("DrillText/Empty");
        folder("Tests/Grade 5");
        file("Tests/Grade 5/Bridges.sty", shiftTestText("A story of bridges."));
        file("Tests/Grade 5/Bridges.tst", shiftTestText("1. Q?\r  *A. a\r   B. b\r"));
    }
    // Constructed from the logged-on admin before the constructor body runs, which then loads that
    // user's preferences file into it.
    CurrentPrefs prefs{*admin};
};

void click(QWidget* panel, const char* button)
{
    auto* b = child<QPushButton>(panel, button);
    // A failed ASSERT here returns only from click, not from the calling test, though the failure
    // is still recorded.
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

// With QOR_EDITOR_SHOTS set to a folder (and a real display), the panel is
// shown and the screen saved there as NAME.png.
void shoot(QWidget& w, const char* name)
{
    const char* folder = std::getenv("QOR_EDITOR_SHOTS");
    if (!folder)
        return;
    w.move(20, 20);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    // Relies on an external "import" command to capture the whole root window into
    // FOLDER/NAME.png.
    const std::string cmd = "import -window root " + std::string(folder) + "/" + name + ".png";
    // A nonzero exit status from the capture command fails the test.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(TextEditorPanelWidget, OpeningIsNoEditAndEscapeOrTheCloseBoxAskFirst)
{
    Site site;
    TextEditorPanel panel(nullptr, site.external, site.prefs);
    panel.show();
    QPlainTextEdit* view = panel.textView();
    // A fresh panel shows "Not Specified" for both the set and the text.
    EXPECT_EQ(panel.titleText()->text(), "Drill Text Set: Not Specified, Drill Text: Not Specified");

    {
        // The callback runs on the chooser once it is open: it picks the set, selects the first
        // text, and presses OK.
        ModalWatch chooser([](QWidget* w) {
            child<QComboBox>(w, "mSetMenu")->setCurrentText("Class Texts");
            child<QListWidget>(w, "mItemList")->setCurrentRow(0);
            click(w, "mOKButton");
        });
        click(&panel, "mOpenButton");
        EXPECT_EQ(chooser.titles(), std::vector<QString>{"Choose a Drill Text"});
    }
    EXPECT_EQ(view->toPlainText(), "Rain again.\nAnd wind.");
    EXPECT_EQ(panel.titleText()->text(), "Drill Text Set: Class Texts, Drill Text: Tuesday");
    EXPECT_FALSE(panel.model().textIsChanged());
    // showText's setPlainText empties the undo stack, so loading a text leaves nothing to undo.
    EXPECT_FALSE(view->document()->isUndoAvailable()) << "a text read is nothing to undo";

    view->setFocus();
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, " More.");
    EXPECT_TRUE(panel.model().textIsChanged());
    EXPECT_TRUE(view->document()->isUndoAvailable());

    // Escape and the close box ask as Done does; Cancel keeps the editor.
    site.alerts.answers = {kCancel};
    // Escape and the close box both raise "SaveChanges", and a Cancel answer keeps the panel
    // visible each time.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());
    site.alerts.answers = {kCancel};
    panel.close();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"SaveChanges", "SaveChanges"}));

    // Yes writes the edited text back to the file it was opened from, then closes the panel.
    site.alerts.answers = {kYes};
    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(site.read("DrillText/Class Texts/Tuesday.txt"), "Rain again.\nAnd wind. More.");
}

TEST(TestEditorPanelWidget, TheRadiosArrowsAndFieldsFollowThePage)
{
    Site site;
    TestEditorPanel panel(nullptr, site.external, site.prefs);
    panel.show();
    EXPECT_EQ(panel.answerRadio(0)->text(), "A.");
    EXPECT_TRUE(panel.answerRadio(0)->isChecked());
    EXPECT_FALSE(panel.answerArrow(0)->isHidden());

    // Answers are shown three to a page, so after Next the second radio is answer index 4,
    // labelled "E.".
    click(&panel, "mNextChoicesButton");
    EXPECT_EQ(panel.answerRadio(1)->text(), "E.");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(panel.answerRadio(i)->isChecked());
        EXPECT_TRUE(panel.answerArrow(i)->isHidden());
    }
    // Moving to another page puts the focus on that page's first answer field.
    EXPECT_EQ(panel.focusWidget(), panel.answerText(0));
    QTest::mouseClick(panel.answerRadio(1), Qt::LeftButton);
    EXPECT_TRUE(panel.answerRadio(1)->isChecked());
    EXPECT_FALSE(panel.answerArrow(1)->isHidden());
    EXPECT_EQ(panel.correctAnswerText()->text(), "= correct answer (E.)");
    EXPECT_TRUE(panel.model().textIsChanged());

    // Back on the first page, no radio is checked because the correct answer, E, lies on the
    // second page.
    click(&panel, "mPreviousChoicesButton");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(panel.answerRadio(i)->isChecked()) << i;
        EXPECT_TRUE(panel.answerArrow(i)->isHidden()) << i;
    }

    // Typed texts go into the question shown; the next question starts
    // empty with the focus on its question.
    QTest::keyClicks(panel.questionText(), "Who built it?");
    QTest::keyClicks(panel.answerText(0), "Romans ");
    QKeyEvent tick(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xE2\x9C\x93"));
    // The panel filters out a character the quiz cannot store, so the field keeps only "Romans ".
    QApplication::sendEvent(panel.answerText(0), &tick);  // a character the quiz cannot store
    EXPECT_EQ(panel.answerText(0)->text(), "Romans ");
    click(&panel, "mNextQuestionButton");
    EXPECT_EQ(panel.questionText()->text(), "");
    EXPECT_EQ(panel.focusWidget(), panel.questionText());
    click(&panel, "mPreviousQuestionButton");
    EXPECT_EQ(panel.questionText()->text(), "Who built it?");
    EXPECT_EQ(panel.model().quiz().record(0).sAnswer[0], "Romans ");
    // Answer E is index 4, counting A as 0, which is the choice made on the second page.
    EXPECT_EQ(panel.model().quiz().record(0).nCorrectAnswer, 4);

    // No discards the changes and closes the panel.
    site.alerts.answers = {kNo};
    panel.close();
    EXPECT_FALSE(panel.isVisible());
}

// A test typed into the panel, saved through the save dialog and counted
// by the readability panel.
TEST(TestEditorPanelWidget, SavesATestThroughTheSaveDialogAndShowsItsReadability)
{
    Site site;
    std::string words;
    // The readability panel needs the word list, copied into the internal folder as "wrds"; 1 <<
    // 20 caps the read at 1 MiB.
    ASSERT_EQ(fs::readFile(QOR_WORDS_FILE, words, 1 << 20), fs::kNoErr);
    fs::makeFolders(ObjUtils::internalPath());
    ASSERT_EQ(fs::writeFileAtomic(ObjUtils::internalPath() + "wrds", words), fs::kNoErr);

    TestEditorPanel panel(nullptr, site.external, site.prefs);
    panel.show();
    QTest::keyClicks(panel.textView(), "The canal runs past the mill. Boats carry grain to town.");
    QTest::keyClicks(panel.questionText(), "What do the boats carry?");
    QTest::keyClicks(panel.answerText(0), "Grain");
    QTest::keyClicks(panel.answerText(1), "Coal");
    shoot(panel, "test-editor");

    QString shownName;
    {
        ModalWatch dialog([&shownName](QWidget* w) {
            auto* name = child<QLineEdit>(w, "mNameEdit");
            shownName = name->text();
            child<QComboBox>(w, "mSetMenu")->setCurrentText("Grade 5");
            name->setText("Canals");
            click(w, "mOKButton");
        });
        click(&panel, "mSaveButton");
        EXPECT_EQ(dialog.titles(), std::vector<QString>{"Save Comprehension Test"});
    }
    // An unnamed test opens the save dialog with an empty name field.
    EXPECT_EQ(shownName, "") << "no name: no other test's name offered";
    EXPECT_EQ(panel.titleText()->text(), "Test Set: Grade 5, Test: Canals");
    EXPECT_FALSE(panel.model().textIsChanged());
    // The first answer is starred because its radio is checked by default and was never changed.
    EXPECT_EQ(site.read("Tests/Grade 5/Canals.tst"),
              shiftTestText("1. What do the boats carry?\r  *A. Grain\r   B. Coal\r"));

    QString wordCount;
    {
        ModalWatch figures([&wordCount](QWidget* w) {
            if (auto* f = w->findChild<QLineEdit*>("mWordCountText"))
                wordCount = f->text();
        });
        click(&panel, "mReadabilityButton");
        EXPECT_EQ(figures.titles(), std::vector<QString>{"Readability Statistics"});
    }
    // "The canal runs past the mill." has 6 words and "Boats carry grain to town." has 5, giving
    // 11.
    EXPECT_EQ(wordCount, "11");
    EXPECT_TRUE(site.alertTexts().empty());
}

TEST(SaveItemPanelWidget, ShowsTheModelAndStaysOpenOnARefusedName)
{
    Site site;
    SaveItemDialogModel model(editorKind(EditorKindId::DrillText), site.external);
    // A set is given without a name, so the set menu starts on "Class Texts" and the name field
    // starts empty.
    model.initializeSetName(std::string("Class Texts"), std::nullopt);
    SaveItemPanel panel(model);
    panel.show();
    EXPECT_EQ(panel.setMenu()->currentText(), "Class Texts");
    EXPECT_EQ(panel.itemList()->count(), 1);
    EXPECT_EQ(panel.nameField()->text(), "");
    shoot(panel, "save-dialog");

    // A name that climbs out of the set is refused, leaving the panel open with a "BadItemName"
    // alert.
    panel.nameField()->setText("../Tuesday");
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"BadItemName"});

    // A set change reloads the list but not the name field, because the field is refilled from the
    // model only in showModel.
    panel.setMenu()->setCurrentText("Empty");
    EXPECT_EQ(panel.itemList()->count(), 0);
    EXPECT_EQ(panel.nameField()->text(), "../Tuesday") << "the field keeps its text";
    panel.nameField()->setText("Wednesday");
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(model.result());
    EXPECT_EQ(model.chosenSet(), "Empty");
}

TEST(RemoveItemPanelWidget, RemoveWorksOnlyOnASelectedItem)
{
    Site site;
    RemoveItemDialogModel model(editorKind(EditorKindId::DrillText), site.external);
    model.initialize();
    RemoveItemPanel panel(model);
    panel.show();
    // initialize() selects "Class Texts" and its only text, so Remove starts enabled.
    EXPECT_EQ(panel.setMenu()->currentText(), "Class Texts");
    EXPECT_TRUE(panel.removeButton()->isEnabled());
    // The empty set has no row to select, so Remove is disabled.
    panel.setMenu()->setCurrentText("Empty");
    EXPECT_FALSE(panel.removeButton()->isEnabled());
    panel.setMenu()->setCurrentText("Class Texts");
    // Yes confirms the removal: the file goes away and the reloaded list is empty.
    site.alerts.answers = {kYes};
    QTest::mouseClick(panel.removeButton(), Qt::LeftButton);
    EXPECT_EQ(panel.itemList()->count(), 0);
    EXPECT_FALSE(panel.removeButton()->isEnabled());
    EXPECT_FALSE(fs::exists(site.path("DrillText/Class Texts/Tuesday.txt")));
}

} // namespace
} // namespace qor
