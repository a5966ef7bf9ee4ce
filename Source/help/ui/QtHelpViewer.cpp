#include "help/ui/QtHelpViewer.h"

#include "help/HelpText.h"
#include "help/ui/HelpWindow.h"

#include <QApplication>

namespace qor::help {

QtHelpViewer::~QtHelpViewer()
{
    delete m_window.data();
}

HelpWindow* QtHelpViewer::window() const
{
    return m_window.data();
}

bool QtHelpViewer::showHelp()
{
    // Asked from a modal panel (the launcher), the window belongs to that
    // panel, since a window of its own would take no input while the panel
    // is up; it goes when the panel goes.
    QWidget* owner = QApplication::activeModalWidget();
    if (m_window && m_window->parentWidget() != owner)
        delete m_window.data();
    if (!m_window) {
        std::string text;
        if (readHelpText(m_folder, text) < 0)
            return false;
        m_window = new HelpWindow(QString::fromStdString(text), owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

}  // namespace qor::help
