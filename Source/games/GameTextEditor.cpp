/*
 * Holds the logic behind the game text editor, its save-name dialog and the administrator's game
 * text commands. GameTextEditorModel keeps the game number, the external folder, the current text
 * name and a modified flag. open loads a file into the editor, and save and saveAs first refuse an
 * empty text, then call write. write takes the name and clears the flag only once the file is
 * written. SaveGameTextModel holds the existing names and the name field for the save dialog.
 * GameTextCommands starts every command with the administrator check and the presence of the hooks
 * it needs, then runs its dialogs through those hooks and acts on the name chosen.
 */
#include "games/GameTextEditor.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "sets/SetDialogs.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"

namespace qor {

namespace {

// Looks up `key` in the error table and shows it with a single OK button.
void showError(const std::string& key, int severity)
{
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, severity);
}

// The checker's message is already localized UTF-8, so it is shown as it is, with the fault's own
// severity.
void showFault(const GameTextCheck& fault)
{
    QorAlert::message(fault.message, kAlertOK, fault.severity);
}

} // namespace

// --- the editor --------------------------------------------------------------------------

GameTextEditorModel::GameTextEditorModel(int game, std::string externalFolder)
    : m_game(game), m_external(std::move(externalFolder))
{
}

std::string GameTextEditorModel::title() const
{
    return formatMessage("Create and Edit %@ Game Text", {GameTextFileUtils::getGameNameByNumber(m_game)});
}

// Any game other than 1 to 4 gets the Search/Scan description.
const char* GameTextEditorModel::descriptionKey(int game)
{
    switch (game) {
    case 1:
        return "Eye-Span Descript";
    case 2:
        return "Eye-Span Comp Descript";
    case 3:
        return "Tachistoscope Descript";
    case 4:
        return "Flash Card Descript";
    default:
        return "Search/Scan Descript";
    }
}

std::string GameTextEditorModel::description() const
{
    return MessageTables::localizedString(descriptionKey(m_game), table::kDisplay);
}

std::string GameTextEditorModel::textLabel() const
{
    // An empty name means the text has never been saved or opened.
    if (m_name.empty())
        return "Game Text: Not Specified";
    return formatMessage("Game Text: %@", {m_name});
}

bool GameTextEditorModel::open(const std::string& name, std::string& editorUtf8)
{
    std::string path;
    std::string bytes;
    // Fails when the file cannot be found or read, including a file over kGameTextMaxBytes. The
    // editor's text, the name and the flag are only changed after a successful read.
    if (GameTextFileUtils::getFileRef(m_external, m_game, name, path) != fs::kNoErr ||
        fs::readFile(path, bytes, kGameTextMaxBytes) != fs::kNoErr) {
        showError("GameWordFileErr", kSeverityCritical);
        return false;
    }
    editorUtf8.clear();
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A lone CR or a CR LF pair becomes one LF, and a lone LF is copied: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (bytes[i] == '\r') {
            editorUtf8 += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        editorUtf8 += bytes[i];
    }
    editorUtf8 = displayText(editorUtf8);
    m_name = name;
    m_modified = false;
    return true;
}

void GameTextEditorModel::newText()
{
    // Forgetting the name makes the next save return NeedsName.
    m_name.clear();
    m_modified = false;
}

