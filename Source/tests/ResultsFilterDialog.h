#pragma once
// The rules of the two results filter dialogs: which scores the result
// views and graphs list (the view records of FilterOptions, with the view
// date range) and which the exports write (the export records).
//
// The radio's rows are 0 all results, 1 self-paced, 2 forced-speed. While
// "always match BRS" is on, the self-paced group shows the site's
// requirements, disabled, on row 1 with the radio disabled. Numbers are
// held to their ranges whenever a field's editing ends, and on OK and
// Cancel: speeds 1 to 20,000, the percentage 10 to 100. OK stores both
// records of its pair with one atomic write of the filter file.

#include "tests/FilterOptions.h"
#include "users/GlobalOptions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qor {

class ResultsFilterDialogModel {
public:
    enum class Records : uint8_t { View, Export };

    static constexpr int64_t kMinSpeed = 1;
    static constexpr int64_t kMaxSpeed = 20000;
    static constexpr int64_t kMinPercent = 10;
    static constexpr int64_t kMaxPercent = 100;
    static constexpr size_t kMaxPartialName = 254; // Mac OS Roman bytes

    ResultsFilterDialogModel(FilterOptions& filter, GlobalOptions& site, Records records)
        : m_filter(filter), m_site(site), m_records(records)
    {
    }

    // Reads the pair of records into the controls.
    void initialize();

    // --- the controls (names as UTF-8 text; numbers as typed) ---
    int row = 1;
    bool excludeRepeated = false;
    bool excludeLowSpeeds = false;
    bool excludeHighSpeeds = false;
    bool requirePercent = false;
    int64_t lowSpeed = 0;
    int64_t highSpeed = 0;
    int64_t requiredPercent = 0;
    bool alwaysMatchBRS = false;
    bool excludeRepeatedForced = false;
    bool usePartialNameSelfPaced = false;
    std::string partialNameSelfPaced;
    bool usePartialNameForced = false;
    std::string partialNameForced;
    // The view dialog's date range: the first and the last day listed.
    std::optional<DateRange::Day> firstDay;
    std::optional<DateRange::Day> lastDay;

    // The always-match box: on, it shows the site's requirements on row 1.
    void setAlwaysMatchBRS(bool on);
    void setRow(int r);

    // What the panel shows and enables.
    bool hasDateRange() const { return m_records == Records::View; }
    bool radioEnabled() const { return !alwaysMatchBRS; }
    bool selfPacedGroupVisible() const { return row == 1; }
    bool forcedGroupVisible() const { return row == 2; }
    bool selfPacedGroupEnabled() const { return !alwaysMatchBRS; }
    bool lowSpeedEnabled() const { return selfPacedGroupEnabled() && excludeLowSpeeds; }
    bool highSpeedEnabled() const { return selfPacedGroupEnabled() && excludeHighSpeeds; }
    bool requiredPercentEnabled() const { return selfPacedGroupEnabled() && requirePercent; }
    bool partialNameSelfPacedEnabled() const { return selfPacedGroupEnabled() && usePartialNameSelfPaced; }
    bool partialNameForcedEnabled() const { return usePartialNameForced; }

    // Holds the numbers to their ranges, and puts the date range's days in
    // order.
    void validate();
    // Validates and stores the pair of records (and the view date range):
    // one write of the filter file. A file that exists but could not be
    // written says "FilterNotSaved"; the settings then hold for this
    // session.
    void ok();
    // Validates the fields shown; stores nothing.
    void cancel();
    bool canceled() const { return m_canceled; }

private:
    void showSiteRequirements();

    FilterOptions& m_filter;
    GlobalOptions& m_site;
    Records m_records;
    bool m_canceled = false;
};

} // namespace qor
