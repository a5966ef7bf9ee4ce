#pragma once
// How a subsystem joins the application.
//
// Each subsystem's ui/ has one small module (its *Menus file) that
// registers the commands of the task codes it owns and adds its entries to
// the menus. The application (Source/app) lists the modules and calls each
// step for all of them in a fixed order: first every module's commands,
// then every module's menu entries. An entry that starts a task posts the
// task's code, so a menu, the launcher and the course start one command
// through the one TaskDispatcher. Adding a feature touches its own
// subsystem and one line of the application's module list.

#include "shell/TaskDispatcher.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace qor {

class MaterialLoader;

// What the application offers every module.
struct AppContext {
    // The reading window: panels run modally over it.
    QWidget* window = nullptr;
    // The reading window's material entry: what a module loads goes there.
    MaterialLoader* material = nullptr;
    // Adds a document to the reader's recent documents.
    std::function<void(const std::string& path)> rememberDocument;
    // The bytes of the text in the reading window, as loaded (UTF-8 or Mac
    // OS Roman; empty when there is none).
    std::function<std::string_view()> loadedText;
    NotificationBus* bus = nullptr;
};

// The places where modules add menu entries, in the order they appear. A
// separator stands between neighbouring sections of one menu (an empty
// section shows none).
enum class MenuSection {
    FileOpen,
    FileBookmarks,
    FileSave,
    FileWindow,
    FileQuit,
    OptionsDialogs,
    OptionsSpeech,
    OptionsSpeechSwitch,
    OptionsStrips,
    OptionsPresets,
    OptionsPreferences,
    TrainTests,
    TrainDrills,
    TrainGames,
    TrainLauncher,
    ReadersLogons,
    ReadersSite,
    ContentEditors,
    ContentSets,
    ContentCustomOptions,
    HelpAbout,
    HelpDocuments,
};

// The application's menus, built section by section by the modules.
class MenuBuilder {
public:
    // Makes the menus File, Options, Train, Readers, Content and Help on `bar`
    // (cleared first). Task entries post on `bus`.
    MenuBuilder(QMenuBar* bar, NotificationBus& bus);
    MenuBuilder(const MenuBuilder&) = delete;
    MenuBuilder& operator=(const MenuBuilder&) = delete;

    // The menu that holds a section.
    QMenu* menu(MenuSection section) const;

    // An entry that runs `command` when chosen.
    QAction* addCommand(MenuSection section, const QString& title, std::function<void()> command);
    // An entry that starts a task: it posts the task's code.
    QAction* addTask(MenuSection section, const QString& title, Task task);
    // A submenu, and entries in it.
    QMenu* addSubmenu(MenuSection section, const QString& title);
    QAction* addCommand(QMenu* submenu, const QString& title, std::function<void()> command);
    QAction* addTask(QMenu* submenu, const QString& title, Task task);

    // The task an entry starts, when it starts one.
    static std::optional<Task> taskOf(const QAction* action);
    // Every task entry below `menu` (submenus included), in menu order.
    static std::vector<QAction*> taskEntries(const QMenu* menu);

private:
    struct Section {
        QMenu* menu = nullptr;
        QAction* end = nullptr; // entries of the section go before it; null: at the end of its menu
    };
    QAction* place(MenuSection section, QAction* action);
    QAction* makeTask(QObject* parent, const QString& title, Task task);

    NotificationBus& m_bus;
    std::vector<Section> m_sections;
};

// One subsystem's part of the application.
class AppModule {
public:
    virtual ~AppModule() = default;
    // A short name for logs and tests ("sets", "users", ...).
    virtual std::string_view moduleName() const = 0;
    // Gives the module's task codes their commands.
    virtual void registerCommands(TaskDispatcher& tasks, const AppContext& app) {}
    // Adds the module's entries to the menus.
    virtual void addMenuEntries(MenuBuilder& menus, const AppContext& app) {}
};

} // namespace qor
