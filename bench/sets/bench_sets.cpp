// Export and import of a large drill text set (3,000 texts of 60 KB, some
// 180 MB): how long each takes, and the longest single step, which is how
// long the event loop waits at most while the progress panel runs the job.
// Side by side, the same files written one by one as the import writes
// them (created, written and synced once), and through the atomic writer
// (a temporary file, synced, renamed, and its folder synced).
//
//   bench/run sets             3,000 files of 60,000 bytes
//   bench_sets FILES BYTES     another set

#include "base/Files.h"
#include "base/TempFolder.h"
#include "sets/ImportExport.h"
#include "shell/ObjUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace qor;

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Run {
    double total = 0;
    double longest = 0;
    int steps = 0;
};

// Runs a job to its end, timing each step.
Run timeSteps(ExchangeJob& job)
{
    Run r;
    const auto start = Clock::now();
    for (bool more = true; more;) {
        const auto t = Clock::now();
        more = job.step();
        r.longest = std::max(r.longest, millis(t));
        ++r.steps;
    }
    r.total = millis(start);
    return r;
}

std::string textName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "Text %05d.txt", i);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::atoi(argv[1]) : 3000;
    const size_t bytes = argc > 2 ? static_cast<size_t>(std::atol(argv[2])) : 60000;
    TempFolder dir;
    const std::string from = dir.path() + "/from/", to = dir.path() + "/to/", out = dir.path() + "/out/";
    for (const char* kind : {"DrillText", "Tests", "Drills", "CustomOptions3"}) {
        fs::makeFolders(from + kind);
        fs::makeFolders(to + kind);
    }
    fs::makeFolders(out);
    fs::makeFolders(from + "DrillText/Big");
    std::string text(bytes, 'a');
    for (size_t i = 0; i < text.size(); i += 7)
        text[i] = ' ';
    for (int i = 0; i < files; ++i)
        fs::writeNewFile(from + "DrillText/Big/" + textName(i), text);

    AppFolders folders;
    folders.external = from;
    ObjUtils::setFolders(folders);
    SetExport exporting(SetKindId::DrillText, from);
    if (!exporting.begin("Big", out + "Big.exp")) {
        std::fprintf(stderr, "bench_sets: the export did not start: %s\n", exporting.fault().faultKey.c_str());
        return 1;
    }
    const Run exported = timeSteps(exporting);

    folders.external = to;
    ObjUtils::setFolders(folders);
    SetImport importing(SetKindId::DrillText, to);
    if (!importing.startLoad(out + "Big.exp")) {
        std::fprintf(stderr, "bench_sets: the import did not start: %s\n", importing.fault().faultKey.c_str());
        return 1;
    }
    const Run loaded = timeSteps(importing);
    if (!importing.loaded() || !importing.begin("Copy")) {
        std::fprintf(stderr, "bench_sets: the import failed: %s\n", importing.fault().faultKey.c_str());
        return 1;
    }
    const Run written = timeSteps(importing);
    if (importing.failed() || exporting.failed()) {
        std::fprintf(stderr, "bench_sets: %s%s\n", exporting.fault().faultKey.c_str(),
                     importing.fault().faultKey.c_str());
        return 1;
    }

    // The same files, one by one.
    fs::makeFolders(dir.path() + "/once");
    auto t = Clock::now();
    for (int i = 0; i < files; ++i)
        fs::writeNewFile(dir.path() + "/once/" + textName(i), text);
    fs::syncFolder(dir.path() + "/once");
    const double onceMs = millis(t);
    fs::makeFolders(dir.path() + "/atomic");
    t = Clock::now();
    for (int i = 0; i < files; ++i)
        fs::writeFileAtomic(dir.path() + "/atomic/" + textName(i), text);
    const double atomicMs = millis(t);

    std::printf("set: %d files of %zu bytes (%.1f MB)\n", files, bytes, files * static_cast<double>(bytes) / 1e6);
    std::printf("export                 %9.1f ms in %5d steps, longest step %7.1f ms\n", exported.total,
                exported.steps, exported.longest);
    std::printf("import: read, check    %9.1f ms in %5d steps, longest step %7.1f ms\n", loaded.total,
                loaded.steps, loaded.longest);
    std::printf("import: write, swap    %9.1f ms in %5d steps, longest step %7.1f ms\n", written.total,
                written.steps, written.longest);
    std::printf("files written once     %9.1f ms\n", onceMs);
    std::printf("files written atomic   %9.1f ms\n", atomicMs);
    std::printf("export_longest_step_ms %.1f\n", exported.longest);
    std::printf("import_longest_step_ms %.1f\n", std::max(loaded.longest, written.longest));
    std::printf("import_write_vs_files_written_once %.3f\n", written.total / onceMs);
    std::printf("import_write_vs_files_written_atomic %.3f\n", written.total / atomicMs);
    return 0;
}
