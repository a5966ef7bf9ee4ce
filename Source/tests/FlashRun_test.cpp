#include "tests/FlashRun.h"

#include "display/CurrentOptions.h"
#include "display/MainView.h"
#include "display/StandardOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qor {
namespace {

// A view that shows a scripted list of chunks (or pictures) and logs what
// it was asked to show, with the time.
class ScriptedView final : public FlashView {
public:
    struct Chunk {
        int32_t words;
        int32_t chars;
    };
    ScriptedView(const Clock& clock, std::vector<Chunk> chunks) : m_clock(clock), m_chunks(std::move(chunks)) {}

    void resetPosition() override { m_next = 0; }
    int32_t showNextChunk(int32_t& extraDelayMs, int32_t& chars) override
    {
        extraDelayMs = 250;  // fine tuning's delays never lengthen a flash
        if (m_next >= m_chunks.size()) {
            chars = 0;
            log("end");
            return 0;
        }
        const Chunk c = m_chunks[m_next++];
        chars = c.chars;
        log("chunk " + std::to_string(m_next));
        return c.words;
    }
    void prepare() override { prepared.push_back(m_clock.microseconds()); }
    void present() override { presented.push_back(m_clock.microseconds()); }
    int32_t percent() override
    {
        return m_chunks.empty() ? 0 : static_cast<int32_t>(m_next * 100 / m_chunks.size());
    }
    void showCountDown(char digit) override { log(std::string("digit ") + digit); }
    bool showsPictures() override { return !m_pictures.empty() || m_emptyPictures; }
    int pictureCount() override { return static_cast<int>(m_pictures.size()); }
    int32_t pictureMillis() override { return m_pictures.empty() ? 0 : m_pictures[m_picture]; }
    bool nextPicture() override
    {
        if (m_picture + 1 >= m_pictures.size())
            return false;
        ++m_picture;
        log("picture " + std::to_string(m_picture));
        return true;
    }

    void usePictures(std::vector<int32_t> millis, bool emptyList = false)
    {
        m_pictures = std::move(millis);
        m_emptyPictures = emptyList;
    }
    std::vector<std::string> events;
    std::vector<int64_t> presented;  // when each chunk reached the screen
    std::vector<int64_t> prepared;   // when a chunk taken ahead was got ready

private:
    void log(const std::string& what) { events.push_back(std::to_string(m_clock.microseconds() / 1000) + " " + what); }

