#pragma once
// A temporary folder for tests, removed with everything in it, and a
// snapshot of everything below a folder, to see what a test changed.

#include <map>
#include <set>
#include <string>

namespace qor {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a trailing "/".
    const std::string& path() const { return m_path; }
    // A path inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Everything below a folder, hidden entries too: each path (relative to
// the folder) with its mode and kind ("folder", "link", or "file" and its
// bytes). Two snapshots are equal when nothing below the folder changed.
std::map<std::string, std::string> treeOf(const std::string& folder);

// The same snapshot as a listing to compare and print: one line per entry
// in path order, "path mode folder", "path mode link" or "path mode size
// hash" (a 64-bit FNV-1a of the file's bytes). Entries named in `except`,
// and everything below them, are left out: the files a test allows to
// change.
std::string treeListing(const std::string& folder, const std::set<std::string>& except = {});

}  // namespace qor
