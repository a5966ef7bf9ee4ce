#pragma once
// The reading session in the application: the File commands that hand
// documents to the reading window (Open..., the recent documents, Go to
// Chapter, the bookmarks, Save As... and Paste) and the Options switches (speech on and
// off, the two strips shown or hidden).

#include "shell/ui/AppModule.h"

namespace qor {

class ReadingSession;

class SessionMenus final : public AppModule {
public:
    explicit SessionMenus(ReadingSession& session) : m_session(session) {}
    std::string_view moduleName() const override { return "session"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    void addFileEntries(MenuBuilder& menus, const AppContext& app);
    void addSwitches(MenuBuilder& menus);

    ReadingSession& m_session;
};

} // namespace qor
