/*
 * Tests the dialog models and the administrator's commands, with scripted runners in place of
 * panels. SetSite supplies a temporary site folder, a logon and the alerts it records. The
 * Commands fixture pairs two sites with a folder outside both. Its hooks choose sets, answer
 * dialogs and type queued names, while recording titles, proposals and conflict texts. Export
 * tests write into the outside folder, and import tests read that file into the second site, then
 * check files, alerts and severities.
 */
#include "sets/ImportExportDialogs.h"

#include "base/TempFolder.h"
#include "sets/SetsTestSupport.h"
#include "shell/QorAlert.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_sets::LineDrillLinks;
using testing_sets::SetSite;
using testing_sets::treeOf;

TEST(ExportSetModelTest, TextsAndTheSaveDialog)
{
    // Two option-set files make the list; the catalogue names them without '.db'.
    SetSite s;
    s.file("CustomOptions3/Fast.db", "f");
    s.file("CustomOptions3/Slow.db", "s");
    TempFolder elsewhere;
    ExportSetModel model;
    model.initializeList(catalogueOf(setKind(SetKindId::CustomOptions), s.external), "Custom Options", true);
    EXPECT_EQ(model.title(), "Export Custom Options Set");
    EXPECT_EQ(model.description(), "Select Custom Options set that you want to export");
    EXPECT_EQ(model.setLabel(), "Custom Options set that will be exported:");
    EXPECT_EQ(model.setNames(), (std::vector<std::string>{"Fast", "Slow"}));

    // The save dialog records each proposed path and answers whatever `answer` holds, which starts
    // empty, as a cancel.
    std::vector<std::string> proposed;
    std::optional<std::string> answer;
    model.setSaveDialog(
        [&](const std::string& p) {
            proposed.push_back(p);
            return answer;
        },
        s.path("ImportExport/"));
    // Index -1 is refused before the save dialog is asked, so nothing is proposed.
    EXPECT_FALSE(model.ok(-1));
    EXPECT_TRUE(proposed.empty());
    // A cancelled save dialog leaves the panel open and says nothing.
    EXPECT_FALSE(model.ok(1));
    EXPECT_EQ(proposed, std::vector<std::string>{s.path("ImportExport/Slow.exp")});
    EXPECT_TRUE(s.alerts.shown.empty());
    // Inside the data folders: "InvalidExport", severity 0, still open.
    answer = s.path("CustomOptions3/Slow.exp");
    EXPECT_FALSE(model.ok(1));
    ASSERT_EQ(s.alertTexts(), std::vector<std::string>{"InvalidExport"});
    EXPECT_EQ(s.alerts.shown[0].severity, kSeverityWarning);
    EXPECT_FALSE(model.fileName());
    // Elsewhere: kept, with the extension it lacked.
    answer = elsewhere / "slow options";
    EXPECT_TRUE(model.ok(1));
    // After a successful ok both answers are set, and the later cancel withdraws them.
    EXPECT_EQ(model.setName(), "Slow");
    EXPECT_EQ(model.fileName(), elsewhere / "slow options.exp");
    model.cancel();
    EXPECT_FALSE(model.setName());

    // An empty catalogue with isSet false checks the game-text wording.
    model.initializeList(QorCat(), "Word Race", false);
    EXPECT_EQ(model.title(), "Export Game Text");
    EXPECT_EQ(model.description(), "Export Word Race Game Text");
    EXPECT_EQ(model.setLabel(), "Game Text to be export: Word Race");
}

