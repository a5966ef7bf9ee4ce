#pragma once
// The flashing run of a forced-speed test (and of a drill): a count-down,
// then the story shown chunk by chunk at a set speed through the test
// reading view, then a short pause before the run ends.
//
// The run is a state machine driven by step(). nextStepMicros() says when
// the next step can change anything, so the panel sleeps until then on a
// precise single-shot timer instead of polling:
//
//   armed    run(): the counter at 5; the first step comes at once
//   counting each step drops the counter and shows it: 4 at once, then 3,
//            2, 1 and 0 a second (60 ticks) apart
//   blank    the step after the 0 shows a blank; the first flash follows
//            at the next step (the count-down takes four seconds)
//   flashing a flash of w words and c characters at speed s stays
//            w x 60000 / s ms (WPM), c x 60000 / s (CPM), c x 1000 / s (CPS);
//            with fixed timing every flash is timed as 2 words. The extra
//            delays of fine tuning are not added. Each flash counts from
//            the moment the one before it fell due, not from the (perhaps
//            later) step that showed it, so a late step never slows the
//            run; a stall of a whole flash or more is not made up.
//   pausing  the text is exhausted: the measured speed is taken and the
//            run pauses half a second (a moment on the timer, never a wait)
//   stopped  the run is over; cancel() stops it from any state
//
// A run can take each chunk of text from the view a little before it falls
// due (setLeadMicros), so that the work of finding and laying out the next
// words is done by then and only the painting is left at the moment itself;
// the chunk reaches the screen when due, and the timing is the same.
//
// An image sequence shows each picture for its own time; during the
// count-down it moves on once per count-down step after the first, and the
// run ends when the last picture's time has passed. A sequence without
// pictures ends at once.

#include "base/Clock.h"
#include "display/OptionsRecord.h"

#include <climits>
#include <cstdint>
#include <functional>

namespace qor {

class MainView;

// What the run needs of the test reading view.
class FlashView {
public:
    virtual ~FlashView() = default;
    // Back to the start of the text.
    virtual void resetPosition() = 0;
    // Takes the next chunk into the view: the words it holds (0 when the
    // text is exhausted), its extra delay in ms and its characters. It
    // reaches the screen at present(), which the run may call a little
    // later, when the chunk falls due.
    virtual int32_t showNextChunk(int32_t& extraDelayMs, int32_t& chars) = 0;
    // The chunk last taken waits for its moment: the view may get it ready
    // (painted off screen) so that present() has little left to do.
    virtual void prepare() {}
    // Puts the chunk last taken on screen.
    virtual void present() = 0;
    // How far through the text the reader is, 0 to 100.
    virtual int32_t percent() = 0;
    // Shows one count-down digit; ' ' blanks the view.
    virtual void showCountDown(char digit) = 0;
    // The view shows an image sequence instead of text.
    virtual bool showsPictures() = 0;
    // The number of pictures, the current picture's time on screen in ms,
    // and a move to the next (false, staying, on the last).
    virtual int pictureCount() = 0;
    virtual int32_t pictureMillis() = 0;
    virtual bool nextPicture() = 0;
};

// The test reading view (MainViewTest) as the run sees it. `shown` runs
// when a change of what the view holds is to reach the screen (the widget
// paints there): at once for a digit or a picture, at present() for a chunk;
// `prepare` runs for a chunk taken ahead (the widget paints it off screen).
class MainViewFlash final : public FlashView {
public:
    explicit MainViewFlash(MainView& view, std::function<void()> shown = {}, std::function<void()> prepare = {})
        : m_view(view), m_shown(std::move(shown)), m_prepare(std::move(prepare))
    {
    }
    void resetPosition() override;
    int32_t showNextChunk(int32_t& extraDelayMs, int32_t& chars) override;
    void prepare() override
    {
        if (m_prepare)
            m_prepare();
    }
    void present() override { shown(); }
    int32_t percent() override;
    void showCountDown(char digit) override;
    bool showsPictures() override;
    int pictureCount() override;
    int32_t pictureMillis() override;
    bool nextPicture() override;

private:
    void shown()
    {
        if (m_shown)
            m_shown();
    }
    MainView& m_view;
    std::function<void()> m_shown;
    std::function<void()> m_prepare;
    bool m_resetLine = true;
};

// How long a flash stays, in ms: 64-bit, the speed taken as at least 1 and
// a unit outside 0-2 as words per minute.
int64_t flashMillis(int64_t words, int64_t chars, int64_t speed, int unit);

// Words per minute over a run: 64-bit, the time taken as at least 1 ms.
int32_t runWordsPerMinute(int64_t words, int64_t millis);

class FlashRun {
public:
    enum class State { Idle, Armed, Counting, Blank, Flashing, Pausing, Stopped };

