#pragma once
// The sets in the application: the administrator's set commands under
// their task codes with their entries in the Content menu, and the custom
// option dialogs. Each command works on the process-wide reader
// (QorAdmin), preferences, reading options and bus.

#include "shell/ui/AppModule.h"

#include <functional>
#include <string>

class QWidget;

namespace qor {

class DrillSetLinks;

struct SetMenuHooks {
    // Opens the drill editor on a new drill set (after "DrillSetCreated").
    std::function<void(QWidget* parent, const std::string& set)> openDrillEditor;
    // What the export and import of drill sets read of a drill set file
    // (the drills module has it); without it drill sets do not travel.
    const DrillSetLinks* drillSetLinks = nullptr;
};

// Registers the commands of the administrator task codes 1031, 1450 to
// 1455, 1460 to 1464, 1470 to 1474 and 1480 to 1484; adds to the Content
// menu one sub-menu per kind of set ("Comprehension Test Sets", "Custom
// Options Sets", "Drill Text Sets", "Drill Sets") with Create, Duplicate,
// Delete, Import and Export, and "Save Custom Option..." and "Remove
// Custom Option...", each posting its code; adds "Custom Option
// Settings..." (apply an option) to the Options menu.
class SetMenus final : public AppModule {
public:
    explicit SetMenus(SetMenuHooks hooks = {}) : m_hooks(std::move(hooks)) {}
    std::string_view moduleName() const override { return "sets"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    SetMenuHooks m_hooks;
};

// The custom option dialogs.
void runCustomOptionSettings(QWidget* parent);                           // apply an option
void runAddCustomOption(QWidget* parent);                                // 1031, administrator
void displayCustomOptionDialog(QWidget* parent, const std::string& set); // add, set preselected
void runRemoveCustomOption(QWidget* parent);                             // 1450, administrator

} // namespace qor
