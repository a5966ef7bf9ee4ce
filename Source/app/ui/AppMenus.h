#pragma once
// The application's own menu entries: Close, Log On As... and Quit in the
// File menu, the launcher in the Train menu,
// About, the help and the tip of the day in the Help menu.

#include "shell/ui/AppModule.h"

namespace qor {

class QorControl;
class ReadingWindow;

class AppMenus final : public AppModule {
public:
    AppMenus(ReadingWindow& window, QorControl& control) : m_window(window), m_control(control) {}
    std::string_view moduleName() const override { return "app"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    ReadingWindow& m_window;
    QorControl& m_control;
};

} // namespace qor
