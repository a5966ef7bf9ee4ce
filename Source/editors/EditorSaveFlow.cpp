/*
 * Holds the shared command flow of the two content editors. ContentEditorModel keeps the edited
 * item (a set and a name, both or neither) and the changed flag. It sends New, Open, Save, Save
 * As, Readability and Done through the subclass's checkBeforeSave, writeItem and readItem and
 * through the host's dialogs. New, Open and Done first go through checkToSaveBuffer. Every
 * successful write ends in writeUnder, which stores the names as the catalogues spell them and
 * clears the flag.
 */
#include "editors/EditorSaveFlow.h"

#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"

namespace qor {

ContentEditorModel::ContentEditorModel(const EditorKind& kind, EditorHost& host, std::string externalFolder)
    : m_kind(kind), m_host(host), m_external(std::move(externalFolder))
{
}

void ContentEditorModel::initialize()
{
    // The flag clears last, after the view has been given the empty text.
    clearContent();
    m_host.showText("");
    m_item.reset();
    m_bTextChanged = false;
}

void ContentEditorModel::setNames(const std::optional<std::string>& set, const std::optional<std::string>& name)
{
    // One missing name forgets both, so m_item is never half known.
    if (set && name)
        m_item = EditorItem{*set, *name};
    else
        m_item.reset();
}

bool ContentEditorModel::readOnlyItem() const
{
    // Only a known item can be read-only; with no names the save dialog picks the set.
    return m_item && ObjUtils::readOnlyName(m_item->set);
}

bool ContentEditorModel::writeUnder(const EditorItem& item)
{
    // On failure writeItem has already shown why; names and flag stay as they were, so the change
    // remains unsaved.
    if (!writeItem(item))
        return false;
    // The names as the set lists them: an item typed in another letter
    // case is the one that was replaced.
    EditorItem written = item;
    // A set the catalogue does not list keeps its typed spelling. The item lookup uses the set's
    // real spelling, so typing "class texts"/"MONDAY" records "Class Texts"/"Monday".
    if (std::optional<std::string> real = editorSets(m_kind, m_external)->realName(item.set))
        written.set = *real;
    if (std::optional<std::string> real = editorItems(m_kind, written.set, m_external)->realName(item.name))
        written.name = *real;
    m_item = written;
    m_bTextChanged = false;
    return true;
}

bool ContentEditorModel::saveUnderChosenName()
{
    // The dialog starts on the current names, or on neither.
    std::optional<std::string> set, name;
    if (m_item) {
        set = m_item->set;
        name = m_item->name;
    }
    std::optional<EditorItem> chosen = m_host.runSaveDialog(set, name);
    // Cancel returns false and changes nothing.
    return chosen && writeUnder(*chosen);
}

int ContentEditorModel::checkToSaveBuffer()
{
    if (!m_bTextChanged)
        return kChangesDiscarded;
    // Any answer other than the two named results counts as Cancel.
    const int answer = QorAlert::message(MessageTables::localizedString("SaveChanges", table::kDisplay),
                                         kAlertYesNoCancel, kSeverityInformational);
    if (answer == kChangesDiscarded)
        return kChangesDiscarded;
    if (answer != kChangesSaved)
        return kStopCommand;
    // The read-only refusal comes after Yes, so No on a read-only set still discards without it.
    if (readOnlyItem()) {
        QorAlert::showErrorKey("ReadOnlySet");
        return kStopCommand;
    }
    if (!checkBeforeSave())
        return kStopCommand;
    const bool saved = m_item ? writeUnder(*m_item) : saveUnderChosenName();
    return saved ? kChangesSaved : kStopCommand;
}

bool ContentEditorModel::newButton()
{
    if (checkToSaveBuffer() == kStopCommand)
        return false;
    initialize();
    return true;
}

bool ContentEditorModel::openButton()
{
    if (checkToSaveBuffer() == kStopCommand)
        return false;
    // After No the dropped change clears the flag here. It stays off even if the open dialog is
    // then cancelled and the typed text stays in view.
    m_bTextChanged = false;
    std::optional<EditorOpenChoice> choice = m_host.runOpenDialog();
    if (!choice)
        return false;
    // The editor is cleared before reading, so a failed read leaves it empty and without names.
    initialize();
    std::optional<EditorItem> read = readItem(*choice);
    if (!read)
        return false;
    m_item = *read;
    m_bTextChanged = false;
    return true;
}

bool ContentEditorModel::saveButton()
{
    if (!checkBeforeSave())
        return false;
    if (readOnlyItem()) {
        QorAlert::showErrorKey("ReadOnlySet");
        return false;
    }
    return m_item ? writeUnder(*m_item) : saveUnderChosenName();
}

bool ContentEditorModel::saveAsButton()
{
    // Save As refuses an empty text before the editor's checks or the dialog run.
    if (m_host.text().empty()) {
        QorAlert::showErrorKey("NoText");
        return false;
    }
    return checkBeforeSave() && saveUnderChosenName();
}

bool ContentEditorModel::readabilityButton()
{
    // Showing readability neither writes nor touches the changed flag.
    const std::string text = m_host.text();
    if (text.empty()) {
        QorAlert::showErrorKey("NoText");
        return false;
    }
    m_host.runReadability(text);
    return true;
}

bool ContentEditorModel::doneButton()
{
    return checkToSaveBuffer() != kStopCommand;
}

} // namespace qor
