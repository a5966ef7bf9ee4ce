/*
 * Holds the state behind the export, import-name and conflict panels, and drives the
 * administrator's export and import commands through them. A command builds a model and hands it
 * to an ExchangeHooks runner, which shows the panel and calls ok, cancel or done. The command then
 * reads the outcome back through setName, fileName or canceled. Every model starts out cancelled,
 * so a panel closed any other way counts as a cancel. Export runs one model and then a SetExport
 * job. Import picks a file, loads a SetImport job, settles conflicts (including names for copies
 * of shipped sets), and only then asks for the set's name and runs the job's second stage.
 */
#include "sets/ImportExportDialogs.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "sets/SetDialogs.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"

#include <algorithm>

namespace qor {

// --- export --------------------------------------------------------------------------------

void ExportSetModel::initializeList(const QorCat& list, std::string_view name, bool isSet)
{
    // Resets the outcome, so a reused model reports nothing until ok succeeds again.
    m_pList = list;
    m_selected = -1;
    m_ExportName.clear();
    m_bCanceled = true;
    if (isSet) {
        m_title = formatMessage("Export %@ Set", {name});
        m_description = formatMessage("Select %@ set that you want to export", {name});
        m_setLabel = formatMessage("%@ set that will be exported:", {name});
    } else {
        m_title = "Export Game Text";
        m_description = formatMessage("Export %@ Game Text", {name});
        m_setLabel = formatMessage("Game Text to be export: %@", {name});
    }
}

void ExportSetModel::setSaveDialog(SaveDialog dialog, std::string folder)
{
    m_saveDialog = std::move(dialog);
    m_folder = std::move(folder);
}

std::optional<std::string> ExportSetModel::saveExportFile(const std::string& setName)
{
    // Without a save dialog no file can be chosen, so the export behaves as if cancelled.
    if (!m_saveDialog)
        return std::nullopt;
    // The proposal joins the export folder with the set name plus .exp; for example, folder F and
    // set Slow give F/Slow.exp.
    const auto chosen = m_saveDialog(fs::joinPath(m_folder, setName + ".exp"));
    // A cancelled dialog, an empty answer or one ending in '/' yields nothing and raises no alert.
    if (!chosen || chosen->empty() || chosen->back() == '/')
        return std::nullopt;
    std::string path = *chosen;
    // The extension test ignores case, so 'x.EXP' stays as it is while 'slow options' becomes
    // 'slow options.exp'.
    if (!endsWithIgnoringCase(path, ".exp"))
        path += ".exp";
    // A path that checkOutSide refuses gets a warning and no file; in the tests these are paths
    // inside the site's data folders.
    if (!ObjUtils::checkOutSide(path)) {
        QorAlert::message(MessageTables::localizedString("InvalidExport", table::kError), kAlertOK,
                          kSeverityWarning);
        return std::nullopt;
    }
    return path;
}

bool ExportSetModel::ok(int selected)
{
    // An index the list does not hold, such as -1 for no selection, returns false before any
    // dialog is shown.
    if (!m_pList.validIndex(selected))
        return false;
    auto path = saveExportFile(m_pList.getStringAtIndex(selected));
    if (!path)
        return false;
    // Selection, file and the cleared cancel flag are set together, and only once a file was
    // chosen, so setName and fileName either both answer or neither does.
    m_selected = selected;
    m_ExportName = std::move(*path);
    m_bCanceled = false;
    return true;
}

std::optional<std::string> ExportSetModel::setName() const
{
    if (m_bCanceled || !m_pList.validIndex(m_selected))
        return std::nullopt;
    return m_pList.getStringAtIndex(m_selected);
}

std::optional<std::string> ExportSetModel::fileName() const
{
    if (m_bCanceled || m_ExportName.empty())
        return std::nullopt;
    return m_ExportName;
}

// --- import --------------------------------------------------------------------------------

void ImportSetModel::initialize(std::string_view name, std::string_view proposed, bool isSet)
{
    // Clears the name and marks the model cancelled, so only a later successful ok yields a name;
    // m_bSet picks the naming context that nameKey uses.
    m_bSet = isSet;
    m_proposed = std::string(proposed);
    m_name.clear();
    m_bCanceled = true;
    if (isSet) {
        m_title = formatMessage("Import %@ Set", {name});
        m_description = formatMessage("Provide name for %@ set.", {name});
        m_setLabel = formatMessage("%@ set name:", {name});
    } else {
        m_title = "Import Game Text";
        m_description = formatMessage("Import %@ Game Text", {name});
        m_setLabel = "Specify new Game Text name:";
    }
}

void ImportSetModel::initializeCopy(std::string_view name, std::string_view readOnlyName)
{
    // Reuses initialize as a set import, proposing the shipped name without its leading '#' and
    // blanks, then replaces the description to explain why a copy is needed.
    initialize(name, proposedCopyName(readOnlyName), true);
    m_description = formatMessage("\"%@\" ships with Quorlinth and is never replaced. Provide a name for the "
                                  "copy of it that the import file brings.",
                                  {readOnlyName});
}

void ImportSetModel::setRules(std::vector<std::string> taken, const SetKind& kind, size_t fieldSize)
{
    m_taken = std::move(taken);
    // Only a pointer to the caller's SetKind is kept, so that object must stay alive while nameKey
    // is used.
    m_kind = &kind;
    m_fieldSize = fieldSize;
}

bool ImportSetModel::taken(std::string_view name) const
{
    // Letter case is ignored, so 'grade 5' counts as taken when 'Grade 5' is in the list.
    return std::any_of(m_taken.begin(), m_taken.end(),
                       [&](const std::string& t) { return equalIgnoringCase(t, name); });
}

std::string ImportSetModel::nameKey(std::string_view typed) const
{
    // The context decides which key the naming rules report; a leading '#' gives SetImport for
    // sets and GameImport for game texts.
    const NamingContext context = m_bSet ? NamingContext::ImportSet : NamingContext::ImportGameText;
    const bool fileKind = m_kind && m_kind->fileKind;
    // Returned as it is looked up, so that the message-key scan can follow
    // it to its keys (through a variable it is too deep); the rule is cheap.
    if (!setNameRuleKey(typed, context, fileKind).empty())
        return setNameRuleKey(typed, context, fileKind);
    // Runs after the naming rules, so a blank or '#' name reports their key instead of BadSetName;
    // with fieldSize 100, a 99-character name passes and a 100-character one fails.
    if (!isValidName(typed, m_fieldSize))
        return "BadSetName";
    // The duplicate key comes from the kind, so before setRules (m_kind null) duplicates are not
    // reported.
    if (m_kind && taken(typed))
        return m_kind->existsKey;
    return {};
}

bool ImportSetModel::ok(std::string_view typed)
{
    // Any key means refusal: the key is shown, and the model stays cancelled so the panel can ask
    // again.
    if (!nameKey(typed).empty()) {
        showNamingError(nameKey(typed));
        return false;
    }
    m_name = std::string(typed);
    m_bCanceled = false;
    return true;
}

std::optional<std::string> ImportSetModel::setName() const
{
    if (m_bCanceled || m_name.empty())
        return std::nullopt;
    return m_name;
}

// --- conflicts ------------------------------------------------------------------------------

void DrillSetImportConflictModel::initializeBuf(std::string text, bool replaces, bool copies)
{
    // The description follows what Done will do: replace the site's sets, copy shipped '#' sets,
    // or both; the title is the same in every case.
    m_title = "Sets Already on This Site";
    if (replaces && copies)
        m_description = "The drill set brings sets that this site has already. Done replaces this site's own "
                        "sets with those from the import file, and imports the sets that ship with Quorlinth "
                        "(their names begin with \"#\"), which are never replaced, as copies under names you "
                        "choose; Cancel stops the import and changes nothing.";
    else if (copies)
        m_description = "The drill set brings its own forms of sets that ship with Quorlinth (their names begin "
                        "with \"#\"). Those are never replaced: Done imports each as a copy under a name you "
                        "choose, and the drill set uses the copy; Cancel stops the import and changes nothing.";
    else
        m_description = "The drill set brings sets that this site has already. Done replaces them with the sets "
                        "from the import file; Cancel stops the import and changes nothing.";
    // Starts cancelled, so only an explicit done lets the import go on.
    m_text = std::move(text);
    m_bCancel = true;
}

// --- the commands ---------------------------------------------------------------------------

std::string proposedCopyName(std::string_view readOnlyName)
{
    // Skips every leading '#' and blank, so '##Fast' gives 'Fast'; a name made only of those
    // characters falls back to 'Imported Set'.
    size_t start = 0;
    while (start < readOnlyName.size() && (readOnlyName[start] == '#' || readOnlyName[start] == ' '))
        ++start;
    return start < readOnlyName.size() ? std::string(readOnlyName.substr(start))
                                       : std::string("Imported Set");
}

std::string leftOutList(const std::vector<std::string>& files, size_t shown)
{
    std::string list;
    // Quotes each of the first `shown` names, with a comma before all but the first; four files
    // with shown 2 give two quoted names followed by ' and 2 more'.
    for (size_t i = 0; i < files.size() && i < shown; ++i)
        list += (i ? ", \"" : "\"") + files[i] + "\"";
    if (files.size() > shown)
        list += formatMessage(" and %d more", {static_cast<int64_t>(files.size() - shown)});
    return list;
}

void alertExchangeFault(const ExchangeFault& fault)
{
    // Returns without an alert when fault.any() is false.
    if (!fault.any())
        return;
    // Refused file locations are warnings and every other fault is critical; the fault's name
    // fills the key's format.
    const bool minor = fault.faultKey == "InvalidExport" || fault.faultKey == "InvalidImport";
    QorAlert::message(localizedFormat(fault.faultKey, table::kError, {fault.name}), kAlertOK,
                      minor ? kSeverityWarning : kSeverityCritical);
}

ExchangeCommands::ExchangeCommands(QorAdmin& admin, ExchangeHooks hooks, const DrillSetLinks* links,
                                   std::string externalFolder)
    : m_admin(admin), m_hooks(std::move(hooks)), m_links(links), m_external(std::move(externalFolder))
{
}

void ExchangeCommands::run(ExchangeJob& job)
{
    // runToEnd is called after the hook in every case, so the job is carried to its end even when
    // no runner is set.
    if (m_hooks.runJob)
        m_hooks.runJob(job);
    job.runToEnd();
}

std::optional<std::string> ExchangeCommands::exportSet(SetKindId id)
{
    // A temporary SetCommands performs the administrator check (AdminOnly on refusal) before any
    // dialog opens.
    if (!SetCommands(m_admin, {}, m_external).adminCheckOK())
        return std::nullopt;
    const SetKind& kind = setKind(id);
    ExportSetModel model;
    model.initializeList(catalogueOf(kind, m_external), kind.kindName, true);
    model.setSaveDialog(m_hooks.saveDialog, importExportFolder(m_external));
    if (m_hooks.runExport)
        m_hooks.runExport(model);
    const auto set = model.setName();
    const auto path = model.fileName();
    // Both answers come only from a successful ok, so if either is missing the panel was
    // cancelled.
    if (!set || !path)
        return std::nullopt;
    SetExport job(id, m_external, m_links);
    // The job runs only when begin accepts it; either way, failed decides whether a fault is
    // shown.
    if (job.begin(*set, *path))
        run(job);
    if (job.failed()) {
        alertExchangeFault(job.fault());
        return std::nullopt;
    }
    // Left-out files produce only a warning, and the set still counts as exported.
    if (!job.leftOut().empty())
        QorAlert::message(localizedFormat("ExportLeftOutFiles", table::kError, {leftOutList(job.leftOut())}),
                          kAlertOK, kSeverityWarning);
    return set;
}

bool ExchangeCommands::nameCopies(SetImport& job)
{
    // Only conflicts with shipped, read-only sets need a copy name; the index i tells nameCopy
    // which conflict is meant.
    for (size_t i = 0; i < job.conflicts().size(); ++i) {
        const ImportConflict& c = job.conflicts()[i];
        if (!c.readOnly)
            continue;
        const SetKind& kind = setKind(c.kind);
        // The copy must differ from the site's sets of that kind and from every set of that kind
        // the import brings.
        std::vector<std::string> taken = catalogueOf(kind, m_external).names();
        for (const std::string& n : job.incomingNames(c.kind))
            taken.push_back(n);
        ImportSetModel model;
        model.initializeCopy(kind.kindName, c.name);
        model.setRules(std::move(taken), kind, kDrillSessionSetNameMax + 1);
        if (m_hooks.runImport)
            m_hooks.runImport(model);
        const auto name = model.setName();
        // Cancelling the name of any one copy cancels the whole import.
        if (!name)
            return false;
        // nameCopy can still refuse a name the panel accepted, for example one a set took
        // meanwhile; this shows BadSetName and stops the import.
        if (!job.nameCopy(i, *name)) {
            showNamingError("BadSetName");
            return false;
        }
    }
    return true;
}

std::optional<std::string> ExchangeCommands::importSet(SetKindId id)
{
    if (!SetCommands(m_admin, {}, m_external).adminCheckOK())
        return std::nullopt;
    // Without an open-dialog runner the import behaves as if cancelled.
    const auto path = m_hooks.openDialog ? m_hooks.openDialog(importExportFolder(m_external)) : std::nullopt;
    if (!path)
        return std::nullopt;
    // What an import that ended with its process left behind is put right first.
    recoverInterruptedImports(m_external);
    SetImport job(id, m_external, m_links);
    // Loading is the first stage, so a wrong or misplaced file fails here, before any name is
    // asked.
    if (job.startLoad(*path))
        run(job);
    if (!job.loaded()) {
        alertExchangeFault(job.fault());
        return std::nullopt;
    }
    // A cancel at the conflict panel, or while naming any copy, ends the import before the set's
    // own name is asked.
    if (job.hasConflicts()) {
        DrillSetImportConflictModel conflicts;
        conflicts.initializeBuf(job.conflictText(), job.replacesSets(), job.copiesShippedSets());
        if (m_hooks.runConflicts)
            m_hooks.runConflicts(conflicts);
        if (conflicts.canceled() || !nameCopies(job))
            return std::nullopt;
    }
    const SetKind& kind = setKind(id);
    // The file's name proposes the set's: a drill set's without ".exp".
    std::string proposed = fs::lastComponent(*path);
    // Only drill sets lose the extension, and only when something remains: 'chosen.exp' proposes
    // 'chosen', while other kinds propose 'chosen.exp' itself.
    if (id == SetKindId::Drill && endsWithIgnoringCase(proposed, ".exp") && proposed.size() > 4)
        proposed.resize(proposed.size() - 4);
    ImportSetModel model;
    model.initialize(kind.kindName, proposed, true);
    // Here the name only has to differ from the kind's existing sets and fit
    // kImportedSetNameField.
    model.setRules(catalogueOf(kind, m_external).names(), kind, kImportedSetNameField);
    if (m_hooks.runImport)
        m_hooks.runImport(model);
    const auto name = model.setName();
    if (!name)
        return std::nullopt;
    // begin starts the second stage, which writes the loaded set under the chosen name.
    if (job.begin(*name))
        run(job);
    if (job.failed()) {
        alertExchangeFault(job.fault());
        return std::nullopt;
    }
    return name;
}

} // namespace qor
