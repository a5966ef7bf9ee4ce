#pragma once
// The rules of the administrator's three result choosers: whose results to
// view, export or remove — one reader, the members of a class, or every
// reader. Each lists the readers and the classes, first rows selected, and
// its action button says what the Qt panel is to run, or runs the removal
// itself.

#include <string>
#include <vector>

namespace qor {

class QorAdmin;

class ResultsChooserModel {
public:
    enum class Kind { View, Export, Clear };

    // The radio's rows of each chooser.
    enum ViewRow { kViewUser, kViewClassSummary, kViewAllSummary, kViewClassGraphs, kViewAllGraphs };
    enum ExportRow { kExportUser, kExportClass, kExportAll };
    enum ClearRow { kClearUser, kClearClass, kClearAll };

    ResultsChooserModel(Kind kind, QorAdmin& admin) : m_kind(kind), m_admin(admin) {}

    // Lists the readers (the administrator too, except for exports) and
    // the classes (the classes file cleaned); row 0 and the first row of
    // each table are selected.
    void initialize();
    Kind kind() const { return m_kind; }
    int rowCount() const { return m_kind == Kind::View ? 5 : 3; }
    const std::vector<std::string>& users() const { return m_users; }
    const std::vector<std::string>& classes() const { return m_classNames; }

    int row = 0;
    int selectedUser = -1;
    int selectedClass = -1;

    // What the action button runs.
    struct Action {
        enum What {
            None,         // refused (the reason was told) or done here
            ResultsView,  // the results view of `users[0]`
            Summary,      // the base reading speeds of `users`, under `title`
            Graphs,       // the graphs over `users`, with Previous and Next
            Export,       // the export of `users`
            ClearResults, // the removal panel of `users[0]`
        } what = None;
        std::vector<std::string> users;
        std::string title;
    };
    // Alerts "NoClasses" or "NoUsersInClass" (views and graphs of a class),
    // "NoUsersToExportErr" (an export of nobody), "NoClassesErr" (a class's
    // removal without a class); the removal of a class's or every reader's
    // results asks first and is done here, saying "ScoresNotRemoved" for a
    // score file that could not be removed.
    Action action();

private:
    std::vector<std::string> members() const;
    std::string selectedClassName() const;
    Action viewAction();
    Action exportAction();
    Action clearAction();
    void removeScoreFiles(const std::vector<std::string>& users);

    Kind m_kind;
    QorAdmin& m_admin;
    std::vector<std::string> m_users;
    std::vector<std::string> m_classNames;
    std::vector<std::vector<std::string>> m_members;
};

} // namespace qor
