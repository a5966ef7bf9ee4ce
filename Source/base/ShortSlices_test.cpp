#include "base/ShortSlices.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace qor {
namespace {

// On a thread of its own, niced to 3 (which any process may do), so the
// test runner's thread keeps its settings.
struct Seen {
    bool granted = false;
    int64_t before = 0, during = 0, after = 0;
    int niceDuring = 0, niceAfter = 0;
};

Seen sliceOnAThread(int64_t askMicros)
{
    Seen seen;
    std::thread([&] {
        const auto tid = static_cast<id_t>(syscall(SYS_gettid));
        setpriority(PRIO_PROCESS, tid, 3);
        seen.before = ShortSlices::currentSliceMicros();
        {
            ShortSlices slices(askMicros);
            seen.granted = slices.granted();
            seen.during = ShortSlices::currentSliceMicros();
            seen.niceDuring = getpriority(PRIO_PROCESS, tid);
        }
        seen.after = ShortSlices::currentSliceMicros();
        seen.niceAfter = getpriority(PRIO_PROCESS, tid);
    }).join();
    return seen;
}

TEST(ShortSlices, AskedForWhileTheObjectLivesThenPutBack)
{
    struct Case {
        int64_t ask, expect;
    };
    for (const Case c : {Case{300, 300}, Case{100, 100}, Case{10, 100}}) {
        SCOPED_TRACE(c.ask);
        const Seen seen = sliceOnAThread(c.ask);
        // The thread's nice level is its own business, whatever the kernel.
        EXPECT_EQ(seen.niceDuring, 3);
        EXPECT_EQ(seen.niceAfter, 3);
        if (!seen.granted) {
            EXPECT_EQ(seen.after, seen.before);
            continue;  // a kernel that keeps no slice per thread
        }
        EXPECT_EQ(seen.during, c.expect) << "the least slice a kernel takes is 100 us";
        EXPECT_EQ(seen.after, seen.before);
        EXPECT_GT(seen.before, c.expect);
    }
}

}  // namespace
}  // namespace qor
