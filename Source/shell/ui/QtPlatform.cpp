/*
 * Qt implementations of the platform services, each a thin layer over Qt. installQtPlatform makes
 * one static instance of each and hands their addresses to installPlatform. Before openFile hands
 * a file to the desktop, it asks xdg-mime whether the file's type has a default application.
 */
#include "shell/ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace qor {

// Returns the index in request.buttons of the button the reader clicked. If no button in that list
// was clicked, it returns request.escapeButton as given, even when that is out of range.
int QtAlertPresenter::run(const AlertRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString());
    box.setText(QString::fromStdString(request.message));
    // Any severity other than the two named ones shows the warning icon.
    switch (request.severity) {
    case kSeverityInformational: box.setIcon(QMessageBox::Information); break;
    case kSeverityCritical: box.setIcon(QMessageBox::Critical); break;
    default: box.setIcon(QMessageBox::Warning); break;
    }
    std::vector<QPushButton*> buttons;
    for (const auto& title : request.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(title), QMessageBox::ActionRole));
    if (!buttons.empty()) {
        box.setDefaultButton(buttons.front());
        // Example: buttons {"OK", "Cancel"} with escapeButton 1: Esc clicks Cancel, and run
        // returns 1. An index outside the list sets no escape button.
        int esc = request.escapeButton;
        if (esc >= 0 && esc < static_cast<int>(buttons.size()))
            box.setEscapeButton(buttons[static_cast<size_t>(esc)]);
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return request.escapeButton;
}

bool QtClipboard::hasText() const
{
    // The clipboard may have no MIME data at all, hence the null check.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasText();
}

std::optional<std::string> QtClipboard::text() const
{
    // nullopt only when the clipboard holds no text, so an empty text stays distinct from no text.
    if (!hasText())
        return std::nullopt;
    return QGuiApplication::clipboard()->text().toStdString();
}

namespace {

// Whether the desktop names an application for files of this type, asked
// of xdg-mime; nothing when it cannot say (no xdg-mime, or no answer in
// time). The desktop's opener would take the file even without one and
// show nothing, or a browser, or an error of its own.
std::optional<bool> desktopHasHandler(const QString& mimeType)
{
    // Looked up through PATH, so whichever xdg-mime comes first on PATH is the one asked.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // After a timeout the process is killed and waited for again, so it has ended before QProcess
    // goes out of scope.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    // True only on exit code 0 with non-blank output, i.e. xdg-mime names a default application. A
    // clean exit with empty output gives false.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool QtWorkspace::openFile(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    // An optional compared with false matches only a held false. When there is no answer
    // (nullopt), the file is still handed to the desktop.
    if (desktopHasHandler(type) == false)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool QtWorkspace::openUrl(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

Rect QtScreenInfo::visibleFrame() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    // availableGeometry leaves out the desktop's panels. With no primary screen the result is an
    // empty Rect.
    QRect r = s->availableGeometry();
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

bool QtFontCatalog::hasFont(const std::string& name) const
{
    return QFontDatabase::hasFamily(QString::fromStdString(name));
}

void installQtPlatform()
{
    // Function-local statics are made on the first call and live until the process exits. A second
    // call installs the same objects again.
    static QtAlertPresenter alerts;
    static QtClipboard clipboard;
    static QtWorkspace workspace;
    static QtScreenInfo screen;
    static QtFontCatalog fonts;
    PlatformServices s;
    s.alerts = &alerts;
    s.clipboard = &clipboard;
    s.workspace = &workspace;
    s.screen = &screen;
    s.fonts = &fonts;
    installPlatform(s);
}

}  // namespace qor
