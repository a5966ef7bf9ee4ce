#pragma once
// The rules of the export, import and conflict dialogs, and the
// administrator's export and import commands that run them with the jobs
// of sets/ImportExport.h. The Qt panels in ui/ show a model's texts and
// forward OK, Cancel and Done to it.

#include "sets/ImportExport.h"
#include "sets/QorCat.h"
#include "sets/SetKinds.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class QorAdmin;

class ExportSetModel {
public:
    // The save dialog: given the proposed path, the chosen one, or nothing
    // when the reader cancelled it.
    using SaveDialog = std::function<std::optional<std::string>(const std::string& proposedPath)>;

    // isSet: the sets of the kind `name` in `list`; otherwise the game
    // texts of the game `name`. Export files are proposed in `folder`.
    void initializeList(const QorCat& list, std::string_view name, bool isSet);
    void setSaveDialog(SaveDialog dialog, std::string folder);

    const std::string& title() const { return m_title; }
    const std::string& description() const { return m_description; }
    const std::string& setLabel() const { return m_setLabel; }
    const std::vector<std::string>& setNames() const { return m_pList.names(); }

    // OK with the pop-up's index: asks for the export file (saveExportFile)
    // and answers true when it has one, so the panel closes; false keeps
    // it open. No selection does nothing.
    bool ok(int selected);
    // The export file for a set: the save dialog, started on
    // "<folder>/<set>.exp"; ".exp" is added when the chosen name lacks it.
    // A path inside the site's data folders shows "InvalidExport" (type 0,
    // severity 0). Nothing when cancelled or refused.
    std::optional<std::string> saveExportFile(const std::string& setName);
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }
    std::optional<std::string> setName() const;
    std::optional<std::string> fileName() const;

private:
    QorCat m_pList;
    SaveDialog m_saveDialog;
    std::string m_folder;
    std::string m_title, m_description, m_setLabel;
    std::string m_ExportName;
    int m_selected = -1;
    bool m_bCanceled = true;
};

class ImportSetModel {
public:
    // isSet: a set of the kind `name`; otherwise a game text of the game
    // `name`. The name field starts with `proposed`.
    void initialize(std::string_view name, std::string_view proposed, bool isSet);
    // For the copy of a set of the kind `name` that ships with the system
    // (`readOnlyName`), which an import never replaces.
    void initializeCopy(std::string_view name, std::string_view readOnlyName);
    // What a name must differ from (letter case ignored), the kind of set
    // (its duplicate-name key, and whether it keeps a ".db" file per set),
    // and the size of the field the name must fit (0: the file system's
    // limit).
    void setRules(std::vector<std::string> taken, const SetKind& kind, size_t fieldSize);

    const std::string& title() const { return m_title; }
    const std::string& description() const { return m_description; }
    const std::string& setLabel() const { return m_setLabel; }
    const std::string& proposedName() const { return m_proposed; }

    // OK with the typed name: true when it may be used; otherwise its key
    // is shown (type 0, severity 1) and the panel stays open.
    bool ok(std::string_view typed);
    // The key a name gets, "" when it may be used: the naming rules
    // ("BlankName", "SetImport" or "GameImport", "StartWithBlank1",
    // "BadSetName"), then the duplicate-name key.
    std::string nameKey(std::string_view typed) const;
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }
    // Nothing when cancelled or empty.
    std::optional<std::string> setName() const;

private:
    bool taken(std::string_view name) const;

    bool m_bSet = true;
    std::vector<std::string> m_taken;
    const SetKind* m_kind = nullptr;
    size_t m_fieldSize = 0;
    std::string m_title, m_description, m_setLabel, m_proposed, m_name;
    bool m_bCanceled = true;
};

class DrillSetImportConflictModel {
public:
    // The list of conflicts (lines ending in CR), and what Done does with
    // them: replace sets of the site, import copies of "#" sets, or both.
    void initializeBuf(std::string text, bool replaces = true, bool copies = false);
    const std::string& title() const { return m_title; }
    const std::string& description() const { return m_description; }
    const std::string& text() const { return m_text; }
    void done() { m_bCancel = false; }
    void cancel() { m_bCancel = true; }
    bool canceled() const { return m_bCancel; }

private:
    std::string m_title, m_description, m_text;
    bool m_bCancel = true;
};

// How the commands run their dialogs and jobs. Each runner returns when its
// dialog has closed or its job has finished.
struct ExchangeHooks {
    std::function<void(ExportSetModel&)> runExport;
    ExportSetModel::SaveDialog saveDialog;
    // The open dialog for one ".exp" file, started in the given folder.
    std::function<std::optional<std::string>(const std::string& folder)> openDialog;
    std::function<void(ImportSetModel&)> runImport;
    std::function<void(DrillSetImportConflictModel&)> runConflicts;
    // Steps a job to its end (a progress panel); without it the job runs
    // at once.
    std::function<void(ExchangeJob&)> runJob;
};

// The administrator's export and import commands of each kind of set.
class ExchangeCommands {
public:
    ExchangeCommands(QorAdmin& admin, ExchangeHooks hooks, const DrillSetLinks* links,
                     std::string externalFolder = ObjUtils::externalPath());

    // Each checks for the administrator ("AdminOnly"), runs its dialogs and
    // its job, and answers the set exported or imported (its name here);
    // nothing when refused, cancelled or failed (a failure is shown). An
    // export that left files of a set out says which ("ExportLeftOutFiles",
    // severity 0).
    std::optional<std::string> exportSet(SetKindId kind);
    std::optional<std::string> importSet(SetKindId kind);

private:
    void run(ExchangeJob& job);
    // Names the copies of the "#" sets a drill set brings; false when the
    // reader cancelled.
    bool nameCopies(SetImport& job);

    QorAdmin& m_admin;
    ExchangeHooks m_hooks;
    const DrillSetLinks* m_links;
    std::string m_external;
};

// The name proposed for the copy of a "#" set: the name without its "#"
// and the blanks after it.
std::string proposedCopyName(std::string_view readOnlyName);

// The files an export left out, as its warning names them: quoted, at
// most `shown` of them, then how many more.
std::string leftOutList(const std::vector<std::string>& files, size_t shown = 8);

// Shows a fault: its "Error" key (a format that may take the name), type
// 0, severity 2; "InvalidExport" and "InvalidImport" with severity 0.
void alertExchangeFault(const ExchangeFault& fault);

} // namespace qor
