/*
 * Wires the set commands into the application. Each admin task code for creating, duplicating,
 * deleting, importing and exporting the four kinds of set is bound to a closure that builds fresh
 * command objects over QorAdmin and the panel hooks. The Content menu gets one submenu per kind
 * whose entries post those codes. The KindCodes table drives both registration and menus, so codes
 * and menu entries stay paired. The custom option functions run their dialogs over process-wide
 * preferences and reading options; adding and removing first pass an administrator check.
 */
#include "sets/ui/SetMenus.h"

#include "display/CurrentOptions.h"
#include "sets/CustomOptionsDialogs.h"
#include "sets/ImportExportDialogs.h"
#include "sets/SetDialogs.h"
#include "sets/ui/CustomOptionsPanels.h"
#include "sets/ui/ImportExportPanels.h"
#include "sets/ui/SetPanels.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <QMenu>

#include <functional>

namespace qor {

namespace {

SetCommands commandsFor(QWidget* parent, const SetMenuHooks& hooks)
{
    // Starts from the create, duplicate and delete panel runners, then adds the custom option
    // dialog.
    SetCommandHooks h = setPanelHooks(parent);
    h.addCustomOption = [parent](const std::string& set) { displayCustomOptionDialog(parent, set); };
    // The drill editor hook is installed only when one is supplied; otherwise the field keeps its
    // default.
    if (hooks.openDrillEditor)
        h.openDrillEditor = [parent, open = hooks.openDrillEditor](const std::string& set) {
            open(parent, set);
        };
    return SetCommands(QorAdmin::instance(), std::move(h));
}

// One row per kind of set: the title of its Content submenu and the admin task codes of its five
// commands.
struct KindCodes {
    SetKindId kind;
    const char* menuTitle;
    int create, duplicate, remove, import, exportSet;
};

const KindCodes kKindCodes[] = {
    {SetKindId::CompTest, "&Comprehension Test Sets", admintask::kCreateNewCompTestSet,
     admintask::kDuplicateCompTestSet, admintask::kDeleteCompTestSet, admintask::kImportCompTestSet,
     admintask::kExportCompTestSet},
    {SetKindId::CustomOptions, "C&ustom Options Sets", admintask::kCreateCustomOptionsSet,
     admintask::kDuplicateCustomOptionsSet, admintask::kDeleteCustomOptionsSet,
     admintask::kImportCustomOptionsSet, admintask::kExportCustomOptionsSet},
    {SetKindId::DrillText, "Drill T&ext Sets", admintask::kCreateDrillTextSet, admintask::kDuplicateDrillTextSet,
     admintask::kDeleteDrillTextSet, admintask::kImportDrillTextSet, admintask::kExportDrillTextSet},
    {SetKindId::Drill, "Drill &Sets", admintask::kCreateDrillSet, admintask::kDuplicateDrillSet,
     admintask::kDeleteDrillSet, admintask::kImportDrillSet, admintask::kExportDrillSet},
};

ExchangeCommands exchangeCommandsFor(QWidget* parent, const SetMenuHooks& hooks)
{
    // drillSetLinks may be null, which SetMenuHooks allows.
    return ExchangeCommands(QorAdmin::instance(), exchangePanelHooks(parent), hooks.drillSetLinks);
}

bool adminCheck(QWidget* parent)
{
    // Built with empty hooks; only the administrator check is asked of it.
    SetCommands c = commandsFor(parent, {});
    return c.adminCheckOK();
}

} // namespace

void SetMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    QWidget* parent = app.window;
    // Copied so that the closures below capture the hooks by value and do not refer to this module
    // object.
    const SetMenuHooks hooks = m_hooks;
    // Captures tasks by reference; it is used only during this call.
    auto add = [&tasks](int code, std::function<void()> command) {
        tasks.setCommand({TaskKind::Admin, code}, std::move(command));
    };
    add(admintask::kAddCustomOption, [parent] { runAddCustomOption(parent); });
    add(admintask::kRemoveCustomOption, [parent] { runRemoveCustomOption(parent); });
    for (const KindCodes& k : kKindCodes) {
        // Copied out of the table row so each closure holds its own kind.
        const SetKindId kind = k.kind;
        // A new command object is built on each run, so none outlives the command it serves.
        add(k.create, [=] { commandsFor(parent, hooks).createSet(kind); });
        add(k.duplicate, [=] { commandsFor(parent, hooks).duplicateSet(kind); });
        add(k.remove, [=] { commandsFor(parent, hooks).deleteSet(kind); });
        add(k.import, [=] { exchangeCommandsFor(parent, hooks).importSet(kind); });
        add(k.exportSet, [=] { exchangeCommandsFor(parent, hooks).exportSet(kind); });
    }
}

void SetMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    QWidget* parent = app.window;
    for (const KindCodes& k : kKindCodes) {
        // Entries post task codes, so they run the commands registered by registerCommands under
        // the same codes.
        QMenu* sub = menus.addSubmenu(MenuSection::ContentSets, QMenu::tr(k.menuTitle));
        menus.addTask(sub, QMenu::tr("&Create Set..."), {TaskKind::Admin, k.create});
        menus.addTask(sub, QMenu::tr("D&uplicate Set..."), {TaskKind::Admin, k.duplicate});
        menus.addTask(sub, QMenu::tr("&Delete Set..."), {TaskKind::Admin, k.remove});
        sub->addSeparator();
        menus.addTask(sub, QMenu::tr("&Import Set..."), {TaskKind::Admin, k.import});
        menus.addTask(sub, QMenu::tr("&Export Set..."), {TaskKind::Admin, k.exportSet});
    }
    menus.addTask(MenuSection::ContentCustomOptions, QMenu::tr("Save Custom Option..."),
                  {TaskKind::Admin, admintask::kAddCustomOption});
    menus.addTask(MenuSection::ContentCustomOptions, QMenu::tr("Remove Custom Option..."),
                  {TaskKind::Admin, admintask::kRemoveCustomOption});
    // Added as a direct command rather than a task code; runCustomOptionSettings makes no
    // administrator check.
    menus.addCommand(MenuSection::OptionsPresets, QMenu::tr("Custom Option Settings..."),
                     [parent] { runCustomOptionSettings(parent); });
}

void runCustomOptionSettings(QWidget* parent)
{
    SelectCustomOptionsModel model(CurrentPrefs::instance(), CurrentOptions::instance(),
                                   NotificationBus::instance());
    // The model is initialized before the panel is built over it.
    model.initialize();
    SelectCustomOptionsPanel panel(model, parent);
    panel.exec();
}

void displayCustomOptionDialog(QWidget* parent, const std::string& set)
{
    AddOrReplaceCustomOptionsModel model(CurrentPrefs::instance());
    model.initialize(set);
    AddOrReplaceCustomOptionsPanel panel(
        model, [](QWidget* p) { return QorPanels::instance().createNewSet(SetKindId::CustomOptions, p); },
        parent);
    panel.exec();
    // Nothing is stored unless the model reports a result.
    if (!model.result())
        return;
    // Saves the current reading options under the chosen file and set name.
    storeCustomOption(CustomOptionsFiles(), model.optionsFileName(), model.optionsSetName(),
                      CurrentOptions::instance().options());
}

void runAddCustomOption(QWidget* parent)
{
    if (!adminCheck(parent))
        return;
    // Preselects the set named by the kLastCustOptSetKey preference.
    displayCustomOptionDialog(parent, CurrentPrefs::instance().stringValue(kLastCustOptSetKey));
}

void runRemoveCustomOption(QWidget* parent)
{
    // Without a passing administrator check no dialog appears.
    if (!adminCheck(parent))
        return;
    RemoveCustomOptionsModel model(CurrentPrefs::instance());
    model.initialize();
    RemoveCustomOptionsPanel panel(model, parent);
    panel.exec();
}

} // namespace qor
