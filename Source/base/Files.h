#pragma once
// Files and folders: status codes, bounded reads, atomic rewrites and the
// one listing order.
//
// Every operation reports a status code (0 for success, a negative code of
// the table below otherwise); nothing throws. Files the system creates are
// mode 0666 and folders 0777, set explicitly so the umask cannot narrow them.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor::fs {

// File-system status codes, as the stored formats and messages know them.
enum Status : int {
    kNoErr = 0,
    kDirFull = -33,
    kDiskFull = -34,
    kNoSuchVolume = -35,
    kIoError = -36,
    kBadName = -37,
    kEndOfFile = -39,
    kMemFull = -41,
    kTooManyOpen = -42,
    kFileNotFound = -43,
    kVolumeLocked = -46,
    kFileBusy = -47,
    kDuplicateName = -48,
    kOpenForWrite = -49,
    kParamError = -50,
    kWritePermission = -61,
    kFolderNotFound = -120,
    kNotAFile = -1302,  // a pipe, a socket, a device, or a link where links are refused
    kUnresolvedFolder = -4960,
    kAccessDenied = -5000,
};

constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

// The status code for a C library errno value.
int statusFromErrno(int err);

// Joins a folder and a name with exactly one "/".
std::string joinPath(std::string_view folder, std::string_view name);
// The folder part of a path, up to and including its last "/" ("" when none).
std::string folderPart(std::string_view path);
// The last component of a path.
std::string lastComponent(std::string_view path);

bool exists(const std::string& path);
bool isFolder(const std::string& path);      // follows links
bool isRealFolder(const std::string& path);  // a folder itself, not a link to one
bool isPlainFile(const std::string& path);   // follows links
bool isLink(const std::string& path);
// Whether two paths name one file or folder (links are not followed):
// false when either is missing.
bool sameEntry(const std::string& a, const std::string& b);
// The size of a file, or a negative status.
int64_t fileSize(const std::string& path);

// Whether a read follows a link that is the last component of its path.
// The files of the site and of the readers refuse links, so that a link
// planted in a shared folder cannot point a read elsewhere.
enum class Links : uint8_t { Follow, Refuse };

// Opens a plain file for reading and answers its descriptor, or a negative
// status. Nothing can make it wait: the open does not block (a named pipe
// without a writer would hold it forever), and anything but a plain file is
// refused (a folder with kParamError, a pipe, socket or device, and a link
// where links are refused, with kNotAFile). The descriptor blocks as usual.
int openForReading(const std::string& path, Links links = Links::Follow);

// Reads a whole file of at most maxBytes bytes. A larger file gives kMemFull
// and leaves out empty.
int readFile(const std::string& path, std::string& out, size_t maxBytes, Links links = Links::Follow);
// Reads the first maxBytes bytes of a file, or all of it when it is
// shorter. *more (when given) tells whether the file went on.
int readFilePrefix(const std::string& path, std::string& out, size_t maxBytes, Links links = Links::Follow,
                   bool* more = nullptr);

// Replaces the file at path with data: writes a temporary file in the same
// folder, sets its mode, syncs it, and renames it over the old one, so the
// old file stays whole until the new one is complete. The temporary name is
// short and hidden (".qtmp" and six random characters), so any name the
// name rule allows can be written. An AtomicFileWriter with one append.
int writeFileAtomic(const std::string& path, std::string_view data, mode_t mode = kFileMode);

// One file of a change made of several files.
struct FileWrite {
    std::string path;
    std::string_view data;
};

// Replaces several files of one folder as one change (a test's quiz and
// story): a process that ends at any moment leaves either all the old files
// or, once the change is finished by the next look at the folder, all the
// new ones. Every file is written whole to its temporary and synced first;
// then a journal (".qjrn" and six characters, held locked while the change
// runs) names each temporary and its file, and only then are the
// temporaries renamed into place, in the order given, and the journal
// removed. A rename that fails puts the files already renamed back as they
// were; should that put-back fail too, the change is finished instead: the
// journal and its temporaries stay for the next finishInterruptedWrites of
// the folder (the next write there, or the next start), which renames them
// into place, and the rename's status is answered. The files must share one
// folder (kParamError otherwise).
int writeFilesTogether(const std::vector<FileWrite>& files, mode_t mode = kFileMode);

// Clears up what writes that ended with their process left in a folder:
// finishes every change of several files whose journal nobody holds (its
// temporaries that still stand are renamed into place, then the journal
// goes), and removes the temporaries of rewrites that nobody holds and that
// are older than kStaleTemporarySeconds (a writer holds its temporary
// locked from just after it is made until it is renamed, and the age
// covers the moment in between, and file systems without locks). The first
// atomic write of a process into a folder runs it on that folder first
// (once: a listing per write would cost more than the rare leftovers); the
// readers of files written together run it before they read. Answers the
// entries it changed.
int finishInterruptedWrites(const std::string& folder);
constexpr int kStaleTemporarySeconds = 60;

// What an atomic rewrite may replace: whatever stands at the path, or only
// a plain file (a pipe, a device, a socket, a folder or a link there is
// refused with kNotAFile and stays as it is).
enum class Replace : uint8_t { Anything, PlainFileOnly };

