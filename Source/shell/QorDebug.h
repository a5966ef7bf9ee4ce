#pragma once
// The diagnostic log: lines appended to "QorDebug.txt", on the reader's
// desktop when there is one. The file is opened for appending and closed
// again for each line. When the desktop cannot take the line (no desktop
// folder, or something that is no plain file in the log's place), the line
// goes to "QorDebug.txt" in the current reader's folder, else in the
// external folder; nothing happens when none of them can be written.

#include <string>

namespace qor {

class QorDebug {
public:
    // Starts logging to the log file on the desktop (the platform layer
    // resolves the folder; "" when there is no desktop, and the log then
    // goes to the next place that can take it). Also routes the
    // foundation's log lines here.
    static void setLogFile(const std::string& path);
    // Stops logging (tests).
    static void stopLogging();
    static const std::string& logFile();
    // The current reader's folder ("" before a logon), the first place the
    // log goes when the desktop cannot take it.
    static void setReaderFolder(const std::string& folder);

    static void LogMessage(const char* message);
    // "%s (%d)", cut to 511 characters.
    static void LogMessage(const char* message, int error);
    // UTF-8 text, written in Mac OS Roman.
    static void LogString(const std::string& text);
};

}  // namespace qor
