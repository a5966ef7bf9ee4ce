/*
 * Tests the save and remove dialog models against sites that hold drill text sets and test sets.
 * They cover opening and selecting, each kind's name rules, refusal of a missing or read-only set,
 * the replace question and removal. The site records the alert keys that are shown and answers
 * questions from site.alerts.answers, so each case checks which messages appeared and in what
 * order. writes() confirms that a name the dialog accepts can actually be written by that kind's
 * writer.
 */
#include "editors/EditorDialogs.h"

#include "drills/DrillFiles.h"
#include "editors/EditorsTestSupport.h"
#include "tests/CompTestQuiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_editors;

// The two kinds described by editorKind, one per dialog flavour.
const EditorKind& drillTexts() { return editorKind(EditorKindId::DrillText); }
const EditorKind& tests() { return editorKind(EditorKindId::CompTest); }

// Appends s times times. The tests use it to build names whose length in bytes differs from their
// length in characters; for example, "\xC3\xA9" repeated 79 times is 158 bytes but 79 characters.
std::string repeated(const std::string& s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// Writes an item of that name with the kind's own writer; true when its
// files are there afterwards.
bool writes(const EditorSite& site, const EditorKind& kind, const std::string& name)
{
    // A drill text goes into "Class Texts" and a test into "Grade 5", both of which the site
    // creates. The writer's return value is ignored; success is judged by the files on disk, and a
    // test needs both its .sty and its .tst file.
    if (kind.id == EditorKindId::DrillText) {
        (void)DrillFiles::saveDrillTextFile(site.external, "Class Texts", name, "x");
        return site.read("DrillText/Class Texts/" + name + ".txt").has_value();
    }
    CompTestQuiz quiz;
    quiz.story() = "A story.";
    quiz.setQuestion(0, "Why?");
    quiz.setChoice(0, 0, "So");
    quiz.setChoice(0, 1, "No");
    (void)quiz.saveTheStoryAndQuiz(site.external, name, "Grade 5");
    return site.read("Tests/Grade 5/" + name + ".sty") && site.read("Tests/Grade 5/" + name + ".tst");
}

// Drill text sets sort as "# Warm-Up Drills" (read-only because of the "#"), "Class Texts"
// (Monday, Tuesday) and "Empty". The single test set is "Grade 5" (Bridges, Canals).
struct Site : EditorSite {
    Site()
    {
        drillText("# Warm-Up Drills", "01 Cats", "x");
        drillText("Class Texts", "Monday", "m");
        drillText("Class Texts", "Tuesday", "t");
        drillSet("Empty");
        test("Grade 5", "Bridges", "story", "1. Q?\r  *A. a\r   B. b\r");
        test("Grade 5", "Canals", "story", "1. Q?\r  *A. a\r   B. b\r");
    }
};

TEST(SaveDialog, OpensOnTheEditedItemOrWithAnEmptyName)
{
    Site site;
    SaveItemDialogModel dialog(drillTexts(), site.external);
    // The set is given in lower case and the name in upper case, so both matches ignore letter
    // case while the field keeps the text as typed.
    dialog.initializeSetName(std::string("class texts"), std::string("TUESDAY"));
    EXPECT_EQ(dialog.sets(), (std::vector<std::string>{"# Warm-Up Drills", "Class Texts", "Empty"}));
    EXPECT_EQ(dialog.selectedSet(), 1);
    EXPECT_EQ(dialog.items(), (std::vector<std::string>{"Monday", "Tuesday"}));
    EXPECT_EQ(dialog.selectedItem(), 1);
    EXPECT_EQ(dialog.nameField(), "TUESDAY");

    // Without a name the field stays empty: OK cannot take the first
    // item's name and overwrite it unasked.
    dialog.initializeSetName(std::string("Class Texts"), std::nullopt);
    EXPECT_EQ(dialog.nameField(), "");
    // The empty field fails the name rule before any existing item is considered.
    EXPECT_FALSE(dialog.ok());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"BlankName"});
    EXPECT_FALSE(dialog.result());

    // Another set lists its items; the field keeps what was typed, and so
    // does choosing a row.
    dialog.initializeSetName(std::string("Gone"), std::nullopt);
    EXPECT_EQ(dialog.selectedSet(), 0) << "a set that is not there: the first";
    dialog.setNameField("Wednesday");
    // Set 2 is "Empty", so there is no item and the row is -1.
    dialog.selectSet(2);
    EXPECT_TRUE(dialog.items().empty());
    EXPECT_EQ(dialog.selectedItem(), -1);
    dialog.selectSet(1);
    EXPECT_EQ(dialog.selectedItem(), 0);
    dialog.selectItem(1);
    EXPECT_EQ(dialog.nameField(), "Wednesday");
}

