// The crash test. For each store, a child process saves the store in a loop
// with changing content, announcing each version through a pipe before it
// saves it, and is killed with SIGKILL at a random moment. After each kill:
//   - every file of the store holds what the last completed save wrote or
//     what the save in flight was writing (the test replays the announced
//     saves on a second site to know both);
//   - nothing is left beside the files but hidden temporaries of the
//     atomic writer, at most the one in flight;
//   - the application's loading path takes the store, and leaves it as it
//     was.
//
//   crash_stores [--kills N] [--seed S] [--store NAME] [--list]
//
// The seed is printed; --seed repeats the random draws (where a kill lands
// also depends on how fast the saves run). The span the kills fall in
// follows the saves' pace: wider after a child killed before its first
// save, narrower after one that made many.

#include "base/Files.h"
#include "base/TempFolder.h"
#include "testing/crash/CrashStores.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace qor::crash {
namespace {

using Clock = std::chrono::steady_clock;
using Snapshot = std::vector<std::optional<std::string>>;

struct Settings {
    int kills = 200;
    uint64_t seed = 0;
    std::string only;
    bool list = false;
};

struct Figures {
    int kills = 0;
    int beforeFirstSave = 0;  // killed before it announced a save
    int previousKept = 0;     // the save in flight was lost whole
    int newKept = 0;          // the save in flight had landed whole
    int mixed = 0;            // files of one save from different versions
    int tempsLeft = 0;
    uint64_t saves = 0;
    double seconds = 0;
    std::vector<std::string> failures;

    void fail(int kill, const std::string& what)
    {
        failures.push_back("kill " + std::to_string(kill) + ": " + what);
    }
};

Snapshot capture(const std::vector<std::string>& files)
{
    Snapshot out;
    for (const std::string& f : files) {
        std::string bytes;
        const int rc = fs::readFile(f, bytes, 64u << 20);
        if (rc == fs::kFileNotFound)
            out.emplace_back();
        else if (rc != fs::kNoErr)
            out.emplace_back("<unreadable: " + std::to_string(rc) + ">");
        else
            out.emplace_back(std::move(bytes));
    }
    return out;
}

void restore(const std::vector<std::string>& files, const Snapshot& snapshot)
{
    for (size_t i = 0; i < files.size(); ++i) {
        if (snapshot[i])
            fs::writeFileAtomic(files[i], *snapshot[i]);
        else
            fs::removeFile(files[i]);
    }
}

std::vector<std::string> foldersOf(const std::vector<std::string>& files)
{
    std::set<std::string> folders;
    for (const std::string& f : files)
        folders.insert(fs::folderPart(f));
    return {folders.begin(), folders.end()};
}

std::set<std::string> listing(const std::vector<std::string>& folders)
{
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::vector<fs::Entry> entries;
        fs::listFolder(folder, entries);
        for (const fs::Entry& e : entries)
            names.insert(folder + e.name);
    }
    return names;
}

std::string describe(const std::optional<std::string>& bytes)
{
    return bytes ? std::to_string(bytes->size()) + " bytes" : std::string("no file");
}

bool writeAll(int fd, const void* data, size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

std::vector<uint64_t> readAnnouncements(int fd)
{
    std::string bytes;
    char buf[4096];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        bytes.append(buf, static_cast<size_t>(r));
    }
    std::vector<uint64_t> out(bytes.size() / sizeof(uint64_t));
    if (!out.empty())
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(uint64_t));
    return out;
}

// The child: saves versions from `first` on until it is killed.
[[noreturn]] void saveUntilKilled(const CrashStore& store, const StoreSite& site, uint64_t first, int announce)
{
    useSite(site);
    for (uint64_t v = first;; ++v) {
        if (!writeAll(announce, &v, sizeof v))
            ::_exit(2);
        if (!store.save(site, v))
            ::_exit(3);
    }
}

