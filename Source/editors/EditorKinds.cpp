/*
 * Describes the two kinds of editor item, drill texts and comprehension tests. It sends each
 * generic operation (listing sets, listing items, checking a name, testing whether an item exists,
 * removing one) to that kind's own catalogue and file classes by comparing kind.id. The
 * descriptions are namespace-level constants, so references from editorKind() stay valid for the
 * whole run, and the dialogs hold such references. It also has two UTF-8 helpers: one finds the
 * first character that Mac OS Roman cannot hold, and one cuts a string to a number of characters.
 */
#include "editors/EditorKinds.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "drills/DrillFiles.h"
#include "drills/DrillSessionFiles.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"

#include <vector>

namespace qor {

namespace {

// A drill text is named in the sessions of the drills that use it, which
// keep 79 bytes of a name.
constexpr size_t kDrillTextItemField = Drill::kMaxNameBytes + 1;

// Each kind's dialog titles and labels, the field size that limits the bare name, and the
// extension added when the file name is checked.
const EditorKind kDrillText{EditorKindId::DrillText, SetKindId::DrillText, "Save Drill Text",
                            "Remove Drill Text", "Drill text set:", "Drill texts in this set:",
                            "Save the drill text as:", kDrillTextItemField, kDrillTextExt};
const EditorKind kCompTest{EditorKindId::CompTest, SetKindId::CompTest, "Save Comprehension Test",
                           "Remove Comprehension Test", "Test set:", "Tests in this set:",
                           "Save the test as:", kTestNameField, kStoryExt};

} // namespace

// Any id other than DrillText gives the test kind.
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

// Two checks: the bare name against the kind's field size, then the name plus its extension
// against checkName's default limit, so a name can fit its field and still make a file name that
// is too long. In the tests, 251 't' pass and 252 give "TestNameTooLong". Any problem not listed
// here maps to "BadItemName".
std::string itemNameRuleKey(const EditorKind& kind, std::string_view name)
{
    NameProblem problem = checkName(name, kind.nameField);
    if (problem == NameProblem::None)
        problem = checkName(std::string(name) + kind.extension);
    switch (problem) {
    case NameProblem::None:
        return "";
    case NameProblem::Empty:
        return "BlankName";
    case NameProblem::LeadingBlank:
        return "StartWithBlank1";
    case NameProblem::TooLong:
        return kind.id == EditorKindId::DrillText ? "DrillTextNameTooLong" : "TestNameTooLong";
    default:
        return "BadItemName";
    }
}

// A test counts as existing when either its story file or its quiz file is found, so a quiz left
// without its story still triggers the replace question.
bool editorItemExists(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      std::string_view name)
{
    if (kind.id == EditorKindId::DrillText)
        return DrillFilesList(std::string(setName), externalFolder).isDuplicate(name);
    return !TestFiles::getURLRefFromSet(externalFolder, setName, name, kStoryExt).empty() ||
           !TestFiles::getURLRefFromSet(externalFolder, setName, name, kQuizExt).empty();
}

// For a test, the story extension is cut from the listed file's last component to find the quiz
// with the same name. The removal succeeds only if every file is gone and none is left behind as a
// link.
bool removeEditorItem(const EditorKind& kind, const std::string& externalFolder, std::string_view setName,
                      const FileRef& listed)
{
    std::vector<std::string> files{listed};
    if (kind.id == EditorKindId::CompTest) {
        // The quiz of the story's own name: its exact spelling first.
        std::string name = fs::lastComponent(listed);
        name.resize(name.size() - std::string_view(kStoryExt).size());
        if (std::string quiz = TestFiles::getURLRefFromSet(externalFolder, setName, name, kQuizExt); !quiz.empty())
            files.push_back(quiz);
    }
    bool gone = true;
    for (const std::string& file : files) {
        fs::removeFile(file);
        gone = gone && !fs::exists(file) && !fs::isLink(file);
    }
    return gone;
}

// Walks the string one code point at a time and returns the bytes of the first one that
// unicodeToMacRoman rejects. It returns nullopt when every character fits, including for an empty
// string.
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

// Stops after count code points or at the end of the string, and returns that prefix in bytes; for
// example, cutting "\xC3\xA9\xC3\xA9" to 1 character gives its first 2 bytes.
std::string cutToCharacters(std::string_view utf8, size_t count)
{
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < utf8.size(); ++n)
        decodeUtf8(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

} // namespace qor
