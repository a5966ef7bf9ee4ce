#pragma once
// The rules of the editors' save dialog (a set pop-up, the set's items, a
// name field, a new-set button) and of their remove dialog (a set pop-up
// and the set's items), for either kind of item.

#include "editors/EditorKinds.h"
#include "editors/EditorSaveFlow.h"
#include "shell/ObjUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qor {

class SaveItemDialogModel {
public:
    explicit SaveItemDialogModel(const EditorKind& kind, std::string externalFolder = ObjUtils::externalPath());

    const EditorKind& kind() const { return m_kind; }

    // Opens on the item being edited, when there is one: its set selected
    // (else the first set), its row selected and its name in the field.
    // Without a name the field is empty, so OK never takes another item's
    // name unasked.
    void initializeSetName(const std::optional<std::string>& set, const std::optional<std::string>& name);

    const std::vector<std::string>& sets() const { return m_sets->names(); }
    int selectedSet() const { return m_nSet; }
    // The items of the selected set (empty without one).
    const std::vector<std::string>& items() const;
    int selectedItem() const { return m_nItem; }
    const std::string& nameField() const { return m_field; }

    // Another set lists its items, the first selected; the field keeps
    // its text. Selecting a row leaves the field alone.
    void selectSet(int index);
    void selectItem(int index);
    void setNameField(std::string typed) { m_field = std::move(typed); }

    // A set made with the new-set button: a fresh list of sets with the
    // new one selected; the field keeps its text.
    void setCreated(const std::string& setName);

    // OK needs a set.
    bool okEnabled() const { return m_nSet >= 0; }
    // OK: refuses (shown; the dialog stays) no set, a set whose name
    // begins with "#", a name the name rule refuses, and, unless the
    // administrator agrees, a name of another item already in the set.
    // True when the dialog may close with the result.
    bool ok();
    void cancel() { m_bResult = false; }
    bool result() const { return m_bResult; }

    // The chosen set (as the catalogue spells it) and the typed name.
    std::string chosenSet() const;
    const std::string& chosenName() const { return m_field; }

private:
    void loadSets(const std::optional<std::string>& select);
    void loadItems();

    const EditorKind& m_kind;
    std::string m_external;
    std::unique_ptr<QorCat> m_sets;
    std::unique_ptr<QorCat> m_items;
    int m_nSet = -1;
    int m_nItem = -1;
    std::string m_field;
    std::optional<EditorItem> m_editing;  // the item the editor holds
    bool m_bResult = false;
};

class RemoveItemDialogModel {
public:
    explicit RemoveItemDialogModel(const EditorKind& kind, std::string externalFolder = ObjUtils::externalPath());

    const EditorKind& kind() const { return m_kind; }

    // The first set with its items, the first selected.
    void initialize();

    const std::vector<std::string>& sets() const { return m_sets->names(); }
    int selectedSet() const { return m_nSet; }
    const std::vector<std::string>& items() const;
    int selectedItem() const { return m_nItem; }

    void selectSet(int index);
    void selectItem(int index);

    // Remove works on a selected item only.
    bool removeEnabled() const;
    // Remove: a set whose name begins with "#" is refused ("ReadOnlySet");
    // otherwise asks "RemoveCompTest" and on Yes removes the item and lists
    // the set again, the row after it selected. True when it was removed.
    bool remove();

private:
    void loadItems(int row);

    const EditorKind& m_kind;
    std::string m_external;
    std::unique_ptr<QorCat> m_sets;
    std::unique_ptr<QorCat> m_items;
    int m_nSet = -1;
    int m_nItem = -1;
};

} // namespace qor
