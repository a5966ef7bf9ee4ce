/*
 * Tests Classes on a fresh temporary site for each case. Each site has five reader folders:
 * "Admin", "Ann", "Bob", "Cleo" and "Dev". The tests write classes files in the XML form another
 * copy writes, then check the list in memory, the bytes left on disk, the alerts shown and which
 * reader folders remain. Two hooks on atomic writes are used, one that counts writes and one that
 * makes them fail; each test that sets a hook clears it again. Cases that could hang or loop run
 * in a child process with a time limit, so they fail instead of stopping the suite.
 */
#include "users/Classes.h"

#include "base/ChildRun.h"
#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "users/UsersTestSupport.h"
#include "users/UsersUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

using testing_site::Site;

// Reads at most 1 << 20 (1048576) bytes, far more than any file here. The read's result is not
// checked, so a failed read shows up as a failed comparison in the test.
std::string contents(const std::string& path)
{
    std::string s;
    fs::readFile(path, s, 1 << 20);
    return s;
}

// A classes file as another copy of the application writes it.
std::string classesXml(const std::string& body)
{
    // The body must be a run of class dictionaries, as classXml makes them. It goes inside the
    // "Classes" array of the root dictionary, after the XML declaration and DOCTYPE.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n<key>Classes</key>\n<array>\n" +
           body + "</array>\n</dict>\n</plist>\n";
}

// Names go in unescaped, so tests can put entities, markup or broken bytes into a name. The keys
// come in the order "Class" then "Users", each dictionary on its own line.
std::string classXml(const std::string& name, const std::vector<std::string>& users)
{
    std::string s = "<dict><key>Class</key><string>" + name + "</string><key>Users</key><array>";
    for (const auto& u : users)
        s += "<string>" + u + "</string>";
    return s + "</array></dict>\n";
}

// The readers are added as folders, and "Admin" is the administrator throughout. stored() reads
// the file back through the generic property-list reader and fromPlist; a file that does not parse
// gives an empty list.
struct ClassSite : Site {
    ClassSite()
    {
        for (const char* name : {"Admin", "Ann", "Bob", "Cleo", "Dev"})
            addUser(name);
    }
    // external ends in a separator, so this is the same "<external>/classes" path that Classes
    // itself uses.
    std::string file() const { return external + "classes"; }
    void writeClasses(const std::string& body) { fs::writeFileAtomic(file(), classesXml(body)); }
    ClassList stored() const
    {
        PlistValue root;
        ClassList list;
        if (parsePlist(contents(file()), root))
            Classes::fromPlist(root, list);
        return list;
    }
};

// A process-wide counter. The cleaning test resets it before installing countWrite, so it counts
// only that test's writes.
int g_writes = 0;
void countWrite(const std::string&)
{
    ++g_writes;
}
// Deletes the temporary file before it takes the real file's place, so the atomic write fails and
// the real file keeps its old bytes.
void failWrite(const std::string& temp)
{
    ::unlink(temp.c_str());
}

