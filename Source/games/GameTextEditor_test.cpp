// The game text editor's rules, its save dialog, and the administrator's
// game text commands.
#include "games/GameTextEditor.h"

#include "games/GameTextLoader.h"
#include "games/GamesTestSupport.h"
#include "sets/SetDialogs.h"
#include "users/QorAdmin.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;
using Save = GameTextEditorModel::SaveResult;

// Traces one text through save and reopen. With no name yet, save hands back NeedsName, and saveAs
// then writes the text with CR LF after every line, the last included, dropping the trailing
// blanks of "ij kl mn op  ". open turns the file back into LF lines ending in a newline, and
// saving after a third line is added keeps the name and gives three items when the game parses it.
TEST(GameTextEditor, SavesCheckedTextsWithEveryLineEnded)
{
    GameSite site;
    GameTextEditorModel editor(1, site.external);
    EXPECT_EQ(editor.title(), "Create and Edit Eye-Span Game Text");
    EXPECT_EQ(editor.textLabel(), "Game Text: Not Specified");
    editor.setModified(true);
    // The model has no name until a saveAs succeeds, so save cannot write and asks for the dialog
    // instead.
    EXPECT_EQ(editor.save("ab cd ef gh\nij kl mn op"), Save::NeedsName);
    EXPECT_EQ(editor.saveAs("ab cd ef gh\nij kl mn op  ", "Pairs"), Save::Saved);
    // A successful saveAs clears the modified flag set above, so a later confirmDiscard has
    // nothing to ask about.
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(editor.textLabel(), "Game Text: Pairs");
    EXPECT_EQ(site.read(site.textPath(1, "Pairs")), "ab cd ef gh\r\nij kl mn op\r\n");

    std::string back;
    ASSERT_TRUE(editor.open("Pairs", back));
    EXPECT_EQ(back, "ab cd ef gh\nij kl mn op\n");
    // back already ends in "\n", so the appended words form a third line rather than joining the
    // second.
    EXPECT_EQ(editor.save(back + "qr st uv wx"), Save::Saved);
    std::vector<GameItem> items;
    EXPECT_EQ(parseGameText(1, site.read(site.textPath(1, "Pairs")), items), GameTextParse::Ok);
    EXPECT_EQ(items.size(), 3u);
    // No alert was shown at any step, the successful saves included.
    EXPECT_TRUE(site.alerts.shown.empty());
}

TEST(GameTextEditor, RefusalsAreShownAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        Save result;
        std::string alert;
        int selLine;
    };
    // "empty" holds only blanks and a newline, so it counts as no text. The name cases go by the
    // name: a "#" name is read-only, "/", ".." and a leading dot give BadSetName, and a leading
    // blank has its own key.
    const Case cases[] = {
        {"empty", "  \n", "Mine", Save::Refused, "NoText", -1},
        {"a fault", "ab cd ef gh\nab cd", "Mine", Save::Refused, "Line contains less than 4 words:\n\nab cd",
         1},
        {"read-only", "ab cd ef gh", "# Shipped", Save::Refused, "ReadOnlySet", -1},
        {"a slash", "ab cd ef gh", "a/b", Save::Refused, "BadSetName", -1},
        {"dots", "ab cd ef gh", "..", Save::Refused, "BadSetName", -1},
        {"a leading dot", "ab cd ef gh", ".hidden", Save::Refused, "BadSetName", -1},
        {"a leading blank", "ab cd ef gh", " x", Save::Refused, "StartWithBlank2", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSite site;
        GameTextEditorModel editor(1, site.external);
        GameTextCheck fault;
        EXPECT_EQ(editor.saveAs(c.text, c.name, &fault), c.result);
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(fault.line, c.selLine);
        // The listing is made after the refusal, so a count of 0 shows that not even an empty file
        // was created under the name.
        GameTextFileList list(1, site.external);
        EXPECT_EQ(list.getListCount(), 0);
    }
}

// A "#" text opens and marks the editor read-only; saving it shows ReadOnlySet and leaves its CR
// LF bytes unchanged. Opening a missing name returns false and shows GameWordFileErr.
TEST(GameTextEditor, AReadOnlyTextOpensButIsNotOverwritten)
{
    GameSite site;
    site.putText(1, "# Game Text 1", crlfLines({"ab cd ef gh"}));
    GameTextEditorModel editor(1, site.external);
    std::string text;
    ASSERT_TRUE(editor.open("# Game Text 1", text));
    EXPECT_TRUE(editor.readOnly());
    EXPECT_EQ(editor.save(text + "ij kl mn op"), Save::Refused);
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"ReadOnlySet"});
    EXPECT_EQ(site.read(site.textPath(1, "# Game Text 1")), crlfLines({"ab cd ef gh"}));
    EXPECT_FALSE(editor.open("absent", text));
    EXPECT_EQ(site.alertTexts().back(), "GameWordFileErr");
}

