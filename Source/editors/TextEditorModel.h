#pragma once
// The drill text editor's core: one drill text of a drill text set,
// written in Mac OS Roman as the drills read it.

#include "base/Encoding.h"
#include "editors/EditorSaveFlow.h"
#include "shell/ObjUtils.h"

namespace qor {

class TextEditorModel : public ContentEditorModel {
public:
    explicit TextEditorModel(EditorHost& host, std::string externalFolder = ObjUtils::externalPath());

    // "Drill Text Set: <set>, Drill Text: <name>", or "... Not Specified".
    std::string titleLine() const override;

protected:
    bool checkBeforeSave() override;
    bool writeItem(const EditorItem& item) override;
    std::optional<EditorItem> readItem(const EditorOpenChoice& choice) override;
};

// A text read from a file as the editors show it: UTF-8, with CR LF and
// CR line ends turned into LF.
std::string editorTextFrom(std::string_view bytes, TextEncoding encoding);

// A file's name without its extension (".txt", ".sty", letter case
// ignored).
std::string itemNameOfPath(const std::string& path, std::string_view extension);

} // namespace qor
