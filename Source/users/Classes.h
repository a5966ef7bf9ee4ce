#pragma once
// Classes: named groups of readers, kept in the site's "classes" file
// beside "Users".
//
// The file is a property list whose root dictionary holds "Classes", an
// array of class dictionaries in creation order: "Class" (the name) and
// "Users" (the members' names, in the order they joined). Class and reader
// names compare ignoring case. A reader is in one class at most, and the
// administrator is in none.
//
// A Classes object is made for one panel run or one operation: `init`
// cleans the file and reads it; the list operations change the copy in
// memory only, and `updateClasses` writes it back whole and atomically.
// A panel that may stay open while another process changes the file saves
// through `updateFromFile` instead, which makes its changes on the file as
// it is at that moment.
// A file that exists but does not parse is kept aside under a name of its
// own and the administrator is told; one that cannot be read at all is
// left as it is and never written over.

#include "base/PropertyList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class QorAdmin;
class ReaderNames;

struct ClassEntry {
    std::string name;
    std::vector<std::string> users;
    friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};
using ClassList = std::vector<ClassEntry>;

class Classes {
public:
    static constexpr const char* kFileName = "classes";

    // What the last read of the file found.
    enum class FileState {
        Missing,    // no file: no classes
        Read,       // read and in use
        Damaged,    // did not parse, or held no class list: kept aside (movedTo())
        Unreadable, // there but unreadable (or a damaged file that could not be moved): never written
    };

    // Over the reader store's external folder: "<external>/classes".
    explicit Classes(QorAdmin& admin);
    Classes(const Classes&) = delete;
    Classes& operator=(const Classes&) = delete;

    // Cleans the file (cleanDB) and gives the list. A damaged or unreadable
    // file is told in an alert, once per object.
    const ClassList& init();

    // --- reading the list ---
    const ClassList& list() const { return m_list; }
    int count() const { return static_cast<int>(m_list.size()); }
    // The class name at an index; "" outside the list.
    std::string getClassNameAtIndex(int index) const;
    // The members of the class at an index; 0 outside the list.
    int userCountAtClassIndex(int index) const;
    // A member by its index and its class's; "" outside either list.
    std::string getUserAtIndex(int user, int classIndex) const;
    // Every class name, in creation order.
    std::vector<std::string> classNames() const;
    // The index of the class of that name (ignoring case).
    std::optional<int> indexOfClass(std::string_view name) const;
    // The members of the class of that name (ignoring case); empty when none.
    std::vector<std::string> membersOf(std::string_view className) const;
    // The index of the class that lists the reader (ignoring case).
    std::optional<int> classIndexOfUser(std::string_view user) const;
    bool isDuplicateClass(std::string_view name) const { return indexOfClass(name).has_value(); }

    // --- changing the list in memory ---
    // Appends a class with no members (callers check for duplicates).
    bool addClass(std::string name);
    // Removes a class; its members become classless. False outside the list.
    bool deleteClassAtIndex(int index);
    // Adds a reader to the class of that name; false when there is none.
    bool addUser(std::string_view user, std::string_view className);
    // Adds a reader to a class, taking it out of any other first. False
    // when it is a member there already, outside the list, and for an
    // empty name or the administrator, who is never a member.
    bool addUser(std::string_view user, int classIndex);
    // Takes a reader out of its class; false when no class lists it.
    bool removeUser(std::string_view user);
    // Empties a class; false when no class has that name.
    bool removeAllUsersFromClass(std::string_view className);

    // --- removing readers from the disk ---
    // Each deletes reader folders with everything in them (never the
    // administrator's) and takes the removed readers out of their classes;
    // a reader whose folder could not be removed stays where it was and
    // is listed in notRemoved(). False when any could not be removed.
    bool removeUserFromDisk(std::string_view user);
    // The members of a class; the class stays, empty.
    bool removeUsersInClassFromDisk(std::string_view className);
    // Every reader but the administrator; the classes stay, empty.
    bool removeAllUsersFromDisk();
    const std::vector<std::string>& notRemoved() const { return m_notRemoved; }

    // --- the file ---
    std::string path() const;
    // Writes the list (writeClassDB). False when it could not be written.
    bool updateClasses() { return writeClassDB(); }
    // Replaces the list by the file's, or by none. Answers the status of
    // the read: 0, fs::kFileNotFound, kPlistUnreadable (kept aside), or
    // another status (the file is left as it is).
    int readClassDB();
    // Writes the list atomically. Refused (false) while the file read last
    // could not be read or moved aside, so it is never written over.
    bool writeClassDB();
    // Reads the file again, makes `change` on the list read and writes it
    // (as readClassDB and writeClassDB), with the site's folder locked
    // against the same update from another process meanwhile: changes that
    // others saved since this object last read the file are kept. False
    // when the file could not be read or written.
    bool updateFromFile(const std::function<void(Classes&)>& change);
    // Reads the file and takes out, in one pass over the copy in memory,
    // members that are no readers (their folder is gone), the
    // administrator, a reader's second listing, and nameless classes;
    // members are given their folder's spelling. Writes the file only when
    // that changed something and the file was read. Nothing is cleaned
    // while the readers cannot be listed. True when the list changed.
    bool cleanDB();
    FileState fileState() const { return m_state; }
    const std::string& movedTo() const { return m_movedTo; }

    // --- the stored form, for tests and fuzzing ---
    // The list of a root dictionary; entries of the wrong type are left out
    // (*malformed tells whether any was). False when the value is no class
    // list at all (no dictionary, or "Classes" is there but no array).
    static bool fromPlist(const PlistValue& root, ClassList& out, bool* malformed = nullptr);
    static PlistValue toPlist(const ClassList& list);
    // The file's bytes in the plain form that writeClassDB writes (names
    // without entities or control characters, in valid UTF-8, any
    // indentation), read straight into a list; false for anything else,
    // which the property-list reader then reads. Where it answers true, the
    // list is the one the property-list reader and fromPlist give.
    static bool fromStoredXml(std::string_view bytes, ClassList& out);
    // The cleaning of cleanDB over a listing of the readers; true when the
    // list changed.
    static bool clean(ClassList& list, const ReaderNames& readers);

private:
    // Deletes one reader's folder; true when it is gone afterwards. The
    // administrator is never deleted (and counts as removed from classes).
    bool deleteReader(const std::string& user);
    void reportFileProblem();

    QorAdmin& m_admin;
    ClassList m_list;
    FileState m_state = FileState::Missing;
    std::string m_movedTo;
    bool m_malformed = false; // the file read last had entries of the wrong type
    std::vector<std::string> m_notRemoved;
    bool m_told = false;
};

} // namespace qor
