#include "course/ui/CourseMenus.h"

#include "course/ui/CoursePage.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

void runCourseWindow(const AppContext& app)
{
    QDialog window(app.window);
    window.setObjectName("CourseWindow");
    window.setWindowTitle(QDialog::tr("Course Mode"));
    window.setWindowModality(Qt::ApplicationModal);
    auto* close = new QPushButton(QDialog::tr("Close"), &window);
    close->setObjectName("mClose");
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(makeCoursePage(app, &window), 1);
    layout->addLayout(buttons);
    window.resize(760, 520);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);

    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    // The reading window takes the keys again (its menus' shortcuts among them).
    if (app.window && app.window->isVisible()) {
        app.window->raise();
        app.window->activateWindow();
    }
}

void CourseMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addCommand(MenuSection::TrainGames, QMenu::tr("C&ourse..."), [app] { runCourseWindow(app); });
}

}  // namespace qor
