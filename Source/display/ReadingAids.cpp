/*
 * Reads the reader's reading aids from the preferences and writes them back, clamping each colour
 * component to 0..65535 both ways.
 */
#include "display/ReadingAids.h"

#include "users/CurrentPrefs.h"

#include <algorithm>

namespace qor {

namespace {

// A stored value out of range, such as -1 or 70000, is read as 0 or 65535.
int component(const CurrentPrefs& prefs, const char* key)
{
    return std::clamp(prefs.intValue(key), 0, 65535);
}

}  // namespace

ReadingAids readingAids(const CurrentPrefs& prefs)
{
    ReadingAids a;
    a.focusLetter = prefs.boolValue(prefkey::kFocusLetter);
    a.focusColor = {component(prefs, prefkey::kFocusLetterRed), component(prefs, prefkey::kFocusLetterGreen),
                    component(prefs, prefkey::kFocusLetterBlue), 65535};
    a.sentenceOnPause = prefs.boolValue(prefkey::kSentenceOnPause);
    return a;
}

bool setFocusLetter(CurrentPrefs& prefs, bool on) { return prefs.setBOOLValue(on, prefkey::kFocusLetter); }

bool setFocusColor(CurrentPrefs& prefs, const QorColor& color)
{
    auto c = [](int32_t v) { return static_cast<int64_t>(std::clamp<int32_t>(v, 0, 65535)); };
    // The three components go to a single setInt64Values call, clamped the same way as on reading.
    return prefs.setInt64Values({{prefkey::kFocusLetterRed, c(color.red)},
                                 {prefkey::kFocusLetterGreen, c(color.green)},
                                 {prefkey::kFocusLetterBlue, c(color.blue)}});
}

bool setSentenceOnPause(CurrentPrefs& prefs, bool on) { return prefs.setBOOLValue(on, prefkey::kSentenceOnPause); }

}  // namespace qor
