#include "base/ChildRun.h"
#include "base/Files.h"
#include "base/Encoding.h"
#include "base/TempFolder.h"
#include "base/WriteFaults.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <time.h>

namespace qor::fs {
namespace {

mode_t modeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::string contents(const std::string& path)
{
    std::string s;
    readFile(path, s, 1 << 20);
    return s;
}

TEST(AtomicWrite, ReplacesWholeAndSetsModeWhateverTheUmask)
{
    TempFolder dir;
    std::string f = dir / "prefs";
    mode_t old = ::umask(077);
    ASSERT_EQ(writeFileAtomic(f, "first"), kNoErr);
    ASSERT_EQ(writeFileAtomic(f, "second, longer"), kNoErr);
    ::umask(old);
    EXPECT_EQ(contents(f), "second, longer");
    EXPECT_EQ(modeOf(f), 0666u);
    std::vector<Entry> entries;
    ASSERT_EQ(listFolder(dir.path(), entries), kNoErr);
    ASSERT_EQ(entries.size(), 1u) << "no temporary file is left behind";
}

TEST(AtomicWrite, KillBeforeRenameLeavesTheOldFileWhole)
{
    TempFolder dir;
    std::string f = dir / "scores";
    ASSERT_EQ(writeFileAtomic(f, "the old contents"), kNoErr);

    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setAtomicWriteHookForTesting([](const std::string&) { ::raise(SIGKILL); });
        writeFileAtomic(f, "the new contents that never land");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(contents(f), "the old contents");
}

TEST(AtomicWrite, FailsCleanlyInAMissingFolder)
{
    TempFolder dir;
    EXPECT_EQ(writeFileAtomic(dir / "nope/file", "x"), kFileNotFound);
    EXPECT_EQ(writeFileAtomic(dir.path() + "/", "x"), kBadName);
}

TEST(AtomicWrite, InPiecesWithAHeaderFilledInLast)
{
    TempFolder dir;
    std::string f = dir / "export";
    ASSERT_EQ(writeFileAtomic(f, "the old export"), kNoErr);
    {
        AtomicFileWriter w;
        ASSERT_EQ(w.open(f), kNoErr);
        ASSERT_EQ(w.append("????"), kNoErr);
        ASSERT_EQ(w.append(std::string(3u << 20, 'x')), kNoErr);
        ASSERT_EQ(w.append("end"), kNoErr);
        EXPECT_EQ(w.writeAt(w.size() - 1, "ab"), kParamError) << "only over bytes written";
        ASSERT_EQ(w.writeAt(0, "HEAD"), kNoErr);
        EXPECT_EQ(contents(f), "the old export") << "nothing shows before the commit";
        ASSERT_EQ(w.commit(), kNoErr);
    }
    std::string bytes;
    ASSERT_EQ(readFile(f, bytes, 4u << 20), kNoErr);
    EXPECT_EQ(bytes.substr(0, 4), "HEAD");
    EXPECT_EQ(bytes.size(), 4 + (3u << 20) + 3);
    EXPECT_EQ(modeOf(f), 0666u);
    {
        // Abandoned, or never committed: the old file stays, the piece goes.
        AtomicFileWriter w;
        ASSERT_EQ(w.open(f), kNoErr);
        ASSERT_EQ(w.append("a new export"), kNoErr);
    }
    std::vector<Entry> entries;
    ASSERT_EQ(listFolder(dir.path(), entries), kNoErr);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(readFilePrefix(f, bytes, 4), kNoErr);
    EXPECT_EQ(bytes, "HEAD");
}

TEST(AtomicWrite, PlainFileOnlyNeverReplacesAnythingElse)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
    ASSERT_EQ(makeFolder(dir / "folder"), kNoErr);
    ASSERT_EQ(writeFileAtomic(dir / "target", "target"), kNoErr);
    ASSERT_EQ(::symlink("target", (dir / "link").c_str()), 0);
    for (const char* name : {"pipe", "folder", "link"}) {
        AtomicFileWriter w;
        EXPECT_EQ(w.open(dir / name, kFileMode, Replace::PlainFileOnly), kNotAFile) << name;
    }
    // Something that appears while the file is written is not replaced either.
    AtomicFileWriter w;
    ASSERT_EQ(w.open(dir / "late", kFileMode, Replace::PlainFileOnly), kNoErr);
    ASSERT_EQ(w.append("export"), kNoErr);
    ASSERT_EQ(::mkfifo((dir / "late").c_str(), 0666), 0);
    EXPECT_EQ(w.commit(), kNotAFile);
    struct stat st;
    for (const char* name : {"pipe", "late"}) {
        ASSERT_EQ(::lstat((dir / name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name;
    }
    EXPECT_TRUE(isLink(dir / "link"));
    EXPECT_EQ(contents(dir / "target"), "target");
    // A plain file is replaced as always.
    AtomicFileWriter plain;
    ASSERT_EQ(plain.open(dir / "target", kFileMode, Replace::PlainFileOnly), kNoErr);
    ASSERT_EQ(plain.append("new"), kNoErr);
    ASSERT_EQ(plain.commit(), kNoErr);
    EXPECT_EQ(contents(dir / "target"), "new");
    std::vector<Entry> entries;
    ASSERT_EQ(listFolder(dir.path(), entries), kNoErr);
    EXPECT_EQ(entries.size(), 5u) << "no temporary file is left behind";
}

// Each of the three writers, with a fault planted at every step it takes
// (a large file goes to AtomicFileWriter in several pieces, so several
// writes): the old file stays byte for byte, nothing is left beside it,
// and the failure is reported with the status its errno maps to. A fault
// in the folder's sync comes after the rename: the new file stands.
TEST(WriteFaults, EveryStepOfEveryWriterFailsCleanly)
{
    const std::string oldBytes = "the old contents\n";
    const std::string newBytes(300000, 'n');
    struct Writer {
        const char* name;
        bool replaces;  // writeNewFile makes a new file: there is no old one
        int writes;     // write calls at least
        int (*save)(const std::string& path, const std::string& bytes);
    };
    const Writer writers[] = {
        {"writeFileAtomic", true, 1, [](const std::string& p, const std::string& b) { return writeFileAtomic(p, b); }},
        {"AtomicFileWriter", true, 4,
         [](const std::string& p, const std::string& b) {
             AtomicFileWriter w;
             int rc = w.open(p);
             for (size_t at = 0; rc == kNoErr && at < b.size(); at += 100000)
                 rc = w.append(std::string_view(b).substr(at, 100000));
             if (rc == kNoErr)
                 rc = w.writeAt(0, "header");
             return rc == kNoErr ? w.commit() : rc;
         }},
        {"writeNewFile", false, 1, [](const std::string& p, const std::string& b) { return writeNewFile(p, b); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        TempFolder dir;
        const std::string f = dir / "store";
        auto reset = [&] {
            removeFile(f);
            if (writer.replaces) {
                ASSERT_EQ(writeFileAtomic(f, oldBytes), kNoErr);
            }
        };
        reset();
        ScopedWriteFaults counting;
        ASSERT_EQ(writer.save(f, newBytes), kNoErr);
        setWriteFaultsForTesting(nullptr);
        const auto cases = writeFaultCases(counting.faults);
        ASSERT_GE(counting.faults.count(WriteStep::Write), writer.writes);
        for (const WriteFaultCase& c : cases) {
            SCOPED_TRACE(c.label());
            reset();
            const auto before = treeOf(dir.path());
            int rc;
            {
                ScopedWriteFaults planted(c);
                rc = writer.save(f, newBytes);
                EXPECT_TRUE(planted.faults.fired());
            }
            if (c.step == WriteStep::FolderSync) {
                EXPECT_EQ(rc, kNoErr);
                EXPECT_EQ(contents(f).size(), newBytes.size());
                std::vector<Entry> entries;
                ASSERT_EQ(listFolder(dir.path(), entries), kNoErr);
                EXPECT_EQ(entries.size(), 1u);
                continue;
            }
            EXPECT_EQ(rc, statusFromErrno(c.err));
            EXPECT_EQ(treeOf(dir.path()), before) << "the old file is whole and nothing is left beside it";
        }
    }
}

int g_newFiles = 0;

TEST(NewFile, IsCreatedOnceAndRemovedWhenItFails)
{
    TempFolder dir;
    mode_t old = ::umask(077);
    EXPECT_EQ(writeNewFile(dir / "a", "first"), kNoErr);
    ::umask(old);
    EXPECT_EQ(contents(dir / "a"), "first");
    EXPECT_EQ(modeOf(dir / "a"), 0666u);
    EXPECT_EQ(writeNewFile(dir / "a", "second"), kDuplicateName);
    EXPECT_EQ(contents(dir / "a"), "first");
    EXPECT_EQ(writeNewFile(dir / "missing/a", "x"), kFileNotFound);
    setNewFileHookForTesting([](const std::string&) {
        ++g_newFiles;
        return static_cast<int>(kDiskFull);
    });
    EXPECT_EQ(writeNewFile(dir / "b", "x"), kDiskFull);
    setNewFileHookForTesting(nullptr);
    EXPECT_EQ(g_newFiles, 1);
    EXPECT_FALSE(exists(dir / "b"));
    EXPECT_EQ(syncFolder(dir.path()), kNoErr);
    EXPECT_EQ(syncFolder(dir / "a"), kFolderNotFound);
}

// A file system without RENAME_NOREPLACE (as some network volumes are).
int noRenameFlag(int, const char*, int, const char*, unsigned)
{
    errno = EINVAL;
    return -1;
}

TEST(RenameNoReplace, FilesAndFoldersWithAndWithoutTheFlag)
{
    for (bool flag : {true, false}) {
        TempFolder dir;
        setRenameAt2ForTesting(flag ? nullptr : &noRenameFlag);
        ASSERT_EQ(writeFileAtomic(dir / "file", "file"), kNoErr);
        ASSERT_EQ(writeFileAtomic(dir / "taken", "taken"), kNoErr);
        ASSERT_EQ(makeFolders(dir / "set/inner"), kNoErr);
        ASSERT_EQ(makeFolder(dir / "empty"), kNoErr);
        EXPECT_EQ(renameNoReplace(dir / "file", dir / "taken"), kDuplicateName) << flag;
        EXPECT_EQ(renameNoReplace(dir / "set", dir / "empty"), kDuplicateName) << flag;
        EXPECT_EQ(renameNoReplace(dir / "set", dir / "taken"), kDuplicateName) << flag;
        EXPECT_EQ(renameNoReplace(dir / "file", dir / "moved"), kNoErr) << flag;
        EXPECT_EQ(renameNoReplace(dir / "set", dir / "moved set"), kNoErr) << flag;
        EXPECT_EQ(renameNoReplace(dir / "gone", dir / "new"), kFileNotFound) << flag;
        setRenameAt2ForTesting(nullptr);
        EXPECT_EQ(contents(dir / "moved"), "file");
        EXPECT_EQ(contents(dir / "taken"), "taken");
        EXPECT_TRUE(isFolder(dir / "moved set/inner"));
        EXPECT_TRUE(isFolder(dir / "empty"));
        EXPECT_FALSE(exists(dir / "file"));
        EXPECT_FALSE(exists(dir / "set"));
    }
}

TEST(Folders, CreateWithModesAndReportDuplicates)
{
    TempFolder dir;
    mode_t old = ::umask(022);
    EXPECT_EQ(makeFolder(dir / "Users"), kNoErr);
    EXPECT_EQ(makeFolder(dir / "Users"), kDuplicateName);
    EXPECT_EQ(makeFolders(dir / "a/b/c"), kNoErr);
    EXPECT_EQ(createFile(dir / "a/b/c/f"), kNoErr);
    EXPECT_EQ(createFile(dir / "a/b/c/f"), kDuplicateName);
    ::umask(old);
    EXPECT_EQ(modeOf(dir / "Users"), 0777u);
    EXPECT_EQ(modeOf(dir / "a/b"), 0777u);
    EXPECT_EQ(modeOf(dir / "a/b/c/f"), 0666u);
}

// Two names of one entry are told apart from two entries, so that a drive
// that ignores letter case can be recognised by its answers.
TEST(Folders, SameEntryByIdentityNotByName)
{
    TempFolder dir;
    ASSERT_EQ(makeFolder(dir / "Bob"), kNoErr);
    ASSERT_EQ(makeFolder(dir / "bob"), kNoErr);
    ASSERT_EQ(createFile(dir / "f"), kNoErr);
    ASSERT_EQ(::link((dir / "f").c_str(), (dir / "hard").c_str()), 0);
    ASSERT_EQ(::symlink("Bob", (dir / "soft").c_str()), 0);
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Bob", "Bob", true},  {"Bob", "bob", false},     {"f", "hard", true},
        {"Bob", "soft", false},  // a link is an entry of its own
        {"Bob", "missing", false}, {"missing", "missing", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameEntry(dir / c.a, dir / c.b), c.same) << c.a << " " << c.b;
}

TEST(Folders, ListingOrderSkipsDotsAndReportsTypes)
{
    TempFolder dir;
    for (const char* n : {"banana", "Apple", "apple", "cherry"})
        ASSERT_EQ(createFile(dir / n), kNoErr);
    ASSERT_EQ(makeFolder(dir / "Box"), kNoErr);
    ASSERT_EQ(::symlink("banana", (dir / "link").c_str()), 0);
    std::vector<Entry> e;
    ASSERT_EQ(listFolder(dir.path(), e), kNoErr);
    std::vector<std::string> names;
    for (auto& x : e)
        names.push_back(x.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple", "banana", "Box", "cherry", "link"}));
    EXPECT_EQ(e[3].type, EntryType::Folder);
    EXPECT_EQ(e[5].type, EntryType::Link);
    EXPECT_EQ(listFolder(dir / "missing", e), kFileNotFound);
    EXPECT_TRUE(e.empty());
}

// The order of a listing is the one listing rule, however the names fold.
TEST(Folders, ListingOrderFollowsTheListingRule)
{
    TempFolder dir;
    const std::vector<std::string> names = {"\xC3\x89" "clair", "\xC3\xA9" "clair", "eclair", "Eclair", "Zebra",
                                            "zebra", "a", "A b", "ab", "\xC3\xA1" "b", "Set 10", "Set 9",
                                            "\xFF bad"};
    for (const std::string& n : names)
        ASSERT_EQ(createFile(dir / n), kNoErr) << n;
    std::vector<Entry> e;
    ASSERT_EQ(listFolder(dir.path(), e), kNoErr);
    std::vector<std::string> listed, expected = names;
    for (auto& x : e)
        listed.push_back(x.name);
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return listingLess(a, b); });
    EXPECT_EQ(listed, expected);
}

// Sets a file's or a folder's times `seconds` back (a link's own times,
// not its target's).
void backdate(const std::string& path, int seconds)
{
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

std::vector<std::string> namesOf(const Listing& listing)
{
    std::vector<std::string> names;
    for (const Entry& e : *listing)
        names.push_back(e.name + (e.type == EntryType::Folder ? "/" : ""));
    return names;
}

// A shared listing stands while its folder is unchanged, and is read again
// after any change of its entries.
TEST(SharedListing, KeptUntilTheFolderChanges)
{
    TempFolder dir;
    const std::string folder = dir / "Sets";
    ASSERT_EQ(makeFolder(folder), kNoErr);
    for (const char* n : {"one", "two", "three"})
        ASSERT_EQ(createFile(folder + "/" + n), kNoErr);
    using V = std::vector<std::string>;
    struct Case {
        const char* change;
        std::function<void()> apply;
        V expected;
    };
    const Case cases[] = {
        {"a file added", [&] { createFile(folder + "/four"); }, V{"four", "one", "three", "two"}},
        {"a file removed", [&] { removeFile(folder + "/one"); }, V{"four", "three", "two"}},
        {"a file renamed", [&] { renamePath(folder + "/two", folder + "/Two"); }, V{"four", "three", "Two"}},
        {"a file become a folder",
         [&] {
             removeFile(folder + "/four");
             makeFolder(folder + "/four");
         },
         V{"four/", "three", "Two"}},
    };
    for (const Case& c : cases) {
        // A folder untouched for a while: its listing is kept.
        backdate(folder, 60);
        const Listing first = sharedListing(folder);
        ASSERT_TRUE(first);
        EXPECT_EQ(sharedListing(folder), first) << c.change;
        c.apply();
        const Listing after = sharedListing(folder);
        ASSERT_TRUE(after);
        EXPECT_NE(after, first) << c.change;
        EXPECT_EQ(namesOf(after), c.expected) << c.change;
    }

    int status = kNoErr;
    EXPECT_FALSE(sharedListing(dir / "missing", &status));
    EXPECT_EQ(status, kFileNotFound);
}

// A folder that changed within the last moments may change again within
// the same tick of the file system's clock: it is read at every look.
TEST(SharedListing, AFolderJustChangedIsReadEachTime)
{
    TempFolder dir;
    ASSERT_EQ(createFile(dir / "one"), kNoErr);
    const Listing first = sharedListing(dir.path());
    const Listing second = sharedListing(dir.path());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(namesOf(second), std::vector<std::string>{"one"});
}

TEST(ReadFile, IsBounded)
{
    TempFolder dir;
    ASSERT_EQ(writeFileAtomic(dir / "f", "0123456789"), kNoErr);
    std::string out;
    EXPECT_EQ(readFile(dir / "f", out, 10), kNoErr);
    EXPECT_EQ(out, "0123456789");
    EXPECT_EQ(readFile(dir / "f", out, 9), kMemFull);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(createFile(dir / "empty"), kNoErr);
    EXPECT_EQ(readFile(dir / "empty", out, 10), kNoErr);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(readFile(dir / "missing", out, 10), kFileNotFound);
    EXPECT_EQ(readFile(dir.path(), out, 10), kParamError);
}

TEST(AtomicWrite, TakesTheLongestNameTheNameRuleAllows)
{
    TempFolder dir;
    const std::string name(255, 'n');
    ASSERT_EQ(writeFileAtomic(dir / name, "first"), kNoErr);
    ASSERT_EQ(writeFileAtomic(dir / name, "second"), kNoErr);
    EXPECT_EQ(contents(dir / name), "second");
    std::vector<Entry> entries;
    ASSERT_EQ(listFolder(dir.path(), entries), kNoErr);
    EXPECT_EQ(entries.size(), 1u);
}

TEST(ReadFile, RefusesWhatIsNoPlainFileWithoutWaiting)
{
    TempFolder dir;
    ASSERT_EQ(writeFileAtomic(dir / "plain", "text"), kNoErr);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
    ASSERT_EQ(::symlink((dir / "plain").c_str(), (dir / "link").c_str()), 0);
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string sockPath = dir / "socket";
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockPath.c_str(), sockPath.size() + 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    struct Case {
        const char* what;
        std::string path;
        Links links;
        int status;
    };
    const Case cases[] = {
        {"a named pipe", dir / "pipe", Links::Follow, kNotAFile},
        {"a character device", "/dev/zero", Links::Follow, kNotAFile},
        {"a socket", sockPath, Links::Follow, kNotAFile},
        {"a folder", dir.path(), Links::Follow, kParamError},
        {"a link where links are refused", dir / "link", Links::Refuse, kNotAFile},
        {"a link where links are followed", dir / "link", Links::Follow, kNoErr},
        {"a plain file where links are refused", dir / "plain", Links::Refuse, kNoErr},
    };
    for (const auto& c : cases) {
        // In a child, so that a read that waits fails the test instead of
        // holding it.
        auto whole = runInChild(
            [&] {
                std::string out;
                return readFile(c.path, out, 100, c.links) == c.status ? 0 : 1;
            },
            10);
        ASSERT_TRUE(whole.has_value()) << c.what << ": the read did not end";
        EXPECT_EQ(*whole, 0) << c.what << ": not status " << c.status;
        auto prefix = runInChild(
            [&] {
                std::string out;
                return readFilePrefix(c.path, out, 2, c.links) == c.status ? 0 : 1;
            },
            10);
        ASSERT_TRUE(prefix.has_value()) << c.what << ": the prefix read did not end";
        EXPECT_EQ(*prefix, 0) << c.what << ": not status " << c.status;
    }
    ::close(sock);
}

TEST(ReadFile, APrefixIsReadWhateverTheFilesLength)
{
    TempFolder dir;
    ASSERT_EQ(writeFileAtomic(dir / "f", "0123456789"), kNoErr);
    struct Case {
        size_t max;
        std::string bytes;
        bool more;
    };
    const Case cases[] = {
        {4, "0123", true},
        {9, "012345678", true},
        {10, "0123456789", false},
        {1000, "0123456789", false},
        {0, "", true},
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        bool more = !c.more;
        EXPECT_EQ(readFilePrefix(dir / "f", out, c.max, Links::Follow, &more), kNoErr) << c.max;
        EXPECT_EQ(out, c.bytes) << c.max;
        EXPECT_EQ(more, c.more) << c.max;
    }
    std::string out;
    EXPECT_EQ(readFilePrefix(dir / "missing", out, 10), kFileNotFound);
}

TEST(Status, FromErrno)
{
    EXPECT_EQ(statusFromErrno(0), kNoErr);
    EXPECT_EQ(statusFromErrno(ENOENT), kFileNotFound);
    EXPECT_EQ(statusFromErrno(EEXIST), kDuplicateName);
    EXPECT_EQ(statusFromErrno(EACCES), kAccessDenied);
    EXPECT_EQ(statusFromErrno(EROFS), kVolumeLocked);
    EXPECT_EQ(statusFromErrno(ENOSPC), kDiskFull);
    EXPECT_EQ(statusFromErrno(EXDEV), kIoError);
}

TEST(Paths, JoinAndSplit)
{
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "/b"), "/a/b");
    EXPECT_EQ(folderPart("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(folderPart("c.txt"), "");
    EXPECT_EQ(lastComponent("/a/b/"), "b");
    EXPECT_EQ(lastComponent("/a/b/c.txt"), "c.txt");
}

// --- changes of several files, and what a crash leaves ---------------------------

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<Entry> entries;
    listFolder(folder, entries);
    std::vector<std::string> names;
    for (const Entry& e : entries)
        names.push_back(e.name);
    return names;
}

int writePair(const TempFolder& dir, const std::string& version)
{
    return writeFilesTogether({{dir / "test.tst", "quiz " + version}, {dir / "test.sty", "story " + version + "."}});
}

// Every step of the change failing in turn, a fault in the folder's sync
// aside: both files stay as they were and nothing is left beside them.
TEST(WritingTogether, AFaultAtAnyStepLeavesAllTheOldFiles)
{
    TempFolder dir;
    ASSERT_EQ(writePair(dir, "old"), kNoErr);
    ScopedWriteFaults counting;
    ASSERT_EQ(writePair(dir, "counted"), kNoErr);
    setWriteFaultsForTesting(nullptr);
    EXPECT_EQ(counting.faults.count(WriteStep::Rename), 3) << "the journal's rename, then each file's";
    for (const WriteFaultCase& c : writeFaultCases(counting.faults)) {
        SCOPED_TRACE(c.label());
        ASSERT_EQ(writePair(dir, "old"), kNoErr);
        const auto before = treeOf(dir.path());
        int rc;
        {
            ScopedWriteFaults planted(c);
            rc = writePair(dir, "new");
            EXPECT_TRUE(planted.faults.fired());
        }
        if (c.step == WriteStep::FolderSync) {
            EXPECT_EQ(rc, kNoErr);
            EXPECT_EQ(contents(dir / "test.tst"), "quiz new");
            EXPECT_EQ(contents(dir / "test.sty"), "story new.");
            EXPECT_EQ(namesIn(dir.path()).size(), 2u);
        } else {
            EXPECT_EQ(rc, statusFromErrno(c.err));
            EXPECT_EQ(treeOf(dir.path()), before) << "both old files whole, nothing left beside them";
        }
    }
    EXPECT_EQ(writeFilesTogether({{dir / "a", "a"}, {dir / "sub/b", "b"}}), kParamError) << "one folder only";
}

// The second file's rename fails and so does the put-back of the first (a
// disk gone bad at that moment): the change cannot be undone, so it is
// left to be finished. The call says it failed, and the next look at the
// folder, or the next write into it, leaves both files new, never one of
// each.
TEST(WritingTogether, AChangeThatCannotBeUndoneIsFinishedLater)
{
    for (const bool byWrite : {false, true}) {
        SCOPED_TRACE(byWrite ? "the next write" : "the next look");
        TempFolder dir;
        ASSERT_EQ(writePair(dir, "old"), kNoErr);
        {
            // Renames: the journal's, the quiz's, then the story's and the
            // quiz's put-back, which both fail.
            ScopedWriteFaults planted;
            planted.faults.failAt(WriteStep::Rename, 3, EIO, 2);
            EXPECT_EQ(writePair(dir, "new"), kIoError);
            EXPECT_EQ(planted.faults.count(WriteStep::Rename), 4);
        }
        if (byWrite)
            ASSERT_EQ(writeFileAtomic(dir / "prefs", "p"), kNoErr);
        else
            EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
        EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz new|story new.");
        std::vector<std::string> expected = {"test.sty", "test.tst"};
        if (byWrite)
            expected.insert(expected.begin(), "prefs");
        EXPECT_EQ(namesIn(dir.path()), expected) << "no journal or temporary left";
    }
}

int g_killAtRename = 0;

// Saves "new" over the pair in another process, killed just before its
// killAt-th file is renamed into place; true when it was killed.
bool pairSaveKilledAt(const TempFolder& dir, int killAt)
{
    g_killAtRename = killAt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        setAtomicWriteHookForTesting([](const std::string&) {
            if (--g_killAtRename == 0)
                ::raise(SIGKILL);
        });
        writePair(dir, "new");
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
}

// A process killed once the change is made (its journal stands), before
// the first file's rename or between the two: the next look at the folder
// finishes it, and both files are the new ones.
TEST(WritingTogether, AChangeCutShortIsFinishedByTheNextLook)
{
    for (int killAt : {1, 2}) {
        SCOPED_TRACE(killAt);
        TempFolder dir;
        ASSERT_EQ(writePair(dir, "old"), kNoErr);
        ASSERT_TRUE(pairSaveKilledAt(dir, killAt));
        const std::string mixed = contents(dir / "test.tst") + "|" + contents(dir / "test.sty");
        EXPECT_EQ(mixed, killAt == 1 ? "quiz old|story old." : "quiz new|story old.") << "as the kill left it";
        EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
        EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz new|story new.");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"test.sty", "test.tst"}));
    }
}

// A change whose second file cannot be renamed is undone: the quiz already
// renamed gets its old content back. Killed while it is undone, or with the
// quiz's put-back failing too, the next look at the folder finishes the
// undoing, so both files are the old ones, never one of each.
TEST(WritingTogether, AChangeBeingUndoneIsUndoneByTheNextLook)
{
    struct Case {
        const char* what;
        int killAtWrite;  // which file's rename the process is killed before (0: none)
        int alsoFailRename;
    } cases[] = {
        {"killed before the quiz is put back", 3, 0},
        {"the quiz's put-back fails too", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        ASSERT_EQ(writePair(dir, "old"), kNoErr);
        g_killAtRename = c.killAtWrite;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (c.killAtWrite)
                setAtomicWriteHookForTesting([](const std::string&) {
                    if (--g_killAtRename == 0)
                        ::raise(SIGKILL);
                });
            // Renames: the journal's, the quiz's, the story's (which fails),
            // the undoing journal's, the quiz's put-back.
            ScopedWriteFaults planted;
            planted.faults.failAt(WriteStep::Rename, 3, EIO);
            if (c.alsoFailRename)
                planted.faults.alsoFailAt(WriteStep::Rename, c.alsoFailRename, EIO);
            ::_exit(writePair(dir, "new") == kIoError ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.killAtWrite)
            ASSERT_TRUE(WIFSIGNALED(status));
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure is reported";
        EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz new|story old.")
            << "as the process left it";
        EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
        EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz old|story old.");
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"test.sty", "test.tst"}));
    }
}

// A change cut short by a kill, then a newer save in the folder by another
// process (of the pair, or of one file alone): finishing the change later
// never puts its older files over the newer ones.
TEST(WritingTogether, FinishingAChangeCutShortKeepsWhatWasSavedSince)
{
    struct Case {
        int killAt;
        bool pair;
        const char* expected;
    } cases[] = {
        {1, true, "quiz newer|story newer."},  {2, true, "quiz newer|story newer."},
        {1, false, "quiz new|story newer."},   {2, false, "quiz new|story newer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.killAt) + (c.pair ? " pair" : " story alone"));
        TempFolder dir;
        ASSERT_EQ(writePair(dir, "old"), kNoErr);
        ASSERT_TRUE(pairSaveKilledAt(dir, c.killAt));
        // This process wrote into the folder before the kill, so it does
        // not look for leftovers there again before its next save.
        if (c.pair)
            ASSERT_EQ(writePair(dir, "newer"), kNoErr);
        else
            ASSERT_EQ(writeFileAtomic(dir / "test.sty", "story newer."), kNoErr);
        EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
        EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), c.expected);
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"test.sty", "test.tst"}));
    }
}

