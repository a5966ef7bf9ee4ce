/*
 * Keeps each reader's results filter and builds the filtered score lists that views, exports and
 * graphs show. FilterOptions is one shared instance holding four records (view and export BRS and
 * filter) plus a session-only date range. load reads the file's fixed-size prefix, and decode
 * fills each record on its own, leaving any short record at its defaults. Each setter calls save,
 * which writes the whole encoded file. FilteredScoresList reads those records through the getters,
 * picks one of three listing passes by the view option, and then trims views and graphs to the
 * date range.
 */
#include "tests/FilterOptions.h"

#include "base/Files.h"
#include "base/Record.h"
#include "tests/ScoresList.h"

#include "base/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qor {

namespace {

bool contains(const std::string& name, const std::string& part)
{
    // The match is case-sensitive, and an empty part matches every name, since find of an empty
    // string returns 0.
    return name.find(part) != std::string::npos;
}

} // namespace

// --- the date range --------------------------------------------------------------------------

bool DateRange::contains(double seconds) const
{
    // A NaN or infinite time counts as second 0, and truncation goes toward zero, so 12.9 becomes
    // 12 and -0.5 becomes 0.
    const int64_t t = std::isfinite(seconds) ? static_cast<int64_t>(std::trunc(seconds)) : 0;
    // The span is half-open: from is inclusive and until exclusive, and an absent end places no
    // limit.
    return (!from || t >= *from) && (!until || t < *until);
}

int64_t DateRange::startOfDay(const Day& day)
{
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so Day's 1-12 month is shifted down by
    // one.
    tm.tm_year = day.year - 1900;
    tm.tm_mon = day.month - 1;
    tm.tm_mday = day.day;
    // A value of -1 lets mktime decide for itself whether daylight saving applies on that local
    // date.
    tm.tm_isdst = -1;
    // mktime gives Unix seconds, and the subtraction rebases them onto the 2001 scale that scores
    // use.
    return static_cast<int64_t>(std::mktime(&tm)) - kUnixTo2001;
}

DateRange DateRange::ofDays(std::optional<Day> first, std::optional<Day> last)
{
    DateRange r;
    if (first)
        r.from = startOfDay(*first);
    if (last)
        r.until = startOfDay({last->year, last->month, last->day + 1});
    return r;
}

// --- the filter record -----------------------------------------------------------------------

std::string ResultsFilter::encode() const
{
    // Five int32 fields sit at offsets 0-16, then two 256-byte names at 20 and 276; 20 + 2 × 256 =
    // 532, which is kSize.
    RecordWriter w(kSize);
    w.i32(0, viewOption);
    w.i32(4, excludeRepeatedCanceledFS);
    w.i32(8, alwaysMatchBRS);
    w.i32(12, bUsePartialNameSP);
    w.i32(16, bUsePartialNameFS);
    w.str(20, kNameField, partialNameSP);
    w.str(20 + kNameField, kNameField, partialNameFS);
    return w.toString();
}

bool ResultsFilter::decode(std::string_view bytes, ResultsFilter& out)
{
    // Short input leaves out untouched, so a caller that ignores false keeps what it had.
    if (bytes.size() < kSize)
        return false;
    RecordReader r(bytes);
    out.viewOption = r.i32(0);
    // Any option outside 1-3 is read as 2 (self-paced).
    if (out.viewOption < 1 || out.viewOption > 3)
        out.viewOption = 2;
    out.excludeRepeatedCanceledFS = r.i32(4);
    out.alwaysMatchBRS = r.i32(8);
    out.bUsePartialNameSP = r.i32(12);
    out.bUsePartialNameFS = r.i32(16);
    out.partialNameSP = r.str(20, kNameField);
    out.partialNameFS = r.str(20 + kNameField, kNameField);
    return true;
}

// --- the reader's filter file ----------------------------------------------------------------

FilterOptions& FilterOptions::instance()
{
    // A function-local static is built on the first call and shared by every later caller.
    static FilterOptions shared;
    return shared;
}

void FilterOptions::setDefaults()
{
    // Both BRS records start from the global defaults, not from the site's current values.
    m_viewBrs = GlobalOptions::getBRSDefaults();
    m_exportBrs = GlobalOptions::getBRSDefaults();
    m_viewFilter = ResultsFilter{};
    m_exportFilter = ResultsFilter{};
    // decode calls this, so each load or reader change also clears the session date range.
    m_viewDates = DateRange{};
}