    const Clock& m_clock;
    std::vector<Chunk> m_chunks;
    size_t m_next = 0;
    std::vector<int32_t> m_pictures;
    size_t m_picture = 0;
    bool m_emptyPictures = false;
};

OptionsRecord options(int speed, int unit, bool fixed = false)
{
    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    rec.speed = speed;
    rec.unit = static_cast<uint16_t>(unit);
    rec.delay.bFixed = fixed ? 1 : 0;
    return rec;
}

// Runs the run to its end as the timer would: to each moment it asks for,
// then one step. Returns the number of steps.
int runToEnd(FlashRun& run, FakeClock& clock)
{
    int steps = 0;
    while (run.timerOn() && steps < 100000) {
        const int64_t due = run.nextStepMicros();
        if (due > clock.microseconds())
            clock.setMicroseconds(due);
        run.step();
        ++steps;
    }
    return steps;
}

TEST(FlashTiming, DurationOfAFlash)
{
    struct Case {
        const char* what;
        int64_t words, chars, speed;
        int unit;
        int64_t ms;
    };
    const Case cases[] = {
        {"300 WPM, one word", 1, 5, 300, kUnitWPM, 200},
        {"1500 CPM, ten characters", 2, 10, 1500, kUnitCPM, 400},
        {"20 CPS, ten characters", 2, 10, 20, kUnitCPS, 500},
        {"truncated, not rounded", 1, 5, 700, kUnitWPM, 85},
        {"a speed of 0 counts as 1", 1, 5, 0, kUnitWPM, 60000},
        {"a negative speed counts as 1", 2, 5, -40, kUnitWPM, 120000},
        {"a unit outside 0-2 counts as WPM", 1, 99, 300, 7, 200},
        {"a negative unit counts as WPM", 1, 99, 300, -1, 200},
        {"no 32-bit overflow", 50000, 0, 1, kUnitWPM, 3000000000LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flashMillis(c.words, c.chars, c.speed, c.unit), c.ms) << c.what;
}

TEST(FlashTiming, MeasuredSpeedOfARun)
{
    EXPECT_EQ(runWordsPerMinute(2000, 200000), 600);
    EXPECT_EQ(runWordsPerMinute(40000, 4000000), 600) << "40,000 words x 60000 overflows 32 bits";
    EXPECT_EQ(runWordsPerMinute(3, 0), 180000) << "no time at all counts as 1 ms";
    EXPECT_EQ(runWordsPerMinute(2000000000, 1), INT32_MAX);
}

// The whole timeline of a short run: the count-down one second a digit
// from the first step, the blank and the first flash right after the 0,
// each flash for its own time, the measured speed, the half-second pause.
TEST(FlashRun, TimelineOnAFakeClock)
{
    FakeClock clock;
    clock.setMicroseconds(7000000);
    ScriptedView view(clock, {{1, 3}, {2, 9}, {1, 4}});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.run();
    EXPECT_EQ(run.state(), FlashRun::State::Armed);
    EXPECT_EQ(run.nextStepMicros(), 7000000) << "the first step comes at once";
    runToEnd(run, clock);

    const std::vector<std::string> expected = {
        "0 digit 4",     "1000 digit 3",  "2000 digit 2",  "3000 digit 1", "4000 digit 0",
        "4000 digit  ",  "4000 chunk 1",  "4200 chunk 2",  "4600 chunk 3", "4800 end",
    };
    std::vector<std::string> relative;
    for (const std::string& e : view.events) {
        const size_t space = e.find(' ');
        relative.push_back(std::to_string(std::stoll(e.substr(0, space)) - 7000) + e.substr(space));
    }
    EXPECT_EQ(relative, expected);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.canceled());
    EXPECT_EQ(run.getWPM(), 4 * 60000 / 800);
    EXPECT_EQ(run.flashes(), 3);
    EXPECT_EQ(clock.microseconds(), 7000000 + 4800000 + 500000) << "the run stops after the end pause";
    EXPECT_TRUE(run.stopped());
    EXPECT_EQ(run.nextStepMicros(), INT64_MAX);
}

// Every poll comes 3 ms after the moment it was set for, as on a busy
// machine: each flash is timed from when it fell due, so the lateness never
// adds up and a 600 WPM run keeps its speed. A stall longer than a flash is
// not made up by flashing the words it held back all at once.
TEST(FlashRun, LatePollsDoNotSlowTheRun)
{
    for (const bool stall : {false, true}) {
        FakeClock clock;
        ScriptedView view(clock, std::vector<ScriptedView::Chunk>(200, {1, 5}));
        FlashRun run(clock, view);
        run.initialize();
        run.setTestOptions(options(600, kUnitWPM));
        run.run();
        while (run.timerOn()) {
            const int64_t late = stall && run.flashes() == 50 ? 250000 : 3000;
            clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros() + late));
            run.step();
        }
        std::vector<int64_t> shownAt;
        for (const std::string& e : view.events)
            if (e.find(" chunk ") != std::string::npos || e.find(" end") != std::string::npos)
                shownAt.push_back(std::stoll(e.substr(0, e.find(' '))));
        ASSERT_EQ(shownAt.size(), 201u);
        std::vector<int64_t> gaps;
        for (size_t i = 1; i < shownAt.size(); ++i)
            gaps.push_back(shownAt[i] - shownAt[i - 1]);
        const int64_t total = shownAt.back() - shownAt.front();
        if (!stall) {
            EXPECT_NEAR(total, 20000, 5) << "200 words at 600 WPM";
            EXPECT_NEAR(run.getWPM(), 600, 6);
        } else {
            EXPECT_NEAR(total, 20250, 5) << "the stall is added once";
            EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 97) << "no flash cut short to catch up";
        }
    }
}

