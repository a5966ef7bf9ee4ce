#pragma once
// The rules of the result panels: one reader's results with the base
// reading speed, the base reading speeds of many readers, the two graphs
// with their reader browsing, and the removal of one reader's results.
// Their Qt panels (tests/ui/ResultsPanels.h) show what these hold.

#include "tests/FilterOptions.h"
#include "tests/ResultsGraph.h"
#include "tests/ResultsText.h"
#include "users/GlobalOptions.h"
#include "users/ScoreRecord.h"

#include <string>
#include <vector>

namespace qor {

class QorAdmin;

// Where the result panels find their scores: every reader's store, the
// site's requirements and the filter of the reader logged on. Not owned.
struct ResultsSource {
    ScoreStore* scores = nullptr;
    GlobalOptions* site = nullptr;
    FilterOptions* filter = nullptr;

    std::vector<ScoreRecord> all(const std::string& user) const;
    FilteredScoresList filtered(int type, const std::string& user) const;
    // The reader's base reading speed under the site's requirements.
    int brs(const std::string& user) const;
};

// "312 Words/Minute", or "Undetermined" for 0.
std::string brsText(int brs);
// "03/14/2008 to 03/31/2008", "from 03/14/2008", "to 03/31/2008"; "" for no range.
std::string dateRangeText(const DateRange& range);

// One reader's results (task 102 for the reader logged on).
class ResultsViewModel {
public:
    explicit ResultsViewModel(ResultsSource source) : m_source(source) {}

    void initializeWithUser(const std::string& user);
    // Lists the reader's view-filtered scores afresh (after the filter changed).
    void refresh();

    const std::string& user() const { return m_user; }
    std::string title() const { return "Test Results For: " + m_user; }
    // The reader's base reading speed, as the panel shows it.
    std::string brsField() const { return brsText(m_brs); }
    bool graphsEnabled() const { return !m_lines.empty(); }
    // One result line per listed score, in store order (as UTF-8 text).
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    ResultsSource m_source;
    std::string m_user;
    int m_brs = 0;
    std::vector<std::string> m_lines;
};

// The base reading speeds of many readers, one line each:
// "User:  Ann, BRS = 312", or "User:  Bob, BRS = Undetermined" followed by
// an empty line. With a date range each figure is the base reading speed
// of the reader's scores within the range.
std::vector<std::string> brsSummaryLines(const ResultsSource& source, const std::vector<std::string>& users,
                                         const DateRange& range);

// The graphs of one reader, or of a list of readers with Previous and Next
// (which wrap round).
class ResultsGraphModel {
public:
    explicit ResultsGraphModel(ResultsSource source) : m_source(source) {}

    void initializeUser(const std::string& user);
    void initializeWithList(std::vector<std::string> users);
    void updateWithIndex(int index);
    void previousUser();
    void nextUser();
    // Lists the current reader's scores afresh (after the filter changed).
    void refresh() { load(); }

    // Previous, Next and Filter Options are offered over a list only.
    bool browsing() const { return m_browsing; }
    int currentIndex() const { return m_index; }
    const std::string& user() const { return m_user; }
    std::string title() const;
    // The completed tests the graphs show, and the speed graph's top value.
    const std::vector<ScoreRecord>& scores() const { return m_scores; }
    int topSpeed() const { return m_top; }
    GraphLabels labels() const { return graphLabels(m_top); }

private:
    void load();

    ResultsSource m_source;
    std::vector<std::string> m_users;
    bool m_browsing = false;
    int m_index = 0;
    std::string m_user;
    std::vector<ScoreRecord> m_scores;
    int m_top = 0;
};

// The export of one reader: their export-filtered scores.
std::string exportReaderResults(const ResultsSource& source, const std::string& user, ExportFormat format);

// The export of several readers, in list order. `anyScores` tells whether
// they hold any score at all, filtered out or not.
struct ReadersExport {
    std::string bytes;
    bool anyScores = false;
};
ReadersExport exportReadersResults(const ResultsSource& source, const std::vector<std::string>& users,
                                   ExportFormat format);

// Removing results of one reader: every score of the store, unfiltered.
class ClearResultsModel {
public:
    explicit ClearResultsModel(std::string externalFolder) : m_external(std::move(externalFolder)) {}

    void initializeWithUser(const std::string& user);
    void refresh();

    // The result lines of every score, in store order (as UTF-8 text).
    const std::vector<std::string>& lines() const { return m_lines; }
    bool buttonsEnabled() const { return !m_lines.empty(); }
    int selectedRow() const { return m_selected; }
    void selectRow(int row);

    // Ask "RemoveAllTests" / "RemoveSelectedTest" (Yes, No); on Yes remove
    // and refresh (a row is removed only while the store still holds the
    // score it shows). A store that cannot be written says "ScoresNotRemoved"
    // and keeps its scores.
    void removeAll();
    void removeSelected();

private:
    std::string m_external;
    std::string m_user;
    std::vector<std::string> m_lines;
    int m_selected = -1;
};

} // namespace qor
