/*
 * Builds the launcher's administrator task lists from one constant table of rows. fullList turns
 * every row into an entry and takes the user-management heading's description from the edition.
 * homeList picks rows by their index in kHomeRows and gives headings their homeKey instead.
 * adminTaskList builds all four lists once in function-local statics and returns one by reference.
 * The indices in kHomeRows and kUserHeadingRow depend on the order of kRows, so moving or
 * inserting a row means updating both, while the static_asserts check only the counts.
 */
#include "shell/AdminTaskList.h"

#include "shell/Notifications.h"

#include <initializer_list>

namespace qor {

namespace {

using namespace admintask;

// One row of the full list. A heading has the code 0; `homeKey` is the
// description of a heading in the single-reader list, where the group is
// shorter (null for a task, and for a heading that has no group there).
struct Row {
    const char* title;
    const char* wizardKey;
    // A code of 0 is what marks a row as a heading in entryOf, so no task may use 0.
    int code;
    const char* homeKey = nullptr;
};

// The rows of the full list, in order. The user-management heading's
// description depends on the edition (see userHeadingKey).
constexpr Row kRows[] = {
    {"GENERAL MANAGEMENT FUNCTIONS", "msg316", 0, "msg316"},                          // 0
    {"Set Base Reading Speed (BRS) Options", "msg317", kSetBaseReadingSpeedOptions},
    {"Miscellaneous Options", "msg318", kMiscellaneousOptions},
    {"USER MANAGEMENT", "msg242", 0, "msg240"},                                       // 3
    {"Add Users", "msg244", kAddUsers},
    {"Assign Users to Classes", "msg245", kAssignUsersToClasses},
    {"Remove Users", "msg246", kRemoveUsers},
    {"Remove User Password", "msg247", kRemovePassword},
    {"User Logons", "msg248", kUserLogons},
    {"View User Comprehension Test Results", "msg249", kViewUserTestResults},
    {"Clear Individual or All User Comprehension Test Results", "msg250", kClearUserTestResults},  // 10
    {"Export User Comprehension Test Results", "msg251", kExportUserTestResults},
    {"COMPREHENSION TEST MANAGEMENT", "msg278", 0, "msg277"},                         // 12
    {"Comprehension Test Editor", "msg279", kCompTestEditor},
    {"Remove Comprehension Test", "msg280", kRemoveCompTest},
    {"Create New Comprehension Test Set", "msg281", kCreateNewCompTestSet},
    {"Duplicate Comprehension Test Set", "msg282", kDuplicateCompTestSet},
    {"Remove Comprehension Test Set", "msg283", kDeleteCompTestSet},
    {"Import Comprehension Test Set", "msg284", kImportCompTestSet},
    {"Export Comprehension Test Set", "msg285", kExportCompTestSet},
    {"EYE-SPAN GAME MANAGEMENT", "msg287", 0, "msg286"},                              // 20
    {"Eye-Span Game Text Editor", "msg288", kEyeSpanTextEditor},
    {"Remove Eye-Span Game Text", "msg289", kEyeSpanRemoveText},
    {"Import Eye-Span Game Text", "msg290", kEyeSpanImportText},
    {"Export Eye-Span Game Text", "msg291", kEyeSpanExportText},
    {"EYE-SPAN-COMPREHENSION MANAGEMENT", "msg293", 0, "msg292"},                     // 25
    {"Eye-Span-Comprehension Game Text Editor", "msg294", kEyeSpanComprehensionTextEditor},
    {"Remove Eye-Span-Comprehension Game Text", "msg295", kEyeSpanComprehensionRemoveText},
    {"Import Eye-Span-Comprehension Game Text", "msg296", kEyeSpanComprehensionImportText},
    {"Export Eye-Span-Comprehension Game Text", "msg297", kEyeSpanComprehensionExportText},
    {"TACHISTOSCOPE FLASH AND RECALL GAME MANAGEMENT", "msg299", 0, "msg298"},        // 30
    {"Tachistoscope Flash and Recall Game Text Editor", "msg300", kTachistoscopeTextEditor},
    {"Remove Tachistoscope Flash and Recall Game Text", "msg301", kTachistoscopeRemoveText},
    {"Import Tachistoscope Flash and Recall Game Text", "msg302", kTachistoscopeImportText},
    {"Export Tachistoscope Flash and Recall Game Text", "msg303", kTachistoscopeExportText},
    {"SEARCH/SCAN GAME MANAGEMENT", "msg311", 0, "msg310"},                           // 35
    {"Search/Scan Game Text Editor", "msg312", kSearchScanTextEditor},
    {"Remove Search/Scan Game Text", "msg313", kSearchScanRemoveText},
    {"Import Search/Scan Game Text", "msg314", kSearchScanImportText},
    {"Export Search/Scan Game Text", "msg315", kSearchScanExportText},
    {"FLASH CARD GAME MANAGEMENT", "msg305", 0, "msg304"},                            // 40
    {"Flash Card Game Text Editor", "msg306", kFlashCardTextEditor},
    {"Remove Flash Card Game Text", "msg307", kFlashCardRemoveText},
    {"Import Flash Card Game Text", "msg308", kFlashCardImportText},
    {"Export Flash Card Game Text", "msg309", kFlashCardExportText},
    {"CUSTOM OPTIONS MANAGEMENT", "msg252", 0, "msg252"},                             // 45
    {"Add Custom Option Setting", "msg253", kAddCustomOption},
    {"Remove Custom Option Setting", "msg254", kRemoveCustomOption},
    {"Create New Custom Options Set", "msg256", kCreateCustomOptionsSet},
    {"Duplicate Custom Options Set", "msg257", kDuplicateCustomOptionsSet},
    {"Remove Custom Options Set", "msg258", kDeleteCustomOptionsSet},
    {"Import Custom Options Set", "msg259", kImportCustomOptionsSet},
    {"Export Custom Options Set", "msg260", kExportCustomOptionsSet},
    {"DRILL TEXT MANAGEMENT", "msg261", 0},                                           // 53
    {"Drill Text Editor", "msg262", kDrillTextEditor},
    {"Remove Drill Text", "msg263", kRemoveDrillText},
    {"Create New Drill Text Set", "msg264", kCreateDrillTextSet},
    {"Duplicate Drill Text Set", "msg265", kDuplicateDrillTextSet},
    {"Remove Drill Text Set", "msg266", kDeleteDrillTextSet},
    {"Import Drill Text Set", "msg267", kImportDrillTextSet},
    {"Export Drill Text Set", "msg268", kExportDrillTextSet},
    {"DRILL MANAGEMENT", "msg270", 0, "msg269"},                                      // 61
    {"Drill Editor", "msg271", kDrillEditor},
    {"Create New Drill Set", "msg272", kCreateDrillSet},
    {"Duplicate Drill Set", "msg273", kDuplicateDrillSet},
    {"Remove Drill Set", "msg274", kDeleteDrillSet},
    {"Import Drill Set", "msg275", kImportDrillSet},
    {"Export Drill Set", "msg276", kExportDrillSet},
};
// Must be the index of the "USER MANAGEMENT" row, the only row whose description fullList
// replaces.
constexpr int kUserHeadingRow = 3;
// Keeps the row count at the 68 the header promises. The count does not check the order.
static_assert(std::size(kRows) == 68);

// The rows of the single-reader list, by their place in the full list.
// Each game group keeps only its Remove and Import rows; there is no drill
// text group, and the drill group keeps Remove and Import.
constexpr int kHomeRows[] = {
    0,  1,  2,                       // general management
    3,  10, 11,                      // the results kept on this computer
    12, 17, 18,                      // comprehension test sets
    20, 22, 23,                      // Eye-Span
    25, 27, 28,                      // Eye-Span Comprehension
    30, 32, 33,                      // Tachistoscope Flash and Recall
    35, 37, 38,                      // Search/Scan
    40, 42, 43,                      // Flash Card
    45, 46, 47, 48, 49, 50, 51, 52,  // custom options
    61, 65, 66,                      // drill sets
};
// Every index listed must stay below 68. Every heading listed needs a non-null homeKey, because
// homeList builds the entry's string from it.
static_assert(std::size(kHomeRows) == 35);

// The user-management heading describes the readers of the edition's site.
const char* userHeadingKey(int edition)
{
    // Edition 3 and any other number get "msg242", the key the row itself holds.
    switch (edition) {
    case 2: return "msg241";
    case 4: return "msg243";
    default: return "msg242";
    }
}

AdminTaskEntry entryOf(const Row& row, const char* key)
{
    AdminTaskEntry e;
    // For example, {"Drill Editor", "msg271", kDrillEditor} becomes a task titled "        Drill
    // Editor", while a heading keeps its title unchanged.
    e.heading = row.code == 0;
    e.title = e.heading ? row.title : std::string(8, ' ') + row.title;
    e.wizardKey = key;
    e.code = row.code;
    return e;
}

AdminTaskList fullList(int edition)
{
    AdminTaskList list;
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
        list.push_back(entryOf(kRows[i], i == kUserHeadingRow ? userHeadingKey(edition) : kRows[i].wizardKey));
    return list;
}

AdminTaskList homeList()
{
    AdminTaskList list;
    for (int i : kHomeRows) {
        const Row& row = kRows[i];
        // Headings use their homeKey, so row 3 becomes "msg240" here, while tasks keep their
        // wizardKey.
        list.push_back(entryOf(row, row.code == 0 ? row.homeKey : row.wizardKey));
    }
    return list;
}

}  // namespace

const AdminTaskList& adminTaskList(int edition)
{
    // These are initialized when control first passes them, and all four come before the switch.
    // The first call therefore builds every list whatever the edition, and later calls return the
    // same objects.
    static const AdminTaskList home = homeList();
    static const AdminTaskList studio = fullList(2);
    static const AdminTaskList studioMax = fullList(3);
    static const AdminTaskList campus = fullList(4);
    switch (edition) {
    case 2: return studio;
    case 3: return studioMax;
    case 4: return campus;
    // Any edition other than 2, 3 or 4, including 0, negatives and 1, gets the single-reader list.
    default: return home;
    }
}

}  // namespace qor
