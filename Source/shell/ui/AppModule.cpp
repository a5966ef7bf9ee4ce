/*
 * Builds the application's menu bar from a fixed table that puts each MenuSection in one of six
 * top menus, and lets modules add entries section by section. The constructor makes the menus and
 * adds a separator between neighbouring sections of one menu, keeping it as the earlier section's
 * end marker. place() inserts before that marker, so a section grows in place whatever order the
 * modules add to the sections in. A task entry keeps its task in the action itself (code in data,
 * kind in a property), which taskOf and taskEntries read back later, and posts the task through
 * TaskDispatcher on the bus given at construction.
 */
#include "shell/ui/AppModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

// The property under which a task entry keeps its TaskKind. An action without it is a command, a
// submenu or a separator, which is how taskOf tells task entries from the rest.
constexpr const char* kTaskKindProperty = "qorTaskKind";

// One row of the layout: a section and the top menu that holds it.
struct MenuOf {
    MenuSection section;
    int menu; // index into kMenuTitles
};

// The & marks each title's keyboard mnemonic; the titles pass through QMenu::tr when the menus are
// made.
const char* const kMenuTitles[] = {"&File", "&Options", "&Train", "&Readers", "&Content", "&Help"};

// Must list every section exactly once, in enumeration order. The constructor indexes m_sections
// by section and decides where separators go by comparing the menus of neighbouring rows;
// sectionsInOrder enforces this at compile time.
constexpr MenuOf kSectionMenus[] = {
    {MenuSection::FileOpen, 0},
    {MenuSection::FileBookmarks, 0},
    {MenuSection::FileSave, 0},
    {MenuSection::FileWindow, 0},
    {MenuSection::FileQuit, 0},
    {MenuSection::OptionsDialogs, 1},
    {MenuSection::OptionsSpeech, 1},
    {MenuSection::OptionsSpeechSwitch, 1},
    {MenuSection::OptionsStrips, 1},
    {MenuSection::OptionsPresets, 1},
    {MenuSection::OptionsPreferences, 1},
    {MenuSection::TrainTests, 2},
    {MenuSection::TrainDrills, 2},
    {MenuSection::TrainGames, 2},
    {MenuSection::TrainLauncher, 2},
    {MenuSection::ReadersLogons, 3},
    {MenuSection::ReadersSite, 3},
    {MenuSection::ContentEditors, 4},
    {MenuSection::ContentSets, 4},
    {MenuSection::ContentCustomOptions, 4},
    {MenuSection::HelpAbout, 5},
    {MenuSection::HelpDocuments, 5},
};

// Every section once, in the order of the enumeration.
constexpr bool sectionsInOrder()
{
    // Row i must hold the enumerator of value i, e.g. row 5 must be OptionsDialogs. The final
    // check (22 rows == HelpDocuments + 1) catches enumerators left off the end of the table.
    for (size_t i = 0; i < std::size(kSectionMenus); ++i)
        if (static_cast<size_t>(kSectionMenus[i].section) != i)
            return false;
    return static_cast<size_t>(MenuSection::HelpDocuments) + 1 == std::size(kSectionMenus);
}
// Reordering the table or adding an enumerator without a row makes the build fail here, not the
// menus come out wrong.
static_assert(sectionsInOrder());

} // namespace

MenuBuilder::MenuBuilder(QMenuBar* bar, NotificationBus& bus) : m_bus(bus)
{
    // Removes whatever menus the bar already held, so the six menus made below are the only ones.
    bar->clear();
    std::vector<QMenu*> menus;
    for (const char* title : kMenuTitles)
        menus.push_back(bar->addMenu(QMenu::tr(title)));
    // Sections follow each other in their menu; each section after the
    // first starts with a separator, before which the previous one grows.
    m_sections.resize(std::size(kSectionMenus));
    // Trace: at row 1 (FileBookmarks), row 0 is also in File, so a separator is added and becomes
    // FileOpen's end. At row 5 (OptionsDialogs), row 4 is in File, so no separator is added;
    // FileQuit keeps a null end and its entries go to the end of File.
    for (size_t i = 0; i < std::size(kSectionMenus); ++i) {
        const MenuOf& s = kSectionMenus[i];
        m_sections[static_cast<size_t>(s.section)].menu = menus[static_cast<size_t>(s.menu)];
        if (i > 0 && kSectionMenus[i - 1].menu == s.menu)
            m_sections[static_cast<size_t>(kSectionMenus[i - 1].section)].end = menus[s.menu]->addSeparator();
    }
}

