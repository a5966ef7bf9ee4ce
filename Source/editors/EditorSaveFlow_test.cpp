/*
 * Exercises ContentEditorModel's commands through TextEditorModel and TestEditorModel. Each test
 * runs against an EditorSite: a temporary folder with drill text and test sets, alerts recorded
 * and answered from a script. A FakeEditorHost returns preset dialog answers. Each case builds its
 * own site and host, so files, alert answers and dialog counts never carry over. The checks cover
 * the save-changes question, opening, refused and failing writes, the catalogue's spelling of
 * names, readability, paired names, and refusing to write over links or special files.
 */
#include "editors/EditorSaveFlow.h"

#include "editors/EditorsTestSupport.h"
#include "editors/TestEditorModel.h"
#include "editors/TextEditorModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qor {
namespace {

using namespace testing_editors;

// A writable set. The second name begins with "#", so readOnlyItem refuses writes into it.
const std::string kOwnSet = "Class Texts";
const std::string kShippedSet = "# Warm-Up Drills";

// The question about unsaved changes, for every state it can meet: is
// there a change, what is answered, are the names known, is the set
// read-only, and what the save dialog answers.
TEST(SaveChanges, AsksOnlyAfterAChangeAndWritesOnlyOnYesIntoAWritableSet)
{
    // One state of the question. The expected fields are: the result of checkToSaveBuffer, the
    // alert keys in order, whether the save dialog started, the one file written (relative to the
    // site) and the flag afterwards.
    struct Case {
        const char* label;
        bool changed;
        bool namesKnown;
        const std::string* set;  // of the known names
        int answer;              // to "SaveChanges"
        bool dialogOK;           // the save dialog, when it runs
        int result;
        std::vector<std::string> alerts;
        bool dialogRuns;
        const char* writtenTo;  // the file written, or nullptr
        bool changedAfter;
    };
    // Trace of "Yes, no names, dialog OK": the flag is on and the alert is answered Yes. With no
    // item, saveUnderChosenName starts the dialog once, which returns Class Texts/Chosen, so
    // Chosen.txt is written, the flag clears and kChangesSaved comes back. Without a change the
    // script's answer is never used and no alert is recorded.
    const Case cases[] = {
        {"unchanged", false, true, &kOwnSet, kYes, true, kChangesDiscarded, {}, false, nullptr, false},
        {"unchanged, no names", false, false, nullptr, kYes, true, kChangesDiscarded, {}, false, nullptr, false},
        {"No", true, true, &kOwnSet, kNo, true, kChangesDiscarded, {"SaveChanges"}, false, nullptr, true},
        {"No, no names", true, false, nullptr, kNo, true, kChangesDiscarded, {"SaveChanges"}, false, nullptr, true},
        {"Cancel", true, true, &kOwnSet, kCancel, true, kStopCommand, {"SaveChanges"}, false, nullptr, true},
        {"Cancel, no names", true, false, nullptr, kCancel, true, kStopCommand, {"SaveChanges"}, false, nullptr,
         true},
        {"Yes", true, true, &kOwnSet, kYes, true, kChangesSaved, {"SaveChanges"}, false,
         "DrillText/Class Texts/Monday.txt", false},
        {"Yes, read-only set", true, true, &kShippedSet, kYes, true, kStopCommand, {"SaveChanges", "ReadOnlySet"},
         false, nullptr, true},
        {"No, read-only set", true, true, &kShippedSet, kNo, true, kChangesDiscarded, {"SaveChanges"}, false,
         nullptr, true},
        {"Yes, no names, dialog OK", true, false, nullptr, kYes, true, kChangesSaved, {"SaveChanges"}, true,
         "DrillText/Class Texts/Chosen.txt", false},
        {"Yes, no names, dialog Cancel", true, false, nullptr, kYes, false, kStopCommand, {"SaveChanges"}, true,
         nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EditorSite site;
        site.drillSet(kOwnSet);
        site.drillSet(kShippedSet);
        FakeEditorHost host;
        TextEditorModel editor(host, site.external);
        editor.initialize();
        // Filling the view directly is not an edit; only c.changed turns the flag on.
        host.view = "Seven swans swam.";
        if (c.namesKnown)
            editor.setNames(*c.set, std::string("Monday"));
        if (c.changed)
            editor.textChanged();
        // When dialogOK is false saveAnswer stays none, so the dialog answers as Cancel.
        if (c.dialogOK)
            host.saveAnswer = EditorItem{kOwnSet, "Chosen"};
        site.alerts.answers = {c.answer};

        EXPECT_EQ(editor.checkToSaveBuffer(), c.result);
        EXPECT_EQ(site.alertTexts(), c.alerts);
        EXPECT_EQ(host.saveDialogStarts.size(), c.dialogRuns ? 1u : 0u);
        // All three candidate files are checked, so a write to the wrong name or into the shipped
        // set is caught as well as a missing one.
        for (const char* file : {"DrillText/Class Texts/Monday.txt", "DrillText/Class Texts/Chosen.txt",
                                 "DrillText/# Warm-Up Drills/Monday.txt"}) {
            const bool expected = c.writtenTo && std::string(file) == c.writtenTo;
            EXPECT_EQ(site.read(file).has_value(), expected) << file;
        }
        if (c.writtenTo) {
            // The text is plain ASCII, so its Mac OS Roman bytes equal the UTF-8 ones.
            EXPECT_EQ(site.read(c.writtenTo), "Seven swans swam.");
        }
        EXPECT_EQ(editor.textIsChanged(), c.changedAfter);
    }
}

// New, Open and Done go on after No (or without a change) and stop on
// Cancel, leaving the text as it was.
TEST(SaveChanges, NewOpenAndDoneStopOnCancelAndGoOnOtherwise)
{
    // Each pairing of answer and command gets a fresh site, host and editor.
    for (int answer : {kNo, kCancel}) {
        for (const char* command : {"New", "Open", "Done"}) {
            SCOPED_TRACE(std::string(command) + (answer == kNo ? " after No" : " after Cancel"));
            EditorSite site;
            site.drillText(kOwnSet, "Tuesday", "Rain again.");
            FakeEditorHost host;
            TextEditorModel editor(host, site.external);
            editor.initialize();
            host.view = "typed";
            editor.textChanged();
            // Only Open uses this answer; the openDialogs count shows New and Done never start the
            // open dialog.
            host.openAnswer = EditorOpenChoice{kOwnSet, site.path("DrillText/Class Texts/Tuesday.txt")};
            site.alerts.answers = {answer};

            const std::string c = command;
            const bool done = c == "New" ? editor.newButton() : c == "Open" ? editor.openButton() : editor.doneButton();
            const bool goesOn = answer == kNo;
            EXPECT_EQ(done, goesOn);
            EXPECT_EQ(host.openDialogs, c == "Open" && goesOn ? 1 : 0);
            // Cancel keeps the change. Done after No leaves the flag on because doneButton only
            // asks and never clears. New and Open clear it.
            EXPECT_EQ(editor.textIsChanged(), !goesOn || c == "Done");
            // After No, New shows the empty text and Open shows the Tuesday file. Done, and every
            // Cancel, leave the typed text.
            const std::string expectedText = !goesOn || c == "Done" ? "typed" : c == "New" ? "" : "Rain again.";
            EXPECT_EQ(host.view, expectedText);
        }
    }
}

TEST(TextEditor, OpensATextWithItsNamesAndWithoutAChange)
{
    EditorSite site;
    // The stored file mixes CR LF and a bare CR; the view expects both as LF.
    site.drillText(kOwnSet, "Tuesday", "Rain\r\nagain.\rAnd wind.");
    FakeEditorHost host;
    TextEditorModel editor(host, site.external);
    editor.initialize();
    // Before any names, the title shows both in their "Not Specified" form.
    EXPECT_EQ(editor.titleLine(), "Drill Text Set: Not Specified, Drill Text: Not Specified");
    host.openAnswer = EditorOpenChoice{kOwnSet, site.path("DrillText/Class Texts/Tuesday.txt")};

    ASSERT_TRUE(editor.openButton());
    EXPECT_EQ(host.view, "Rain\nagain.\nAnd wind.");
    EXPECT_FALSE(editor.textIsChanged());
    EXPECT_EQ(editor.titleLine(), "Drill Text Set: Class Texts, Drill Text: Tuesday");

    // A file that cannot be read leaves the editor cleared.
    host.openAnswer = EditorOpenChoice{kOwnSet, site.path("DrillText/Class Texts/Gone.txt")};
    EXPECT_FALSE(editor.openButton());
    EXPECT_EQ(host.view, "");
    EXPECT_FALSE(editor.item());
}

// Nothing is written that the drills could not read back as it was typed,
// a write that fails says so, and either way the change stays unsaved.
TEST(TextEditor, RefusesWhatCannotBeStoredAndKeepsTheChangeWhenAWriteFails)
{
    EditorSite site;
    site.drillText(kOwnSet, "Monday", "old text");
    site.drillSet(kShippedSet);
    FakeEditorHost host;
    TextEditorModel editor(host, site.external);
    editor.initialize();
    // Names set directly give saveButton a known item, so no save dialog runs in this test.
    editor.setNames(kOwnSet, std::string("Monday"));

    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> alerts;
    };
    // Each refused text must show exactly its one alert and leave the stored file and the flag
    // untouched.
    const Case refused[] = {
        {"empty", "", {"NoText"}},
        {"a character Mac OS Roman lacks", "Tick \xE2\x9C\x93 done", {"TextNotStorableErr"}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.label);
        // Alerts are cleared per case so each expectation sees only its own.
        site.alerts.shown.clear();
        host.view = c.text;
        editor.textChanged();
        EXPECT_FALSE(editor.saveButton());
        EXPECT_EQ(site.alertTexts(), c.alerts);
        EXPECT_EQ(site.read("DrillText/Class Texts/Monday.txt"), "old text");
        EXPECT_TRUE(editor.textIsChanged());
    }

    // The set went away while the text was open.
    host.view = "Caf\xC3\xA9 au lait";
    site.alerts.shown.clear();
    // The file goes first so that the now empty set folder can be removed. The save then fails
    // with DrillTextSaveErr.
    fs::removeFile(site.path("DrillText/Class Texts/Monday.txt"));
    ::rmdir(site.path("DrillText/Class Texts").c_str());
    EXPECT_FALSE(editor.saveButton());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"DrillTextSaveErr"});
    EXPECT_TRUE(editor.textIsChanged());

    // Back again: written in Mac OS Roman, the change saved.
    site.drillSet(kOwnSet);
    EXPECT_TRUE(editor.saveButton());
    EXPECT_EQ(site.read("DrillText/Class Texts/Monday.txt"), "Caf\x8E au lait");
    EXPECT_FALSE(editor.textIsChanged());

    // Nothing goes into a shipped set, whatever the names say.
    editor.setNames(kShippedSet, std::string("Monday"));
    editor.textChanged();
    site.alerts.shown.clear();
    EXPECT_FALSE(editor.saveButton());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"ReadOnlySet"});
    EXPECT_FALSE(site.read("DrillText/# Warm-Up Drills/Monday.txt"));
}

