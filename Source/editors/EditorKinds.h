#pragma once
// The two kinds of item the text editors write: drill texts (one ".txt"
// file in a drill text set) and comprehension tests (a story and a quiz in
// a test set). What the editors, their save dialog and their remove dialog
// need of a kind: its catalogues, its name rule, its words, and the two
// file operations (does an item exist, remove it).
//
// Also the rules of the text the editors write: items are stored in
// Mac OS Roman, so a character it lacks is found before anything is
// written.

#include "sets/QorCat.h"
#include "sets/SetKinds.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

enum class EditorKindId { DrillText, CompTest };

struct EditorKind {
    EditorKindId id;
    SetKindId setKind;
    const char* saveTitle;    // the save dialog: "Save Drill Text"
    const char* removeTitle;  // the remove dialog: "Remove Drill Text"
    const char* setLabel;     // "Drill text set:"
    const char* itemsLabel;   // "Drill texts in this set:"
    const char* nameLabel;    // "Save as:"
    // The stored field of an item name, its terminator included: the name
    // holds at most nameField - 1 bytes in Mac OS Roman (a drill text 79,
    // the most a drill session keeps of its name).
    size_t nameField;
    // The extension of the item's files (".txt", ".sty" and ".tst"): the
    // name and it fit in the file system's 255 bytes, the name in UTF-8 as
    // it is on disk.
    const char* extension;
};

const EditorKind& editorKind(EditorKindId id);

// Fresh catalogues of the kind's sets and of one set's items.
std::unique_ptr<QorCat> editorSets(const EditorKind& kind, const std::string& externalFolder);
std::unique_ptr<QorCat> editorItems(const EditorKind& kind, const std::string& setName,
                                    const std::string& externalFolder);

// The "Error" key for a typed item name, "" when it may be used: empty
// ("BlankName"), a leading blank ("StartWithBlank1"), too long for its
// field or its file name ("DrillTextNameTooLong", "TestNameTooLong"),
// anything else the name rule refuses ("BadItemName": "/", "." or "..", a
// leading ".", a control byte, a character Mac OS Roman lacks). Every name
// it accepts can be written.
std::string itemNameRuleKey(const EditorKind& kind, std::string_view name);

// An item of that name is in the set, letter case ignored (for a test:
// its story or its quiz).
bool editorItemExists(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      std::string_view name);

// Removes the item a catalogue of the set lists at `listed` (its file
// reference: the drill text, or the test's story, whose quiz of the same
// name goes with it). That file itself goes, never another whose name
// differs only in letter case. True when it is gone.
bool removeEditorItem(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      const FileRef& listed);

// --- the stored text -------------------------------------------------------------------

// The first character of a UTF-8 text that Mac OS Roman lacks (as UTF-8),
// or none when the whole text can be stored.
std::optional<std::string> firstUnstorableCharacter(std::string_view utf8);

// A UTF-8 text cut to at most `count` characters, never inside one.
std::string cutToCharacters(std::string_view utf8, size_t count);

} // namespace qor
