/*
 * Keeps the shown tip in m_currentTip, which is always passed through normalise() so that it
 * indexes kTips within bounds. Settings are read only by initialize() and written only by ok().
 */
#include "shell/TipOfTheDay.h"

#include "shell/Messages.h"
#include "shell/WizardModel.h"

namespace qor {

namespace {

struct Tip {
    const char* tipKey;  // table "Tips"
};
constexpr Tip kTips[TipOfTheDay::kTipCount] = {
    {"tip00"}, {"tip01"}, {"tip02"}, {"tip03"}, {"tip04"}, {"tip05"}, {"tip06"}, {"tip07"}, {"tip08"},
    {"tip09"}, {"tip10"}, {"tip11"}, {"tip12"}, {"tip13"}, {"tip14"}, {"tip15"}, {"tip16"}, {"tip17"},
    {"tip18"}, {"tip19"}, {"tip20"}, {"tip21"}, {"tip22"}, {"tip23"}, {"tip24"}, {"tip25"}, {"tip26"},
};

}  // namespace

int TipOfTheDay::normalise(long long number)
{
    // C++ % keeps the dividend's sign, so -1 % 27 is -1, which is shifted to 26. The long long
    // parameter takes m_currentTip ± 1 and any int without overflow.
    const long long r = number % kTipCount;
    return static_cast<int>(r < 0 ? r + kTipCount : r);
}

const char* TipOfTheDay::tipKey(int tip)
{
    return kTips[normalise(tip)].tipKey;
}

void TipOfTheDay::initialize()
{
    m_currentTip = normalise(m_settings.intValue(wizardkey::kTipNumber));
    m_showAtStartup = m_settings.boolValue(wizardkey::kTipStartup);
}

void TipOfTheDay::next()
{
    m_currentTip = normalise(m_currentTip + 1);
}

void TipOfTheDay::previous()
{
    m_currentTip = normalise(m_currentTip - 1);
}

void TipOfTheDay::ok(bool showAtStartup)
{
    m_showAtStartup = showAtStartup;
    m_settings.setBoolValue(wizardkey::kTipStartup, showAtStartup);
    // Advancing before storing saves the tip after the one shown: OK on tip 26 stores 0.
    next();
    m_settings.setIntValue(wizardkey::kTipNumber, m_currentTip);
}

std::string TipOfTheDay::text() const
{
    return MessageTables::localizedString(tipKey(m_currentTip), table::kTips);
}

}  // namespace qor
