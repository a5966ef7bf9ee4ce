#pragma once
// Reader names and the readers on disk.
//
// Every name that becomes a reader folder passes one rule: the foundation's
// name rule with the 64-byte field of the stored user name (63 Mac OS Roman
// bytes). Names compare ignoring letter case but the disk does not, so a
// typed name is always resolved to the spelling of the folder that exists:
// "bob" logs on the reader "Bob", never a second folder beside it.

#include "base/NameRule.h"

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qor {

class QorAdmin;

// The reader folders of one listing, for looking many names up: the one
// rule that turns a typed or stored name into the existing folder's
// spelling (an exact match first, else the first folder in the listing
// order equal to it ignoring case).
class ReaderNames {
public:
    ReaderNames();
    // Folder names in the listing order.
    explicit ReaderNames(std::vector<std::string> folders);
    // The readers of a users folder; nothing when it cannot be listed.
    // Listings of an unchanged folder share one set of names: a copy costs
    // no more than a pointer.
    static std::optional<ReaderNames> list(const std::string& usersFolder);

    std::optional<std::string> find(std::string_view typed) const;
    // The same rule, as the folder's place in names().
    std::optional<size_t> indexOf(std::string_view typed) const;
    bool contains(std::string_view typed) const { return find(typed).has_value(); }
    const std::vector<std::string>& names() const { return m_index->names; }

private:
    struct Index {
        std::vector<std::string> names;
        std::unordered_map<std::string_view, size_t> exact;  // over `names`
        // The first of each folded name; made at the first name that is
        // not spelt as its folder is.
        mutable std::once_flag caselessMade;
        mutable std::unordered_map<std::u32string, size_t> caseless;
    };
    std::shared_ptr<const Index> m_index;
};

// While it lives, the readers of a users folder are read on another
// thread, for a panel about to list them while it makes its widgets: the
// first listing of that folder's readers meanwhile (readerFolders, and what
// lists through it, or a ReadersInStages) takes that read instead of
// reading the folder again; any later one reads it afresh.
class ReadersReadAhead {
public:
    explicit ReadersReadAhead(const std::string& usersFolder);
    ~ReadersReadAhead();
    ReadersReadAhead(const ReadersReadAhead&) = delete;
    ReadersReadAhead& operator=(const ReadersReadAhead&) = delete;
};

// The readers of a users folder (every reader folder, as readerFolders
// gives them) in two stages, for a panel that shows the first of them
// before it needs the others: the first reader by the listing order once
// the folder has been read, all of them once they are sorted. The folder's
// read-ahead is taken when one waits, and its thread then brings both
// stages, sorting only once all() asks for them; without one, the folder
// is read at once.
class ReadersInStages {
public:
    explicit ReadersInStages(const std::string& usersFolder);
    ReadersInStages(ReadersInStages&&) noexcept = default;
    ReadersInStages& operator=(ReadersInStages&&) = delete;

    // True when all the readers are at hand: no read-ahead is still to be
    // waited for or taken.
    bool complete() const { return !m_allAhead.valid(); }
    // The first reader, waiting only for the folder to be read; nothing
    // when there is none or the folder cannot be listed.
    std::optional<std::string> first();
    // All the readers, waiting for them if need be; nothing when the folder
    // cannot be listed.
    std::optional<std::vector<std::string>> all();

private:
    std::string m_usersFolder;
    std::future<std::optional<std::string>> m_firstAhead;
    std::future<std::optional<std::vector<std::string>>> m_allAhead;
    std::promise<void> m_sort;  // after m_allAhead: let go before it is waited for
    std::optional<std::string> m_first;
    std::optional<std::vector<std::string>> m_all;
};

class UsersUtils {
public:
    // The stored user name's field, terminator included.
    static constexpr size_t kUserNameField = 64;

    // Which readers a listing keeps.
    enum ListType : int {
        kAllUsers = 0,
        kUsersWithPassword = 1,   // a ".PSWD"
        kLoggedOnUsers = 2,       // a "LockFile"
        kUsersWithScores = 3,     // a "Testres3m.db"
    };

    // The rule for a name that is to become a reader folder.
    static NameProblem checkUserName(std::string_view utf8Name);

    // True for a folder entry of "Users" that can be a reader: not empty,
    // not beginning with ".", no "/" and no control byte. (Entries that
    // break the stricter creation rule are still readers once they exist.)
    static bool isReaderEntryName(std::string_view name);

    // The reader folders directly inside the users folder (links and files
    // are no readers), in the listing order; nothing when the folder cannot
    // be listed.
    static std::optional<std::vector<std::string>> readerFolders(const std::string& usersFolder);

    // The existing folder's spelling of a typed name (ReaderNames::find
    // over a fresh listing). Nothing when no reader has that name.
    static std::optional<std::string> findExistingUser(const std::string& usersFolder,
                                                       std::string_view typed);

    // The readers of a type, "Admin" left out unless includeAdmin; any other
    // type keeps all. Nothing when the users folder cannot be listed.
    static std::optional<std::vector<std::string>> getUserListFromType(int type, bool includeAdmin,
                                                                      const QorAdmin& admin);
    static std::optional<std::vector<std::string>> getUserListFromType(int type, bool includeAdmin);

    // Removes every reader folder except "Admin" with everything in it.
    // Only folders directly inside "Users" are touched. False when any
    // could not be removed.
    static bool removeAllUsersFromDisk(QorAdmin& admin);
    static bool removeAllUsersFromDisk();
};

}  // namespace qor
