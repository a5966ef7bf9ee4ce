#include "base/TempFolder.h"

#include "base/Files.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qor {

TempFolder::TempFolder()
{
    std::string tmpl = "/tmp/quorlinth-test-XXXXXX";
    if (::mkdtemp(tmpl.data()))
        m_path = tmpl;
}

TempFolder::~TempFolder()
{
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
    for (auto it = sfs::recursive_directory_iterator(folder, ec); !ec && it != sfs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        struct stat st {};
        ::lstat(path.c_str(), &st);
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
        tree[it->path().lexically_relative(folder).string()] = entry;
    }
    return tree;
}

}  // namespace qor