TEST(Classes, ReadsTheFileAndWritesItBackInTheSameForm)
{
    ClassSite s;
    s.writeClasses(classXml("Red", {"Ann", "Bob"}) + classXml("Blue", {}) + classXml("Green", {"Cleo"}));
    Classes classes(*s.admin);
    const ClassList want{{"Red", {"Ann", "Bob"}}, {"Blue", {}}, {"Green", {"Cleo"}}};
    EXPECT_EQ(classes.init(), want);
    EXPECT_EQ(classes.fileState(), Classes::FileState::Read);
    EXPECT_EQ(classes.classNames(), (std::vector<std::string>{"Red", "Blue", "Green"}));
    // Class and reader names are matched ignoring case ("RED", "cleo", "violet"), but the stored
    // spelling is what comes back.
    EXPECT_EQ(classes.membersOf("RED"), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(classes.classIndexOfUser("cleo"), 2);

    classes.addClass("Violet");
    ASSERT_TRUE(classes.addUser("Dev", "violet"));
    ASSERT_TRUE(classes.updateClasses());
    ClassList after = want;
    after.push_back({"Violet", {"Dev"}});
    EXPECT_EQ(s.stored(), after);
    // Written as XML with the two keys of each class.
    const std::string xml = contents(s.file());
    EXPECT_NE(xml.find("<key>Classes</key>"), std::string::npos);
    EXPECT_NE(xml.find("<key>Users</key>"), std::string::npos);
    EXPECT_NE(xml.find("<string>Violet</string>"), std::string::npos);
    // A normal read and write shows no alert.
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(Classes, NoFileMeansNoClassesAndTheGettersAnswerNothing)
{
    ClassSite s;
    Classes classes(*s.admin);
    EXPECT_TRUE(classes.init().empty());
    EXPECT_EQ(classes.fileState(), Classes::FileState::Missing);
    // A missing file is not created just by reading, since cleaning has nothing to write.
    EXPECT_FALSE(fs::exists(s.file())); // nothing to clean, nothing written
    EXPECT_EQ(classes.count(), 0);
    EXPECT_EQ(classes.getClassNameAtIndex(0), "");
    EXPECT_EQ(classes.userCountAtClassIndex(0), 0);
    EXPECT_EQ(classes.getUserAtIndex(0, 0), "");
    EXPECT_FALSE(classes.deleteClassAtIndex(0));
    EXPECT_FALSE(classes.addUser("Ann", "Red"));
    EXPECT_FALSE(classes.removeUser("Ann"));
    EXPECT_FALSE(classes.removeAllUsersFromClass("Red"));
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(Classes, AReaderIsInOneClassAtMostAndTheAdministratorInNone)
{
    ClassSite s;
    Classes classes(*s.admin);
    classes.init();
    classes.addClass("A");
    classes.addClass("B");
    struct Step {
        const char* what;
        std::function<bool()> act;
        bool result;
        ClassList after;
    };
    // Each step is checked for both its result and the whole list afterwards, so a call that
    // returns false must also leave the list unchanged.
    const Step steps[] = {
        {"Ann joins A", [&] { return classes.addUser("Ann", 0); }, true, {{"A", {"Ann"}}, {"B", {}}}},
        {"Bob joins A by name",
         [&] { return classes.addUser("Bob", "a"); },
         true,
         {{"A", {"Ann", "Bob"}}, {"B", {}}}},
        {"ann is in A already",
         [&] { return classes.addUser("ann", 0); },
         false,
         {{"A", {"Ann", "Bob"}}, {"B", {}}}},
        {"Ann moves from A to B",
         [&] { return classes.addUser("Ann", 1); },
         true,
         {{"A", {"Bob"}}, {"B", {"Ann"}}}},
        {"the administrator joins no class",
         [&] { return classes.addUser("admin", 0); },
         false,
         {{"A", {"Bob"}}, {"B", {"Ann"}}}},
        {"nor does an empty name",
         [&] { return classes.addUser("", 0); },
         false,
         {{"A", {"Bob"}}, {"B", {"Ann"}}}},
        {"no class C", [&] { return classes.addUser("Cleo", "C"); }, false, {{"A", {"Bob"}}, {"B", {"Ann"}}}},
        {"an index outside the list",
         [&] { return classes.addUser("Cleo", 2); },
         false,
         {{"A", {"Bob"}}, {"B", {"Ann"}}}},
        {"BOB leaves his class",
         [&] { return classes.removeUser("BOB"); },
         true,
         {{"A", {}}, {"B", {"Ann"}}}},
        {"Bob is in none now", [&] { return classes.removeUser("Bob"); }, false, {{"A", {}}, {"B", {"Ann"}}}},
        {"B is emptied", [&] { return classes.removeAllUsersFromClass("b"); }, true, {{"A", {}}, {"B", {}}}},
        {"A goes", [&] { return classes.deleteClassAtIndex(0); }, true, {{"B", {}}}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(step.act(), step.result) << step.what;
        EXPECT_EQ(classes.list(), step.after) << step.what;
    }
    // The duplicate check ignores case but does not trim spaces, so "B " is not "B".
    EXPECT_TRUE(classes.isDuplicateClass("b"));
    EXPECT_FALSE(classes.isDuplicateClass("B "));
}

TEST(Classes, CleaningTakesOutWhatIsNoMemberInOnePassAndWritesOnce)
{
    ClassSite s;
    // "Zed" has no folder (removed outside the application), "Admin" came
    // in through an old import, "bob" is spelled as the folder is not, Ann
    // is listed twice, a class has no name, and "red" is "Red" again in
    // another letter case (its members join the first).
    s.writeClasses(classXml("Red", {"Zed", "Ann", "Admin", "bob"}) + classXml("", {"Cleo"}) +
                   classXml("Blue", {"ann", "Dev", "Gone"}) + classXml("red", {"Cleo"}));
    g_writes = 0;
    fs::setAtomicWriteHookForTesting(countWrite);
    Classes classes(*s.admin);
    const ClassList want{{"Red", {"Ann", "Bob", "Cleo"}}, {"Blue", {"Dev"}}};
    EXPECT_EQ(classes.init(), want);
    // One write in all, however many kinds of fault were cleaned.
    EXPECT_EQ(g_writes, 1);
    EXPECT_EQ(s.stored(), want);

    // A clean file is not written again, and no folder was touched.
    Classes again(*s.admin);
    EXPECT_EQ(again.init(), want);
    // The hook is cleared before the count is read, so nothing later in the test can change it.
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(g_writes, 1);
    EXPECT_EQ(UsersUtils::readerFolders(s.users()),
              (std::vector<std::string>{"Admin", "Ann", "Bob", "Cleo", "Dev"}));
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(Classes, AFileThatCannotBeWrittenIsCleanedInMemoryWithoutEndlessRereads)
{
    ClassSite s;
    s.writeClasses(classXml("Red", {"Ann", "Zed"}));
    const std::string before = contents(s.file());
    // Before, cleaning read, removed and wrote until a pass removed nobody:
    // a write that fails brought the member back each time, for ever.
    auto ran = runInChild(
        [&] {
            fs::setAtomicWriteHookForTesting(failWrite);
            Classes classes(*s.admin);
            const ClassList& list = classes.init();
            // The list is cleaned in memory even though saving it fails.
            return list == ClassList{{"Red", {"Ann"}}} ? 1 : 0;
        },
        20);
    ASSERT_TRUE(ran.has_value()) << "cleaning did not end";
    EXPECT_EQ(*ran, 1);
    EXPECT_EQ(contents(s.file()), before); // the write failed: the file is as it was
}

TEST(Classes, NothingIsCleanedWhileTheReadersCannotBeListed)
{
    ClassSite s;
    s.writeClasses(classXml("Red", {"Ann", "Bob"}));
    const std::string before = contents(s.file());
    // With the Users folder renamed away, no reader can be listed. Every member would then look
    // like a stranger, so the list must stay as read and the file untouched.
    ASSERT_EQ(::rename(s.users().c_str(), (s.external + "Users.away").c_str()), 0);
    Classes classes(*s.admin);
    EXPECT_EQ(classes.init(), (ClassList{{"Red", {"Ann", "Bob"}}}));
    EXPECT_EQ(contents(s.file()), before);
}

TEST(Classes, ADamagedFileIsKeptAsideAndToldAndNothingElseOfTheSiteChanges)
{
    // Three hand-made damaged files, plus the variants that malformed::propertyLists derives from
    // a valid file. Some of those variants still parse (c.parses), and these must be left where
    // they are without an alert.
    std::vector<malformed::BadInput> cases = {
        {"not a property list", "Red: Ann, Bob\n"},
        {"a list, but no dictionary", "<plist version=\"1.0\"><array><string>Red</string></array></plist>"},
        {"Classes is no array", "<plist version=\"1.0\"><dict><key>Classes</key><string>Red</string></dict></plist>"},
    };
    for (malformed::BadInput& c : malformed::propertyLists(classesXml(classXml("Red", {"Ann", "Bob"}))))
        cases.push_back(std::move(c));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClassSite s;
        // Other site files are written here so the tree listing can show that they survive the
        // read, the move aside and the new write.
        fs::writeFileAtomic(s.userFile("Ann", "prefs"), "<plist><dict/></plist>");
        fs::writeFileAtomic(s.external + "globalConfig", "<plist><dict/></plist>");
        fs::writeFileAtomic(s.file(), c.bytes);
        // Paths in this set may differ between the two listings; everything else in the site must
        // be identical.
        const std::set<std::string> allowed = {"classes", "classes.bad"};
        const std::string before = treeListing(s.dir.path(), allowed);
        Classes classes(*s.admin);
        // Every case ends with no classes, whether the file was set aside or parsed without
        // holding any.
        EXPECT_TRUE(classes.init().empty());
        if (c.parses) {
            EXPECT_TRUE(s.alertTexts().empty());
            EXPECT_EQ(contents(s.file()), c.bytes);
        } else {
            EXPECT_EQ(classes.fileState(), Classes::FileState::Damaged);
            EXPECT_EQ(classes.movedTo(), s.file() + ".bad");
            EXPECT_EQ(contents(s.file() + ".bad"), c.bytes);
            EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"ClassesDamaged"});
        }
        // A new list is written beside the kept copy.
        classes.addClass("Red");
        // The new list is written even after a move aside, because only an unreadable file blocks
        // writing.
        EXPECT_TRUE(classes.updateClasses());
        EXPECT_EQ(s.stored(), (ClassList{{"Red", {}}}));
        if (!c.parses) {
            EXPECT_EQ(contents(s.file() + ".bad"), c.bytes);
        }
        EXPECT_EQ(treeListing(s.dir.path(), allowed), before);
    }
}

TEST(Classes, MembersWhoseNamesClimbOutOfTheUsersFolderAreCleanedAwayAndNeverRemovedFromDisk)
{
    ClassSite s;
    fs::writeFileAtomic(s.external + "globalConfig", "<plist><dict/></plist>");
    fs::writeFileAtomic(s.external + "outside", "not a reader");
    // None of these names matches a reader folder, so cleaning drops every one of them except
    // "Ann".
    s.writeClasses(classXml("Red", {"Ann", "../outside", "..", "Bob/../../globalConfig", "/etc"}));
    const std::string before = treeListing(s.dir.path(), {"classes", "Users/Ann"});
    Classes classes(*s.admin);
    classes.init();
    EXPECT_EQ(classes.membersOf("Red"), std::vector<std::string>{"Ann"});
    // Only Users/Ann may disappear. The listing, with "classes" and that folder left out, shows
    // that "outside", "globalConfig" and anything reached through ".." or "/etc" stay where they
    // are.
    EXPECT_TRUE(classes.removeUsersInClassFromDisk("Red"));
    EXPECT_FALSE(fs::exists(s.users() + "Ann"));
    EXPECT_EQ(treeListing(s.dir.path(), {"classes", "Users/Ann"}), before);
    EXPECT_TRUE(s.alertTexts().empty());
}

TEST(Classes, AFileThatCannotBeReadIsNeverWrittenOver)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // Both leave something at the file's path that is not a plain file. Opening a named pipe for
    // reading can block, which is why these cases run in a child process.
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::makeFolder(p); }},
        {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
    };
    for (const auto& c : cases) {
        ClassSite s;
        c.make(s.file());
        auto ran = runInChild(
            [&] {
                Classes classes(*s.admin);
                // The child returns 1 only when the read reports Unreadable and the following
                // write is refused.
                if (!classes.init().empty() || classes.fileState() != Classes::FileState::Unreadable)
                    return 0;
                classes.addClass("Red");
                return classes.updateClasses() ? 0 : 1;
            },
            20);
        ASSERT_TRUE(ran.has_value()) << c.what;
        EXPECT_EQ(*ran, 1) << c.what;
        EXPECT_FALSE(fs::isPlainFile(s.file())) << c.what; // still the folder or the pipe
    }
    ClassSite s;
    fs::makeFolder(s.file());
    Classes classes(*s.admin);
    classes.init();
    // A second init on the same object must not show the alert a second time.
    classes.init();
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"ClassesUnreadable"}); // told once
}

