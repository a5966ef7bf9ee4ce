/*
 * Makes a uniquely named folder under /tmp for a test and deletes it, with everything in it, when
 * the object goes. treeOf walks a folder and records each entry's permission bits and kind,
 * including a file's full contents. treeListing turns that map into one text line per entry. It
 * reduces each file's contents to a size and an FNV-1a hash, and it skips the paths the caller
 * excepts.
 */
#include "base/TempFolder.h"

#include "base/Files.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cinttypes>
#include <filesystem>
#include <string>

namespace qor {

TempFolder::TempFolder()
{
    // mkdtemp fills in the trailing XXXXXX in place; if it fails, m_path stays empty and the
    // destructor removes nothing.
    std::string tmpl = "/tmp/quorlinth-test-XXXXXX";
    if (::mkdtemp(tmpl.data()))
        m_path = tmpl;
}

TempFolder::~TempFolder()
{
    // FTW_DEPTH visits contents before their folder, so remove() always meets an empty folder;
    // FTW_PHYS deletes a link itself instead of following it out of the folder.
    if (m_path.empty())
        return;
    ::nftw(
        m_path.c_str(),
        [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

std::map<std::string, std::string> treeOf(const std::string& folder)
{
    namespace sfs = std::filesystem;
    std::map<std::string, std::string> tree;
    std::error_code ec;
    // Any error ends the walk quietly with whatever was gathered so far.
    for (auto it = sfs::recursive_directory_iterator(folder, ec); !ec && it != sfs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        // lstat reports a link as a link rather than as its target.
        struct stat st {};
        ::lstat(path.c_str(), &st);
        // The permission bits are written in decimal, so a mode of 0666 appears as 438.
        std::string entry = std::to_string(st.st_mode & 07777) + " ";
        if (S_ISLNK(st.st_mode)) {
            entry += "link";
        } else if (S_ISDIR(st.st_mode)) {
            entry += "folder";
        } else {
            std::string bytes;
            fs::readFile(path, bytes, size_t{1} << 26);
            entry += "file " + bytes;
        }
        // Keys are relative to the folder, e.g. "Users/Bob/prefs", so the map is sorted by path.
        tree[it->path().lexically_relative(folder).string()] = entry;
    }
    return tree;
}

std::string treeListing(const std::string& folder, const std::set<std::string>& except)
{
    auto excepted = [&](const std::string& path) {
        for (const std::string& e : except)
            if (path == e || path.rfind(e + "/", 0) == 0)
                return true;
        return false;
    };
    std::string out;
    for (const auto& [path, entry] : treeOf(folder)) {
        if (excepted(path))
            continue;
        const size_t space = entry.find(' ');
        const std::string mode = entry.substr(0, space);
        const std::string rest = entry.substr(space + 1);
        out += path + " " + mode + " ";
        if (rest.rfind("file ", 0) == 0) {
            uint64_t hash = 14695981039346656037ull;
            // Starts at index 5 to skip the "file " tag and hash only the file's bytes.
            for (size_t i = 5; i < rest.size(); ++i)
                hash = (hash ^ static_cast<unsigned char>(rest[i])) * 1099511628211ull;
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
            // A three-byte file thus lists as "3 " followed by its 16-digit hex hash.
            out += std::to_string(rest.size() - 5) + " " + hex;
        } else {
            out += rest;
        }
        out += "\n";
    }
    return out;
}

}  // namespace qor
