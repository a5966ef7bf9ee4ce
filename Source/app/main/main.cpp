// Quorlinth: the application's entry point.

#include "base/Plugins.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorDebug.h"
#include "shell/ui/QtPlatform.h"
#include "app/ui/ReadingWindow.h"

#include "app/ui/Application.h"
#include "help/ui/QtHelpViewer.h"
#include "controls/TTS.h"
#include "controls/ui/KeyCodes.h"
#include "controls/ui/SpeechDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <thread>

using namespace qor;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorlinth");

    // The folders follow from where the executable is: it sits in the
    // application folder, whose parent is the external folder.
    ObjUtils::setFolders(
        AppFolders::forApplicationFolder(QCoreApplication::applicationDirPath().toStdString()));
    MessageTables::setFolder(ObjUtils::internalPath() + "Messages");
    // The desktop matches the windows to the desktop entry by this name, and
    // shows the icon the entry names on them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorlinth.Quorlinth"));
    QApplication::setWindowIcon(
        QIcon(QString::fromStdString(ObjUtils::internalPath() + "Images/org.quorlinth.Quorlinth.svg")));
    setPluginFolder(QCoreApplication::applicationDirPath().toStdString());
    // The speech plugin loads on a thread of its own while the window comes
    // up; speech is set up from it once the window has been painted.
    std::thread([] { pluginSymbol(kSpeechPlugin, "qor_espeak_create"); }).detach();
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QorDebug::setLogFile(desktop.isEmpty() ? std::string() : QDir(desktop).filePath("QorDebug.txt").toStdString());
    installQtPlatform();
    // Help > Quorlinth Help shows the help window when the desktop cannot
    // open the help PDF.
    help::QtHelpViewer helpViewer(ObjUtils::internalPath() + "Help");
    platform().help = &helpViewer;
    installControlKeyTracking();
    installSpeechVoiceDefaults();

    // A document named on the command line opens once a reader is logged
    // on; "--reader NAME" logs on a reader who has no password without the
    // panel; "--quit-after-first-paint" is for start-up timing.
    std::string document;
    std::string reader;
    bool timing = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == "--reader" && i + 1 < args.size())
            reader = args.at(++i).toStdString();
        else if (args.at(i) == "--quit-after-first-paint")
            timing = true;
        else if (!args.at(i).startsWith("--"))
            document = QFileInfo(args.at(i)).absoluteFilePath().toStdString();
    }

    Application quorlinth;
    quorlinth.setReaderWithoutPassword(reader);
    if (timing)
        quorlinth.quitAfterFirstPaint();
    if (!quorlinth.start(document))
        return 0;
    const int rc = app.exec();
    quorlinth.terminate();
    platform().help = nullptr;
    return rc;
}
