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
// write path, as they read in a line's code.
const std::regex& forbidden()
{
    static const std::regex re(
        R"(\bofstream\b|\bfstream\b|\bfreopen\s*\(|\bfdopen\s*\(|\bcreat\s*\()"
        R"(|\bO_WRONLY\b|\bO_RDWR\b|\bO_CREAT\b|\bO_TRUNC\b|\bO_APPEND\b)"
        R"(|\b(QIODevice|QIODeviceBase|QFileDevice|QFile)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)"
        R"(|\bQFile::(copy|rename|link|resize)\b|\bQSaveFile\b|\bQTemporaryFile\b|\bQImageWriter\b)"
        R"(|\b(QImage|QPixmap|QPicture|QBitmap)::save\b)"
        R"(|filesystem::(copy|copy_file|rename|remove|remove_all|resize_file|create_symlink|create_hard_link)\b)"
        R"(|\bcopy_file\s*\(|(^|[^\w.:])::rename(at2?)?\s*\(|std::rename\s*\(|\brenameat2?\s*\()"
        R"(|(^|[=(,!&|;{}?]|\breturn)\s*rename\s*\(|\bmk(o)?stemps?\s*\(|\btmpfile\s*\()"
        R"(|\bfs::writeNewFile\s*\(|\bfs::createFile\s*\(|\bftruncate\s*\(|(^|[^\w.:])::truncate\s*\()"
        R"(|\bfs::rename(Path|NoReplace)\s*\()");
    return re;
}

// An image saved to a file: save() with arguments on an image, a pixmap or
// what gives one, or with an image format named on the line. (A painter's
// save() takes none.)
bool savesAnImage(const std::string& code, const std::string& line)
{
    static const std::regex onImage(
        R"((\w*(image|img|pixmap|icon|picture|bitmap)\w*|\b(grab|toImage|scaled\w*|convertToFormat)\([^()]*\))\s*(\.|->)save\s*\(\s*[^)\s])",
        std::regex::icase);
    static const std::regex anySave(R"((\.|->)save\s*\(\s*[^)\s])");
    static const std::regex format(R"re("\.?(png|jpe?g|bmp|gif|tiff?|webp|ppm|xpm|ico)")re", std::regex::icase);
    return std::regex_search(code, onImage) || (std::regex_search(code, anySave) && std::regex_search(line, format));
}

