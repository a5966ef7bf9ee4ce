#pragma once
// The reading aids a reader can switch on beside the reading options: the
// focus letter of the single-word modes with its accent colour, and the
// sentence shown under the words while a run is paused. They are kept in
// the reader's preferences under keys of their own (never in the options
// record, whose stored form other files share).

#include "shell/ObjUtils.h"

#include <functional>

namespace qor {

class CurrentPrefs;

struct ReadingAids {
    bool focusLetter = false;
    QorColor focusColor{62000, 12000, 12000, 65535};
    bool sentenceOnPause = true;
};

// The reader's aids as the preferences hold them; colour components are
// kept within 0 and 65535, alpha is always full.
ReadingAids readingAids(const CurrentPrefs& prefs);
// Each writer stores one aid; false when the preferences could not be saved.
bool setFocusLetter(CurrentPrefs& prefs, bool on);
bool setFocusColor(CurrentPrefs& prefs, const QorColor& color);
bool setSentenceOnPause(CurrentPrefs& prefs, bool on);

// Where a view reads the aids from when the options change.
using ReadingAidsSource = std::function<ReadingAids()>;

}  // namespace qor
