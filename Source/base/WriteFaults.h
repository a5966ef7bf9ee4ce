#pragma once
// Test seam of the writes in base/Files: faults planted in the steps of an
// atomic rewrite, and the faults a test plants in a save one at a time.

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace qor::fs {

// Faults planted in the steps of the writes of base/Files (the atomic
// rewrite, AtomicFileWriter and writeNewFile). Installed by tests only; with
// none installed (always, in the application) every step runs as it is.
// Each step is counted from 1 across all writes while an injector is
// installed, so a test can first count the steps of a save and then make
// each of them fail in turn.
enum class WriteStep : uint8_t {
    Create,      // the temporary (or new) file is created
    Write,       // one write call of its bytes
    Sync,        // the file's fsync
    Rename,      // the rename into place
    FolderSync,  // the folder's fsync after the rename
};
constexpr int kWriteStepCount = 5;

class WriteFaults {
public:
    // Makes the n-th call of step (from 1) fail with err, and the calls
    // after it up to `times` in all (a disk that stays full). ENOSPC at a
    // Write writes part of the bytes first, as a disk filling up does.
    void failAt(WriteStep step, int n, int err, int times = 1)
    {
        m_step = step;
        m_n = n;
        m_err = err;
        m_times = times;
    }
    // A second fault, of one call, beside the one of failAt: a change that
    // fails and whose undoing fails too.
    void alsoFailAt(WriteStep step, int n, int err)
    {
        m_alsoStep = step;
        m_alsoN = n;
        m_alsoErr = err;
    }
    // How often each step ran since the injector was installed.
    int count(WriteStep step) const { return m_counts[static_cast<int>(step)]; }
    // Whether the planted fault has happened.
    bool fired() const { return m_fired; }

    // Called by the writes: counts the step, and answers the errno to fail
    // it with, or 0.
    int next(WriteStep step)
    {
        int n = ++m_counts[static_cast<int>(step)];
        if (m_n > 0 && step == m_step && n >= m_n && n < m_n + m_times) {
            m_fired = true;
            return m_err;
        }
        if (m_alsoN > 0 && step == m_alsoStep && n == m_alsoN)
            return m_alsoErr;
        return 0;
    }

private:
    int m_counts[kWriteStepCount] = {};
    WriteStep m_step = WriteStep::Write;
    int m_n = 0;
    int m_err = 0;
    int m_times = 1;
    bool m_fired = false;
    WriteStep m_alsoStep = WriteStep::Write;
    int m_alsoN = 0;
    int m_alsoErr = 0;
};
// nullptr removes it.
void setWriteFaultsForTesting(WriteFaults* faults);

// Tests: one fault to plant in a save.
struct WriteFaultCase {
    WriteStep step;
    int n;    // which call of the step, from 1
    int err;  // the errno it fails with

    std::string label() const
    {
        static const char* const kSteps[kWriteStepCount] = {"create", "write", "fsync", "rename", "folder fsync"};
        std::string what = err == ENOSPC ? "disk full at " : "failed ";
        return what + kSteps[static_cast<int>(step)] + " #" + std::to_string(n);
    }
};

// Installs a WriteFaults for the life of the object.
class ScopedWriteFaults {
public:
    ScopedWriteFaults() { setWriteFaultsForTesting(&faults); }
    explicit ScopedWriteFaults(const WriteFaultCase& c) : ScopedWriteFaults() { faults.failAt(c.step, c.n, c.err); }
    ~ScopedWriteFaults() { setWriteFaultsForTesting(nullptr); }
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;

    WriteFaults faults;
};

// Every fault of a save whose steps `counted` saw: each call of each step
// that ran fails in turn, a write both with EIO and with a full disk, and
// the folder's sync last (it comes after the rename, so it is the one case
// in which the new content stands).
inline std::vector<WriteFaultCase> writeFaultCases(const WriteFaults& counted)
{
    std::vector<WriteFaultCase> out;
    auto each = [&](WriteStep step, int err) {
        for (int n = 1; n <= counted.count(step); ++n)
            out.push_back({step, n, err});
    };
    each(WriteStep::Create, EACCES);
    each(WriteStep::Write, EIO);
    each(WriteStep::Write, ENOSPC);
    each(WriteStep::Sync, EIO);
    each(WriteStep::Rename, EIO);
    each(WriteStep::FolderSync, EIO);
    return out;
}

}  // namespace qor::fs
