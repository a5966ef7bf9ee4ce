/*
 * Keeps the log state in function-local statics. Each line is written by opening the first place
 * that takes it, appending the line and a newline, and closing again, so no descriptor stays open
 * between lines. Nothing is written until setLogFile() turns logging on, and stopLogging() turns
 * it off again. Every text entry point funnels into appendLine().
 */
#include "shell/QorDebug.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "shell/ObjUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace qor {

namespace {

constexpr const char* kLogName = "QorDebug.txt";

std::string& path()
{
    static std::string p;
    return p;
}

bool& logging()
{
    static bool on = false;
    return on;
}

std::string& readerFolder()
{
    static std::string f;
    return f;
}

// Opens a log file for appending: never through a link, never waiting on
// a pipe.
int openLog(const std::string& file)
{
    if (file.empty())
        return -1;
    // O_NOFOLLOW refuses a symbolic link as the last path component. O_NONBLOCK makes opening a
    // FIFO that has no reader fail at once instead of waiting. The 0666 mode is narrowed by the
    // umask.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    // Anything that opens but is not a regular file, such as a FIFO or a device, is closed and
    // skipped, so the caller moves on to the next place.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The desktop's log, else the reader's, else the external folder's.
int openFirstLog()
{
    // Each fallback is tried only when the one before gave no descriptor, whether because its
    // folder is unset or because the open failed.
    int fd = path().empty() ? -1 : openLog(path());
    if (fd < 0 && !readerFolder().empty())
        fd = openLog(fs::joinPath(readerFolder(), kLogName));
    if (fd < 0) {
        std::string external = ObjUtils::externalPath();
        if (!external.empty())
            fd = openLog(fs::joinPath(external, kLogName));
    }
    return fd;
}

void appendLine(std::string_view text)
{
    if (!logging())
        return;
    int fd = openFirstLog();
    if (fd < 0)
        return;
    std::string line(text);
    line.push_back('\n');
    // The write's result is dropped and a short write is not retried.
    ssize_t ignored = ::write(fd, line.data(), line.size());
    (void)ignored;
    ::close(fd);
}

}  // namespace

void QorDebug::setLogFile(const std::string& p)
{
    path() = p;
    logging() = true;
    // The foundation's lines go through LogString, so they are converted exactly as direct calls
    // are.
    setLogSink([](std::string_view line) { LogString(std::string(line)); });
}

const std::string& QorDebug::logFile()
{
    return path();
}

void QorDebug::stopLogging()
{
    logging() = false;
    // The reader folder and the foundation's sink stay set. The sink keeps calling in, but
    // appendLine drops its lines while logging is off.
    path().clear();
}

void QorDebug::setReaderFolder(const std::string& folder)
{
    readerFolder() = folder;
}

void QorDebug::LogMessage(const char* message)
{
    appendLine(message ? message : "");
}

void QorDebug::LogMessage(const char* message, int error)
{
    char buf[512];
    // A null message prints as empty: (nullptr, 5) logs " (5)".
    std::snprintf(buf, sizeof buf, "%s (%d)", message ? message : "", error);
    appendLine(buf);
}

void QorDebug::LogString(const std::string& text)
{
    appendLine(utf8ToMacRomanLossy(text));
}

}  // namespace qor