GameTextEditorModel::SaveResult GameTextEditorModel::write(std::string_view editorUtf8,
                                                           const std::string& name, GameTextCheck* fault)
{
    // The order is: read-only name, then the text's rule, then the naming rules, then the write.
    // Only a fault in the text is copied into `fault`, so the caller can select it in the editor.
    if (ObjUtils::readOnlyName(name)) {
        showError("ReadOnlySet", kSeverityInformational);
        return SaveResult::Refused;
    }
    GameTextCheck check = validateGameData(m_game, editorUtf8);
    if (!check.ok) {
        showFault(check);
        if (fault)
            *fault = check;
        return SaveResult::Refused;
    }
    const std::string key = setNameRuleKey(name, NamingContext::Create);
    if (!key.empty()) {
        showNamingError(key);
        return SaveResult::Refused;
    }
    // The bytes are rebuilt from the editor text with the same conversion the check used, so what
    // is written is exactly what passed.
    int st = GameTextFileUtils::writeGameText(m_external, m_game, name,
                                              gameTextFileBytes(gameTextForChecking(editorUtf8)));
    if (st != fs::kNoErr) {
        QorAlert::displayOSErr(st, 0);
        return SaveResult::Failed;
    }
    // The name is adopted only after a successful write, so a failed save under a new name keeps
    // the old one.
    m_name = name;
    m_modified = false;
    return SaveResult::Saved;
}

GameTextEditorModel::SaveResult GameTextEditorModel::save(std::string_view editorUtf8, GameTextCheck* fault)
{
    // An empty text is refused before the name is looked at, so an untitled empty text is never
    // asked for a name.
    if (gameTextForChecking(editorUtf8).find_first_not_of('\n') == std::string::npos) {
        showError("NoText", kSeverityInformational);
        return SaveResult::Refused;
    }
    // NeedsName leaves it to the caller to get a name, for example with SaveGameTextModel, and
    // then call saveAs.
    if (m_name.empty())
        return SaveResult::NeedsName;
    return write(editorUtf8, m_name, fault);
}

// Runs the same check as a save without writing anything. A fault is shown and also copied to
// `fault` if one is given.
bool GameTextEditorModel::check(std::string_view editorUtf8, GameTextCheck* fault)
{
    GameTextCheck c = validateGameData(m_game, editorUtf8);
    if (c.ok)
        return true;
    showFault(c);
    if (fault)
        *fault = c;
    return false;
}

GameTextEditorModel::SaveResult GameTextEditorModel::saveAs(std::string_view editorUtf8,
                                                            const std::string& name, GameTextCheck* fault)
{
    if (gameTextForChecking(editorUtf8).find_first_not_of('\n') == std::string::npos) {
        showError("NoText", kSeverityInformational);
        return SaveResult::Refused;
    }
    return write(editorUtf8, name, fault);
}

bool GameTextEditorModel::confirmDiscard(const std::function<bool()>& saveNow)
{
    if (!m_modified)
        return true;
    // Answer 1 saves, and goes on only if saveNow exists and succeeds. Answer 2 discards the
    // changes. Any other answer keeps the text open.
    switch (QorAlert::message(MessageTables::localizedString("SaveChanges", table::kDisplay),
                              kAlertYesNoCancel, kSeverityInformational)) {
    case 1:
        return saveNow && saveNow();
    case 2:
        return true;
    default:
        return false;
    }
}

// --- the save dialog ------------------------------------------------------------------------

SaveGameTextModel::SaveGameTextModel(const GameTextFileList& list, std::string proposed)
    : m_names(list.names()), m_field(std::move(proposed))
{
}

void SaveGameTextModel::choose(int index)
{
    // An index outside the list is ignored and leaves the field as it was.
    if (index >= 0 && index < static_cast<int>(m_names.size()))
        m_field = m_names[static_cast<size_t>(index)];
}

bool SaveGameTextModel::ok()
{
    // A name that fails either test leaves m_canceled unchanged, so name() only gives the field
    // after a name has passed ok.
    if (ObjUtils::readOnlyName(m_field)) {
        showNamingError("ReadOnlySet");
        return false;
    }
    const std::string key = setNameRuleKey(m_field, NamingContext::Create);
    if (!key.empty()) {
        showNamingError(key);
        return false;
    }
    m_canceled = false;
    return true;
}

std::optional<std::string> SaveGameTextModel::name() const
{
    if (m_canceled)
        return std::nullopt;
    return m_field;
}

// --- the administrator's commands --------------------------------------------------------------------

