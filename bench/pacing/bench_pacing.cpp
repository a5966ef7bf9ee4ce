// Pacing benchmark: a 2,000-word text played at 600 WPM in Center Text
// through the real reading window core, the real reading view and Qt's
// event loop (offscreen), twice: woken by our timer, which sleeps until
// each display falls due, and by a repeating 0.5 ms timer that polls (a
// timerfd on the event loop). It records every display's onset (painted)
// against its due time, the process CPU time per second of reading, and
// the run's measured rate.
//
//   bench/run pacing            the full run (about seven minutes)
//   bench_pacing WORDS          a shorter text, for a quick look

#include "base/Clock.h"
#include "common/BenchSupport.h"
#include "common/BenchWindowHost.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "controls/SpeechEngineFake.h"
#include "controls/TTS.h"
#include "display/CurrentOptions.h"
#include "display/MainView.h"
#include "display/StandardOptions.h"
#include "display/ui/MainViewWidget.h"
#include "display/ui/QtTextMeasurer.h"
#include "session/QorWindow.h"
#include "session/SessionView.h"
#include "session/ui/QtPacingTimer.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace qor;
using qor::bench::BenchHost;
using qor::bench::cpuSeconds;
using qor::bench::percentile;
using qor::bench::PollingTimer;

namespace {

// Figures from one run, filled by the callbacks set up in playOnce and read afterwards by main's
// report; rate stays -1 until a words-per-minute notification arrives.
struct RunFigures {
    std::vector<double> latenessMs;
    std::vector<double> wakeMs;  // from the moment due to the poll that shows it
    double cpuPerSecond = 0;
    int rate = -1;
    double wallSeconds = 0;
};

std::string benchText(int words)
{
    // Twenty-four words, cycled through by the index formula below.
    static const char* kWords[] = {"reading", "is", "a", "skill", "that", "grows", "with", "practice",
                                   "and", "patience", "every", "day", "brings", "new", "words", "to",
                                   "the", "eyes", "of", "careful", "readers", "who", "keep", "going"};
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        // Spreads the word order; with 24 words, i=0 gives "reading", i=1 gives 7, "practice", and
        // i=5 gives (35+1)%24=12, "brings".
        text += kWords[(i * 7 + i / 5) % (sizeof kWords / sizeof kWords[0])];
    }
    return text;
}


