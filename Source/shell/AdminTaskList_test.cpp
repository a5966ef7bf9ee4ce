// The administrator's task lists of the editions.
#include "shell/AdminTaskList.h"

#include "shell/Messages.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qor {
namespace {

// Codes of the task rows in list order, skipping headings.
std::vector<int> codesOf(const AdminTaskList& list)
{
    std::vector<int> out;
    for (const AdminTaskEntry& e : list)
        if (!e.heading)
            out.push_back(e.code);
    return out;
}

TEST(AdminTaskList, TheFullListHoldsEveryTaskOnceUnderItsGroup)
{
    for (int edition : {2, 3, 4}) {
        const AdminTaskList& list = adminTaskList(edition);
        ASSERT_EQ(list.size(), 68u) << edition;
        // Every administrator task, in the order of the code table.
        const std::vector<int> codes = codesOf(list);
        // The task order of kRows must match admintask::kAll exactly, so a task added to one and
        // not the other fails here.
        EXPECT_EQ(codes, std::vector<int>(admintask::kAll.begin(), admintask::kAll.end())) << edition;
        std::set<int> headings;
        for (size_t row = 0; row < list.size(); ++row) {
            const AdminTaskEntry& e = list[row];
            if (e.heading) {
                headings.insert(static_cast<int>(row));
                EXPECT_EQ(e.code, 0);
                EXPECT_NE(e.title[0], ' ') << e.title;
            } else {
                // A task is indented by exactly eight blanks: the ninth character must not be a
                // blank.
                EXPECT_EQ(e.title.substr(0, 8), "        ") << e.title;
                EXPECT_NE(e.title[8], ' ') << e.title;
            }
        }
        // These are the heading indices of kRows, including row 53, the drill text group.
        EXPECT_EQ(headings, (std::set<int>{0, 3, 12, 20, 25, 30, 35, 40, 45, 53, 61}));
    }
    // Only the user-management heading's description follows the edition.
    EXPECT_EQ(adminTaskList(2)[3].wizardKey, "msg241");
    EXPECT_EQ(adminTaskList(3)[3].wizardKey, "msg242");
    EXPECT_EQ(adminTaskList(4)[3].wizardKey, "msg243");
    // Editions 2 and 4 agree on every row except 3; edition 3 is compared at row 3 only.
    for (size_t row = 0; row < 68; ++row) {
        if (row == 3)
            continue;
        EXPECT_EQ(adminTaskList(2)[row].wizardKey, adminTaskList(4)[row].wizardKey) << row;
    }

    // Spot checks against literal codes, which catch a code constant that changes its value. For
    // example, row 47 must post 1450.
    struct Row {
        size_t row;
        const char* title;
        const char* key;
        int code;
    } rows[] = {
        {0, "GENERAL MANAGEMENT FUNCTIONS", "msg316", 0},
        {1, "        Set Base Reading Speed (BRS) Options", "msg317", 1033},
        {10, "        Clear Individual or All User Comprehension Test Results", "msg250", 1025},
        {13, "        Comprehension Test Editor", "msg279", 1022},
        {35, "SEARCH/SCAN GAME MANAGEMENT", "msg311", 0},
        {44, "        Export Flash Card Game Text", "msg309", 1435},
        {47, "        Remove Custom Option Setting", "msg254", 1450},
        {54, "        Drill Text Editor", "msg262", 1351},
        {62, "        Drill Editor", "msg271", 1353},
        {67, "        Export Drill Set", "msg276", 1474},
    };
    for (const Row& r : rows) {
        const AdminTaskEntry& e = adminTaskList(3)[r.row];
        EXPECT_EQ(e.title, r.title) << r.row;
        EXPECT_EQ(e.wizardKey, r.key) << r.row;
        EXPECT_EQ(e.code, r.code) << r.row;
    }
}

TEST(AdminTaskList, TheSingleReaderListKeepsWhatOneReaderCanManage)
{
    // Headings by their description, tasks by their code.
    const std::vector<std::pair<std::string, int>> expected = {
        {"msg316", 0}, {"msg317", 1033}, {"msg318", 1034},
        {"msg240", 0}, {"msg250", 1025}, {"msg251", 1027},
        {"msg277", 0}, {"msg283", 1482}, {"msg284", 1483},
        {"msg286", 0}, {"msg289", 1421}, {"msg290", 1422},
        {"msg292", 0}, {"msg295", 1425}, {"msg296", 1426},
        {"msg298", 0}, {"msg301", 1429}, {"msg302", 1430},
        {"msg310", 0}, {"msg313", 1437}, {"msg314", 1438},
        {"msg304", 0}, {"msg307", 1433}, {"msg308", 1434},
        {"msg252", 0}, {"msg253", 1031}, {"msg254", 1450}, {"msg256", 1451}, {"msg257", 1452},
        {"msg258", 1453}, {"msg259", 1454}, {"msg260", 1455},
        {"msg269", 0}, {"msg274", 1472}, {"msg275", 1473},
    };
    // Any edition number but 2 to 4 gets it.
    for (int edition : {1, 0, 5, -3}) {
        const AdminTaskList& list = adminTaskList(edition);
        ASSERT_EQ(list.size(), 35u) << edition;
        std::vector<std::pair<std::string, int>> got;
        for (const AdminTaskEntry& e : list) {
            got.emplace_back(e.wizardKey, e.code);
            // In this list too, a row is a heading exactly when its code is 0.
            EXPECT_EQ(e.heading, e.code == 0);
        }
        EXPECT_EQ(got, expected) << edition;
    }
    // The home list keeps the full list's titles and indentation; only the headings' descriptions
    // differ.
    EXPECT_EQ(adminTaskList(1)[3].title, "USER MANAGEMENT");
    EXPECT_EQ(adminTaskList(1)[34].title, "        Import Drill Set");
}

TEST(AdminTaskList, EveryDescriptionHasItsText)
{
    // Every key of every list, including the home headings' homeKeys, must exist in the Wizard
    // table.
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    for (int edition : {1, 2, 3, 4})
        for (const AdminTaskEntry& e : adminTaskList(edition))
            EXPECT_TRUE(MessageTables::has(e.wizardKey, table::kWizard)) << e.wizardKey;
    MessageTables::setFolder("");
}

}  // namespace
}  // namespace qor
