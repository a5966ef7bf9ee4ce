#include "base/TempFolder.h"

#include "base/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace qor {
namespace {

TEST(TreeListing, SeesEveryChangeBelowTheFolderButTheExceptedOnes)
{
    TempFolder dir;
    fs::makeFolders(dir / "Users/Bob");
    fs::writeFileAtomic(dir / "Users/Bob/prefs", "abc");
    fs::writeFileAtomic(dir / "classes", "xyz");
    const std::string before = treeListing(dir.path());
    EXPECT_NE(before.find("Users/Bob/prefs 438 3 "), std::string::npos) << before;

    // Same size, other bytes; a new hidden file; a mode; a link.
    fs::writeFileAtomic(dir / "classes", "xyw");
    EXPECT_NE(treeListing(dir.path()), before);
    fs::writeFileAtomic(dir / "classes", "xyz");
    EXPECT_EQ(treeListing(dir.path()), before);
    fs::writeFileAtomic(dir / "Users/.tmp", "");
    EXPECT_NE(treeListing(dir.path()), before);
    fs::removeFile(dir / "Users/.tmp");
    ASSERT_EQ(::symlink("classes", (dir / "link").c_str()), 0);
    EXPECT_NE(treeListing(dir.path()), before);
    fs::removeFile(dir / "link");
    EXPECT_EQ(treeListing(dir.path()), before);

    // What a test allows to change is left out, with everything below it,
    // and nothing else: "prefs.bad" is not below "prefs".
    const std::set<std::string> allowed = {"Users/Bob/prefs", "Users/Bob/prefs.bad"};
    const std::string kept = treeListing(dir.path(), allowed);
    fs::writeFileAtomic(dir / "Users/Bob/prefs", "changed");
    fs::writeFileAtomic(dir / "Users/Bob/prefs.bad", "abc");
    EXPECT_EQ(treeListing(dir.path(), allowed), kept);
    EXPECT_NE(treeListing(dir.path(), {"Users/Bob/prefs"}), kept);
    const std::string rest = treeListing(dir.path(), {"Users"});
    EXPECT_EQ(rest.rfind("classes 438 3 ", 0), 0u) << rest;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
}

} // namespace
} // namespace qor
