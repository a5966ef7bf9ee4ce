/*
 * Maps test and set names to files under the external folder's Tests folder, and reads and writes
 * the story and quiz of a test. Every path starts from testSetFolderPath, which applies the name
 * rule, and existingSetFolder, which falls back to the set's own spelling from TestSets. findEntry
 * then picks a file by name with letter case ignored. Writes go through savePath, which fixes the
 * target and refuses links and special files, then shift the content and write atomically. Reads
 * finish interrupted writes, then unshift, clean and pick the encoding.
 */
#include "tests/TestFiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/NameRule.h"
#include "tests/TestFilesList.h"
#include "text/QorFile.h"

#include <cstring>
#include <vector>

namespace qor {

namespace {

bool hasSuffixIgnoringCase(std::string_view name, std::string_view ext)
{
    // The name must be strictly longer than the extension, so a bare ".sty" with no stem never
    // matches.
    return name.size() > ext.size() && equalIgnoringCase(name.substr(name.size() - ext.size()), ext);
}

// The entry of a folder that is `stem` + `ext`, letter case ignored; an
// exact spelling wins over another one.
std::string findEntry(const std::string& folder, std::string_view stem, std::string_view ext)
{
    std::vector<fs::Entry> entries;
    // A folder that cannot be listed counts as no match.
    if (fs::listFolder(folder, entries) != fs::kNoErr)
        return {};
    std::string wanted = std::string(stem) + std::string(ext);
    std::string found;
    for (const auto& e : entries) {
        // Folders are skipped even when their name matches.
        if (e.type == fs::EntryType::Folder || !hasSuffixIgnoringCase(e.name, ext))
            continue;
        // An exact match returns at once. Otherwise the first case-insensitive match in listing
        // order is kept, so with two such spellings the result follows the folder's order.
        if (e.name == wanted)
            return fs::joinPath(folder, e.name);
        if (found.empty() && equalIgnoringCase(e.name, wanted))
            found = fs::joinPath(folder, e.name);
    }
    return found;
}

}  // namespace

std::string shiftTestText(std::string_view content)
{
    // Example: content "AB" (0x41 0x42) becomes the 20-byte marker followed by 0x42 0x43; 0xFF
    // wraps to 0x00 through the unsigned char.
    std::string out(kShiftMarker);
    out.reserve(kShiftMarker.size() + content.size());
    for (char c : content)
        out.push_back(static_cast<char>(static_cast<unsigned char>(c) + 1));
    return out;
}

int32_t unshiftTestText(char* bytes, int32_t length)
{
    const auto marker = static_cast<int32_t>(kShiftMarker.size());
    // Null, too short or unmarked input is plain content and comes back untouched with its length.
    if (!bytes || length < marker || std::memcmp(bytes, kShiftMarker.data(), kShiftMarker.size()) != 0)
        return length;
    int32_t n = length - marker;
    // Each source byte lies marker positions ahead of its target, so the in-place shift reads it
    // before overwriting it.
    for (int32_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i + marker]) - 1);
    // The freed tail is zeroed: a 25-byte marked block returns 5, with bytes 5 to 24 set to 0.
    std::memset(bytes + n, 0, static_cast<size_t>(marker));
    return n;
}

bool testSetFolderPath(const std::string& externalFolder, std::string_view setName, std::string& out)
{
    out.clear();
    // An empty external folder means the location is unknown; out stays empty on every false.
    if (externalFolder.empty() || !isValidName(setName, 1024))
        return false;
    // The trailing slash lets callers append a file name directly, as savePath does with folder +
    // name + ext.
    out = fs::joinPath(fs::joinPath(externalFolder, "Tests"), setName) + "/";
    return true;
}

bool TestFiles::existingSetFolder(const std::string& externalFolder, std::string_view setName, std::string& out)
{
    if (!testSetFolderPath(externalFolder, setName, out))
        return false;
    // A folder that exists with the typed spelling is used as is, without consulting the set list.
    if (fs::isFolder(out))
        return true;
    // Otherwise TestSets supplies the folder's own spelling. out is cleared on failure, so a
    // caller never keeps the path of the typed spelling.
    std::optional<std::string> real = TestSets(externalFolder).realName(setName);
    if (!real || !testSetFolderPath(externalFolder, *real, out)) {
        out.clear();
        return false;
    }
    return true;
}

int TestFiles::getParentRef(const std::string& externalFolder, std::string& out)
{
    out.clear();
    if (externalFolder.empty())
        return fs::kUnresolvedFolder;
    std::string root = fs::joinPath(externalFolder, "Tests") + "/";
    if (!fs::isFolder(root))
        return fs::kFolderNotFound;
    out = root;
    return fs::kNoErr;
}

std::string TestFiles::getURLRefFromSet(const std::string& externalFolder, std::string_view setName,
                                        std::string_view testName, std::string_view ext)
{
    std::string folder;
    // An invalid test name or a missing set gives an empty path, the same answer as a missing
    // file.
    if (!isValidName(testName) || !existingSetFolder(externalFolder, setName, folder))
        return {};
    return findEntry(folder, testName, ext);
}