// Two processes changing the same pair at once: after every round the two
// files come from one change, never one from each.
TEST(WritingTogether, TwoProcessesChangingOnePairNeverMixIt)
{
    TempFolder dir;
    ASSERT_EQ(writePair(dir, "old"), kNoErr);
    int mixed = 0;
    for (int round = 0; round < 150; ++round) {
        pid_t pids[2];
        for (int who = 0; who < 2; ++who) {
            pids[who] = ::fork();
            ASSERT_GE(pids[who], 0);
            if (pids[who] == 0) {
                for (int k = 0; k < 3; ++k)
                    writePair(dir, std::string(1, static_cast<char>('A' + who)) + std::to_string(k));
                ::_exit(0);
            }
        }
        for (pid_t pid : pids)
            ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
        const std::string quiz = contents(dir / "test.tst"), story = contents(dir / "test.sty");
        if ("story " + quiz.substr(5) + "." != story)
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "rounds that left a quiz and a story from two changes";
    EXPECT_EQ(namesIn(dir.path()).size(), 2u);
}

// While another process finishes a change that a crash cut short (it holds
// the journal), a write in the same folder leaves the temporaries that
// journal names, old as they are; they are the change's new files.
TEST(WritingTogether, TheTemporariesOfAJournalBeingFinishedStay)
{
    TempFolder dir;
    ASSERT_EQ(writePair(dir, "old"), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qtmpQUIZ01", "quiz new"), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qtmpSTORY1", "story new."), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qjrnJRNL01",
                           std::string("qor-renames 1\n.qtmpQUIZ01\0test.tst\0.qtmpSTORY1\0test.sty\0", 56)),
              kNoErr);
    forgetClearedFoldersForTesting();  // the write below is a new process's first there
    for (const char* name : {".qtmpQUIZ01", ".qtmpSTORY1", ".qjrnJRNL01"})
        backdate(dir / name, 3600);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = ::open((dir / ".qjrnJRNL01").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(fds[1], "x", 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(fds[1]);
    char ready;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::close(fds[0]);

    ASSERT_EQ(writeFileAtomic(dir / "prefs", "new"), kNoErr);
    EXPECT_TRUE(exists(dir / ".qtmpQUIZ01"));
    EXPECT_TRUE(exists(dir / ".qtmpSTORY1"));

    // Had that process died, the next look finishes the change itself.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
    EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz new|story new.");
}

// A change a crash cut short is finished before the process's first write
// into its folder; the folder is cleared that once, not at every write.
TEST(WritingTogether, AJournalACrashLeftIsFinishedBeforeTheFirstWriteThere)
{
    TempFolder dir;
    ASSERT_EQ(writeNewFile(dir / "test.tst", "quiz old"), kNoErr);
    ASSERT_EQ(writeNewFile(dir / "test.sty", "story old."), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qtmpQUIZ01", "quiz new"), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qtmpSTORY1", "story new."), kNoErr);
    ASSERT_EQ(writeNewFile(dir / ".qjrnJRNL01",
                           std::string("qor-renames 1\n.qtmpQUIZ01\0test.tst\0.qtmpSTORY1\0test.sty\0", 56)),
              kNoErr);
    ASSERT_EQ(writeFileAtomic(dir / "prefs", "1"), kNoErr);
    EXPECT_EQ(contents(dir / "test.tst") + "|" + contents(dir / "test.sty"), "quiz new|story new.");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"prefs", "test.sty", "test.tst"}));

    ASSERT_EQ(writeNewFile(dir / ".qtmpLEFT01", "left"), kNoErr);
    backdate(dir / ".qtmpLEFT01", 3600);
    ASSERT_EQ(writeFileAtomic(dir / "prefs", "2"), kNoErr);
    EXPECT_TRUE(exists(dir / ".qtmpLEFT01")) << "the folder was cleared already";
    forgetClearedFoldersForTesting();
    ASSERT_EQ(writeFileAtomic(dir / "prefs", "3"), kNoErr);
    EXPECT_FALSE(exists(dir / ".qtmpLEFT01")) << "a new process's first write clears it";
}