QMenu* MenuBuilder::menu(MenuSection section) const
{
    // Valid for every enumerator, because the static_assert guarantees a row for each.
    return m_sections[static_cast<size_t>(section)].menu;
}

QAction* MenuBuilder::place(MenuSection section, QAction* action)
{
    // Each entry goes just before the section's separator, so entries keep the order they were
    // added in, and later sections of the menu stay below. A null end means the section is the
    // last in its menu, and the entry is simply appended.
    const Section& s = m_sections[static_cast<size_t>(section)];
    if (s.end)
        s.menu->insertAction(s.end, action);
    else
        s.menu->addAction(action);
    return action;
}

QAction* MenuBuilder::makeTask(QObject* parent, const QString& title, Task task)
{
    // The task's code goes in data() and its kind in the property, so taskOf can rebuild the Task
    // from the action alone.
    auto* action = new QAction(title, parent);
    action->setData(task.code);
    action->setProperty(kTaskKindProperty, static_cast<int>(task.kind));
    NotificationBus* bus = &m_bus;
    // The lambda holds the bus pointer and a copy of the task, not the builder, so the entry keeps
    // working after the builder is gone for as long as the bus lives. With the action as context,
    // the connection ends when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action, [bus, task] { TaskDispatcher::post(task, *bus); });
    return action;
}

QAction* MenuBuilder::addCommand(MenuSection section, const QString& title, std::function<void()> command)
{
    // The section's menu becomes the action's parent and so owns it.
    auto* action = new QAction(title, menu(section));
    QObject::connect(action, &QAction::triggered, action, [command = std::move(command)] { command(); });
    return place(section, action);
}

QAction* MenuBuilder::addTask(MenuSection section, const QString& title, Task task)
{
    return place(section, makeTask(menu(section), title, task));
}

QMenu* MenuBuilder::addSubmenu(MenuSection section, const QString& title)
{
    // The section's menu owns the submenu; only its menuAction is placed, so the submenu sits
    // within the section like any entry.
    auto* sub = new QMenu(title, menu(section));
    place(section, sub->menuAction());
    return sub;
}

QAction* MenuBuilder::addCommand(QMenu* submenu, const QString& title, std::function<void()> command)
{
    // A submenu has no sections: entries are appended at its end in the order they are added.
    QAction* action = submenu->addAction(title);
    QObject::connect(action, &QAction::triggered, action, [command = std::move(command)] { command(); });
    return action;
}

QAction* MenuBuilder::addTask(QMenu* submenu, const QString& title, Task task)
{
    QAction* action = makeTask(submenu, title, task);
    submenu->addAction(action);
    return action;
}

std::optional<Task> MenuBuilder::taskOf(const QAction* action)
{
    // Null gives no task.
    if (!action)
        return std::nullopt;
    const QVariant kind = action->property(kTaskKindProperty);
    // No property: the entry was made by addCommand or is a submenu or separator.
    if (!kind.isValid())
        return std::nullopt;
    return Task{static_cast<TaskKind>(kind.toInt()), action->data().toInt()};
}

std::vector<QAction*> MenuBuilder::taskEntries(const QMenu* menu)
{
    std::vector<QAction*> out;
    // Depth first. A submenu's task entries are spliced in where the submenu stands, so the result
    // follows the order the entries appear in. Entries without a task property are skipped.
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            std::vector<QAction*> inner = taskEntries(sub);
            out.insert(out.end(), inner.begin(), inner.end());
        } else if (taskOf(a)) {
            out.push_back(a);
        }
    }
    return out;
}

} // namespace qor
