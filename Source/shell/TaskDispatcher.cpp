/*
 * Maps each (kind, code) pair to one command and runs it, either directly through perform() or,
 * after attach(), when one of the two task notifications arrives on the bus. The first
 * registration of a code wins; later ones are refused and recorded in duplicates. A post that
 * reaches no registered command is ignored, so commands must be set before their codes are posted.
 */
#include "shell/TaskDispatcher.h"

#include "shell/Notifications.h"

namespace qor {

bool TaskDispatcher::knows(Task task)
{
    return task.kind == TaskKind::Menu ? isMenuTaskCode(task.code) : isAdminTaskCode(task.code);
}

std::string_view TaskDispatcher::notificationName(TaskKind kind)
{
    return kind == TaskKind::Menu ? note::kPerformMenuTask : note::kPerformAdminTask;
}

void TaskDispatcher::post(Task task, NotificationBus& bus)
{
    bus.post(notificationName(task.kind), task.code);
}

bool TaskDispatcher::setCommand(Task task, std::function<void()> command)
{
    if (!knows(task) || !command)
        return false;
    // try_emplace leaves an existing entry untouched, so the first subsystem to claim a code keeps
    // it.
    auto [it, inserted] = m_commands.try_emplace({task.kind, task.code}, std::move(command));
    if (!inserted)
        m_duplicates.push_back(task);
    return inserted;
}

bool TaskDispatcher::hasCommand(Task task) const
{
    return m_commands.count({task.kind, task.code}) != 0;
}

bool TaskDispatcher::perform(Task task) const
{
    if (!knows(task))
        return false;
    auto it = m_commands.find({task.kind, task.code});
    if (it == m_commands.end())
        return false;
    // A copy: the command may run a modal panel during which the table
    // changes.
    std::function<void()> command = it->second;
    command();
    return true;
}

bool TaskDispatcher::perform(TaskKind kind, const Notification& n) const
{
    // Only an integer number names a task; a BOOL or a string does not.
    if (!n.object.isInt())
        return false;
    // The unwrapped code then goes through the same table and command checks as a direct call.
    return perform(Task{kind, n.intValue()});
}

void TaskDispatcher::attach(NotificationBus& bus)
{
    // The lambdas capture this, so the dispatcher must outlive both subscriptions unless detach()
    // is called first.
    m_menuSub = bus.subscribe(notificationName(TaskKind::Menu),
                              [this](const Notification& n) { perform(TaskKind::Menu, n); });
    m_adminSub = bus.subscribe(notificationName(TaskKind::Admin),
                               [this](const Notification& n) { perform(TaskKind::Admin, n); });
}

void TaskDispatcher::detach()
{
    m_menuSub.cancel();
    m_adminSub.cancel();
}

} // namespace qor
