/*
 * Keeps the class list, named groups of reader names, both in memory and in a property-list file
 * in the admin's external folder. readClassDB loads the file. It first tries StoredXmlReader on
 * the exact form this program writes, then falls back to the general property-list reader, and
 * records in m_state whether the file was read, missing, damaged and moved aside, or unreadable.
 * writeClassDB refuses to overwrite an unreadable file. updateFromFile runs a read-change-write
 * cycle under a folder lock, and cleanDB reconciles the list with the reader folders through
 * clean. The FromDisk methods delete reader folders through QorAdmin and collect the ones that
 * stayed in m_notRemoved.
 */
#include "users/Classes.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Log.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"
#include "users/UsersUtils.h"

#include <algorithm>

namespace qor {

namespace {

// These are the key names in the classes file, used alike by StoredXmlReader, fromPlist and
// toPlist; renaming one changes the file's format for all three.
constexpr const char* kClassesKey = "Classes";
constexpr const char* kClassKey = "Class";
constexpr const char* kUsersKey = "Users";

// The admin, in any letter case, is never a member: addUser refuses it and clean drops it.
bool isAdminName(std::string_view user)
{
    return equalIgnoringCase(user, kAdminUserName);
}

// The index of a member in a class (ignoring case).
std::optional<size_t> memberIndex(const ClassEntry& c, std::string_view user)
{
    for (size_t i = 0; i < c.users.size(); ++i)
        if (equalIgnoringCase(c.users[i], user))
            return i;
    return std::nullopt;
}

// Reads the plain XML form of a class list, tag by tag. Any turn it does
// not expect ends the read (false): the bytes are then left to the
// property-list reader, so this reader never has to know the whole of XML.
class StoredXmlReader {
public:
    // Holds only a view, so the bytes must outlive the reader.
    explicit StoredXmlReader(std::string_view bytes) : m_s(bytes) {}

