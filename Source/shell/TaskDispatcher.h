#pragma once
// The one dispatcher of task codes.
//
// A menu entry, the launcher and the course page start a feature the same
// way: they post its task code, "PerformMenuTaskNotification" with one of
// the ten menu task codes or "PerformAdminTaskNotification" with one of the
// administrator's. Each subsystem registers the commands of the codes it
// owns (see shell/ui/AppModule.h), and the dispatcher runs them. A code
// outside its table, a heading's 0, a code without a command and an object
// that is not an integer are all ignored.

#include "shell/NotificationBus.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace qor {

enum class TaskKind { Menu, Admin };

struct Task {
    TaskKind kind = TaskKind::Menu;
    int code = 0;
    friend bool operator==(const Task&, const Task&) = default;
};

class TaskDispatcher {
public:
    // Which codes a kind takes.
    static bool knows(Task task);
    // The notification that carries a kind's codes.
    static std::string_view notificationName(TaskKind kind);
    // Starts a task as every menu and the launcher do: posts its code.
    static void post(Task task, NotificationBus& bus = NotificationBus::instance());

    // Gives a code its command. False, and nothing stored, for a code its
    // kind does not take, an empty command, or a code that has a command
    // already (two subsystems claiming one task: see duplicates()).
    bool setCommand(Task task, std::function<void()> command);
    bool hasCommand(Task task) const;
    // Runs the code's command; false when nothing ran.
    bool perform(Task task) const;
    bool perform(TaskKind kind, const Notification& n) const;
    // Codes registered twice, in the order the second claims came.
    const std::vector<Task>& duplicates() const { return m_duplicates; }

    // Observes both notifications on the bus until detach() or destruction.
    void attach(NotificationBus& bus = NotificationBus::instance());
    void detach();

private:
    std::map<std::pair<TaskKind, int>, std::function<void()>> m_commands;
    std::vector<Task> m_duplicates;
    Subscription m_menuSub;
    Subscription m_adminSub;
};

} // namespace qor
