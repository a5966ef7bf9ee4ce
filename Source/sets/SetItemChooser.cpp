/*
 * Keeps the selection state of a dialog that picks a set and then one item of it, using two
 * catalogue factories. initialize() must run first: it rebuilds the set catalogue and restores the
 * set and item stored under the two preference keys. selectSet() and selectItem() move the
 * selection, and ok() writes both names back to the preferences and marks the result.
 */
#include "sets/SetItemChooser.h"

#include "users/CurrentPrefs.h"

namespace qor {

SetItemChooser::SetItemChooser(CurrentPrefs& prefs, std::string setPrefKey, std::string itemPrefKey,
                               SetCatalogue makeSets, ItemCatalogue makeItems, std::string externalFolder)
    : m_prefs(prefs), m_setKey(std::move(setPrefKey)), m_itemKey(std::move(itemPrefKey)),
      m_makeSets(std::move(makeSets)), m_makeItems(std::move(makeItems)),
      m_external(std::move(externalFolder)), m_sets(std::make_unique<QorCat>())
{
}

void SetItemChooser::freshSets()
{
    // A missing factory or a null catalogue becomes an empty one, so m_sets is never null after
    // this.
    m_sets = m_makeSets ? m_makeSets(m_external) : nullptr;
    if (!m_sets)
        m_sets = std::make_unique<QorCat>();
}

void SetItemChooser::initialize()
{
    m_bResult = false;
    freshSets();
    m_nSet = m_sets->indexOfEqualString(m_prefs.stringValue(m_setKey));
    // A stored set that is absent falls back to the first set, or to -1 when there are no sets.
    if (m_nSet < 0)
        m_nSet = m_sets->count() > 0 ? 0 : -1;
    loadItems(m_prefs.stringValue(m_itemKey));
}

void SetItemChooser::loadItems(const std::string& preferred)
{
    // With no set selected, m_items stays null and m_nItem stays -1, which keeps okEnabled()
    // false.
    m_items.reset();
    m_nItem = -1;
    if (m_nSet < 0)
        return;
    if (m_makeItems)
        m_items = m_makeItems(m_sets->getStringAtIndex(m_nSet), m_external);
    if (!m_items)
        m_items = std::make_unique<QorCat>();
    // The stored item is looked up only on the first load. Changing the set passes an empty name,
    // so the first item of the new set is selected.
    m_nItem = preferred.empty() ? -1 : m_items->indexOfEqualString(preferred);
    if (m_nItem < 0 && m_items->count() > 0)
        m_nItem = 0;
}

void SetItemChooser::selectSet(int index)
{
    // Re-choosing the current set returns early, so its item selection is not reset to the first
    // item.
    if (!m_sets->validIndex(index) || index == m_nSet)
        return;
    m_nSet = index;
    loadItems({});
}

void SetItemChooser::selectItem(int index)
{
    if (m_items && m_items->validIndex(index))
        m_nItem = index;
}

bool SetItemChooser::okEnabled() const
{
    return m_items && m_items->count() > 0 && m_items->validIndex(m_nItem);
}

bool SetItemChooser::ok()
{
    if (!okEnabled())
        return false;
    // The value comes first and the key second in setStringValue.
    m_prefs.setStringValue(m_sets->getStringAtIndex(m_nSet), m_setKey);
    m_prefs.setStringValue(m_items->getStringAtIndex(m_nItem), m_itemKey);
    m_bResult = true;
    return true;
}

std::string SetItemChooser::chosenItemRef() const
{
    // Both results are empty until ok() succeeds, and again after cancel().
    return m_bResult && m_items ? m_items->getFSRefAtIndex(m_nItem) : std::string();
}

std::string SetItemChooser::chosenSetName() const
{
    return m_bResult ? m_sets->getStringAtIndex(m_nSet) : std::string();
}

} // namespace qor