GameTextCommands::GameTextCommands(QorAdmin& admin, GameTextCommandHooks hooks, std::string externalFolder)
    : m_admin(admin), m_hooks(std::move(hooks)), m_external(std::move(externalFolder))
{
}

bool GameTextCommands::adminCheckOK() const
{
    // Every command below starts here, so a user who is not an administrator sees "AdminOnly" and
    // nothing else runs.
    if (m_admin.isAdmin())
        return true;
    showNamingError("AdminOnly");
    return false;
}

void GameTextCommands::editor(int game)
{
    if (adminCheckOK() && m_hooks.runEditor)
        m_hooks.runEditor(game);
}

bool GameTextCommands::removeGameTextFileFromGameNumber(int game)
{
    if (!adminCheckOK() || !m_hooks.runDelete)
        return false;
    // The list is built from the folder at the time of the call, and the file is deleted only
    // after the dialog returns a name. The result is true only when the file is removed.
    GameTextFileList list(game, m_external);
    DeleteSetModel model;
    model.initializeList(list, GameTextFileUtils::getGameNameByNumber(game), false);
    m_hooks.runDelete(model);
    auto name = model.setName();
    if (model.canceled() || !name)
        return false;
    if (!GameTextFileUtils::deleteGameTextFile(m_external, game, *name)) {
        showError("GameWordFileErr", kSeverityCritical);
        return false;
    }
    return true;
}

bool GameTextCommands::importGameTextFileFromGameNumber(int game)
{
    if (!adminCheckOK() || !m_hooks.openDialog || !m_hooks.runImport)
        return false;
    const auto path = m_hooks.openDialog(fs::joinPath(m_external, "ImportExport"));
    if (!path || path->empty())
        return false;
    // The proposed name is the file name without its last extension. A dot at index 0 is left in
    // place, so ".words" stays whole, while "words.txt" becomes "words".
    std::string proposed = fs::lastComponent(*path);
    if (size_t dot = proposed.rfind('.'); dot != std::string::npos && dot > 0)
        proposed.resize(dot);
    const std::string gameName = GameTextFileUtils::getGameNameByNumber(game);
    while (true) {
        ImportSetModel model;
        model.initialize(gameName, proposed, false);
        m_hooks.runImport(model);
        const auto name = model.setName();
        if (model.canceled() || !name)
            return false;
        // The list is rebuilt on each pass. A name that is already taken is offered again as the
        // proposal, so the user can edit it instead of retyping it.
        GameTextFileList list(game, m_external);
        if (list.isDuplicate(*name)) {
            // The name is taken: say so and ask again.
            showNamingError("GameTextFile");
            proposed = *name;
            continue;
        }
        GameTextTransfer t = GameTextFileUtils::importGameTextFile(*path, game, *name, m_external);
        // An import failure carries its own message and severity, which are shown here; the result
        // tells the caller whether the import worked.
        if (!t.ok)
            QorAlert::message(t.message, kAlertOK, t.severity);
        return t.ok;
    }
}

bool GameTextCommands::exportGameTextFileFromGameNumber(int game)
{
    if (!adminCheckOK() || !m_hooks.runExport)
        return false;
    GameTextFileList list(game, m_external);
    ExportSetModel model;
    model.initializeList(list, GameTextFileUtils::getGameNameByNumber(game), false);
    model.setSaveDialog(m_hooks.saveDialog, fs::joinPath(m_external, "ImportExport"));
    m_hooks.runExport(model);
    const auto name = model.setName();
    const auto file = model.fileName();
    // The export needs both the text to export and the file to write. A cancel or a missing value
    // stops it before any file is touched.
    if (model.canceled() || !name || !file)
        return false;
    GameTextTransfer t = GameTextFileUtils::exportGameTextFile(m_external, game, *name, *file);
    if (!t.ok)
        QorAlert::message(t.message, kAlertOK, t.severity);
    return t.ok;
}

} // namespace qor