TEST(TextEditor, SaveWithoutNamesAndSaveAsAskForThemAndTakeTheSetsSpelling)
{
    EditorSite site;
    site.drillText(kOwnSet, "Monday", "old text");
    FakeEditorHost host;
    TextEditorModel editor(host, site.external);
    editor.initialize();
    host.view = "New words.";
    editor.textChanged();

    // Save with no names runs the dialog, so its Cancel returns false and leaves the item unknown.
    host.saveAnswer = std::nullopt;  // Cancel changes nothing
    EXPECT_FALSE(editor.saveButton());
    EXPECT_TRUE(editor.textIsChanged());
    EXPECT_FALSE(editor.item());

    // The names are typed in another letter case. The existing Monday.txt is replaced, and the
    // title takes the catalogue's spelling from writeUnder.
    host.saveAnswer = EditorItem{"class texts", "MONDAY"};
    EXPECT_TRUE(editor.saveAsButton());
    EXPECT_EQ(site.read("DrillText/Class Texts/Monday.txt"), "New words.");
    EXPECT_EQ(editor.titleLine(), "Drill Text Set: Class Texts, Drill Text: Monday");
    // The first start comes from the cancelled Save, with no names; the second comes from this
    // Save As.
    ASSERT_EQ(host.saveDialogStarts.size(), 2u);
    EXPECT_EQ(host.saveDialogStarts[0], std::make_pair(std::optional<std::string>(), std::optional<std::string>()));

    // Save As starts on the current names.
    host.saveAnswer = std::nullopt;
    EXPECT_FALSE(editor.saveAsButton());
    EXPECT_EQ(host.saveDialogStarts.back(),
              std::make_pair(std::optional<std::string>("Class Texts"), std::optional<std::string>("Monday")));
}