TEST(ImportSetModelTest, NamesAreCheckedInOrder)
{
    SetSite s;
    ImportSetModel model;
    model.initialize("Drill Text", "texts.exp", true);
    EXPECT_EQ(model.title(), "Import Drill Text Set");
    EXPECT_EQ(model.description(), "Provide name for Drill Text set.");
    EXPECT_EQ(model.setLabel(), "Drill Text set name:");
    EXPECT_EQ(model.proposedName(), "texts.exp");
    // Sets the taken names and a field size of 100; the cases below follow the order in which
    // nameKey checks its rules.
    model.setRules({"Grade 5", "# Warm-Up"}, setKind(SetKindId::DrillText), 100);
    struct Case {
        std::string typed;
        const char* key;
    };
    // Each case shows which rule reports first: blank, '#' and leading-blank names hit the naming
    // rules, '/', '..' and 100 characters hit isValidName, and 'grade 5' hits the case-blind
    // duplicate check, while 99 characters still fit.
    const Case cases[] = {
        {"", "BlankName"},
        {"#Mine", "SetImport"},
        {" Mine", "StartWithBlank1"},
        {"a/b", "BadSetName"},
        {"..", "BadSetName"},
        {std::string(100, 'n'), "BadSetName"},
        {"grade 5", "DuplicateDrillTextSet"},
        {"Grade 6", ""},
        {std::string(99, 'n'), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.nameKey(c.typed), c.key) << c.typed;
    // A refused name shows its key as an informational alert and leaves no name.
    EXPECT_FALSE(model.ok("grade 5"));
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"DuplicateDrillTextSet"});
    EXPECT_EQ(s.alerts.shown[0].severity, kSeverityInformational);
    EXPECT_FALSE(model.setName());
    EXPECT_TRUE(model.ok("Grade 6"));
    EXPECT_EQ(model.setName(), "Grade 6");

    // initializeCopy proposes the name without '# ' and quotes the shipped name in its
    // description.
    model.initializeCopy("Custom Options", "# Standard Options");
    EXPECT_EQ(model.title(), "Import Custom Options Set");
    EXPECT_EQ(model.proposedName(), "Standard Options");
    EXPECT_NE(model.description().find("\"# Standard Options\" ships with Quorlinth"), std::string::npos);

    // For game text, a leading '#' reports GameImport instead of SetImport.
    model.initialize("Word Race", "race.exp", false);
    EXPECT_EQ(model.title(), "Import Game Text");
    EXPECT_EQ(model.setLabel(), "Specify new Game Text name:");
    EXPECT_EQ(model.nameKey("#x"), "GameImport");
}

TEST(ProposedCopyNameTest, DropsTheHashAndItsBlanks)
{
    EXPECT_EQ(proposedCopyName("# Standard Options"), "Standard Options");
    EXPECT_EQ(proposedCopyName("##Fast"), "Fast");
    // A name left empty after stripping falls back to 'Imported Set'.
    EXPECT_EQ(proposedCopyName("# "), "Imported Set");
}

// The administrator's commands with scripted dialogs: two sites and a
// folder outside both for the export files.
struct Commands {
    Commands()
    {
        // Both sites log on as the administrator; a test can log another user on to check refusal.
        from.logOn("Admin");
        to.logOn("Admin");
    }
    ExchangeCommands on(SetSite& site)
    {
        return ExchangeCommands(*site.admin, hooks(), &links, site.external);
    }
    ExchangeHooks hooks()
    {
        ExchangeHooks h;
        // Chooses the set named exportChoice; when none matches, ok is never called and the export
        // counts as cancelled.
        h.runExport = [this](ExportSetModel& m) {
            titles.push_back(m.title());
            for (size_t i = 0; i < m.setNames().size(); ++i)
                if (m.setNames()[i] == exportChoice)
                    m.ok(static_cast<int>(i));
        };
        // Records only the proposed file's name, and always answers chosen.exp in the outside
        // folder.
        h.saveDialog = [this](const std::string& proposed) -> std::optional<std::string> {
            proposals.push_back(fs::lastComponent(proposed));
            return outside / "chosen.exp";
        };
        h.openDialog = [this](const std::string& folder) -> std::optional<std::string> {
            openedIn = folder;
            // Imports the file the export wrote, unless importFrom names another.
            return importFrom.empty() ? outside / "chosen.exp" : importFrom;
        };
        h.runImport = [this](ImportSetModel& m) {
            titles.push_back(m.title());
            proposals.push_back(m.proposedName());
            if (beforeName)
                beforeName();
            // Types the queued names in turn until one is accepted, and cancels once the queue
            // runs dry; the names left show how many were never asked.
            while (!names.empty()) {
                std::string n = names.front();
                names.erase(names.begin());
                if (m.ok(n))
                    return;
            }
            m.cancel();
        };
        h.runConflicts = [this](DrillSetImportConflictModel& m) {
            conflictText = m.text();
            conflictDescription = m.description();
            // Presses Done only when agree is set; otherwise the panel stays cancelled.
            if (agree)
                m.done();
        };
        // Counts each step that returns true.
        h.runJob = [this](ExchangeJob& job) {
            while (job.step())
                ++steps;
        };
        return h;
    }

