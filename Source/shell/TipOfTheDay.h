#pragma once
// The tip of the day: 27 tips, numbered 0 to 26, whose texts are the keys
// "tip00" to "tip26" of the table "Tips". The panel opens on the reader's
// "TipNumber"; Next and Previous go round the tips without storing
// anything; OK keeps the start-up switch ("TipStartup") and the number of
// the tip after the one shown, so that the next showing starts there.
// TipOfTheDayPanel (shell/ui) is its Qt face.

#include <string>

namespace qor {

class WizardSettings;

class TipOfTheDay {
public:
    static constexpr int kTipCount = 27;

    explicit TipOfTheDay(WizardSettings& settings) : m_settings(settings) {}

    // The panel opens: the stored tip (any stored number is brought into
    // 0-26) and the start-up switch.
    void initialize();
    void next();
    void previous();
    // OK: stores the switch and the following tip's number.
    void ok(bool showAtStartup);

    int current() const { return m_currentTip; }
    bool showAtStartup() const { return m_showAtStartup; }
    // The tip's "Tips" key, and its text.
    static const char* tipKey(int tip);
    std::string text() const;
    // Any number as a tip number: counted round the 27 tips.
    static int normalise(long long number);

private:
    WizardSettings& m_settings;
    int m_currentTip = 1;
    bool m_showAtStartup = true;
};

}  // namespace qor