// Covers each answer to "SaveChanges". Yes runs saveNow and goes on only when it succeeds; No
// skips the save and goes on; Cancel stops without saving. Before setModified, confirmDiscard
// returns true without asking, even with a null saveNow.
TEST(GameTextEditor, UnsavedChangesAreAskedAbout)
{
    struct Case {
        int button; // 0 Yes, 1 No, 2 Cancel
        bool saveWorks, goOn, saved;
    };
    for (const Case& c : {Case{0, true, true, true}, Case{0, false, false, true}, Case{1, true, true, false},
                          Case{2, true, false, false}}) {
        GameSite site;
        GameTextEditorModel editor(2, site.external);
        EXPECT_TRUE(editor.confirmDiscard(nullptr)) << "nothing to lose";
        editor.setModified(true);
        // The button the next alert reports; one question is expected per case.
        site.alerts.answers = {c.button};
        bool saved = false;
        // The lambda records that it ran, and the comma operator returns the case's result, so
        // saveWorks false models a failed save.
        EXPECT_EQ(editor.confirmDiscard([&] { return saved = true, c.saveWorks; }), c.goOn) << c.button;
        EXPECT_EQ(saved, c.saved) << c.button;
        // Exactly one alert per case shows that the unmodified call before it asked nothing.
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"SaveChanges"});
    }
}

// Index 0 is the shipped "# Game Text 1" and index 1 is "Mine". Choosing the read-only text is
// refused with ReadOnlySet, and an empty field with BlankName, each shown once.
TEST(SaveGameTextModel, ChoosingCopiesTheNameAndOkChecksIt)
{
    GameSite site;
    site.putText(1, "# Game Text 1", "x");
    site.putText(1, "Mine", "x");
    GameTextFileList list(1, site.external);
    SaveGameTextModel model(list);
    model.choose(1);
    EXPECT_EQ(model.field(), "Mine");
    EXPECT_TRUE(model.ok());
    // ok accepted "Mine", so name() holds it.
    EXPECT_EQ(model.name(), "Mine");
    model.choose(0);
    EXPECT_FALSE(model.ok());
    model.setField("");
    EXPECT_FALSE(model.ok());
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"ReadOnlySet", "BlankName"}));
}

// --- the administrator's commands -----------------------------------------------------------

struct AdminSite : GameSite {
    // Makes the users directory, an "Admin" folder and sets that user, so the commands pass their
    // administrator check.
    AdminSite() : admin(external, 3)
    {
        admin.createUsersDirectory();
        fs::makeFolder(external + "Users/Admin");
        admin.setTheUser("Admin");
    }
    QorAdmin admin;
};

// Under another user, editor and remove each show AdminOnly and do nothing; once the user is Admin
// again, the editor hook runs, for game 3 as well.
TEST(GameTextCommands, OnlyTheAdministrator)
{
    AdminSite site;
    site.admin.setTheUser("Reader");
    int edited = 0;
    GameTextCommandHooks hooks;
    hooks.runEditor = [&](int) { ++edited; };
    GameTextCommands commands(site.admin, hooks, site.external);
    // editor returns nothing, so its refusal shows only in the alert and the untouched counter.
    commands.editor(1);
    EXPECT_FALSE(commands.removeGameTextFileFromGameNumber(1));
    EXPECT_EQ(edited, 0);
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"AdminOnly", "AdminOnly"}));
    site.admin.setTheUser("Admin");
    commands.editor(3);
    EXPECT_EQ(edited, 1);
}

// The first dialog proposes the file's name "Animals". "#Mine" is refused inside the dialog with
// GameImport; "animals" passes the dialog but the import finds it taken, letter case ignored, so
// GameTextFile is shown and the dialog runs again proposing "animals". "Animals 2" then takes the
// text, and the existing Animals keeps its bytes.
TEST(GameTextCommands, ImportAsksAgainForATakenName)
{
    AdminSite site;
    site.putText(2, "Animals", "keep\r\n");
    const std::string in = site.external + "ImportExport/Animals.exp";
    fs::makeFolders(site.external + "ImportExport");
    // One game 2 header followed by a body; import copies the body's bytes unchanged.
    fs::writeFileAtomic(in, GameTextFileUtils::exportHeader(2) + "odd a b c d\r\n");
    std::vector<std::string> proposed;
    std::vector<std::string> typed = {"#Mine", "animals", "Animals 2"};
    std::string openedIn;
    GameTextCommandHooks hooks;
    hooks.openDialog = [&](const std::string& folder) {
        openedIn = folder;
        return std::optional<std::string>(in);
    };
    hooks.runImport = [&](ImportSetModel& m) {
        proposed.push_back(m.proposedName());
        EXPECT_EQ(m.title(), "Import Game Text");
        EXPECT_EQ(m.description(), "Import Eye-Span Comprehension Game Text");
        // typed is shared by both runs of the dialog, so the second run goes on with the names the
        // first did not use.
        while (!typed.empty()) {
            std::string t = typed.front();
            typed.erase(typed.begin());
            if (m.ok(t))
                return;
        }
        // Reached only when every typed name is used up; here each run returns on an accepted name
        // first.
        m.cancel();
    };
    GameTextCommands commands(site.admin, hooks, site.external);
    EXPECT_TRUE(commands.importGameTextFileFromGameNumber(2));
    EXPECT_EQ(openedIn, site.external + "ImportExport");
    EXPECT_EQ(proposed, (std::vector<std::string>{"Animals", "animals"}));
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"GameImport", "GameTextFile"}));
    EXPECT_EQ(site.read(site.textPath(2, "Animals 2")), "odd a b c d\r\n");
    EXPECT_EQ(site.read(site.textPath(2, "Animals")), "keep\r\n");
}