    TempFolder outside;
    SetSite from;
    SetSite to;
    LineDrillLinks links;
    std::string exportChoice;
    std::vector<std::string> names; // typed into the import panel, in turn
    bool agree = false;
    std::vector<std::string> titles, proposals;
    std::string openedIn, conflictText, conflictDescription;
    std::string importFrom;               // the open dialog's answer, when not the export file
    std::function<void()> beforeName;     // runs as a name is asked
    int steps = 0;
};

TEST(ExchangeCommandsTest, OnlyTheAdministrator)
{
    Commands c;
    // Another user replaces the administrator on the target site, so each of four kinds refuses
    // both commands: eight AdminOnly alerts, and no panel or dialog.
    c.to.logOn("Nora");
    for (SetKindId kind :
         {SetKindId::CustomOptions, SetKindId::DrillText, SetKindId::CompTest, SetKindId::Drill}) {
        EXPECT_FALSE(c.on(c.to).exportSet(kind));
        EXPECT_FALSE(c.on(c.to).importSet(kind));
    }
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>(8, "AdminOnly"));
    EXPECT_TRUE(c.titles.empty());
    EXPECT_TRUE(c.openedIn.empty());
}

TEST(ExchangeCommandsTest, AnOptionSetGoesOverUnderItsFileName)
{
    Commands c;
    c.from.file("CustomOptions3/Fast.db", "fast");
    c.exportChoice = "Fast";
    EXPECT_EQ(c.on(c.from).exportSet(SetKindId::CustomOptions), "Fast");
    // One set is exported in a single counted job step, and the ImportExport folder exists
    // afterwards.
    EXPECT_EQ(c.proposals, std::vector<std::string>{"Fast.exp"});
    EXPECT_TRUE(fs::isFolder(c.from.path("ImportExport")));
    EXPECT_EQ(c.steps, 1);

    // A set named 'chosen.exp' already exists, so the first typed name is refused as a duplicate
    // and 'Fast' is accepted.
    c.to.file("CustomOptions3/chosen.exp.db", "taken");
    c.names = {"chosen.exp", "Fast"};
    EXPECT_EQ(c.on(c.to).importSet(SetKindId::CustomOptions), "Fast");
    EXPECT_EQ(c.openedIn, c.to.path("ImportExport/"));
    // The name proposed keeps the extension; the taken one was refused.
    EXPECT_EQ(c.proposals.back(), "chosen.exp");
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"DuplicatOptionSetName"});
    EXPECT_EQ(c.to.read("CustomOptions3/Fast.db"), "fast");
    EXPECT_EQ(c.titles, (std::vector<std::string>{"Export Custom Options Set", "Import Custom Options Set"}));
}

TEST(ExchangeCommandsTest, AnExportThatLeftFilesOutSaysWhich)
{
    Commands c; // the site made last, "to", records the alerts
    c.to.folder("DrillText/Texts");
    c.to.file("DrillText/Texts/a.txt", "a");
    c.exportChoice = "Texts";
    ASSERT_TRUE(c.on(c.to).exportSet(SetKindId::DrillText));
    EXPECT_TRUE(c.to.alertTexts().empty()) << "a whole set exports without a word";
    // A file whose name starts with a blank is left out of the export, which then warns.
    c.to.file("DrillText/Texts/ lead.txt", "a leading blank");
    ASSERT_TRUE(c.on(c.to).exportSet(SetKindId::DrillText));
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"ExportLeftOutFiles"});
    EXPECT_EQ(c.to.alerts.shown[0].severity, kSeverityWarning);

    // With one file and the default limit of eight, the list is just that name in quotes.
    EXPECT_EQ(leftOutList({"S/a.txt"}), "\"S/a.txt\"");
    EXPECT_EQ(leftOutList({"S/a.txt", "S/b.txt", "S/c.txt", "S/d.txt"}, 2), "\"S/a.txt\", \"S/b.txt\" and 2 more");
}

