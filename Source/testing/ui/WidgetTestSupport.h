#pragma once
// Helpers shared by the widget tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace qor {

// The named child of a widget; a test failure (and nullptr) when missing.
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Watches for modal panels while it lives: each one that comes up is
// handed to `onPanel` (when set; it may fill the panel in and accept it)
// and otherwise rejected, and its window title is kept. For commands that
// run a panel modally, and for those that must run none.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> onPanel = {}) : m_onPanel(std::move(onPanel))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    const std::vector<QString>& titles() const { return m_titles; }

private:
    void poll()
    {
        QWidget* panel = QApplication::activeModalWidget();
        if (!panel || panel == m_last.data())
            return;  // none, or one already handled that stays up
        m_last = panel;
        m_titles.push_back(panel->windowTitle());
        if (m_onPanel)
            m_onPanel(panel);
        if (auto* dialog = qobject_cast<QDialog*>(panel); dialog && dialog->isVisible())
            dialog->reject();
        else if (panel->isVisible())
            panel->close();
    }

    std::function<void(QWidget*)> m_onPanel;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::vector<QString> m_titles;
};

}  // namespace qor
