// Results of a whole site, measured on a site made fresh in a temporary
// folder: 2,000 readers with 50 scores each, in 40 classes.
//   - brs_summary_ms: the base reading speed summary of every reader;
//   - class_summary_ms: the same for the members of one class, the classes
//     file read and cleaned first, as the chooser does;
//   - export_all_ms: the export of every reader's results, written;
//   - export_vs_cat: that export against `cat` of all the score files
//     (goal: at most 3).
// Each figure is the best of several interleaved runs.
#include "base/Files.h"
#include "base/TempFolder.h"
#include "tests/FilterOptions.h"
#include "tests/ResultsModels.h"
#include "tests/ResultsText.h"
#include "tests/ScoresList.h"
#include "users/Classes.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using qor::ScoreRecord;

constexpr int kReaders = 2000;
constexpr int kScoresEach = 50;
constexpr int kClasses = 40;
constexpr int kRuns = 5;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Runs a program with its output thrown away; the wall time in ms, or a
// negative value when it failed.
double runTool(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto t0 = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    double t = msSince(t0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? t : -1;
}

struct Rng {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint32_t below(uint32_t n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 16) % n;
    }
};

std::string readerName(int i)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "Reader %04d", i);
    return buf;
}

// A reader's history: mostly self-paced tests of the first set, some
// forced-speed ones, a few cancelled, a few repeated.
std::vector<ScoreRecord> history(Rng& rng)
{
    std::vector<ScoreRecord> out;
    double t = 7.0e8 + rng.below(1000000);
    for (int k = 0; k < kScoresEach; ++k) {
        ScoreRecord s;
        const int level = 1 + static_cast<int>(rng.below(12));
        s.name = "Level " + std::string(level < 10 ? "0" : "") + std::to_string(level) + " Story " +
                 std::to_string(1 + rng.below(10));
        s.setName = rng.below(5) ? "# Comprehension Test Set 1" : "# SAT-ACT Prep Test Set";
        s.speed = 150 + static_cast<int>(rng.below(600));
        s.percent = rng.below(20) == 0 ? -1 : 40 + static_cast<int>(rng.below(61));
        s.seconds = t;
        s.normalMode = rng.below(4) != 0;
        if (!s.normalMode) {
            s.optionSet = "# Standard Option Set";
            s.option = "Two Words Flashing";
        }
        t += 3600.0 * (1 + rng.below(72));
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace

int main()
{
    qor::TempFolder dir;
    const std::string external = dir.path() + "/";
    qor::fs::makeFolders(external + "Users/Admin");
    qor::fs::makeFolder(external + "Saved");
    qor::GlobalOptions site(external, 3);
    Rng rng;
    std::vector<std::string> readers;
    std::vector<std::string> scoreFiles;
    for (int i = 1; i <= kReaders; ++i) {
        const std::string name = readerName(i);
        qor::fs::makeFolder(external + "Users/" + name);
        qor::ScoresList(external, name).addScores(history(rng));
        readers.push_back(name);
        scoreFiles.push_back(external + "Users/" + name + "/" + qor::kScoresFileName);
    }
    // The classes file: 40 classes of 50 readers each.
    qor::QorAdmin admin(external, 3);
    {
        qor::Classes classes(admin);
        classes.init();
        for (int c = 0; c < kClasses; ++c)
            classes.addClass("Class " + std::to_string(c + 1));
        for (int i = 0; i < kReaders; ++i)
            classes.addUser(readers[static_cast<size_t>(i)], i % kClasses);
        if (!classes.updateClasses()) {
            std::fprintf(stderr, "bench_results: the classes file was not written\n");
            return 1;
        }
    }

    qor::FilterOptions filter;
    filter.load(external + "Users/Admin/filter");
    qor::ScoresFileStore store(external, site);
    const qor::ResultsSource source{&store, &site, &filter};

    std::vector<std::string> catArgs{"cat"};
    catArgs.insert(catArgs.end(), scoreFiles.begin(), scoreFiles.end());
    std::vector<std::string> firstClass;
    double cat = 1e30, summary = 1e30, classSummary = 1e30, exportAll = 1e30;
    size_t exportBytes = 0, summaryLines = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double c = runTool(catArgs);
        if (c < 0) {
            std::fprintf(stderr, "bench_results: cat failed\n");
            return 1;
        }
        cat = std::min(cat, c);

        auto t0 = Clock::now();
        summaryLines = qor::brsSummaryLines(source, readers, {}).size();
        summary = std::min(summary, msSince(t0));

        // A class's summary as the chooser gives it: the classes file read
        // and cleaned, then the members' base reading speeds.
        t0 = Clock::now();
        qor::Classes classes(admin);
        classes.init();
        firstClass = classes.membersOf("Class 1");
        qor::brsSummaryLines(source, firstClass, {});
        classSummary = std::min(classSummary, msSince(t0));

        t0 = Clock::now();
        const qor::ReadersExport e = qor::exportReadersResults(source, readers, qor::ExportFormat::Tab);
        const qor::ExportWrite w = qor::writeResultsExport(external + "Saved/all.txt", e.bytes, external);
        exportAll = std::min(exportAll, msSince(t0));
        exportBytes = e.bytes.size();
        if (w.outcome != qor::ExportOutcome::Written) {
            std::fprintf(stderr, "bench_results: the export was not written\n");
            return 1;
        }
    }
    std::printf("site: %d readers x %d scores in %d classes (%zu in the first); export %zu bytes, %zu "
                "summary lines\n",
                kReaders, kScoresEach, kClasses, firstClass.size(), exportBytes, summaryLines);
    std::printf("cat of the score files: %.1f ms\n", cat);
    std::printf("class_summary_ms %.1f\n", classSummary);
    std::printf("brs_summary_ms %.1f\n", summary);
    std::printf("export_all_ms %.1f\n", exportAll);
    std::printf("export_vs_cat %.2f\n", exportAll / cat);
    return 0;
}
