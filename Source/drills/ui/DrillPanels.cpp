/*
 * Each entry point builds a model and its panel on the stack, initializes the panel and runs it
 * modally with exec. It then reads the result back from the model or panel before both are
 * destroyed, so nothing outlives the call but the copied outputs.
 */
#include "drills/ui/DrillPanels.h"

#include "drills/ui/DrillSessionPanels.h"
#include "drills/ui/LoadDrillTextPanel.h"
#include "drills/ui/SelectDrillPanels.h"

namespace qor {

bool runLoadDrillTextPanel(QWidget* parent, const std::string& setPrefKey, const std::string& textPrefKey,
                           std::string& textPath, std::string& setName, CurrentPrefs& prefs)
{
    LoadDrillText model(prefs, setPrefKey, textPrefKey);
    LoadDrillTextPanel panel(model, parent);
    panel.initialize();
    panel.exec();
    // The path and set name are copied out whatever the result, so callers must check the returned
    // flag before using them.
    textPath = model.drillTextFileName();
    setName = model.drillSetName();
    return model.result();
}

namespace {

template <class Chooser, class Panel>
bool runChooser(QWidget* parent, ChosenDrill& out, CurrentPrefs& prefs)
{
    Chooser model(prefs);
    Panel panel(model, parent);
    panel.initialize();
    panel.exec();
    // done() marks the Done button; out is then left untouched.
    if (panel.done())
        return false;
    out = panel.chosen();
    return true;
}

}  // namespace

bool runSelectDrillPanel(QWidget* parent, ChosenDrill& out, CurrentPrefs& prefs)
{
    return runChooser<DrillChooser, SelectDrillPanel>(parent, out, prefs);
}

bool runSelectWarmupDrillPanel(QWidget* parent, ChosenDrill& out, CurrentPrefs& prefs)
{
    return runChooser<WarmupChooser, SelectWarmupDrillPanel>(parent, out, prefs);
}

bool runDrillSessionInfoPanel(QWidget* parent, const Drill& drill, int sessionNumber, const std::string& setName,
                              int brs, bool allowOverride, bool& useOverride, std::optional<int> speechSpeed,
                              CurrentPrefs& prefs)
{
    DrillSessionInfo model(drill, sessionNumber, setName, brs, allowOverride, speechSpeed);
    DrillSessionInfoPanel panel(model, prefs, parent);
    panel.initialize();
    // Closing the panel is an abort, as is the Abort button.
    if (panel.exec() != QDialog::Accepted)
        model.abort();
    // useOverride is copied even when the drill was aborted.
    useOverride = model.useOverride();
    return !model.aborted();
}

}  // namespace qor
