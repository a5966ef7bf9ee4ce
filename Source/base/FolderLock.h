#pragma once
// An exclusive lock on a folder, for a read-modify-write of a file in it
// that another process may make at the same moment: the second waits until
// the first has written. The lock is taken on the folder itself (flock),
// so no lock file is left in the folder; it ends with the object, or with
// the process however it ends. Where the file system cannot lock, the
// update goes on unlocked.

#include <string>

namespace qor::fs {

class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

}  // namespace qor::fs