TEST(ExchangeCommandsTest, NoImportFromTheSitesDataFolders)
{
    Commands c;
    c.to.file("DrillText/x.exp", "anything");
    c.to.folder("Users/Nora");
    c.to.file("Users/Nora/prefs", "the reader's own");
    // Each path lies inside the site's data, the last only once '..' is resolved; each is refused
    // with InvalidImport before a name is asked.
    for (const char* inside : {"DrillText/x.exp", "Users/Nora/prefs", "ImportExport/../Users/Nora/prefs"}) {
        c.importFrom = c.to.path(inside);
        EXPECT_FALSE(c.on(c.to).importSet(SetKindId::DrillText)) << inside;
    }
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>(3, "InvalidImport"));
    EXPECT_EQ(c.to.alerts.shown[0].severity, kSeverityWarning);
    EXPECT_TRUE(c.titles.empty()) << "no name was asked";
}

TEST(ExchangeCommandsTest, AWrongFileIsRefusedBeforeANameIsAsked)
{
    Commands c;
    c.from.folder("DrillText/Texts");
    c.exportChoice = "Texts";
    // A drill text export is then offered to a CompTest import, and loading refuses it with a
    // critical fault.
    ASSERT_TRUE(c.on(c.from).exportSet(SetKindId::DrillText));
    c.names = {"Mine"};
    EXPECT_FALSE(c.on(c.to).importSet(SetKindId::CompTest));
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"CompTestFileErr"});
    EXPECT_EQ(c.to.alerts.shown[0].severity, kSeverityCritical);
    EXPECT_EQ(c.titles, std::vector<std::string>{"Export Drill Text Set"});
}

// The drill set of the commands' tests: two option sets, one drill text
// set; the site imported into has one of the option sets already.
struct DrillCommands : Commands {
    DrillCommands()
    {
        from.file("CustomOptions3/Fast.db", "fast there");
        from.file("CustomOptions3/Slow.db", "slow there");
        from.folder("DrillText/Texts");
        from.file("DrillText/Texts/a.txt", "a text #");
        from.file("Drills/Course.db", "Fast|Texts\nSlow|Texts\n");
        exportChoice = "Course";
        // The export happens in the constructor, so each drill test starts from the export file.
        EXPECT_TRUE(on(from).exportSet(SetKindId::Drill));
        // The target site already has Slow and a drill set named Course, giving one option-set
        // conflict and a duplicate drill name.
        to.file("CustomOptions3/Slow.db", "slow here");
        to.file("Drills/Course.db", "taken");
    }
};

TEST(ExchangeCommandsTest, CancelAtTheConflictsChangesNothing)
{
    DrillCommands c;
    c.to.folder("ImportExport"); // as start-up makes it
    // A snapshot of the site tree, compared after the cancelled import.
    const auto before = treeOf(c.to.external);
    c.names = {"New Course"};
    EXPECT_FALSE(c.on(c.to).importSet(SetKindId::Drill));
    // Conflict lines end in CR; a heading names the kind, and each set follows, indented by three
    // blanks.
    EXPECT_EQ(c.conflictText, "Custom Option Sets:\r   Slow\r");
    EXPECT_NE(c.conflictDescription.find("Done replaces them"), std::string::npos);
    EXPECT_EQ(c.names, std::vector<std::string>{"New Course"}) << "no name was asked";
    EXPECT_EQ(treeOf(c.to.external), before);
}