// A game 1 export imported into game 5: the dialog accepts the name, but the import refuses the
// file with the message naming both games, returns false and leaves game 5 without texts.
TEST(GameTextCommands, ImportOfAnotherGamesFileIsRefusedWithBothGames)
{
    AdminSite site;
    const std::string in = site.external + "eye.exp";
    fs::writeFileAtomic(in, GameTextFileUtils::exportHeader(1) + "a b c d\r\n");
    GameTextCommandHooks hooks;
    hooks.openDialog = [&](const std::string&) { return std::optional<std::string>(in); };
    hooks.runImport = [&](ImportSetModel& m) { EXPECT_TRUE(m.ok("Eye texts")); };
    GameTextCommands commands(site.admin, hooks, site.external);
    EXPECT_FALSE(commands.importGameTextFileFromGameNumber(5));
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{GameTextFileUtils::importMismatchMessage(
                                     5, GameTextFileUtils::exportHeader(1) + "a b c d\r\n")});
    EXPECT_EQ(GameTextFileList(5, site.external).getListCount(), 0);
}

// Export proposes "ImportExport/Mine.exp". The first chosen path, under Users, is refused with
// InvalidExport; the second, without an extension, ends up as Mine.exp holding the header and the
// CR LF body. Remove offers both texts, refuses the shipped one and deletes "Mine" after the
// confirmation.
TEST(GameTextCommands, ExportAndRemoveThroughTheirDialogs)
{
    AdminSite site;
    site.putText(1, "# Game Text 1", crlfLines({"a b c d"}));
    site.putText(1, "Mine", crlfLines({"e f g h"}));
    fs::makeFolders(site.external + "ImportExport");
    std::vector<std::string> proposedPaths;
    std::vector<std::string> chosenPaths = {site.external + "Users/Mine.exp",
                                            site.external + "ImportExport/Mine"};
    GameTextCommandHooks hooks;
    hooks.saveDialog = [&](const std::string& proposed) {
        proposedPaths.push_back(proposed);
        std::string chosen = chosenPaths.front();
        chosenPaths.erase(chosenPaths.begin());
        return std::optional<std::string>(chosen);
    };
    hooks.runExport = [&](ExportSetModel& m) {
        EXPECT_EQ(m.title(), "Export Game Text");
        EXPECT_EQ(m.setLabel(), "Game Text to be export: Eye-Span");
        // Each ok call takes the next path from saveDialog: the Users path is refused, the second
        // is accepted.
        EXPECT_FALSE(m.ok(1)) << "inside the system's own folders";
        EXPECT_TRUE(m.ok(1));
    };
    int offered = 0;
    hooks.runDelete = [&](DeleteSetModel& m) {
        offered = static_cast<int>(m.setNames().size());
        EXPECT_FALSE(m.ok(0)) << "a shipped text";
        // The deletion asks for confirmation, and answer 0 lets it go ahead.
        site.alerts.answers = {0};
        EXPECT_TRUE(m.ok(1));
    };
    GameTextCommands commands(site.admin, hooks, site.external);
    EXPECT_TRUE(commands.exportGameTextFileFromGameNumber(1));
    EXPECT_EQ(proposedPaths.front(), site.external + "ImportExport/Mine.exp");
    EXPECT_EQ(site.read(site.external + "ImportExport/Mine.exp"),
              GameTextFileUtils::exportHeader(1) + crlfLines({"e f g h"}));
    EXPECT_TRUE(commands.removeGameTextFileFromGameNumber(1));
    EXPECT_EQ(offered, 2);
    EXPECT_FALSE(fs::exists(site.textPath(1, "Mine")));
    EXPECT_TRUE(fs::exists(site.textPath(1, "# Game Text 1")));
    // InvalidExport is the first alert, shown for the refused Users path.
    EXPECT_EQ(site.alertTexts().front(), "InvalidExport");
}

} // namespace
} // namespace qor
