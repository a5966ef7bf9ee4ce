#pragma once
// Starts a program with its standard output on a pipe, for a benchmark
// that times how long the program takes to say something.

#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace qor::bench {

// The started program's id, with `readFd` the read end of its standard
// output (the caller closes it and waits for the program); -1 when it
// could not be started, with no descriptor left open.
inline pid_t spawnWithOutput(const std::vector<std::string>& argv, int& readFd)
{
    readFd = -1;
    int pipefd[2];
    if (argv.empty() || pipe(pipefd) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    if (rc != 0) {
        close(pipefd[0]);
        return -1;
    }
    readFd = pipefd[0];
    return pid;
}

}  // namespace qor::bench
