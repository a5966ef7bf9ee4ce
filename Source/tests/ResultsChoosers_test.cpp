/*
 * Tests the results chooser model in its three kinds, View, Export and Clear, on a test site of
 * four readers who each have one score, with or without two classes. Each case builds a model,
 * calls initialize, sets row, selectedUser and selectedClass directly, then calls action() and
 * checks what it returns and which alerts it showed. Alerts are recorded in site.alerts.shown, and
 * questions take their answers from site.alerts.answers. Cases that share one site clear
 * alerts.shown first, so each comparison sees only its own action's alerts.
 */
#include "tests/ResultsChoosers.h"

#include "tests/ScoresList.h"
#include "users/Classes.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using Names = std::vector<std::string>;
using Model = ResultsChooserModel;
using What = ResultsChooserModel::Action::What;

// Readers Admin, Ann, Bob, Cy with scores; the classes "Blue" (Ann, Cy)
// and "Empty" when asked for.
struct ChooserSite {
    // Passing false leaves the site with no classes, so the class rows' refusals can be tested.
    explicit ChooserSite(bool withClasses = true)
    {
        for (const char* user : {"Admin", "Ann", "Bob", "Cy"}) {
            site.addUser(user);
            // Every reader gets one score, so all four score files exist at the start; the removal
            // test depends on this.
            ScoresList(site.external, user).addScore({300, 90, 1, "A", "S", {}, {}, true});
        }
        if (!withClasses)
            return;
        Classes c(*site.admin);
        c.init();
        // The cases use class index 0 for "Blue" and 1 for "Empty", matching the order they are
        // added here, and addUser's 0 puts Ann and Cy into "Blue".
        c.addClass("Blue");
        c.addClass("Empty");
        c.addUser("Ann", 0);
        c.addUser("Cy", 0);
        c.updateClasses();
    }
    // The removal test uses this to see which readers' score files are gone.
    bool hasScores(const char* user) const { return site.admin->doesScoreFileExist(user); }

    testing_site::Site site;
};

