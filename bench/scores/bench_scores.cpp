// Score store benchmark: a reader with 20,000 scores. It times opening the
// store (reading and converting "Testres3m.db") with the base reading
// speed, the base reading speed alone, and each filtered list type, side
// by side with libplist parsing the same file and nothing else.
//
//   bench/run scores           20,000 scores
//   bench_scores COUNT         another count

#include "base/Files.h"
#include "base/TempFolder.h"
#include "tests/FilterOptions.h"
#include "tests/ScoresList.h"

#include <plist/plist.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace qor;

namespace {

// Wall-clock milliseconds of one call to f, on the steady clock.
double millis(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The median of several runs.
double median(int runs, const std::function<void()>& f)
{
    // Every run is timed separately and sorted, so one slow outlier, such as a cold cache, does
    // not move the result.
    std::vector<double> t;
    for (int i = 0; i < runs; ++i)
        t.push_back(millis(f));
    std::sort(t.begin(), t.end());
    // With 9 runs this is index 4, the fifth fastest. With an even count it takes the upper of the
    // two middle values.
    return t[t.size() / 2];
}

// Each score depends only on its index, so the store is the same every time. For example, i = 0
// gives speed 150, percent -1, the SAT-ACT set and not normal mode, while i = 1 gives 187, 63,
// Comprehension Test Set 1 and normal mode.
std::vector<ScoreRecord> history(int n)
{
    std::vector<ScoreRecord> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ScoreRecord s;
        s.speed = 150 + (i * 37) % 900;
        s.percent = i % 17 == 0 ? -1 : 50 + (i * 13) % 51;
        // Times rise by a little over an hour per score, so the history is in time order.
        s.seconds = 700000000.0 + i * 3600.25;
        s.name = "Level " + std::to_string(3 + i % 10) + " Story " + std::to_string(1 + i % 40) + " A Day at the Fair";
        s.setName = i % 5 == 0 ? "# SAT-ACT Prep Test Set" : "# Comprehension Test Set 1";
        s.normalMode = i % 3 != 0;
        if (!s.normalMode) {
            s.optionSet = "# Standard Options";
            s.option = "Single words, 200 wpm";
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    // Any count below 1, including text that atoi reads as 0, becomes 1.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int runs = 9;
    TempFolder dir;
    const std::string path = dir.path() + "/Testres3m.db";
    {
        ScoresList list(path);
        if (!list.addScores(history(n))) {
            std::fprintf(stderr, "bench_scores: the store could not be written\n");
            return 1;
        }
    }
    std::string bytes;
    // Kept only to print the store's size.
    fs::readFile(path, bytes, 1 << 30);
    const BrsRequirements site;

    // Every timed lambda adds its result here. Returning `sink == -1` makes that work feed the
    // exit status, which is 0 unless the sum is exactly -1.
    int sink = 0;
    const double plistMs = median(runs, [&] {
        std::string file;
        fs::readFile(path, file, 1 << 30);
        plist_t root = nullptr;
        // Parses the store's XML text with libplist, then frees it. This is the baseline for a
        // parse with no conversion into scores.
        plist_from_xml(file.c_str(), static_cast<uint32_t>(file.size()), &root);
        sink += root != nullptr;
        plist_free(root);
    });
    const double loadMs = median(runs, [&] {
        ScoresList list(path);
        sink += list.count();
    });
    const double loadBrsMs = median(runs, [&] {
        ScoresList list(path);
        sink += list.getCurrentUserBRS(site);
    });
    // One loaded store is shared by the BRS and filtered-list timings. Its count is checked first,
    // so those timings cover all n scores.
    const ScoresList loaded(path);
    if (loaded.count() != n) {
        std::fprintf(stderr, "bench_scores: read %d scores of %d\n", loaded.count(), n);
        return 1;
    }
    int brs = 0;
    const double brsMs = median(runs, [&] { brs = loaded.getCurrentUserBRS(site); });
    FilterOptions& filter = FilterOptions::instance();
    // The filter is loaded from the temporary folder, the same file on every run.
    filter.load(dir.path() + "/filter");
    struct Listed {
        int type;
        const char* name;
        double ms = 0;
        int count = 0;
    };
    std::vector<Listed> lists = {{FilteredScoresList::kView, "view"},
                                 {FilteredScoresList::kExport, "export"},
                                 {FilteredScoresList::kGraph, "graph"}};
    for (Listed& l : lists)
        l.ms = median(runs, [&] {
            FilteredScoresList fl(l.type, loaded.scores(), site, filter);
            l.count = fl.count();
        });

    std::printf("store: %d scores, %zu bytes; BRS %d\n", n, bytes.size(), brs);
    std::printf("libplist parse alone   %8.2f ms\n", plistMs);
    std::printf("load (ScoresList)      %8.2f ms\n", loadMs);
    std::printf("load + BRS             %8.2f ms\n", loadBrsMs);
    std::printf("BRS alone              %8.3f ms\n", brsMs);
    for (const Listed& l : lists)
        std::printf("filtered list %-8s %8.3f ms (%d scores)\n", l.name, l.ms, l.count);
    std::printf("brs_ms_20k %.3f\n", brsMs);
    // Divides load plus BRS by the bare libplist parse. For example, 60 ms against 20 ms prints
    // 3.000.
    std::printf("scores_load_vs_plist_parse %.3f\n", loadBrsMs / plistMs);
    return sink == -1;
}
