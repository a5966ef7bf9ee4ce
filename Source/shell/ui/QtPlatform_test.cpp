// The Qt services where they decide something of their own.
#include "shell/ui/QtPlatform.h"
#include "shell/ui/NameLists.h"

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdlib>
#include <sys/stat.h>

namespace qor {
namespace {

// A file the desktop names no application for is not handed to the
// desktop's opener (which would take it and show nothing): the desktop is
// asked for the file's type, and the answer "none" makes openFile false.
TEST(QtWorkspace, FileWithoutAHandlerIsNotHandedOn)
{
    TempFolder dir;
    const std::string log = dir / "asked";
    const std::string tool = dir / "xdg-mime";
    fs::writeFileAtomic(tool, "#!/bin/sh\necho \"$@\" >> '" + log + "'\n");
    ::chmod(tool.c_str(), 0755);
    const std::string pdf = dir / "Help.pdf";
    fs::writeFileAtomic(pdf, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");

    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dir.path()) + ":" + oldPath);
    QtWorkspace workspace;
    const bool opened = workspace.openFile(pdf);
    qputenv("PATH", oldPath);

    EXPECT_FALSE(opened);
    std::string asked;
    fs::readFile(log, asked, 4096);
    EXPECT_EQ(asked, "query default application/pdf\n");
}

// Names of either encoding read as the rest of the system shows them: two
// Mac OS Roman names differing in one accent stay two labels.
TEST(NameLists, ShowNamesOfEitherEncoding)
{
    const std::vector<std::string> names = {"Andr\x8E", "Andr\x8F", "Zo\xC3\xAB", "Ann"};
    const QStringList shown = {QString::fromUtf8("Andr\u00e9"), QString::fromUtf8("Andr\u00e8"),
                               QString::fromUtf8("Zo\u00eb"), "Ann"};
    NameTableModel model("Readers");
    model.setNames(names);
    QStringList drawn;
    for (int row = 0; row < model.rowCount(); ++row)
        drawn.append(model.data(model.index(row, 0)).toString());
    EXPECT_EQ(drawn, shown);
    EXPECT_EQ(toQStringList(names), shown);
}

}  // namespace
}  // namespace qor