// An atomic rewrite written piece by piece, for a file too large to write
// in one go while the event loop waits. The pieces go to a temporary file
// in the same folder (writeback starts as they come, so the final sync is
// short); commit() syncs it and renames it into place. Until then, and when
// it is abandoned or destroyed uncommitted, the old file stays as it was
// and the temporary file goes.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { abandon(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    int open(const std::string& path, mode_t mode = kFileMode, Replace replace = Replace::Anything);
    bool isOpen() const { return m_fd >= 0; }
    // Appends to the file; the bytes written so far.
    int append(std::string_view data);
    uint64_t size() const { return m_size; }
    // Overwrites bytes already appended (a header filled in at the end).
    int writeAt(uint64_t offset, std::string_view data);
    // Syncs what was appended, ahead of the commit (which then has nothing
    // left to sync): for a change of several files, each complete before
    // any is renamed.
    int sync();
    int commit();
    // commit(), except that a rename that fails leaves the temporary whole,
    // still open, for release(): a file of a change whose journal names it.
    int commitKeepingTemporary();
    void abandon();
    // Closes the temporary and leaves it where it is (for a journal to
    // finish), no longer held.
    void release();
    // The temporary file, while the writer is open.
    const std::string& tempPath() const { return m_temp; }

private:
    int fail(int status);
    int commit(bool keepOnFailedRename);

    std::string m_path, m_temp;
    int m_fd = -1;
    Replace m_replace = Replace::Anything;
    uint64_t m_size = 0;
    uint64_t m_writtenBack = 0; // the bytes whose writeback has been started
    bool m_synced = false;
};

// Creates a file that must not exist yet (kDuplicateName otherwise) with
// data and mode, syncing it once; a failure removes it. For files that
// become visible only when their folder is renamed into place (a staging
// folder): that rename is the commit, so no rename of their own is needed.
int writeNewFile(const std::string& path, std::string_view data, mode_t mode = kFileMode);
// Syncs a folder's entries (new names, renames) to the disk.
int syncFolder(const std::string& path);

// Creates an empty file with mode 0666; kDuplicateName when it exists.
int createFile(const std::string& path, mode_t mode = kFileMode);
// Creates a folder with mode 0777; kDuplicateName when it exists.
int makeFolder(const std::string& path, mode_t mode = kFolderMode);
// Creates a folder and any missing parents, each with mode 0777.
int makeFolders(const std::string& path, mode_t mode = kFolderMode);
int removeFile(const std::string& path);
int renamePath(const std::string& from, const std::string& to);
// Renames only when nothing is at `to` (kDuplicateName otherwise), a file
// or a folder, also on a file system that lacks an atomic rename without
// replace (some network volumes): a file is then linked under the new name
// and unlinked under the old, and a folder, which cannot be linked, is
// renamed once nothing is found at `to`.
int renameNoReplace(const std::string& from, const std::string& to);

enum class EntryType : uint8_t { File, Folder, Link, Other };

struct Entry {
    std::string name;
    EntryType type;
};

// The entries of a folder without "." and "..", in the listing order
// (ignoring case, ties by bytes). Links are reported as links, not followed.
// `asRead`, when given, sees the entries once they are all read and before
// they are sorted: a caller that needs only one of them (the first of some
// kind, by listing order) has it without waiting for the sort.
using EntriesRead = std::function<void(const std::vector<Entry>& unsorted)>;
int listFolder(const std::string& path, std::vector<Entry>& out, const EntriesRead& asRead = {});

// The same listing, shared: read once and kept until the folder changes
// (its identity, size, link count, modification or change time differ),
// so the large folders of a site (readers, sets) are read once per change
// rather than at every look-up. A listing is kept only once the folder has
// been still for a while, so a change within the file system's timestamp
// resolution is never missed; the same pointer comes back for as long as
// the listing stands. nullptr, with the status in *status, when the folder
// cannot be listed. `asRead` is listFolder's, called only when the folder
// is read (not for a listing that stands).
using Listing = std::shared_ptr<const std::vector<Entry>>;
Listing sharedListing(const std::string& path, int* status = nullptr, const EntriesRead& asRead = {});

// Test seam: called with every path the probes, reads and listings above
// look at, before they look, and how; nullptr ends it.
enum class Access : uint8_t {
    Look,  // exists, isFolder, fileSize, ...: the entry itself
    Read,  // a file opened for reading
    List,  // a folder's entries read (sharedListing: read or found unchanged)
};
using AccessHook = void (*)(Access how, const std::string& path);
void setAccessHookForTesting(AccessHook hook);

// Test seam: forgets which folders the atomic writes of this process have
// cleared, as in a new process.
void forgetClearedFoldersForTesting();

// Test seam: called with the temporary file's path after it is written and
// synced and before it is renamed into place.
using AtomicWriteHook = void (*)(const std::string& tempPath);
void setAtomicWriteHookForTesting(AtomicWriteHook hook);

// Test seam: called with a file's path when writeNewFile has written and
// synced it; a status other than kNoErr fails the write (the file goes).
using NewFileHook = int (*)(const std::string& path);
void setNewFileHookForTesting(NewFileHook hook);

// Test seam: stands in for renameat2 in renameNoReplace (a file system
// without RENAME_NOREPLACE answers EINVAL); nullptr brings the real one back.
using RenameAt2 = int (*)(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
void setRenameAt2ForTesting(RenameAt2 rename);

}  // namespace qor::fs
