/*
 * Runs the flashing stage of a forced-speed test: MainViewFlash adapts MainView to the FlashView
 * calls, and FlashRun is a state machine that advances on the monotonic clock. A caller sets the
 * options, calls run(), then calls step() whenever nextStepMicros() comes due until the run is
 * stopped; cancel() ends it early. Text chunks may be taken ahead of time, with m_presentAt
 * holding the moment they must reach the screen, and a waiting chunk takes priority over every
 * state. flashMillis and runWordsPerMinute hold the timing arithmetic.
 */
#include "tests/FlashRun.h"

#include "display/DelayCounts.h"
#include "display/MainView.h"

#include <algorithm>
#include <climits>

namespace qor {

// --- the test reading view ----------------------------------------------------------------

void MainViewFlash::resetPosition()
{
    if (m_view.isGraphics())
        return;  // a picture list only moves forward
    m_view.resetData();
    m_view.reset();
    m_view.resetToTopOfPage();
    // This tells the first displayTextBurst to restart its line; showNextChunk clears the flag
    // afterwards.
    m_resetLine = true;
}

int32_t MainViewFlash::showNextChunk(int32_t& extraDelayMs, int32_t& chars)
{
    DelayCounts counts;
    int32_t words = m_view.displayTextBurst(counts, extraDelayMs, chars, m_resetLine);
    // The view answers 0 before the end of the text only when it cannot
    // move on at all: step over a word then rather than end the test there.
    for (int guard = 0; words == 0 && m_view.hasText() && !m_view.endOfText() && guard < 10000; ++guard) {
        const int32_t before = m_view.getStart();
        m_view.forwardOneWord();
        // The loop stops if stepping a word moved neither start nor current, and 10000 passes
        // bound it otherwise.
        if (m_view.getStart() == before && m_view.current() <= before)
            break;
        words = m_view.displayTextBurst(counts, extraDelayMs, chars, m_resetLine);
    }
    m_resetLine = false;
    return words;
}

int32_t MainViewFlash::percent()
{
    return m_view.getPercent();
}

void MainViewFlash::showCountDown(char digit)
{
    m_view.displayChar(digit);
    shown();
}

bool MainViewFlash::showsPictures()
{
    return m_view.isGraphics();
}

int MainViewFlash::pictureCount()
{
    const DispImg* list = m_view.graphicsList();
    // A view with no graphics list counts as having zero pictures.
    return list ? static_cast<int>(list->count()) : 0;
}

int32_t MainViewFlash::pictureMillis()
{
    const DispImg* list = m_view.graphicsList();
    const ImgDef* img = list ? list->getCurrentImage() : nullptr;
    return img ? img->duration : 0;
}

bool MainViewFlash::nextPicture()
{
    const bool moved = m_view.nextPicture();
    shown();
    return moved;
}

// --- timing ---------------------------------------------------------------------------------

int64_t flashMillis(int64_t words, int64_t chars, int64_t speed, int unit)
{
    // Integer division truncates. For example, 3 words at 300 WPM give 3 × 60000 / 300 = 600 ms,
    // and 50 characters at 20 CPS give 2500 ms.
    speed = std::max<int64_t>(speed, 1);
    switch (unit) {
    case kUnitCPM:
        return chars * 60000 / speed;
    case kUnitCPS:
        return chars * 1000 / speed;
    default:
        return words * 60000 / speed;
    }
}

int32_t runWordsPerMinute(int64_t words, int64_t millis)
{
    // For example, 600 words over 120000 ms give 300 WPM; very short runs are capped at INT32_MAX.
    const int64_t wpm = words * 60000 / std::max<int64_t>(millis, 1);
    return static_cast<int32_t>(std::min<int64_t>(wpm, INT32_MAX));
}

// --- the run --------------------------------------------------------------------------------

void FlashRun::initialize()
{
    m_state = State::Idle;
    // INT64_MAX means no chunk is waiting to be presented.
    m_presentAt = INT64_MAX;
    m_bCanceled = false;
    m_finished = false;
    m_wpm = 0;
    m_percent = 0;
    m_percentChanged = false;
    m_first = 0;
    m_totalWords = 0;
}

void FlashRun::setTestOptions(const OptionsRecord& options)
{
    m_speed = std::max<int32_t>(options.speed, 1);
    // Any unit above kUnitCPM falls back to WPM.
    m_unit = options.unit <= kUnitCPM ? static_cast<int>(options.unit) : static_cast<int>(kUnitWPM);
    m_bFixed = options.delay.bFixed != 0;
}

void FlashRun::run()
{
    m_totalWords = 0;
    m_first = 0;
    m_countDown = kCountDownStart;
    m_finished = false;
    m_bCanceled = false;
    m_wpm = 0;
    m_bGraphics = m_view.showsPictures();
    m_presentAt = INT64_MAX;
    m_view.resetPosition();
    m_state = State::Armed;
    // An empty sequence pauses until now, so the next step stops it; finished is set and no WPM is
    // measured.
    if (m_bGraphics && m_view.pictureCount() == 0) {
        // Nothing to show: the run ends at its first step.
        m_finished = true;
        m_pauseUntil = m_clock.microseconds();
        m_state = State::Pausing;
    }
}

int64_t FlashRun::nextStepMicros() const
{
    if (m_presentAt != INT64_MAX)
        return m_presentAt;  // only while the run is on
    switch (m_state) {
    case State::Idle:
    case State::Stopped:
        return INT64_MAX;
    case State::Counting: {
        if (m_countDown == 0)
            break;  // the blank comes at the next step
        // The first microsecond at which ticks() reaches start + 60.
        const int64_t t = m_countdownStart + kCountDownTicks;
        // Ticks run at 60 a second, and this rounds up to whole microseconds: t = 61 gives
        // (61000000 + 59) / 60 = 1016667.
        return (t * 1000000 + 59) / 60;
    }
    case State::Flashing:
        // For text, the step comes m_leadMicros early so the chunk can be taken before it is due.
        return m_WideCurrentStart + m_flashMillis * 1000 - (m_bGraphics ? 0 : m_leadMicros);
    case State::Pausing:
        return m_pauseUntil;
    case State::Armed:
    case State::Blank:
        break;
    }
    // Armed, Blank and a counter at 0 all want a step immediately.
    return m_clock.microseconds();
}

void FlashRun::step()
{
    const int64_t now = m_clock.microseconds();
    if (m_presentAt != INT64_MAX) {
        // A chunk taken ahead goes on screen at its moment; nothing else
        // happens in that step.
        if (now >= m_presentAt) {
            m_view.present();  // nextStepMicros() still answers its moment
            m_presentAt = INT64_MAX;
        }
        return;
    }
    switch (m_state) {
    case State::Idle:
    case State::Stopped:
        return;
    case State::Armed:
        countDownStep(m_clock.ticks());
        return;
    case State::Counting:
        if (m_countDown == 0) {
            // A counter of -1 marks the count-down as done, and the blank follows.
            m_countDown = -1;
            m_view.showCountDown(' ');
            m_state = State::Blank;
        } else if (m_clock.ticks() - m_countdownStart >= kCountDownTicks) {
            countDownStep(m_clock.ticks());
        }
        return;
    case State::Blank:
        firstFlash(now);
        return;
    case State::Flashing: {
        const int64_t due = m_WideCurrentStart + m_flashMillis * 1000;
        if (now >= due - (m_bGraphics ? 0 : m_leadMicros))
            nextFlash(std::max(now, due), due);
        return;
    }
    case State::Pausing:
        if (now >= m_pauseUntil)
            stop();
        return;
    }
}

void FlashRun::countDownStep(int64_t nowTicks)
{
    // The first count-down step does not advance the picture.
    const bool first = m_state == State::Armed;
    m_state = State::Counting;
    // Starting from 5, the first step shows 4.
    --m_countDown;
    m_countdownStart = nowTicks;
    if (m_bGraphics && !first)
        m_view.nextPicture();
    m_view.showCountDown(static_cast<char>('0' + m_countDown));
}

void FlashRun::firstFlash(int64_t now)
{
    // The run's start is where the WPM measurement begins.
    m_WideTotalStart = now;
    m_state = State::Flashing;
    if (m_bGraphics) {
        m_WideCurrentStart = now;
        // Negative picture times count as 0.
        m_flashMillis = std::max<int32_t>(m_view.pictureMillis(), 0);
        m_first = 1;
        return;
    }
    if (showChunk(now, now))
        notePercent();
}

void FlashRun::nextFlash(int64_t now, int64_t due)
{
    if (m_bGraphics) {
        if (!m_view.nextPicture()) {
            endOfText(now, due);
            return;
        }
        m_flashMillis = std::max<int32_t>(m_view.pictureMillis(), 0);
        m_WideCurrentStart = flashStart(now, due);
        ++m_first;
        return;
    }
    // The words of the flash just ending are added now, so the last chunk counts before showChunk
    // finds the end.
    m_totalWords += m_curWords;
    if (showChunk(now, due))
        notePercent();
}

int64_t FlashRun::flashStart(int64_t now, int64_t due) const
{
    // A late poll does not lengthen the schedule: the flash counts from
    // when it fell due. A stall of a whole flash or more is not made up.
    return now - due < m_flashMillis * 1000 ? due : now;
}

bool FlashRun::showChunk(int64_t now, int64_t due)
{
    int32_t delay = 0;  // fine tuning's extra delay: never added here
    int32_t chars = 0;
    const int32_t words = m_view.showNextChunk(delay, chars);
    m_chunkDue = due;
    if (words <= 0) {
        m_curWords = 0;
        endOfText(now, due);
        // The end is still presented at due, so the view shows what the exhausted text left.
        presentAt(due);
        return false;
    }
    ++m_first;
    m_curWords = words;
    // Fixed timing times every flash as 2 words, whatever the chunk held.
    m_wordsUsed = m_bFixed ? 2 : words;
    m_chars = chars;
    m_flashMillis = flashMillis(m_wordsUsed, m_chars, m_speed, m_unit);
    m_WideCurrentStart = flashStart(now, due);
    presentAt(due);
    return true;
}

void FlashRun::endOfText(int64_t now, int64_t due)
{
    // The text ended when its last flash fell due (after a stall, now).
    const int64_t end = flashStart(now, due);
    if (m_totalWords > 0)
        m_wpm = runWordsPerMinute(m_totalWords, (end - m_WideTotalStart) / 1000);
    m_finished = true;
    // The pause counts from now, not from the computed end.
    m_pauseUntil = now + kEndPauseMicros;
    m_state = State::Pausing;
}

void FlashRun::presentAt(int64_t due)
{
    // A chunk whose moment has passed goes on screen at once; otherwise it waits and the view gets
    // it ready.
    if (m_clock.microseconds() >= due) {
        m_view.present();
    } else {
        m_presentAt = due;
        m_view.prepare();
    }
}

void FlashRun::cancel()
{
    // cancel does nothing when the run is not on, so canceled() stays false.
    if (!timerOn())
        return;
    m_bCanceled = true;
    stop();
}

void FlashRun::stop()
{
    m_state = State::Stopped;
    m_presentAt = INT64_MAX;
}

void FlashRun::notePercent()
{
    const int32_t p = m_view.percent();
    // Only a real change raises the flag, so takePercentChange reports each change once.
    if (p != m_percent) {
        m_percent = p;
        m_percentChanged = true;
    }
}

bool FlashRun::takePercentChange()
{
    const bool changed = m_percentChanged;
    m_percentChanged = false;
    return changed;
}

}  // namespace qor
