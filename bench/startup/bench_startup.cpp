// Start-up benchmark: the time from exec to the first painted reading
// window with the example text, against a bare Qt window program (this
// executable with "--bare"), both under the same X display (bench/run
// starts Xvfb when there is none). The reader "Bench" has no password, so
// the logon panel is skipped; the launcher is not shown. Each program
// prints "painted" right after its first paint with content, and quits.
//
//   bench/run startup

#include "common/SpawnWithOutput.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

class ReportFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    bool m_done = false;
};

int bare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* label = new QLabel("Welcome");
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    ReportFirstPaint report;
    label->installEventFilter(&report);
    window.show();
    return app.exec();
}

// Milliseconds from spawning the program to its "painted" line; -1 when
// it never said so.
double timeToFirstPaint(const std::vector<std::string>& argv)
{
    const auto t0 = std::chrono::steady_clock::now();
    int out = -1;
    const pid_t pid = qor::bench::spawnWithOutput(argv, out);
    if (pid < 0)
        return -1;
    double ms = -1;
    std::string seen;
    char buf[256];
    ssize_t n;
    while ((n = read(out, buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("painted") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            break;
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(out);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare")
        return bare(argc, argv);

    // bench/run gives this group a display (Xvfb when there is none).
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: no X display; run it through bench/run startup\n");
        return 1;
    }

    namespace fs = std::filesystem;
    const fs::path self = fs::canonical("/proc/self/exe");
    const fs::path build = self.parent_path().parent_path();
    const fs::path site = fs::temp_directory_path() / ("quorlinth-startup-" + std::to_string(getpid()));
    const std::string install = std::string(QOR_SOURCE_DIR) + "/tools/install-site '" + build.string() + "' '" +
                                site.string() + "' >/dev/null";
    if (std::system(install.c_str()) != 0) {
        std::fprintf(stderr, "bench_startup: could not install a site\n");
        return 1;
    }
    fs::create_directories(site / "Users" / "Bench");

    unsetenv("QT_QPA_PLATFORM");

    const std::vector<std::string> app = {(site / "Quorlinth" / "quorlinth").string(), "--reader", "Bench",
                                          "--quit-after-first-paint"};
    const std::vector<std::string> plain = {self.string(), "--bare"};
    // One of each first, to warm the caches, then alternating runs.
    timeToFirstPaint(app);
    timeToFirstPaint(plain);
    std::vector<double> appMs, bareMs;
    for (int i = 0; i < 15; ++i) {
        appMs.push_back(timeToFirstPaint(app));
        bareMs.push_back(timeToFirstPaint(plain));
    }
    fs::remove_all(site);

    const double a = median(appMs), b = median(bareMs);
    std::printf("quorlinth first paint: median %.1f ms (min %.1f, max %.1f) over %zu runs\n", a,
                *std::min_element(appMs.begin(), appMs.end()), *std::max_element(appMs.begin(), appMs.end()),
                appMs.size());
    std::printf("bare Qt window:       median %.1f ms (min %.1f, max %.1f)\n", b,
                *std::min_element(bareMs.begin(), bareMs.end()), *std::max_element(bareMs.begin(), bareMs.end()));
    if (a < 0 || b <= 0) {
        std::printf("startup_vs_bare_qt nan\n");
        return 1;
    }
    std::printf("startup_vs_bare_qt %.3f\n", a / b);
    return 0;
}
