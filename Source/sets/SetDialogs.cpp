/*
 * Turns typed set names into error keys, and runs the create, duplicate and delete dialogs for the
 * set kinds through three small models. Each model starts canceled and clears that flag only when
 * its ok() accepts, so a dialog closed any other way yields no name. SetCommands checks the admin,
 * builds a catalogue, and hands the model to a hook that shows the dialog. It then reads the
 * model's result and applies it through SetStorage, turning a non-zero status into a warning that
 * names the set.
 */
#include "sets/SetDialogs.h"

#include "base/NameRule.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"

namespace qor {

// Returns an empty string when the name passes, or else the key of the first rule broken. Blank
// comes first, then a leading '#', then leading white space, then the name checks. For example,
// "#Mine" gives "SetCreate" when creating but "SetImport" when importing a set. The import flag
// only picks between the two white-space keys.
std::string setNameRuleKey(std::string_view name, NamingContext context, bool fileKind)
{
    const bool import = context == NamingContext::ImportSet || context == NamingContext::ImportGameText;
    if (name.empty())
        return "BlankName";
    if (name.front() == '#') {
        if (context == NamingContext::ImportSet)
            return "SetImport";
        if (context == NamingContext::ImportGameText)
            return "GameImport";
        return "SetCreate";
    }
    if (ObjUtils::startsWithBlank(name))
        return import ? "StartWithBlank1" : "StartWithBlank2";
    // A file kind's name must also pass as a file name with the set suffix added, so a name that
    // is valid alone can still fail once the suffix is appended.
    NameProblem p = checkName(name);
    if (p == NameProblem::None && fileKind)
        p = checkName(std::string(name) + "." + kSetFileSuffix);
    return p == NameProblem::None ? std::string() : std::string("BadSetName");
}

void showNamingError(const std::string& key)
{
    QorAlert::showErrorKey(key);
}

namespace {
// Known file-system statuses get fixed sentences that fill the end of the "SetStorageFailed" text.
// Any other status uses the system's message, or "error 7." for status 7 when there is none.
std::string describeStatus(int status)
{
    switch (status) {
    case fs::kFolderNotFound:
        return "the folder that holds these sets is missing.";
    case fs::kDuplicateName:
        return "a set of that name exists already.";
    case fs::kFileNotFound:
        return "the set was not found.";
    case fs::kAccessDenied:
        return "the set ships with Quorlinth.";
    case fs::kBadName:
        return "the name cannot be used.";
    case fs::kDiskFull:
        return "the disk is full.";
    default:
        break;
    }
    std::string text = QorAlert::fileSystemMessage(status);
    return text.empty() ? "error " + std::to_string(status) + "." : text;
}
} // namespace

void alertSetStorageFailed(const SetKind& kind, std::string_view setName, int status)
{
    QorAlert::message(
        localizedFormat("SetStorageFailed", table::kError, {kind.kindName, setName, describeStatus(status)}),
        kAlertOK, kSeverityWarning);
}

namespace {
std::string display(std::string_view key, std::initializer_list<FormatArg> args)
{
    return localizedFormat(key, table::kDisplay, args);
}
} // namespace

// --- create ---------------------------------------------------------------------------

void CreateSetModel::initializeName(const SetKind& kind, const QorCat* existing)
{
    // Only the kind's address is kept, so the SetKind must outlive the model; setKind() returns
    // entries of a static table.
    m_kind = &kind;
    // The catalogue is copied, so later duplicate checks test against the sets as they were when
    // the dialog opened.
    m_existing.reset();
    if (existing)
        m_existing = *existing;
    m_name.clear();
    // Starts canceled, so closing the dialog without a successful OK leaves setName() empty.
    m_bCanceled = true;
    m_title = formatMessage("Create %@ Set", {kind.kindName});
    m_description = formatMessage("Enter new %@ set name.", {kind.kindName});
    m_setLabel = formatMessage("New %@ set name:", {kind.kindName});
}

bool CreateSetModel::ok(std::string_view typed)
{
    // Before initializeName() there is no kind to check against, so OK is refused without an
    // alert.
    if (!m_kind)
        return false;
    std::string key = setNameRuleKey(typed, NamingContext::Create, m_kind->fileKind);
    // The duplicate test runs only after the name rules pass, so just one alert is shown. Its key
    // comes from the kind, for example "DrillSetExists" for drills.
    if (key.empty() && m_existing && m_existing->isDuplicate(typed))
        key = m_kind->existsKey;
    if (!key.empty()) {
        showNamingError(key);
        return false;
    }
    // Name and flag are set only on success, so a refused OK keeps the dialog open with the model
    // still canceled.
    m_name = std::string(typed);
    m_bCanceled = false;
    return true;
}

std::optional<std::string> CreateSetModel::setName() const
{
    if (m_bCanceled || m_name.empty())
        return std::nullopt;
    return m_name;
}

// --- duplicate --------------------------------------------------------------------------

void DuplicateSetModel::initializeList(const QorCat& list, const SetKind& kind)
{
    m_pList = list;
    m_pDeleteSetType = kind.kindName;
    m_fileKind = kind.fileKind;
    m_to.clear();
    m_selected = -1;
    m_bCanceled = true;
    m_title = formatMessage("Duplicate %@ Set", {kind.kindName});
    m_description = formatMessage(
        "Select %@ set that you want to duplicate and provide a name for the new set.", {kind.kindName});
    m_setLabel = formatMessage("%@ set that will be duplicated:", {kind.kindName});
    m_newSetLabel = formatMessage("New %@ set name:", {kind.kindName});
}

bool DuplicateSetModel::ok(int selected, std::string_view typed)
{
    // An invalid selection, such as -1 when nothing is picked, is refused silently, with no alert.
    if (!m_pList.validIndex(selected))
        return false;
    std::string key = setNameRuleKey(typed, NamingContext::Duplicate, m_fileKind);
    // Unlike create, a clash here always reports the fixed key "DuplicateSetName" and not the
    // kind's own key.
    if (key.empty() && m_pList.isDuplicate(typed))
        key = "DuplicateSetName";
    if (!key.empty()) {
        showNamingError(key);
        return false;
    }
    m_selected = selected;
    m_to = std::string(typed);
    m_bCanceled = false;
    return true;
}

std::optional<std::string> DuplicateSetModel::fromSetName() const
{
    if (m_bCanceled || !m_pList.validIndex(m_selected))
        return std::nullopt;
    // The source name is read from the model's copy of the list at the index accepted by ok().
    return m_pList.getStringAtIndex(m_selected);
}

std::optional<std::string> DuplicateSetModel::toSetName() const
{
    if (m_bCanceled)
        return std::nullopt;
    return m_to;
}

// --- delete ---------------------------------------------------------------------------------

void DeleteSetModel::initializeList(const QorCat& list, std::string_view name, bool isSet)
{
    m_pList = list;
    m_pDeleteSetType = std::string(name);
    m_bSet = isSet;
    m_selected = -1;
    m_bCanceled = true;
    if (isSet) {
        m_title = display("RemoveTheSet", {name});
        m_description = display("SelectSetToRemove", {name});
        m_setLabel = display("SetThatWillBeRemoved", {name});
    } else {
        m_title = display("RemoveGameText", {});
        m_description = display("RemoveTheGameText", {name});
        m_setLabel = display("SelectGameTextToBeRemoved", {name});
    }
}

bool DeleteSetModel::ok(int selected)
{
    if (!m_pList.validIndex(selected))
        return false;
    const std::string& name = m_pList.getStringAtIndex(selected);
    // Read-only sets are refused before the user is asked to confirm.
    if (ObjUtils::readOnlyName(name)) {
        showNamingError(m_bSet ? "RemoveReadOnlySet" : "RemoveReadOnlyGameText");
        return false;
    }
    std::string question = m_bSet ? display("RemoveSetProceed", {name, m_pDeleteSetType})
                                  : display("RemoveGameTextProceed", {name});
    // Only an answer of 1 goes on. Any other answer leaves the model canceled and the dialog open.
    if (QorAlert::question(question, kAlertYesNo) != 1)
        return false;
    m_selected = selected;
    m_bCanceled = false;
    return true;
}

std::optional<std::string> DeleteSetModel::setName() const
{
    if (m_bCanceled || !m_pList.validIndex(m_selected))
        return std::nullopt;
    return m_pList.getStringAtIndex(m_selected);
}

// --- the commands --------------------------------------------------------------------------------

SetCommands::SetCommands(QorAdmin& admin, SetCommandHooks hooks, std::string externalFolder)
    : m_admin(admin), m_hooks(std::move(hooks)), m_external(std::move(externalFolder))
{
}

bool SetCommands::adminCheckOK() const
{
    // Create, duplicate and delete all pass through this check, and a non-admin sees the
    // "AdminOnly" alert. createSetUnchecked() skips it.
    if (m_admin.isAdmin())
        return true;
    showNamingError("AdminOnly");
    return false;
}

std::optional<std::string> SetCommands::runCreate(SetKindId id)
{
    const SetKind& kind = setKind(id);
    QorCat existing = catalogueOf(kind, m_external);
    CreateSetModel model;
    model.initializeName(kind, &existing);
    // Without a hook no dialog runs, the model stays canceled, and the command returns nothing.
    if (m_hooks.runCreate)
        m_hooks.runCreate(model);
    auto name = model.setName();
    if (!name)
        return std::nullopt;
    // Storage checks the name and duplicates again against the disk, because the catalogue copy
    // may have gone stale while the dialog was open.
    int rc = SetStorage(kind, m_external).create(*name);
    if (rc != fs::kNoErr) {
        alertSetStorageFailed(kind, *name, rc);
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> SetCommands::createSetUnchecked(SetKindId kind)
{
    return runCreate(kind);
}

std::optional<std::string> SetCommands::createSet(SetKindId id)
{
    if (!adminCheckOK())
        return std::nullopt;
    auto name = runCreate(id);
    if (!name)
        return std::nullopt;
    // After a successful create, custom-options and drill sets offer a follow-up action. It runs
    // only on an answer of 1 and only if its hook is set, and the name is returned either way.
    if (id == SetKindId::CustomOptions) {
        if (QorAlert::question(MessageTables::localizedString("AddCustomOption", table::kDisplay),
                               kAlertYesNo) == 1 &&
            m_hooks.addCustomOption)
            m_hooks.addCustomOption(*name);
    } else if (id == SetKindId::Drill) {
        if (QorAlert::question(MessageTables::localizedString("DrillSetCreated", table::kError),
                               kAlertYesNo) == 1 &&
            m_hooks.openDrillEditor)
            m_hooks.openDrillEditor(*name);
    }
    return name;
}

std::optional<std::string> SetCommands::duplicateSet(SetKindId id)
{
    if (!adminCheckOK())
        return std::nullopt;
    const SetKind& kind = setKind(id);
    DuplicateSetModel model;
    model.initializeList(catalogueOf(kind, m_external), kind);
    if (m_hooks.runDuplicate)
        m_hooks.runDuplicate(model);
    auto from = model.fromSetName();
    auto to = model.toSetName();
    if (!from || !to)
        return std::nullopt;
    int rc = SetStorage(kind, m_external).duplicate(*from, *to);
    if (rc != fs::kNoErr) {
        // The alert names the target set, since the failure can come from creating the target as
        // well as from the copy.
        alertSetStorageFailed(kind, *to, rc);
        return std::nullopt;
    }
    return to;
}

std::optional<std::string> SetCommands::deleteSet(SetKindId id)
{
    if (!adminCheckOK())
        return std::nullopt;
    const SetKind& kind = setKind(id);
    DeleteSetModel model;
    // The last argument, true, picks the set wording and read-only keys, rather than the game-text
    // ones, in the delete model.
    model.initializeList(catalogueOf(kind, m_external), kind.kindName, true);
    if (m_hooks.runDelete)
        m_hooks.runDelete(model);
    auto name = model.setName();
    if (!name)
        return std::nullopt;
    int rc = SetStorage(kind, m_external).remove(*name);
    if (rc != fs::kNoErr) {
        alertSetStorageFailed(kind, *name, rc);
        return std::nullopt;
    }
    return name;
}

} // namespace qor