// Each call builds its own view, widget, session and core, so the two runs share only the options,
// prefs and speech engine passed in.
RunFigures playOnce(bool polling, int words, CurrentOptions& options, CurrentPrefs& prefs, TTS& tts)
{
    Clock& clock = SystemClock::instance();
    NotificationBus& bus = NotificationBus::instance();
    QtTextMeasurer measurer;
    MainViewExpert view(measurer, options, bus);
    MainViewWidget widget(view, measurer);
    widget.resize(800, 500);
    widget.show();
    QApplication::processEvents();

    RunFigures figures;
    QorWindow* corePtr = nullptr;
    // INT64_MAX means no display is due, so a paint outside a timer poll, such as the one after
    // loading the text, adds no lateness.
    int64_t due = INT64_MAX;
    MainViewSession session(view, [&] {
        // Painting synchronously here makes the clock reading below the moment the display was
        // painted, not the moment it was queued.
        widget.paintNowIfNeeded();
        if (due != INT64_MAX)
            figures.latenessMs.push_back(static_cast<double>(clock.microseconds() - due) / 1000.0);
    });

    BenchHost host;
    QtPacingTimer ours(clock);
    // The poller is built before the core it drives, so its callback reaches the core through
    // corePtr, which is filled right after the core is constructed.
    PollingTimer poller([&] {
        // Read before myTimer, which moves on to the next display; a display due at 10,000 µs that
        // wakes the poll at 10,300 µs records a wake of 0.3 ms.
        due = corePtr->displayDue();
        const int64_t woke = clock.microseconds();
        const size_t shown = figures.latenessMs.size();
        corePtr->myTimer();
        // A wake is recorded only when this poll painted something, shown by latenessMs having
        // grown, so idle polls between displays are left out.
        if (figures.latenessMs.size() > shown && due != INT64_MAX)
            figures.wakeMs.push_back(static_cast<double>(woke - due) / 1000.0);
        due = INT64_MAX;
    });
    // Only the chosen timer is handed to the core; the other is built but never started by it.
    PacingTimer& timer = polling ? static_cast<PacingTimer&>(poller) : static_cast<PacingTimer&>(ours);
    QorWindow core({session, options, prefs, tts, clock, bus, host, timer});
    corePtr = &core;
    // Same per-poll bookkeeping as the polling timer's callback, so the two runs' wake and onset
    // figures are measured alike.
    ours.setWindow([&] { return core.nextPollMicros(); },
                   [&] {
                       due = core.displayDue();
                       const int64_t woke = clock.microseconds();
                       const size_t shown = figures.latenessMs.size();
                       core.myTimer();
                       if (figures.latenessMs.size() > shown && due != INT64_MAX)
                           figures.wakeMs.push_back(static_cast<double>(woke - due) / 1000.0);
                       due = INT64_MAX;
                   });

    // The subscription lives as long as the run, and keeps the last rate the core announced.
    Subscription rate = bus.subscribe(note::kSetWordsPerMinute, [&](const Notification& n) { figures.rate = n.intValue(); });
    // The text is loaded and its events processed before the CPU and wall clocks start, so loading
    // is not counted in the run's figures.
    core.loadTextFromClipboardBuffer(TextBuffer::fromBytes(benchText(words), TextEncoding::Utf8));
    QApplication::processEvents();

    const double cpu0 = cpuSeconds();
    const int64_t wall0 = clock.microseconds();
    bus.post(note::kStartPlaying);
    // Blocks in the event loop until the core reports its timer off; every timer callback, and so
    // every display, runs inside these calls.
    while (core.timerOn())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.wallSeconds = static_cast<double>(clock.microseconds() - wall0) / 1e6;
    // CPU seconds per wall second; 0.4 s of CPU over a 200 s run gives 0.0020 s/s.
    figures.cpuPerSecond = (cpuSeconds() - cpu0) / figures.wallSeconds;
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing or non-numeric count gives atoi's 0, raised to the floor of 10 words.
    const int words = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;

    // A reader of its own in a temporary site.
    TempFolder dir;
    const std::string external = dir.path() + "/";
    QorAdmin admin(external, 3);
    admin.createUsersDirectory();
    fs::makeFolder(external + "Users/Bench");
    CurrentPrefs prefs(admin);
    prefs.loadPrefsFileForUser("Bench");
    CurrentOptions options;
    options.setUserFolderSource([&] { return external + "Users/Bench/"; });
    options.loadOptionsFile();
    OptionsRecord rec = options.options();
    StandardOptions::defaultWindowOptions(rec);
    rec.unit = kUnitWPM;
    rec.speed = 600;
    rec.displayMode.mode = 0;
    rec.displayMode.modeOpt = 0;
    rec.displayMode.modeOptNum = 1;
    // With every extra delay off, each word gets the same 100 ms share at 600 WPM, so 2,000 words
    // take about 200 s per run.
    rec.delay.bFixed = 0;
    rec.delay.bLongWordDelay = 0;
    rec.delay.bSentenceDelay = 0;
    rec.delay.bPuctuationDelay = 0;
    rec.delay.bBeginningOfLineDelay = 0;
    rec.delay.bBeginningOfPageDelay = 0;
    rec.delay.bMinimumDelay = 0;
    options.setOptions(rec);
    TTS tts(std::make_unique<SpeechEngineFake>());

    std::printf("text: %d words at 600 WPM, Center Text, one word a display, no extra delays\n", words);
    // Ours runs first, then polling, both over the same options, prefs and speech engine.
    const RunFigures ourRun = playOnce(false, words, options, prefs, tts);
    const RunFigures pollRun = playOnce(true, words, options, prefs, tts);

    auto report = [](const char* name, const RunFigures& f) {
        std::printf("%-8s displays %zu  onset p50 %.3f ms  p99 %.3f ms  max %.3f ms  (wake p50 %.3f p99 %.3f)  "
                    "cpu %.4f s/s  rate %d WPM  (%.1f s)\n",
                    name, f.latenessMs.size(), percentile(f.latenessMs, 0.5), percentile(f.latenessMs, 0.99),
                    f.latenessMs.empty() ? 0.0 : *std::max_element(f.latenessMs.begin(), f.latenessMs.end()),
                    percentile(f.wakeMs, 0.5), percentile(f.wakeMs, 0.99), f.cpuPerSecond, f.rate, f.wallSeconds);
    };
    report("ours", ourRun);
    report("polling", pollRun);
    // The last three lines are single name-and-value figures, apart from the readable report
    // above.
    std::printf("onset_p99_ms %.3f\n", percentile(ourRun.latenessMs, 0.99));
    // Prints 0 when the polling run measured no CPU, rather than dividing by zero.
    std::printf("cpu_vs_polling %.3f\n", pollRun.cpuPerSecond > 0 ? ourRun.cpuPerSecond / pollRun.cpuPerSecond : 0.0);
    // A measured rate of 594 WPM gives 6/600*100 = 1.000; with no rate notification the -1 gives
    // 100.167.
    std::printf("rate_error_pct %.3f\n", std::fabs(ourRun.rate - 600) / 600.0 * 100.0);
    return 0;
}