// fopen with a mode that writes, or a mode the line does not spell out.
bool fopensForWriting(const std::string& code, const std::string& line)
{
    static const std::regex call(R"(\bfopen\s*\()");
    static const std::regex mode(R"re(\bfopen\s*\([^;]*,\s*"([^"]*)")re");
    if (!std::regex_search(code, call))
        return false;
    std::smatch m;
    return !std::regex_search(line, m, mode) || m[1].str().find_first_of("wa+") != std::string::npos;
}

// Sources that open a file for writing another way, and why they must.
struct Allowed {
    const char* file;  // relative to Source/
    const char* what;  // a piece of the line; "" for every line of the file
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
    // A build-time tool: the icons go into the build tree, which a new build
    // writes again whole.
    {"app/ui/tools/MakeIcons.cpp", "image.save(", "icons drawn at build time"},
    // A rename puts a file or folder in place without the rewrite's sync
    // of its content, so only these renames of whole folders or of a
    // damaged file stand:
    // the shipped tests swapped in as a whole folder (the old set aside,
    // the staging folder in its place, the old set back when that fails),
    // and an interrupted swap finished at the next start;
    {"tests/UnpackTests.cpp", "fs::renamePath(setFolder, old)", "the old shipped set aside"},
    {"tests/UnpackTests.cpp", "fs::renamePath(staging, setFolder)", "the unpacked set into place"},
    {"tests/UnpackTests.cpp", "fs::renamePath(old, setFolder)", "the old shipped set back"},
    {"tests/UnpackTests.cpp", "fs::renameNoReplace(old, setFolder)", "a swap cut short: the old set back"},
    {"tests/UnpackTests.cpp", "fs::renameNoReplace(staging, setFolder)", "a swap cut short: the new set in place"},
    // an import's staged sets into place, the sets they replace aside and
    // back (all synced by the import);
    {"sets/ImportExport.cpp", "fs::renameNoReplace(", "staged sets into place, old sets aside"},
    // and a game record that is no record kept aside under a new name.
    {"games/GameDatabase.cpp", "fs::renameNoReplace(file, aside)", "a damaged game record kept aside"},
};

// Whether a line of a source (its path relative to Source/) is one that
// an allowance covers; marks the allowances that cover it.
bool isAllowed(const std::string& file, const std::string& line, std::vector<bool>& used)
{
    bool ok = false;
    for (size_t i = 0; i < std::size(kAllowed); ++i)
        if (file == kAllowed[i].file && line.find(kAllowed[i].what) != std::string::npos)
            ok = used[i] = true;
    return ok;
}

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

// The lines of a source (from 1) that write a file another way than the
// one write path. A namespace alias of std::filesystem counts as its name;
// a QBuffer opened for writing writes to memory.
std::vector<int> linesWritingOtherwise(const std::string& source)
{
    std::vector<std::string> lines;
    {
        std::istringstream in(source);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    static const std::regex aliasDecl(R"(\bnamespace\s+(\w+)\s*=\s*(::)?std\s*::\s*(\w+\s*::\s*)?filesystem\b)");
    static const std::regex bufferDecl(R"(\bQBuffer\s*\*?\s*(\w+))");
    std::string aliases, buffers;
    for (const std::string& line : lines) {
        if (line.find("filesystem") == std::string::npos && line.find("QBuffer") == std::string::npos)
            continue;
        const std::string code = codeOf(line);
        for (std::sregex_iterator it(code.begin(), code.end(), aliasDecl), end; it != end; ++it)
            aliases += (aliases.empty() ? "" : "|") + (*it)[1].str();
        for (std::sregex_iterator it(code.begin(), code.end(), bufferDecl), end; it != end; ++it)
            buffers += (buffers.empty() ? "" : "|") + (*it)[1].str();
    }
    const std::regex viaAlias(aliases.empty() ? std::string("$^")
                                              : R"((^|[^\w:])()" + aliases +
                                                    R"()::(copy|copy_file|rename|remove|remove_all|resize_file|create_symlink|create_hard_link)\b)");
    const std::regex bufferOpen(buffers.empty() ? std::string("$^")
                                                : R"(\b()" + buffers + R"()\s*(\.|->)\s*open\s*\([^;]*)");
    // Most lines hold none of the words the patterns need: the regular
    // expressions run on the few that do.
    static const char* const kWords[] = {"stream", "open", "O_", "Only", "Write", "Append", "Truncate", "QSave",
                                         "QTemp", "QImage", "QFile", "save", "copy", "rename", "remove", "creat",
                                         "truncate", "mk", "tmpfile", "writeNewFile", "createFile"};
    std::vector<int> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool maybe = !aliases.empty() && line.find("::") != std::string::npos;
        for (const char* w : kWords)
            maybe = maybe || line.find(w) != std::string::npos;
        if (!maybe)
            continue;
        std::string code = codeOf(line);
        if (!buffers.empty())
            code = std::regex_replace(code, bufferOpen, "");
        if (std::regex_search(code, forbidden()) || savesAnImage(code, line) || fopensForWriting(code, line) ||
            (!aliases.empty() && std::regex_search(code, viaAlias)))
            found.push_back(static_cast<int>(i + 1));
    }
    return found;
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
        "std::fstream io(path);",
        "    FILE* f = fopen(path.c_str(), \"w\");",
        "FILE* f = std::fopen(path.c_str(), \"ab\");",
        "FILE* f = fopen(path.c_str(), \"r+\");",
        "FILE* f = fopen(path.c_str(), mode);",
        "int fd = ::open(p.c_str(), O_WRONLY | O_TRUNC);",
        "int fd = open(p, O_CREAT, 0666);",
        "int fd = creat(p.c_str(), 0666);",
        "int fd = ::mkstemp(name.data());",
        "int fd = mkostemp(name.data(), O_CLOEXEC);",
        "QFile file(path);\nfile.open(QIODevice::WriteOnly);",
        "if (!f.open(QFile::ReadWrite | QFile::Append))",
        "f.open(QIODeviceBase::Append);",
        "QFile::copy(a, b);",
        "QSaveFile out(name);",
        "QTemporaryFile t;",
        "image.save(path, \"PNG\");",
        "m_pixmap.save(name);",
        "widget->grab().save(shot);",
        "QImage::save(img, p);",
        "picture->save(name, \"png\");",
        "std::filesystem::copy_file(a, b);",
        "std::filesystem::rename(a, b);",
        "std::filesystem::remove(p);",
        "namespace xfs = std::filesystem;\nvoid f() { xfs::rename(a, b); }",
        "namespace xfs = std::filesystem;\nxfs::copy_file(a, b, opts);",
        "namespace xfs = ::std::filesystem;\nif (xfs::remove(p)) {}",
        "if (::rename(tmp.c_str(), path.c_str()) != 0)",
        "if (rename(tmp.c_str(), path.c_str()) != 0)",
        "    rename(a, b);",
        "return rename(a, b) == 0;",
        "std::rename(a, b);",
        "renameat(dirfd, a, dirfd, b);",
        "::renameat2(d, a, d, b, RENAME_NOREPLACE);",
        "fs::writeNewFile(path, bytes);",
        "fs::createFile(path);",
        "fs::renamePath(staging, setFolder);",
        "if (fs::renameNoReplace(a, b) != fs::kNoErr)",
    };
    for (const char* snippet : caught)
        EXPECT_FALSE(linesWritingOtherwise(snippet).empty()) << snippet;
    const char* const passed[] = {
        "return fs::writeFileAtomic(path, bytes);",
        "fs::AtomicFileWriter m_out;",
        "int fd = fs::openForReading(path);",
        "int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);",
        "FILE* f = fopen(path.c_str(), \"rb\");",
        "std::ifstream in(path);",
        "QFile f(path);\nif (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;",
        "// never through std::ofstream, which truncates first",
        "html += \"<script>fopen(x)</script>\";",
        "QFileInfo info(path);",
        "QFileDialog::getSaveFileName(parent);",
        "m_file.rename(name);",
        "    bool rename(const std::string& to);",
        "p.save();\np.restore();",
        "auto r = m_model.save(text, &fault);",
        "namespace xfs = std::filesystem;\nif (xfs::exists(p)) {}",
        "std::filesystem::path p(name);",
        "QBuffer buffer(&bytes);\nbuffer.open(QIODevice::WriteOnly);",
    };
    for (const char* snippet : passed)
        EXPECT_TRUE(linesWritingOtherwise(snippet).empty()) << snippet;
}

TEST(WritePath, AnAllowanceCoversOnlyItsOwnLines)
{
    struct Case {
        const char* file;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"tests/UnpackTests.cpp", "    if (fs::renamePath(staging, setFolder) != fs::kNoErr) {", true},
        {"tests/UnpackTests.cpp", "            fs::renameNoReplace(old, setFolder);", true},
        // Anything else in the file that bypasses the rewrite is caught.
        {"tests/UnpackTests.cpp", "    fs::renamePath(staging, fs::joinPath(setFolder, name));", false},
        {"tests/UnpackTests.cpp", "    std::ofstream out(fs::joinPath(staging, name));", false},
        {"tests/UnpackTests.cpp", "    fs::writeNewFile(fs::joinPath(staging, name), bytes);", false},
        // The same rename in another source is no swap of a shipped set.
        {"tests/TestFiles.cpp", "    fs::renamePath(staging, setFolder);", false},
    };
    std::vector<bool> used(std::size(kAllowed), false);
    for (const Case& c : cases) {
        EXPECT_FALSE(linesWritingOtherwise(c.line).empty()) << c.line;
        EXPECT_EQ(isAllowed(c.file, c.line, used), c.allowed) << c.file << ": " << c.line;
    }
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
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        const std::string r = rel.generic_string();
        std::vector<std::string> lines;
        for (std::istringstream split(source); !split.eof();)
            std::getline(split, lines.emplace_back());
        for (int n : linesWritingOtherwise(source)) {
            const std::string& line = lines[static_cast<size_t>(n - 1)];
            if (!isAllowed(r, line, used))
                found.push_back(r + ":" + std::to_string(n) + ": " + line);
        }
    }
    EXPECT_GT(files, 100) << "the scan must see the sources";
    std::ostringstream list;
    for (const std::string& f : found)
        list << "\n  " << f;
    EXPECT_TRUE(found.empty()) << "write through fs::writeFileAtomic or fs::AtomicFileWriter instead:" << list.str();
    // A whole file's allowance may cover nothing for a while.
    for (size_t i = 0; i < std::size(kAllowed); ++i)
        EXPECT_TRUE(used[i] || *kAllowed[i].what == '\0') << "an allowance nothing needs any more: " << kAllowed[i].file << " " << kAllowed[i].what;
}

}  // namespace
