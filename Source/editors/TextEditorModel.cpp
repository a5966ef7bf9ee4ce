/*
 * Reads and writes drill texts for the drill text editor, and holds two helpers the test editor
 * also uses: turning file bytes into the editor's UTF-8 with LF line ends, and taking an item name
 * from a path. A save needs text that is not empty, a set not named read-only, and characters Mac
 * OS Roman can hold. Each refusal shows a message and returns false. Opening shows the file's text
 * and names the item after the file.
 */
#include "editors/TextEditorModel.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "drills/DrillFiles.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "text/QorFile.h"

namespace qor {

std::string editorTextFrom(std::string_view bytes, TextEncoding encoding)
{
    // Conversion comes first, then line ends: "a\r\nb\rc" becomes "a\nb\nc".
    const std::string utf8 = toUtf8(bytes, encoding);
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            out += utf8[i];
            continue;
        }
        out += '\n';
        // Skipping the LF after a CR keeps CR LF from turning into two line ends.
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
            ++i;
    }
    return out;
}

std::string itemNameOfPath(const std::string& path, std::string_view extension)
{
    std::string name = fs::lastComponent(path);
    // The size check keeps a name that is only the extension, such as ".sty", whole instead of
    // emptying it.
    if (endsWithIgnoringCase(name, extension) && name.size() > extension.size())
        name.resize(name.size() - extension.size());
    return name;
}

TextEditorModel::TextEditorModel(EditorHost& host, std::string externalFolder)
    : ContentEditorModel(editorKind(EditorKindId::DrillText), host, std::move(externalFolder))
{
}

std::string TextEditorModel::titleLine() const
{
    if (!item())
        return "Drill Text Set: Not Specified, Drill Text: Not Specified";
    return formatMessage("Drill Text Set: %@, Drill Text: %@", {item()->set, item()->name});
}

bool TextEditorModel::checkBeforeSave()
{
    // Any text at all passes, even spaces alone.
    if (!host().text().empty())
        return true;
    QorAlert::showErrorKey("NoText");
    return false;
}

bool TextEditorModel::writeItem(const EditorItem& item)
{
    // The set is checked before the text, so a read-only set refuses even text that could not be
    // stored.
    if (ObjUtils::readOnlyName(item.set)) {
        QorAlert::showErrorKey("ReadOnlySet");
        return false;
    }
    const std::string text = host().text();
    if (std::optional<std::string> bad = firstUnstorableCharacter(text)) {
        QorAlert::message(localizedFormat("TextNotStorableErr", table::kError, {*bad}), kAlertOK,
                          kSeverityInformational);
        return false;
    }
    // A failed strict conversion becomes a parameter error, which ends in the general save failure
    // message.
    const std::optional<std::string> bytes = utf8ToMacRoman(text);
    const int status = bytes ? DrillFiles::saveDrillTextFile(external(), item.set, item.name, *bytes) : fs::kParamError;
    // Only kNotAFile gets its own message, which names the text and the set.
    if (status == fs::kNotAFile) {
        QorAlert::message(localizedFormat("DrillTextNotAFile", table::kError, {item.name, item.set}), kAlertOK,
                          kSeverityInformational);
        return false;
    }
    if (status != fs::kNoErr) {
        QorAlert::showErrorKey("DrillTextSaveErr");
        return false;
    }
    return true;
}

std::optional<EditorItem> TextEditorModel::readItem(const EditorOpenChoice& choice)
{
    TextBuffer text = QorFile::readBufferFromFileCF(choice.path, false);
    if (!text)
        return std::nullopt;  // the reader said why
    host().showText(editorTextFrom(text.view(), text.encoding()));
    // The item takes the chosen set and the file's name without the drill text extension.
    return EditorItem{choice.set, itemNameOfPath(choice.path, kDrillTextExt)};
}

} // namespace qor
