#include "help/ui/QtHelpViewer.h"

#include "help/HelpText.h"
#include "help/ui/HelpWindow.h"

namespace qor::help {

QtHelpViewer::~QtHelpViewer()
{
    delete m_window.data();
}

bool QtHelpViewer::showHelp()
{
    if (!m_window) {
        std::string text;
        if (readHelpText(m_folder, text) < 0)
            return false;
        m_window = new HelpWindow(QString::fromStdString(text));
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

}  // namespace qor::help