    bool read(ClassList& out)
    {
        // On false, out may hold the classes read so far. The caller replaces them, since
        // fromPlist clears out again.
        out.clear();
        // Only the prolog the writer puts before the list, byte for byte:
        // anything else is left to the property-list reader, which judges
        // declarations as a whole.
        if (!m_s.starts_with(writtenProlog()))
            return false;
        m_pos = writtenProlog().size();
        if (!tag("<dict>") || !keyNamed(kClassesKey))
            return false;
        // An empty list may be written as <array/>, both for the classes and for a class's users.
        if (!tag("<array/>")) {
            if (!tag("<array>"))
                return false;
            while (!tag("</array>")) {
                ClassEntry entry;
                // Each class must be a dict holding the Class key, its string and then the Users
                // key, in that order. Any other order, an extra key or another value type fails
                // the read, and the whole file then goes to the property-list reader.
                if (!tag("<dict>") || !keyNamed(kClassKey) || !string(entry.name) || !keyNamed(kUsersKey))
                    return false;
                if (!tag("<array/>")) {
                    if (!tag("<array>"))
                        return false;
                    while (!tag("</array>")) {
                        std::string& user = entry.users.emplace_back();
                        if (!string(user))
                            return false;
                    }
                }
                if (!tag("</dict>"))
                    return false;
                out.push_back(std::move(entry));
            }
        }
        if (!tag("</dict>") || !tag("</plist>"))
            return false;
        // Only white space may follow </plist>.
        skipSpace();
        return m_pos == m_s.size();
    }

private:
    // What the property-list writer puts before the root dictionary.
    static const std::string& writtenProlog()
    {
        // Built once, by writing an empty dictionary and keeping everything before its "<dict", so
        // the prolog follows whatever the writer puts out. If that output had no "<dict", the
        // prolog would be "<?xml" and the next tag check would fail, leaving every file to the
        // property-list reader.
        static const std::string prolog = [] {
            const std::string xml = plistToXml(PlistValue::dict());
            const size_t root = xml.find("<dict");
            return root == std::string::npos ? std::string("<?xml") : xml.substr(0, root);
        }();
        return prolog;
    }
    void skipSpace()
    {
        while (m_pos < m_s.size() &&
               (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }
    // The tag next, after any white space; consumed when it is there.
    bool tag(std::string_view t)
    {
        skipSpace();
        if (!m_s.substr(m_pos).starts_with(t))
            return false;
        m_pos += t.size();
        return true;
    }
    // Text up to the next "<": plain characters only.
    bool text(std::string& out)
    {
        // The text must end at a '<' and may be empty, which gives an empty name or user. Control
        // characters, DEL, '&' and '>' fail the read. So a name stored as "Tom &amp; Jerry" sends
        // the file to the property-list reader, which decodes the entity. Bytes of 0x80 and up
        // must form valid UTF-8.
        const size_t end = m_s.find('<', m_pos);
        if (end == std::string_view::npos)
            return false;
        const std::string_view t = m_s.substr(m_pos, end - m_pos);
        bool ascii = true;
        for (unsigned char c : t) {
            if (c < 0x20 || c == 0x7F || c == '&' || c == '>')
                return false;
            ascii = ascii && c < 0x80;
        }
        if (!ascii && !isValidUtf8(t))
            return false;
        out.assign(t);
        m_pos = end;
        return true;
    }
    // <open>text</close>, nothing between.
    bool element(std::string_view open, std::string_view close, std::string& out)
    {
        // text stops at the first '<', so the closing tag must follow the text at once.
        if (!tag(open) || !text(out) || !m_s.substr(m_pos).starts_with(close))
            return false;
        m_pos += close.size();
        return true;
    }
    bool string(std::string& out) { return element("<string>", "</string>", out); }
    bool keyNamed(std::string_view name)
    {
        std::string key;
        // The key must match exactly, letter case included.
        return element("<key>", "</key>", key) && key == name;
    }

    std::string_view m_s;
    size_t m_pos = 0;
};

} // namespace

// Holds admin by reference, so it must outlive this object.
Classes::Classes(QorAdmin& admin) : m_admin(admin) {}

std::string Classes::path() const
{
    return fs::joinPath(m_admin.externalFolder(), kFileName);
}

const ClassList& Classes::init()
{
    // cleanDB reads the file and reconciles it with the reader folders before any problem with the
    // file is reported.
    cleanDB();
    reportFileProblem();
    return m_list;
}

void Classes::reportFileProblem()
{
    // m_told limits the alert to once per object. A Read or Missing file raises no alert.
    if (m_told)
        return;
    if (m_state == FileState::Damaged) {
        m_told = true;
        QorAlert::message(localizedFormat("ClassesDamaged", table::kError, {m_movedTo}), kAlertOK,
                          kSeverityWarning);
    } else if (m_state == FileState::Unreadable) {
        m_told = true;
        QorAlert::message(localizedFormat("ClassesUnreadable", table::kError, {path()}), kAlertOK,
                          kSeverityWarning);
    }
}

// --- reading the list ---------------------------------------------------------------------------

std::string Classes::getClassNameAtIndex(int index) const
{
    // An index out of range gives an empty name.
    if (index < 0 || index >= count())
        return {};
    return m_list[static_cast<size_t>(index)].name;
}

int Classes::userCountAtClassIndex(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    return static_cast<int>(m_list[static_cast<size_t>(index)].users.size());
}

std::string Classes::getUserAtIndex(int user, int classIndex) const
{
    // A bad classIndex gives a count of 0, so every user index is refused before the list is
    // indexed.
    if (user < 0 || user >= userCountAtClassIndex(classIndex))
        return {};
    return m_list[static_cast<size_t>(classIndex)].users[static_cast<size_t>(user)];
}

std::vector<std::string> Classes::classNames() const
{
    std::vector<std::string> names;
    names.reserve(m_list.size());
    for (const auto& c : m_list)
        names.push_back(c.name);
    return names;
}

// Finds the first class whose name matches in any letter case. After clean no two names match this
// way, but addClass can still add one that does.
std::optional<int> Classes::indexOfClass(std::string_view name) const
{
    for (size_t i = 0; i < m_list.size(); ++i)
        if (equalIgnoringCase(m_list[i].name, name))
            return static_cast<int>(i);
    return std::nullopt;
}

std::vector<std::string> Classes::membersOf(std::string_view className) const
{
    auto index = indexOfClass(className);
    // Returns a copy; an unknown class gives an empty list.
    return index ? m_list[static_cast<size_t>(*index)].users : std::vector<std::string>{};
}

std::optional<int> Classes::classIndexOfUser(std::string_view user) const
{
    // Finds the first class holding the user, in any letter case.
    for (size_t i = 0; i < m_list.size(); ++i)
        if (memberIndex(m_list[i], user))
            return static_cast<int>(i);
    return std::nullopt;
}

// --- changing the list --------------------------------------------------------------------------

bool Classes::addClass(std::string name)
{
    // Takes any name, empty or already used. clean later drops a nameless class and folds a name
    // repeated in another case into the first one.
    m_list.push_back(ClassEntry{std::move(name), {}});
    return true;
}

bool Classes::deleteClassAtIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Its members become classless, and their reader folders stay.
    m_list.erase(m_list.begin() + index);
    return true;
}

bool Classes::addUser(std::string_view user, std::string_view className)
{
    auto index = indexOfClass(className);
    return index && addUser(user, *index);
}

bool Classes::addUser(std::string_view user, int classIndex)
{
    // Refuses an empty name, the admin and an index out of range.
    if (user.empty() || isAdminName(user) || classIndex < 0 || classIndex >= count())
        return false;
    // If the reader is already in this class, it returns false and nothing changes.
    if (memberIndex(m_list[static_cast<size_t>(classIndex)], user))
        return false;
    // Leaves any other class first, so a reader is in one class at most. With "ann" in class 0,
    // addUser("ANN", 1) removes "ann" from class 0 and appends "ANN", spelled as given, to class
    // 1.
    removeUser(user);
    m_list[static_cast<size_t>(classIndex)].users.emplace_back(user);
    return true;
}

bool Classes::removeUser(std::string_view user)
{
    // Stops at the first match, which is the only one while each reader is in at most one class.
    for (auto& c : m_list) {
        if (auto i = memberIndex(c, user)) {
            c.users.erase(c.users.begin() + static_cast<std::ptrdiff_t>(*i));
            return true;
        }
    }
    return false;
}

bool Classes::removeAllUsersFromClass(std::string_view className)
{
    auto index = indexOfClass(className);
    if (!index)
        return false;
    // The members become classless. An unknown class gives false.
    m_list[static_cast<size_t>(*index)].users.clear();
    return true;
}

// --- removing readers from the disk -------------------------------------------------------------

bool Classes::deleteReader(const std::string& user)
{
    // The admin is never deleted and counts as done, and so does a reader with no folder.
    if (isAdminName(user))
        return true; // never deleted; and never a member either
    if (!m_admin.doesUserExist(user))
        return true;
    m_admin.deleteTheUser(user);
    // Success is judged by whether the reader still exists afterwards, not by deleteTheUser. A
    // folder that stayed is logged and recorded in m_notRemoved.
    if (!m_admin.doesUserExist(user))
        return true;
    logLine("The reader folder of \"" + user + "\" could not be removed");
    m_notRemoved.push_back(user);
    return false;
}

bool Classes::removeUserFromDisk(std::string_view user)
{
    // m_notRemoved reports only this call. The reader leaves its class only once its folder is
    // gone.
    m_notRemoved.clear();
    if (!deleteReader(std::string(user)))
        return false;
    removeUser(user);
    return true;
}

bool Classes::removeUsersInClassFromDisk(std::string_view className)
{
    m_notRemoved.clear();
    auto index = indexOfClass(className);
    // An unknown class has nobody to remove and counts as success.
    if (!index)
        return true;
    auto& users = m_list[static_cast<size_t>(*index)].users;
    // Members whose folders could not be removed stay in the class. With members a, b and c, and
    // b's folder left behind, the class keeps [b], m_notRemoved is [b] and the result is false.
    std::vector<std::string> kept;
    for (const auto& user : users)
        if (!deleteReader(user))
            kept.push_back(user);
    users = std::move(kept);
    return m_notRemoved.empty();
}

bool Classes::removeAllUsersFromDisk()
{
    // The outcome is judged from a fresh listing of the readers' folder, not from this call.
    UsersUtils::removeAllUsersFromDisk(m_admin);
    m_notRemoved.clear();
    auto left = ReaderNames::list(m_admin.usersFolder());
    // Without a listing, the class list is left as it is, even though some folders may be gone.
    if (!left) {
        logLine("The readers left after removing everybody cannot be listed");
        return false;
    }
    // A folder that could not be removed stays a reader, in its class.
    for (const auto& name : left->names())
        if (!isAdminName(name))
            m_notRemoved.push_back(name);
    // Keeps only the members that still have a folder, and drops one whose folder is the admin's.
    for (auto& c : m_list)
        std::erase_if(c.users, [&](const std::string& user) {
            auto folder = left->find(user);
            return !folder || isAdminName(*folder);
        });
    return m_notRemoved.empty();
}

// --- the file -----------------------------------------------------------------------------------

int Classes::readClassDB()
{
    // Starts from an empty list and no moved-aside path, so a failed read leaves nothing from the
    // previous one.
    m_list.clear();
    m_movedTo.clear();
    m_malformed = false;
    const std::string file = path();
    // The form this program writes is read directly; any other, and a file
    // that is not there or not readable, goes through the property-list
    // reader, which tells the errors and keeps a damaged file aside.
    {
        std::string bytes;
        // The fast path reads at most kMaxPlistBytes, refuses links, and needs the bytes in
        // exactly the stored form. Any failure here, including a missing file, falls through to
        // the property-list reader.
        if (fs::readFile(file, bytes, kMaxPlistBytes, fs::Links::Refuse) == fs::kNoErr &&
            fromStoredXml(bytes, m_list)) {
            m_state = FileState::Read;
            return fs::kNoErr;
        }
    }
    PlistValue root;
    // readPlistFile may move a damaged file aside and put its new path in m_movedTo.
    int rc = readPlistFile(file, root, &m_movedTo);
    // fromPlist fails only when the root is not a dictionary or Classes is not an array. A file
    // without Classes reads as an empty list.
    if (rc == fs::kNoErr && !fromPlist(root, m_list, &m_malformed)) {
        // A property list, but no class list: kept aside like a damaged one.
        logLine("The classes file " + file + " holds no class list");
        m_movedTo = moveAsideDamaged(file);
        rc = kPlistUnreadable;
    }
    // kNoErr means Read, a missing file means Missing, and an unreadable property list that was
    // moved aside means Damaged. Anything else, including a file that could not be moved
    // (m_movedTo empty), is Unreadable, and the file stays where it is.
    if (rc == fs::kNoErr)
        m_state = FileState::Read;
    else if (rc == fs::kFileNotFound)
        m_state = FileState::Missing;
    else if (rc == kPlistUnreadable && !m_movedTo.empty())
        m_state = FileState::Damaged;
    else {
        logLine("The classes file " + file + " could not be read (" + std::to_string(rc) +
                "); it is left as it is");
        m_state = FileState::Unreadable;
    }
    // In every state but Read, the list is empty and nothing counts as malformed.
    if (m_state != FileState::Read) {
        m_list.clear();
        m_malformed = false;
    }
    return rc;
}

bool Classes::writeClassDB()
{
    // A file that could not be read is never overwritten, so its classes are not replaced by an
    // empty list. A Missing or Damaged file is written anew.
    if (m_state == FileState::Unreadable) {
        logLine("The classes file " + path() + " is not written: it could not be read");
        return false;
    }
    int rc = writePlistFile(path(), toPlist(m_list));
    if (rc != fs::kNoErr) {
        logLine("The classes file " + path() + " could not be written (" + std::to_string(rc) + ")");
        return false;
    }
    // After a write the file holds m_list, so later writes go through even if the file was Missing
    // or Damaged before.
    m_state = FileState::Read;
    return true;
}

bool Classes::updateFromFile(const std::function<void(Classes&)>& change)
{
    // The lock is held for the whole read, change and write, and is released when lock goes out of
    // scope. change runs on the list just read from the file, so in-memory edits made since the
    // last read are dropped.
    fs::FolderLock lock(m_admin.externalFolder());
    readClassDB();
    // For an unreadable file, change is not called and nothing is written.
    if (m_state == FileState::Unreadable)
        return false;
    change(*this);
    return writeClassDB();
}

bool Classes::cleanDB()
{
    // Unlike updateFromFile, this takes no folder lock.
    readClassDB();
    auto readers = ReaderNames::list(m_admin.usersFolder());
    if (!readers) {
        // Without the readers every member would look gone.
        logLine("The classes are not cleaned: the readers cannot be listed");
        return false;
    }
    // Entries of the wrong type that the read left out count as a change.
    bool changed = clean(m_list, *readers) || m_malformed;
    // Writes only when the file was read. A Missing, Damaged or Unreadable file gives an empty
    // list, which clean leaves unchanged, so nothing is written for it.
    if (changed && m_state == FileState::Read)
        writeClassDB();
    return changed;
}

bool Classes::fromStoredXml(std::string_view bytes, ClassList& out)
{
    return StoredXmlReader(bytes).read(out);
}

bool Classes::fromPlist(const PlistValue& root, ClassList& out, bool* malformed)
{
    // For Classes = [{Class: "A", Users: ["x", 3]}, {Users: []}], the result is A with ["x"], and
    // malformed is true. An entry without a string Class is skipped, and a non-string user is
    // dropped. A missing or non-array Users is flagged, but its class is kept.
    out.clear();
    if (malformed)
        *malformed = false;
    if (!root.isDict())
        return false;
    const PlistValue* classes = root.find(kClassesKey);
    // A missing Classes key means an empty list, not a failure.
    if (!classes)
        return true;
    if (!classes->isArray())
        return false;
    bool bad = false;
    for (const auto& item : classes->items()) {
        const PlistValue* name = item.find(kClassKey);
        if (!name || name->type() != PlistValue::Type::String) {
            bad = true;
            continue;
        }
        ClassEntry entry{name->toString(), {}};
        if (const PlistValue* users = item.find(kUsersKey)) {
            if (!users->isArray())
                bad = true;
            for (const auto& user : users->items()) {
                if (user.type() == PlistValue::Type::String)
                    entry.users.push_back(user.toString());
                else
                    bad = true;
            }
        } else {
            bad = true;
        }
        out.push_back(std::move(entry));
    }
    if (malformed)
        *malformed = bad;
    return true;
}

PlistValue Classes::toPlist(const ClassList& list)
{
    PlistValue::Array classes;
    classes.reserve(list.size());
    for (const auto& c : list) {
        // Every class gets a Users array, empty when it has no members, so fromPlist flags nothing
        // in a file written here.
        PlistValue::Array users;
        users.reserve(c.users.size());
        for (const auto& u : c.users)
            users.push_back(PlistValue::string(u));
        PlistValue entry = PlistValue::dict();
        entry.set(kClassKey, PlistValue::string(c.name));
        entry.set(kUsersKey, PlistValue::array(std::move(users)));
        classes.push_back(std::move(entry));
    }
    PlistValue root = PlistValue::dict();
    root.set(kClassesKey, PlistValue::array(std::move(classes)));
    return root;
}

bool Classes::clean(ClassList& list, const ReaderNames& readers)
{
    // Take classes A [bob] and a [bob, zed], with only a "bob" folder. "a" folds into "A", its bob
    // is dropped as already seen and zed as having no folder, so the result is A [bob] and the
    // return is true.
    bool changed = false;
    const std::vector<std::string>& folders = readers.names();
    std::vector<bool> seen(folders.size());  // readers listed so far, by their place in the listing
    ClassList cleaned;
    cleaned.reserve(list.size());
    for (auto& c : list) {
        if (c.name.empty()) {
            changed = true; // a nameless class is no class: its members are classless
            continue;
        }
        // A class named again in another letter case is the same class:
        // its members join the first one, so that every class command,
        // which finds a class by its name, finds all of it.
        auto same = std::find_if(cleaned.begin(), cleaned.end(),
                                 [&](const ClassEntry& e) { return equalIgnoringCase(e.name, c.name); });
        if (same != cleaned.end())
            changed = true;
        ClassEntry fresh{std::move(c.name), {}};
        // When merging, members go to the first class of that name and fresh is discarded.
        ClassEntry& entry = same != cleaned.end() ? *same : fresh;
        entry.users.reserve(entry.users.size() + c.users.size());
        for (auto& user : c.users) {
            auto index = readers.indexOf(user);
            // A member is dropped when no reader folder matches it, when its folder already
            // appeared earlier, or when that folder is the admin's. An earlier appearance may be
            // in this class or an earlier one, which keeps each reader in one class.
            if (!index || seen[*index] || isAdminName(folders[*index])) {
                changed = true;
                continue;
            }
            const std::string& folder = folders[*index];
            // The member takes the folder's spelling from the listing.
            if (folder != user) {
                changed = true;
                user = folder;
            }
            seen[*index] = true;
            entry.users.push_back(std::move(user));
        }
        if (same == cleaned.end())
            cleaned.push_back(std::move(fresh));
    }
    list = std::move(cleaned);
    return changed;
}

} // namespace qor
