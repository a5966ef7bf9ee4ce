#pragma once
// The help window as the platform's help viewer: the chapters are read from
// the help folder of the application's resources each time the window is
// made; while it is up, asking again brings it to the front. Over a modal
// panel it is that panel's window.

#include "shell/Platform.h"

#include <QPointer>
#include <QString>

#include <string>
#include <utility>

namespace qor::help {

class HelpWindow;

class QtHelpViewer final : public HelpViewer {
public:
    explicit QtHelpViewer(std::string folder) : m_folder(std::move(folder)) {}
    ~QtHelpViewer() override;
    bool showHelp() override;
    // The window while it is up (tests).
    HelpWindow* window() const;

private:
    std::string m_folder;
    QPointer<HelpWindow> m_window;
};

}  // namespace qor::help