// A journal this system did not write whole changes nothing but goes.
// A journal that undoes a change removes a file the change made, and only
// while it is that very file: one saved there since stays.
TEST(WritingTogether, AnUndoneChangeRemovesOnlyTheFileItMade)
{
    for (bool savedSince : {false, true}) {
        SCOPED_TRACE(savedSince);
        TempFolder dir;
        ASSERT_EQ(writeFileAtomic(dir / "test.tst", "quiz new"), kNoErr);
        struct stat st {};
        ASSERT_EQ(::lstat((dir / "test.tst").c_str(), &st), 0);
        const std::string made = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
        if (savedSince) {
            ASSERT_EQ(writeFileAtomic(dir / "test.tst", "quiz newer"), kNoErr);
        }
        ASSERT_EQ(writeFileAtomic(dir / ".qjrnBBBBBB", "qor-renames 2\n-" + std::string(1, '\0') + "test.tst" +
                                                           std::string(1, '\0') + made + std::string(1, '\0')),
                  kNoErr);
        EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
        EXPECT_EQ(namesIn(dir.path()), savedSince ? std::vector<std::string>{"test.tst"} : std::vector<std::string>{});
    }
}

TEST(WritingTogether, AJournalThatDoesNotReadWholeIsDropped)
{
    const std::string cases[] = {
        "",
        "qor-renames 1\n",
        std::string("qor-renames 1\n.qtmpAAAAAA\0test.sty", 34),
        std::string("qor-renames 1\n.qtmpAAAAAA\0../up\0", 33),
        std::string("qor-renames 1\nplainfile\0test.sty\0", 33),
        std::string("qor-renames 1\n-\0test.sty\0", 26),
        std::string("qor-renames 2\n.qtmpAAAAAA\0test.sty\0", 35),
        std::string("qor-renames 2\n-\0test.sty\0", 26),
        std::string("something else\0", 15),
    };
    for (const std::string& journal : cases) {
        SCOPED_TRACE(journal);
        TempFolder dir;
        ASSERT_EQ(writeFileAtomic(dir / "test.sty", "story"), kNoErr);
        ASSERT_EQ(writeFileAtomic(dir / ".qtmpAAAAAA", "a temporary"), kNoErr);
        ASSERT_EQ(writeFileAtomic(dir / "plainfile", "plain"), kNoErr);
        ASSERT_EQ(writeFileAtomic(dir / ".qjrnBBBBBB", journal), kNoErr);
        finishInterruptedWrites(dir.path());
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{".qtmpAAAAAA", "plainfile", "test.sty"}));
        EXPECT_EQ(contents(dir / "test.sty"), "story");
    }
}

