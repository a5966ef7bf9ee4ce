// The help document, its PDF and the help window, on a small help of the
// test's own and on the shipped chapters.
#include "help/ui/HelpDocument.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "controls/KeyMapping.h"
#include "help/HelpText.h"
#include "help/ui/HelpWindow.h"
#include "help/ui/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

namespace qor::help {
namespace {

const char* const kSmallHelp =
    "# Getting started\n\nWelcome to the help.\n\n"
    "## Logging on\n\nType your name.\n\n"
    "### A detail\n\nNot in the contents.\n\n"
    "# Keys\n\n| Function | Key |\n|---|---|\n| Stop/Play Toggle | SpaceBar |\n\n"
    "## Changing a key\n\nUse the key map panel.\n";

std::string shippedHelpFolder() { return std::string(QOR_SOURCE_DIR) + "/docs/help"; }

TEST(HelpDocument, ContentsAreTheChapterAndSectionHeadings)
{
    auto doc = makeHelpDocument(QString::fromLatin1(kSmallHelp));
    const QList<ContentsEntry> contents = contentsOf(*doc);
    QStringList titles;
    for (const ContentsEntry& e : contents) {
        titles << QString::number(e.level) + " " + e.title;
        // Each entry points at its own heading's block.
        EXPECT_EQ(doc->findBlock(e.position).text(), e.title);
    }
    EXPECT_EQ(titles, (QStringList{"1 Getting started", "2 Logging on", "1 Keys", "2 Changing a key"}));
}

// The window's contents nest sections under their chapters, and picking
// one brings its heading to the top of the text.
TEST(HelpWindow, PickingAnEntryShowsItsHeading)
{
    QString markdown = QString::fromLatin1(kSmallHelp);
    for (int i = 0; i < 80; ++i)  // enough text that the text scrolls
        markdown += QStringLiteral("\nA line of filler text number %1.\n").arg(i);
    markdown += QStringLiteral("\n# Last chapter\n\nThe end.\n");
    HelpWindow window(markdown);
    window.resize(700, 400);
    window.show();
    QTreeWidget* contents = window.contents();
    ASSERT_EQ(contents->topLevelItemCount(), 3);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), "Getting started");
    ASSERT_EQ(contents->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(contents->topLevelItem(0)->child(0)->text(0), "Logging on");
    EXPECT_EQ(contents->topLevelItem(1)->child(0)->text(0), "Changing a key");

    QTextBrowser* text = window.text();
    auto topBlock = [text] { return text->document()->findBlock(text->cursorForPosition(QPoint(10, 4)).position()); };
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    contents->setCurrentItem(contents->topLevelItem(1));
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    EXPECT_EQ(topBlock().text(), "Keys");
    contents->setCurrentItem(contents->topLevelItem(0)->child(0));
    EXPECT_EQ(topBlock().text(), "Logging on");
}

// The PDF holds the text: read back by poppler's pdftotext, every heading
// and the table's cells are there, on numbered pages.
TEST(HelpDocument, PdfHoldsTheText)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TempFolder dir;
    const QString pdf = QString::fromStdString(dir / "help.pdf");
    auto doc = makeHelpDocument(QString::fromLatin1(kSmallHelp));
    QString error;
    ASSERT_TRUE(writeHelpPdf(*doc, pdf, &error)) << error.toStdString();
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"Getting started", "Logging on", "A detail", "Not in the contents.", "Keys",
                                 "Stop/Play Toggle", "SpaceBar", "Use the key map panel."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Each chapter starts a page: two pages.
    EXPECT_EQ(text.count(QChar('\f')), 2);

    // A place that cannot be written gives a reason and no file.
    const QString blocked = QString::fromStdString(dir / "missing/help.pdf");
    EXPECT_FALSE(writeHelpPdf(*doc, blocked, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(fs::exists(blocked.toStdString()));
}

// The viewer reads the chapters when it first shows the window and brings
// the same window back while it is up; without chapters it shows nothing.
TEST(QtHelpViewer, ShowsOneWindowOrSaysNo)
{
    TempFolder dir;
    QtHelpViewer none(dir / "missing");
    EXPECT_FALSE(none.showHelp());
    EXPECT_EQ(none.window(), nullptr);

    fs::writeFileAtomic(dir / "01-a.md", "# First\n\nText.\n");
    fs::writeFileAtomic(dir / "02-b.md", "# Second\n\nMore text.\n");
    QtHelpViewer viewer(dir.path());
    ASSERT_TRUE(viewer.showHelp());
    HelpWindow* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->contents()->topLevelItemCount(), 2);
    window->hide();
    ASSERT_TRUE(viewer.showHelp());
    EXPECT_EQ(viewer.window(), window);
    EXPECT_TRUE(window->isVisible());

    // Over a modal panel the help is the panel's own window, or it would
    // take no input; it is a window of its own again afterwards.
    {
        QDialog launcher;
        launcher.setWindowModality(Qt::ApplicationModal);
        launcher.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &launcher);
        ASSERT_TRUE(viewer.showHelp());
        ASSERT_NE(viewer.window(), nullptr);
        EXPECT_EQ(viewer.window()->parentWidget(), &launcher);
        EXPECT_TRUE(viewer.window()->isWindow());
        launcher.hide();
    }
    EXPECT_EQ(viewer.window(), nullptr);  // went with its panel
    ASSERT_TRUE(viewer.showHelp());
    EXPECT_EQ(viewer.window()->parentWidget(), nullptr);
}

// The shipped help is true to the key map: its table of keys gives every
// function of the key map with the key the function has by default.
TEST(ShippedHelp, KeyTableMatchesTheDefaultKeyMap)
{
    std::string text;
    ASSERT_EQ(readHelpText(shippedHelpFolder(), text), 0);
    for (int i = 0; i < KeyMapping::functionCount(); ++i) {
        std::string stroke;
        if (KeyMapping::shiftByIndex(i))
            stroke += "Shift+";
        if (KeyMapping::controlByIndex(i))
            stroke += "Control+";
        stroke += KeyMapping::descriptionByIndex(KeyMapping::indexFromKeyValue(KeyMapping::valueByIndex(i)));
        const std::string row = "| " + KeyMapping::functionByIndex(i) + " | " + stroke + " |";
        EXPECT_NE(text.find(row), std::string::npos) << "the help has no row " << row;
    }
}

// The shipped help has every chapter a reader looks for, and the window
// lists them.
TEST(ShippedHelp, HasItsChaptersInOrder)
{
    std::string text;
    ASSERT_EQ(readHelpText(shippedHelpFolder(), text), 0);
    auto doc = makeHelpDocument(QString::fromStdString(text));
    QStringList chapters;
    for (const ContentsEntry& e : contentsOf(*doc))
        if (e.level == 1)
            chapters << e.title;
    EXPECT_EQ(chapters, (QStringList{"Getting started", "Reading", "Options", "Comprehension tests", "Drills",
                                     "Games", "The course", "Administration", "Keys"}));
}

}  // namespace
}  // namespace qor::help
