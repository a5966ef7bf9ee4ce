#include "session/ui/QtPacingTimer.h"

#include "base/Clock.h"

#include <QApplication>

#include <climits>
#include <ctime>

namespace qor {

void QtPacingTimer::sleepMicros(int64_t micros)
{
    timespec ts{static_cast<time_t>(micros / 1000000), static_cast<long>((micros % 1000000) * 1000)};
    nanosleep(&ts, nullptr);
}

void QtPacingTimer::waitUntil(const Clock& clock, int64_t due, int64_t awakeMicros, const Sleep& sleep)
{
    const int64_t wakeAt = due - std::max<int64_t>(awakeMicros, 0);
    for (int64_t left = wakeAt - clock.microseconds(); left > 0; left = wakeAt - clock.microseconds())
        sleep(left);
    while (clock.microseconds() < due) {
    }
}

QtPacingTimer::QtPacingTimer(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &QtPacingTimer::fire);
}

void QtPacingTimer::setWindow(NextPoll nextPoll, Poll poll)
{
    m_nextPoll = std::move(nextPoll);
    m_poll = std::move(poll);
}

void QtPacingTimer::start()
{
    m_on = true;
    arm();
}

void QtPacingTimer::stop()
{
    m_on = false;
    m_timer.stop();
}

void QtPacingTimer::rescheduled()
{
    // A poll re-arms when it is done; a command in between re-arms now.
    if (m_on && !m_inPoll)
        arm();
}

void QtPacingTimer::arm()
{
    if (m_on && m_nextPoll)
        armFor(m_nextPoll());
}

void QtPacingTimer::armFor(int64_t due)
{
    m_armedFor = due;
    if (due == INT64_MAX) {
        m_timer.stop();
        return;
    }
    // Whole milliseconds, rounded up: the wake comes at most one
    // millisecond after the early margin begins, never before it.
    const int64_t wait = due - m_clock.microseconds() - kWakeEarlyMicros;
    m_timer.start(wait > 0 ? static_cast<int>(std::min<int64_t>((wait + 999) / 1000, INT_MAX)) : 0);
}

void QtPacingTimer::fire()
{
    if (!m_on || !m_nextPoll || !m_poll)
        return;
    if (!m_pollsUnderModal && QApplication::activeModalWidget()) {
        m_timer.start(kModalRetryMs);
        return;
    }
    const int64_t asked = m_nextPoll();
    if (asked == INT64_MAX)
        return;
    // The moment set for stands even if the answer has moved on since.
    const int64_t due = std::min(asked, m_armedFor);
    if (due - m_clock.microseconds() > kWakeEarlyMicros) {
        armFor(due);  // woke too early
        return;
    }
    waitUntil(m_clock, due, m_awakeMicros, sleepMicros);
    m_inPoll = true;
    m_poll();
    if (m_on && m_inPlaceMicros > 0) {
        const int64_t next = m_nextPoll();
        if (next != INT64_MAX && next - m_clock.microseconds() <= m_inPlaceMicros) {
            waitUntil(m_clock, next, m_awakeMicros, sleepMicros);
            m_poll();
        }
    }
    m_inPoll = false;
    arm();
}

}  // namespace qor
