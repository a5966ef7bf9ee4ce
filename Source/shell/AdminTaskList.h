#pragma once
// The administrator's task list of the launcher's "Admin" page: group
// headings and the tasks under them, each task with the description key
// (table "Wizard") shown when its row is selected and the administrator
// task code its Perform button posts.
//
// There is one constant list per edition: the full list of editions 2 to
// 4 (68 rows; only the description of the user-management heading differs
// between them) and the shorter list of the single-reader edition (35
// rows). Any other edition number gets the single-reader list.

#include <string>
#include <vector>

namespace qor {

struct AdminTaskEntry {
    std::string title;          // a heading as it stands; a task indented by eight blanks
    bool heading = false;
    std::string wizardKey;      // its description, table "Wizard"
    int code = 0;               // 0 for a heading
};

using AdminTaskList = std::vector<AdminTaskEntry>;

// The list of an edition; built once, constant for the life of the process.
const AdminTaskList& adminTaskList(int edition);

}  // namespace qor
