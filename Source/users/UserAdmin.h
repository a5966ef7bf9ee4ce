#pragma once
// The rules of the administrator's reader panels: adding readers, the
// classes, removing readers and clearing passwords. Each Qt panel in ui/
// drives one of these controllers. The user lists are snapshots taken
// when a panel is prepared and refreshed from the disk after each change,
// so a panel lists only readers whose folders exist.

#include "users/Classes.h"

#include <string>
#include <vector>

namespace qor {

class QorAdmin;

// The administrator commands run their panels only for the administrator;
// anyone else is told "AdminOnly" and nothing runs.
bool adminCheckOK(const QorAdmin& admin);

// Adding readers one at a time.
class AddUserController {
public:
    explicit AddUserController(QorAdmin& admin) : m_admin(admin) {}

    // Lists the readers (the administrator left out), empties the fields,
    // and lets the reader choose the password (the fields are disabled).
    void initialize();
    // Refreshes the list from the disk (after an import).
    void reloadUsers();
    const std::vector<std::string>& users() const { return m_users; }

    std::string userName, password1, password2;
    // The administrator sets the password (else the reader, at the first
    // logon); the password fields are enabled only then.
    bool adminCreatesPassword = false;
    bool passwordFieldsEnabled() const { return adminCreatesPassword; }

    // Adds the reader of the fields. On a fault it tells which and the
    // name field takes the focus again; on success the reader is listed,
    // the fields are emptied and the name field takes the focus.
    bool addUserButton();

private:
    QorAdmin& m_admin;
    std::vector<std::string> m_users;
};

// The class-name panel: "" when the name can be used, else its "Error" key.
std::string checkClassName(const std::string& name, const Classes& classes);

// Assigning readers to classes.
class ClassesController {
public:
    explicit ClassesController(QorAdmin& admin) : m_admin(admin), m_classes(admin) {}

    // Lists the readers and the classes (cleaning the file) and selects the
    // first row of each table and the first member.
    void initialize();
    const std::vector<std::string>& users() const { return m_users; }
    const Classes& classes() const { return m_classes; }
    // The members of the class selected.
    std::vector<std::string> members() const;

    int selectedUser() const { return m_user; }
    int selectedClass() const { return m_class; }
    int selectedMember() const { return m_member; }
    void selectUser(int row);
    // Selects a class and its first member.
    void selectClass(int row);
    void selectMember(int row);

    bool assignEnabled() const { return !m_users.empty(); }
    bool deleteClassEnabled() const { return m_classes.count() > 0; }
    bool deleteMemberEnabled() const { return m_classes.userCountAtClassIndex(m_class) > 0; }

    // A class named in the class-name panel ("" for Cancel) is appended and
    // the file written at once (with the changes made so far). False when
    // nothing was added or it could not be saved (told).
    //
    // Every write makes this panel's changes, by name, on the file as it
    // is then, so changes saved meanwhile from another panel (another
    // process) are kept; the panel then shows the list as stored.
    bool addClass(const std::string& name);
    // Removes the selected class (written by OK).
    void deleteClass();
    // Puts the selected reader into the selected class, out of any other.
    void assignUser();
    // Takes the member selected in the members table out of the class; with
    // none selected, the reader selected in the readers table out of its class.
    void deleteUserFromClass();
    // Writes the classes; false when they could not be saved (told).
    bool okButton();

private:
    // A change made in this panel, replayed by name on the file at a write.
    struct Change {
        enum Kind : uint8_t { AddClass, DeleteClass, Assign, Unassign } kind;
        std::string className;
        std::string user;
    };

    void clampSelections();
    bool save();

    QorAdmin& m_admin;
    Classes m_classes;
    std::vector<Change> m_changes;  // not written yet
    std::vector<std::string> m_users;
    int m_user = -1;
    int m_class = -1;
    int m_member = -1;
};

// Removing readers: the selected one, the members of a class, or everybody.
class RemoveUsersController {
public:
    enum Mode { kSelectedUser = 0, kClassUsers = 1, kAllUsers = 2 };

    explicit RemoveUsersController(QorAdmin& admin) : m_admin(admin), m_classes(admin) {}

    // Lists the readers and classes; the first mode and the first rows.
    void initialize();
    const std::vector<std::string>& users() const { return m_users; }
    const Classes& classes() const { return m_classes; }

    int mode = kSelectedUser;
    int selectedUser() const { return m_user; }
    int selectedClass() const { return m_class; }
    void selectUser(int row);
    void selectClass(int row);

    // Asks, then removes by the mode; afterwards the removed readers are
    // taken out of their classes in the file as it is then, and the readers
    // listed afresh. Readers that could not be removed are told. False when
    // nothing was removed.
    bool performRemoveButton();

private:
    void reloadUsers();

    QorAdmin& m_admin;
    Classes m_classes;
    std::vector<std::string> m_users;
    int m_user = -1;
    int m_class = -1;
};

// Clearing a reader's password: the readers that have one.
class RemovePasswordController {
public:
    explicit RemovePasswordController(QorAdmin& admin) : m_admin(admin) {}

    void initialize();
    const std::vector<std::string>& users() const { return m_users; }
    int selectedUser() const { return m_user; }
    void selectUser(int row);

    // Asks, then removes the reader's password and lists the readers again.
    bool removePasswordButton();

private:
    QorAdmin& m_admin;
    std::vector<std::string> m_users;
    int m_user = -1;
};

} // namespace qor
