#pragma once
// What the pacing and flashing benchmarks share: the process CPU clock, the
// repeating 0.5 ms polling timer they compare our timer against, and the
// percentile of a sample.

#include "session/WindowHost.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace qor::bench {

inline double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The design the original timer had: a repeating 0.5 ms timer, polled.
class PollingTimer final : public PacingTimer {
public:
    explicit PollingTimer(std::function<void()> poll) : m_poll(std::move(poll))
    {
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        m_notifier->setEnabled(false);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            uint64_t expirations = 0;
            if (read(m_fd, &expirations, sizeof expirations) > 0 && m_on)
                m_poll();
        });
    }
    ~PollingTimer() override
    {
        m_notifier.reset();
        close(m_fd);
    }
    void start() override
    {
        m_on = true;
        itimerspec every{{0, 500000}, {0, 500000}};
        timerfd_settime(m_fd, 0, &every, nullptr);
        m_notifier->setEnabled(true);
    }
    void stop() override
    {
        m_on = false;
        itimerspec every{};
        timerfd_settime(m_fd, 0, &every, nullptr);
        m_notifier->setEnabled(false);
    }
    void rescheduled() override {}

private:
    std::function<void()> m_poll;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_on = false;
};

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1);
    return v[i];
}

} // namespace qor::bench
