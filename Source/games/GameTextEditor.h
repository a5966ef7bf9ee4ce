#pragma once
// The game text editor's rules (open, check, save, save under a name, the
// question about unsaved changes), the model of its save dialog, and the
// administrator's game text commands (editor, remove, import, export) over
// hooks that run the Qt dialogs (the set dialogs in their game text form).

#include "games/GameTextChecker.h"
#include "games/GameTextFiles.h"
#include "sets/ImportExportDialogs.h"
#include "shell/ObjUtils.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class DeleteSetModel;
class QorAdmin;

class GameTextEditorModel {
public:
    // setGameNameFromNumber:andGameDescription:
    GameTextEditorModel(int game, std::string externalFolder = ObjUtils::externalPath());

    int game() const { return m_game; }
    // "Create and Edit <game> Game Text".
    std::string title() const;
    // The text of the game's "… Descript" key ("Display" table).
    std::string description() const;
    static const char* descriptionKey(int game);
    // "Game Text: <name>", or "Game Text: Not Specified".
    std::string textLabel() const;
    const std::string& textName() const { return m_name; }
    bool readOnly() const { return ObjUtils::readOnlyName(m_name); }

    void setModified(bool modified) { m_modified = modified; }
    bool modified() const { return m_modified; }

    // Reads a text into the editor's form (UTF-8, LF lines). False, with
    // "GameWordFileErr" shown, when it cannot be read.
    bool open(const std::string& name, std::string& editorUtf8);
    void newText();

    enum class SaveResult {
        Saved,
        NeedsName, // no name yet: run the save dialog, then saveAs
        Refused,   // empty, failed the check, or a read-only text (shown)
        Failed,    // the write failed (shown)
    };
    // Save: the text checked and written under its name. A fault of the
    // check is shown and handed back in `fault` for the editor to select.
    SaveResult save(std::string_view editorUtf8, GameTextCheck* fault = nullptr);
    // The check alone, its fault shown (for Save As, before the name is
    // asked for).
    bool check(std::string_view editorUtf8, GameTextCheck* fault = nullptr);
    // Save under a new name (checked by the save dialog).
    SaveResult saveAs(std::string_view editorUtf8, const std::string& name, GameTextCheck* fault = nullptr);

    // Before New, Open and Done: with unsaved changes asks "SaveChanges"
    // (Yes runs `saveNow`, No discards, Cancel stops). True when the caller
    // may go on.
    bool confirmDiscard(const std::function<bool()>& saveNow);

private:
    SaveResult write(std::string_view editorUtf8, const std::string& name, GameTextCheck* fault);

    int m_game;
    std::string m_external;
    std::string m_name;
    bool m_modified = false;
};

// The save dialog: the game's texts; choosing one copies its name into the
// field; OK refuses a read-only name and any name the name rule refuses.
class SaveGameTextModel {
public:
    SaveGameTextModel(const GameTextFileList& list, std::string proposed = "");
    const std::vector<std::string>& names() const { return m_names; }
    const std::string& field() const { return m_field; }
    void choose(int index);
    void setField(std::string typed) { m_field = std::move(typed); }
    // True when the dialog may close with the name; the refusal is shown.
    bool ok();
    void cancel() { m_canceled = true; }
    bool canceled() const { return m_canceled; }
    std::optional<std::string> name() const;

private:
    std::vector<std::string> m_names;
    std::string m_field;
    bool m_canceled = true;
};

// The dialogs the commands run: the set dialogs (delete, export, import)
// in their game text form, and the game's editor.
struct GameTextCommandHooks {
    std::function<void(DeleteSetModel&)> runDelete;
    std::function<void(ExportSetModel&)> runExport;
    ExportSetModel::SaveDialog saveDialog;
    // The open dialog for one ".exp" file, started in the given folder.
    std::function<std::optional<std::string>(const std::string& folder)> openDialog;
    std::function<void(ImportSetModel&)> runImport;
    // Runs the editor of a game modally.
    std::function<void(int game)> runEditor;
};

class GameTextCommands {
public:
    GameTextCommands(QorAdmin& admin, GameTextCommandHooks hooks,
                     std::string externalFolder = ObjUtils::externalPath());

    bool adminCheckOK() const;
    void editor(int game);
    // Each true when something was removed, imported or exported.
    bool removeGameTextFileFromGameNumber(int game);
    bool importGameTextFileFromGameNumber(int game);
    bool exportGameTextFileFromGameNumber(int game);

private:
    QorAdmin& m_admin;
    GameTextCommandHooks m_hooks;
    std::string m_external;
};

} // namespace qor
