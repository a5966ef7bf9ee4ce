/*
 * Keeps one user's bookmarks (name, text path and position) in memory, backed by a property list
 * file that holds them as an array under kTopKey. The constructor loads the file, and addBookMark
 * saves at once. Removals change memory only until saveChanges writes the whole array back.
 * initPathList builds the list of distinct paths. initFileListFromPath builds the names for one
 * path, plus m_bookMarkRows, which maps each shown row back to its index in m_bookMarkArray. The
 * removal methods that work by row rebuild that mapping afterwards, because any erase shifts the
 * indices it holds.
 */
#include "controls/BookMarks.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/NameRule.h"

#include <algorithm>
#include <limits>

namespace qor {

namespace {

// Upper bound for stored positions, so a parsed value of 99999999999 is held as 2147483647.
constexpr int64_t kMaxPosition = std::numeric_limits<int32_t>::max();

}  // namespace

// Gives an empty path when the folder is empty or the user name fails isValidName (for example
// ".." or "a/b"); otherwise it gives usersFolder/user/kFileName. A store built on an empty path
// loads nothing and refuses every save.
std::string BookMarks::filePathFor(const std::string& usersFolder, std::string_view user)
{
    if (usersFolder.empty() || !isValidName(user))
        return {};
    return fs::joinPath(fs::joinPath(usersFolder, user), kFileName);
}

// Loading happens here, so a store shows the file as it was when the store was built.
BookMarks::BookMarks(std::string filePath) : m_path(std::move(filePath)) { loadDictionary(); }

// Accepts a plist integer or decimal text with an optional sign; any other type, or text with
// other characters, returns false and leaves out unchanged.
bool BookMarks::parsePosition(const PlistValue& v, int32_t& out)
{
    int64_t n = 0;
    if (v.type() == PlistValue::Type::Integer) {
        n = v.toInt();
    } else if (v.type() == PlistValue::Type::String) {
        std::string s = v.toString();
        size_t i = 0;
        bool negative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            negative = s[i++] == '-';
        // Rejects text with no digits, such as "" or "-", and more than 18 digits, so n cannot
        // overflow int64 while digits are added.
        if (i == s.size() || s.size() - i > 18)
            return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            n = n * 10 + (s[i] - '0');
        }
        if (negative)
            n = -n;
    } else {
        return false;
    }
    // Negative values are raised to 0, so "-5" gives 0.
    out = static_cast<int32_t>(std::clamp<int64_t>(n, 0, kMaxPosition));
    return true;
}

// An item is kept only if it has a string Name, a string Path, a Position that parsePosition
// accepts, and a non-empty name and path; every other item counts toward *skipped when skipped is
// non-null.
std::vector<BookMark> BookMarks::fromPlist(const PlistValue& file, int* skipped)
{
    std::vector<BookMark> list;
    int bad = 0;
    const PlistValue* items = file.find(kTopKey);
    if (items && items->isArray()) {
        for (const PlistValue& item : items->items()) {
            const PlistValue* name = item.find("Name");
            const PlistValue* path = item.find("Path");
            const PlistValue* pos = item.find("Position");
            // parsePosition writes b.position while the condition checks it, so the test and the
            // parse are one step.
            BookMark b;
            if (!name || name->type() != PlistValue::Type::String || !path ||
                path->type() != PlistValue::Type::String || !pos || !parsePosition(*pos, b.position)) {
                ++bad;
                continue;
            }
            b.name = name->toString();
            b.path = path->toString();
            if (b.name.empty() || b.path.empty()) {
                ++bad;
                continue;
            }
            list.push_back(std::move(b));
        }
    }
    if (skipped)
        *skipped = bad;
    return list;
}

PlistValue BookMarks::toPlist(const std::vector<BookMark>& list)
{
    PlistValue items = PlistValue::array();
    for (const BookMark& b : list) {
        PlistValue d = PlistValue::dict();
        d.set("Name", PlistValue::string(b.name));
        d.set("Path", PlistValue::string(b.path));
        // Positions are written as decimal text; parsePosition reads that back, and also reads
        // plain integers.
        d.set("Position", PlistValue::string(std::to_string(b.position)));
        items.append(std::move(d));
    }
    PlistValue top = PlistValue::dict();
    top.set(kTopKey, std::move(items));
    return top;
}

// Returns the number of entries left out. With no path or an unreadable file it loads nothing and
// returns 0. Good entries are appended after any already held.
int BookMarks::loadDictionary()
{
    if (m_path.empty())
        return 0;
    PlistValue file;
    if (readPlistFile(m_path, file) != fs::kNoErr)
        return 0;
    const PlistValue* items = file.find(kTopKey);
    if (!items || !items->isArray()) {
        // Something that holds no bookmark list: kept aside like a file that
        // does not parse, so that the next save does not write over it.
        logLine("Bookmarks " + m_path + " hold no bookmark list");
        // If moveAsideDamaged gives back an empty string, the path is cleared, so every later
        // saveChanges returns false instead of writing over the file.
        if (moveAsideDamaged(m_path).empty())
            m_path.clear();
        return 0;
    }
    int skipped = 0;
    std::vector<BookMark> list = fromPlist(file, &skipped);
    if (skipped > 0)
        logLine("Bookmarks " + m_path + ": " + std::to_string(skipped) + " malformed entries left out");
    m_bookMarkArray.insert(m_bookMarkArray.end(), std::make_move_iterator(list.begin()),
                           std::make_move_iterator(list.end()));
    return skipped;
}