TEST(Classes, EntriesOfTheWrongTypeAreLeftOutAndCleanedAway)
{
    ClassSite s;
    // Three kinds of entry of the wrong type: a bare string in the class array, an integer among
    // the members, and a class whose name is an integer. Each is left out while the valid parts
    // around it are kept.
    s.writeClasses(classXml("Red", {"Ann"}) + "<string>stray</string>\n" +
                   "<dict><key>Class</key><string>Blue</string><key>Users</key><array><integer>7</integer>"
                   "<string>Bob</string></array></dict>\n" +
                   "<dict><key>Class</key><integer>3</integer></dict>\n");
    Classes classes(*s.admin);
    const ClassList want{{"Red", {"Ann"}}, {"Blue", {"Bob"}}};
    EXPECT_EQ(classes.init(), want);
    EXPECT_EQ(s.stored(), want);
    // The rewritten file no longer holds any of the wrong-typed entries.
    EXPECT_EQ(contents(s.file()).find("stray"), std::string::npos);
}

TEST(Classes, RemovingFromTheDiskNeverDeletesTheAdministrator)
{
    ClassSite s;
    // An old import put the administrator into a class.
    s.writeClasses(classXml("Red", {"Ann", "Admin", "Bob"}) + classXml("Blue", {"Cleo"}));
    Classes classes(*s.admin);
    // Read without cleaning, so the administrator's listing in "Red" is still present when the
    // removal runs.
    classes.readClassDB(); // as read, before any cleaning
    ASSERT_EQ(classes.membersOf("Red"), (std::vector<std::string>{"Ann", "Admin", "Bob"}));
    // Ann's and Bob's folders go, "Admin" is skipped but still counts as removed, and "Red" stays
    // with no members.
    EXPECT_TRUE(classes.removeUsersInClassFromDisk("red"));
    EXPECT_EQ(classes.list(), (ClassList{{"Red", {}}, {"Blue", {"Cleo"}}})); // the class stays
    EXPECT_EQ(UsersUtils::readerFolders(s.users()), (std::vector<std::string>{"Admin", "Cleo", "Dev"}));

    EXPECT_TRUE(classes.removeUserFromDisk("cleo"));
    EXPECT_EQ(classes.list(), (ClassList{{"Red", {}}, {"Blue", {}}}));
    EXPECT_FALSE(s.admin->doesUserExist("Cleo"));

    // Dev joins a class so the final removal also has to take a member out of a class, not only
    // delete a folder.
    classes.addUser("Dev", "Blue");
    EXPECT_TRUE(classes.removeAllUsersFromDisk());
    EXPECT_EQ(classes.list(), (ClassList{{"Red", {}}, {"Blue", {}}}));
    EXPECT_EQ(UsersUtils::readerFolders(s.users()), std::vector<std::string>{"Admin"});
    EXPECT_TRUE(classes.notRemoved().empty());

    // Asked for by name, the administrator stays too.
    EXPECT_TRUE(classes.removeUserFromDisk("ADMIN"));
    EXPECT_TRUE(s.admin->doesUserExist("Admin"));
}

