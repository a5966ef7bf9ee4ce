// Flashing-run benchmark: a forced-speed run of a 2,000-word story at 600
// WPM through the real flashing panel (TimedScreenTestPanel), the test
// reading view (MainViewTest) and Qt's event loop (offscreen), twice:
// stepped by the panel's precise timer, which sleeps until each flash falls
// due, and by a repeating 0.5 ms timer that polls (a timerfd on the event
// loop). It records every flash's onset (painted) against its due time and
// the process CPU time per second of the run.
//
//   bench/run flash            the full run (about seven minutes)
//   bench_flash WORDS          a shorter story, for a quick look

#include "base/Clock.h"
#include "common/BenchSupport.h"
#include "base/TempFolder.h"
#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "session/WindowHost.h"
#include "session/ui/QtPacingTimer.h"
#include "tests/ui/TimedScreenTestPanel.h"
#include "users/QorAdmin.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qor;
using qor::bench::cpuSeconds;
using qor::bench::percentile;
using qor::bench::PollingTimer;

namespace {


std::string story(int words)
{
    static const char* kWords[] = {"the", "lighthouse", "keeper", "counted", "ships", "every", "night", "and",
                                   "wrote", "their", "names", "in", "a", "small", "blue", "book", "while",
                                   "storms", "rolled", "over", "grey", "water", "toward", "town"};
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        text += kWords[(i * 7 + i / 5) % (sizeof kWords / sizeof kWords[0])];
    }
    return text;
}


struct RunFigures {
    std::vector<double> latenessMs;
    double cpuPerSecond = 0;
    double wallSeconds = 0;
    int wpm = 0;
};

RunFigures runOnce(bool polling, int words, CurrentOptions& options)
{
    Clock& clock = SystemClock::instance();
    TimedScreenTestPanel panel(clock, options);
    RunFigures figures;
    // A flash's words are taken a little ahead of its moment; what counts
    // is when they are painted against the moment they fell due.
    panel.setShownHook([&] {
        if (panel.flashRun().state() == FlashRun::State::Flashing)
            figures.latenessMs.push_back(
                static_cast<double>(clock.microseconds() - panel.flashRun().chunkDueMicros()) / 1000.0);
    });
    auto poll = [&] { panel.poll(); };
    QtPacingTimer ours(clock);
    TimedScreenTestPanel::setUpTimer(ours);
    ours.setWindow([&] { return panel.nextPollMicros(); }, poll);
    PollingTimer poller(poll);
    panel.setTimer(polling ? static_cast<PacingTimer*>(&poller) : static_cast<PacingTimer*>(&ours));

    panel.initialize();
    panel.setText(TextBuffer::fromBytes(story(words), TextEncoding::Utf8));
    panel.setStory("The Lighthouse Keeper", false);
    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    rec.speed = 600;
    rec.unit = kUnitWPM;
    rec.displayMode = {0, 0, 1, 0};
    rec.windowWidth = 800;
    rec.windowHeight = 600;
    rec.delay = {};
    panel.setTestOptions(rec);
    panel.setBanner(true);
    panel.show();
    QApplication::processEvents();

    const double cpu0 = cpuSeconds();
    const int64_t wall0 = clock.microseconds();
    panel.run();
    panel.exec();
    figures.wallSeconds = static_cast<double>(clock.microseconds() - wall0) / 1e6;
    figures.cpuPerSecond = (cpuSeconds() - cpu0) / figures.wallSeconds;
    figures.wpm = panel.getWPM();
    panel.setTimer(nullptr);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int words = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;

    TempFolder dir;
    CurrentOptions options;
    options.setUserFolderSource([] { return std::string(); });

    std::printf("story: %d words at 600 WPM, single words, no extra delays, after the 4 s count-down\n", words);
    const RunFigures ourRun = runOnce(false, words, options);
    const RunFigures pollRun = runOnce(true, words, options);

    auto report = [](const char* name, const RunFigures& f) {
        std::printf("%-8s flashes %zu  onset p50 %.3f ms  p99 %.3f ms  max %.3f ms  cpu %.4f s/s  %d WPM  (%.1f s)\n",
                    name, f.latenessMs.size(), percentile(f.latenessMs, 0.5), percentile(f.latenessMs, 0.99),
                    f.latenessMs.empty() ? 0.0 : *std::max_element(f.latenessMs.begin(), f.latenessMs.end()),
                    f.cpuPerSecond, f.wpm, f.wallSeconds);
    };
    report("ours", ourRun);
    report("polling", pollRun);
    std::printf("flash_onset_p99_ms %.3f\n", percentile(ourRun.latenessMs, 0.99));
    std::printf("flash_cpu_vs_polling %.3f\n",
                pollRun.cpuPerSecond > 0 ? ourRun.cpuPerSecond / pollRun.cpuPerSecond : 0.0);
    return 0;
}
