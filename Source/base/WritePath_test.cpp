// Every file the system stores is written through the atomic rewrite of
// base/Files (fs::writeFileAtomic, fs::AtomicFileWriter). This scan of the
// sources outside Source/base/ fails when a source opens a file for writing
// any other way; the few that must are listed below with their reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

// The ways of opening, creating or replacing a file that bypass the one
// write path.
const std::regex& forbidden()
{
    static const std::regex re(
        R"(\bofstream\b|\bfstream\b|\bfopen\s*\(|\bfreopen\s*\(|\bfdopen\s*\(|\bcreat\s*\()"
        R"(|\bO_WRONLY\b|\bO_RDWR\b|\bO_CREAT\b|\bO_TRUNC\b|\bO_APPEND\b)"
        R"(|\bQFile\b|\bQSaveFile\b|\bQTemporaryFile\b|\bQFile::copy\b|\bQImageWriter\b)"
        R"(|std::filesystem::copy|\bcopy_file\s*\(|filesystem::rename|(^|[^\w.:])::rename(at2?)?\s*\(|std::rename\s*\()"
        R"(|\bfs::writeNewFile\s*\(|\bfs::createFile\s*\(|\bftruncate\s*\(|(^|[^\w.:])::truncate\s*\()");
    return re;
}

// Sources that open a file for writing another way, and why they must.
struct Allowed {
    const char* file;  // relative to Source/
    const char* what;  // a piece of the line
    const char* why;
};
const Allowed kAllowed[] = {
    // The log is appended to a line at a time; a rewrite per line would
    // grow with the log, and a line lost in a crash costs nothing.
    {"shell/QorDebug.cpp", "O_WRONLY | O_APPEND | O_CREAT", "the log, appended to"},
    // The logon lock: what counts is the flock on the open descriptor; the
    // file holds nothing.
    {"users/QorAdmin.cpp", "O_RDWR | O_CREAT", "the logon lock file"},
    // The lock of an import's staging folder, the same kind of lock.
    {"sets/ImportExport.cpp", "O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK", "the staging folder's lock"},
    {"sets/ImportExport.cpp", "O_RDWR | O_CREAT | O_EXCL", "the staging folder's lock"},
    // An import's files go into a hidden staging folder that is renamed
    // into place whole: that rename is the commit.
    {"sets/ImportExport.cpp", "fs::writeNewFile(", "files of a staging folder"},
    // The start-up probe of a read-only volume: created and removed at once.
    {"app/QorControl.cpp", "O_CREAT | O_EXCL | O_WRONLY", "the read-only probe"},
    // A new, empty file that must not exist yet (O_EXCL): there is nothing
    // to replace, and its first content comes through the atomic rewrite.
    {"sets/SetKinds.cpp", "fs::createFile(", "a new empty set file"},
    {"games/GameTextFiles.cpp", "fs::createFile(", "a new empty game text"},
    {"shell/ObjUtils.cpp", "fs::createFile(", "a new empty file"},
};

// The code of a line: without a // comment, and without the text of its
// string literals (a quoted "fopen(" is no call).
std::string codeOf(const std::string& line)
{
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
            out += "\"\"";
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/')
            break;
        out.push_back(c);
    }
    return out;
}

bool writesOtherwise(const std::string& line)
{
    // Most lines hold none of the words the pattern needs: the regular
    // expression runs on the few that do.
    static const char* const kWords[] = {"stream", "open", "O_", "QFile", "QSave", "QTemp", "QImage", "copy",
                                         "rename", "creat", "truncate", "writeNewFile", "createFile"};
    bool maybe = false;
    for (const char* w : kWords)
        maybe = maybe || line.find(w) != std::string::npos;
    return maybe && std::regex_search(codeOf(line), forbidden());
}

bool isScanned(const stdfs::path& rel)
{
    const std::string s = rel.generic_string();
    const std::string name = rel.filename().string();
    const std::string ext = rel.extension().string();
    if (ext != ".cpp" && ext != ".h")
        return false;
    // The foundation holds the one writer; tests and their support make
    // fixtures as they please.
    return s.rfind("base/", 0) != 0 && s.rfind("testing/", 0) != 0 && name.find("_test.") == std::string::npos &&
           name.find("TestSupport") == std::string::npos;
}

TEST(WritePath, TheScanKnowsEveryOtherWayOfWriting)
{
    const char* const caught[] = {
        "std::ofstream out(path, std::ios::binary);",
        "    FILE* f = fopen(path.c_str(), \"w\");",
        "int fd = ::open(p.c_str(), O_WRONLY | O_TRUNC);",
        "int fd = open(p, O_CREAT, 0666);",
        "QFile file(path); file.open(QIODevice::WriteOnly);",
        "QSaveFile out(name);",
        "std::filesystem::copy_file(a, b);",
        "std::filesystem::rename(a, b);",
        "if (::rename(tmp.c_str(), path.c_str()) != 0)",
        "std::rename(a, b);",
        "fs::writeNewFile(path, bytes);",
        "fs::createFile(path);",
    };
    for (const char* line : caught)
        EXPECT_TRUE(writesOtherwise(line)) << line;
    const char* const passed[] = {
        "return fs::writeFileAtomic(path, bytes);",
        "fs::AtomicFileWriter m_out;",
        "int fd = fs::openForReading(path);",
        "// never through std::ofstream, which truncates first",
        "html += \"<script>fopen(x)</script>\";",
        "fs::renamePath(staging, setFolder);",
        "QFileInfo info(path);",
        "QFileDialog::getSaveFileName(parent);",
        "m_file.rename(name);",
    };
    for (const char* line : passed)
        EXPECT_FALSE(writesOtherwise(line)) << line;
}

TEST(WritePath, NoSourceWritesAFileAnyOtherWay)
{
    const stdfs::path root = stdfs::path(QOR_SOURCE_DIR) / "Source";
    ASSERT_TRUE(stdfs::is_directory(root));
    std::vector<std::string> found;
    std::vector<bool> used(std::size(kAllowed), false);
    int files = 0;
    for (const auto& entry : stdfs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const stdfs::path rel = stdfs::relative(entry.path(), root);
        if (!isScanned(rel))
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!writesOtherwise(line))
                continue;
            const std::string r = rel.generic_string();
            bool ok = false;
            for (size_t i = 0; i < std::size(kAllowed); ++i)
                if (r == kAllowed[i].file && line.find(kAllowed[i].what) != std::string::npos)
                    ok = used[i] = true;
            if (!ok)
                found.push_back(r + ":" + std::to_string(n) + ": " + line);
        }
    }
    EXPECT_GT(files, 100) << "the scan must see the sources";
    std::ostringstream list;
    for (const std::string& f : found)
        list << "\n  " << f;
    EXPECT_TRUE(found.empty()) << "write through fs::writeFileAtomic or fs::AtomicFileWriter instead:" << list.str();
    for (size_t i = 0; i < std::size(kAllowed); ++i)
        EXPECT_TRUE(used[i]) << "an allowance nothing needs any more: " << kAllowed[i].file << " " << kAllowed[i].what;
}

}  // namespace