// A negative position is stored as 0. On a failed save the new entry is popped, so memory matches
// the file.
bool BookMarks::addBookMark(const std::string& name, const std::string& path, int32_t position)
{
    m_bookMarkArray.push_back(BookMark{name, path, std::max<int32_t>(position, 0)});
    if (saveChanges())
        return true;
    m_bookMarkArray.pop_back();
    return false;
}

bool BookMarks::isDuplicateName(std::string_view name, std::string_view path) const
{
    return std::any_of(m_bookMarkArray.begin(), m_bookMarkArray.end(), [&](const BookMark& b) {
        // Paths must match exactly, including case; names match ignoring case.
        return b.path == path && equalIgnoringCase(b.name, name);
    });
}

const BookMark* BookMarks::getBookMarkAtIndex(int index) const
{
    return index >= 0 && index < count() ? &m_bookMarkArray[static_cast<size_t>(index)] : nullptr;
}

// Changes memory only; the path list, the names and m_bookMarkRows are not rebuilt here.
bool BookMarks::removeBookMarkAtIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_bookMarkArray.erase(m_bookMarkArray.begin() + index);
    return true;
}

bool BookMarks::saveChanges()
{
    // A store with no path never writes; a write error is logged with its code.
    if (m_path.empty())
        return false;
    int rc = writePlistFile(m_path, toPlist(m_bookMarkArray));
    if (rc != fs::kNoErr)
        logLine("Bookmarks " + m_path + " could not be written (" + std::to_string(rc) + ")");
    return rc == fs::kNoErr;
}

// Collects distinct paths in first-seen order, compared exactly. Per-path lists are cleared too,
// so rows built for an older array cannot be used.
void BookMarks::initPathList()
{
    m_filePathList.clear();
    m_bookMarkList.clear();
    m_bookMarkRows.clear();
    for (const BookMark& b : m_bookMarkArray)
        if (std::find(m_filePathList.begin(), m_filePathList.end(), b.path) == m_filePathList.end())
            m_filePathList.push_back(b.path);
}

std::string BookMarks::pathListAtIndex(int row) const
{
    return row >= 0 && row < pathListCount() ? m_filePathList[static_cast<size_t>(row)] : std::string();
}

// m_bookMarkRows[k] holds the array index of the k-th name, which lets row-based reads and
// removals reach the right entry.
void BookMarks::initFileListFromPath(const std::string& path)
{
    m_currentFilePath = path;
    m_bookMarkList.clear();
    m_bookMarkRows.clear();
    for (size_t i = 0; i < m_bookMarkArray.size(); ++i) {
        if (m_bookMarkArray[i].path == path) {
            m_bookMarkList.push_back(m_bookMarkArray[i].name);
            m_bookMarkRows.push_back(i);
        }
    }
}

std::string BookMarks::bookMarkListForCurrentPathAtIndex(int row) const
{
    return row >= 0 && row < bookMarkCountForCurrentPath() ? m_bookMarkList[static_cast<size_t>(row)]
                                                           : std::string();
}

int32_t BookMarks::positionForCurrentPathAtIndex(int row) const
{
    // Returns -1 for a row outside the current path's list.
    if (row < 0 || row >= bookMarkCountForCurrentPath())
        return -1;
    return m_bookMarkArray[m_bookMarkRows[static_cast<size_t>(row)]].position;
}

int BookMarks::removeBookmarkForCurrentPathAtIndex(int row) { return removeBookmarksForCurrentPathAtRows({row}); }

// Rows out of range are ignored. Valid rows become array indices, which are sorted, de-duplicated
// and erased from the highest down so earlier indices stay valid. For example, rows {1,1} over
// indices [0,2] erase only index 2 and return 1. Nothing is saved.
int BookMarks::removeBookmarksForCurrentPathAtRows(std::vector<int> rows)
{
    std::vector<size_t> doomed;
    for (int row : rows)
        if (row >= 0 && row < bookMarkCountForCurrentPath())
            doomed.push_back(m_bookMarkRows[static_cast<size_t>(row)]);
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        m_bookMarkArray.erase(m_bookMarkArray.begin() + static_cast<std::ptrdiff_t>(*it));
    initFileListFromPath(m_currentFilePath);
    return static_cast<int>(doomed.size());
}

int BookMarks::removeBookmarksForCurrentPath()
{
    size_t before = m_bookMarkArray.size();
    // Matches the current path exactly, so "/A.txt" survives the removal of "/a.txt".
    std::erase_if(m_bookMarkArray, [&](const BookMark& b) { return b.path == m_currentFilePath; });
    initFileListFromPath(m_currentFilePath);
    return static_cast<int>(before - m_bookMarkArray.size());
}

}  // namespace qor