std::string FilterOptions::encode() const
{
    std::string out;
    out.reserve(kFileSize);
    // The order must match decode's offsets: view BRS, view filter, export BRS, export filter.
    out += m_viewBrs.encode();
    out += m_viewFilter.encode();
    out += m_exportBrs.encode();
    out += m_exportFilter.encode();
    return out;
}

void FilterOptions::decode(std::string_view bytes)
{
    // Defaults come first so that any record the bytes do not hold whole keeps them.
    setDefaults();
    constexpr size_t brs = BrsRequirements::kSize;
    constexpr size_t filter = ResultsFilter::kSize;
    // A record that runs past the end gets an empty view, and its decode then fails. With a
    // 700-byte input, records at 0, 68 and 600 are read, but the export filter needs 668 + 532 =
    // 1200 bytes and keeps its defaults.
    auto part = [&](size_t off, size_t n) {
        return off + n <= bytes.size() ? bytes.substr(off, n) : std::string_view();
    };
    BrsRequirements b;
    if (BrsRequirements::decode(part(0, brs), b))
        m_viewBrs = b;
    ResultsFilter f;
    if (ResultsFilter::decode(part(brs, filter), f))
        m_viewFilter = f;
    if (BrsRequirements::decode(part(brs + filter, brs), b))
        m_exportBrs = b;
    f = ResultsFilter{};
    if (ResultsFilter::decode(part(2 * brs + filter, filter), f))
        m_exportFilter = f;
}

void FilterOptions::load(const std::string& filterPath)
{
    m_path = filterPath;
    // Resetting the flag before the read means an earlier unreadable path does not block saving to
    // a new one.
    m_writable = true;
    std::string bytes;
    // The records are the file's first 1200 bytes; anything after them is
    // not the filter's.
    const int status = fs::readFilePrefix(filterPath, bytes, kFileSize, fs::Links::Refuse);
    // A missing file is created at once with the defaults.
    if (status == fs::kFileNotFound) {
        setDefaults();
        save();
        return;
    }
    if (status != fs::kNoErr) {
        // A link, a folder or a pipe: the defaults, and it is left as it is.
        m_writable = false;
        setDefaults();
        return;
    }
    // No length check is needed here; decode copes with a short prefix record by record.
    decode(bytes);
}

void FilterOptions::userChanged(const std::string& externalFolder, std::string_view user)
{
    // The path is externalFolder/Users/<user>/filter.
    load(fs::joinPath(fs::joinPath(fs::joinPath(externalFolder, "Users"), user), kFilterFileName));
}

bool FilterOptions::save()
{
    // Nothing is written before the first load or after a load that found a non-plain file.
    if (m_path.empty() || !m_writable)
        return false;
    return fs::writeFileAtomic(m_path, encode(), fs::kFileMode) == fs::kNoErr;
}

BrsRequirements FilterOptions::getViewSelfPacedValues(const BrsRequirements& site)
{
    // The copy of the site values changes only memory; it reaches the file at the next save.
    if (m_viewFilter.alwaysMatchBRS)
        m_viewBrs = site;
    return m_viewBrs;
}

BrsRequirements FilterOptions::getExportSelfPacedValues(const BrsRequirements& site)
{
    if (m_exportFilter.alwaysMatchBRS)
        m_exportBrs = site;
    return m_exportBrs;
}

bool FilterOptions::saveViewSelfPacedValues(const BrsRequirements& v)
{
    m_viewBrs = v;
    return save();
}

bool FilterOptions::saveViewFilterValues(const ResultsFilter& v)
{
    m_viewFilter = v;
    return save();
}

bool FilterOptions::saveExportSelfPacedValues(const BrsRequirements& v)
{
    m_exportBrs = v;
    return save();
}

bool FilterOptions::saveExportFilterValues(const ResultsFilter& v)
{
    m_exportFilter = v;
    return save();
}

bool FilterOptions::saveView(const BrsRequirements& brs, const ResultsFilter& filter)
{
    m_viewBrs = brs;
    m_viewFilter = filter;
    return save();
}

bool FilterOptions::saveExport(const BrsRequirements& brs, const ResultsFilter& filter)
{
    m_exportBrs = brs;
    m_exportFilter = filter;
    return save();
}

