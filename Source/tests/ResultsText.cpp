/*
 * Turns score records into the result lines the panels list and into export text in three formats,
 * and writes an export where the user chooses unless that place lies in the site's data.
 * resultLine and ResultsExport both read a score's date and time through scoreLocalTime, so both
 * show the same local clock. A ResultsExport writes its title line when it is built, then addScore
 * appends one line per score, with the reader's name in front when `withUser` is set.
 * exportResultsWhereChosen asks for a target, builds the bytes and writes them through
 * writeResultsExport, which uses isDataPath to refuse data paths; after each refusal or failure it
 * alerts and asks again.
 */
#include "tests/ResultsText.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace qor {

namespace {

void appendInt(std::string& out, int value)
{
    // Sixteen characters hold any int's digits and sign.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

// Two digits, zero-padded; a wider value as it is.
void append2(std::string& out, int value)
{
    if (value >= 0 && value < 10)
        out += '0';
    appendInt(out, value);
}

// Pads to four digits: 7 gains three zeros ("0007"), 42 two, 2001 none; negatives and values above
// 9999 are written as they are.
void append4(std::string& out, int value)
{
    for (int limit : {1000, 100, 10})
        if (value >= 0 && value < limit)
            out += '0';
    appendInt(out, value);
}

// "%02d/%02d/%04d" and "%02d:%02d".
void appendDate(std::string& out, const LocalTimeFields& t)
{
    append2(out, t.month);
    out += '/';
    append2(out, t.day);
    out += '/';
    append4(out, t.year);
}

void appendIsoDate(std::string& out, const LocalTimeFields& t)
{
    append4(out, t.year);
    out += '-';
    append2(out, t.month);
    out += '-';
    append2(out, t.day);
}

void appendTime(std::string& out, const LocalTimeFields& t)
{
    append2(out, t.hour);
    out += ':';
    append2(out, t.minute);
}

} // namespace

// --- the result line -------------------------------------------------------------------------

uint32_t scoreShownSeconds(double seconds)
{
    // Non-finite, zero and negative seconds all show as 0, and values past the uint32 range clamp
    // to its top, so the cast below cannot overflow.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    if (seconds >= 4294967295.0)
        return UINT32_MAX;
    return static_cast<uint32_t>(seconds);
}

LocalTimeFields scoreLocalTime(double seconds)
{
    // Score seconds count from 2001, and kUnixTo2001 moves them to Unix time; in UTC, 10 days
    // shows as 01/11/2001 00:00, in the process's local zone otherwise.
    time_t t = static_cast<time_t>(static_cast<int64_t>(scoreShownSeconds(seconds)) + kUnixTo2001);
    std::tm tm{};
    // A failed conversion gives zero fields, shown as 00/00/0000 00:00.
    if (!::localtime_r(&t, &tm))
        return {0, 0, 0, 0, 0};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::string percentText(int percent)
{
    // -1 marks a score without a comprehension figure.
    if (percent == -1)
        return "---";
    char buf[16];
    // Right-aligned in three places: 80 becomes " 80", hence the two spaces in "Comprehension
    // Score =  80%".
    std::snprintf(buf, sizeof buf, "%3d", percent);
    return buf;
}

std::string readModeText(const ScoreRecord& score)
{
    if (score.normalMode)
        return "Self-Paced (Non-Flashing)";
    // Paced tests name their option set and option, taken from the score as they stand.
    return "Paced Flashing (Option Set => " + score.optionSet + ") (Option => " + score.option + ")";
}

std::string resultLine(const ScoreRecord& score)
{
    const LocalTimeFields t = scoreLocalTime(score.seconds);
    std::string out = "Words/Min = ";
    appendInt(out, score.speed);
    out += "; Comprehension Score = ";
    out += percentText(score.percent);
    out += "%; Date = ";
    appendDate(out, t);
    out += "; Time = ";
    appendTime(out, t);
    out += "; Read Mode = ";
    out += readModeText(score);
    out += "; Story Set = ";
    out += score.setName;
    out += "; Story Name = ";
    out += score.name;
    return out;
}

// --- the export ------------------------------------------------------------------------------

ResultsExport::ResultsExport(ExportFormat format, bool withUser) : m_format(format), m_withUser(withUser)
{
    // The title order is the column order addScore writes.
    static constexpr const char* kTitles[] = {"Words/Min", "Comprehension Score", "Date",      "Time",
                                              "Read Mode", "Story Set",           "Story Name"};
    // Only the CSV export starts with the UTF-8 byte order mark.
    if (m_format == ExportFormat::CsvUtf8)
        m_out = "\xEF\xBB\xBF";
    if (m_withUser) {
        m_out += "User Name";
        delimiter();
    }
    for (size_t i = 0; i < std::size(kTitles); ++i) {
        if (i)
            delimiter();
        m_out += kTitles[i];
    }
    endLine();
}

void ResultsExport::delimiter()
{
    switch (m_format) {
    case ExportFormat::Semicolon:
        m_out += ';';
        break;
    case ExportFormat::Tab:
        m_out += '\t';
        break;
    case ExportFormat::CsvUtf8:
        m_out += ',';
        break;
    }
}

void ResultsExport::endLine()
{
    // CSV lines end in CR LF, the other formats in CR alone.
    m_out += m_format == ExportFormat::CsvUtf8 ? "\r\n" : "\r";
}

void ResultsExport::number(int value)
{
    appendInt(m_out, value);
}

// A name field: Mac OS Roman text (or UTF-8 when `macRoman` is false) in
// the export's encoding, unable to break its line.
void ResultsExport::field(std::string_view text, bool macRoman)
{
    // Semicolon and tab exports stay Mac OS Roman; their own delimiter, CR and LF become spaces,
    // so a name can neither split a field nor end the line.
    if (m_format != ExportFormat::CsvUtf8) {
        const char delim = m_format == ExportFormat::Tab ? '\t' : ';';
        const std::string encoded = macRoman ? std::string(text) : utf8ToMacRomanLossy(text);
        for (char c : encoded)
            m_out += (c == delim || c == '\r' || c == '\n') ? ' ' : c;
        return;
    }
    const std::string utf8 = macRoman ? macRomanToUtf8(text) : std::string(text);
    // CSV quotes a field holding a comma, quote, CR or LF and doubles inner quotes: a"b becomes
    // "a""b".
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        m_out += utf8;
        return;
    }
    m_out += '"';
    for (char c : utf8) {
        if (c == '"')
            m_out += '"';
        m_out += c;
    }
    m_out += '"';
}

void ResultsExport::addScore(std::string_view userUtf8, const ScoreRecord& s)
{
    const bool csv = m_format == ExportFormat::CsvUtf8;
    if (m_withUser) {
        // The same reader's name is encoded once for all of their lines.
        if (m_userField.empty() || userUtf8 != m_userName) {
            m_userName = std::string(userUtf8);
            std::string saved = std::move(m_out);
            m_out.clear();
            field(userUtf8, false);
            m_userField = std::move(m_out);
            m_out = std::move(saved);
        }
        m_out += m_userField;
        delimiter();
    }
    number(s.speed);
    delimiter();
    // CSV writes the bare number, the other formats the padded " 80"; a missing figure is "---" in
    // every format.
    if (s.percent == -1)
        m_out += "---";
    else if (csv)
        number(s.percent);
    else
        m_out += percentText(s.percent);
    delimiter();
    const LocalTimeFields t = scoreLocalTime(s.seconds);
    // CSV dates are 2001-01-11, the others 01/11/2001.
    if (csv)
        appendIsoDate(m_out, t);
    else
        appendDate(m_out, t);
    delimiter();
    appendTime(m_out, t);
    delimiter();
    if (s.normalMode) {
        m_out += "Self-Paced (Non-Flashing)";
    } else {
        // The paced mode text carries the score's option names, so it goes through field() as Mac
        // OS Roman like the story names.
        field(readModeText(s), true);
    }
    delimiter();
    field(s.setName, true);
    delimiter();
    field(s.name, true);
    endLine();
}

void ResultsExport::addScores(std::string_view userUtf8, const std::vector<ScoreRecord>& scores)
{
    for (const ScoreRecord& s : scores)
        addScore(userUtf8, s);
}

std::string ResultsExport::ofOneReader(ExportFormat format, const std::vector<ScoreRecord>& scores)
{
    ResultsExport e(format, false);
    // No user column, so the empty name is never written.
    e.addScores({}, scores);
    return e.take();
}

std::string ResultsExport::ofReaders(ExportFormat format, const std::vector<ReaderScores>& readers)
{
    ResultsExport e(format, true);
    for (const ReaderScores& r : readers)
        e.addScores(r.user, r.scores);
    return e.take();
}

// --- where an export may go ------------------------------------------------------------------

namespace {

std::string parentOf(const std::string& path)
{
    // "/a/b" gives "/a"; "/a" and a path without a slash give "", which physicalPath reads as the
    // root.
    size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// The physical form of a path: absolute, "." and ".." taken out, links in
// its folders followed (the last component too when `followLast`); parts
// that do not exist are taken as written.
std::string physicalPath(const std::string& path, bool followLast)
{
    std::string absolute = path;
    if (absolute.empty() || absolute[0] != '/') {
        char cwd[PATH_MAX];
        // Relative paths are taken from the current folder; if that cannot be read, the path is
        // taken from the root.
        absolute = (::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string()) + "/" + path;
    }
    std::vector<std::string> parts;
    for (size_t start = 0; start <= absolute.size();) {
        size_t end = absolute.find('/', start);
        if (end == std::string::npos)
            end = absolute.size();
        // Empty parts from doubled or trailing slashes are skipped.
        if (end > start)
            parts.push_back(absolute.substr(start, end - start));
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == ".")
            continue;
        if (part == "..") {
            // ".." drops the last part of what is resolved so far; above the root it stays at the
            // root.
            out = parentOf(out);
            continue;
        }
        std::string next = out + "/" + part;
        // Each prefix is resolved in turn, so a link at any level is followed; a prefix realpath
        // cannot resolve, such as one that does not exist, is kept as written.
        if (i + 1 < parts.size() || followLast) {
            char resolved[PATH_MAX];
            if (::realpath(next.c_str(), resolved))
                next = resolved;
        }
        // A prefix that resolves to "/" is kept empty so the next join does not give "//".
        out = next == "/" ? std::string() : next;
    }
    return out.empty() ? "/" : out;
}

} // namespace

bool isDataPath(const std::string& target, const std::string& externalFolder)
{
    // The site folder is resolved fully and given a trailing slash, so "/site" does not match
    // "/site2/...".
    std::string external = physicalPath(externalFolder, true);
    if (external != "/")
        external += '/';
    const std::string t = physicalPath(target, false);
    // The target must lie strictly below the site folder; its first part below it is then
    // compared, ignoring case, with the data folder and file names, e.g. "/site/users/x" gives
    // "users".
    if (t.size() <= external.size() || t.compare(0, external.size(), external) != 0)
        return false;
    const std::string rest = t.substr(external.size());
    const std::string first = rest.substr(0, rest.find('/'));
    for (const char* name : kDataFolders)
        if (equalIgnoringCase(first, name))
            return true;
    for (const char* name : kDataFiles)
        if (equalIgnoringCase(first, name))
            return true;
    return false;
}

ExportWrite writeResultsExport(const std::string& target, std::string_view bytes,
                               const std::string& externalFolder)
{
    // A data path is refused before anything is written.
    if (isDataPath(target, externalFolder))
        return {ExportOutcome::Refused, fs::kAccessDenied};
    // Any status other than kNoErr is reported as Failed with that status.
    int status = fs::writeFileAtomic(target, bytes, fs::kFileMode);
    if (status != fs::kNoErr)
        return {ExportOutcome::Failed, status};
    return {};
}

bool exportResultsWhereChosen(const std::function<std::string(const std::string& start)>& choose,
                              const std::string& folder, const std::function<std::string()>& build,
                              const std::string& externalFolder)
{
    for (;;) {
        // An empty choice ends the loop without writing; each try starts in the same folder and
        // builds the bytes afresh.
        const std::string target = choose(folder);
        if (target.empty())
            return false;
        const ExportWrite w = writeResultsExport(target, build(), externalFolder);
        if (w.outcome == ExportOutcome::Written)
            return true;
        if (w.outcome == ExportOutcome::Refused) {
            // A refused target gets a general warning; a failed write names the target.
            QorAlert::message(MessageTables::localizedString("ExportTargetRefused", table::kError), kAlertOK,
                              kSeverityWarning);
        } else {
            QorAlert::message(
                formatMessage(MessageTables::localizedString("ExportNotSaved", table::kError), {target}),
                kAlertOK, kSeverityWarning);
        }
    }
}

} // namespace qor