// Each case uses a fresh dialog and a cleared alert list. An empty key means OK closes the dialog
// and no alert is shown.
TEST(SaveDialog, RefusesNamesThatCannotBeItemsOfTheSet)
{
    Site site;
    struct Case {
        const EditorKind* kind;
        std::string name;
        const char* key;  // "" when OK closes the dialog
    };
    const Case cases[] = {
        {&drillTexts(), "", "BlankName"},
        {&drillTexts(), " Monday", "StartWithBlank1"},
        {&drillTexts(), "../Monday", "BadItemName"},
        {&drillTexts(), "..", "BadItemName"},
        {&drillTexts(), ".hidden", "BadItemName"},
        {&drillTexts(), "Tab\there", "BadItemName"},
        {&drillTexts(), "Smile \xF0\x9F\x99\x82", "BadItemName"},
        // A drill session names its drill text in at most 79 bytes of
        // Mac OS Roman; a test's files hold the name and ".sty" within the
        // file system's 255 bytes of UTF-8.
        {&drillTexts(), std::string(79, 'w'), ""},
        {&drillTexts(), std::string(80, 'w'), "DrillTextNameTooLong"},
        {&drillTexts(), repeated("\xC3\xA9", 79), ""},
        {&drillTexts(), repeated("\xC3\xA9", 80), "DrillTextNameTooLong"},
        {&tests(), std::string(251, 't'), ""},
        {&tests(), std::string(252, 't'), "TestNameTooLong"},
        {&tests(), repeated("\xC3\xA9", 125), ""},   // 250 bytes on disk
        {&tests(), repeated("\xC3\xA9", 126), "TestNameTooLong"},  // 252 bytes on disk, 126 stored
        {&tests(), "#1 Bridges", ""},  // a "#" marks sets, not items
        {&tests(), "Caf\xC3\xA9", ""},
    };
    for (const Case& c : cases) {
        // Only the first 20 bytes are traced, because some names are up to 252 bytes long.
        SCOPED_TRACE(c.name.substr(0, 20));
        site.alerts.shown.clear();
        SaveItemDialogModel dialog(*c.kind, site.external);
        dialog.initializeSetName(std::string(c.kind == &tests() ? "Grade 5" : "Class Texts"), std::nullopt);
        dialog.setNameField(c.name);
        // ok() and result() must agree: a refusal never leaves a true result behind.
        EXPECT_EQ(dialog.ok(), std::string(c.key).empty());
        EXPECT_EQ(dialog.result(), std::string(c.key).empty());
        EXPECT_EQ(site.alertTexts(), std::string(c.key).empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{c.key});
        // What the dialog accepts, the writers can write.
        if (std::string(c.key).empty()) {
            EXPECT_TRUE(writes(site, *c.kind, c.name));
        }
    }
}

