/*
 * Runs a call in a forked child and returns the low eight bits of its result as the exit status.
 * The parent polls every 10 ms for up to seconds*100 polls. On a timeout it sends SIGKILL and
 * reaps the child.
 */
#include "base/ChildRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace qor {

std::optional<int> runInChild(const std::function<int()>& call, int seconds)
{
    pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::alarm(static_cast<unsigned>(seconds) + 1);  // in case the parent goes first
        ::_exit(call() & 0xFF);
    }
    int status = 0;
    const long stepNanos = 10'000'000;
    // With seconds = 3 this gives 300 polls of 10 ms plus the cost of each waitpid. With zero or
    // negative seconds the loop never runs and the child is killed at once.
    for (long waited = 0; waited < static_cast<long>(seconds) * 100; ++waited) {
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        if (r < 0)
            return std::nullopt;
        struct timespec step {0, stepNanos};
        ::nanosleep(&step, nullptr);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

}  // namespace qor