// A write clears the folder's temporaries that a crash left (older than a
// minute, held by nobody) and nothing else: not a young one, not one a
// live writer holds, not a name that only looks like one.
TEST(StaleTemporaries, AWriteRemovesOnlyTheAbandonedOnes)
{
    TempFolder dir;
    struct Planted {
        std::string name;
        int age;
        bool removed;
    };
    const Planted planted[] = {
        {".qtmpAbC123", 120, true},  {".qtmpZZZ999", 3600, true},   {".qtmpYoung1", 5, false},
        {".qtmpAB", 3600, false},    {"x.qtmpABCDEF", 3600, false}, {".qtmpAB-DEF", 3600, false},
        {".qtmpABCDEFG", 3600, false},
    };
    for (const Planted& p : planted) {
        ASSERT_EQ(writeNewFile(dir / p.name, "left"), kNoErr);
        backdate(dir / p.name, p.age);
    }
    ASSERT_EQ(makeFolder(dir / ".qtmpFolder"), kNoErr);
    backdate(dir / ".qtmpFolder", 3600);
    ASSERT_EQ(::symlink("/nowhere", (dir / ".qtmpLink12").c_str()), 0);
    backdate(dir / ".qtmpLink12", 3600);

    // Another process writing a large file for a long time holds its
    // temporary: old as it is, it stays.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        AtomicFileWriter w;
        w.open(dir / "export");
        w.append("the first part");
        const std::string temp = w.tempPath() + "\n";
        timespec old[2];
        ::clock_gettime(CLOCK_REALTIME, &old[0]);
        old[0].tv_sec -= 3600;
        old[1] = old[0];
        ::utimensat(AT_FDCWD, w.tempPath().c_str(), old, 0);
        if (::write(fds[1], temp.data(), temp.size()) < 0)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(fds[1]);
    char buf[512];
    const ssize_t got = ::read(fds[0], buf, sizeof buf);
    ::close(fds[0]);
    ASSERT_GT(got, 1);
    const std::string held = lastComponent(std::string(buf, static_cast<size_t>(got - 1)));

    ASSERT_EQ(writeFileAtomic(dir / "prefs", "new"), kNoErr);
    std::vector<std::string> expected = {held, ".qtmpAB", ".qtmpAB-DEF", ".qtmpABCDEFG", ".qtmpFolder",
                                         ".qtmpLink12", ".qtmpYoung1", "prefs", "x.qtmpABCDEF"};
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names = namesIn(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);

    // Once that process has ended, its temporary is one a crash left.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(finishInterruptedWrites(dir.path()), 1);
    EXPECT_FALSE(exists(dir / held));
}

}  // namespace
}  // namespace qor::fs
