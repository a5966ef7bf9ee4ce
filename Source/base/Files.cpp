#include "base/Files.h"

#include "base/FolderLock.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/WriteFaults.h"

#include <dirent.h>
#include <stdio.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace qor::fs {

namespace {

AtomicWriteHook g_atomicHook = nullptr;
NewFileHook g_newFileHook = nullptr;
RenameAt2 g_renameAt2 = &::renameat2;
WriteFaults* g_faults = nullptr;

// The hidden names of a rewrite's temporary and of a journal of a change of
// several files, each followed by mkostemp's six characters.
constexpr const char* kTempPrefix = ".qtmp";
constexpr const char* kJournalPrefix = ".qjrn";
// A journal names, for each file of the change, its temporary, the file,
// and which file stood there when the change was made ("" for none); the
// first journals had no third name.
constexpr std::string_view kJournalMagic{"qor-renames 2\n"};
constexpr std::string_view kJournalMagicWithoutIdentity{"qor-renames 1\n"};
// In place of a temporary's name: the file goes (it was not there before).
constexpr std::string_view kRemoveEntry{"-"};

// The errno a planted fault gives this step, or 0 (always 0 without one).
int plantedFault(WriteStep step)
{
    return g_faults ? g_faults->next(step) : 0;
}

// One write call, or the planted fault in its place.
ssize_t writeSome(int fd, const char* data, size_t n)
{
    if (int err = plantedFault(WriteStep::Write)) {
        if (err == ENOSPC && n > 1) {
            // The disk fills part way through.
            ssize_t ignored = ::write(fd, data, n / 2);
            (void)ignored;
        }
        errno = err;
        return -1;
    }
    return ::write(fd, data, n);
}

int syncFile(int fd)
{
    if (int err = plantedFault(WriteStep::Sync)) {
        errno = err;
        return -1;
    }
    return ::fsync(fd);
}

AccessHook g_accessHook = nullptr;

inline void noteAccess(const std::string& path, Access how = Access::Look)
{
    if (g_accessHook)
        g_accessHook(how, path);
}

// Writes all of data to fd, retrying short writes and interruptions.
bool writeAll(int fd, const char* data, size_t n)
{
    while (n > 0) {
        ssize_t w = writeSome(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0) {
            errno = EIO;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

void syncFolderOf(const std::string& path)
{
    std::string dir = folderPart(path);
    if (dir.empty())
        dir = ".";
    // The rename has been made: the new content is what the folder shows,
    // so a failed sync of the folder is logged, not reported as a failed
    // write (which would claim the old content still stood).
    int err = plantedFault(WriteStep::FolderSync);
    int fd = err ? -1 : ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        if (::fsync(fd) != 0)
            err = errno;
        ::close(fd);
    }
    if (err)
        logLine("Files: the folder " + dir + " could not be synced after a rewrite (errno " +
                std::to_string(err) + ")");
}

}  // namespace

int statusFromErrno(int err)
{
    switch (err) {
    case 0: return kNoErr;
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kFolderNotFound;
    case EEXIST:
    case ENOTEMPTY: return kDuplicateName;
    case EACCES:
    case EPERM: return kAccessDenied;
    case EROFS: return kVolumeLocked;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case ENAMETOOLONG:
    case EILSEQ: return kBadName;
    case EMFILE:
    case ENFILE: return kTooManyOpen;
    case EBUSY: return kFileBusy;
    case ETXTBSY: return kOpenForWrite;
    case ENOMEM:
    case EFBIG: return kMemFull;
    case EINVAL:
    case EISDIR: return kParamError;
    case ENODEV:
    case ENXIO: return kNoSuchVolume;
    default: return kIoError;
    }
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    if (!out.empty() && out.back() != '/')
        out.push_back('/');
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    out.append(name);
    return out;
}

std::string folderPart(std::string_view path)
{
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string lastComponent(std::string_view path)
{
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool exists(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRealFolder(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameEntry(const std::string& a, const std::string& b)
{
    noteAccess(a);
    noteAccess(b);
    struct stat sa, sb;
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool isPlainFile(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isLink(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int64_t fileSize(const std::string& path)
{
    noteAccess(path);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return statusFromErrno(errno);
    return static_cast<int64_t>(st.st_size);
}

int openForReading(const std::string& path, Links links)
{
    noteAccess(path, Access::Read);
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        int e = errno;
        // A link where links are refused; a socket, which cannot be opened.
        if ((e == ELOOP && links == Links::Refuse) || e == ENXIO)
            return kNotAFile;
        return statusFromErrno(e);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return statusFromErrno(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? kParamError : kNotAFile;
    }
    int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

namespace {

// Reads from fd until its end or until `cap` bytes are in out.
int readUpTo(int fd, std::string& out, size_t cap, size_t sizeHint)
{
    out.resize(std::min(sizeHint, cap));
    size_t got = 0;
    while (got < cap) {
        if (got == out.size())
            out.resize(std::min(cap, out.size() + 65536));
        ssize_t r = ::read(fd, &out[got], out.size() - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            out.clear();
            return statusFromErrno(e);
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    out.resize(got);
    return kNoErr;
}

int64_t sizeOf(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

}  // namespace

int readFile(const std::string& path, std::string& out, size_t maxBytes, Links links)
{
    out.clear();
    int fd = openForReading(path, links);
    if (fd < 0)
        return fd;
    int64_t size = sizeOf(fd);
    if (size < 0 || static_cast<uint64_t>(size) > maxBytes) {
        ::close(fd);
        return kMemFull;
    }
    // Never more than one byte past the bound (the file may have grown
    // since its size was taken).
    int rc = readUpTo(fd, out, maxBytes + 1, static_cast<size_t>(size) + 1);
    ::close(fd);
    if (rc != kNoErr)
        return rc;
    if (out.size() > maxBytes) {
        out.clear();
        return kMemFull;
    }
    return kNoErr;
}

int readFilePrefix(const std::string& path, std::string& out, size_t maxBytes, Links links, bool* more)
{
    out.clear();
    if (more)
        *more = false;
    int fd = openForReading(path, links);
    if (fd < 0)
        return fd;
    int64_t size = sizeOf(fd);
    // One byte more than asked tells whether the file goes on.
    size_t cap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    int rc = readUpTo(fd, out, cap, size < 0 ? 0 : static_cast<size_t>(size) + 1);
    ::close(fd);
    if (rc != kNoErr)
        return rc;
    if (out.size() > maxBytes) {
        out.resize(maxBytes);
        if (more)
            *more = true;
    }
    return kNoErr;
}

namespace {

// The folders whose leftovers this process has cleared before its first
// write into them. Held while a folder is cleared, so that no write of
// another thread goes into it before that; recursive, as a log sink may
// write.
std::recursive_mutex g_clearedMutex;
std::set<std::string> g_cleared;

void clearFolderOnce(const std::string& folder)
{
    std::lock_guard lock(g_clearedMutex);
    if (g_cleared.insert(folder).second)
        finishInterruptedWrites(folder);
}

// The folder holds a change to finish: the next write into it clears it.
void clearFolderAgain(const std::string& folder)
{
    std::lock_guard lock(g_clearedMutex);
    g_cleared.erase(folder);
}

}  // namespace

void forgetClearedFoldersForTesting()
{
    std::lock_guard lock(g_clearedMutex);
    g_cleared.clear();
}

int writeFileAtomic(const std::string& path, std::string_view data, mode_t mode)
{
    AtomicFileWriter writer;
    int rc = writer.open(path, mode);
    if (rc == kNoErr)
        rc = writer.append(data);
    if (rc == kNoErr)
        rc = writer.commit();
    return rc;
}

namespace {

// Whether something other than a plain file stands at path.
bool specialAt(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

int AtomicFileWriter::open(const std::string& path, mode_t mode, Replace replace)
{
    abandon();
    std::string name = lastComponent(path);
    if (path.empty() || path.back() == '/' || name == "." || name == "..")
        return kBadName;
    if (replace == Replace::PlainFileOnly && specialAt(path))
        return kNotAFile;
    clearFolderOnce(folderPart(path).empty() ? std::string(".") : folderPart(path));
    // A short name, so that the longest name the name rule allows can be
    // written; mkostemp makes it unique in the folder.
    std::string tmpl = folderPart(path) + kTempPrefix + "XXXXXX";
    if (int err = plantedFault(WriteStep::Create))
        return statusFromErrno(err);
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return statusFromErrno(errno);
    // Held until the rename, so that no other process takes it for one left
    // by a crash.
    ::flock(fd, LOCK_EX | LOCK_NB);
    m_fd = fd;
    m_synced = false;
    m_temp = std::move(tmpl);
    m_path = path;
    m_replace = replace;
    m_size = 0;
    m_writtenBack = 0;
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    return kNoErr;
}

int AtomicFileWriter::fail(int err)
{
    abandon();
    return statusFromErrno(err);
}

int AtomicFileWriter::append(std::string_view data)
{
    if (m_fd < 0)
        return kParamError;
    if (!writeAll(m_fd, data.data(), data.size()))
        return fail(errno);
    m_size += data.size();
    // What has been written starts on its way to the disk every few
    // megabytes, so that the sync at the commit has little left to wait for.
    constexpr uint64_t kWritebackBytes = uint64_t{4} << 20;
    if (m_size - m_writtenBack >= kWritebackBytes) {
        ::sync_file_range(m_fd, static_cast<off_t>(m_writtenBack), static_cast<off_t>(m_size - m_writtenBack),
                          SYNC_FILE_RANGE_WRITE);
        m_writtenBack = m_size;
    }
    return kNoErr;
}

int AtomicFileWriter::writeAt(uint64_t offset, std::string_view data)
{
    if (m_fd < 0 || offset + data.size() > m_size)
        return kParamError;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t w = -1;
        if (int err = plantedFault(WriteStep::Write))
            errno = err;
        else
            w = ::pwrite(m_fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return fail(w < 0 ? errno : EIO);
        done += static_cast<size_t>(w);
    }
    return kNoErr;
}

int AtomicFileWriter::sync()
{
    if (m_fd < 0)
        return kParamError;
    if (!m_synced && syncFile(m_fd) != 0)
        return fail(errno);
    m_synced = true;
    return kNoErr;
}

int AtomicFileWriter::commit()
{
    return commit(false);
}

int AtomicFileWriter::commitKeepingTemporary()
{
    return commit(true);
}

int AtomicFileWriter::commit(bool keepOnFailedRename)
{
    if (int rc = sync(); rc != kNoErr)
        return rc;
    if (g_atomicHook)
        g_atomicHook(m_temp);
    if (m_replace == Replace::PlainFileOnly && specialAt(m_path)) {
        abandon();
        return kNotAFile;
    }
    // The temporary stays open, and locked, until it has its place.
    int renameErr = plantedFault(WriteStep::Rename);
    if (renameErr == 0 && ::rename(m_temp.c_str(), m_path.c_str()) != 0)
        renameErr = errno;
    if (renameErr != 0) {
        int e = renameErr;
        if (!keepOnFailedRename)
            abandon();
        return statusFromErrno(e);
    }
    m_temp.clear();
    // The bytes were synced: a close that fails now loses nothing.
    ::close(std::exchange(m_fd, -1));
    syncFolderOf(m_path);
    return kNoErr;
}

void AtomicFileWriter::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_temp.clear();
    m_size = 0;
}

void AtomicFileWriter::abandon()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
    m_size = 0;
}

namespace {

// A name made from one of the prefixes and six characters of mkostemp.
bool isWriterName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// A plain file of a folder that the process which made it has let go:
// opened, and locked exclusively while the caller clears it up. Nobody
// holds it when its lock can be taken and the name still names the file
// opened; where the file system cannot lock, its age alone decides.
class Abandoned {
public:
    Abandoned(const std::string& path, bool needAge)
    {
        m_fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st, now;
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
            return;
        timespec clock{};
        ::clock_gettime(CLOCK_REALTIME, &clock);
        const bool old = clock.tv_sec - st.st_mtim.tv_sec > kStaleTemporarySeconds;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || !old)
                return;
        } else if (needAge && !old) {
            return;
        }
        m_ok = ::lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev;
    }
    ~Abandoned()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Abandoned(const Abandoned&) = delete;
    Abandoned& operator=(const Abandoned&) = delete;

    bool ok() const { return m_ok; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_ok = false;
};

// One file of a change: its temporary's name, its own name, and which file
// stood in its place when the change was made (none for the first journals).
struct JournalEntry {
    std::string temp;
    std::string target;
    std::optional<std::string> identity;
};

// Which file stands at path now: its device and number, "" when none.
std::string entryIdentity(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The journal's entries, or none when it is not a journal this system
// wrote whole.
std::optional<std::vector<JournalEntry>> parseJournal(std::string_view bytes)
{
    size_t fields = 3;
    if (bytes.substr(0, kJournalMagicWithoutIdentity.size()) == kJournalMagicWithoutIdentity)
        fields = 2;
    else if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic)
        return std::nullopt;
    bytes.remove_prefix(kJournalMagic.size());
    std::vector<std::string> names;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        names.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    if (names.empty() || names.size() % fields != 0)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    for (size_t i = 0; i < names.size(); i += fields) {
        const std::string& target = names[i + 1];
        const bool removal = fields == 3 && names[i] == kRemoveEntry;
        if ((!removal && !isWriterName(names[i], kTempPrefix)) || target.empty() || target == "." ||
            target == ".." || target.find('/') != std::string::npos)
            return std::nullopt;
        JournalEntry e{names[i], target, std::nullopt};
        if (fields == 3)
            e.identity = names[i + 2];
        entries.push_back(std::move(e));
    }
    return entries;
}

// Finishes the change a journal nobody holds describes. A journal that does
// not read whole was never committed: it goes, and the temporaries it might
// have named go when they are old.
bool finishJournal(const std::string& folder, const std::string& name)
{
    const std::string path = joinPath(folder, name);
    Abandoned journal(path, false);
    if (!journal.ok())
        return false;
    std::string bytes;
    if (readUpTo(journal.fd(), bytes, 1 << 20, 4096) != kNoErr)
        return false;
    int renamed = -1;
    if (auto entries = parseJournal(bytes)) {
        renamed = 0;
        for (const JournalEntry& e : *entries) {
            const std::string from = joinPath(folder, e.temp), to = joinPath(folder, e.target);
            if (e.temp == kRemoveEntry) {
                // A file of an undone change that was not there before.
                if (e.identity && entryIdentity(to) == *e.identity && ::unlink(to.c_str()) == 0)
                    ++renamed;
                continue;
            }
            // Only a temporary no live writer holds: a name that a new
            // writer happened to draw again is not this change's.
            Abandoned file(from, false);
            if (!file.ok())
                continue;
            // A file saved in its place since the change was made is newer
            // than the change, and stays.
            if (e.identity && entryIdentity(to) != *e.identity) {
                if (::unlink(from.c_str()) == 0)
                    logLine("Files: kept " + to + ", saved after a change that was cut short");
                continue;
            }
            if (::rename(from.c_str(), to.c_str()) == 0)
                ++renamed;
        }
        syncFolder(folder);
    }
    if (::unlink(path.c_str()) != 0)
        return false;
    syncFolder(folder);
    logLine(renamed < 0 ? "Files: removed " + path + ", a journal that does not read whole"
                        : "Files: finished a change of several files that was cut short in " + folder + " (" +
                              std::to_string(renamed) + " renamed)");
    return true;
}

// The pairs of a journal as it reads now, without its lock; none when it
// is gone or does not read whole.
std::vector<JournalEntry> journalEntries(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    std::string bytes;
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readUpTo(fd, bytes, 1 << 20, 4096) == kNoErr;
    ::close(fd);
    if (!read)
        return {};
    auto entries = parseJournal(bytes);
    return entries ? std::move(*entries) : std::vector<JournalEntry>{};
}

}  // namespace

int finishInterruptedWrites(const std::string& folder)
{
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return 0;
    std::vector<std::string> journals, temps;
    while (dirent* e = ::readdir(d)) {
        std::string_view name(e->d_name);
        if (name.size() < 2 || name[0] != '.' || name[1] != 'q')
            continue;
        if (isWriterName(name, kJournalPrefix))
            journals.emplace_back(name);
        else if (isWriterName(name, kTempPrefix))
            temps.emplace_back(name);
    }
    ::closedir(d);
    int changed = 0;
    // Journals first: the temporaries they name are new files to keep.
    // Those of a journal another process is finishing now stay for it.
    std::set<std::string> named;
    for (const std::string& name : journals) {
        if (finishJournal(folder, name)) {
            ++changed;
            continue;
        }
        for (const JournalEntry& e : journalEntries(joinPath(folder, name)))
            named.insert(e.temp);
    }
    for (const std::string& name : temps) {
        if (named.count(name))
            continue;
        const std::string path = joinPath(folder, name);
        Abandoned temp(path, true);
        if (temp.ok() && ::unlink(path.c_str()) == 0) {
            logLine("Files: removed " + path + ", a temporary file that a write left behind");
            ++changed;
        }
    }
    return changed;
}

namespace {

void addJournalEntry(std::string& body, std::string_view temp, const std::string& path, const std::string& identity)
{
    body += temp;
    body.push_back('\0');
    body += lastComponent(path);
    body.push_back('\0');
    body += identity;
    body.push_back('\0');
}

// Writes a journal whole under a temporary name, locked and synced, and
// renames it to `journal` (a new name drawn when empty, else over the
// journal there, which it replaces in one step). Its descriptor, which
// holds the lock, comes back in fd.
int commitJournal(const std::string& folder, const std::string& body, mode_t mode, int& fd, std::string& journal)
{
    std::string temp = (folder.empty() ? std::string() : folder) + kTempPrefix + "XXXXXX";
    if (int err = plantedFault(WriteStep::Create))
        return statusFromErrno(err);
    const int jfd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (jfd < 0)
        return statusFromErrno(errno);
    ::flock(jfd, LOCK_EX | LOCK_NB);
    const bool replacing = !journal.empty();
    std::string target = journal;
    if (!replacing) {
        target = temp;
        target.replace(target.size() - 11, 5, kJournalPrefix);
    }
    int status = kNoErr;
    if (::fchmod(jfd, mode) != 0 || !writeAll(jfd, body.data(), body.size()) || syncFile(jfd) != 0)
        status = statusFromErrno(errno);
    if (status == kNoErr) {
        const int err = plantedFault(WriteStep::Rename);
        if (err)
            status = statusFromErrno(err);
        else if (replacing)
            status = ::rename(temp.c_str(), target.c_str()) == 0 ? kNoErr : statusFromErrno(errno);
        else
            status = renameNoReplace(temp, target);
    }
    if (status != kNoErr) {
        ::unlink(temp.c_str());
        ::close(jfd);
        return status;
    }
    syncFolderOf(target);
    fd = jfd;
    journal = target;
    return kNoErr;
}

// A change whose file `failedAt` could not be renamed into place, the ones
// before it already renamed: undoes it. Their old contents are written
// beside them first; a second journal that names them (and the files that
// were not there before, to remove) then takes the first one's place in
// one rename, so that a kill at any moment leaves a journal that makes the
// files either all new or all old. False when the change is left to its
// journal instead (the next look at the folder finishes it); jfd and
// journal then name the journal that stands.
bool undoChange(const std::vector<FileWrite>& files, const std::vector<std::optional<std::string>>& old,
                size_t failedAt, AtomicFileWriter* writers, mode_t mode, int& jfd, std::string& journal)
{
    const std::string folder = folderPart(files.front().path);
    auto back = std::make_unique<AtomicFileWriter[]>(failedAt);
    std::string body(kJournalMagic);
    bool written = true;
    for (size_t k = 0; k < failedAt && written; ++k) {
        if (old[k]) {
            written = back[k].open(files[k].path, mode) == kNoErr && back[k].append(*old[k]) == kNoErr &&
                      back[k].sync() == kNoErr;
            addJournalEntry(body, lastComponent(back[k].tempPath()), files[k].path, entryIdentity(files[k].path));
        } else {
            addJournalEntry(body, kRemoveEntry, files[k].path, entryIdentity(files[k].path));
        }
    }
    int undoFd = -1;
    std::string undoJournal = journal;
    if (!written || commitJournal(folder, body, mode, undoFd, undoJournal) != kNoErr) {
        // The change goes forward instead, from the first journal and the
        // temporaries it names.
        for (size_t j = failedAt; j < files.size(); ++j)
            writers[j].release();
        logLine("Files: a change of several files in " + folder + " could not be undone; it is left to be " +
                "finished from its journal");
        return false;
    }
    ::close(jfd);
    jfd = undoFd;
    for (size_t j = failedAt; j < files.size(); ++j)
        writers[j].abandon();
    for (size_t k = 0; k < failedAt; ++k) {
        const int rc = old[k] ? back[k].commitKeepingTemporary() : removeFile(files[k].path);
        if (rc != kNoErr) {
            for (size_t j = k; j < failedAt; ++j)
                back[j].release();
            logLine("Files: a change of several files in " + folder + " could not be undone at once; it is " +
                    "left to be undone from its journal");
            return false;
        }
    }
    return true;
}

}  // namespace

int writeFilesTogether(const std::vector<FileWrite>& files, mode_t mode)
{
    if (files.empty())
        return kNoErr;
    const std::string folder = folderPart(files.front().path);
    for (const FileWrite& f : files)
        if (folderPart(f.path) != folder)
            return kParamError;
    if (files.size() == 1)
        return writeFileAtomic(files.front().path, files.front().data, mode);

    // Every new file whole and synced beside its place.
    const size_t n = files.size();
    auto writers = std::make_unique<AtomicFileWriter[]>(n);
    for (size_t i = 0; i < n; ++i) {
        int rc = writers[i].open(files[i].path, mode);
        if (rc == kNoErr)
            rc = writers[i].append(files[i].data);
        if (rc == kNoErr)
            rc = writers[i].sync();
        if (rc != kNoErr)
            return rc;
    }
    // Another process changing the same files waits until this change is
    // made, so that they end up all from one change or all from the other.
    FolderLock lock(folder.empty() ? std::string(".") : folder);
    // What the files renamed before the last hold now, to put back should
    // a later rename fail.
    std::vector<std::optional<std::string>> old(n);
    std::vector<std::string> identities(n);
    for (size_t i = 0; i < n; ++i)
        identities[i] = entryIdentity(files[i].path);
    for (size_t i = 0; i + 1 < n; ++i) {
        std::string bytes;
        if (readFile(files[i].path, bytes, SIZE_MAX - 1) == kNoErr)
            old[i] = std::move(bytes);
        else if (exists(files[i].path))
            return kIoError;
    }

    // The journal, written whole under a temporary name and locked, then
    // renamed to its own name: from then on the change is made.
    std::string body(kJournalMagic);
    for (size_t i = 0; i < n; ++i)
        addJournalEntry(body, lastComponent(writers[i].tempPath()), files[i].path, identities[i]);
    int jfd = -1;
    std::string journal;
    if (int status = commitJournal(folder, body, mode, jfd, journal); status != kNoErr)
        return status;

    size_t failedAt = n;
    int rc = kNoErr;
    for (size_t i = 0; i < n && failedAt == n; ++i) {
        rc = writers[i].commitKeepingTemporary();
        if (rc != kNoErr)
            failedAt = i;
    }
    if (failedAt > 0 && failedAt < n && !undoChange(files, old, failedAt, writers.get(), mode, jfd, journal)) {
        ::close(jfd);
        syncFolderOf(journal);
        clearFolderAgain(folder.empty() ? std::string(".") : folder);
        return rc;
    }
    for (size_t j = failedAt; j < n; ++j)
        writers[j].abandon();
    ::unlink(journal.c_str());
    ::close(jfd);
    syncFolderOf(journal);
    return rc;
}

int writeNewFile(const std::string& path, std::string_view data, mode_t mode)
{
    if (int err = plantedFault(WriteStep::Create))
        return statusFromErrno(err);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0)
        return statusFromErrno(errno);
    int err = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, data.data(), data.size()) || syncFile(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    int rc = err != 0 ? statusFromErrno(err) : kNoErr;
    if (rc == kNoErr && g_newFileHook)
        rc = g_newFileHook(path);
    if (rc != kNoErr)
        ::unlink(path.c_str());
    return rc;
}

int syncFolder(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return statusFromErrno(errno);
    int rc = ::fsync(fd) == 0 ? kNoErr : statusFromErrno(errno);
    ::close(fd);
    return rc;
}

int createFile(const std::string& path, mode_t mode)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return statusFromErrno(errno);
    int rc = ::fchmod(fd, mode) == 0 ? kNoErr : statusFromErrno(errno);
    ::close(fd);
    return rc;
}

int makeFolder(const std::string& path, mode_t mode)
{
    if (::mkdir(path.c_str(), mode) != 0)
        return statusFromErrno(errno);
    if (::chmod(path.c_str(), mode) != 0)
        return statusFromErrno(errno);
    return kNoErr;
}

int makeFolders(const std::string& path, mode_t mode)
{
    if (path.empty())
        return kBadName;
    if (isFolder(path))
        return kNoErr;
    std::string parent = folderPart(path.back() == '/' ? path.substr(0, path.size() - 1) : path);
    if (!parent.empty() && parent != "/" && !isFolder(parent)) {
        int rc = makeFolders(parent.substr(0, parent.size() - 1), mode);
        if (rc != kNoErr)
            return rc;
    }
    int rc = makeFolder(path, mode);
    return rc == kDuplicateName && isFolder(path) ? kNoErr : rc;
}

int removeFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? kNoErr : statusFromErrno(errno);
}

int renamePath(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? kNoErr : statusFromErrno(errno);
}

int renameNoReplace(const std::string& from, const std::string& to)
{
    if (g_renameAt2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return kNoErr;
    if (errno != EINVAL && errno != ENOSYS)
        return statusFromErrno(errno);
    // A file system without the flag.
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        return statusFromErrno(errno);
    if (S_ISDIR(st.st_mode)) {
        // A folder cannot be linked: look, then rename. Should another
        // process take the name in between, rename replaces at most an
        // empty folder and fails on anything else.
        if (exists(to))
            return kDuplicateName;
        return renamePath(from, to);
    }
    // A second link fails when the name is taken, and the old name goes
    // once the new one stands.
    if (::link(from.c_str(), to.c_str()) != 0)
        return statusFromErrno(errno);
    ::unlink(from.c_str());
    return kNoErr;
}

int listFolder(const std::string& path, std::vector<Entry>& out, const EntriesRead& asRead)
{
    out.clear();
    noteAccess(path, Access::List);
    DIR* d = ::opendir(path.c_str());
    if (!d)
        return statusFromErrno(errno);
    int dfd = ::dirfd(d);
    while (true) {
        errno = 0;
        dirent* e = ::readdir(d);
        if (!e) {
            if (errno != 0) {
                int err = errno;
                ::closedir(d);
                out.clear();
                return statusFromErrno(err);
            }
            break;
        }
        std::string_view name(e->d_name);
        if (name == "." || name == "..")
            continue;
        EntryType type = EntryType::Other;
        // The entry's type as the folder records it; only a file system
        // that does not record it costs a look at the entry itself.
        switch (e->d_type) {
        case DT_REG: type = EntryType::File; break;
        case DT_DIR: type = EntryType::Folder; break;
        case DT_LNK: type = EntryType::Link; break;
        case DT_UNKNOWN: {
            struct stat st;
            if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISREG(st.st_mode))
                    type = EntryType::File;
                else if (S_ISDIR(st.st_mode))
                    type = EntryType::Folder;
                else if (S_ISLNK(st.st_mode))
                    type = EntryType::Link;
            }
            break;
        }
        default: break;
        }
        out.push_back({std::string(name), type});
    }
    ::closedir(d);
    if (asRead)
        asRead(out);
    // The listing order, each name folded once rather than at every
    // comparison: the same order as listingLess, as UTF-8 orders its bytes
    // as the characters they encode.
    // The folded names sit end to end in one buffer; the sort moves small
    // keys that point into it, not strings.
    struct Key {
        size_t offset;
        size_t length;
        size_t index;
    };
    std::string folded;
    size_t bytes = 0;
    for (const Entry& e : out)
        bytes += e.name.size();
    folded.reserve(bytes);
    std::vector<Key> keys(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string& name = out[i].name;
        keys[i] = {folded.size(), 0, i};
        for (size_t pos = 0; pos < name.size();) {
            const auto c = static_cast<unsigned char>(name[pos]);
            if (c < 0x80) {  // most names are plain ASCII: folded in place
                folded.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c));
                ++pos;
            } else {
                appendUtf8(folded, foldCase(decodeUtf8(name, pos)));
            }
        }
        keys[i].length = folded.size() - keys[i].offset;
    }
    const std::string_view all(folded);
    std::sort(keys.begin(), keys.end(), [&out, all](const Key& a, const Key& b) {
        const int order = all.substr(a.offset, a.length).compare(all.substr(b.offset, b.length));
        if (order != 0)
            return order < 0;
        return out[a.index].name < out[b.index].name;
    });
    std::vector<Entry> sorted;
    sorted.reserve(out.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(out[k.index]));
    out = std::move(sorted);
    return kNoErr;
}

namespace {

// What tells a folder's listing apart from a later one.
struct FolderStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    nlink_t links = 0;
    timespec mtime{}, ctime{};
    bool operator==(const FolderStamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && links == o.links &&
               mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

bool stampOf(const std::string& path, FolderStamp& out)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    out = {st.st_dev, st.st_ino, st.st_size, st.st_nlink, st.st_mtim, st.st_ctim};
    return true;
}

// A change in the same tick of the file system's clock as the listing
// could leave the stamp as it was: only a folder whose entries last
// changed this long before it was listed is kept.
constexpr time_t kStillSeconds = 2;

struct CachedListing {
    FolderStamp stamp;
    Listing entries;
};
std::mutex g_listingsLock;
std::map<std::string, CachedListing> g_listings;
constexpr size_t kMaxCachedListings = 64;

}  // namespace

Listing sharedListing(const std::string& path, int* status, const EntriesRead& asRead)
{
    if (status)
        *status = kNoErr;
    FolderStamp before;
    const bool stamped = stampOf(path, before);
    if (stamped) {
        std::lock_guard<std::mutex> lock(g_listingsLock);
        auto it = g_listings.find(path);
        if (it != g_listings.end() && it->second.stamp == before) {
            noteAccess(path, Access::List);
            return it->second.entries;
        }
    }
    auto entries = std::make_shared<std::vector<Entry>>();
    const int rc = listFolder(path, *entries, asRead);
    if (rc != kNoErr) {
        if (status)
            *status = rc;
        return nullptr;
    }
    FolderStamp after;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const bool still = stamped && stampOf(path, after) && after == before &&
                       now.tv_sec - before.mtime.tv_sec >= kStillSeconds;
    std::lock_guard<std::mutex> lock(g_listingsLock);
    if (still) {
        if (g_listings.size() >= kMaxCachedListings && !g_listings.count(path))
            g_listings.clear();
        g_listings[path] = {before, entries};
    } else {
        g_listings.erase(path);
    }
    return entries;
}

void setAccessHookForTesting(AccessHook hook)
{
    g_accessHook = hook;
}

void setAtomicWriteHookForTesting(AtomicWriteHook hook)
{
    g_atomicHook = hook;
}

void setWriteFaultsForTesting(WriteFaults* faults)
{
    g_faults = faults;
}

void setNewFileHookForTesting(NewFileHook hook)
{
    g_newFileHook = hook;
}

void setRenameAt2ForTesting(RenameAt2 rename)
{
    g_renameAt2 = rename ? rename : &::renameat2;
}

}  // namespace qor::fs
