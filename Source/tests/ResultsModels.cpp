/*
 * Provides the models behind the results views, graphs, exports and removal dialog, all reading
 * scores through a ResultsSource that holds the score store, the site and the filter. The view,
 * graph and single-reader export paths pass a reader's scores through FilteredScoresList with
 * their own kind (kView, kGraph, kExport); the multi-reader export builds the same filtered list
 * from the scores it has already read. Lines are formatted by resultLine and converted from Mac OS
 * Roman to UTF-8. ClearResultsModel reads the reader's unfiltered ScoresList from the external
 * folder, asks a yes/no question before each removal, and rereads the list afterwards.
 */
#include "tests/ResultsModels.h"

#include "base/Encoding.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "tests/ResultsText.h"
#include "tests/ScoresList.h"

#include <algorithm>

namespace qor {

// --- the source ------------------------------------------------------------------------------

std::vector<ScoreRecord> ResultsSource::all(const std::string& user) const
{
    // A source without a score store yields no scores.
    return scores ? scores->scores(user) : std::vector<ScoreRecord>();
}

FilteredScoresList ResultsSource::filtered(int type, const std::string& user) const
{
    return FilteredScoresList(type, all(user), site->brsValues(), *filter);
}

int ResultsSource::brs(const std::string& user) const
{
    return baseReadingSpeed(all(user), site->brsValues());
}

std::string brsText(int brs)
{
    // A speed of 0 or below is shown as "Undetermined".
    return brs > 0 ? std::to_string(brs) + " Words/Minute" : std::string("Undetermined");
}

std::string dateRangeText(const DateRange& range)
{
    auto day = [](int64_t seconds) {
        return ObjUtils::formatDateDT(scoreShownSeconds(static_cast<double>(seconds)));
    };
    // The last day listed is the one before the first second no longer listed.
    if (range.from && range.until)
        return day(*range.from) + " to " + day(*range.until - 1);
    if (range.from)
        return "from " + day(*range.from);
    if (range.until)
        return "to " + day(*range.until - 1);
    // A range without bounds gives an empty string.
    return {};
}

// --- one reader's results --------------------------------------------------------------------

void ResultsViewModel::initializeWithUser(const std::string& user)
{
    m_user = user;
    refresh();
}

void ResultsViewModel::refresh()
{
    const FilteredScoresList list = m_source.filtered(FilteredScoresList::kView, m_user);
    m_brs = list.getCurrentUserBRS();
    m_lines.clear();
    m_lines.reserve(list.scores().size());
    for (const ScoreRecord& s : list.scores())
        m_lines.push_back(macRomanToUtf8(resultLine(s)));
}

// --- many readers ----------------------------------------------------------------------------

std::vector<std::string> brsSummaryLines(const ResultsSource& source, const std::vector<std::string>& users,
                                         const DateRange& range)
{
    const BrsRequirements site = source.site->brsValues();
    std::vector<std::string> lines;
    lines.reserve(users.size());
    for (const std::string& user : users) {
        std::vector<ScoreRecord> scores = source.all(user);
        // Scores outside the range are dropped only when the range has a bound.
        if (range.any())
            std::erase_if(scores, [&](const ScoreRecord& s) { return !range.contains(s.seconds); });
        const int brs = baseReadingSpeed(scores, site);
        // Each undetermined reader adds an empty line after its own line. For example, two readers
        // with one undetermined give 3 lines.
        if (brs > 0) {
            lines.push_back("User:  " + user + ", BRS = " + std::to_string(brs));
        } else {
            lines.push_back("User:  " + user + ", BRS = Undetermined");
            lines.emplace_back();
        }
    }
    return lines;
}

// --- exports -------------------------------------------------------------------------------

std::string exportReaderResults(const ResultsSource& source, const std::string& user, ExportFormat format)
{
    return ResultsExport::ofOneReader(format, source.filtered(FilteredScoresList::kExport, user).scores());
}

ReadersExport exportReadersResults(const ResultsSource& source, const std::vector<std::string>& users,
                                   ExportFormat format)
{
    const BrsRequirements site = source.site->brsValues();
    ReadersExport out;
    ResultsExport e(format, true);
    for (const std::string& user : users) {
        const std::vector<ScoreRecord> scores = source.all(user);
        // This checks the unfiltered scores, so it is true even when the filter drops every score.
        out.anyScores = out.anyScores || !scores.empty();
        e.addScores(user,
                    FilteredScoresList(FilteredScoresList::kExport, scores, site, *source.filter).scores());
    }
    out.bytes = e.take();
    return out;
}

// --- graphs ----------------------------------------------------------------------------------

void ResultsGraphModel::initializeUser(const std::string& user)
{
    m_users = {user};
    m_browsing = false;
    m_index = 0;
    load();
}

void ResultsGraphModel::initializeWithList(std::vector<std::string> users)
{
    m_users = std::move(users);
    m_browsing = true;
    updateWithIndex(0);
}

void ResultsGraphModel::updateWithIndex(int index)
{
    // Out-of-range indexes are pulled to the nearest reader; an empty list gives 0.
    m_index = m_users.empty() ? 0 : std::clamp(index, 0, static_cast<int>(m_users.size()) - 1);
    load();
}

void ResultsGraphModel::previousUser()
{
    if (m_users.empty())
        return;
    const int n = static_cast<int>(m_users.size());
    // Adding n keeps the modulo from going negative. For example, with 3 readers, index 0 moves to
    // 2.
    updateWithIndex((m_index + n - 1) % n);
}

void ResultsGraphModel::nextUser()
{
    if (m_users.empty())
        return;
    // From the last reader, this wraps to 0.
    updateWithIndex((m_index + 1) % static_cast<int>(m_users.size()));
}

std::string ResultsGraphModel::title() const
{
    return "Test Result Graphs (completed tests only) for: " + m_user;
}

void ResultsGraphModel::load()
{
    // An empty list leaves no reader and no scores, so the top speed is 0.
    m_user = m_users.empty() ? std::string() : m_users[static_cast<size_t>(m_index)];
    m_scores = m_users.empty() ? std::vector<ScoreRecord>()
                               : m_source.filtered(FilteredScoresList::kGraph, m_user).scores();
    m_top = graphTopSpeed(m_scores);
}

// --- removing one reader's results -----------------------------------------------------------

void ClearResultsModel::initializeWithUser(const std::string& user)
{
    m_user = user;
    refresh();
}

void ClearResultsModel::refresh()
{
    const ScoresList list(m_external, m_user);
    m_lines.clear();
    m_lines.reserve(list.scores().size());
    for (const ScoreRecord& s : list.scores())
        m_lines.push_back(macRomanToUtf8(resultLine(s)));
    // The first row is selected, or -1 when there is nothing to select.
    m_selected = m_lines.empty() ? -1 : 0;
}

void ClearResultsModel::selectRow(int row)
{
    // Any row outside the list clears the selection to -1.
    m_selected = row >= 0 && row < static_cast<int>(m_lines.size()) ? row : -1;
}

namespace {

bool confirm(const char* key)
{
    // Only an answer of 1 counts as confirmation.
    return QorAlert::question(MessageTables::localizedString(key, table::kDisplay), kAlertYesNo) == 1;
}

void notRemoved()
{
    QorAlert::message(MessageTables::localizedString("ScoresNotRemoved", table::kError), kAlertOK,
                      kSeverityWarning);
}

} // namespace

void ClearResultsModel::removeAll()
{
    // Nothing is asked when there are no scores to remove.
    if (m_lines.empty() || !confirm("RemoveAllTests"))
        return;
    ScoresList list(m_external, m_user);
    // A failure warns, and the list is reread either way.
    if (!list.removeAllScores())
        notRemoved();
    refresh();
}

void ClearResultsModel::removeSelected()
{
    if (m_selected < 0 || !confirm("RemoveSelectedTest"))
        return;
    const int row = m_selected;
    ScoresList list(m_external, m_user);
    // Only the score the row shows: when the store changed meanwhile, the
    // list is shown afresh and nothing is removed.
    ScoreRecord shown;
    // The score is removed only when the store still holds, at that row, the line that was shown.
    if (list.score(shown, row) && macRomanToUtf8(resultLine(shown)) == m_lines[static_cast<size_t>(row)]) {
        if (!list.removeScoreAtIndex(row))
            notRemoved();
    }
    refresh();
    // The row below the removed one takes its place.
    selectRow(std::min(row, static_cast<int>(m_lines.size()) - 1));
}

} // namespace qor