TEST(ResultsChooser, ListsAndFirstRows)
{
    ChooserSite s;
    Model view(Model::Kind::View, *s.site.admin);
    view.initialize();
    EXPECT_EQ(view.users(), (Names{"Admin", "Ann", "Bob", "Cy"}));
    EXPECT_EQ(view.classes(), (Names{"Blue", "Empty"}));
    // View has five action rows (the five kView constants) and Export has three.
    EXPECT_EQ(view.rowCount(), 5);
    // initialize selects the first row, the first reader and the first class.
    EXPECT_EQ(view.row, 0);
    EXPECT_EQ(view.selectedUser, 0);
    EXPECT_EQ(view.selectedClass, 0);
    // Exports leave the administrator out.
    Model exporting(Model::Kind::Export, *s.site.admin);
    exporting.initialize();
    EXPECT_EQ(exporting.users(), (Names{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(exporting.rowCount(), 3);
}

TEST(ResultsChooser, EachViewRowRunsItsPanel)
{
    struct Case {
        int row;
        int user, cls;
        What what;
        Names users;
        const char* title;
        const char* alert;
    };
    // selectedUser indexes users(), which starts with Admin, so 2 picks "Bob". An empty class
    // still gives a Summary with no readers, but empty class graphs give None and an alert
    // instead.
    const Case cases[] = {
        {Model::kViewUser, 2, 0, What::ResultsView, {"Bob"}, "", nullptr},
        {Model::kViewClassSummary, 0, 0, What::Summary, {"Ann", "Cy"}, "Test Results for: Blue", nullptr},
        {Model::kViewClassSummary, 0, 1, What::Summary, {}, "Test Results for: Empty", nullptr},
        {Model::kViewAllSummary,
         0,
         0,
         What::Summary,
         {"Admin", "Ann", "Bob", "Cy"},
         "Test Results for ALL users",
         nullptr},
        {Model::kViewClassGraphs, 0, 0, What::Graphs, {"Ann", "Cy"}, "", nullptr},
        {Model::kViewClassGraphs, 0, 1, What::None, {}, "", "NoUsersInClass"},
        {Model::kViewAllGraphs, 0, 0, What::Graphs, {"Admin", "Ann", "Bob", "Cy"}, "", nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh site, so alerts from one case cannot carry into the next.
        ChooserSite s;
        Model m(Model::Kind::View, *s.site.admin);
        m.initialize();
        m.row = c.row;
        m.selectedUser = c.user;
        m.selectedClass = c.cls;
        const Model::Action a = m.action();
        EXPECT_EQ(a.what, c.what) << c.row;
        EXPECT_EQ(a.users, c.users) << c.row;
        EXPECT_EQ(a.title, c.title) << c.row;
        // Only the empty-class graphs case expects an alert; every other case expects none at all.
        EXPECT_EQ(s.site.alertTexts(), c.alert ? Names{c.alert} : Names{}) << c.row;
        if (c.alert) {
            EXPECT_EQ(s.site.alerts.shown[0].severity, kSeverityCritical);
        }
    }
}

TEST(ResultsChooser, ClassRowsWithoutClassesAreRefused)
{
    // A single class-less site serves all cases, with its alerts cleared at the top of each loop.
    ChooserSite s(false);
    struct Case {
        Model::Kind kind;
        int row;
        const char* alert;
    };
    // Each kind refuses with its own key: View "NoClasses", Export "NoUsersToExportErr", Clear
    // "NoClassesErr".
    const Case cases[] = {
        {Model::Kind::View, Model::kViewClassSummary, "NoClasses"},
        {Model::Kind::View, Model::kViewClassGraphs, "NoClasses"},
        {Model::Kind::Export, Model::kExportClass, "NoUsersToExportErr"},
        {Model::Kind::Clear, Model::kClearClass, "NoClassesErr"},
    };
    for (const Case& c : cases) {
        s.site.alerts.shown.clear();
        Model m(c.kind, *s.site.admin);
        m.initialize();
        // With no classes, initialize leaves no class selected.
        EXPECT_EQ(m.selectedClass, -1);
        m.row = c.row;
        EXPECT_EQ(m.action().what, What::None);
        EXPECT_EQ(s.site.alertTexts(), Names{c.alert});
    }
}

TEST(ResultsChooser, ExportRowsChooseTheirReaders)
{
    ChooserSite s;
    Model m(Model::Kind::Export, *s.site.admin);
    m.initialize();
    struct Case {
        int row, cls;
        Names users;
    };
    // The export list leaves out Admin, so selectedUser 0 from initialize is Ann. The empty class
    // gives no readers, and "all" gives three.
    const Case cases[] = {
        {Model::kExportUser, 0, {"Ann"}},
        {Model::kExportClass, 0, {"Ann", "Cy"}},
        {Model::kExportClass, 1, {}},
        {Model::kExportAll, 0, {"Ann", "Bob", "Cy"}},
    };
    for (const Case& c : cases) {
        s.site.alerts.shown.clear();
        m.row = c.row;
        m.selectedClass = c.cls;
        const Model::Action a = m.action();
        // An empty expected list means the action is refused with an alert rather than exported.
        EXPECT_EQ(a.what, c.users.empty() ? What::None : What::Export);
        EXPECT_EQ(a.users, c.users);
        EXPECT_EQ(s.site.alertTexts(), c.users.empty() ? Names{"NoUsersToExportErr"} : Names{});
    }
}

TEST(ResultsChooser, RemovingAClassOrEveryonesResultsAsksFirst)
{
    ChooserSite s;
    Model m(Model::Kind::Clear, *s.site.admin);
    m.initialize();
    m.row = Model::kClearUser;
    // Clear lists Admin first like View, so index 1 is Ann; the reader row returns its reader
    // without asking.
    m.selectedUser = 1;
    EXPECT_EQ(m.action().users, Names{"Ann"});

    m.row = Model::kClearClass;
    // Answer 1 declines: nothing is removed and the action is None.
    s.site.alerts.answers = {1}; // No
    EXPECT_EQ(m.action().what, What::None);
    EXPECT_TRUE(s.hasScores("Ann"));
    s.site.alerts.answers = {0}; // Yes
    // Accepting removes the score files of the Blue readers, Ann and Cy, and leaves Bob's.
    m.action();
    EXPECT_FALSE(s.hasScores("Ann"));
    EXPECT_FALSE(s.hasScores("Cy"));
    EXPECT_TRUE(s.hasScores("Bob"));
    // shown was not cleared between the two tries, so shown[0] is the first question, the one that
    // was declined.
    EXPECT_EQ(s.site.alerts.shown[0].message, "RemoveAllTestsInClass");

    // A score file that will not go is told.
    fs::removeFile(s.site.userFile("Bob", "Testres3m.db"));
    // A folder with content now stands where Bob's score file was, so removing it fails while the
    // other readers' files still go.
    fs::makeFolders(s.site.userFile("Bob", "Testres3m.db") + "/inner");
    s.site.alerts.shown.clear();
    m.row = Model::kClearAll;
    s.site.alerts.answers = {0};
    m.action();
    EXPECT_FALSE(s.hasScores("Admin"));
    // The question comes first, then one warning for the score that stayed.
    EXPECT_EQ(s.site.alertTexts(), (Names{"RemoveAllTestsAllUsers", "ScoresNotRemoved"}));
}

} // namespace
} // namespace qor
