// E-book benchmark: a 2,000-page EPUB (made here: 200 chapters of ten pages,
// entities, nested lists and inline markup) opened through the material
// entry into the reading window's core, the real reading view and its
// widget, until the first word is painted; against `unzip -p` of the same
// book piped into `wc -w`, which only unpacks and counts. Each side runs
// eleven times after one to warm the caches; the medians are compared.
//
//   bench/run epub
//   bench_epub PAGES        another length, for a quick look

#include "base/Clock.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "common/BenchWindowHost.h"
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
#include "text/EpubReader.h"
#include "text/MaterialLoader.h"
#include "text/testbooks/EpubMaker.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <QApplication>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

using namespace qor;
using qor::bench::BenchHost;

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The material entry hands its texts straight to the window's core, as the
// reading window does.
struct ToCore final : ReadingWindowTarget {
    QorWindow* core = nullptr;
    void loadTextBuffer(TextBuffer block, const std::string& path, int32_t position) override
    {
        core->loadTextBuffer(std::move(block), path, position);
    }
    void loadTextFromClipboardBuffer(TextBuffer block) override
    {
        core->loadTextFromClipboardBuffer(std::move(block));
    }
    void setMaterialCaption(const std::string&) override {}
};

double cpuMs(const rusage& r)
{
    return (static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3);
}

double processCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return cpuMs(r);
}

// `unzip -p BOOK | wc -w`: milliseconds, and the count it printed and the
// processor time the three processes took.
double unzipWordCount(const std::string& book, long& words, double& cpu)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string command = "unzip -p '" + book + "' | wc -w";
    char* argv[] = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"), const_cast<char*>(command.c_str()),
                    nullptr};
    const auto t0 = Steady::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    char buf[64];
    ssize_t n;
    while (rc == 0 && (n = read(out[0], buf, sizeof buf)) > 0)
        printed.append(buf, static_cast<size_t>(n));
    int status = 0;
    rusage usage{};
    if (rc == 0)
        wait4(pid, &status, 0, &usage);
    cpu = cpuMs(usage);
    const double ms = msSince(t0);
    close(out[0]);
    words = std::atol(printed.c_str());
    return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    TempFolder dir;
    const std::string book = dir / "long book.epub";
    const auto made = Steady::now();
    const std::string bytes = testbooks::zipBytes(testbooks::bookEntries(testbooks::longBook(pages)));
    if (bytes.empty() || fs::writeFileAtomic(book, bytes) != fs::kNoErr) {
        std::fprintf(stderr, "bench_epub: could not make the book\n");
        return 1;
    }
    const double makeMs = msSince(made);

    // A reader of its own in a temporary site; Center Text, one word a display.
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
    rec.displayMode.mode = 0;
    rec.displayMode.modeOpt = 0;
    rec.displayMode.modeOptNum = 1;
    options.setOptions(rec);
    TTS tts(std::make_unique<SpeechEngineFake>());

    NotificationBus& bus = NotificationBus::instance();
    QtTextMeasurer measurer;
    MainViewExpert view(measurer, options, bus);
    MainViewWidget widget(view, measurer);
    widget.resize(800, 500);
    widget.show();
    QApplication::processEvents();
    MainViewSession session(view, [&] { widget.update(); });
    BenchHost host;
    QtPacingTimer timer(SystemClock::instance());
    QorWindow core({session, options, prefs, tts, SystemClock::instance(), bus, host, timer});
    ToCore target;
    target.core = &core;
    MaterialLoader material(target);

    // Opened to the first painted word: the load, then the paint it asked for.
    auto open = [&](double& cpu) {
        core.loadTextFromClipboardBuffer(TextBuffer::fromBytes("-", TextEncoding::Utf8));
        widget.repaint();
        const double cpu0 = processCpuMs();
        const auto t0 = Steady::now();
        if (!material.loadMaterialFromFileName(book, 0, false, false))
            return -1.0;
        widget.repaint();
        const double ms = msSince(t0);
        cpu = processCpuMs() - cpu0;
        return ms;
    };
    long unzipWords = 0;
    double cpu = 0;
    const double coldOpen = open(cpu);
    const double coldUnzip = unzipWordCount(book, unzipWords, cpu);
    std::vector<double> ours, unzip, oursCpu, unzipCpu;
    for (int i = 0; i < 11; ++i) {
        ours.push_back(open(cpu));
        oursCpu.push_back(cpu);
        unzip.push_back(unzipWordCount(book, unzipWords, cpu));
        unzipCpu.push_back(cpu);
    }
    // What the book's reading alone takes, for a look inside the figure.
    std::vector<double> reads;
    EpubContent content;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Steady::now();
        content = standardEpubReader().read(book);
        reads.push_back(msSince(t0));
    }
    const double extractMs = median(reads);

    std::printf("book: %d pages, %zu chapters, %.1f MB zipped (made in %.0f ms); %d words read, %zu bytes of "
                "text; wc -w counts %ld\n",
                pages, content.chapters.size(), static_cast<double>(bytes.size()) / 1e6, makeMs,
                material.wordCount(), content.text.size(), unzipWords);
    std::printf(
        "open to first painted word: median %.1f ms (first %.1f, min %.1f, max %.1f), processor %.1f ms; "
        "reading the book alone %.1f ms\n",
        median(ours), coldOpen, *std::min_element(ours.begin(), ours.end()),
        *std::max_element(ours.begin(), ours.end()), median(oursCpu), extractMs);
    std::printf(
        "unzip -p | wc -w:          median %.1f ms (first %.1f, min %.1f, max %.1f), processor %.1f ms\n",
        median(unzip), coldUnzip, *std::min_element(unzip.begin(), unzip.end()),
        *std::max_element(unzip.begin(), unzip.end()), median(unzipCpu));
    const double a = median(ours), b = median(unzip);
    if (a < 0 || b <= 0 || *std::min_element(ours.begin(), ours.end()) < 0) {
        std::printf("epub_open_vs_unzip_wc nan\n");
        return 1;
    }
    std::printf("epub_open_vs_unzip_wc %.3f\n", a / b);
    return 0;
}