    static constexpr int kCountDownStart = 5;
    static constexpr int64_t kCountDownTicks = 60;
    static constexpr int64_t kEndPauseMicros = 500000;  // 30 ticks

    FlashRun(const Clock& clock, FlashView& view) : m_clock(clock), m_view(view) {}

    // Clears the results and flags of an earlier run.
    void initialize();
    // The speed, unit and fixed-timing flag of the run's options.
    void setTestOptions(const OptionsRecord& options);
    // How long before a flash of text falls due its chunk is taken; 0
    // (the default) takes and shows it in one step when due.
    void setLeadMicros(int64_t micros) { m_leadMicros = micros > 0 ? micros : 0; }
    // Arms the count-down: the view goes back to the start.
    void run();
    // One step (see above); nothing once stopped.
    void step();
    // When the next step is due (monotonic microseconds); INT64_MAX when
    // the run is not on.
    int64_t nextStepMicros() const;
    // The reader cancelled: the run stops at once.
    void cancel();

    State state() const { return m_state; }
    // A chunk taken ahead waits for its moment (nextStepMicros()).
    bool chunkWaiting() const { return m_presentAt != INT64_MAX; }
    bool timerOn() const { return m_state != State::Idle && m_state != State::Stopped; }
    bool stopped() const { return m_state == State::Stopped; }
    bool canceled() const { return m_bCanceled; }
    // The text was exhausted (or the pictures shown).
    bool finished() const { return m_finished; }
    int32_t getWPM() const { return m_wpm; }
    int countDown() const { return m_countDown; }
    int32_t flashes() const { return m_first; }
    int32_t totalWords() const { return m_totalWords; }
    // When the chunk last taken fell due (monotonic microseconds).
    int64_t chunkDueMicros() const { return m_chunkDue; }
    // The ms the current flash stays.
    int64_t currentFlashMillis() const { return m_flashMillis; }
    // The progress shown, and whether the last step changed it (once).
    int32_t percent() const { return m_percent; }
    bool takePercentChange();

private:
    void countDownStep(int64_t nowTicks);
    void firstFlash(int64_t now);
    // `due`: when the flash on screen fell due; `now` may be later.
    void nextFlash(int64_t now, int64_t due);
    int64_t flashStart(int64_t now, int64_t due) const;
    bool showChunk(int64_t now, int64_t due);
    void endOfText(int64_t now, int64_t due);
    void stop();
    void notePercent();
    // The chunk just taken reaches the screen at `due`: now if that has come.
    void presentAt(int64_t due);

    const Clock& m_clock;
    FlashView& m_view;
    State m_state = State::Idle;
    int32_t m_speed = 1;
    int m_unit = kUnitWPM;
    bool m_bFixed = false;
    bool m_bCanceled = false;
    bool m_finished = false;
    bool m_bGraphics = false;
    int m_countDown = kCountDownStart;
    int64_t m_countdownStart = 0;  // ticks
    int32_t m_curWords = 0;
    int32_t m_wordsUsed = 0;
    int32_t m_chars = 0;
    int64_t m_WideCurrentStart = 0;
    int64_t m_WideTotalStart = 0;
    int64_t m_flashMillis = 0;
    int64_t m_pauseUntil = 0;
    int64_t m_leadMicros = 0;
    int64_t m_chunkDue = 0;
    int64_t m_presentAt = INT64_MAX;  // a chunk taken ahead waits for this moment
    int32_t m_first = 0;
    int32_t m_totalWords = 0;
    int32_t m_wpm = 0;
    int32_t m_percent = 0;
    bool m_percentChanged = false;
};

}  // namespace qor
