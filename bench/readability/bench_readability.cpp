// Readability statistics over a 20 MB English text made fresh in a
// temporary folder (varied sentences with numbers, sums of money, times,
// abbreviations, hyphenated words and "@" names):
//   - the whole run of quorlinth-stats (start, read, convert, count, every
//     figure, JSON) against GNU style on the same file, and against the npm
//     package text-readability when it can be installed;
//   - the engine alone, in this process;
//   - the peak resident memory of quorlinth-stats, against the file's size.
// style and text-readability count in their own ways; their word counts
// are printed beside ours to show how much of the file each counted.
#include "base/Files.h"
#include "base/TempFolder.h"
#include "readability/ReadabilityReport.h"
#include "readability/ReadabilityStatistics.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

// posix_spawnp is handed this process's environment, so each tool runs with the same PATH and
// variables as the benchmark.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// 20 MiB, that is 20,971,520 bytes. The fixture is cut to exactly this size, and the MB/s figures
// divide by it.
constexpr size_t kTextBytes = 20u * 1024 * 1024;
// quorlinth-stats and the in-process engine each run this many times, and the best time is kept.
// style runs only twice.
constexpr int kRuns = 3;
// Upper bound for style, the npm install and the node run. A run past it is killed and counts as
// failed.
constexpr int kSlowToolSeconds = 300;

// Wall-clock seconds, as a double, from t0 to now on the steady clock.
double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct ToolRun {
    double seconds = -1; // negative: the tool failed or could not start
    // The child's ru_maxrss, which Linux gives in kilobytes. It stays 0 unless the tool exited
    // with status 0.
    long peakKilobytes = 0;
};

// Runs a program with its standard output going to `out` (or nowhere);
// waits at most `limit` seconds.
ToolRun runTool(std::vector<std::string> args, const std::string& out = "/dev/null", int limit = 0)
{
    // posix_spawnp needs mutable char* pointing into args, which is taken by value so the strings
    // outlive the spawn, ending with a null entry.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is created or truncated as `out`, and standard error is always discarded, so
    // only stdout can be parsed afterwards.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto t0 = Clock::now();
    pid_t pid = 0;
    // The program is looked up on PATH. A nonzero rc means it never started, and the ToolRun keeps
    // seconds at -1.
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ToolRun run;
    if (rc != 0)
        return run;
    int status = 0;
    struct rusage ru {};
    for (;;) {
        // With no limit, wait4 blocks until the child ends. With a limit, WNOHANG returns 0 while
        // the child runs, and the loop polls every 20 ms. A time from a limited run is therefore
        // only as fine as that poll.
        pid_t done = wait4(pid, &status, limit > 0 ? WNOHANG : 0, &ru);
        if (done == pid)
            break;
        if (done < 0)
            return run;
        if (secondsSince(t0) > limit) {
            kill(pid, SIGKILL);
            // The killed child is reaped so it does not linger, and the run is reported as failed.
            wait4(pid, &status, 0, &ru);
            return run;
        }
        usleep(20000);
    }
    // Only a normal exit with status 0 gives a time and a peak. A nonzero exit or death by signal
    // leaves seconds at -1.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.seconds = secondsSince(t0);
        run.peakKilobytes = ru.ru_maxrss;
    }
    return run;
}

// A small fast generator, so the fixture is the same on every run.
struct Rng {
    // Any nonzero seed keeps a shift-and-xor state from collapsing to zero. This fixed one makes
    // every process build the same sequence.
    uint64_t s = 0x2545F4914F6CDD1Dull;
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // Returns bits 16 to 47 of the new 64-bit state.
        return static_cast<uint32_t>(s >> 16);
    }
    // Result in 0..n-1 by modulo, so n must be nonzero.
    uint32_t below(uint32_t n) { return next() % n; }
    // N is taken from the array's type, so each list can grow without a separate count.
    template <size_t N> const char* pick(const char* const (&list)[N]) { return list[below(N)]; }
};

const char* const kNouns[] = {
    "teacher",  "river",      "committee", "garden",   "engine",      "library",     "window",
    "neighbor", "experiment", "lantern",   "mountain", "newspaper",   "orchestra",   "bicycle",
    "harbor",   "question",   "telescope", "village",  "caf\xC3\xA9", "opportunity", "storm",
    "kitchen",  "map",        "ticket",    "island",   "farmer"};
