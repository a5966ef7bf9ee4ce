/*
 * Decides what each result chooser's action button does, from the selected radio row, reader and
 * class. initialize fills the reader list and two parallel lists, class names and their members,
 * so one index names the same class in both. action dispatches on the chooser's kind. View and
 * export return an Action for the panel to run. Clear returns one only for a single reader; for a
 * class or for everyone it asks first and deletes the score files itself. Refusals alert through
 * tell and return an Action of None.
 */
#include "tests/ResultsChoosers.h"

#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/Classes.h"
#include "users/QorAdmin.h"
#include "users/UsersUtils.h"

namespace qor {

namespace {

void tell(const char* key, int severity)
{
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, severity);
}

bool confirm(const std::string& question)
{
    // Only an answer of 1 from the Yes-No alert counts as consent.
    return QorAlert::question(question, kAlertYesNo) == 1;
}

} // namespace

void ResultsChooserModel::initialize()
{
    row = 0;
    const bool withAdmin = m_kind != Kind::Export;
    // A missing user list becomes an empty one, which leaves no reader selected below.
    m_users = UsersUtils::getUserListFromType(UsersUtils::kAllUsers, withAdmin, m_admin)
                  .value_or(std::vector<std::string>());
    Classes classes(m_admin);
    const ClassList& list = classes.init();
    m_classNames.clear();
    m_members.clear();
    for (const ClassEntry& c : list) {
        m_classNames.push_back(c.name);
        m_members.push_back(c.users);
    }
    selectedUser = m_users.empty() ? -1 : 0;
    selectedClass = m_classNames.empty() ? -1 : 0;
}

std::string ResultsChooserModel::selectedClassName() const
{
    if (selectedClass < 0 || selectedClass >= static_cast<int>(m_classNames.size()))
        return {};
    return m_classNames[static_cast<size_t>(selectedClass)];
}

std::vector<std::string> ResultsChooserModel::members() const
{
    if (selectedClass < 0 || selectedClass >= static_cast<int>(m_members.size()))
        return {};
    return m_members[static_cast<size_t>(selectedClass)];
}

ResultsChooserModel::Action ResultsChooserModel::action()
{
    switch (m_kind) {
    case Kind::View:
        return viewAction();
    case Kind::Export:
        return exportAction();
    case Kind::Clear:
        return clearAction();
    }
    return {};
}

ResultsChooserModel::Action ResultsChooserModel::viewAction()
{
    const bool byClass = row == kViewClassSummary || row == kViewClassGraphs;
    // Both class rows are refused when no classes exist, before any selection is looked at.
    if (byClass && m_classNames.empty()) {
        tell("NoClasses", kSeverityCritical);
        return {};
    }
    switch (row) {
    case kViewUser:
        if (selectedUser < 0 || selectedUser >= static_cast<int>(m_users.size()))
            return {};
        return {Action::ResultsView, {m_users[static_cast<size_t>(selectedUser)]}, {}};
    case kViewClassSummary:
        if (selectedClass < 0)
            return {};
        // A selected index past the classes makes members() return an empty list rather than fail.
        // Only the graphs row below alerts on an empty class.
        return {Action::Summary, members(), "Test Results for: " + selectedClassName()};
    case kViewAllSummary:
        return {Action::Summary, m_users, "Test Results for ALL users"};
    case kViewClassGraphs: {
        if (selectedClass < 0)
            return {};
        std::vector<std::string> users = members();
        if (users.empty()) {
            tell("NoUsersInClass", kSeverityCritical);
            return {};
        }
        return {Action::Graphs, std::move(users), {}};
    }
    case kViewAllGraphs:
        // With no readers, the all-graphs row returns None without an alert.
        if (m_users.empty())
            return {};
        return {Action::Graphs, m_users, {}};
    default:
        return {};
    }
}

ResultsChooserModel::Action ResultsChooserModel::exportAction()
{
    std::vector<std::string> users;
    // A user row with no valid selection, a class without members and an unknown row all leave the
    // list empty, and all get the same alert.
    if (row == kExportUser && selectedUser >= 0 && selectedUser < static_cast<int>(m_users.size()))
        users = {m_users[static_cast<size_t>(selectedUser)]};
    else if (row == kExportClass)
        users = members();
    else if (row == kExportAll)
        users = m_users;
    if (users.empty()) {
        tell("NoUsersToExportErr", kSeverityInformational);
        return {};
    }
    return {Action::Export, std::move(users), {}};
}

ResultsChooserModel::Action ResultsChooserModel::clearAction()
{
    switch (row) {
    case kClearUser:
        if (selectedUser < 0 || selectedUser >= static_cast<int>(m_users.size()))
            return {};
        return {Action::ClearResults, {m_users[static_cast<size_t>(selectedUser)]}, {}};
    case kClearClass: {
        if (selectedClass < 0 || selectedClass >= static_cast<int>(m_classNames.size())) {
            tell("NoClassesErr", kSeverityInformational);
            return {};
        }
        const std::string question = formatMessage(
            MessageTables::localizedString("RemoveAllTestsInClass", table::kDisplay), {selectedClassName()});
        // After a yes the class's results are removed here. None is returned either way, since
        // nothing is left for the panel to run.
        if (confirm(question))
            removeScoreFiles(members());
        return {};
    }
    case kClearAll:
        if (confirm(MessageTables::localizedString("RemoveAllTestsAllUsers", table::kDisplay)))
            removeScoreFiles(m_users);
        return {};
    default:
        return {};
    }
}

void ResultsChooserModel::removeScoreFiles(const std::vector<std::string>& users)
{
    bool allGone = true;
    for (const std::string& user : users) {
        m_admin.deleteScoreFile(user);
        // Once a file is found left, && skips the existence checks for later readers, but
        // deleteScoreFile still runs for each one. A single warning covers all failures.
        allGone = allGone && !m_admin.doesScoreFileExist(user);
    }
    if (!allGone)
        tell("ScoresNotRemoved", kSeverityWarning);
}

} // namespace qor