Figures runStore(const CrashStore& store, int kills, uint64_t seed)
{
    Figures fig;
    const auto started = Clock::now();
    TempFolder realDir, scratchDir;
    const StoreSite real{realDir.path() + "/site/", realDir.path() + "/elsewhere/"};
    const StoreSite scratch{scratchDir.path() + "/site/", scratchDir.path() + "/elsewhere/"};
    useSite(real);
    store.prepare(real);
    useSite(scratch);
    store.prepare(scratch);
    const std::vector<std::string> realFiles = store.files(real);
    const std::vector<std::string> scratchFiles = store.files(scratch);
    const std::vector<std::string> folders = foldersOf(realFiles);

    // A few saves on both sites: they must agree byte for byte, and their
    // time sets the span the kills fall in.
    uint64_t v = 0;
    Clock::duration spent{};
    for (int i = 0; i < 4; ++i) {
        ++v;
        useSite(real);
        const bool savedReal = store.save(real, v);
        useSite(scratch);
        const auto t0 = Clock::now();
        const bool savedScratch = store.save(scratch, v);
        spent += Clock::now() - t0;
        if (!savedReal || !savedScratch) {
            fig.fail(0, "a save was refused on a fresh site");
            return fig;
        }
    }
    if (capture(realFiles) != capture(scratchFiles)) {
        fig.fail(0, "the same saves on two sites gave different bytes");
        return fig;
    }
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(spent).count() / 4;
    constexpr long kNarrowest = 300, kWidest = 500000;
    long window = std::clamp<long>(4 * static_cast<long>(perSave), kNarrowest, kWidest);

    std::mt19937_64 rng(seed);
    for (int kill = 1; kill <= kills && fig.failures.size() < 5; ++kill) {
        const Snapshot before = capture(realFiles);
        const std::set<std::string> namesBefore = listing(folders);

        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            fig.fail(kill, "no pipe");
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            fig.fail(kill, "no fork");
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            saveUntilKilled(store, real, v + 1, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const std::vector<uint64_t> announced = readAnnouncements(fds[0]);
        ::close(fds[0]);
        ++fig.kills;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fig.fail(kill, "the child ended by itself (status " + std::to_string(status) + ")");
            break;
        }
        fig.saves += announced.size();
        if (announced.empty())
            window = std::min(window * 3 / 2, kWidest);
        else if (announced.size() > 8)
            window = std::max(window * 3 / 4, kNarrowest);

        // What the files may hold: the state before the save in flight, and
        // the state after it.
        useSite(scratch);
        Snapshot previous = before, next = before;
        for (size_t i = 0; i < announced.size(); ++i) {
            if (i + 1 == announced.size())
                previous = capture(scratchFiles);
            store.save(scratch, announced[i]);
        }
        if (!announced.empty()) {
            next = capture(scratchFiles);
            v = announced.back();
        }

        if (store.recover) {
            useSite(real);
            store.recover(real);
        }
        const Snapshot actual = capture(realFiles);
        bool tookNew = false, tookPrevious = false;
        for (size_t f = 0; f < realFiles.size(); ++f) {
            if (actual[f] == next[f]) {
                tookNew = tookNew || next[f] != previous[f];
            } else if (actual[f] == previous[f]) {
                tookPrevious = true;
            } else {
                fig.fail(kill, realFiles[f] + " holds " + describe(actual[f]) + ", neither the last save (" +
                                   describe(previous[f]) + ") nor the one in flight (" + describe(next[f]) + ")");
            }
        }
        if (announced.empty())
            ++fig.beforeFirstSave;
        else if (tookNew && tookPrevious) {
            ++fig.mixed;
            if (store.recover)
                fig.fail(kill, "its files come from two saves");
        }
        else if (tookPrevious || previous == next)
            ++fig.previousKept;
        else
            ++fig.newKept;
        if (actual != next)
            restore(scratchFiles, actual);

        int newTemps = 0;
        for (const std::string& name : listing(folders)) {
            if (namesBefore.count(name) || std::find(realFiles.begin(), realFiles.end(), name) != realFiles.end())
                continue;
            if (fs::lastComponent(name).rfind(".qtmp", 0) == 0)
                ++newTemps;
            else
                fig.fail(kill, "left " + name);
        }
        fig.tempsLeft += newTemps;
        if (newTemps > store.temporaries)
            fig.fail(kill, std::to_string(newTemps) + " temporaries left by one kill");

        useSite(real);
        if (const std::string why = store.load(real); !why.empty())
            fig.fail(kill, "loading refused it: " + why);
        else if (capture(realFiles) != actual)
            fig.fail(kill, "loading changed the store");
    }
    // The temporaries the kills left, once they are older than the one
    // write in flight could be: the next save clears them.
    if (fig.failures.empty() && fig.tempsLeft > 0) {
        const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        for (const std::string& name : listing(folders))
            if (fs::lastComponent(name).rfind(".qtmp", 0) == 0)
                ::utimensat(AT_FDCWD, name.c_str(), old, AT_SYMLINK_NOFOLLOW);
        useSite(real);
        // As the application's next start: its first save into a folder
        // clears what was left there.
        fs::forgetClearedFoldersForTesting();
        store.save(real, ++v);
        for (const std::string& name : listing(folders))
            if (fs::lastComponent(name).rfind(".qtmp", 0) == 0)
                fig.fail(fig.kills, "the next save left the temporary " + name);
    }
    fig.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return fig;
}