// A step before its time changes nothing (a timer may wake early).
TEST(FlashRun, EarlyStepsWaitForTheirMoment)
{
    FakeClock clock;
    ScriptedView view(clock, {{1, 3}, {1, 3}});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.run();
    run.step();  // 4
    clock.advanceMicroseconds(999999);
    run.step();
    EXPECT_EQ(run.countDown(), 4);
    clock.advanceMicroseconds(1);
    run.step();
    EXPECT_EQ(run.countDown(), 3);
    while (run.state() != FlashRun::State::Flashing) {
        clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
        run.step();
    }
    const size_t shown = view.events.size();
    clock.advanceMicroseconds(199999);
    run.step();
    EXPECT_EQ(view.events.size(), shown);
    clock.advanceMicroseconds(1);
    run.step();
    EXPECT_EQ(view.events.size(), shown + 1);
}

// With a lead, each chunk is taken that long before it falls due and
// reaches the screen at its moment: the timeline and the measured speed are
// those of a run without one. A step that comes after the moment shows the
// chunk at once; a cancel drops a chunk still waiting.
TEST(FlashRun, ChunksTakenAheadReachTheScreenWhenDue)
{
    struct Case {
        const char* what;
        int64_t late;  // how long after each asked-for moment a step comes
        std::vector<int64_t> takenAt, presentedAt;  // after the first chunk
        bool readied;  // each chunk got ready when taken, before its moment
    };
    const Case cases[] = {
        {"steps on time", 0, {199000, 599000, 799000}, {200000, 600000, 800000}, true},
        {"steps 300 us late", 300, {199300, 599300, 799300}, {200300, 600300, 800300}, true},
        {"steps later than the lead", 1500, {200500, 600500, 800500}, {200500, 600500, 800500}, false},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        ScriptedView view(clock, {{1, 3}, {2, 9}, {1, 4}});
        FlashRun run(clock, view);
        run.initialize();
        run.setTestOptions(options(300, kUnitWPM));
        run.setLeadMicros(1000);
        run.run();
        std::vector<int64_t> taken;
        while (run.timerOn()) {
            const bool flashing = run.state() == FlashRun::State::Flashing;
            const bool late = flashing || run.state() == FlashRun::State::Pausing;
            clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros() + (late ? c.late : 0)));
            const size_t events = view.events.size();
            run.step();
            if (flashing && view.events.size() > events)
                taken.push_back(clock.microseconds());
        }
        ASSERT_EQ(view.presented.size(), 4u) << c.what << ": three chunks and the end";
        const int64_t first = view.presented[0];
        std::vector<int64_t> takenAt, presentedAt;
        for (const int64_t t : taken)
            takenAt.push_back(t - first);
        for (size_t i = 1; i < view.presented.size(); ++i)
            presentedAt.push_back(view.presented[i] - first);
        EXPECT_EQ(takenAt, c.takenAt) << c.what;
        EXPECT_EQ(presentedAt, c.presentedAt) << c.what;
        std::vector<int64_t> readiedAt;
        for (const int64_t t : view.prepared)
            readiedAt.push_back(t - first);
        EXPECT_EQ(readiedAt, c.readied ? c.takenAt : std::vector<int64_t>{}) << c.what;
        EXPECT_EQ(run.getWPM(), 4 * 60000 / 800) << c.what << ": timed from when each flash fell due";
        EXPECT_EQ(run.flashes(), 3) << c.what;
        EXPECT_TRUE(run.finished()) << c.what;
    }

    // A cancel while a chunk waits for its moment: it never reaches the
    // screen and the run asks for no more steps.
    FakeClock clock;
    ScriptedView view(clock, {{1, 3}, {1, 3}});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.setLeadMicros(1000);
    run.run();
    while (run.flashes() < 2) {
        clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
        run.step();
    }
    const size_t presented = view.presented.size();
    EXPECT_GT(run.nextStepMicros(), clock.microseconds()) << "the second chunk waits for its moment";
    run.cancel();
    EXPECT_EQ(run.nextStepMicros(), INT64_MAX);
    clock.advanceMicroseconds(5000);
    run.step();
    EXPECT_EQ(view.presented.size(), presented);
}

