/*
 * Drives the administrator's panels for adding readers, grouping them into classes, removing
 * readers and removing passwords. Each controller keeps its own copy of the reader list and row
 * indices into it, where -1 means nothing is selected; validRow and firstRowOf keep indices inside
 * their lists. Problems are reported through localized alerts chosen by key, and removals ask a
 * yes/no question first. Class edits are kept as a change log and replayed by name on the class
 * file as it is re-read, so that edits another panel saved in the meantime stay.
 */
#include "users/UserAdmin.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"
#include "users/QorEncryption.h"
#include "users/UsersUtils.h"

#include <algorithm>

namespace qor {

namespace {

void tell(const char* key, int severity)
{
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, severity);
}

void tellAbout(const char* key, const std::string& name, int severity)
{
    QorAlert::message(localizedFormat(key, table::kError, {name}), kAlertOK, severity);
}

bool askYes(const char* key, std::initializer_list<FormatArg> args = {})
{
    // Only the answer numbered 1 counts as yes; any other result is treated as no.
    return QorAlert::question(localizedFormat(key, table::kDisplay, args), kAlertYesNo) == 1;
}

std::vector<std::string> listUsers(int type, const QorAdmin& admin)
{
    auto users = UsersUtils::getUserListFromType(type, false, admin);
    // A failed listing gives an empty list, so the panels show no readers rather than fail.
    return users ? std::move(*users) : std::vector<std::string>{};
}

int firstRowOf(size_t rows)
{
    return rows > 0 ? 0 : -1;
}

int validRow(int row, size_t rows)
{
    // A row outside the list gives -1, meaning no selection. Examples are row 5 in a 3-row list or
    // any negative row.
    return row >= 0 && static_cast<size_t>(row) < rows ? row : -1;
}

std::string joinNames(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

bool adminCheckOK(const QorAdmin& admin)
{
    if (admin.isAdmin())
        return true;
    tell("AdminOnly", kSeverityInformational);
    return false;
}

// --- adding readers -----------------------------------------------------------------------------

void AddUserController::initialize()
{
    userName.clear();
    password1.clear();
    password2.clear();
    adminCreatesPassword = false;
    reloadUsers();
}

void AddUserController::reloadUsers()
{
    m_users = listUsers(UsersUtils::kAllUsers, m_admin);
}

bool AddUserController::addUserButton()
{
    // All checks run before anything is written. A rejected name therefore leaves the disk and the
    // typed fields unchanged.
    const std::string name = userName;
    if (name.empty()) {
        tell("UserNameBlank", kSeverityWarning);
        return false;
    }
    if (name.front() == ' ') {
        tell("UserNameSpace", kSeverityWarning);
        return false;
    }
    // The one look-up of the disk as well as the list: "bob" beside "Bob",
    // and the administrator, are taken.
    const bool listed = std::any_of(m_users.begin(), m_users.end(),
                                    [&](const std::string& u) { return equalIgnoringCase(u, name); });
    if (listed || equalIgnoringCase(name, kAdminUserName) || m_admin.doesUserExist(name)) {
        tell("UserNameExists", kSeverityWarning);
        return false;
    }
    if (UsersUtils::checkUserName(name) != NameProblem::None) {
        tellAbout("UserNameInvalid", name, kSeverityWarning);
        return false;
    }
    std::optional<std::string> stored;
    if (adminCreatesPassword) {
        if (password1 != password2) {
            tell("PasswordsSame", kSeverityWarning);
            return false;
        }
        // The password is encoded before the directory is made. A password that cannot be encoded
        // therefore leaves nothing on disk.
        stored = QorEncryption::storedFormOfTyped(password1);
        if (!stored) {
            tell("PasswordNotEncodable", kSeverityWarning);
            return false;
        }
    }
    if (!m_admin.createDirectoryForUser(name)) {
        tellAbout("UserNotAdded", name, kSeverityCritical);
        return false;
    }
    if (stored && !m_admin.setPassword(*stored, name)) {
        // Without the password meant for it anyone could claim the reader.
        m_admin.deleteTheUser(name);
        tellAbout("PasswordNotSaved", name, kSeverityCritical);
        return false;
    }
    // The name is added to the loaded list so that a second reader with the same name is refused
    // without a reload. The fields are cleared for the next entry.
    m_users.push_back(name);
    userName.clear();
    password1.clear();
    password2.clear();
    return true;
}

// --- classes ------------------------------------------------------------------------------------

std::string checkClassName(const std::string& name, const Classes& classes)
{
    // Returns the message key of the first problem found, or an empty string when the name is
    // acceptable. The duplicate check runs last.
    if (name.empty())
        return "EmptyName";
    if (name.front() == ' ')
        return "StartWithBlank1";
    if (classes.isDuplicateClass(name))
        return "DuplicateName";
    return {};
}

void ClassesController::initialize()
{
    m_users = listUsers(UsersUtils::kAllUsers, m_admin);
    m_classes.init();
    // The first reader and the first class are selected. Selecting the class also selects its
    // first member, or -1 when it has none.
    m_user = firstRowOf(m_users.size());
    selectClass(firstRowOf(m_classes.list().size()));
}

std::vector<std::string> ClassesController::members() const
{
    if (m_class < 0)
        return {};
    // Returns a copy of the members, so later edits to the classes do not change a list already
    // returned.
    return m_classes.list()[static_cast<size_t>(m_class)].users;
}

void ClassesController::selectUser(int row)
{
    m_user = validRow(row, m_users.size());
}

void ClassesController::selectClass(int row)
{
    m_class = validRow(row, m_classes.list().size());
    m_member = firstRowOf(static_cast<size_t>(m_classes.userCountAtClassIndex(m_class)));
}

void ClassesController::selectMember(int row)
{
    m_member = validRow(row, static_cast<size_t>(m_classes.userCountAtClassIndex(m_class)));
}

void ClassesController::clampSelections()
{
    // With no classes left, the class index becomes -1.
    if (m_class >= m_classes.count())
        m_class = m_classes.count() - 1;
    const int members = m_classes.userCountAtClassIndex(m_class);
    if (m_member >= members)
        m_member = members - 1;
    // A class that has members always gets one selected, even when the member selection was empty.
    if (m_member < 0 && members > 0)
        m_member = 0;
}

bool ClassesController::addClass(const std::string& name)
{
    if (name.empty())
        return false;
    // The class is added to the panel's list and logged as a change, then saved at once. Deletions
    // and assignments, by contrast, wait for the OK button.
    m_classes.addClass(name);
    m_changes.push_back({Change::AddClass, name, {}});
    selectClass(m_classes.count() - 1);
    if (!save()) {
        tell("ClassesNotSaved", kSeverityCritical);
        return false;
    }
    return true;
}

void ClassesController::deleteClass()
{
    // The name is read before deletion because the change log works by name, and afterwards the
    // index may refer to another class or to none.
    const std::string name = m_classes.getClassNameAtIndex(m_class);
    if (!m_classes.deleteClassAtIndex(m_class))
        return;
    m_changes.push_back({Change::DeleteClass, name, {}});
    clampSelections();
    // Re-selecting the clamped class resets the member selection to that class's first member.
    selectClass(m_class);
}

void ClassesController::assignUser()
{
    if (m_user < 0 || m_class < 0)
        return;
    const std::string& user = m_users[static_cast<size_t>(m_user)];
    if (!m_classes.addUser(user, m_class))
        return;
    m_changes.push_back({Change::Assign, m_classes.getClassNameAtIndex(m_class), user});
    // The new member is appended last, so it becomes the selected member.
    m_member = m_classes.userCountAtClassIndex(m_class) - 1;
}

void ClassesController::deleteUserFromClass()
{
    std::string user;
    // A selected member of the class is removed in preference to the selected reader of the full
    // list. removeUser takes no class, so the change is logged without a class name.
    if (m_member >= 0)
        user = m_classes.getUserAtIndex(m_member, m_class);
    else if (m_user >= 0)
        user = m_users[static_cast<size_t>(m_user)];
    else
        return;
    if (m_classes.removeUser(user))
        m_changes.push_back({Change::Unassign, {}, user});
    clampSelections();
}

bool ClassesController::okButton()
{
    if (save())
        return true;
    tell("ClassesNotSaved", kSeverityCritical);
    return false;
}

bool ClassesController::save()
{
    Classes stored(m_admin);
    // The change log is replayed in order on the class file as freshly read, and each class is
    // looked up by name. A change whose class no longer exists there is skipped, and a class
    // already present is not added twice.
    const bool saved = stored.updateFromFile([this](Classes& c) {
        for (const Change& change : m_changes) {
            const std::optional<int> index = c.indexOfClass(change.className);
            switch (change.kind) {
            case Change::AddClass:
                if (!index)
                    c.addClass(change.className);
                break;
            case Change::DeleteClass:
                if (index)
                    c.deleteClassAtIndex(*index);
                break;
            case Change::Assign:
                if (index)
                    c.addUser(change.user, *index);
                break;
            case Change::Unassign:
                c.removeUser(change.user);
                break;
            }
        }
    });
    if (!saved)
        return false;  // the panel keeps its list and its changes for the next try
    m_changes.clear();
    // Show the list as stored, with the same class and member selected.
    const std::string selected = m_classes.getClassNameAtIndex(m_class);
    const std::string member = m_classes.getUserAtIndex(m_member, m_class);
    m_classes.readClassDB();
    const std::optional<int> index = m_classes.indexOfClass(selected);
    selectClass(index ? *index : m_class);
    const std::vector<std::string> members = this->members();
    const auto it = std::find(members.begin(), members.end(), member);
    if (it != members.end())
        m_member = static_cast<int>(it - members.begin());
    clampSelections();
    return true;
}

// --- removing readers ---------------------------------------------------------------------------

void RemoveUsersController::initialize()
{
    // Starts in single-reader mode with the first reader and the first class selected.
    mode = kSelectedUser;
    reloadUsers();
    m_classes.init();
    m_class = firstRowOf(m_classes.list().size());
}

void RemoveUsersController::reloadUsers()
{
    m_users = listUsers(UsersUtils::kAllUsers, m_admin);
    m_user = firstRowOf(m_users.size());
}

void RemoveUsersController::selectUser(int row)
{
    m_user = validRow(row, m_users.size());
}

void RemoveUsersController::selectClass(int row)
{
    m_class = validRow(row, m_classes.list().size());
}

bool RemoveUsersController::performRemoveButton()
{
    // The default branch removes every reader. Each branch asks for confirmation first and returns
    // false, removing nothing, when it is declined.
    switch (mode) {
    case kSelectedUser: {
        if (m_user < 0) {
            tell("NoUsersToRemoveErr", kSeverityInformational);
            return false;
        }
        const std::string user = m_users[static_cast<size_t>(m_user)];
        if (!askYes("RemoveUser", {user}))
            return false;
        m_classes.removeUserFromDisk(user);
        break;
    }
    case kClassUsers: {
        if (m_class < 0) {
            tell("NoClassesErr", kSeverityInformational);
            return false;
        }
        const std::string name = m_classes.getClassNameAtIndex(m_class);
        if (!askYes("RemoveUsersInClass", {name}))
            return false;
        m_classes.removeUsersInClassFromDisk(name);
        break;
    }
    default: {
        if (m_users.empty()) {
            tell("NoUsersToRemoveErr", kSeverityInformational);
            return false;
        }
        if (!askYes("RemoveAllUsers"))
            return false;
        m_classes.removeAllUsersFromDisk();
        break;
    }
    }
    // Readers that could not be removed are reported together in one alert, but the method goes on
    // and still returns true.
    if (!m_classes.notRemoved().empty())
        tellAbout("UsersNotRemoved", joinNames(m_classes.notRemoved()), kSeverityCritical);
    const std::vector<std::string> before = m_users;
    reloadUsers();
    std::vector<std::string> removed;
    // Removed readers are found by comparing the list before and after the reload. A reader counts
    // as removed only when it no longer appears.
    for (const std::string& user : before)
        if (std::find(m_users.begin(), m_users.end(), user) == m_users.end())
            removed.push_back(user);
    // Out of their classes in the file as it is now, so that what another
    // panel saved since this one opened stays.
    Classes stored(m_admin);
    if (!stored.updateFromFile([&removed](Classes& c) {
            for (const std::string& user : removed)
                c.removeUser(user);
        }))
        tell("ClassesNotSaved", kSeverityCritical);
    else
        m_classes.readClassDB();
    // The panel's class list is re-read only when the file was saved. Either way, the class
    // selection is kept within the list, or set to -1 when the list is empty.
    if (m_class >= m_classes.count())
        m_class = m_classes.count() - 1;
    return true;
}

// --- passwords ----------------------------------------------------------------------------------

void RemovePasswordController::initialize()
{
    m_users = listUsers(UsersUtils::kUsersWithPassword, m_admin);
    m_user = firstRowOf(m_users.size());
}

void RemovePasswordController::selectUser(int row)
{
    m_user = validRow(row, m_users.size());
}

bool RemovePasswordController::removePasswordButton()
{
    if (m_user < 0) {
        tell("UserNotSelectedErr", kSeverityInformational);
        return false;
    }
    const std::string user = m_users[static_cast<size_t>(m_user)];
    if (!askYes("RemoveUserPassword", {user}))
        return false;
    // The result of the deletion is not used. After the list is reloaded, whether the password
    // still exists is what decides failure.
    m_admin.deletePasswordFile(user);
    // Reloading leaves the list showing only readers who still have a password, with the first one
    // selected.
    initialize();
    if (m_admin.doesPasswordExistForUser(user)) {
        logLine("The password of \"" + user + "\" could not be removed");
        tellAbout("PasswordNotRemoved", user, kSeverityCritical);
        return false;
    }
    return true;
}

} // namespace qor
