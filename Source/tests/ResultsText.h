#pragma once
// The text forms of scores: the result line that the results view and the
// removal panel list, and the results export, a delimited text file of one
// reader's or several readers' scores.
//
// The result line and the ";" and tab exports are Mac OS Roman, as the
// scores hold their names; the exports end each line with a carriage
// return. A field never breaks its line: in those two formats a delimiter,
// CR or LF inside a name becomes a space. "CSV (UTF-8)" quotes such fields
// instead (RFC 4180: comma, CRLF, a field in double quotes when it holds a
// comma, a quote, CR or LF, its quotes doubled), begins with the UTF-8
// byte-order mark so that spreadsheets take it as UTF-8, and writes dates
// as YYYY-MM-DD, which no spreadsheet reads the wrong way round.
//
// An export is written atomically and never inside the data folders of the
// external folder: a reader's score file or the site settings cannot be
// overwritten by choosing them as the target.

#include "users/ScoreRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// A score's time as local calendar fields.
struct LocalTimeFields {
    int year = 2001;
    int month = 1; // 1-12
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// The seconds since 2001 a score shows: truncated to whole seconds and held
// within 0 .. 2^32-1 (a damaged time reads as 0).
uint32_t scoreShownSeconds(double seconds);
// The local date and time of a score's seconds (as shown).
LocalTimeFields scoreLocalTime(double seconds);

// "%3d", or "---" for a cancelled test (-1).
std::string percentText(int percent);
// "Self-Paced (Non-Flashing)", or "Paced Flashing (Option Set => S) (Option => O)".
std::string readModeText(const ScoreRecord& score);

// "Words/Min = 312; Comprehension Score =  80%; Date = 03/14/2008; Time =
// 09:05; Read Mode = Self-Paced (Non-Flashing); Story Set = ...; Story Name
// = ...", Mac OS Roman, without a line end.
std::string resultLine(const ScoreRecord& score);

enum class ExportFormat : uint8_t {
    Semicolon, // Mac OS Roman, ";" between fields, CR line ends
    Tab,       // Mac OS Roman, tab between fields, CR line ends
    CsvUtf8,   // RFC 4180, UTF-8
};

// One reader's scores for an export of several readers; the name is UTF-8.
struct ReaderScores {
    std::string user;
    std::vector<ScoreRecord> scores;
};

// Builds an export: the header, then one line per score.
class ResultsExport {
public:
    // `withUser`: the export of several readers, whose lines begin with the
    // reader's name.
    ResultsExport(ExportFormat format, bool withUser);

    void addScores(std::string_view userUtf8, const std::vector<ScoreRecord>& scores);
    void addScore(std::string_view userUtf8, const ScoreRecord& score);
    const std::string& bytes() const { return m_out; }
    std::string take() { return std::move(m_out); }

    // The export of one reader, of several.
    static std::string ofOneReader(ExportFormat format, const std::vector<ScoreRecord>& scores);
    static std::string ofReaders(ExportFormat format, const std::vector<ReaderScores>& readers);

private:
    void field(std::string_view text, bool macRoman);
    void delimiter();
    void endLine();
    void number(int value);

    ExportFormat m_format;
    bool m_withUser;
    std::string m_out;
    std::string m_userField; // the last reader's name, encoded once
    std::string m_userName;
};

// The data folders of an external folder, and the application folder
// installed in it: no export may be written into them or over them.
inline constexpr const char* kDataFolders[] = {"Users",   "Tests",   "DrillText", "Drills",    "CustomOptions3",
                                               "Courses", "Library", "Quorlinth"};
inline constexpr const char* kDataFiles[] = {"globalConfig", "classes"};

// True when `target` is, or lies inside, one of the data folders or files
// of `externalFolder`. Links and "." or ".." in either path are resolved
// first, and the data names compare ignoring case, so that no spelling of
// a path reaches them.
bool isDataPath(const std::string& target, const std::string& externalFolder);

enum class ExportOutcome : uint8_t { Written, Refused, Failed };
struct ExportWrite {
    ExportOutcome outcome = ExportOutcome::Written;
    int status = 0; // the file status of a failed write
};

// Writes an export atomically, unless the target is a data path.
ExportWrite writeResultsExport(const std::string& target, std::string_view bytes,
                               const std::string& externalFolder);

// Writes an export where the reader chooses: `choose` is given the folder to
// start in and answers the target ("" when the reader cancels). A refused
// target is said ("ExportTargetRefused"), a failed write ("ExportNotSaved"),
// and the reader is asked again. True once written.
bool exportResultsWhereChosen(const std::function<std::string(const std::string& start)>& choose,
                              const std::string& folder, const std::function<std::string()>& build,
                              const std::string& externalFolder);

} // namespace qor