TEST(TextEditor, ReadabilityNeedsAText)
{
    EditorSite site;
    FakeEditorHost host;
    TextEditorModel editor(host, site.external);
    editor.initialize();
    // With an empty view the panel never runs and only NoText is shown.
    EXPECT_FALSE(editor.readabilityButton());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"NoText"});
    host.view = "The cat sat.";
    EXPECT_TRUE(editor.readabilityButton());
    EXPECT_EQ(host.readability, std::vector<std::string>{"The cat sat."});
    EXPECT_FALSE(editor.textIsChanged());
}

TEST(TextEditor, NamesAreKnownTogetherOrNotAtAll)
{
    EditorSite site;
    FakeEditorHost host;
    TextEditorModel editor(host, site.external);
    // Either missing name leaves the item unknown and the title unspecified.
    editor.setNames(kOwnSet, std::nullopt);
    EXPECT_FALSE(editor.item());
    EXPECT_EQ(editor.titleLine(), "Drill Text Set: Not Specified, Drill Text: Not Specified");
    editor.setNames(std::nullopt, std::string("Monday"));
    EXPECT_FALSE(editor.item());
}

// A link or a special file in an item's place is never replaced by a
// save: the write is refused and says why, what a link points to is left
// as it was, and a test whose story or quiz is such a file is not written
// at all.
TEST(Editors, NeverSaveOverALinkOrASpecialFile)
{
    // A special file is planted in an item's place. For a test, a plain sibling (the story or the
    // quiz) must also keep its bytes.
    struct Case {
        const char* label;
        EditorKindId kind;
        std::string planted;  // the special file in the set
        bool link;            // else a named pipe
        std::string plain;    // a file of the same item that must keep its bytes ("" none)
        std::string alert;
    };
    const Case cases[] = {
        {"a linked drill text", EditorKindId::DrillText, "DrillText/Class Texts/Item.txt", true, "",
         "DrillTextNotAFile"},
        {"a drill text pipe", EditorKindId::DrillText, "DrillText/Class Texts/Item.txt", false, "",
         "DrillTextNotAFile"},
        {"a linked story", EditorKindId::CompTest, "Tests/Grade 5/Item.sty", true, "Tests/Grade 5/Item.tst",
         "TestNotAFile"},
        {"a quiz pipe", EditorKindId::CompTest, "Tests/Grade 5/Item.tst", false, "Tests/Grade 5/Item.sty",
         "TestNotAFile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EditorSite site;
        site.drillSet("Class Texts");
        site.testSet("Grade 5");
        // The link target, whose bytes must survive the refused save.
        fs::writeFileAtomic(site.path("elsewhere.txt"), "not the editor's");
        if (c.link)
            ASSERT_EQ(::symlink(site.path("elsewhere.txt").c_str(), site.path(c.planted).c_str()), 0);
        else
            ASSERT_EQ(::mkfifo(site.path(c.planted).c_str(), 0666), 0);
        // The other file of the same test, written plainly, so a half-written test would show.
        if (!c.plain.empty())
            fs::writeFileAtomic(site.path(c.plain), "old");

        FakeEditorHost host;
        host.view = "A new story.";
        std::unique_ptr<ContentEditorModel> editor;
        if (c.kind == EditorKindId::DrillText) {
            editor = std::make_unique<TextEditorModel>(host, site.external);
        } else {
            // One question with two choices, so the only alert expected is the one about the file.
            auto test = std::make_unique<TestEditorModel>(host, site.external);
            test->questionEdited("Why?");
            test->choiceEdited(0, "So");
            test->choiceEdited(1, "No");
            editor = std::move(test);
        }
        editor->setNames(c.kind == EditorKindId::DrillText ? "Class Texts" : "Grade 5", std::string("Item"));
        editor->textChanged();
        EXPECT_FALSE(editor->saveButton());
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{c.alert});
        EXPECT_TRUE(editor->textIsChanged());
        // The planted file is still a link, or still not a plain file: it was not replaced.
        EXPECT_EQ(c.link ? fs::isLink(site.path(c.planted)) : !fs::isPlainFile(site.path(c.planted)), true);
        // The link target keeps its bytes, so no write went through the link.
        EXPECT_EQ(site.read("elsewhere.txt"), "not the editor's");
        if (!c.plain.empty()) {
            EXPECT_EQ(site.read(c.plain), "old");
        }
    }
}

} // namespace
} // namespace qor
