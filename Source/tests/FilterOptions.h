#pragma once
// The results filter: which scores the result views, the graphs and the
// exports list, kept per reader in the 1200-byte file "filter":
//
//   offset    0  view BRS record      68 bytes (seven 32-bit values, 40 reserved)
//   offset   68  view filter record  532 bytes (five 32-bit values, two 256-byte names)
//   offset  600  export BRS record    68 bytes
//   offset  668  export filter record 532 bytes
//
// All integers little-endian. Reading trusts nothing: only a plain file is
// read (never through a link), and only its first 1200 bytes; a record the
// file does not hold whole keeps its defaults, names get a terminator at
// their last byte, and a view option outside 1-3 reads as 2. The file is
// written whole and atomically, and never over something that could not be
// read (a link, a folder, a pipe).

#include "users/GlobalOptions.h"
#include "users/ScoreRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

inline constexpr const char* kFilterFileName = "filter";

struct ResultsFilter {
    int32_t viewOption = 2; // 1 all results, 2 self-paced, 3 forced-speed
    int32_t excludeRepeatedCanceledFS = 1;
    int32_t alwaysMatchBRS = 1;
    int32_t bUsePartialNameSP = 0;
    int32_t bUsePartialNameFS = 0;
    std::string partialNameSP = "Level 03"; // at most 255 bytes
    std::string partialNameFS = "Level 03";

    static constexpr size_t kSize = 532;
    static constexpr size_t kNameField = 256;
    std::string encode() const;
    // False when fewer than 532 bytes are given (out keeps its defaults).
    static bool decode(std::string_view bytes, ResultsFilter& out);

    bool operator==(const ResultsFilter&) const = default;
};

// A span of local calendar days that the result views and graphs keep to;
// either end may be open. It belongs to the reader's session: the file's
// records have no place for it, and it is cleared when the reader changes.
struct DateRange {
    std::optional<int64_t> from;  // the first second listed (since 2001)
    std::optional<int64_t> until; // the first second no longer listed

    bool any() const { return from.has_value() || until.has_value(); }
    // Whether a score's time (truncated to whole seconds) lies in the span.
    bool contains(double seconds) const;
    // The days `first` to `last` (each year, month 1-12, day), inclusive.
    struct Day {
        int year = 2001;
        int month = 1;
        int day = 1;
    };
    static DateRange ofDays(std::optional<Day> first, std::optional<Day> last);
    // The first second of a local day, since 2001.
    static int64_t startOfDay(const Day& day);

    bool operator==(const DateRange&) const = default;
};

class FilterOptions {
public:
    static constexpr size_t kFileSize = 2 * (BrsRequirements::kSize + ResultsFilter::kSize);

    static FilterOptions& instance();

    // Loads the reader's file (a missing one is created with the defaults;
    // the BRS records' defaults are the site record's defaults).
    void load(const std::string& filterPath);
    // Reload for a new reader: external folder (ending in "/") and name.
    void userChanged(const std::string& externalFolder, std::string_view user);
    void setDefaults();

    // The view and export records. The BRS getters first copy the site's
    // requirements as they are now (`site`) in when the matching filter
    // record says to.
    BrsRequirements getViewSelfPacedValues(const BrsRequirements& site);
    ResultsFilter getViewFilterValues() const { return m_viewFilter; }
    BrsRequirements getExportSelfPacedValues(const BrsRequirements& site);
    ResultsFilter getExportFilterValues() const { return m_exportFilter; }
    // Each setter writes the file; false when it could not, or when the file
    // could not be read at the last load (the values stay in memory).
    bool saveViewSelfPacedValues(const BrsRequirements& v);
    bool saveViewFilterValues(const ResultsFilter& v);
    bool saveExportSelfPacedValues(const BrsRequirements& v);
    bool saveExportFilterValues(const ResultsFilter& v);
    // Sets the view or export pair at once and writes the file once.
    bool saveView(const BrsRequirements& brs, const ResultsFilter& filter);
    bool saveExport(const BrsRequirements& brs, const ResultsFilter& filter);

    // The date range of the result views and graphs (see DateRange).
    const DateRange& viewDateRange() const { return m_viewDates; }
    void setViewDateRange(const DateRange& range) { m_viewDates = range; }

    // The file's bytes for the records held.
    std::string encode() const;
    // Reads the records from the bytes (see above).
    void decode(std::string_view bytes);
    const std::string& path() const { return m_path; }

private:
    bool save();

    std::string m_path;
    bool m_writable = true;  // the last load found a plain file, or none
    BrsRequirements m_viewBrs;
    ResultsFilter m_viewFilter;
    BrsRequirements m_exportBrs;
    ResultsFilter m_exportFilter;
    DateRange m_viewDates;
};

// A filtered copy of a reader's scores for a result view (type 1), an
// export (2) or a graph (4); any other type lists every score. Views and
// graphs then keep to the view date range; the list's BRS is the reader's,
// whatever the range.
class FilteredScoresList {
public:
    enum Type { kView = 1, kExport = 2, kGraph = 4 };

    FilteredScoresList(int type, const std::vector<ScoreRecord>& scores, const BrsRequirements& site,
                       FilterOptions& filter);

    int count() const { return static_cast<int>(m_list.size()); }
    const ScoreRecord* getScoreAtIndex(int index) const;
    const std::vector<ScoreRecord>& scores() const { return m_list; }
    int getCurrentUserBRS() const { return m_BRS; }
    bool isValidStory(std::string_view story, std::string_view set) const;

private:
    // The lists of the three view options, in file order.
    void listAll(int type, const std::vector<ScoreRecord>& scores);
    void listSelfPaced(int type, const std::vector<ScoreRecord>& scores, const ResultsFilter& f,
                       const BrsRequirements& brs);
    void listForced(int type, const std::vector<ScoreRecord>& scores, const ResultsFilter& f);
    static bool leftOutOfGraph(int type, const ScoreRecord& s);

    std::vector<ScoreRecord> m_list;
    int m_BRS = 0;
};

} // namespace qor