TEST(FlashRun, FlashLengthsByUnitAndFixedTiming)
{
    struct Case {
        const char* what;
        OptionsRecord opts;
        ScriptedView::Chunk chunk;
        int64_t ms;
    };
    const Case cases[] = {
        {"300 WPM, one word", options(300, kUnitWPM), {1, 5}, 200},
        {"1500 CPM, ten characters", options(1500, kUnitCPM), {2, 10}, 400},
        {"fixed timing: three words timed as two", options(300, kUnitWPM, true), {3, 14}, 400},
        {"fixed timing: one word timed as two", options(300, kUnitWPM, true), {1, 5}, 400},
        {"a stored speed of 0 runs at 1", options(0, kUnitWPM), {1, 5}, 60000},
        {"a unit of 9 runs in WPM", options(300, 9), {1, 40}, 200},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        ScriptedView view(clock, {c.chunk, c.chunk});
        FlashRun run(clock, view);
        run.initialize();
        run.setTestOptions(c.opts);
        run.run();
        while (run.state() != FlashRun::State::Flashing) {
            clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
            run.step();
        }
        EXPECT_EQ(run.currentFlashMillis(), c.ms) << c.what;
    }
}

TEST(FlashRun, CancelStopsFromEveryStateAndTheNextRunStartsClean)
{
    for (int stepsBefore : {0, 1, 3, 7, 8}) {
        FakeClock clock;
        ScriptedView view(clock, {{1, 3}, {1, 3}, {1, 3}});
        FlashRun run(clock, view);
        run.initialize();
        run.setTestOptions(options(300, kUnitWPM));
        run.run();
        for (int i = 0; i < stepsBefore; ++i) {
            clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
            run.step();
        }
        run.cancel();
        EXPECT_TRUE(run.canceled()) << stepsBefore;
        EXPECT_TRUE(run.stopped()) << stepsBefore;
        EXPECT_EQ(run.nextStepMicros(), INT64_MAX);

        run.initialize();
        run.run();
        runToEnd(run, clock);
        EXPECT_FALSE(run.canceled()) << "a new run forgets the cancel";
        EXPECT_EQ(run.getWPM(), 300);
    }
}

TEST(FlashRun, ProgressIsReportedWhenItChanges)
{
    FakeClock clock;
    ScriptedView view(clock, {{1, 3}, {1, 3}, {1, 3}, {1, 3}});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(600, kUnitWPM));
    run.run();
    std::vector<int> shown;
    while (run.timerOn()) {
        clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
        run.step();
        if (run.takePercentChange())
            shown.push_back(run.percent());
    }
    EXPECT_EQ(shown, (std::vector<int>{25, 50, 75, 100}));
}

TEST(FlashRun, AnEmptyTextEndsAfterTheCountDown)
{
    FakeClock clock;
    ScriptedView view(clock, {});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.run();
    runToEnd(run, clock);
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.getWPM(), 0);
    EXPECT_EQ(clock.microseconds(), 4500000);
}

// Pictures: each for its own time; the count-down moves through the
// sequence once per step after the first; the run ends after the last.
TEST(FlashRun, ImageSequences)
{
    FakeClock clock;
    ScriptedView view(clock, {});
    view.usePictures({100, 100, 100, 100, 100, 300, 700});
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.run();
    runToEnd(run, clock);
    const std::vector<std::string> expected = {
        "0 digit 4",      "1000 picture 1", "1000 digit 3", "2000 picture 2", "2000 digit 2",
        "3000 picture 3", "3000 digit 1",   "4000 picture 4", "4000 digit 0",  "4000 digit  ",
        "4100 picture 5", "4400 picture 6",
    };
    EXPECT_EQ(view.events, expected);
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(clock.microseconds(), 5100000 + 500000) << "the last picture's 700 ms, then the pause";
}

