/*
 * Tests the bookmark store and the bookmark dialog models against real files in a temporary
 * folder. A fixture creates the user folder and installs a platform whose alerts are recorded
 * instead of shown. Most tests first write entries through fresh stores. They then check what a
 * new load, the raw plist or the dialogs see. Write failures are produced by deleting the user
 * folder before a save.
 */
#include "controls/BookMarks.h"
#include "controls/BookmarkDialogs.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/PropertyList.h"
#include "base/TempFolder.h"
#include "shell/Messages.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace qor {
namespace {

// tmp is built before the constructor body runs, so Users/Ann exists before anything is saved. The
// destructor puts back the saved platform, so the recorded alerts stay local to the test.
struct BookmarkFixture {
    BookmarkFixture()
    {
        fs::makeFolders(tmp / "Users/Ann");
        saved = platform();
        PlatformServices s = saved;
        s.alerts = &alerts;
        installPlatform(s);
    }
    ~BookmarkFixture() { installPlatform(saved); }

    std::string file() const { return BookMarks::filePathFor(tmp / "Users", "Ann"); }
    // Each call opens its own store and saves, so the file grows by one entry per call. The ASSERT
    // inside returns only from this helper.
    void add(const std::string& name, const std::string& path, int32_t pos) const
    {
        BookMarks store(file());
        ASSERT_TRUE(store.addBookMark(name, path, pos));
    }
    // Reads the raw property list, so tests can check the stored types as well as the values.
    PlistValue stored() const
    {
        PlistValue v;
        EXPECT_EQ(readPlistFile(file(), v), 0);
        return v;
    }
    std::vector<std::string> alertMessages() const
    {
        std::vector<std::string> out;
        for (const AlertRequest& r : alerts.shown)
            out.push_back(r.message);
        return out;
    }
    // The expected alert text comes from the same "Error" message table the dialogs use.
    static std::string text(const char* key) { return MessageTables::localizedString(key, "Error"); }

