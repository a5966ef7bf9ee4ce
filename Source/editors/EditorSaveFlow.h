#pragma once
// What the two text editors share: the item being edited (a set and a
// name, known together or not at all), the changed flag, the title line,
// and the commands New, Open, Save, Save As, Readability and Done, with
// the question about unsaved changes that New, Open and Done ask first.
// Each editor adds how its item is read, checked and written.
//
// The rules of a write, whichever command starts it: the editor's checks
// run first (an empty text, the quiz validator), nothing goes into a set
// whose name begins with "#", and the changed flag clears only when the
// item was written. Loading a text never sets the flag.

#include "editors/EditorKinds.h"

#include <optional>
#include <string>

namespace qor {

// An item of a set, by the set's name and the item's name.
struct EditorItem {
    std::string set;
    std::string name;
    bool operator==(const EditorItem&) const = default;
};

// What the open dialog answers: the set and the chosen file's path.
struct EditorOpenChoice {
    std::string set;
    std::string path;
};

// What an editor's core asks of its panel (a fake in the tests).
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // The text view's text: UTF-8, lines ending in LF.
    virtual std::string text() const = 0;
    // Shows a text that was read, or the empty text: not an edit, and
    // nothing to undo.
    virtual void showText(const std::string& utf8) = 0;
    // The save dialog started on a set and a name (either may be absent):
    // the set and name chosen with OK, none on Cancel.
    virtual std::optional<EditorItem> runSaveDialog(const std::optional<std::string>& set,
                                                    const std::optional<std::string>& name) = 0;
    // The open dialog: the chosen item, none on Cancel.
    virtual std::optional<EditorOpenChoice> runOpenDialog() = 0;
    // The readability panel over a text, run modally.
    virtual void runReadability(const std::string& utf8) = 0;
};

// The answers of the save-changes question, as checkToSaveBuffer returns
// them.
enum SaveChangesResult : int { kChangesSaved = 1, kChangesDiscarded = 2, kStopCommand = 3 };

class ContentEditorModel {
public:
    ContentEditorModel(const EditorKind& kind, EditorHost& host, std::string externalFolder);
    virtual ~ContentEditorModel() = default;
    ContentEditorModel(const ContentEditorModel&) = delete;
    ContentEditorModel& operator=(const ContentEditorModel&) = delete;

    // Starts clean: the empty text, no names, the flag off.
    void initialize();

    // Every edit of the text (and, in the test editor, of the quiz).
    void textChanged() { m_bTextChanged = true; }
    bool textIsChanged() const { return m_bTextChanged; }

    // The item edited; none while its set or name is unknown.
    const std::optional<EditorItem>& item() const { return m_item; }
    // Sets both names; when either is missing both are forgotten.
    void setNames(const std::optional<std::string>& set, const std::optional<std::string>& name);
    // "... Set: <set>, ...: <name>", or its "Not Specified" form.
    virtual std::string titleLine() const = 0;

    // The question about unsaved changes, asked only when the flag is on:
    // kChangesSaved, kChangesDiscarded (also when nothing changed) or
    // kStopCommand (Cancel, or Yes and the save did not happen).
    int checkToSaveBuffer();

    // The commands. Each true when it did its work: New cleared the editor,
    // Open read an item, Save and Save As wrote, Readability showed the
    // panel, Done may close.
    bool newButton();
    bool openButton();
    bool saveButton();
    bool saveAsButton();
    bool readabilityButton();
    bool doneButton();

protected:
    const EditorKind& kind() const { return m_kind; }
    EditorHost& host() { return m_host; }
    const std::string& external() const { return m_external; }

    // Empties what the editor holds beside its text (the quiz).
    virtual void clearContent() {}
    // The checks before any write, their failure shown: an empty text, the
    // quiz validator.
    virtual bool checkBeforeSave() = 0;
    // Writes the item under a set and name; false (the failure shown) when
    // nothing was written.
    virtual bool writeItem(const EditorItem& item) = 0;
    // Reads a chosen item into the cleared editor; its set and name, or
    // none (the failure shown) when it could not be read.
    virtual std::optional<EditorItem> readItem(const EditorOpenChoice& choice) = 0;

private:
    bool writeUnder(const EditorItem& item);
    bool saveUnderChosenName();
    bool readOnlyItem() const;

    const EditorKind& m_kind;
    EditorHost& m_host;
    std::string m_external;
    std::optional<EditorItem> m_item;
    bool m_bTextChanged = false;
};

} // namespace qor
