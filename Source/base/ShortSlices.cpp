#include "base/ShortSlices.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace qor {

#if defined(__linux__) && defined(SYS_sched_setattr) && defined(SYS_sched_getattr)

namespace {

// The first version of the kernel's scheduling attributes (48 bytes).
struct SchedAttr {
    uint32_t size = sizeof(SchedAttr);
    uint32_t policy = 0;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    uint64_t runtime = 0;  // ns; for the normal policies, the slice asked for
    uint64_t deadline = 0;
    uint64_t period = 0;
};
static_assert(sizeof(SchedAttr) == 48);

constexpr uint32_t kSchedOther = 0;
constexpr uint32_t kSchedBatch = 3;

bool getAttr(SchedAttr& attr)
{
    return syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) == 0;
}

bool setAttr(SchedAttr attr)
{
    attr.size = sizeof attr;
    return syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

}  // namespace

ShortSlices::ShortSlices(int64_t sliceMicros)
{
    SchedAttr now;
    // Only the normal policies have slices to ask for; real-time and idle
    // threads are left as they are.
    if (!getAttr(now) || (now.policy != kSchedOther && now.policy != kSchedBatch))
        return;
    m_policy = now.policy;
    m_nice = now.nice;
    SchedAttr want;
    want.policy = now.policy;
    want.nice = now.nice;
    want.runtime = static_cast<uint64_t>(sliceMicros > 0 ? sliceMicros : 1) * 1000;
    if (!setAttr(want))
        return;
    m_set = true;
    SchedAttr got;
    // A kernel that keeps no slice of its own for the thread answers 0;
    // one that honours the request reports it (raised to its least).
    m_granted = getAttr(got) && got.runtime != 0 && got.runtime <= std::max<uint64_t>(want.runtime, 100000);
}

ShortSlices::~ShortSlices()
{
    if (!m_set)
        return;
    SchedAttr back;  // runtime 0: the system's own slice again
    back.policy = m_policy;
    back.nice = m_nice;
    setAttr(back);
}

int64_t ShortSlices::currentSliceMicros()
{
    SchedAttr now;
    return getAttr(now) ? static_cast<int64_t>(now.runtime / 1000) : 0;
}

#else

ShortSlices::ShortSlices(int64_t) {}
ShortSlices::~ShortSlices() = default;
int64_t ShortSlices::currentSliceMicros()
{
    return 0;
}

#endif

}  // namespace qor
