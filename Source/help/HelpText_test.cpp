#include "help/HelpText.h"

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qor::help {
namespace {

// Chapters come in the order of their names whatever the order on disk;
// anything but a plain ".md" file is left out; a chapter that ends without
// a line break still leaves the next chapter's heading a heading.
TEST(HelpText, JoinsTheChaptersInNameOrder)
{
    TempFolder dir;
    fs::writeFileAtomic(dir / "02-reading.md", "# Reading\n\nSpace plays.\n");
    fs::writeFileAtomic(dir / "01-start.md", "# Start\n\nWelcome.");  // no final line break
    fs::writeFileAtomic(dir / "notes.txt", "not a chapter");
    fs::writeFileAtomic(dir / ".03-draft.md", "# Draft\n");
    fs::makeFolder(dir / "04-folder.md");
    ::symlink((dir / "02-reading.md").c_str(), (dir / "05-link.md").c_str());

    EXPECT_EQ(chapterFiles(dir.path()),
              (std::vector<std::string>{dir / "01-start.md", dir / "02-reading.md"}));
    std::string text;
    ASSERT_EQ(readHelpText(dir.path(), text), 0);
    EXPECT_EQ(text, "# Start\n\nWelcome.\n\n# Reading\n\nSpace plays.\n");
}

TEST(HelpText, NoChaptersOrAnUnreadableOneGivesNoText)
{
    TempFolder dir;
    std::string text = "old";
    EXPECT_EQ(readHelpText(dir / "missing", text), fs::kFileNotFound);
    EXPECT_EQ(text, "");
    EXPECT_EQ(readHelpText(dir.path(), text), fs::kFileNotFound);

    // A chapter too large to be ours fails the whole help.
    fs::writeFileAtomic(dir / "01-a.md", "# A\n");
    fs::writeFileAtomic(dir / "02-b.md", std::string(kMaxChapterBytes + 1, 'x'));
    text = "old";
    EXPECT_LT(readHelpText(dir.path(), text), 0);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace qor::help