// The direct reader of the written form must give what the property-list
// reader gives, or leave the bytes to it.
TEST(Classes, TheWrittenFormIsReadDirectlyAndAsThePropertyListReaderReadsIt)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Case {
        std::string xml;
        // For the cases marked true, the generic reader must parse the bytes with no malformed
        // entries and give the same list. The other cases must be refused by the direct reader so
        // the generic one gets them.
        bool direct;  // read directly rather than left to the property-list reader
    };
    const Case cases[] = {
        {plistToXml(Classes::toPlist({{"Red", {"Ann", " Bob "}}, {"Blue", {}}, {"Zo\xC3\xAB", {"\xC3\x89mile"}}})),
         true},
        {plistToXml(Classes::toPlist({})), true},
        {classesXml(classXml("Red", {"Ann"}) + classXml("", {"Bob"})), true},
        {classesXml("<dict><key>Class</key><string>A</string><key>Users</key><array/></dict>\r\n"), true},
        // Any other prolog is the other reader's, whether it takes it or not.
        {declaration + "<plist version=\"1.0\"><dict><key>Classes</key><array/></dict></plist>", false},
        {std::string("<?xml version=\"1.0\" enc\0\0\0oding=\"UTF-8\"?>\n", 42) +
             classesXml(classXml("A", {})).substr(declaration.size()),
         false},
        // Entities, other markup, other keys and broken text are the other reader's.
        {classesXml(classXml("Tom &amp; Jerry", {"Ann"})), false},
        {classesXml(classXml("A", {"An&#110;"})), false},
        {classesXml(classXml("<![CDATA[A]]>", {})), false},
        {classesXml("<!-- a comment -->" + classXml("A", {})), false},
        {classesXml("<dict><key>Users</key><array/><key>Class</key><string>A</string></dict>"), false},
        {classesXml("<dict><key>Class</key><string>A</string></dict>"), false},
        {classesXml(classXml("A", {"Ann"})) + "trailing", false},
        {classesXml(classXml("Bad \xC3", {})), false},
        {classesXml(classXml("Tab\there", {})), false},
        {classesXml(classXml("A", {"Ann"})).substr(0, 200), false},
        {" " + classesXml(classXml("A", {})), false},
        {"", false},
    };
    for (const auto& c : cases) {
        ClassList direct;
        EXPECT_EQ(Classes::fromStoredXml(c.xml, direct), c.direct) << c.xml;
        if (!c.direct)
            continue;
        PlistValue root;
        ClassList generic;
        // Starts true so the check below shows that fromPlist cleared it.
        bool malformed = true;
        ASSERT_TRUE(parsePlist(c.xml, root)) << c.xml;
        ASSERT_TRUE(Classes::fromPlist(root, generic, &malformed));
        EXPECT_FALSE(malformed);
        EXPECT_EQ(direct, generic) << c.xml;
    }

    // A file in another form still reads, through the other reader.
    ClassSite s;
    // The entity and the comment push the whole file to the generic reader. The generic reader
    // decodes "&amp;" and drops the comment.
    s.writeClasses(classXml("Tom &amp; Jerry", {"Ann"}) + "<!-- kept -->" + classXml("B", {"Bob"}));
    Classes classes(*s.admin);
    EXPECT_EQ(classes.init(), (ClassList{{"Tom & Jerry", {"Ann"}}, {"B", {"Bob"}}}));
    EXPECT_EQ(classes.fileState(), Classes::FileState::Read);
}

TEST(ReaderNames, ExactSpellingFirstThenTheFirstIgnoringCase)
{
    // Listing order matters: "bob" comes before "Bob", so a match ignoring case finds "bob" first.
    const ReaderNames readers({"bob", "Bob", "Zoë"});
    struct Case {
        const char* typed;
        std::optional<std::string> found;
    };
    // An exact spelling wins over an earlier entry that matches only ignoring case ("Bob" finds
    // "Bob"). Case folding also covers a non-ASCII letter. A prefix, an empty name and a dotted
    // name find nothing.
    const Case cases[] = {
        {"Bob", "Bob"},       {"bob", "bob"},     {"BOB", "bob"},         {"ZOË", "Zoë"},
        {"Bo", std::nullopt}, {"", std::nullopt}, {".bob", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readers.find(c.typed), c.found) << c.typed;
}

} // namespace
} // namespace qor
