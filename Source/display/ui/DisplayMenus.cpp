/*
 * Builds the display module's Options menu entries: the option dialogs, two checkable reading-aid
 * switches and a Presets submenu. The switches read and flip the preferences. Each preset item
 * applies a standard preset by its code, keeps that code as the action's data, and takes its title
 * from the option record the preset fills in. Each family turns its tags into codes through its
 * codeOf function.
 */
#include "display/ui/DisplayMenus.h"

#include "display/CurrentOptions.h"
#include "display/OptionsRecord.h"
#include "display/ReadingAids.h"
#include "display/StandardOptions.h"
#include "display/ui/OptionDialogs.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "users/CurrentPrefs.h"

#include <QAction>
#include <QMenu>

namespace qor {

const std::vector<PresetFamily>& presetFamilies()
{
    // The function-local static is built on the first call and lives for the rest of the program,
    // so the returned reference stays valid.
    static const std::vector<PresetFamily> kFamilies = {
        {"Productivity", &StandardOptions::productivityCode, {kFamilyDefaultTag, 20, 30, 40, 50, 60, 70, 80}},
        {"Education, Highlighting",
         &StandardOptions::educationHighlightCode,
         {kFamilyDefaultTag, 20, 30, 35, 40, 50, 60, 70, 80, 90, 100}},
        {"Education, No Highlighting",
         &StandardOptions::educationNonHighlightCode,
         {kFamilyDefaultTag, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
    };
    return kFamilies;
}

std::string presetTitle(int code)
{
    // The title comes from the preset's own record. For mode label M, an option label O that has a
    // count label, count 3, speed 300 and unit label U, the title is "M - O (3), 300 U". An
    // unknown mode gives "Preset".
    OptionsRecord rec;
    StandardOptions::getStandardOption(rec, code);
    const ModeInfo* mode = modeInfo(rec.displayMode.mode);
    const ModeOptionInfo* opt = modeOptionInfo(rec.displayMode.modeOpt);
    std::string title = mode ? std::string(mode->label) : std::string("Preset");
    if (opt && !opt->label.empty())
        title += " - " + std::string(opt->label);
    if (opt && !opt->countLabel.empty())
        title += " (" + std::to_string(rec.displayMode.modeOptNum) + ")";
    title += ", " + std::to_string(rec.speed) + " " + std::string(unitLabel(rec.unit));
    return title;
}

namespace {

void applyPreset(int code)
{
    const int status =
        StandardOptions::applyStandardOption(code, CurrentOptions::instance(), NotificationBus::instance());
    // A non-zero status is passed to alertOptionsNotSaved.
    if (status != 0)
        alertOptionsNotSaved(status);
}

QAction* addPreset(MenuBuilder& menus, QMenu* menu, const QString& title, int code)
{
    QAction* a = menus.addCommand(menu, title, [code] { applyPreset(code); });
    a->setData(code);
    return a;
}

} // namespace

void DisplayMenus::addReadingAids(MenuBuilder& menus)
{
    // Switches of the reader's own: checked from the preferences each time
    // the menu opens; the reading view follows the options' notification.
    auto aid = [&menus](const QString& title, bool (*store)(CurrentPrefs&, bool), bool ReadingAids::*field) {
        // When triggered, the switch reads the current stored value and writes its opposite, so it
        // flips whatever is stored now. It then posts the options update so the reading view picks
        // up the change.
        QAction* a = menus.addCommand(MenuSection::OptionsStrips, title, [store, field] {
            CurrentPrefs& prefs = CurrentPrefs::instance();
            store(prefs, !(readingAids(prefs).*field));
            NotificationBus::instance().post(note::kOptionsUpdate);
        });
        a->setCheckable(true);
        QMenu* menu = menus.menu(MenuSection::OptionsStrips);
        // With a as the context object, Qt drops this connection when the action is destroyed.
        QObject::connect(menu, &QMenu::aboutToShow, a,
                         [a, field] { a->setChecked(readingAids(CurrentPrefs::instance()).*field); });
        return a;
    };
    aid(QMenu::tr("Focus Letter"), &setFocusLetter, &ReadingAids::focusLetter)->setObjectName("focusLetterEntry");
    aid(QMenu::tr("Sentence on Pause"), &setSentenceOnPause, &ReadingAids::sentenceOnPause)
        ->setObjectName("sentenceOnPauseEntry");
}

void DisplayMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    QWidget* w = app.window;
    const MenuSection dialogs = MenuSection::OptionsDialogs;
    menus.addCommand(dialogs, QMenu::tr("Speed..."), [w] { runSpeedOptionsDialog(w); });
    menus.addCommand(dialogs, QMenu::tr("Display Mode..."), [w] { runDisplayModeDialog(w); });
    menus.addCommand(dialogs, QMenu::tr("Burst..."), [w] { runBurstOptionsDialog(w); });
    menus.addCommand(dialogs, QMenu::tr("Fine Tune..."), [w] { runFineTuneDialog(w); });
    menus.addCommand(dialogs, QMenu::tr("Font and Colors..."), [w] { runFontAndColorsDialog(w); });
    menus.addCommand(dialogs, QMenu::tr("Preset Fonts and Colors..."), [w] { runPresetFontsAndColors(w); });

    addReadingAids(menus);

    QMenu* presets = menus.addSubmenu(MenuSection::OptionsPresets, QMenu::tr("Presets"));
    // Original Settings sits directly in Presets, ahead of and outside the families.
    addPreset(menus, presets, QMenu::tr("Original Settings"), StandardOptions::kOriginalCode);
    for (const PresetFamily& family : presetFamilies()) {
        QMenu* sub = presets->addMenu(QMenu::tr(family.title));
        for (int tag : family.tags) {
            // Tag 0 yields the family's default code. presetTitle builds a record for each item
            // while the menu is built.
            const int code = family.codeOf(tag);
            addPreset(menus, sub, QString::fromStdString(presetTitle(code)), code);
        }
    }
}

} // namespace qor