TEST(SaveDialog, OKNeedsAWritableSet)
{
    // A site with no sets: OK is disabled, and calling it anyway shows "NoSetChosen".
    EditorSite empty;
    SaveItemDialogModel none(drillTexts(), empty.external);
    none.initializeSetName(std::nullopt, std::nullopt);
    none.setNameField("Monday");
    EXPECT_FALSE(none.okEnabled());
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(empty.alertTexts(), std::vector<std::string>{"NoSetChosen"});

    Site site;
    SaveItemDialogModel dialog(drillTexts(), site.external);
    dialog.initializeSetName(std::string("# Warm-Up Drills"), std::string("01 Cats"));
    EXPECT_TRUE(dialog.okEnabled());
    // The set's "#" refuses the save even though the edited item is the one being saved.
    EXPECT_FALSE(dialog.ok());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"ReadOnlySet"});
    EXPECT_FALSE(dialog.result());

    // A set made with the new-set button is selected; the name stays.
    fs::makeFolder(site.path("DrillText/Spring"));
    dialog.setNameField("April");
    dialog.setCreated("Spring");
    EXPECT_EQ(dialog.chosenSet(), "Spring");
    EXPECT_EQ(dialog.nameField(), "April");
    EXPECT_TRUE(dialog.ok());
}

// An item of that name already in the set (letter case ignored) is replaced
// only when the administrator agrees; the item being edited is simply saved.
TEST(SaveDialog, AsksBeforeReplacingAnotherItem)
{
    // answers feeds the replies to questions in order. closes is the expected result of ok(), and
    // alerts lists the expected keys.
    struct Case {
        const EditorKind* kind;
        std::optional<std::string> editing;  // the editor's item in the set
        std::string typed;
        std::vector<int> answers;
        bool closes;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {&drillTexts(), std::nullopt, "monday", {kNo}, false, {"ReplaceItem"}},
        {&drillTexts(), std::nullopt, "monday", {kYes}, true, {"ReplaceItem"}},
        {&drillTexts(), std::string("Monday"), "MONDAY", {}, true, {}},
        {&drillTexts(), std::string("Monday"), "Tuesday", {kNo}, false, {"ReplaceItem"}},
        {&drillTexts(), std::nullopt, "Sunday", {}, true, {}},
        {&tests(), std::nullopt, "canals", {kNo}, false, {"ReplaceItem"}},
        {&tests(), std::nullopt, "Locks", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh site for each case, so the answers and recorded alerts of one case cannot leak
        // into the next.
        Site site;
        site.alerts.answers = c.answers;
        SaveItemDialogModel dialog(*c.kind, site.external);
        const std::string set = c.kind == &tests() ? "Grade 5" : "Class Texts";
        dialog.initializeSetName(set, c.editing);
        dialog.setNameField(c.typed);
        EXPECT_EQ(dialog.ok(), c.closes);
        EXPECT_EQ(dialog.result(), c.closes);
        EXPECT_EQ(site.alertTexts(), c.alerts);
    }
}

TEST(RemoveDialog, RemovesAfterYesAndListsTheSetAgain)
{
    Site site;
    RemoveItemDialogModel dialog(tests(), site.external);
    dialog.initialize();
    EXPECT_EQ(dialog.sets(), std::vector<std::string>{"Grade 5"});
    EXPECT_EQ(dialog.selectedItem(), 0);

    // The first remove() is answered No, so both of Bridges' files stay. The second is answered
    // Yes, which removes the story and its quiz. The question is shown both times.
    site.alerts.answers = {kNo};
    EXPECT_FALSE(dialog.remove());
    EXPECT_TRUE(site.read("Tests/Grade 5/Bridges.sty"));

    site.alerts.answers = {kYes};
    EXPECT_TRUE(dialog.remove());
    EXPECT_FALSE(site.read("Tests/Grade 5/Bridges.sty"));
    EXPECT_FALSE(site.read("Tests/Grade 5/Bridges.tst"));
    EXPECT_EQ(dialog.items(), std::vector<std::string>{"Canals"});
    EXPECT_EQ(dialog.selectedItem(), 0);
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"RemoveCompTest", "RemoveCompTest"}));

    RemoveItemDialogModel texts(drillTexts(), site.external);
    texts.initialize();
    // Set 1 is "Class Texts" and row 1 is "Tuesday", its last item.
    texts.selectSet(1);
    texts.selectItem(1);
    site.alerts.answers = {kYes};
    EXPECT_TRUE(texts.remove());
    EXPECT_FALSE(site.read("DrillText/Class Texts/Tuesday.txt"));
    EXPECT_EQ(texts.items(), std::vector<std::string>{"Monday"});
    EXPECT_EQ(texts.selectedItem(), 0) << "the row after the last one is the new last one";
}

