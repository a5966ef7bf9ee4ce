/*
 * Holds the state of the save and remove dialogs. Each model keeps a catalogue of sets and a
 * catalogue of the selected set's items, both built for the editor's kind by editorSets and
 * editorItems, plus a selected row for each, where -1 means none. Reloading the sets, or choosing
 * another set, rebuilds the item catalogue and resets the item row, so that row always refers to
 * the current list. The save model's ok() and the remove model's remove() check before they act,
 * and they report a refusal as a QorAlert message key.
 */
#include "editors/EditorDialogs.h"

#include "base/Encoding.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>

namespace qor {

namespace {

// items() returns this when there is no item catalogue. It is static so that the reference it
// returns stays valid after the call.
const std::vector<std::string>& noItems()
{
    static const std::vector<std::string> none;
    return none;
}

} // namespace

// --- the save dialog -------------------------------------------------------------------------

SaveItemDialogModel::SaveItemDialogModel(const EditorKind& kind, std::string externalFolder)
    : m_kind(kind), m_external(std::move(externalFolder)), m_sets(std::make_unique<QorCat>())
{
}

// Re-reads the sets from disk and selects the one named by select, matched as indexOfEqualString
// matches ("class texts" finds "Class Texts" in the tests). If the name is absent or not given,
// the first set is selected, or -1 when there are none. The items are then reloaded to match.
void SaveItemDialogModel::loadSets(const std::optional<std::string>& select)
{
    m_sets = editorSets(m_kind, m_external);
    m_nSet = m_sets->count() > 0 ? 0 : -1;
    if (select) {
        const int found = m_sets->indexOfEqualString(*select);
        if (found >= 0)
            m_nSet = found;
    }
    loadItems();
}

// The old list is dropped before the set is checked, so with no set items() is empty and the row
// is -1. Otherwise the first item is selected, or -1 when the set is empty.
void SaveItemDialogModel::loadItems()
{
    m_items.reset();
    m_nItem = -1;
    if (m_nSet < 0)
        return;
    m_items = editorItems(m_kind, m_sets->getStringAtIndex(m_nSet), m_external);
    m_nItem = m_items->count() > 0 ? 0 : -1;
}

// Clears the previous result and edited item, because one model may be initialized several times.
// The edited item is recorded only when both set and name are given, and ok() later compares the
// typed name against it.
void SaveItemDialogModel::initializeSetName(const std::optional<std::string>& set,
                                            const std::optional<std::string>& name)
{
    m_bResult = false;
    m_editing.reset();
    if (set && name)
        m_editing = EditorItem{*set, *name};
    loadSets(set);
    m_field = name.value_or("");
    // The field keeps the name as given, while the row is the catalogue's matching entry; for
    // example, "TUESDAY" selects row 1, "Tuesday".
    if (name && m_items) {
        const int row = m_items->indexOfEqualString(*name);
        if (row >= 0)
            m_nItem = row;
    }
}

const std::vector<std::string>& SaveItemDialogModel::items() const
{
    return m_items ? m_items->names() : noItems();
}

// Choosing the set that is already selected does nothing, so the current item row is kept instead
// of being reset to the first.
void SaveItemDialogModel::selectSet(int index)
{
    if (!m_sets->validIndex(index) || index == m_nSet)
        return;
    m_nSet = index;
    loadItems();
}

void SaveItemDialogModel::selectItem(int index)
{
    if (m_items && m_items->validIndex(index))
        m_nItem = index;
}

// Re-reads the catalogue so the folder that was just made appears and is selected. The name field
// is not touched.
void SaveItemDialogModel::setCreated(const std::string& setName)
{
    loadSets(setName);
}

std::string SaveItemDialogModel::chosenSet() const
{
    return m_nSet >= 0 ? m_sets->getStringAtIndex(m_nSet) : std::string();
}

// The checks run in order and stop at the first failure, each showing one alert: no set, a
// read-only set, the kind's name rule, then the replace question, where an answer of 1 means Yes.
// m_bResult becomes true only after every check has passed.
bool SaveItemDialogModel::ok()
{
    if (m_nSet < 0) {
        QorAlert::showErrorKey("NoSetChosen");
        return false;
    }
    const std::string set = chosenSet();
    if (ObjUtils::readOnlyName(set)) {
        QorAlert::showErrorKey("ReadOnlySet");
        return false;
    }
    if (const std::string key = itemNameRuleKey(m_kind, m_field); !key.empty()) {
        QorAlert::showErrorKey(key);
        return false;
    }
    // Saving the edited item back under its own set and name, with letter case ignored, is not a
    // replacement, so no question is asked; for example, editing "Monday" and typing "MONDAY".
    const bool editedItem =
        m_editing && equalIgnoringCase(m_editing->set, set) && equalIgnoringCase(m_editing->name, m_field);
    if (!editedItem && editorItemExists(m_kind, m_external, set, m_field)) {
        const int answer = QorAlert::message(localizedFormat("ReplaceItem", table::kError, {m_field, set}),
                                             kAlertYesNo, kSeverityInformational);
        if (answer != 1)
            return false;
    }
    m_bResult = true;
    return true;
}

// --- the remove dialog -----------------------------------------------------------------------

RemoveItemDialogModel::RemoveItemDialogModel(const EditorKind& kind, std::string externalFolder)
    : m_kind(kind), m_external(std::move(externalFolder)), m_sets(std::make_unique<QorCat>())
{
}

// Unlike the save dialog, it preselects no set: the first set and its first item are selected.
void RemoveItemDialogModel::initialize()
{
    m_sets = editorSets(m_kind, m_external);
    m_nSet = m_sets->count() > 0 ? 0 : -1;
    loadItems(0);
}

// row is clamped to the last item. For example, after removing row 1 of two items, one item is
// left and min(1, 0) selects row 0.
void RemoveItemDialogModel::loadItems(int row)
{
    m_items.reset();
    m_nItem = -1;
    if (m_nSet < 0)
        return;
    m_items = editorItems(m_kind, m_sets->getStringAtIndex(m_nSet), m_external);
    if (m_items->count() > 0)
        m_nItem = std::min(row, m_items->count() - 1);
}

const std::vector<std::string>& RemoveItemDialogModel::items() const
{
    return m_items ? m_items->names() : noItems();
}

// Unlike the save dialog, choosing the current set again reloads it and selects the first row.
void RemoveItemDialogModel::selectSet(int index)
{
    if (!m_sets->validIndex(index))
        return;
    m_nSet = index;
    loadItems(0);
}

void RemoveItemDialogModel::selectItem(int index)
{
    if (m_items && m_items->validIndex(index))
        m_nItem = index;
}

bool RemoveItemDialogModel::removeEnabled() const
{
    return m_items && m_items->validIndex(m_nItem);
}

// With nothing selected it returns false with no alert. It passes the listed file reference rather
// than the name, so when two names differ only in letter case, only the selected file is removed.
// The list is reloaded even after a failed removal, so it shows what is now on disk.
bool RemoveItemDialogModel::remove()
{
    if (!removeEnabled())
        return false;
    const std::string set = m_sets->getStringAtIndex(m_nSet);
    if (ObjUtils::readOnlyName(set)) {
        QorAlert::showErrorKey("ReadOnlySet");
        return false;
    }
    const std::string name = m_items->getStringAtIndex(m_nItem);
    if (QorAlert::message(localizedFormat("RemoveCompTest", table::kError, {name}), kAlertYesNo,
                          kSeverityInformational) != 1)
        return false;
    const bool removed = removeEditorItem(m_kind, m_external, set, m_items->getFSRefAtIndex(m_nItem));
    if (!removed)
        QorAlert::message(localizedFormat("RemoveItemErr", table::kError, {name}), kAlertOK,
                          kSeverityInformational);
    loadItems(m_nItem);
    return removed;
}

} // namespace qor
