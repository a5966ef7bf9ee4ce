#pragma once
// The editors' save dialog and remove dialog, for drill texts and for
// comprehension tests: each shows its model (editors/EditorDialogs.h) and
// passes the administrator's choices on.

#include "editors/EditorDialogs.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qor {

class SaveItemPanel : public QDialog {
    Q_OBJECT
public:
    SaveItemPanel(SaveItemDialogModel& model, QWidget* parent = nullptr);

    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* itemList() const { return mItemList; }
    QLineEdit* nameField() const { return mNameEdit; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* newSetButton() const { return mNewSetButton; }

private:
    void showModel();
    void reloadItems();
    void newSet();

    SaveItemDialogModel& m_model;
    QComboBox* mSetMenu = nullptr;
    QListWidget* mItemList = nullptr;
    QLineEdit* mNameEdit = nullptr;
    QPushButton* mOKButton = nullptr;
    QPushButton* mNewSetButton = nullptr;
};

class RemoveItemPanel : public QDialog {
    Q_OBJECT
public:
    RemoveItemPanel(RemoveItemDialogModel& model, QWidget* parent = nullptr);

    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* itemList() const { return mItemList; }
    QPushButton* removeButton() const { return mRemoveButton; }

private:
    void reloadItems();

    RemoveItemDialogModel& m_model;
    QComboBox* mSetMenu = nullptr;
    QListWidget* mItemList = nullptr;
    QPushButton* mRemoveButton = nullptr;
};

// The save dialog over a set and a name (either may be absent): the set
// and name chosen with OK.
std::optional<EditorItem> runSaveItemPanel(QWidget* parent, const EditorKind& kind, const std::string& externalFolder,
                                           const std::optional<std::string>& set,
                                           const std::optional<std::string>& name);

// The remove dialog of a kind, run modally.
void runRemoveItemPanel(QWidget* parent, const EditorKind& kind,
                        const std::string& externalFolder = ObjUtils::externalPath());

} // namespace qor
