/*
 * Holds the logic of the select, add-or-replace and remove custom option dialogs, over a shared
 * base that lists the option sets and loads the chosen set's options. initializeSets and chooseSet
 * load a CustomOptionsFilesList and then call the virtual setLoaded, where each dialog picks its
 * starting row or name from the LastCustOption preference. Select applies the chosen record, saves
 * both preferences and posts notifications. Add only records the chosen names, while
 * storeCustomOption writes and reports errors. Remove asks, deletes and reloads.
 */
#include "sets/CustomOptionsDialogs.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "display/CurrentOptions.h"
#include "sets/SetDialogs.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"
#include "users/CurrentPrefs.h"

namespace qor {

// --- the shared set pop-up ----------------------------------------------------------------

CustomOptionsSetChooser::CustomOptionsSetChooser(std::string externalFolder)
    : m_external(std::move(externalFolder))
{
}

void CustomOptionsSetChooser::initializeSets(std::string_view preferredSet)
{
    // Rebuilds the catalogue from disk and drops any previous list and selection, so an empty scan
    // leaves no stale rows.
    m_sets = CustomOptionsSets(m_external);
    m_list.reset();
    m_selectedSet = -1;
    // With no sets, setLoaded still runs with m_list null, so rowOf gives -1 to subclasses.
    if (m_sets.count() == 0) {
        setLoaded();
        return;
    }
    int i = m_sets.indexOfEqualString(preferredSet);
    // An unknown preferred name falls back to the first set; for example, "nothing like it"
    // selects index 0.
    chooseSet(i < 0 ? 0 : i);
}

std::string CustomOptionsSetChooser::selectedSetName() const
{
    return m_sets.getStringAtIndex(m_selectedSet);
}

void CustomOptionsSetChooser::chooseSet(int index)
{
    // An invalid index keeps the current set and list and calls no setLoaded.
    if (!m_sets.validIndex(index))
        return;
    m_selectedSet = index;
    // The set file is always read anew, so reloading the same index after a removal shows the file
    // as it is now.
    m_list = std::make_unique<CustomOptionsFilesList>(m_sets.getStringAtIndex(index), m_external);
    setLoaded();
}

std::vector<std::string> CustomOptionsSetChooser::optionNames() const
{
    std::vector<std::string> out;
    if (m_list)
        for (int i = 0; i < m_list->count(); ++i)
            out.push_back(m_list->stringAtIndex(i));
    return out;
}

int CustomOptionsSetChooser::rowOf(std::string_view storedName) const
{
    // A missing list or an empty set gives -1. Otherwise a name that is absent, or that fails
    // conversion, gives row 0; for example, "b" in the standard set gives 0.
    if (!m_list || m_list->count() == 0)
        return -1;
    int i = m_list->indexOfEqualString(storedName);
    return i < 0 ? 0 : i;
}

// --- select -----------------------------------------------------------------------------------

SelectCustomOptionsModel::SelectCustomOptionsModel(CurrentPrefs& prefs, CurrentOptions& options,
                                                   NotificationBus& bus, std::string externalFolder)
    : CustomOptionsSetChooser(std::move(externalFolder)), m_prefs(prefs), m_options(options), m_bus(bus)
{
}

void SelectCustomOptionsModel::initialize()
{
    initializeSets(m_prefs.stringValue(kLastCustOptSetKey));
}

void SelectCustomOptionsModel::setLoaded()
{
    // The last applied option is preselected in whichever set loaded. An empty set gives -1, and
    // ok() then refuses.
    m_selectedRow = rowOf(m_prefs.stringValue(kLastCustOptionKey));
}

bool SelectCustomOptionsModel::ok()
{
    // A null list or an out-of-range row yields no record, and ok fails before any side effect.
    const OptionFileRec* rec = m_list ? m_list->optionFileRecFromIndex(m_selectedRow) : nullptr;
    if (!rec)
        return false;
    // The unit posted below comes from this copy of the applied record.
    OptionsRecord options = rec->options;
    // The options apply at once; when they cannot be stored the reader is told.
    if (const int status = m_options.setOptions(options); status != fs::kNoErr)
        alertOptionsNotSaved(status);
    // The preferences are stored even when setOptions failed, so the dialog reopens on this
    // option.
    m_prefs.setStringValue(selectedSetName(), kLastCustOptSetKey);
    m_prefs.setStringValue(m_list->stringAtIndex(m_selectedRow), kLastCustOptionKey);
    // The notifications follow in this fixed order. The second one carries the unit as its integer
    // payload.
    m_bus.post(note::kScreenSizeUpdate);
    m_bus.post(note::kTargetSpeedUnit, static_cast<int>(options.unit));
    m_bus.post(note::kTargetSpeedLimits);
    m_bus.post(note::kUpdateTargetSpeed);
    m_bus.post(note::kOptionsUpdate);
    return true;
}

// --- add or replace ------------------------------------------------------------------------------

AddOrReplaceCustomOptionsModel::AddOrReplaceCustomOptionsModel(CurrentPrefs& prefs,
                                                               std::string externalFolder)
    : CustomOptionsSetChooser(std::move(externalFolder)), m_prefs(prefs)
{
}

void AddOrReplaceCustomOptionsModel::initialize(std::string_view setName)
{
    // Clears the previous run's outcome, so a reopened dialog does not report an earlier YES.
    m_result = false;
    m_optionName.clear();
    m_setName.clear();
    initializeSets(setName);
}

void AddOrReplaceCustomOptionsModel::setLoaded()
{
    int row = rowOf(m_prefs.stringValue(kLastCustOptionKey));
    // row is -1 only for a missing or empty list. Otherwise it is the match or the first option;
    // for example, "b" in Mine.
    m_initialName = row < 0 ? std::string() : m_list->stringAtIndex(row);
}

bool AddOrReplaceCustomOptionsModel::ok(std::string_view optionName)
{
    // With no selected set (an empty catalogue), OK does nothing and shows nothing.
    if (m_selectedSet < 0)
        return false;
    if (optionName.empty()) {
        showNamingError("BlankName");
        return false;
    }
    // The names are only recorded here. The write is left to storeCustomOption with these values.
    m_optionName = std::string(optionName);
    m_setName = selectedSetName();
    m_result = true;
    return true;
}

int storeCustomOption(const CustomOptionsFiles& files, std::string_view optionName, std::string_view setName,
                      const OptionsRecord& current)
{
    // addOption's code is returned unchanged after any message, so callers can act on it.
    int rc = files.addOption(optionName, setName, current);
    switch (rc) {
    case fs::kNoErr:
    case fs::kDuplicateName: // the set keeps the option it has
        break;
    case fs::kAccessDenied:
        showNamingError("ReadOnlySet");
        break;
    case fs::kBadName:
        // kBadName also comes from a name that fails conversion to Mac OS Roman or becomes empty.
        // Only a truly empty input gets BlankName.
        showNamingError(optionName.empty() ? "BlankName" : "BadSetName");
        break;
    case fs::kFileNotFound:
        QorAlert::message(missingOptionSetMessage(setName), kAlertOK, kSeverityWarning);
        break;
    default:
        QorAlert::displayOSErr(rc, 256);
        break;
    }
    return rc;
}

// --- remove -------------------------------------------------------------------------------------------

RemoveCustomOptionsModel::RemoveCustomOptionsModel(CurrentPrefs& prefs, std::string externalFolder)
    : CustomOptionsSetChooser(std::move(externalFolder)), m_prefs(prefs)
{
}

void RemoveCustomOptionsModel::initialize()
{
    initializeSets(m_prefs.stringValue(kLastCustOptSetKey));
}

void RemoveCustomOptionsModel::setLoaded()
{
    m_selectedRow = rowOf(m_prefs.stringValue(kLastCustOptionKey));
}

bool RemoveCustomOptionsModel::remove()
{
    // No list, an empty list or an out-of-range row refuses before any prompt.
    if (!m_list || !m_list->validIndex(m_selectedRow))
        return false;
    std::string setName = selectedSetName();
    // Read-only sets are refused before asking, so no confirmation is sought for a removal that
    // would be denied.
    if (ObjUtils::readOnlyName(setName)) {
        showNamingError("ReadOnlySet");
        return false;
    }
    std::string name = m_list->stringAtIndex(m_selectedRow);
    // Only an answer of 1 goes on to remove. Any other answer returns false with the list
    // untouched.
    if (QorAlert::question(localizedFormat("RemoveCompTest", table::kError, {name}), kAlertYesNo) != 1)
        return false;
    int rc = m_list->removeOptionAtIndex(m_selectedRow);
    // Reloaded whether or not removal worked, which reruns setLoaded and recomputes the row from
    // the preference.
    chooseSet(m_selectedSet);
    return rc == fs::kNoErr;
}

} // namespace qor