// Two items whose names differ only in letter case are two items: Remove
// takes the one selected, and only that one.
TEST(RemoveDialog, RemovesTheSelectedOneOfTwoItemsThatDifferInLetterCase)
{
    // Each set holds two names that differ only in letter case, and both files exist side by side.
    EditorSite site;
    site.drillText("Texts", "Alpha", "upper");
    site.drillText("Texts", "alpha", "lower");
    site.test("Grade 5", "Bridges", "upper", "1. Q?\r  *A. a\r   B. b\r");
    site.test("Grade 5", "bridges", "lower", "1. Q?\r  *A. a\r   B. b\r");
    struct Case {
        const EditorKind* kind;
        std::vector<std::string> gone, kept;
    };
    const Case cases[] = {
        {&drillTexts(), {"DrillText/Texts/alpha.txt"}, {"DrillText/Texts/Alpha.txt"}},
        {&tests(), {"Tests/Grade 5/bridges.sty", "Tests/Grade 5/bridges.tst"},
         {"Tests/Grade 5/Bridges.sty", "Tests/Grade 5/Bridges.tst"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->removeTitle);
        site.alerts.shown.clear();
        RemoveItemDialogModel dialog(*c.kind, site.external);
        dialog.initialize();
        ASSERT_EQ(dialog.items().size(), 2u);
        // The names differ only in their first letter.
        EXPECT_EQ(dialog.items()[0].substr(1), dialog.items()[1].substr(1));
        dialog.selectItem(1);  // the lower-case one: capitals sort first
        site.alerts.answers = {kYes};
        EXPECT_TRUE(dialog.remove());
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"RemoveCompTest"});
        for (const std::string& f : c.gone)
            EXPECT_FALSE(site.read(f)) << f;
        for (const std::string& f : c.kept)
            EXPECT_TRUE(site.read(f)) << f;
        EXPECT_EQ(dialog.items().size(), 1u);
    }
}

// A shipped set has a selectable item, so removeEnabled() is true, but remove() still refuses it
// and leaves the file in place.
TEST(RemoveDialog, RefusesShippedSetsAndDoesNothingWithoutAnItem)
{
    Site site;
    RemoveItemDialogModel dialog(drillTexts(), site.external);
    dialog.initialize();
    ASSERT_EQ(dialog.sets()[0], "# Warm-Up Drills");
    EXPECT_TRUE(dialog.removeEnabled());
    EXPECT_FALSE(dialog.remove());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"ReadOnlySet"});
    EXPECT_TRUE(site.read("DrillText/# Warm-Up Drills/01 Cats.txt"));

    site.alerts.shown.clear();
    // An empty set and a bare site both disable removal, and a call to remove() then shows no
    // alert.
    dialog.selectSet(2);  // "Empty"
    EXPECT_FALSE(dialog.removeEnabled());
    EXPECT_FALSE(dialog.remove());
    EXPECT_TRUE(site.alertTexts().empty());

    EditorSite bare;
    RemoveItemDialogModel nothing(tests(), bare.external);
    nothing.initialize();
    EXPECT_FALSE(nothing.removeEnabled());
    EXPECT_FALSE(nothing.remove());
    EXPECT_TRUE(bare.alertTexts().empty());
}

} // namespace
} // namespace qor