    TempFolder tmp;
    RecordingAlerts alerts;
    PlatformServices saved;
};

// A null argument leaves that key out of the entry, which lets tests build entries with missing
// fields.
PlistValue mark(PlistValue name, PlistValue path, PlistValue pos)
{
    PlistValue d = PlistValue::dict();
    if (!name.isNull())
        d.set("Name", std::move(name));
    if (!path.isNull())
        d.set("Path", std::move(path));
    if (!pos.isNull())
        d.set("Position", std::move(pos));
    return d;
}

PlistValue str(const char* s) { return PlistValue::string(s); }

TEST(BookMarks, FilePath)
{
    // Valid names give usersFolder/name/bookmarks; a name like ".." or one holding a slash, or an
    // empty folder, gives an empty path.
    EXPECT_EQ(BookMarks::filePathFor("/site/Users", "Ann"), "/site/Users/Ann/bookmarks");
    EXPECT_EQ(BookMarks::filePathFor("/site/Users", ".."), "");
    EXPECT_EQ(BookMarks::filePathFor("/site/Users", "a/b"), "");
    EXPECT_EQ(BookMarks::filePathFor("", "Ann"), "");
}

TEST(BookMarks, PositionIsStoredAsDecimalTextAndReadBack)
{
    BookmarkFixture f;
    f.add("start", "/texts/a.txt", 1234);
    // Position must reach disk as the text "1234", not as a plist integer.
    PlistValue item = f.stored().find("BookMarks")->items().at(0);
    EXPECT_EQ(item.find("Position")->type(), PlistValue::Type::String);
    EXPECT_EQ(item.find("Position")->toString(), "1234");
    EXPECT_EQ(item.find("Name")->toString(), "start");
    EXPECT_EQ(item.find("Path")->toString(), "/texts/a.txt");

    BookMarks store(f.file());
    store.initFileListFromPath("/texts/a.txt");
    EXPECT_EQ(store.positionForCurrentPathAtIndex(0), 1234);
    // Row 1 does not exist for this path, so -1 comes back.
    EXPECT_EQ(store.positionForCurrentPathAtIndex(1), -1);
}

TEST(BookMarks, StoredPositions)
{
    struct Case {
        const char* what;
        PlistValue stored;
        bool taken;
        int32_t position;
    } cases[] = {
        {"decimal text", str("1234"), true, 1234},
        {"zero", str("0"), true, 0},
        {"negative is pulled to 0", str("-5"), true, 0},
        {"beyond 32 bits is pulled in", str("99999999999"), true, 2147483647},
        {"plus sign", str("+7"), true, 7},
        {"an integer value", PlistValue::integer(42), true, 42},
        {"empty text", str(""), false, 0},
        {"trailing junk", str("12abc"), false, 0},
        {"blank inside", str("1 2"), false, 0},
        {"sign alone", str("-"), false, 0},
        {"far too many digits", str("123456789012345678901234"), false, 0},
        {"a real", PlistValue::real(3.5), false, 0},
        {"a dictionary", PlistValue::dict(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // out starts at -99 and is checked only for accepted cases, because a rejected value
        // leaves it undefined for the test.
        int32_t out = -99;
        EXPECT_EQ(BookMarks::parsePosition(c.stored, out), c.taken);
        if (c.taken) {
            EXPECT_EQ(out, c.position);
        }
    }
}

TEST(BookMarks, MalformedEntriesAreLeftOut)
{
    BookmarkFixture f;
    PlistValue top = PlistValue::dict();
    // Ten entries, of which only the first and the last are well formed. The others are not a
    // dictionary, miss Name, Path or Position, have an integer name or a non-numeric position, or
    // have an empty name or path.
    top.set("BookMarks", PlistValue::array({
                             mark(str("good"), str("/a.txt"), str("10")),
                             str("not a dictionary"),
                             mark(PlistValue(), str("/a.txt"), str("1")),
                             mark(str("no path"), PlistValue(), str("1")),
                             mark(str("no position"), str("/a.txt"), PlistValue()),
                             mark(PlistValue::integer(3), str("/a.txt"), str("1")),
                             mark(str("bad position"), str("/a.txt"), str("ten")),
                             mark(str(""), str("/a.txt"), str("1")),
                             mark(str("empty path"), str(""), str("1")),
                             mark(str("also good"), str("/b.txt"), str("20")),
                         }));
    ASSERT_EQ(writePlistFile(f.file(), top), 0);
    BookMarks store(f.file());
    ASSERT_EQ(store.count(), 2);
    EXPECT_EQ(*store.getBookMarkAtIndex(0), (BookMark{"good", "/a.txt", 10}));
    EXPECT_EQ(*store.getBookMarkAtIndex(1), (BookMark{"also good", "/b.txt", 20}));
    EXPECT_EQ(store.getBookMarkAtIndex(2), nullptr);
    store.initPathList();
    EXPECT_EQ(store.pathListCount(), 2);
}

// A file that is no list of bookmarks gives none; its bytes are kept aside,
// the next bookmark is saved in its place, and nothing else changes.
TEST(BookMarks, UnusableFilesAreEmptyListsAndKeptAside)
{
    // Four hand-made cases, followed by the damaged variants that malformed::propertyLists derives
    // from a valid file.
    std::vector<malformed::BadInput> cases = {
        {"not a property list", "<<garbage>>"},
        {"no list", plistToXml(PlistValue::dict()), true},
        {"list of another type", plistToXml(PlistValue::dict({{"BookMarks", str("x")}})), true},
        {"top level an array", plistToXml(PlistValue::array({str("x")})), true},
    };
    PlistValue top = PlistValue::dict();
    top.set("BookMarks", PlistValue::array({mark(str("chapter two"), str("/home/ann/a long book.txt"), str("1200")),
                                            mark(str("the end"), str("/home/ann/b.txt"), str("20"))}));
    const std::string valid = plistToXml(top);
    for (malformed::BadInput& c : malformed::propertyLists(valid))
        cases.push_back(std::move(c));
    for (const malformed::BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        BookmarkFixture f;
        fs::makeFolders(f.tmp / "Users/Bob");
        // Bob's valid file sits next to Ann's, so the tree listing compared at the end covers a
        // file that must stay unchanged.
        fs::writeFileAtomic(BookMarks::filePathFor(f.tmp / "Users", "Bob"), valid);
        ASSERT_EQ(fs::writeFileAtomic(f.file(), c.bytes), 0);
        // Ann's file, relative to the temporary root, and its .bad copy are the two names passed
        // as allowed to both treeListing calls.
        const std::string name = f.file().substr(f.tmp.path().size() + 1);
        const std::set<std::string> allowed = {name, name + ".bad"};
        const std::string before = treeListing(f.tmp.path(), allowed);
        BookMarks store(f.file());
        EXPECT_EQ(store.count(), 0);
        store.initPathList();
        EXPECT_EQ(store.pathListCount(), 0);
        EXPECT_EQ(store.pathListAtIndex(0), "");
        std::string kept;
        // The rejected bytes must be found unchanged in a file named with ".bad" appended.
        EXPECT_EQ(fs::readFile(f.file() + ".bad", kept, 1 << 20), 0);
        EXPECT_EQ(kept, c.bytes);
        EXPECT_FALSE(hasBookmarks(f.file()));
        // After the damaged file is set aside, a save must succeed, and a fresh load must see only
        // the new entry.
        EXPECT_TRUE(store.addBookMark("new", "/c.txt", 5));
        EXPECT_EQ(BookMarks(f.file()).count(), 1);
        EXPECT_EQ(treeListing(f.tmp.path(), allowed), before);
        EXPECT_TRUE(f.alerts.shown.empty());
    }
}

TEST(BookMarks, NamesIgnoreCasePathsDoNot)
{
    BookmarkFixture f;
    // One entry is stored; the cases vary the case of its name and of its path.
    f.add("chapter", "/texts/Story.txt", 5);
    BookMarks store(f.file());
    struct Case {
        const char* name;
        const char* path;
        bool duplicate;
    } cases[] = {
        {"chapter", "/texts/Story.txt", true},
        {"Chapter", "/texts/Story.txt", true},
        {"CHAPTER", "/texts/Story.txt", true},
        {"chapter", "/texts/story.txt", false},
        {"chapter", "/texts/Other.txt", false},
        {"chapter 2", "/texts/Story.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.isDuplicateName(c.name, c.path), c.duplicate) << c.name << " " << c.path;
}

TEST(BookMarks, PathListKeepsOrderAndSpellings)
{
    BookmarkFixture f;
    // "/t/B.txt" and "/t/b.txt" count as two paths. "/t/B.txt" is listed once, at the place where
    // it was first seen.
    f.add("one", "/t/B.txt", 1);
    f.add("two", "/t/A.txt", 2);
    f.add("three", "/t/b.txt", 3);
    f.add("four", "/t/B.txt", 4);
    BookMarks store(f.file());
    store.initPathList();
    ASSERT_EQ(store.pathListCount(), 3);
    EXPECT_EQ(store.pathListAtIndex(0), "/t/B.txt");
    EXPECT_EQ(store.pathListAtIndex(1), "/t/A.txt");
    EXPECT_EQ(store.pathListAtIndex(2), "/t/b.txt");

    struct Case {
        const char* path;
        std::vector<std::string> names;
        std::vector<int32_t> positions;
    } cases[] = {
        {"/t/B.txt", {"one", "four"}, {1, 4}},
        {"/t/b.txt", {"three"}, {3}},
        {"/t/A.txt", {"two"}, {2}},
        {"/t/none.txt", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        store.initFileListFromPath(c.path);
        std::vector<std::string> names;
        std::vector<int32_t> positions;
        for (int row = 0; row < store.bookMarkCountForCurrentPath(); ++row) {
            names.push_back(store.bookMarkListForCurrentPathAtIndex(row));
            positions.push_back(store.positionForCurrentPathAtIndex(row));
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(positions, c.positions);
        // bookmarkPositions reads the file directly and must list the same positions, in the same
        // order, as the rows.
        EXPECT_EQ(bookmarkPositions(f.file(), c.path), c.positions);
    }
}

TEST(BookMarks, FailedWriteIsReportedAndNothingKept)
{
    BookmarkFixture f;
    // Removing the user folder makes every write fail, so addBookMark returns false and takes back
    // the entry it added.
    std::filesystem::remove_all(f.tmp / "Users/Ann");
    BookMarks store(f.file());
    EXPECT_FALSE(store.addBookMark("x", "/a.txt", 1));
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(store.saveChanges());
    BookMarks none("");
    EXPECT_FALSE(none.saveChanges());
}

TEST(BookMarks, RemovalsByRowAndByPath)
{
    BookmarkFixture f;
    f.add("a1", "/a.txt", 1);
    f.add("b1", "/b.txt", 2);
    f.add("a2", "/a.txt", 3);
    f.add("a3", "/A.txt", 4);
    BookMarks store(f.file());
    store.initFileListFromPath("/a.txt");
    // Row 5 does not exist, so nothing is removed. Row 1 of "/a.txt" is a2, because b1 is not in
    // this path's list.
    EXPECT_EQ(store.removeBookmarkForCurrentPathAtIndex(5), 0);
    EXPECT_EQ(store.removeBookmarkForCurrentPathAtIndex(1), 1);  // a2
    ASSERT_EQ(store.bookMarkCountForCurrentPath(), 1);
    EXPECT_EQ(store.bookMarkListForCurrentPathAtIndex(0), "a1");
    // Only a1 is left under "/a.txt"; a3 is under "/A.txt" and is kept.
    EXPECT_EQ(store.removeBookmarksForCurrentPath(), 1);
    ASSERT_EQ(store.count(), 2);
    EXPECT_EQ(store.getBookMarkAtIndex(0)->name, "b1");
    EXPECT_EQ(store.getBookMarkAtIndex(1)->name, "a3");  // another spelling, another file
    BookMarks disk(f.file());
    // The removals were never saved, so a fresh load still sees all four entries.
    EXPECT_EQ(disk.count(), 4);  // nothing written yet
}

TEST(BookMarkNameModel, Names)
{
    BookmarkFixture f;
    f.add("chapter", "/t/story.txt", 5);
    struct Case {
        const char* name;
        const char* path;
        // Each case opens a new dialog at position 77. An empty name raises BlankName and a
        // case-only repeat on the same path raises UniqueName, but a name of spaces is accepted.
        const char* alert;  // nullptr when stored
    } cases[] = {
        {"", "/t/story.txt", "BlankName"},
        {"Chapter", "/t/story.txt", "UniqueName"},
        {"chapter", "/t/other.txt", nullptr},
        {"   ", "/t/story.txt", nullptr},
        {"Part two", "/t/story.txt", nullptr},
        {"part TWO", "/t/story.txt", "UniqueName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.alerts.shown.clear();
        BookMarkNameModel dialog(f.file());
        dialog.initializeWithFilePath(c.path, 77);
        EXPECT_EQ(dialog.ok(c.name), c.alert == nullptr);
        if (c.alert) {
            EXPECT_EQ(f.alertMessages(), std::vector<std::string>{f.text(c.alert)});
        } else {
            EXPECT_TRUE(f.alerts.shown.empty());
        }
    }
    BookMarks store(f.file());
    // The three accepted names plus the entry from add make four; "Part two" is the fourth and is
    // stored with the dialog's position.
    EXPECT_EQ(store.count(), 4);
    EXPECT_EQ(*store.getBookMarkAtIndex(3), (BookMark{"Part two", "/t/story.txt", 77}));
}

TEST(BookMarkNameModel, FailedWriteIsShownAndTheDialogStays)
{
    BookmarkFixture f;
    std::filesystem::remove_all(f.tmp / "Users/Ann");
    BookMarkNameModel dialog(f.file());
    dialog.initializeWithFilePath("/a.txt", 1);
    // The save fails because the folder is gone, so ok returns false and a single BookmarkNotSaved
    // alert is recorded.
    EXPECT_FALSE(dialog.ok("x"));
    EXPECT_EQ(f.alertMessages(), std::vector<std::string>{f.text("BookmarkNotSaved")});
}

TEST(GotoBookMarkModel, ChoosesOrCancels)
{
    BookmarkFixture f;
    f.add("one", "/a.txt", 10);
    f.add("other", "/b.txt", 99);
    f.add("two", "/a.txt", 20);
    GotoBookMarkModel dialog(f.file());
    // Only the two "/a.txt" names are listed, in file order, and the first is selected.
    dialog.initializeWithFilePath("/a.txt");
    ASSERT_EQ(dialog.nameCount(), 2);
    EXPECT_EQ(dialog.selectedName(), 0);
    dialog.selectName(1);
    EXPECT_TRUE(dialog.ok());
    EXPECT_FALSE(dialog.canceled());
    EXPECT_EQ(dialog.position(), 20);

    dialog.initializeWithFilePath("/a.txt");
    dialog.cancel();
    EXPECT_TRUE(dialog.canceled());
    EXPECT_EQ(dialog.position(), -1);

    dialog.initializeWithFilePath("/a.txt");
    dialog.selectName(-1);
    // With no name selected, ok refuses and the position stays -1.
    EXPECT_FALSE(dialog.ok());  // nothing chosen: stays open
    EXPECT_EQ(dialog.position(), -1);
}

TEST(LoadAndGotoBookMarkModel, TwoTextsFirstSelected)
{
    BookmarkFixture f;
    LoadAndGotoBookMarkModel empty(f.file());
    // A store with no bookmarks cannot start this dialog.
    EXPECT_FALSE(empty.initialize());

    f.add("b-first", "/t/b.txt", 3);
    f.add("a-first", "/t/a.txt", 7);
    f.add("b-second", "/t/b.txt", 9);
    LoadAndGotoBookMarkModel dialog(f.file());
    ASSERT_TRUE(dialog.initialize());
    ASSERT_EQ(dialog.pathCount(), 2);
    EXPECT_EQ(dialog.pathAt(0), "/t/b.txt");
    EXPECT_EQ(dialog.pathAt(1), "/t/a.txt");
    EXPECT_EQ(dialog.selectedPath(), 0);
    ASSERT_EQ(dialog.nameCount(), 2);
    EXPECT_EQ(dialog.nameAt(0), "b-first");
    EXPECT_EQ(dialog.nameAt(1), "b-second");
    EXPECT_EQ(dialog.selectedName(), 0);

    dialog.selectName(1);
    // Selecting the row already shown keeps the chosen name. Selecting another path reloads its
    // names and selects row 0.
    dialog.selectPath(0);  // the row shown: the names stay as they are
    EXPECT_EQ(dialog.selectedName(), 1);
    dialog.selectPath(1);
    EXPECT_EQ(dialog.nameAt(0), "a-first");
    EXPECT_EQ(dialog.selectedName(), 0);
    ASSERT_TRUE(dialog.ok());
    int32_t pos = 0;
    EXPECT_EQ(dialog.filePathAndPosition(pos), "/t/a.txt");
    EXPECT_EQ(pos, 7);

    dialog.cancel();
    // After cancel, the path is empty and the position is -1.
    EXPECT_EQ(dialog.filePathAndPosition(pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(RemoveBookMarkModel, RemovingTheLastRowSelectsTheNewLastRow)
{
    BookmarkFixture f;
    f.add("a1", "/a.txt", 1);
    f.add("b1", "/b.txt", 2);
    f.add("b2", "/b.txt", 3);
    f.add("c1", "/c.txt", 4);
    RemoveBookMarkModel dialog(f.file());
    ASSERT_TRUE(dialog.initialize());
    EXPECT_EQ(dialog.selectedPath(), 0);
    EXPECT_EQ(dialog.selectedNames(), std::vector<int>{0});

    dialog.selectPath(2);
    // Removing the only name of the last path drops that path, and the selection moves to the new
    // last row.
    dialog.removeSelected();  // c1, the only name of the last row
    ASSERT_EQ(dialog.pathCount(), 2);
    EXPECT_EQ(dialog.selectedPath(), 1);
    EXPECT_EQ(dialog.pathAt(1), "/b.txt");
    EXPECT_EQ(dialog.nameCount(), 2);

    dialog.selectNames({0, 1});
    dialog.removeSelected();  // both of b
    ASSERT_EQ(dialog.pathCount(), 1);
    EXPECT_EQ(dialog.selectedPath(), 0);
    EXPECT_EQ(dialog.nameAt(0), "a1");

    // removeAll empties both lists and leaves no path selected. Up to here only memory has
    // changed, so the file still holds four entries.
    dialog.removeAll();
    EXPECT_EQ(dialog.pathCount(), 0);
    EXPECT_EQ(dialog.nameCount(), 0);
    EXPECT_EQ(dialog.selectedPath(), -1);
    dialog.removeSelected();  // nothing left: nothing happens
    EXPECT_EQ(BookMarks(f.file()).count(), 4);  // Cancel: the file as it was

    // ok writes the emptied list, so a fresh load sees none.
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(BookMarks(f.file()).count(), 0);
}

TEST(RemoveBookMarkModel, RemoveSelectedKeepsTheRowNumber)
{
    BookmarkFixture f;
    f.add("a1", "/a.txt", 1);
    f.add("b1", "/b.txt", 2);
    f.add("c1", "/c.txt", 3);
    RemoveBookMarkModel dialog(f.file());
    ASSERT_TRUE(dialog.initialize());
    dialog.selectPath(1);
    dialog.removeSelected();
    // The selection keeps its row number, which now shows the path that followed the removed one.
    EXPECT_EQ(dialog.selectedPath(), 1);
    EXPECT_EQ(dialog.pathAt(1), "/c.txt");  // the row now holds the next path
    EXPECT_EQ(dialog.nameAt(0), "c1");
    ASSERT_TRUE(dialog.ok());
    BookMarks disk(f.file());
    ASSERT_EQ(disk.count(), 2);
    EXPECT_EQ(disk.getBookMarkAtIndex(1)->name, "c1");
}

TEST(RemoveBookMarkModel, FailedWriteIsShownAndTheDialogStays)
{
    BookmarkFixture f;
    f.add("a1", "/a.txt", 1);
    RemoveBookMarkModel dialog(f.file());
    ASSERT_TRUE(dialog.initialize());
    dialog.removeAll();
    // The folder is removed after the dialog has loaded, so only the final write fails.
    std::filesystem::remove_all(f.tmp / "Users/Ann");
    EXPECT_FALSE(dialog.ok());
    EXPECT_EQ(f.alertMessages(), std::vector<std::string>{f.text("BookmarkNotSaved")});
}

TEST(BookmarkDialogs, StoryPaths)
{
    // Matching ".sty" ignores case; a name that ends in "sty" without the dot does not count.
    EXPECT_TRUE(isStoryPath("/t/Test 1.sty"));
    EXPECT_FALSE(isStoryPath("/t/Test 1.txt"));
    EXPECT_FALSE(isStoryPath("st"));
    EXPECT_TRUE(isStoryPath("/t/TEST 2.STY"));
    EXPECT_FALSE(isStoryPath("/t/pdfsty"));
}

}  // namespace
}  // namespace qor
