/*
 * Runs each reading-options dialog modally over a model built on the process-wide CurrentOptions
 * and NotificationBus. Each model is initialized, handed to its panel, and the panel's exec()
 * result decides the return value. Only the display-mode dialog calls the model's finish
 * afterwards, passing whether it was confirmed. The two preset entry points share the chooser
 * panel: one returns the chosen index, the other applies that index to a font model and commits it
 * with ok().
 */
#include "display/ui/OptionDialogs.h"

#include "display/CurrentOptions.h"
#include "display/ui/BurstOptionsPanel.h"
#include "display/ui/FineTunePanel.h"
#include "display/ui/SetDisplayModePanel.h"
#include "display/ui/SetFontAndColorsPanel.h"
#include "display/ui/SpeedOptionsPanel.h"
#include "shell/NotificationBus.h"
#include "users/CurrentPrefs.h"

namespace qor {

bool runSpeedOptionsDialog(QWidget* parent)
{
    SpeedOptionsModel model(CurrentOptions::instance(), NotificationBus::instance());
    model.initialize();
    SpeedOptionsPanel panel(model, parent);
    return panel.exec() == QDialog::Accepted;
}

bool runDisplayModeDialog(QWidget* parent)
{
    DisplayModeModel model(CurrentOptions::instance(), NotificationBus::instance());
    model.initialize();
    SetDisplayModePanel panel(model, parent);
    bool confirmed = panel.exec() == QDialog::Accepted;
    model.finish(confirmed);
    return confirmed;
}

bool runBurstOptionsDialog(QWidget* parent)
{
    BurstOptionsModel model(CurrentOptions::instance(), NotificationBus::instance());
    model.initialize();
    BurstOptionsPanel panel(model, parent);
    return panel.exec() == QDialog::Accepted;
}

bool runFineTuneDialog(QWidget* parent)
{
    FineTuneModel model(CurrentOptions::instance(), NotificationBus::instance());
    model.initialize();
    FineTunePanel panel(model, parent);
    return panel.exec() == QDialog::Accepted;
}

bool runFontAndColorsDialog(QWidget* parent)
{
    // Unlike runPresetFontsAndColors, this passes the preferences, which the panel needs before it
    // offers the focus-letter colour button.
    FontAndColorsModel model(CurrentOptions::instance(), NotificationBus::instance(), &CurrentPrefs::instance());
    model.initialize();
    SetFontAndColorsPanel panel(model, parent);
    return panel.exec() == QDialog::Accepted;
}

int runPresetFontColorChooser(const FontTrait& current, QWidget* parent)
{
    PresetFontColorModel model(current);
    PresetFontColorPanel panel(model, parent);
    // A cancelled chooser gives -1 whatever row was selected.
    return panel.exec() == QDialog::Accepted ? model.chosenIndex() : -1;
}

bool runPresetFontsAndColors(QWidget* parent)
{
    FontAndColorsModel model(CurrentOptions::instance(), NotificationBus::instance());
    model.initialize();
    const int index = runPresetFontColorChooser(model.working(), parent);
    // A cancel, or an index that applyPreset refuses, returns before ok(), so nothing is stored or
    // announced.
    if (index < 0 || !model.applyPreset(index))
        return false;
    model.ok();
    return true;
}

}  // namespace qor