bool parse(int argc, char** argv, Settings& s)
{
    std::random_device device;
    s.seed = (uint64_t{device()} << 32) ^ device();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue)
            s.kills = std::atoi(argv[++i]);
        else if (arg == "--seed" && hasValue)
            s.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--store" && hasValue)
            s.only = argv[++i];
        else if (arg == "--list")
            s.list = true;
        else
            return false;
    }
    return s.kills > 0;
}

int run(int argc, char** argv)
{
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: crash_stores [--kills N] [--seed S] [--store NAME] [--list]\n");
        return 2;
    }
    const std::vector<CrashStore>& stores = crashStores();
    if (settings.list) {
        for (const CrashStore& s : stores)
            std::printf("%s\n", s.name.c_str());
        return 0;
    }
    std::printf("crash test: %d kills per store, seed %llu (--seed %llu repeats the draws)\n",
                settings.kills, static_cast<unsigned long long>(settings.seed),
                static_cast<unsigned long long>(settings.seed));
    std::printf("%-26s %6s %7s %10s %10s %8s %6s %6s %8s\n", "store", "kills", "saves", "kept last", "kept new",
                "unsaved", "mixed", "temps", "seconds");
    int ran = 0, failed = 0, totalKills = 0;
    const auto started = Clock::now();
    for (size_t i = 0; i < stores.size(); ++i) {
        const CrashStore& store = stores[i];
        if (!settings.only.empty() && store.name != settings.only)
            continue;
        ++ran;
        const Figures fig = runStore(store, settings.kills, settings.seed + 0x9E3779B97F4A7C15ull * (i + 1));
        totalKills += fig.kills;
        std::printf("%-26s %6d %7llu %10d %10d %8d %6d %6d %8.1f  %s\n", store.name.c_str(), fig.kills,
                    static_cast<unsigned long long>(fig.saves), fig.previousKept, fig.newKept, fig.beforeFirstSave,
                    fig.mixed, fig.tempsLeft, fig.seconds, fig.failures.empty() ? "ok" : "FAILED");
        for (const std::string& f : fig.failures)
            std::printf("    %s\n", f.c_str());
        std::fflush(stdout);
        if (!fig.failures.empty())
            ++failed;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no store named \"%s\" (--list names them)\n", settings.only.c_str());
        return 2;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("%d stores, %d kills, %.1f s: %s (seed %llu)\n", ran, totalKills, seconds,
                failed ? "FAILED" : "all passed", static_cast<unsigned long long>(settings.seed));
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace qor::crash

int main(int argc, char** argv) { return qor::crash::run(argc, argv); }
