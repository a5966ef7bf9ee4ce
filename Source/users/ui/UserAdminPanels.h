/*
 * Declares the modal dialogs the administrator uses to manage readers: adding them one by one or
 * from a list file, grouping them into classes, removing them, and clearing passwords. Each panel
 * owns the controller or importer it drives and holds plain pointers to its child widgets, which
 * stay null until the panel builds them. Callers construct a panel, call initialize() where it has
 * one (CreateClassPanel has none), then exec() it. The list file is chosen through a
 * ChooseListFile function, so a fixed path can replace the platform's open panel. The widget
 * accessors let the tests click the children directly.
 */
#pragma once
// The administrator's reader panels: thin Qt faces over the controllers
// of users/UserAdmin.h and the list import of users/UserListImport.h.

#include "users/UserAdmin.h"
#include "users/UserListImport.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

// Forward declarations are enough because the panels only hold pointers to these widgets, which
// keeps the Qt widget headers out of every includer.
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qor {

// Chooses the list file to import; nothing when the administrator cancels.
using ChooseListFile = std::function<std::optional<std::string>(QWidget* parent)>;
// The platform's open panel, for text files.
std::optional<std::string> chooseListFileWithDialog(QWidget* parent);

// The list-import dialog opened from AddUserPanel under the title "Import User List". After a
// five-line list, the test reads its result label as "Added: 5. Replaced: 0. Left out: 0.".
class ImportUserListPanel : public QDialog {
    Q_OBJECT
public:
    ImportUserListPanel(QorAdmin& admin, ChooseListFile choose, QWidget* parent = nullptr);

    // The semicolon is the delimiter each time the panel is prepared.
    void initialize();
    // Chooses a file and imports it with the delimiter chosen.
    void browseButton();
    // Returns a reference to the member, so it stays valid only while the panel lives; before any
    // browse it is a default-constructed Outcome.
    const UserListImporter::Outcome& lastOutcome() const { return m_outcome; }

    QRadioButton* semicolonRadio() const { return mSemicolon; }
    QRadioButton* tabRadio() const { return mTab; }
    QPushButton* browseButtonWidget() const { return mBrowseButton; }
    QLabel* resultLabel() const { return mResult; }

private:
    UserListImporter m_importer;
    // runAddUserPanel puts chooseListFileWithDialog here when its caller passes an empty chooser.
    ChooseListFile m_choose;
    UserListImporter::Outcome m_outcome;
    QRadioButton* mSemicolon = nullptr;
    QRadioButton* mTab = nullptr;
    QPushButton* mBrowseButton = nullptr;
    QLabel* mResult = nullptr;
};

// The panel keeps the password fields disabled while the "user creates" radio is checked, which is
// its starting state. A successful add clears the fields and returns focus to the name. A name
// that matches an existing one ignoring case alerts "UserNameExists" and is left in the field.
class AddUserPanel : public QDialog {
    Q_OBJECT
public:
    AddUserPanel(QorAdmin& admin, ChooseListFile choose, QWidget* parent = nullptr);

    void initialize();
    // A non-const reference, so a caller can inspect or change the controller's state between
    // events.
    AddUserController& controller() { return m_controller; }

    QLineEdit* userNameField() const { return mUserName; }
    QLineEdit* password1Field() const { return mPassword1; }
    QLineEdit* password2Field() const { return mPassword2; }
    QRadioButton* adminCreatesRadio() const { return mAdminCreatePassword; }
    QRadioButton* userCreatesRadio() const { return mUserCreatePassword; }
    QTableView* userTable() const { return mUserListTableView; }
    QPushButton* addButton() const { return mAddButton; }
    QPushButton* importButton() const { return mImportButton; }

private:
    void addUserButton();
    void runImport();
    void showState();

    // Held by reference, so the QorAdmin must outlive the panel.
    QorAdmin& m_admin;
    AddUserController m_controller;
    // Kept to hand to the import dialog this panel opens.
    ChooseListFile m_choose;
    QLineEdit* mUserName = nullptr;
    QLineEdit* mPassword1 = nullptr;
    QLineEdit* mPassword2 = nullptr;
    QRadioButton* mAdminCreatePassword = nullptr;
    QRadioButton* mUserCreatePassword = nullptr;
    QTableView* mUserListTableView = nullptr;
    QPushButton* mAddButton = nullptr;
    QPushButton* mImportButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

// The class-name panel: the name, or "" when cancelled.
class CreateClassPanel : public QDialog {
    Q_OBJECT
public:
    // The test shows that a name matching an existing class ignoring case ("a" against "A") shows
    // "DuplicateName" in the error line, and that the next edit of the field hides it again.
    CreateClassPanel(const Classes& classes, QWidget* parent = nullptr);

    std::string className() const { return m_name; }
    QLineEdit* nameField() const { return mClassNameText; }
    QLabel* errorLine() const { return mErrorMessageText; }
    QPushButton* createButton() const { return mCreateButton; }

private:
    void tryCreate();

    // A reference to the caller's Classes, which must outlive this panel.
    const Classes& m_classes;
    std::string m_name;
    QLineEdit* mClassNameText = nullptr;
    QLabel* mErrorMessageText = nullptr;
    QPushButton* mCreateButton = nullptr;
    QPushButton* mCancelButton = nullptr;
};

// Shows readers, classes and the members of the selected class. In the test a new class is written
// to disk at once, while member moves reach the disk only when OK is pressed.
class AddToClassesPanel : public QDialog {
    Q_OBJECT
public:
    // `askName` runs the class-name panel; by default a CreateClassPanel.
    using AskClassName = std::function<std::string(QWidget* parent, const Classes& classes)>;
    AddToClassesPanel(QorAdmin& admin, QWidget* parent = nullptr, AskClassName askName = {});

    void initialize();
    ClassesController& controller() { return m_controller; }

    QTableView* userTable() const { return mUserTableView; }
    QTableView* classTable() const { return mClassTableView; }
    QTableView* memberTable() const { return mUsersInClassTableView; }
    QPushButton* addClassButton() const { return mAddClassButton; }
    QPushButton* deleteClassButton() const { return mDeleteClassButton; }
    QPushButton* assignButton() const { return mAssignButton; }
    QPushButton* deleteMemberButton() const { return mDeleteMemberButton; }
    QPushButton* okButton() const { return mOKButton; }

private:
    void reload();
    void reloadMembers();

    ClassesController m_controller;
    AskClassName m_askName;
    QTableView* mUserTableView = nullptr;
    QTableView* mClassTableView = nullptr;
    QTableView* mUsersInClassTableView = nullptr;
    QPushButton* mAddClassButton = nullptr;
    QPushButton* mDeleteClassButton = nullptr;
    QPushButton* mAssignButton = nullptr;
    QPushButton* mDeleteMemberButton = nullptr;
    QPushButton* mOKButton = nullptr;
    QPushButton* mCancelButton = nullptr;
};

class RemoveUserPanel : public QDialog {
    Q_OBJECT
public:
    explicit RemoveUserPanel(QorAdmin& admin, QWidget* parent = nullptr);

    void initialize();
    RemoveUsersController& controller() { return m_controller; }

    // Indexes mModes directly, so mode must be 0, 1 or 2. The test shows index 0 checked at start
    // and index 1 switching the controller to RemoveUsersController::kClassUsers.
    QRadioButton* modeRadio(int mode) const { return mModes[mode]; }
    QTableView* userTable() const { return mUserListTableView; }
    QTableView* classTable() const { return mClassesListTableView; }
    QPushButton* removeButton() const { return mRemoveButton; }

private:
    void reload();

    RemoveUsersController m_controller;
    // The three mode radios, zero-initialised so they read null until built.
    QRadioButton* mModes[3] = {};
    QTableView* mUserListTableView = nullptr;
    QTableView* mClassesListTableView = nullptr;
    QPushButton* mRemoveButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

// The test shows that its table lists only readers who have a password, and that the administrator
// is left out even when they have one.
class RemoveUserPasswordPanel : public QDialog {
    Q_OBJECT
public:
    explicit RemoveUserPasswordPanel(QorAdmin& admin, QWidget* parent = nullptr);

    void initialize();
    RemovePasswordController& controller() { return m_controller; }
    QTableView* userTable() const { return mUserListTableView; }
    QPushButton* removeButton() const { return mRemoveButton; }

private:
    void reload();

    RemovePasswordController m_controller;
    QTableView* mUserListTableView = nullptr;
    QPushButton* mRemoveButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

} // namespace qor