TEST(FlashRun, AnImageSequenceWithoutPicturesEndsAtOnce)
{
    FakeClock clock;
    ScriptedView view(clock, {});
    view.usePictures({}, true);
    FlashRun run(clock, view);
    run.initialize();
    run.setTestOptions(options(300, kUnitWPM));
    run.run();
    EXPECT_EQ(runToEnd(run, clock), 1);
    EXPECT_TRUE(run.finished());
    EXPECT_TRUE(view.events.empty()) << "nothing is read from the empty list";
    EXPECT_EQ(clock.microseconds(), 0);
}

// The words of a text, split at blanks and line ends.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> out;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            if (!word.empty())
                out.push_back(std::exchange(word, std::string()));
        } else {
            word += c;
        }
    }
    if (!word.empty())
        out.push_back(word);
    return out;
}

// The real test reading view behind the run, in the display options a test
// or drill can use: every word of the story reaches the screen once and in
// order, the run counts them all, and each flash is timed for its words.
TEST(MainViewFlash, EveryDisplayOptionShowsEveryWordOnceInOrder)
{
    const std::string story = "The fox ran. It hid, and then it slept.\rA dog came by; it barked twice.\r"
                              "Nobody woke. The end.";
    const std::string tooWide = "one two " + std::string(70, 'w') + " three four";
    struct Case {
        const char* what;
        int mode, opt, num;
        std::string text;
    };
    const Case cases[] = {
        {"single words", 0, 0, 1, story},
        {"three words on a line", 1, 0, 3, story},
        {"whole lines", 1, 2, 2, story},
        {"sentences", 0, 3, 1, story},
        {"phrases by line ends", 0, 4, 1, story},
        {"phrases by punctuation", 0, 5, 1, story},
        {"highlighted words on a page", 3, 7, 2, story},
        {"highlighted whole lines", 3, 9, 1, story},
        {"a word wider than the column, alone", 0, 0, 1, tooWide},
        {"a word wider than the column, three a line", 1, 0, 3, tooWide},
        {"a word wider than the column, highlighted", 3, 7, 2, tooWide},
    };
    for (const Case& c : cases) {
        FixedWidthMeasurer measurer;  // 10 points a byte
        CurrentOptions holder;
        holder.setUserFolderSource([] { return std::string(); });
        MainViewTest view(measurer, holder);
        view.setViewSize(400, 300);
        OptionsRecord rec = options(600, kUnitWPM);
        rec.displayMode = {c.mode, c.opt, c.num, 0};
        rec.font.margin = 205;  // a column of 200 points: 20 bytes
        view.setOptions(rec);
        view.initData(TextBuffer::fromBytes(c.text, TextEncoding::Utf8));
        int painted = 0;
        MainViewFlash flash(view, [&] { ++painted; });

        FakeClock clock;
        FlashRun run(clock, flash);
        run.initialize();
        run.setTestOptions(rec);
        run.run();
        std::vector<std::string> shown;
        int32_t flashes = 0;
        while (run.timerOn()) {
            clock.setMicroseconds(std::max(clock.microseconds(), run.nextStepMicros()));
            run.step();
            if (run.flashes() == flashes || run.state() != FlashRun::State::Flashing)
                continue;
            flashes = run.flashes();
            std::string chunk;
            for (int i = 0; i < view.lineCount(); ++i)
                chunk += std::string(view.line(i)) + " ";
            const std::vector<std::string> words = wordsOf(chunk);
            EXPECT_EQ(run.currentFlashMillis(), static_cast<int64_t>(words.size()) * 100)
                << c.what << ": flash " << flashes << " \"" << chunk << "\"";
            shown.insert(shown.end(), words.begin(), words.end());
        }
        EXPECT_EQ(shown, wordsOf(c.text)) << c.what;
        EXPECT_EQ(run.totalWords(), static_cast<int32_t>(wordsOf(c.text).size())) << c.what;
        EXPECT_EQ(run.percent(), 100) << c.what;
        EXPECT_EQ(run.getWPM(), 600) << c.what;
        EXPECT_GE(painted, 5 + 1 + flashes) << c.what << ": every digit, the blank and every flash reach the screen";
    }
}

}  // namespace
}  // namespace qor
