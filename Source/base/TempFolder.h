#pragma once
// A temporary folder for tests, removed with everything in it, and a
// snapshot of everything below a folder, to see what a test changed.

#include <map>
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

}  // namespace qor
