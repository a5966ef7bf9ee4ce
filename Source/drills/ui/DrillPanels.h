#pragma once
// The entry points of the drill panels.

#include "drills/DrillRunner.h"
#include "users/CurrentPrefs.h"

#include <optional>
#include <string>

class QWidget;

namespace qor {

// The drill text chooser under a pair of preference keys
// ("LastDrillTextSetForLoading" / "LastDrillTextForLoading" to load a drill
// text as reading material). True when the reader pressed OK; then the
// text's full path and its set name.
bool runLoadDrillTextPanel(QWidget* parent, const std::string& setPrefKey, const std::string& textPrefKey,
                           std::string& textPath, std::string& setName,
                           CurrentPrefs& prefs = CurrentPrefs::instance());

// The chooser of a normal drill (every set but "# Warm-up") and of a
// warm-up drill. True on Begin, with the chosen drill; false on Done.
bool runSelectDrillPanel(QWidget* parent, ChosenDrill& out, CurrentPrefs& prefs = CurrentPrefs::instance());
bool runSelectWarmupDrillPanel(QWidget* parent, ChosenDrill& out, CurrentPrefs& prefs = CurrentPrefs::instance());

// The panel before session `sessionNumber` (from 1) of a drill. False when
// the reader aborted the drill; `useOverride` says they chose their own
// speed. `speechSpeed` is given for a spoken session.
bool runDrillSessionInfoPanel(QWidget* parent, const Drill& drill, int sessionNumber, const std::string& setName,
                              int brs, bool allowOverride, bool& useOverride,
                              std::optional<int> speechSpeed = std::nullopt,
                              CurrentPrefs& prefs = CurrentPrefs::instance());

}  // namespace qor