// --- filtered lists --------------------------------------------------------------------------

FilteredScoresList::FilteredScoresList(int type, const std::vector<ScoreRecord>& scores,
                                       const BrsRequirements& site, FilterOptions& filter)
{
    // The BRS is computed before the empty check, so getCurrentUserBRS has a value even when there
    // are no scores.
    m_BRS = baseReadingSpeed(scores, site);
    if (scores.empty())
        return;
    const bool exporting = type == kExport;
    // Any other type goes down the option-1 path and lists every score.
    const bool known = type == kView || type == kExport || type == kGraph;
    const ResultsFilter f = exporting ? filter.getExportFilterValues() : filter.getViewFilterValues();
    // These getters are not const: they may copy site into the shared FilterOptions records.
    const BrsRequirements brs =
        exporting ? filter.getExportSelfPacedValues(site) : filter.getViewSelfPacedValues(site);
    // An option outside 1-3 (possible through the setters) reaches the default case and lists
    // nothing.
    switch (known ? f.viewOption : 1) {
    case 1:
        listAll(type, scores);
        break;
    case 2:
        listSelfPaced(type, scores, f, brs);
        break;
    case 3:
        listForced(type, scores, f);
        break;
    default:
        break;
    }
    // The date range is applied after the option pass, and only for views and graphs; exports
    // ignore it.
    const DateRange& dates = filter.viewDateRange();
    if ((type == kView || type == kGraph) && dates.any())
        std::erase_if(m_list, [&](const ScoreRecord& s) { return !dates.contains(s.seconds); });
}

bool FilteredScoresList::leftOutOfGraph(int type, const ScoreRecord& s)
{
    return type == kGraph && s.percent == -1;  // a graph shows completed tests only
}

void FilteredScoresList::listAll(int type, const std::vector<ScoreRecord>& scores)
{
    for (const ScoreRecord& s : scores)
        if (!leftOutOfGraph(type, s))
            m_list.push_back(s);
}

void FilteredScoresList::listSelfPaced(int type, const std::vector<ScoreRecord>& scores, const ResultsFilter& f,
                                       const BrsRequirements& brs)
{
    // Repeat exclusion here follows the BRS record, not the filter's forced-speed flag.
    const bool noRepeats = flagOn(brs.bExcludeRepeatCancelled);
    StorySet listed;
    listed.reserve(scores.size());
    for (const ScoreRecord& s : scores) {
        if (f.bUsePartialNameSP && !contains(s.name, f.partialNameSP))
            continue;
        // A repeat is a story already in the list, whatever its kind.
        if (noRepeats && !listed.insert(StoryKey(s)).second)
            continue;
        // The story key is claimed before the mode and speed checks, so a story whose first score
        // is rejected here still blocks its later scores.
        if (!s.normalMode || !passesSpeedAndPercent(s, brs))
            continue;
        // Scores with percent -1 are dropped when repeats are excluded, and also on graphs.
        if (s.percent == -1 && (noRepeats || leftOutOfGraph(type, s)))
            continue;
        m_list.push_back(s);
    }
}

void FilteredScoresList::listForced(int type, const std::vector<ScoreRecord>& scores, const ResultsFilter& f)
{
    StorySet listed;
    listed.reserve(scores.size());
    for (const ScoreRecord& s : scores) {
        // The forced list takes only scores that are not in normal mode.
        if (s.normalMode)
            continue;
        if (f.bUsePartialNameFS && !contains(s.name, f.partialNameFS))
            continue;
        // Only scores that passed the name test claim a story key here.
        if (f.excludeRepeatedCanceledFS && !listed.insert(StoryKey(s)).second)
            continue;
        if (!leftOutOfGraph(type, s))
            m_list.push_back(s);
    }
}

const ScoreRecord* FilteredScoresList::getScoreAtIndex(int index) const
{
    // Any index out of range gives nullptr rather than failing.
    if (index < 0 || index >= count())
        return nullptr;
    return &m_list[static_cast<size_t>(index)];
}

bool FilteredScoresList::isValidStory(std::string_view story, std::string_view set) const
{
    // This is a linear scan over the filtered list, so stories that were filtered out do not
    // count.
    return std::any_of(m_list.begin(), m_list.end(),
                       [&](const ScoreRecord& s) { return sameStory(s, story, set); });
}

} // namespace qor
