/*
 * Drives a reading run over a session view. Bus notifications start, stop, step and move the text,
 * and the poll in myTimer checks the clock to decide when the display on screen has had its time
 * and fetches the next one. The flags m_playing, m_burstRunning, m_bManualMode and m_stopPending
 * steer both myTimer and nextPollMicros, which tells the host timer when the next poll is due;
 * every handler ends with changed() so the timer can reschedule. A stop is deferred until the
 * current display has had its time, and then finishStoppedRun posts the words-per-minute figures,
 * adds them to the preference totals and stops the timer. The window frame and the strip
 * visibility are kept in the options record, and percent and completion-time estimates are posted
 * on the bus.
 */
#include "session/QorWindow.h"

#include "base/Clock.h"
#include "controls/TTS.h"
#include "display/CurrentOptions.h"
#include "display/ReadingAids.h"
#include "display/SpeedUnits.h"
#include "session/DisplayRecommendation.h"
#include "session/SessionView.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "shell/QorVersion.h"
#include "text/QorFile.h"
#include "text/ReadingWindowTarget.h"
#include "users/CurrentPrefs.h"

#include <algorithm>
#include <climits>

namespace qor {

using namespace prefkey;

namespace {

// Shared by every QorWindow in the process: setPercent compares against it and posts only changes,
// and tests read and reset it.
int s_lastPercent = 0;

int clampToInt(int64_t v)
{
    // Saturates instead of wrapping, so a huge rate or estimate is posted as INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// The first microsecond at which the tick count reaches `ticks`.
int64_t microsAtTick(int64_t ticks)
{
    // Rounds up at 60 ticks a second. Tick 1 gives (1000000+59)/60 = 16667; tick 60 gives exactly
    // 1000000.
    return (ticks * 1000000 + 59) / 60;
}

// Puts a record in force and says so when it could not be saved.
void storeOptionsIn(CurrentOptions& options, const OptionsRecord& rec)
{
    const int status = options.setOptions(rec);
    if (status != 0)
        alertOptionsNotSaved(status);
}

void alertKey(const char* key)
{
    // An informational alert with one OK button, its text taken from the error table by key.
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, kSeverityInformational);
}

}  // namespace

int64_t completionSeconds(int64_t wordCount, int percent, int speed, int unit)
{
    // Without words there is nothing left to read, so the estimate is 0.
    if (wordCount <= 0)
        return 0;
    // Clamping keeps the remaining share between 0 and 100 even for an out-of-range percent.
    const int64_t left = 100 - std::clamp(percent, 0, 100);
    // The speed is converted to WPM and kept at 1 or more, so the division below never divides by
    // zero.
    const int64_t wpm = std::max(1, speedConversion(std::max(1, speed), unit, kUnitWPM));
    // Multiplying before dividing keeps precision. Example: 1000 words at 40 percent and 300 WPM
    // give 60*1000*60/300 = 12000, and /100 = 120 seconds.
    return (left * wordCount * 60 / wpm) / 100;
}

int QorWindow::lastPercentPosted() { return s_lastPercent; }
void QorWindow::resetLastPercentForTesting() { s_lastPercent = 0; }

QorWindow::QorWindow(const Services& s)
    : m_view(s.view),
      m_options(s.options),
      m_prefs(s.prefs),
      m_tts(s.speech),
      m_clock(s.clock),
      m_bus(s.bus),
      m_host(s.host),
      m_timer(s.timer),
      m_keys(s.keys),
      m_bookmarks(s.bookmarks),
      m_observer(s.bus)
{
    // m_observer was built on the bus in the initializer list, so the handlers can register here;
    // the title starts without a user name.
    registerHandlers();
    setTitleLogon(nullptr);
}

void QorWindow::registerHandlers()
{
    // Each handler is followed by a word to the timer: what it did may
    // have moved the next poll.
    auto on = [this](std::string_view name, auto fn) {
        // Each handler runs first and changed() runs after it, so the timer is told about whatever
        // the handler altered.
        m_observer.observe(name, [this, fn](const Notification& n) {
            fn(n);
            changed();
        });
    };
    on(note::kStartPlaying, [this](const Notification&) { receiveStartPlaying(); });
    on(note::kStopPlaying, [this](const Notification&) { receiveStopPlaying(); });
    on(note::kBurstRepeat, [this](const Notification&) { receiveBurstRepeat(); });
    on(note::kBurstForward, [this](const Notification&) { receiveBurstForward(); });
    on(note::kManualStartTimer, [this](const Notification&) { receiveManualStartTimer(); });
    on(note::kManualStopTimer, [this](const Notification&) { receiveManualStopTimer(); });
    on(note::kManualForward, [this](const Notification&) { receiveManualForward(); });
    on(note::kManualBack, [this](const Notification&) { receiveManualBack(); });
    on(note::kWordForward, [this](const Notification&) { wordForward(); });
    on(note::kPageForward, [this](const Notification&) { pageForward(); });
    on(note::kWordBack, [this](const Notification&) { wordBack(); });
    on(note::kPageBack, [this](const Notification&) { pageBack(); });
    on(note::kPercentUpdateViaSlider, [this](const Notification& n) { updateReadPosition(n.intValue()); });
    on(note::kFinishedSliding, [this](const Notification&) { receivedFinishedSliding(); });
    on(note::kSetReadTimer, [this](const Notification& n) { updateReadtime(n.intValue()); });
    on(note::kUpdateTargetSpeed, [this](const Notification&) { updateTargetSpeed(); });
    on(note::kSentenceSearch, [this](const Notification&) { receivedSentenceSearch(); });
    on(note::kSetBookMark, [this](const Notification&) { setBookMark(); });
    on(note::kGotoBookMark, [this](const Notification&) { gotoBookMark(); });
    on(note::kOptionsUpdate, [this](const Notification&) { optionsUpdate(); });
    on(note::kUpdateMarginsFromUser, [this](const Notification&) { updateMargin(); });
    on(note::kTurnOnToolTips, [this](const Notification& n) { turnOnToolTips(n.boolValue()); });
    on(note::kToggleSliderView, [this](const Notification&) { toggleSliderView(); });
    on(note::kToggleControlView, [this](const Notification&) { toggleControlView(); });
    on(note::kScreenSizeUpdate, [this](const Notification&) { screenSizeUpdate(); });
    on(note::kDisplayRecommendation, [this](const Notification&) { receiveDisplayRecommendation(); });
    on(note::kToggleFocusLetter, [this](const Notification&) { toggleFocusLetter(); });
}

void QorWindow::changed()
{
    // Only a running timer is told; while idle there is no poll to move.
    if (m_timerRunning)
        m_timer.rescheduled();
}

// --- starting and stopping ---------------------------------------------------------

void QorWindow::controlTimingPlaying(bool play, bool burst)
{
    // A run starts only from idle and a stop is requested only from a live run. Switching between
    // play and burst while a run is live changes only the two flags.
    if (!m_playing && !m_burstRunning && (play || burst))
        startRun(burst);
    else if (!play && !burst && (m_playing || m_burstRunning))
        requestStop();
    m_playing = play;
    m_burstRunning = burst;
    changed();
}

void QorWindow::startRun(bool burst)
{
    const int64_t now = m_clock.microseconds();
    // The last display of the previous run has not had its time yet: its
    // figures are taken now, and the new run goes on under the same timer.
    if (m_stopPending) {
        takeRunStatistics(now);
        m_stopPending = false;
    }
    // Both rate displays get -1 until takeRunStatistics posts this run's figures.
    m_bus.post(note::kSetWordsPerMinute, -1);
    m_bus.post(note::kSetLastTraditional, -1);
    // The place a burst repeat returns to.
    m_startPosition = m_view.getStart();
    m_fixedCount = 0;
    m_totalWords = 0;
    m_wordsUsed = 0;
    m_curWords = 0;
    m_curCounted = false;
    // A value of -1 means no pause is pending; myTimer and nextPollMicros both test for that.
    m_pausedUntil = -1;
    m_WideTotalStart = now;
    m_WideCurrentStart = now;
    m_bTimerOn = true;
    // A pending stop may have left the timer running; it is started only when it is not.
    if (!m_timerRunning) {
        m_timerRunning = true;
        m_timer.start();
    }
    // Read-time seconds are counted from this tick.
    m_nStartTick = m_clock.ticks();
    stopTooltips();
    setPaused(false);

    // Without a speech channel (no engine on this machine) a spoken run is
    // paced by its timing instead, rather than racing through the text.
    m_bSpeaking = m_prefs.boolValue(kSpeakingOn) && m_tts.getChannel();
    // A replayed burst keeps its first run on screen a moment; so does the
    // first run of a spoken one, while speech catches up with it.
    m_bTimeFirstDisplay = m_bTimeFirstDisplay || m_bSpeaking;
    if (m_bSpeaking) {
        m_tts.setSpeed(m_options.record().speechSpeed);
        m_tts.setSpeechDone(false);
        // With nothing to speak, speech is marked done, so displayWord's wait for speech ends at
        // once.
        if (m_view.startWords() && m_view.startLen() > 0)
            m_tts.startSpeakingWithBuffer(m_view.startWords(), m_view.startLen(), m_view.encoding());
        else
            m_tts.setSpeechDone(true);
        // The offset turns speech-buffer positions into text positions for the comparison in
        // displayWord.
        m_nBufOffset = m_view.getStart();
        m_tts.resetBufferPos();
    }
    if (burst)
        m_bus.post(note::kForcedStopPlay, true);
}

void QorWindow::requestStop()
{
    if (m_bSpeaking)
        m_tts.stopSpeaking();
    // Read-time counting stops now, while the run's figures wait until finishStoppedRun.
    m_bTimerOn = false;
    m_stopPending = true;
    startTooltips();
    setPaused(true);
    m_bus.post(note::kForcedStopPlay, false);
}

void QorWindow::setPaused(bool paused)
{
    m_view.setPaused(paused);
    m_view.redraw();
}

void QorWindow::takeRunStatistics(int64_t nowMicros)
{
    // The elapsed run time in milliseconds, never negative.
    const int64_t elapsedMs = std::max<int64_t>(0, nowMicros - m_WideTotalStart) / 1000;
    if (m_totalWords > 0 && elapsedMs >= 1) {
        // Example: 39 words over 3900 ms give 39*60000/3900 = 600.
        const int rate = clampToInt(m_totalWords * 60000 / elapsedMs);
        m_bus.post(note::kSetWordsPerMinute, rate);
        m_bus.post(note::kSetLastTraditional, rate);
        // The run's words and time are added to the stored running totals, and the read time is
        // stored with them.
        m_prefs.setInt64Values({{kAveTotalWords, m_prefs.int64Value(kAveTotalWords) + m_totalWords},
                                {kAveTotalTime, m_prefs.int64Value(kAveTotalTime) + elapsedMs},
                                {kReadTime, m_readtime}});
        m_bus.post(note::kSetAverageActual);
    } else {
        // A run with no words or under 1 ms posts no rate; only the read time is saved.
        saveReadTime();
    }
}

void QorWindow::finishStoppedRun()
{
    takeRunStatistics(m_clock.microseconds());
    // The place is stored for resuming, and the run's flags are reset before the timer stops.
    rememberPlace();
    m_stopPending = false;
    m_bManualMode = false;
    m_bTimeFirstDisplay = false;
    if (m_timerRunning) {
        m_timerRunning = false;
        m_timer.stop();
    }
}

void QorWindow::endRunNow()
{
    // Unlike Stop, this does not wait for the display on screen: any pending stop is finished at
    // once. Callers use it before the text is dropped and at cleanup.
    controlTimingPlaying(false, false);
    if (m_stopPending)
        finishStoppedRun();
}

// --- the poll ---------------------------------------------------------------------

void QorWindow::myTimer()
{
    // The time of this poll is the base from which nextPollMicros computes every moment that is
    // due at once.
    m_lastPollMicros = m_clock.microseconds();
    const int64_t ticks = m_clock.ticks();
    // One read-time second per 60 ticks; counting restarts from the current tick rather than
    // adding 60.
    if (m_bTimerOn && ticks >= m_nStartTick + 60) {
        ++m_readtime;
        m_bus.post(note::kSetReadTimer, m_readtime);
        m_nStartTick = ticks;
    }

    if ((m_playing || m_burstRunning) && !m_bManualMode) {
        const int64_t now = m_clock.microseconds();
        if (m_pausedUntil >= 0 && now < m_pausedUntil)
            return;
        // The pause has run out; the code falls through and shows the next display in this same
        // poll.
        if (m_pausedUntil >= 0) {
            m_pausedUntil = -1;
        } else if (m_burstRunning && m_bTimeFirstDisplay) {
            // The first display of a burst is held for kBurstPauseTicks, and the next poll goes on
            // from there.
            m_bTimeFirstDisplay = false;
            m_pausedUntil = now + microsAtTick(kBurstPauseTicks);
            return;
        }
        bool next = false;
        // With nothing on screen and no first display to time, the next display is fetched at
        // once; otherwise displayWord decides whether the current one is done.
        if (!m_bTimeFirstDisplay && m_curWords == 0)
            next = true;
        else
            next = displayWord();
        if (next) {
            getNextWords(false);
            // Once anything has been fetched, no later display counts as the first one.
            m_bTimeFirstDisplay = false;
        }
    }

    // A deferred stop completes in the poll in which the display on screen has had its time.
    if (m_stopPending && stoppedRunDue())
        finishStoppedRun();
}

bool QorWindow::stoppedRunDue()
{
    // Nothing on screen (the text ran out): there is no display to wait for.
    if (m_curWords == 0)
        return true;
    // With words on screen, the stop waits for the same rule that paces a live run.
    return displayWord();
}

int64_t QorWindow::nextPollMicros() const
{
    // With the timer stopped, no poll is ever due.
    if (!m_timerRunning)
        return INT64_MAX;
    // Moments only, none counted from the clock's reading now: a poll due
    // at once was due at the last poll already, and speech is sampled a
    // fixed time after the last poll.
    const int64_t atOnce = m_lastPollMicros;
    const int64_t nextSample = m_lastPollMicros + kSpeechPollMicros;
    int64_t next = INT64_MAX;
    // The moment the next read-time second falls due.
    if (m_bTimerOn)
        next = std::min(next, microsAtTick(m_nStartTick + 60));

    auto displayDue = [&] {
        if (m_bManualMode || m_curWords == 0)
            return atOnce;
        return m_bSpeaking ? nextSample : displayDueMicros();
    };
    // These branches follow myTimer's own, so the poll comes exactly when myTimer would act.
    if ((m_playing || m_burstRunning) && !m_bManualMode) {
        if (m_pausedUntil >= 0)
            next = std::min(next, m_pausedUntil);
        else if (m_burstRunning && m_bTimeFirstDisplay)
            return atOnce;
        else if (!m_bTimeFirstDisplay && m_curWords == 0)
            return atOnce;
        else
            next = std::min(next, m_bSpeaking ? nextSample : displayDueMicros());
    }
    // A pending stop adds its own moment: at once, the next speech sample, or the end of the
    // display's time.
    if (m_stopPending)
        next = std::min(next, displayDue());
    return next;
}

int64_t QorWindow::displayDue() const
{
    // INT64_MAX in every case in which no paced, silent display is running.
    if (!(m_playing || m_burstRunning) || m_bManualMode || m_bSpeaking || m_curWords == 0 || m_pausedUntil >= 0)
        return INT64_MAX;
    return displayDueMicros();
}

int32_t QorWindow::wordsCharged() const
{
    // Without the fixed-delay option, each display is charged its own word count.
    if (!m_options.record().delay.bFixed)
        return m_curWords;
    if (m_fixedCount <= 5) {
        if (m_fixedCount == 0)
            return m_curWords;
        // For the first five timed displays the charge is ObjUtils::roundDivNom of the words
        // counted by the number of displays; m_fixedCount of 0 charges the current words.
        return ObjUtils::roundDivNom(clampToInt(m_totalWords), m_fixedCount);
    }
    // After the fifth display the charge stays at the value displayWord last stored in
    // m_wordsUsed.
    return m_wordsUsed;
}

int64_t QorWindow::baseMillis(int32_t words) const
{
    const OptionsRecord& o = m_options.record();
    const int64_t speed = std::max(1, o.speed);
    switch (o.unit) {
    // Example: 1 word at 600 WPM gives 60000/600 = 100 ms. The character units use the character
    // count of the last display instead of its words.
    case kUnitWPM: return int64_t{words} * 60000 / speed;
    case kUnitCPM: return int64_t{m_chars} * 60000 / speed;
    default: return int64_t{m_chars} * 1000 / speed;
    }
}

int64_t QorWindow::displayDueMicros() const
{
    const int64_t ms = baseMillis(wordsCharged()) + m_msDelay;
    // A negative total is treated as 0, so a display is never due before it started.
    return m_WideCurrentStart + std::max<int64_t>(0, ms) * 1000;
}

bool QorWindow::displayWord()
{
    // In manual mode the reader steps through the text, so the timer always finds the display
    // done.
    if (m_bManualMode)
        return true;
    if (m_bSpeaking) {
        // While speech has not reached the view's current position, the display advances only once
        // speech is finished.
        if (int64_t{m_tts.getBufferPos()} + m_nBufOffset < m_view.current())
            return m_tts.getSpeechDone();
        countCurrentRun();
        return true;
    }
    m_wordsUsed = wordsCharged();
    const int64_t now = m_clock.microseconds();
    const int64_t shown = (now - m_WideCurrentStart) / 1000;
    // Example: with a base of 100 ms and an m_msDelay of 50, the display is due once 150 ms have
    // passed.
    if (shown - m_msDelay < baseMillis(m_wordsUsed))
        return false;
    ++m_fixedCount;
    countCurrentRun();
    // The next display is timed from this moment.
    m_WideCurrentStart = now;
    return true;
}

void QorWindow::getNextWords(bool resetLine)
{
    DelayCounts dc;
    int32_t delay = 0;
    int32_t chars = 0;
    // The view fills in the counts, the extra delay and the characters of the display it has just
    // laid out.
    const int32_t words = m_view.displayTextBurst(dc, delay, chars, resetLine);
    m_curWords = words;
    // The new display is uncounted, so countCurrentRun adds its words exactly once.
    m_curCounted = false;
    m_msDelay = delay;
    m_chars = chars;
    m_view.redraw();

    // No words means the text has run out, so the run is asked to stop; the stop itself completes
    // in myTimer.
    if (words == 0) {
        controlTimingPlaying(false, false);
    } else if (m_burstRunning) {
        // The counts add up over the whole burst and are cleared only when a burst begins.
        m_ber.words = addCount(m_ber.words, dc.words);
        m_ber.sentences = addCount(m_ber.sentences, dc.sentences);
        m_ber.flashes = addCount(m_ber.flashes, dc.flashes);
        m_ber.punctuations = addCount(m_ber.punctuations, dc.punctuations);
        m_ber.newlines = addCount(m_ber.newlines, dc.newlines);
        m_ber.displayLines = addCount(m_ber.displayLines, dc.displayLines);
        const OptionsRecord& o = m_options.record();
        int count = 0;
        switch (o.burst.burstType) {
        case 0: count = m_ber.sentences; break;
        case 1: count = m_ber.words; break;
        case 2: {
            const int opt = o.displayMode.modeOpt;
            // Option values 7, 8 and 9 count display lines; every other value counts line ends.
            count = (opt == 7 || opt == 8 || opt == 9) ? m_ber.displayLines : m_ber.newlines;
            break;
        }
        case 3: count = m_ber.punctuations; break;
        case 4: count = m_ber.flashes; break;
        default: count = 0; break;
        }
        // A burstType outside 0 to 4 never stops the burst. Example: burstType 1 with burstNum 20
        // stops once 20 words have been counted.
        if (o.burst.burstType >= 0 && o.burst.burstType <= 4 && count >= o.burst.burstNum)
            controlTimingPlaying(false, false);
    }
    setPercent(m_view.getPercent());
}

// A run's words count once, whether a step of the reader or its paced
// time counted them first.
void QorWindow::countCurrentRun()
{
    // A display that a step has already counted is not added again when its time runs out.
    if (!m_curCounted)
        m_totalWords += m_curWords;
    m_curCounted = true;
}

void QorWindow::getNextWord(bool moveOneWord)
{
    // Moving one word forward also resets the line when the display is rebuilt.
    if (moveOneWord)
        m_view.forwardOneWord();
    getNextWords(moveOneWord);
}

// --- commands ------------------------------------------------------------------------

bool QorWindow::rejectAtEndOfText()
{
    // Not at the end: the caller goes on with its command.
    if (!m_view.endOfText())
        return false;
    alertKey("EndOfDocument");
    // At the end the reader is told, the view goes back to the start and shows its first display,
    // and the caller does not start a run.
    m_view.resetData();
    getNextWords(true);
    m_bus.post(note::kForcedStopPlay, false);
    return true;
}

void QorWindow::receiveStartPlaying()
{
    // A second Play while a run is live is ignored.
    if (m_playing || m_burstRunning)
        return;
    if (!m_view.hasText()) {
        // With no text loaded, only kForcedStopPlay with false is posted and no run starts.
        m_bus.post(note::kForcedStopPlay, false);
        return;
    }
    if (rejectAtEndOfText())
        return;
    controlTimingPlaying(true, false);
}

void QorWindow::receiveStopPlaying() { controlTimingPlaying(false, false); }

void QorWindow::receiveBurstRepeat()
{
    if (m_playing || m_burstRunning || !m_view.hasText())
        return;
    // The burst counts are cleared before the view goes back to where the last run began.
    m_ber.clear();
    bool highlightOnly = false;
    if (m_view.backToPos(m_startPosition, highlightOnly))
        redisplayByBackRule(highlightOnly);
    // The first display of the repeat is held before the burst moves on.
    m_bTimeFirstDisplay = true;
    controlTimingPlaying(false, true);
}

void QorWindow::receiveBurstForward()
{
    if (m_playing || m_burstRunning || !m_view.hasText())
        return;
    m_ber.clear();
    m_bTimeFirstDisplay = false;
    // The burst flag is set before the fetch, so the words fetched here already count toward the
    // burst.
    controlTimingPlaying(false, true);
    getNextWord(false);
}

void QorWindow::receiveManualStartTimer()
{
    // A run stopped here still owes its figures: the start takes them.
    controlTimingPlaying(false, false);
    // Any earlier run has been stopped before the text check, so a reader with no text is left
    // with nothing running.
    if (!m_view.hasText())
        return;
    if (rejectAtEndOfText()) {
        m_bManualMode = false;
        return;
    }
    // Manual mode is set before the start, so myTimer never paces this run.
    m_bManualMode = true;
    controlTimingPlaying(true, false);
}

void QorWindow::receiveManualStopTimer()
{
    controlTimingPlaying(false, false);
    m_bManualMode = false;
}

// Outside manual mode a step stops the run as Stop does: its figures are
// taken once the display on screen has had its time.
void QorWindow::receiveManualForward()
{
    // In manual mode the step does not stop the run.
    if (!m_bManualMode)
        controlTimingPlaying(false, false);
    getNextWord(false);
    // The timer never counts a manual display, so the step counts it here.
    countCurrentRun();
}

void QorWindow::receiveManualBack()
{
    if (!m_bManualMode)
        controlTimingPlaying(false, false);
    getLastWords();
}

void QorWindow::wordForward()
{
    getNextWords(false);
    // Unlike pageForward, a word step counts its words into the run.
    countCurrentRun();
}

void QorWindow::pageForward() { getNextWords(false); }
void QorWindow::wordBack() { getLastWords(); }
void QorWindow::pageBack() { getLastWords(); }

void QorWindow::getLastWords()
{
    bool highlightOnly = false;
    // When the view cannot move back, nothing is redrawn.
    if (!m_view.backBlock(highlightOnly))
        return;
    redisplayByBackRule(highlightOnly);
}

void QorWindow::redisplayByBackRule(bool highlightOnly)
{
    const OptionsRecord& o = m_options.record();
    const int mode = o.displayMode.mode;
    // Modes other than 3 and 4, or highlighting switched off, rebuild the display from the start
    // of its line.
    if ((mode != 3 && mode != 4) || o.displayMode.modeOpt == kNoHighlightingOption) {
        getNextWords(true);
    } else if (highlightOnly) {
        // When only the highlight moved back, a redraw and a new percent are enough.
        m_view.redraw();
        setPercent(m_view.getPercent());
    } else {
        getNextWords(false);
    }
}

void QorWindow::updateReadPosition(int percent)
{
    // Broadcasting is off while the slider's own move is applied, so the percent is not posted
    // back as kPercentUpdateViaPlay.
    m_bBroadcast = false;
    m_view.setPercent(std::clamp(percent, 0, 100));
    setPercent(percent);
    getNextWords(true);
    m_bBroadcast = true;
}

// Once sliding ends, the view's own percent is posted once.
void QorWindow::receivedFinishedSliding() { m_bus.post(note::kPercentUpdateViaPlay, m_view.getPercent()); }
// A negative read time is stored as 0.
void QorWindow::updateReadtime(int seconds) { m_readtime = std::max(0, seconds); }
void QorWindow::updateTargetSpeed() { calculateEstTime(); }

void QorWindow::receivedSentenceSearch()
{
    if (!m_view.hasText())
        return;
    // The view moves and redraws only when the search text is found.
    if (m_view.searchString(m_host.searchFieldText())) {
        m_view.redraw();
        setPercent(m_view.getPercent());
    }
}

void QorWindow::setBookMark()
{
    // Only text loaded from a file can carry a bookmark; clipboard text is refused with an alert.
    if (!m_hasFile) {
        alertKey("TextNotLoaded");
        return;
    }
    // With no bookmark service set, nothing is stored.
    if (m_bookmarks)
        m_bookmarks->addBookmark(m_curFileName, m_view.getStart());
}

void QorWindow::gotoBookMark()
{
    if (!m_hasFile) {
        alertKey("TextNotLoaded");
        return;
    }
    if (!m_bookmarks)
        return;
    std::vector<int32_t> positions = m_bookmarks->bookmarkPositions(m_curFileName);
    int32_t target = -1;
    if (positions.empty()) {
        alertKey("NoBookMarks");
        return;
    }
    // A single bookmark is used directly, and several are offered for choice. A negative choice
    // leaves the view where it was.
    if (positions.size() == 1)
        target = positions.front();
    else
        target = m_bookmarks->chooseBookmark(m_curFileName);
    if (target < 0)
        return;
    goToPosition(target);
}

int32_t QorWindow::position() const { return m_view.getStart(); }

void QorWindow::goToPosition(int32_t position)
{
    // The position is clamped between 0 and the text size.
    m_view.setPosition(std::clamp(position, 0, m_view.textSize()));
    m_view.redraw();
    setPercent(m_view.getPercent());
}

void QorWindow::optionsUpdate()
{
    const OptionsRecord& o = m_options.record();
    // A strip is changed only when its shown state differs from the record.
    if (m_controlHidden != (o.hideControls != 0))
        setControlViewHidden(o.hideControls != 0);
    if (m_sliderHidden != (o.hideProgress != 0))
        setSliderViewHidden(o.hideProgress != 0);
    m_view.refreshDisplay();
    m_view.redraw();
    setPercent(m_view.getPercent());
}

void QorWindow::updateMargin()
{
    m_view.refreshDisplay();
    m_view.redraw();
    setPercent(m_view.getPercent());
}

void QorWindow::turnOnToolTips(bool on)
{
    auto tip = [on](const char* key) {
        // Empty strings are passed when tips are off, which clears all three.
        return on ? MessageTables::localizedString(key, table::kTooltips) : std::string();
    };
    m_host.setTooltips(tip("TopControl"), tip("BottomControl"), tip("SearchSentence"));
}

void QorWindow::toggleSliderView() { setSliderViewHidden(!m_sliderHidden); }
void QorWindow::toggleControlView() { setControlViewHidden(!m_controlHidden); }

void QorWindow::setSliderViewHidden(bool hidden)
{
    OptionsRecord rec = m_options.options();
    // The option is stored only when it changes; the host strip and the view are updated in every
    // case.
    if (rec.hideProgress != (hidden ? 1 : 0)) {
        rec.hideProgress = hidden ? 1 : 0;
        storeOptionsIn(m_options, (rec));
    }
    m_sliderHidden = hidden;
    m_host.setSliderStripHidden(hidden, hidden ? "downArrow.png" : "upArrow.png");
    m_view.refreshDisplay();
    m_view.redraw();
}

void QorWindow::setControlViewHidden(bool hidden)
{
    OptionsRecord rec = m_options.options();
    if (rec.hideControls != (hidden ? 1 : 0)) {
        rec.hideControls = hidden ? 1 : 0;
        storeOptionsIn(m_options, (rec));
    }
    m_controlHidden = hidden;
    m_host.setControlStripHidden(hidden, hidden ? "downArrow.png" : "upArrow.png");
    m_view.refreshDisplay();
    m_view.redraw();
}

int QorWindow::readingAreaGrowth() const
{
    // The reading area gains the height of each hidden strip, for example both strips' heights
    // when both are hidden.
    return (m_sliderHidden ? kSliderStripHeight : 0) + (m_controlHidden ? kControlStripHeight : 0);
}

void QorWindow::setTitleLogon(const std::string* user)
{
    const std::string edition = QorVersion::qorVersionString();
    // The title is the version string, followed by the user name when one is given.
    if (user)
        m_host.setTitle(formatMessage("%@ (User - %@)", {edition, *user}));
    else
        m_host.setTitle(formatMessage("%@", {edition}));
}

// --- the window's frame ---------------------------------------------------------------

void QorWindow::screenSizeUpdate()
{
    OptionsRecord rec = m_options.options();
    const WindowRect vis = m_host.visibleArea();
    // The size is capped to the visible area. Example: an area of 1440x900 and a record of
    // 1600x700 with windowX -1 give w 1440, h 700, x 0 and y 100.
    const int w = std::min(rec.windowWidth, vis.width);
    const int h = std::min(rec.windowHeight, vis.height);
    int x = rec.windowX;
    int y = rec.windowY;
    if (rec.windowX == -1 || rec.windowY != 0) {
        x = (vis.width - w) / 2;
        y = (vis.height - h) / 2;
    }
    // Keep the window on the screen.
    x = std::clamp(x, 0, std::max(0, vis.width - w));
    y = std::clamp(y, 0, std::max(0, vis.height - h));
    rec.windowX = x;
    rec.windowY = y;
    rec.windowWidth = w;
    rec.windowHeight = h;
    storeOptionsIn(m_options, (rec));
    // storeOptionsIn has just saved the record, so no frame is left waiting for flushFrame.
    m_framePending = false;
    m_host.setFrame({vis.x + x, vis.y + y, w, h});
}

void QorWindow::storeFrame()
{
    const WindowRect f = m_host.frame();
    const WindowRect vis = m_host.visibleArea();
    OptionsRecord rec = m_options.record();
    // The frame is kept relative to the visible area and only held, not saved, until flushFrame
    // runs.
    rec.windowX = f.x - vis.x;
    rec.windowY = f.y - vis.y;
    rec.windowWidth = f.width;
    rec.windowHeight = f.height;
    m_options.holdOptions(rec);
    m_framePending = true;
}

void QorWindow::windowDidMove() { storeFrame(); }

void QorWindow::windowDidResize()
{
    storeFrame();
    m_view.refreshDisplay();
    m_view.redraw();
}

bool QorWindow::flushFrame()
{
    // With no frame pending there is nothing to save, which counts as success.
    if (!m_framePending)
        return true;
    m_framePending = false;
    const int status = m_options.saveOptionsFile();
    return status == 0;
}

int QorWindow::resizeWidth(int textWidth)
{
    const WindowRect vis = m_host.visibleArea();
    const WindowRect f = m_host.frame();
    // Example: text 500 wide in an area 1440 wide gives a frame of 588 and returns 500; text 1400
    // wide gives 1440 and returns 1352.
    const int w = std::min(vis.width, textWidth + 88);
    m_host.setFrame({vis.x + (vis.width - w) / 2, f.y, w, f.height});
    return w - 88;
}

void QorWindow::resizeScreenWidth(int widthCode, int heightCode)
{
    // When both codes are 16, the frame is left alone.
    if (widthCode == 16 && heightCode == 16)
        return;
    const WindowRect vis = m_host.visibleArea();
    const WindowRect f = m_host.frame();
    // Code 4 takes the visible width and code 8 the visible height; any other code keeps the
    // current frame's size.
    const int w = widthCode == 4 ? vis.width : f.width;
    const int h = heightCode == 8 ? vis.height : f.height;
    // Centred across, standing on the bottom of the visible area.
    m_host.setFrame({vis.x + (vis.width - w) / 2, vis.y + vis.height - h, w, h});
}

void QorWindow::toggleFocusLetter()
{
    setFocusLetter(m_prefs, !readingAids(m_prefs).focusLetter);
    // The options update makes optionsUpdate refresh and redraw the view with the new focus-letter
    // setting.
    m_bus.post(note::kOptionsUpdate);
}

void QorWindow::receiveDisplayRecommendation()
{
    const OptionsRecord rec = m_options.options();
    const WindowRect vis = m_host.visibleArea();
    RecommendationInput in;
    in.options = rec;
    in.visibleWidth = vis.width;
    in.visibleHeight = vis.height;
    in.linesFit = m_view.doesXNumLinesFit(rec.displayMode.modeOptNum);
    in.longestLine = m_view.longestLine();
    const Recommendation r = recommendDisplay(in);
    // When the advice asks nothing, or the reader answers anything but yes, nothing changes.
    if (!r.ask())
        return;
    if (QorAlert::question(r.message(), kAlertYesNo) != 1)
        return;

    // This stays at -1 when the recommendation says the text fits, so no fitted margin is applied.
    int32_t fittedMargin = -1;
    if (!r.fit) {
        OptionsRecord sized = rec;
        applyRecommendation(r, sized);
        m_view.setFontAttribute(sized.font);
        // The new font is set first, so the longest line is measured in it before the width is
        // fitted.
        fittedMargin = resizeWidth(m_view.longestLine());
    }
    resizeScreenWidth(r.width ? 4 : 16, (r.lines || r.height) ? 8 : 16);
    const bool maximize = r.width || r.margin;
    if (maximize)
        m_bus.post(note::kMaximizeMargins);

    // The resizes and the margins have stored their own changes by now:
    // start from the record as it stands and add only this advice's fields.
    OptionsRecord result = m_options.options();
    applyRecommendation(r, result);
    // A fitted margin is kept only when the margins were not maximized.
    if (fittedMargin > 0 && !maximize)
        result.font.margin = fittedMargin;
    storeOptionsIn(m_options, (result));
}

// --- percentages and the estimate -------------------------------------------------

void QorWindow::setPercent(int percent)
{
    // The estimate is posted on every call; the percent is posted only when it changed and
    // broadcasting is on.
    calculateEstTime();
    if (percent != s_lastPercent) {
        s_lastPercent = percent;
        if (m_bBroadcast)
            m_bus.post(note::kPercentUpdateViaPlay, percent);
    }
}

void QorWindow::calculateEstTime()
{
    // Text with no words posts no estimate.
    if (m_nWordCount <= 0)
        return;
    const OptionsRecord& o = m_options.record();
    m_bus.post(note::kSetCompletionETA,
               clampToInt(completionSeconds(m_nWordCount, m_view.getPercent(), o.speed, o.unit)));
}

// --- texts, readers, keys -------------------------------------------------------------

void QorWindow::loadText(TextBuffer block, const std::string* path, int32_t position)
{
    // The view is about to drop the text a run (and its speech) reads.
    endRunNow();
    // The outgoing file's place is stored while its resume key still holds.
    rememberPlace();
    // The word count feeds the completion estimate; an empty block counts 0 words.
    m_nWordCount = block ? QorFile::getWordCount(block.data(), block.size()) : 0;
    m_hasFile = path != nullptr;
    m_curFileName = path ? *path : std::string();
    m_resumeKey = path ? resumeKeyOf(*path) : ResumeKey{};
    // A file opened at kLastReadPosition resumes at its stored place, or at 0 when none is stored.
    if (path && position == kLastReadPosition)
        position = resumePosition(m_prefs, m_resumeKey).value_or(0);
    const int32_t size = block ? block.size() : 0;
    m_view.setPaused(false);
    m_view.initData(std::move(block));
    // The position is clamped between 0 and the size of the block.
    const int32_t pos = std::clamp(position, 0, size);
    m_view.setPosition(pos);
    m_startPosition = m_view.getStart();
    m_ber.clear();
    // With m_curWords at 0, a run's first poll fetches the next display at once; the display shown
    // at load is not timed again.
    m_curWords = 0;
    m_view.redraw();
    setPercent(m_view.getPercent());
    changed();
}

void QorWindow::loadTextBuffer(TextBuffer block, const std::string& path, int32_t position)
{
    loadText(std::move(block), &path, position);
}

void QorWindow::loadTextFromClipboardBuffer(TextBuffer block) { loadText(std::move(block), nullptr, 0); }

const char* QorWindow::bufferAndSize(int32_t& size) const { return m_view.bufferAndSize(size); }

void QorWindow::initForUser()
{
    endRunNow();
    // The user's stored read time is loaded, with a negative value read as 0, and the rate
    // displays are cleared.
    m_readtime = std::max(0, m_prefs.intValue(kReadTime));
    m_bus.post(note::kSetWordsPerMinute, -1);
    m_bus.post(note::kSetLastTraditional, -1);
    m_bus.post(note::kSetAverageActual);
}

void QorWindow::cleanup()
{
    // The run is ended first so its figures are taken before the place, the frame and the read
    // time are saved.
    endRunNow();
    rememberPlace();
    flushFrame();
    saveReadTime();
}

void QorWindow::rememberPlace()
{
    // Nothing is stored without a valid resume key or without text in the view.
    if (m_resumeKey.valid() && m_view.hasText())
        rememberPosition(m_prefs, m_resumeKey, m_view.getStart());
}

void QorWindow::saveReadTime()
{
    // Without a user name the read time is not saved.
    if (!m_prefs.userName().empty())
        m_prefs.setIntValue(m_readtime, kReadTime);
}

void QorWindow::stopTooltips()
{
    // Both tooltip posts depend on the tooltip preference: tips are turned off while a run plays
    // and back on when it stops.
    if (m_prefs.boolValue(kTooltips))
        m_bus.post(note::kTurnOnToolTips, false);
}

void QorWindow::startTooltips()
{
    if (m_prefs.boolValue(kTooltips))
        m_bus.post(note::kTurnOnToolTips, true);
}

bool QorWindow::keyDown(int keyCode, bool shift, bool control)
{
    // With no key handler set, every key goes unhandled.
    return m_keys && m_keys->keyPressed(keyCode, shift, control);
}

void QorWindow::close()
{
    // Everything is saved before the host is asked to quit.
    cleanup();
    m_host.quit();
}

}  // namespace qor
