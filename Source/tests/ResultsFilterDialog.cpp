/*
 * Implements the results filter dialog model. initialize copies one pair of records from
 * FilterOptions, view or export as m_records chooses, into the public fields. It turns stored Mac
 * OS Roman names into UTF-8 and viewOption 1..3 into radio row 0..2. The UI then edits those
 * fields through setAlwaysMatchBRS and setRow, which keep the always-match rule. ok() validates,
 * converts everything back and saves the pair in one call; cancel only validates and marks the
 * dialog canceled. The view record's range holds seconds since 2001, with an exclusive end, and is
 * shown here as local calendar days.
 */
#include "tests/ResultsFilterDialog.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>
#include <ctime>
#include <tuple>

namespace qor {

namespace {

// The local day a second (since 2001) falls on.
DateRange::Day dayOf(int64_t seconds)
{
    // Moves the count from the 2001 base to Unix time before asking for the local date; if the
    // conversion fails, the day is left default-constructed.
    time_t t = static_cast<time_t>(seconds + kUnixTo2001);
    std::tm tm{};
    if (!::localtime_r(&t, &tm))
        return {};
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string storedName(const std::string& utf8)
{
    // The conversion comes before the cut, so the limit counts single-byte Mac OS Roman
    // characters. For example, a 300-character name is stored as 254 bytes.
    std::string name = utf8ToMacRomanLossy(utf8);
    if (name.size() > ResultsFilterDialogModel::kMaxPartialName)
        name.resize(ResultsFilterDialogModel::kMaxPartialName);
    return name;
}

bool before(const DateRange::Day& a, const DateRange::Day& b)
{
    // Compares days field by field, year first, so 2024-02-29 comes before 2024-03-01.
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

} // namespace

void ResultsFilterDialogModel::initialize()
{
    m_canceled = false;
    const bool view = m_records == Records::View;
    const BrsRequirements site = m_site.brsValues();
    // The self-paced values come from the stored pair, given the site's values to fall back on.
    const BrsRequirements brs =
        view ? m_filter.getViewSelfPacedValues(site) : m_filter.getExportSelfPacedValues(site);
    const ResultsFilter f = view ? m_filter.getViewFilterValues() : m_filter.getExportFilterValues();
    excludeRepeated = flagOn(brs.bExcludeRepeatCancelled);
    excludeLowSpeeds = flagOn(brs.bExcludeLowSpeed);
    excludeHighSpeeds = flagOn(brs.bExcludeHighSpeed);
    requirePercent = flagOn(brs.bRequirePercent);
    lowSpeed = brs.lowSpeed;
    highSpeed = brs.highSpeed;
    requiredPercent = brs.requiredPercent;
    usePartialNameSelfPaced = f.bUsePartialNameSP != 0;
    partialNameSelfPaced = macRomanToUtf8(f.partialNameSP);
    excludeRepeatedForced = f.excludeRepeatedCanceledFS != 0;
    usePartialNameForced = f.bUsePartialNameFS != 0;
    partialNameForced = macRomanToUtf8(f.partialNameFS);
    // Out-of-range stored options land on the nearest end row: 0 gives row 0, and 7 gives row 2.
    row = std::clamp(f.viewOption, 1, 3) - 1;
    alwaysMatchBRS = f.alwaysMatchBRS != 0;
    // Stored always-match unticks the self-paced name box, forces row 1, and replaces the speeds
    // read above with the site's.
    if (alwaysMatchBRS) {
        usePartialNameSelfPaced = false;
        setAlwaysMatchBRS(true);
    }
    // Both days are reset on every call, so the export dialog and a view record without bounds
    // show no dates.
    firstDay.reset();
    lastDay.reset();
    if (view) {
        const DateRange& dates = m_filter.viewDateRange();
        if (dates.from)
            firstDay = dayOf(*dates.from);
        if (dates.until)
            lastDay = dayOf(*dates.until - 1);
    }
}

void ResultsFilterDialogModel::showSiteRequirements()
{
    const BrsRequirements site = m_site.brsValues();
    excludeRepeated = flagOn(site.bExcludeRepeatCancelled);
    excludeLowSpeeds = flagOn(site.bExcludeLowSpeed);
    excludeHighSpeeds = flagOn(site.bExcludeHighSpeed);
    requirePercent = flagOn(site.bRequirePercent);
    lowSpeed = site.lowSpeed;
    highSpeed = site.highSpeed;
    requiredPercent = site.requiredPercent;
}

void ResultsFilterDialogModel::setAlwaysMatchBRS(bool on)
{
    alwaysMatchBRS = on;
    // Turning the box off leaves the row and the site's values in place until they are edited.
    if (!on)
        return;
    row = 1;
    showSiteRequirements();
}

void ResultsFilterDialogModel::setRow(int r)
{
    // While always-match is on, the radio ignores clicks.
    if (!radioEnabled())
        return;
    row = std::clamp(r, 0, 2);
}

void ResultsFilterDialogModel::validate()
{
    lowSpeed = std::clamp(lowSpeed, kMinSpeed, kMaxSpeed);
    highSpeed = std::clamp(highSpeed, kMinSpeed, kMaxSpeed);
    requiredPercent = std::clamp(requiredPercent, kMinPercent, kMaxPercent);
    // Days given in reverse are swapped; equal days stay as they are.
    if (firstDay && lastDay && before(*lastDay, *firstDay))
        std::swap(firstDay, lastDay);
}

void ResultsFilterDialogModel::ok()
{
    validate();
    m_canceled = false;
    BrsRequirements brs;
    brs.bExcludeRepeatCancelled = excludeRepeated;
    brs.bExcludeLowSpeed = excludeLowSpeeds;
    brs.bExcludeHighSpeed = excludeHighSpeeds;
    brs.bRequirePercent = requirePercent;
    // validate has already held these within 1..20000 and 10..100, so the unsigned casts cannot
    // wrap.
    brs.lowSpeed = static_cast<uint32_t>(lowSpeed);
    brs.highSpeed = static_cast<uint32_t>(highSpeed);
    brs.requiredPercent = static_cast<uint32_t>(requiredPercent);
    ResultsFilter f;
    // Converts row 0..2 back to the stored option 1..3.
    f.viewOption = row + 1;
    f.alwaysMatchBRS = alwaysMatchBRS;
    f.excludeRepeatedCanceledFS = excludeRepeatedForced;
    f.bUsePartialNameSP = usePartialNameSelfPaced;
    f.bUsePartialNameFS = usePartialNameForced;
    f.partialNameSP = storedName(partialNameSelfPaced);
    f.partialNameFS = storedName(partialNameForced);
    bool saved = false;
    // Only the view dialog writes the date range; the export dialog leaves it untouched.
    if (m_records == Records::View) {
        m_filter.setViewDateRange(DateRange::ofDays(firstDay, lastDay));
        saved = m_filter.saveView(brs, f);
    } else {
        saved = m_filter.saveExport(brs, f);
    }
    // The warning is skipped when the filter has no path; either way the fields keep what was
    // entered.
    if (!saved && !m_filter.path().empty())
        QorAlert::message(MessageTables::localizedString("FilterNotSaved", table::kError), kAlertOK,
                          kSeverityWarning);
}

void ResultsFilterDialogModel::cancel()
{
    // The fields still shown are held to their ranges even though nothing is stored.
    validate();
    m_canceled = true;
}

} // namespace qor