const char* const kAdjectives[] = {"quiet",   "remarkable",   "old",        "bright",     "complicated",
                                   "narrow",  "generous",     "unexpected", "small",      "enormous",
                                   "careful", "na\xC3\xAFve", "ordinary",   "well-known", "long-term",
                                   "green",   "independent",  "tired"};
const char* const kVerbs[] = {"opened",    "described", "carried",    "noticed",  "repaired",
                              "measured",  "painted",   "questioned", "followed", "remembered",
                              "organized", "watched",   "lost",       "found"};
const char* const kNames[] = {"Marla", "Tobias", "Ines", "Oswin", "Perpetua", "Dmitri", "Hazel", "Quentin"};
const char* const kTitles[] = {"Mr.", "Mrs.", "Dr.", "Ms.", "Sr."};
const char* const kMonths[] = {"Jan.", "Feb.", "Aug.", "Oct.", "Nov.", "Dec.", "Sept.", "March", "May"};
const char* const kLinks[] = {"and", "but", "because", "although", "while", "so"};

// One sentence of the fixture.
void sentence(Rng& r, std::string& out)
{
    // Each call draws fresh from the generator, so two noun() calls in one sentence usually give
    // different nouns.
    auto noun = [&] { return std::string(r.pick(kNouns)); };
    auto adj = [&] { return std::string(r.pick(kAdjectives)); };
    auto verb = [&] { return std::string(r.pick(kVerbs)); };
    auto name = [&] {
        // A name is marked with "@" now and then, as where it first appears.
        return std::string(r.below(6) == 0 ? "@" : "") + r.pick(kNames);
    };
    // A coin toss picks the range: 1..60 (days, small counts) or 1..9000. For example, below(2)
    // giving 1 leads to 1 + below(60).
    auto number = [&] { return std::to_string(1 + r.below(r.below(2) ? 60 : 9000)); };
    // Values 0 to 8 pick the nine patterns with abbreviations, numbers, questions, quotes and
    // possessives, each about one time in ten. 9 gives the short "It was ..." sentence.
    switch (r.below(10)) {
    case 0:
        out += "On " + std::string(r.pick(kMonths)) + " " + number() + ", " + name() + " bought " + number() +
               " tickets for $" + std::to_string(r.below(90)) + "." + std::to_string(10 + r.below(90)) + ".";
        break;
    case 1:
        out += std::string(r.pick(kTitles)) + " " + name() + " arrived at " +
               std::to_string(1 + r.below(12)) + ":" + std::to_string(10 + r.below(50)) + " a.m. and " +
               verb() + " the " + adj() + " " + noun() + ".";
        break;
    case 2:
        out += "Was the " + noun() + " really as " + adj() + " as the " + noun() + "?";
        break;
    case 3:
        out += "The " + adj() + " " + noun() + " " + verb() + " the " + adj() + " " + noun() + "; nobody " +
               verb() + " it " + r.pick(kLinks) + " the " + noun() + " was " + adj() + ".";
        break;
    case 4:
        out += name() + " said that the " + noun() + " was famous in the U.S. and in Washington D.C. too!";
        break;
    case 5:
        out += "In " + std::to_string(1850 + r.below(170)) + " the " + noun() + " grew by " +
               std::to_string(r.below(40)) + "." + std::to_string(r.below(10)) + " percent: a " + adj() +
               " result, e.g. for the " + noun() + ".";
        break;
    case 6:
        // A number with a thousands comma, such as "47,318": 1..99, then 100..999.
        out += "About " + std::to_string(1 + r.below(99)) + "," + std::to_string(100 + r.below(900)) +
               " people " + verb() + " the twenty-one " + noun() + "s, the " + noun() + "'s " + noun() +
               " and the " + noun() + "s' " + noun() + ".";
        break;
    case 7:
        out += "\"Don't " + std::string(r.pick(kVerbs)) + " the " + noun() + ",\" " + name() +
               " whispered, \"it is " + adj() + ".\"";
        break;
    case 8:
        out += "The " + noun() + " and the " + noun() + " of the " + adj() + " " + noun() + " " + verb() +
               " " + "the " + std::to_string(1 + r.below(30)) + (r.below(2) ? "st" : "nd") + " " + noun() +
               " " + r.pick(kLinks) + " " + name() + " " + verb() + " a " + adj() + " " + noun() +
               " near the " + noun() + ".";
        break;
    default:
        out += "It was " + adj() + ".";
        break;
    }
}

