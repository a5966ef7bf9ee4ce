#pragma once
// The pacing timer on Qt's event loop. It does not poll at a fixed rate:
// it sleeps until the moment the window asks for (nextPollMicros), waking
// a little early on a precise timer and waiting out the last stretch on
// the monotonic clock, so a display comes up within a fraction of a
// millisecond of its time at almost no CPU cost. Once the moment it was
// set for has come it polls, even if the window's answer has moved on
// since (a moment that kept moving would otherwise never be reached).
//
// A run that needs its moments to the tenth of a millisecond can have the
// last stretch waited out awake (setAwakeMicros): a thread put to sleep
// wakes some tens of microseconds late even on an idle machine, and later
// when it must wait for a busy core; one that keeps reading the clock is
// already running when the moment comes. The cost is that stretch of CPU
// for every poll.
//
// While an application-modal panel runs, the window is not polled: the
// run waits, and its read timer does not count.

#include "session/WindowHost.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

#include <cstdint>
#include <functional>

namespace qor {

class Clock;

class QtPacingTimer final : public QObject, public PacingTimer {
    Q_OBJECT
public:
    using NextPoll = std::function<int64_t()>;
    using Poll = std::function<void()>;

    explicit QtPacingTimer(Clock& clock, QObject* parent = nullptr);
    // What to ask and what to call; set before the timer is started.
    void setWindow(NextPoll nextPoll, Poll poll);

    // A timer of a modal panel's own run keeps polling while that panel
    // (or any other) is modal.
    void setPollsUnderModal(bool on) { m_pollsUnderModal = on; }
    // How long before each moment the timer stops sleeping and watches the
    // clock instead; 0 (the default) sleeps all the way.
    void setAwakeMicros(int64_t micros) { m_awakeMicros = std::max<int64_t>(micros, 0); }
    int64_t awakeMicros() const { return m_awakeMicros; }
    // A moment no further than this after a poll is waited for in place,
    // and polled, before the event loop runs again: nothing else (a label
    // repainted, a backing store flushed) comes between a poll that gets a
    // display ready and the poll at its moment that shows it. One such
    // wait a poll; 0 (the default) always goes back to the event loop.
    void setWaitsInPlaceMicros(int64_t micros) { m_inPlaceMicros = std::max<int64_t>(micros, 0); }

    void start() override;
    void stop() override;
    void rescheduled() override;
    bool active() const { return m_on; }

    // How early the precise timer wakes before the moment due.
    static constexpr int64_t kWakeEarlyMicros = kPollWakeEarlyMicros;
    // How often a modal panel is looked at while it holds the run.
    static constexpr int kModalRetryMs = 20;

    // Waits until `clock` reads `due`: asleep (`sleep`, for the microseconds
    // it is given) until `awakeMicros` before it, then reading the clock.
    // Never returns earlier; after a late wake, at once.
    using Sleep = std::function<void(int64_t micros)>;
    static void waitUntil(const Clock& clock, int64_t due, int64_t awakeMicros, const Sleep& sleep);
    static void sleepMicros(int64_t micros);

private:
    void fire();
    void arm();
    void armFor(int64_t due);

    Clock& m_clock;
    NextPoll m_nextPoll;
    Poll m_poll;
    QTimer m_timer;
    int64_t m_armedFor = INT64_MAX;  // the moment the timer was last set for
    int64_t m_awakeMicros = 0;
    int64_t m_inPlaceMicros = 0;
    bool m_on = false;
    bool m_inPoll = false;
    bool m_pollsUnderModal = false;
};

}  // namespace qor
