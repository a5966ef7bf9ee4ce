#include "users/UsersUtils.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "users/QorAdmin.h"

#include <future>
#include <memory>
#include <mutex>
#include <system_error>

namespace qor {

namespace {

// A name as the case-blind comparison sees it: its characters folded.
std::u32string caselessKey(std::string_view name)
{
    std::u32string key;
    size_t pos = 0;
    while (pos < name.size())
        key.push_back(foldCase(decodeUtf8(name, pos)));
    return key;
}

}  // namespace

ReaderNames::ReaderNames() : m_index(std::make_shared<const Index>()) {}

ReaderNames::ReaderNames(std::vector<std::string> folders)
{
    auto index = std::make_shared<Index>();
    index->names = std::move(folders);
    index->exact.reserve(index->names.size());
    for (size_t i = 0; i < index->names.size(); ++i)
        index->exact.emplace(index->names[i], i);
    m_index = std::move(index);
}

namespace {

std::optional<std::vector<std::string>> readerFoldersOf(const fs::Listing& listing)
{
    if (!listing)
        return std::nullopt;
    std::vector<std::string> names;
    names.reserve(listing->size());
    for (const auto& e : *listing)
        if (e.type == fs::EntryType::Folder && UsersUtils::isReaderEntryName(e.name))
            names.push_back(e.name);
    return names;
}

// The readers of the last users folder looked at, with the listing they
// were made from: made again only when that listing is read again.
struct KnownReaders {
    std::mutex lock;
    std::string folder;
    fs::Listing from;
    std::shared_ptr<const ReaderNames> names;
};

KnownReaders& knownReaders()
{
    static KnownReaders known;
    return known;
}

std::shared_ptr<const ReaderNames> sharedReaderNames(const std::string& usersFolder)
{
    if (usersFolder.empty())
        return nullptr;
    fs::Listing listing = fs::sharedListing(usersFolder);
    if (!listing)
        return nullptr;
    KnownReaders& known = knownReaders();
    std::lock_guard<std::mutex> guard(known.lock);
    if (known.folder != usersFolder || known.from != listing) {
        known.names = std::make_shared<const ReaderNames>(std::move(*readerFoldersOf(listing)));
        known.folder = usersFolder;
        known.from = std::move(listing);
    }
    return known.names;
}

// The first reader of a listing as it was read, by the listing order.
std::optional<std::string> firstReaderOf(const std::vector<fs::Entry>& unsorted)
{
    const fs::Entry* first = nullptr;
    for (const fs::Entry& e : unsorted)
        if (e.type == fs::EntryType::Folder && UsersUtils::isReaderEntryName(e.name) &&
            (!first || listingLess(e.name, first->name)))
            first = &e;
    if (!first)
        return std::nullopt;
    return first->name;
}

// The read-ahead waiting to be taken, if any: its first reader as soon as
// the folder is read; all of them once sorted, which the thread does only
// once `sort` is let go (set, or dropped), so that it does not take the
// processor from the panel that is being shown meanwhile.
using FolderNames = std::optional<std::vector<std::string>>;
struct ReadAhead {
    std::future<std::optional<std::string>> first;
    std::future<FolderNames> readers;
    std::promise<void> sort;  // after `readers`: let go before it is waited for
};
struct ReadAheadSlot {
    std::mutex lock;
    std::string folder;
    ReadAhead ahead;
};

ReadAheadSlot& readAheadSlot()
{
    static ReadAheadSlot slot;
    return slot;
}

// Takes the read-ahead out of its slot (one that is not taken waits for
// its thread where it is dropped); an empty one when none waits.
ReadAhead takeReadAhead(const std::string& usersFolder = {})
{
    ReadAheadSlot& slot = readAheadSlot();
    std::lock_guard<std::mutex> guard(slot.lock);
    if (!slot.ahead.readers.valid() || (!usersFolder.empty() && slot.folder != usersFolder))
        return {};
    slot.folder.clear();
    return std::move(slot.ahead);
}

}  // namespace

ReadersReadAhead::ReadersReadAhead(const std::string& usersFolder)
{
    if (usersFolder.empty())
        return;
    ReadAhead ahead;
    try {
        auto first = std::make_shared<std::promise<std::optional<std::string>>>();
        ahead.first = first->get_future();
        std::shared_future<void> sort = ahead.sort.get_future().share();
        ahead.readers = std::async(std::launch::async, [usersFolder, first, sort] {
            bool told = false;
            auto readers = readerFoldersOf(fs::sharedListing(usersFolder, nullptr, [&](const auto& unsorted) {
                first->set_value(firstReaderOf(unsorted));
                told = true;
                sort.wait();
            }));
            // A listing that stands was not read again: it is in order.
            if (!told)
                first->set_value(readers && !readers->empty() ? std::optional(readers->front()) : std::nullopt);
            return readers;
        });
    } catch (const std::system_error&) {
        return;  // no thread to spare: the panel reads them itself
    }
    auto earlier = takeReadAhead();
    ReadAheadSlot& slot = readAheadSlot();
    std::lock_guard<std::mutex> guard(slot.lock);
    slot.folder = usersFolder;
    slot.ahead = std::move(ahead);
}

ReadersReadAhead::~ReadersReadAhead()
{
    takeReadAhead();  // an untaken read ends with its panel
}

ReadersInStages::ReadersInStages(const std::string& usersFolder) : m_usersFolder(usersFolder)
{
    if (!usersFolder.empty()) {
        ReadAhead ahead = takeReadAhead(usersFolder);
        if (ahead.readers.valid()) {
            m_firstAhead = std::move(ahead.first);
            m_allAhead = std::move(ahead.readers);
            m_sort = std::move(ahead.sort);
            return;
        }
    }
    m_all = UsersUtils::readerFolders(usersFolder);
    if (m_all && !m_all->empty())
        m_first = m_all->front();
}

std::optional<std::string> ReadersInStages::first()
{
    if (m_firstAhead.valid()) {
        m_first = m_firstAhead.get();
        if (!m_first)
            all();  // no reader, or no listing: all() may still read one
    }
    return m_first;
}

std::optional<std::vector<std::string>> ReadersInStages::all()
{
    if (!m_allAhead.valid())
        return m_all;
    m_sort = {};  // the thread sorts them now
    m_all = m_allAhead.get();
    m_firstAhead = {};
    // A read-ahead that could not list the folder is followed by a read
    // here, as readerFolders does; the first reader is then this read's.
    if (!m_all)
        m_all = readerFoldersOf(fs::sharedListing(m_usersFolder));
    m_first = m_all && !m_all->empty() ? std::optional(m_all->front()) : std::nullopt;
    return m_all;
}

std::optional<ReaderNames> ReaderNames::list(const std::string& usersFolder)
{
    auto names = sharedReaderNames(usersFolder);
    if (!names)
        return std::nullopt;
    return *names;
}

std::optional<std::string> ReaderNames::find(std::string_view typed) const
{
    auto index = indexOf(typed);
    if (!index)
        return std::nullopt;
    return m_index->names[*index];
}

std::optional<size_t> ReaderNames::indexOf(std::string_view typed) const
{
    if (!UsersUtils::isReaderEntryName(typed))
        return std::nullopt;
    const Index& index = *m_index;
    if (auto it = index.exact.find(typed); it != index.exact.end())
        return it->second;
    std::call_once(index.caselessMade, [&index] {
        index.caseless.reserve(index.names.size());
        for (size_t i = 0; i < index.names.size(); ++i)
            index.caseless.emplace(caselessKey(index.names[i]), i);  // keeps the first
    });
    if (auto it = index.caseless.find(caselessKey(typed)); it != index.caseless.end())
        return it->second;
    return std::nullopt;
}

NameProblem UsersUtils::checkUserName(std::string_view utf8Name)
{
    return checkName(utf8Name, kUserNameField);
}

bool UsersUtils::isReaderEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

namespace {

// Whether the folder `exact` (usersFolder/typed, which exists) would also be
// found under another letter case. Told by the name with the case of its
// ASCII letters swapped: on a drive that folds case both name one folder.
// A name without such a letter cannot tell, and is taken as folded.
bool volumeFoldsCase(const std::string& usersFolder, std::string_view typed, const std::string& exact)
{
    std::string swapped(typed);
    for (char& c : swapped) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return swapped == typed || fs::sameEntry(exact, fs::joinPath(usersFolder, swapped));
}

}  // namespace

std::optional<std::vector<std::string>> UsersUtils::readerFolders(const std::string& usersFolder)
{
    if (usersFolder.empty())
        return std::nullopt;
    if (auto ahead = takeReadAhead(usersFolder); ahead.readers.valid()) {
        ahead.sort = {};
        if (auto readers = ahead.readers.get())
            return readers;
    }
    return readerFoldersOf(fs::sharedListing(usersFolder));
}

std::optional<std::string> UsersUtils::findExistingUser(const std::string& usersFolder,
                                                        std::string_view typed)
{
    if (!isReaderEntryName(typed) || usersFolder.empty())
        return std::nullopt;
    // A folder of exactly that name is the answer the listing would give
    // (an exact spelling comes before one that differs in letter case):
    // the one reader's folder is looked at, not all of them. A shared drive
    // may ignore letter case, though, and then finds "Bob" for "bob"; only
    // the listing knows the folder's own spelling there.
    const std::string exact = fs::joinPath(usersFolder, typed);
    if (fs::isRealFolder(exact) && !volumeFoldsCase(usersFolder, typed, exact))
        return std::string(typed);
    auto readers = sharedReaderNames(usersFolder);
    if (!readers)
        return std::nullopt;
    return readers->find(typed);
}

std::optional<std::vector<std::string>> UsersUtils::getUserListFromType(int type, bool includeAdmin,
                                                                       const QorAdmin& admin)
{
    std::string users = admin.usersFolder();
    auto folders = readerFolders(users);
    if (!folders)
        return std::nullopt;
    const char* required = nullptr;
    switch (type) {
    case kUsersWithPassword: required = kPasswordFileName; break;
    case kLoggedOnUsers: required = kLockFileName; break;
    case kUsersWithScores: required = kScoreFileName; break;
    default: break;
    }
    std::erase_if(*folders, [&](const std::string& name) {
        return (!includeAdmin && equalIgnoringCase(name, kAdminUserName)) ||
               (required && !fs::exists(fs::joinPath(fs::joinPath(users, name), required)));
    });
    return folders;
}

std::optional<std::vector<std::string>> UsersUtils::getUserListFromType(int type, bool includeAdmin)
{
    return getUserListFromType(type, includeAdmin, QorAdmin::instance());
}

bool UsersUtils::removeAllUsersFromDisk(QorAdmin& admin)
{
    auto users = getUserListFromType(kAllUsers, false, admin);
    if (!users)
        return false;
    bool ok = true;
    for (const auto& name : *users)
        ok = admin.deleteTheUser(name) && ok;
    return ok;
}

bool UsersUtils::removeAllUsersFromDisk()
{
    return removeAllUsersFromDisk(QorAdmin::instance());
}

}  // namespace qor