// Builds paragraphs of 3 to 8 sentences, joined by single spaces and each ended by a blank line,
// until the size reaches kTextBytes.
std::string makeText()
{
    Rng r;
    std::string text;
    text.reserve(kTextBytes + 512);
    while (text.size() < kTextBytes) {
        const int sentences = 3 + static_cast<int>(r.below(6));
        for (int i = 0; i < sentences; ++i) {
            if (i)
                text += ' ';
            sentence(r, text);
        }
        text += "\n\n";
    }
    // The last paragraph overshoots, and truncation to exactly kTextBytes can end the file
    // mid-sentence or inside a multi-byte character.
    text.resize(kTextBytes);
    return text;
}

// Parses capture group 1 of the first match of pattern. When nothing matches it returns -1, which
// main prints and compares as "no count".
long long wordsIn(const std::string& output, const char* pattern)
{
    std::smatch m;
    if (std::regex_search(output, m, std::regex(pattern)))
        return std::stoll(m[1]);
    return -1;
}

// Reports to stderr and gives the exit status, so main can write `return fail(...)`.
int fail(const char* what)
{
    std::fprintf(stderr, "bench_readability: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The child that writes the fixture, so that this process stays small
    // while the tools run: a spawned program's peak memory counts the pages
    // of the process it was spawned from.
    if (argc == 3 && std::strcmp(argv[1], "--write-fixture") == 0)
        return qor::fs::writeFileAtomic(argv[2], makeText()) == qor::fs::kNoErr ? 0 : 1;

    qor::TempFolder dir;
    const std::string path = dir / "fixture.txt";
    // The fixture is written by this same binary in a fresh child through /proc/self/exe, which is
    // Linux-specific. Only that child's exit status is checked.
    if (runTool({"/proc/self/exe", "--write-fixture", path}).seconds < 0)
        return fail("could not write the fixture");

    // quorlinth-stats, whole runs.
    const std::string ourOut = dir / "ours.json";
    ToolRun ours;
    // Starts high so the first run's time always becomes the minimum. The peak takes the maximum
    // over runs instead.
    ours.seconds = 1e9;
    for (int r = 0; r < kRuns; ++r) {
        // QOR_STATS_TOOL must be defined at build time as the tool's path. The JSON goes to
        // ours.json, and each run overwrites it.
        ToolRun run = runTool({QOR_STATS_TOOL, "--json", path}, ourOut);
        if (run.seconds < 0)
            return fail("quorlinth-stats failed");
        ours.seconds = std::min(ours.seconds, run.seconds);
        ours.peakKilobytes = std::max(ours.peakKilobytes, run.peakKilobytes);
    }
    std::string ourJson;
    // Reads at most 1 MiB of output and ignores the result. An empty or unreadable file makes
    // ourWords -1, and the check at the end then fails.
    qor::fs::readFile(ourOut, ourJson, 1 << 20);
    // Matches our JSON's `"words": N`, with a space after the colon.
    const long long ourWords = wordsIn(ourJson, "\"words\": ([0-9]+)");

    // style (Debian package diction).
    const std::string styleOut = dir / "style.txt";
    double style = 1e9;
    for (int r = 0; r < 2; ++r) {
        ToolRun run = runTool({"style", path}, styleOut, kSlowToolSeconds);
        if (run.seconds < 0)
            return fail("style failed (is the package diction installed?)");
        style = std::min(style, run.seconds);
    }
    std::string styleText;
    qor::fs::readFile(styleOut, styleText, 1 << 20);
    // style's report is searched for the first "N words," to read its count.
    const long long styleWords = wordsIn(styleText, "([0-9]+) words,");

    // text-readability (npm), installed into the benchmark build's folder.
    const std::string npmDir = qor::fs::folderPart(QOR_STATS_TOOL) + "../../npm-text-readability";
    double npm = -1;
    long long npmWords = -1;
    const char* npmNote = "";
    // The install's own outcome is ignored. The second exists() decides whether text-readability
    // is measured.
    if (!qor::fs::exists(npmDir + "/node_modules/text-readability/package.json"))
        runTool(
            {"npm", "install", "--prefix", npmDir, "--no-audit", "--no-fund", "--silent", "text-readability"},
            "/dev/null", kSlowToolSeconds);
    if (qor::fs::exists(npmDir + "/node_modules/text-readability/package.json")) {
        const std::string script = npmDir + "/run.mjs";
        // The script is rewritten on every run. It prints one JSON line with the package's word
        // count and figures, so the node run also covers computing them.
        qor::fs::writeFileAtomic(
            script,
            "import rs from 'text-readability';\n"
            "import { readFileSync } from 'fs';\n"
            "const text = readFileSync(process.argv[2], 'utf8');\n"
            "console.log(JSON.stringify({words: rs.lexiconCount(text), sentences: rs.sentenceCount(text),\n"
            "  fleschKincaid: rs.fleschKincaidGrade(text), ease: rs.fleschReadingEase(text),\n"
            "  colemanLiau: rs.colemanLiauIndex(text), ari: rs.automatedReadabilityIndex(text)}));\n");
        const std::string npmOut = dir / "npm.json";
        // Node runs once, not best of several, so its time includes startup and one cold read.
        ToolRun run = runTool({"node", script, path}, npmOut, kSlowToolSeconds);
        npm = run.seconds;
        if (npm < 0) {
            npmNote = "did not finish (or failed)";
        } else {
            std::string json;
            qor::fs::readFile(npmOut, json, 1 << 20);
            // JSON.stringify puts no space after the colon, hence a different pattern than for our
            // output.
            npmWords = wordsIn(json, "\"words\":([0-9]+)");
        }
    } else {
        npmNote = "could not be installed";
    }

    // The engine alone, on the same bytes (UTF-8 made Mac OS Roman first).
    auto lists = std::make_shared<qor::WordLists>();
    // The engine needs the word lists that ship in Resources/wrds beside the tool, the same ones
    // the tool uses.
    if (qor::loadWordListFile(qor::fs::folderPart(QOR_STATS_TOOL) + "Resources/wrds", *lists) !=
        qor::fs::kNoErr)
        return fail("no word lists beside quorlinth-stats");
    std::string text;
    // Reads at most kTextBytes, which is the whole fixture.
    if (qor::fs::readFile(path, text, kTextBytes) != qor::fs::kNoErr)
        return fail("could not read the fixture");
    double engine = 1e9;
    int32_t words = 0;
    for (int r = 0; r < kRuns; ++r) {
        // Each run converts a fresh copy, because the conversion works in place. The copy happens
        // before t0, so it is not timed.
        std::string bytes = text;
        auto t0 = Clock::now();
        // The conversion returns the new length, and the string is cut to it before counting.
        bytes.resize(qor::toStatisticsBytes(bytes.data(), bytes.size(), qor::TextEncoding::Utf8));
        qor::TextStats stats;
        stats.analyze(bytes, lists);
        qor::ReadabilityFigures f = qor::readabilityFigures(stats);
        engine = std::min(engine, secondsSince(t0));
        // The word count from the last run is compared with the tool's count at the end.
        words = f.words;
    }

    const double mib = static_cast<double>(kTextBytes) / (1024.0 * 1024.0);
    // Converts kilobytes to bytes. For example, 30,000 KB gives 30,720,000 bytes, and 30,720,000 /
    // 20,971,520 ≈ 1.46 times the file.
    const double peak = static_cast<double>(ours.peakKilobytes) * 1024.0;
    std::printf("fixture: %zu bytes, %d words (the engine in this process)\n", kTextBytes, words);
    std::printf("engine_ms %.1f  (convert, count, every figure)\n", engine * 1e3);
    std::printf("quorlinth_stats_ms %.1f  (whole run, --json), %lld words\n", ours.seconds * 1e3, ourWords);
    std::printf("style_ms %.1f  (whole run), %lld words by its count\n", style * 1e3, styleWords);
    if (npm >= 0)
        std::printf("text_readability_ms %.1f  (node, whole run), %lld words by its count\n", npm * 1e3,
                    npmWords);
    else
        std::printf("text_readability: %s\n", npmNote);
    std::printf("stats_peak_rss_bytes %.0f  (%.2f times the file)\n", peak, peak / kTextBytes);
    // The timing lines above are printed first. The ratio lines below appear only when the tool
    // and the engine counted the same number of words.
    if (ourWords != words)
        return fail("quorlinth-stats did not count the whole file");
    std::printf("engine_mb_per_s %.1f\n", mib / engine);
    std::printf("stats_mb_per_s %.1f\n", mib / ours.seconds);
    std::printf("stats_peak_rss_vs_size %.2f\n", peak / kTextBytes);
    // Below 1 means quorlinth-stats finished faster than style.
    std::printf("stats_vs_style %.3f\n", ours.seconds / style);
    if (npm >= 0)
        std::printf("stats_vs_text_readability %.3f\n", ours.seconds / npm);
    return 0;
}
