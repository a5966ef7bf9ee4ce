/*
 * Times one self-paced reading run. `start` resets the result and opens a tick interval,
 * `stopReading` banks that interval and computes the speed, and `quizEnded` either logs and ends
 * the run or reopens the interval when the reader goes back. `cancel` logs -1 and ends the run.
 */
#include "tests/TimedReadTest.h"

#include "base/Encoding.h"
#include "users/QorAdmin.h"

#include <algorithm>
#include <climits>

namespace qor {

int32_t selfPacedWordsPerMinute(int64_t words, int64_t ticks)
{
    // Ticks are 1/60 s, so words × 3600 / ticks gives words per minute. For example, 300 words
    // over 3600 ticks (60 s) gives 300. Zero ticks count as one, and negative words count as zero.
    const int64_t wpm = std::max<int64_t>(words, 0) * 3600 / std::max<int64_t>(ticks, 1);
    return static_cast<int32_t>(std::min<int64_t>(wpm, INT32_MAX));
}

void TimedReadTest::start(std::string setName, std::string storyName, int32_t words)
{
    m_setName = std::move(setName);
    m_storyName = std::move(storyName);
    m_nWords = words;
    m_wpm = 0;
    m_bCancel = false;
    m_tickCount = 0;
    m_tickStart = m_clock.ticks();
    m_running = true;
    m_reading = true;
}

int64_t TimedReadTest::tickCount() const
{
    return m_reading ? m_tickCount + (m_clock.ticks() - m_tickStart) : m_tickCount;
}

int32_t TimedReadTest::stopReading()
{
    // Only an open interval is banked. A repeated call returns the stored speed without adding
    // time twice.
    if (m_running && m_reading) {
        m_tickCount += m_clock.ticks() - m_tickStart;
        m_reading = false;
        m_wpm = selfPacedWordsPerMinute(m_nWords, m_tickCount);
    }
    return m_wpm;
}

bool TimedReadTest::quizEnded(QuizEnd end, int percent)
{
    if (!m_running)
        return true;
    switch (end) {
    case QuizEnd::Done:
        log(percent);
        break;
    case QuizEnd::Canceled:
        m_bCancel = true;
        log(-1);
        break;
    case QuizEnd::BackToStory:
        // Banked ticks are kept, so time spent in the quiz is never counted.
        m_tickStart = m_clock.ticks();
        m_reading = true;
        return false;
    }
    m_running = false;
    return true;
}

void TimedReadTest::cancel()
{
    if (!m_running)
        return;
    // Ticks are banked, but the speed is not recomputed. The log keeps the speed from the last
    // Done.
    if (m_reading) {
        m_tickCount += m_clock.ticks() - m_tickStart;
        m_reading = false;
    }
    m_bCancel = true;
    log(-1);
    m_running = false;
}

void TimedReadTest::log(int percent)
{
    m_admin.logSelfScorePercent(percent, m_wpm, utf8ToMacRomanLossy(m_setName),
                                utf8ToMacRomanLossy(m_storyName));
}

}  // namespace qor
