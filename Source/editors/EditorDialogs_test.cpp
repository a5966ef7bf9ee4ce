#include "editors/EditorDialogs.h"

#include "editors/EditorsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_editors;

const EditorKind& drillTexts() { return editorKind(EditorKindId::DrillText); }
const EditorKind& tests() { return editorKind(EditorKindId::CompTest); }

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
    EXPECT_FALSE(dialog.ok());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"BlankName"});
    EXPECT_FALSE(dialog.result());

    // Another set lists its items; the field keeps what was typed, and so
    // does choosing a row.
    dialog.initializeSetName(std::string("Gone"), std::nullopt);
    EXPECT_EQ(dialog.selectedSet(), 0) << "a set that is not there: the first";
    dialog.setNameField("Wednesday");
    dialog.selectSet(2);
    EXPECT_TRUE(dialog.items().empty());
    EXPECT_EQ(dialog.selectedItem(), -1);
    dialog.selectSet(1);
    EXPECT_EQ(dialog.selectedItem(), 0);
    dialog.selectItem(1);
    EXPECT_EQ(dialog.nameField(), "Wednesday");
}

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
        {&drillTexts(), std::string(251, 'w'), ""},
        {&drillTexts(), std::string(252, 'w'), "BadItemName"},  // with ".txt" past its field
        {&tests(), std::string(255, 't'), ""},
        {&tests(), std::string(256, 't'), "BadItemName"},
        {&tests(), "#1 Bridges", ""},  // a "#" marks sets, not items
        {&tests(), "Caf\xC3\xA9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        site.alerts.shown.clear();
        SaveItemDialogModel dialog(*c.kind, site.external);
        dialog.initializeSetName(std::string(c.kind == &tests() ? "Grade 5" : "Class Texts"), std::nullopt);
        dialog.setNameField(c.name);
        EXPECT_EQ(dialog.ok(), std::string(c.key).empty());
        EXPECT_EQ(dialog.result(), std::string(c.key).empty());
        EXPECT_EQ(site.alertTexts(), std::string(c.key).empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{c.key});
    }
}

TEST(SaveDialog, OKNeedsAWritableSet)
{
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
    texts.selectSet(1);
    texts.selectItem(1);
    site.alerts.answers = {kYes};
    EXPECT_TRUE(texts.remove());
    EXPECT_FALSE(site.read("DrillText/Class Texts/Tuesday.txt"));
    EXPECT_EQ(texts.items(), std::vector<std::string>{"Monday"});
    EXPECT_EQ(texts.selectedItem(), 0) << "the row after the last one is the new last one";
}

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