TextBuffer TestFiles::getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat)
{
    if (path.empty())
        return {};
    // A save of the test that its process left half done is finished first,
    // so that the story and the quiz read are one save's.
    fs::finishInterruptedWrites(fs::folderPart(path));
    std::string raw;
    if (fs::readFile(path, raw, static_cast<size_t>(kMaxTestFileSize)) != fs::kNoErr)
        return {};
    // The raw bytes are first taken as Mac OS Roman; unshifting and cleaning work on bytes, and
    // the encoding is chosen only afterwards, from the cleaned text.
    TextBuffer block = TextBuffer::fromBytes(raw, TextEncoding::MacRoman);
    if (!block)
        return {};
    // The length comes back unchanged for plain content, so both forms pass through the same
    // steps.
    int32_t n = unshiftTestText(block.data(), block.size());
    block.setSize(n);
    // cleanTest returns the new length, which setSize applies.
    block.setSize(QorFile::cleanTest(block.data(), block.size(), fromEditor, keepFormat));
    block.setEncoding(isValidUtf8(block.view()) ? TextEncoding::Utf8 : TextEncoding::MacRoman);
    return block;
}

int TestFiles::savePath(const std::string& externalFolder, std::string_view testName, std::string_view setName,
                        const char* ext, std::string& out)
{
    std::string folder;
    // The test name is checked against the editor's field, the name with its extension as a file
    // name, and the set name; any failure is kBadName before the folder is looked at.
    if (!isValidName(testName, kTestNameField) || !isValidName(std::string(testName) + ext) ||
        !testSetFolderPath(externalFolder, setName, folder))
        return fs::kBadName;
    // A valid set name with no folder means the set does not exist, which is reported apart from a
    // bad name.
    if (!existingSetFolder(externalFolder, setName, folder))
        return fs::kFolderNotFound;
    // An existing file in another letter case is the same test: keep its
    // spelling rather than leave two files behind.
    out = findEntry(folder, testName, ext);
    if (out.empty())
        out = folder + std::string(testName) + ext;
    // A write renames over whatever is there: never over a link or a
    // special file.
    if (fs::isLink(out) || (fs::exists(out) && !fs::isPlainFile(out)))
        return fs::kNotAFile;
    return fs::kNoErr;
}

int TestFiles::checkSaveTest(const std::string& externalFolder, std::string_view testName, std::string_view setName)
{
    std::string path;
    // The quiz is checked first and the story only if the quiz passes, so the status answered is
    // the first failure in the order saveTest resolves them.
    int status = savePath(externalFolder, testName, setName, kQuizExt, path);
    if (status == fs::kNoErr)
        status = savePath(externalFolder, testName, setName, kStoryExt, path);
    return status;
}

int TestFiles::saveShifted(const std::string& externalFolder, std::string_view content, std::string_view testName,
                           std::string_view setName, const char* ext)
{
    std::string path;
    if (int status = savePath(externalFolder, testName, setName, ext, path); status != fs::kNoErr)
        return status;
    // The atomic write's status is returned as is.
    return fs::writeFileAtomic(path, shiftTestText(content), fs::kFileMode);
}

int TestFiles::saveTest(const std::string& externalFolder, std::string_view story, std::string_view quiz,
                        std::string_view testName, std::string_view setName)
{
    std::string quizPath, storyPath;
    // Both paths are resolved before anything is written, so a bad name, a missing set or a link
    // in place leaves both old files untouched.
    if (int status = savePath(externalFolder, testName, setName, kQuizExt, quizPath); status != fs::kNoErr)
        return status;
    if (int status = savePath(externalFolder, testName, setName, kStoryExt, storyPath); status != fs::kNoErr)
        return status;
    const std::string shiftedQuiz = shiftTestText(quiz), shiftedStory = shiftTestText(story);
    return fs::writeFilesTogether({{quizPath, shiftedQuiz}, {storyPath, shiftedStory}}, fs::kFileMode);
}

int TestFiles::saveStoryFile(const std::string& externalFolder, std::string_view content, std::string_view testName,
                             std::string_view setName)
{
    return saveShifted(externalFolder, content, testName, setName, kStoryExt);
}

int TestFiles::saveQuizFile(const std::string& externalFolder, std::string_view content, std::string_view testName,
                            std::string_view setName)
{
    return saveShifted(externalFolder, content, testName, setName, kQuizExt);
}

bool TestFiles::removeStoryAndTestFromName(const std::string& externalFolder, std::string_view testName,
                                           std::string_view setName)
{
    std::string folder;
    if (!isValidName(testName) || !testSetFolderPath(externalFolder, setName, folder))
        return false;
    // A missing set has nothing to delete and counts as success.
    if (!existingSetFolder(externalFolder, setName, folder))
        return true;
    for (const char* ext : {kStoryExt, kQuizExt}) {
        std::string path = findEntry(folder, testName, ext);
        if (!path.empty())
            fs::removeFile(path);
    }
    return true;
}

}  // namespace qor
