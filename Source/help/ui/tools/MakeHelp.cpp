// qor_make_help HELP_FOLDER OUT.pdf: writes the help PDF from the chapters
// of HELP_FOLDER (docs/help/*.md), laid out as the help window shows them.
// Fails, writing nothing, when a chapter cannot be read or the PDF cannot
// be written.

#include "help/HelpText.h"
#include "help/ui/HelpDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qor_make_help HELP_FOLDER OUT.pdf\n");
        return 2;
    }
    std::string text;
    if (int rc = qor::help::readHelpText(argv[1], text); rc < 0) {
        std::fprintf(stderr, "qor_make_help: no help chapters could be read from %s (%d)\n", argv[1], rc);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(out).absolutePath());
    auto document = qor::help::makeHelpDocument(QString::fromStdString(text));
    QString error;
    if (!qor::help::writeHelpPdf(*document, out, &error)) {
        std::fprintf(stderr, "qor_make_help: %s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
