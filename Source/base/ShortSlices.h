#pragma once
// Short time slices for the calling thread, while the object lives.
//
// A thread that sleeps nearly all the time and must act at set moments
// (the flashing of a test) can wake to find both cores busy. The scheduler
// then lets it on when the running task's slice is over, which may be a
// whole tick (4 ms) later. A thread that asks for slices shorter than its
// neighbours' is let on as soon as it wakes. It gets no more CPU time than
// before, only sooner.
//
// Linux honours the request from 6.12 on; elsewhere, and on older kernels,
// nothing changes (granted() says which). The destructor puts back the
// thread's default slices; it must run on the thread that made the object.

#include <cstdint>

namespace qor {

class ShortSlices {
public:
    explicit ShortSlices(int64_t sliceMicros);
    ~ShortSlices();
    ShortSlices(const ShortSlices&) = delete;
    ShortSlices& operator=(const ShortSlices&) = delete;

    bool granted() const { return m_granted; }
    // The slice the calling thread runs with now, in microseconds; 0 where
    // the system does not say.
    static int64_t currentSliceMicros();

private:
    bool m_set = false;
    bool m_granted = false;
    uint32_t m_policy = 0;
    int32_t m_nice = 0;
};

}  // namespace qor
