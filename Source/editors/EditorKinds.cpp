#include "editors/EditorKinds.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "drills/DrillFiles.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"


namespace qor {

namespace {

// A drill text's name leaves room for its ".txt" in the file name field.
constexpr size_t kDrillTextItemField = kDrillTextNameField - 4;

const EditorKind kDrillText{EditorKindId::DrillText, SetKindId::DrillText, "Save Drill Text",
                            "Remove Drill Text", "Drill text set:", "Drill texts in this set:",
                            "Save the drill text as:", kDrillTextItemField};
const EditorKind kCompTest{EditorKindId::CompTest, SetKindId::CompTest, "Save Comprehension Test",
                           "Remove Comprehension Test", "Test set:", "Tests in this set:",
                           "Save the test as:", kTestNameField};

} // namespace

const EditorKind& editorKind(EditorKindId id)
{
    return id == EditorKindId::DrillText ? kDrillText : kCompTest;
}

std::unique_ptr<QorCat> editorSets(const EditorKind& kind, const std::string& externalFolder)
{
    if (kind.id == EditorKindId::DrillText)
        return std::make_unique<DrillTextSets>(externalFolder);
    return std::make_unique<TestSets>(externalFolder);
}

std::unique_ptr<QorCat> editorItems(const EditorKind& kind, const std::string& setName,
                                    const std::string& externalFolder)
{
    if (kind.id == EditorKindId::DrillText)
        return std::make_unique<DrillFilesList>(setName, externalFolder);
    return std::make_unique<TestFilesList>(setName, externalFolder);
}

std::string itemNameRuleKey(const EditorKind& kind, std::string_view name)
{
    switch (checkName(name, kind.nameField)) {
    case NameProblem::None:
        return "";
    case NameProblem::Empty:
        return "BlankName";
    case NameProblem::LeadingBlank:
        return "StartWithBlank1";
    default:
        return "BadItemName";
    }
}

bool editorItemExists(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      std::string_view name)
{
    if (kind.id == EditorKindId::DrillText)
        return DrillFilesList(std::string(setName), externalFolder).isDuplicate(name);
    return !TestFiles::getURLRefFromSet(externalFolder, setName, name, kStoryExt).empty() ||
           !TestFiles::getURLRefFromSet(externalFolder, setName, name, kQuizExt).empty();
}

bool removeEditorItem(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      std::string_view name)
{
    if (kind.id == EditorKindId::DrillText) {
        // The listed file itself: its path comes from the set folder's own
        // listing, never from the typed name.
        std::optional<FileRef> ref = DrillFilesList(std::string(setName), externalFolder).refForName(name);
        if (ref)
            fs::removeFile(*ref);
    } else {
        TestFiles::removeStoryAndTestFromName(externalFolder, name, setName);
    }
    return !editorItemExists(kind, externalFolder, setName, name);
}

std::optional<std::string> firstUnstorableCharacter(std::string_view utf8)
{
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t cp = decodeUtf8(utf8, pos);
        if (unicodeToMacRoman(cp) < 0)  // also a byte that is not UTF-8
            return std::string(utf8.substr(start, pos - start));
    }
    return std::nullopt;
}

std::string cutToCharacters(std::string_view utf8, size_t count)
{
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < utf8.size(); ++n)
        decodeUtf8(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

} // namespace qor