TEST(ExchangeCommandsTest, DoneReplacesTheConflictsAndTheDrillSetGetsItsName)
{
    DrillCommands c;
    c.agree = true;
    // 'course' matches 'Course' when case is ignored, so it is refused with DrillSetExists before
    // 'New Course' is accepted.
    c.names = {"course", "New Course"};
    EXPECT_EQ(c.on(c.to).importSet(SetKindId::Drill), "New Course");
    // The drill set's name is proposed without ".exp"; the taken one was refused.
    EXPECT_EQ(c.proposals.back(), "chosen");
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"DrillSetExists"});
    // The drill set arrives under its new name while the existing Course stays; Slow is replaced
    // by the imported one, and Fast, absent before, is added.
    EXPECT_EQ(c.to.read("Drills/New Course.db"), "Fast|Texts\nSlow|Texts\n");
    EXPECT_EQ(c.to.read("Drills/Course.db"), "taken");
    EXPECT_EQ(c.to.read("CustomOptions3/Slow.db"), "slow there");
    EXPECT_EQ(c.to.read("CustomOptions3/Fast.db"), "fast there");
    EXPECT_EQ(c.to.read("DrillText/Texts/a.txt"), "a text #");
}

TEST(ExchangeCommandsTest, AReadOnlySetComesInAsANamedCopy)
{
    Commands c;
    // A changed '#' set is exported together with a drill set that uses it.
    c.from.file("CustomOptions3/# Standard.db", "changed there");
    c.from.file("Drills/Course.db", "# Standard|\n");
    c.exportChoice = "Course";
    ASSERT_TRUE(c.on(c.from).exportSet(SetKindId::Drill));
    c.to.file("CustomOptions3/# Standard.db", "shipped");
    c.agree = true;
    // '# Mine' is refused as a copy name with SetImport, 'Standard There' names the copy, and
    // 'Course' names the drill set, which is free on this site.
    c.names = {"# Mine", "Standard There", "Course"};
    EXPECT_EQ(c.on(c.to).importSet(SetKindId::Drill), "Course");
    EXPECT_EQ(c.conflictText, "Shipped Custom Option Sets (kept; copies you name):\r   # Standard\r");
    // Nothing of the site is replaced, and the panel says so.
    EXPECT_EQ(c.conflictDescription.find("replaces"), std::string::npos);
    EXPECT_NE(c.conflictDescription.find("never replaced"), std::string::npos);
    // In order, the proposals are the export file, the copy's name without '# ', and the drill
    // set's name from the file without '.exp'.
    EXPECT_EQ(c.proposals, (std::vector<std::string>{"Course.exp", "Standard", "chosen"}));
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"SetImport"});
    EXPECT_EQ(c.to.read("CustomOptions3/# Standard.db"), "shipped");
    EXPECT_EQ(c.to.read("CustomOptions3/Standard There.db"), "changed there");
    // The imported drill set refers to the copy, not to the shipped set.
    EXPECT_EQ(c.to.read("Drills/Course.db"), "Standard There|\n");
}

TEST(ExchangeCommandsTest, ACopysNameTakenMeanwhileStopsTheImport)
{
    Commands c;
    c.from.file("CustomOptions3/# Standard.db", "changed there");
    c.from.file("Drills/Course.db", "# Standard|\n");
    c.exportChoice = "Course";
    ASSERT_TRUE(c.on(c.from).exportSet(SetKindId::Drill));
    c.to.file("CustomOptions3/# Standard.db", "shipped");
    c.agree = true;
    c.names = {"Standard There", "Course"};
    // The name passes the panel, and then a set of that name appears.
    c.beforeName = [&c] {
        c.beforeName = nullptr;
        c.to.file("CustomOptions3/standard there.db", "made meanwhile");
    };
    c.to.folder("ImportExport"); // as start-up makes it
    const auto before = treeOf(c.to.external);
    EXPECT_FALSE(c.on(c.to).importSet(SetKindId::Drill));
    EXPECT_EQ(c.to.alertTexts(), std::vector<std::string>{"BadSetName"});
    // 'Course' is left in the queue because the drill set's name was never asked.
    EXPECT_EQ(c.names, std::vector<std::string>{"Course"}) << "no drill set name was asked";
    auto after = treeOf(c.to.external);
    // Apart from the set made meanwhile, the site is exactly as it was before the import.
    after.erase("CustomOptions3/standard there.db");
    EXPECT_EQ(after, before);
    EXPECT_EQ(c.to.read("CustomOptions3/standard there.db"), "made meanwhile");
}

} // namespace
} // namespace qor
