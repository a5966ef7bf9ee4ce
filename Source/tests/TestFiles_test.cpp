/*
 * Exercises the reading and writing of story (.sty) and quiz (.tst) files in test sets. It covers
 * the byte shift that saved files carry behind a marker, saving and reading back through
 * TestFiles, refusing names that would leave a set, listing story and quiz pairs with
 * TestFilesList, and duplicating and removing sets. It also covers loading stories into a reading
 * window through MaterialLoader, with and without the story lockout. Each test builds its own
 * TestSite, whose external folder holds the sets; site.set(name) gives a set's folder path and
 * site.put writes a plain file into it.
 */
#include "tests/StoryLockout.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"
#include "tests/TestStoryReader.h"
#include "tests/TestsTestSupport.h"

#include "base/Files.h"
#include "text/MaterialLoader.h"
#include "text/ReadingWindowTarget.h"
#include "users/GlobalOptions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace qor {
namespace {

using testing_tests::TestSite;

// Runs unshiftTestText in place over a copy and keeps only the first n bytes it reports, so the
// result is the file's content without the marker; input without a marker comes back at its own
// length.
std::string unshifted(std::string bytes)
{
    int32_t n = unshiftTestText(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes.substr(0, static_cast<size_t>(n));
}

// The marker as a std::string, so cases can concatenate and cut it; the round-trip test below
// shows it is 20 bytes long.
const std::string kMarker(kShiftMarker);

TEST(ShiftTable, ReadsAsTheRuleSays)
{
    struct Case {
        const char* what;
        std::string file;
        std::string content;
    };
    // Each case is a file's bytes and the content they must read as. Only a whole marker at byte 0
    // turns unshifting on: a marker cut to 19 bytes, one placed after other text, or one with a
    // changed byte reads back exactly as written. For example, the first case's 0x55 0x6A 0x01
    // come back one lower, as "Ti" and a zero byte, and a written 0 comes back as 255.
    const Case cases[] = {
        {"marker then shifted bytes", kMarker + "\x55\x6A\x01", std::string("Ti\0", 3)},
        {"a written 0 is a 255", kMarker + std::string("\0", 1), "\xFF"},
        {"the marker alone is empty", kMarker, ""},
        {"19 bytes of the marker stay", kMarker.substr(0, 19), kMarker.substr(0, 19)},
        {"plain text stays", "1. Who?\r   A. Me\r", "1. Who?\r   A. Me\r"},
        {"a marker not at the start stays", "x" + kMarker + "U", "x" + kMarker + "U"},
        {"a changed marker stays", "63472116963456146615U", "63472116963456146615U"},
        {"empty stays", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unshifted(c.file), c.content) << c.what;
}

// Writes all 256 byte values and checks the layout: 20 marker bytes, then each byte one higher
// ('A' stored as 'B') with 255 wrapping to 0. Unshifting must give back every byte.
TEST(ShiftTable, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string shifted = shiftTestText(all);
    ASSERT_EQ(shifted.size(), 20u + 256u);
    EXPECT_EQ(shifted.substr(0, 20), kMarker);
    EXPECT_EQ(static_cast<unsigned char>(shifted[20 + 255]), 0u);  // 255 is written as 0
    EXPECT_EQ(static_cast<unsigned char>(shifted[20 + 'A']), 'B');
    EXPECT_EQ(unshifted(shifted), all);
}

// Saves a quiz and a story into the set Mine and reads them back. The quiz loses its trailing \r
// and its buffer stays NUL-terminated past size(). The story is read two ways: the editor form
// keeps \r but drops the tab, and the material form turns the line break into a space.
TEST(TestFilesIo, SavedStoriesAndQuizzesAreShiftedAndReadBack)
{
    TestSite site;
    ASSERT_EQ(site.testSets().create("Mine"), fs::kNoErr);
    // Both saves answer 0 on success; the quiz text holds byte 0xFF, which the shift stores as 0.
    ASSERT_EQ(TestFiles::saveQuizFile(site.external, "1. Why?\r  *A. So\xFF\r   B. No\r", "T", "Mine"), 0);
    ASSERT_EQ(TestFiles::saveStoryFile(site.external, "One line.\rTwo\tlines.", "T", "Mine"), 0);

    std::string raw = site.read(site.set("Mine") + "T.tst");
    EXPECT_EQ(raw.substr(0, 20), kMarker);
    EXPECT_EQ(raw.find("Why"), std::string::npos) << "answers are hidden from casual reading";
    // A saved test file must be readable and writable by everyone, so only the low nine mode bits
    // are compared, against 0666.
    struct stat st {};
    ASSERT_EQ(::stat((site.set("Mine") + "T.tst").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    TextBuffer quiz = TestFiles::getQuizFileFromURL(site.set("Mine") + "T.tst");
    ASSERT_TRUE(quiz);
    EXPECT_EQ(quiz.view(), "1. Why?\r  *A. So\xFF\r   B. No");
    EXPECT_EQ(quiz.data()[quiz.size()], 0);
    EXPECT_EQ(quiz.encoding(), TextEncoding::MacRoman);

    // The editor keeps the lines; reading material is one line of words.
    TextBuffer forEditor = TestFiles::getStoryFileFromURL(site.set("Mine") + "T.sty", true, true);
    EXPECT_EQ(forEditor.view(), "One line.\rTwolines.");
    TextBuffer material = TestStoryReader::instance().getStoryFileFromURL(site.set("Mine") + "T.sty", false, false);
    EXPECT_EQ(material.view(), "One line. Twolines.");
}

// A file without the marker reads unchanged apart from its trailing newline; a missing file and an
// empty path both read as a null buffer.
TEST(TestFilesIo, PlainFilesReadTheSameAndMissingOnesReadAsNone)
{
    TestSite site;
    site.put("S", "Plain.sty", "A plain story.\n");
    EXPECT_EQ(TestFiles::getStoryFileFromURL(site.set("S") + "Plain.sty", false, true).view(), "A plain story.");
    EXPECT_FALSE(TestFiles::getStoryFileFromURL(site.set("S") + "None.sty", false, true));
    EXPECT_FALSE(TestFiles::getStoryFileFromURL("", false, true));
}

// Each name here is refused with kBadName, whether it is used as a test name, a set name, or a set
// to create or remove: the empty name, parent references, a slash, or a leading dot. A valid test
// name in an absent set gives kFolderNotFound instead, and the Tests folder must still be a folder
// afterwards.
TEST(TestFilesIo, NamesThatWouldEscapeTheSetAreRefused)
{
    TestSite site;
    ASSERT_EQ(site.testSets().create("S"), fs::kNoErr);
    for (const char* name : {"", "../T", "a/b", "..", ".hidden"}) {
        EXPECT_EQ(TestFiles::saveQuizFile(site.external, "1. Q\r", name, "S"), fs::kBadName) << name;
        EXPECT_EQ(TestFiles::saveStoryFile(site.external, "x", "T", name), fs::kBadName) << name;
        EXPECT_EQ(site.testSets().create(name), fs::kBadName) << name;
        EXPECT_EQ(site.testSets().remove(name), fs::kBadName) << name;
    }
    EXPECT_EQ(TestFiles::saveQuizFile(site.external, "1. Q\r", "T", "Absent"), fs::kFolderNotFound);
    EXPECT_TRUE(fs::isFolder(site.external + "Tests"));
}

// Only stories with a matching quiz are listed, matched without regard to case. The list shows the
// story's spelling ("a", "C"), while quizPath gives the quiz file's own spelling. Dot files, other
// extensions and b.sty without a quiz are all left out.
TEST(TestFilesList, ListsStoriesWithAQuizIgnoringCaseAndOpensTheRealFiles)
{
    TestSite site;
    site.put("S", "a.sty", "story a");
    site.put("S", "A.TST", "1. Q?\r  *A. yes\r   B. no\r");
    site.put("S", "b.sty", "story b without a quiz");
    site.put("S", "C.STY", "story c");
    site.put("S", "c.tst", "1. Q?\r");
    site.put("S", "d.txt", "not a test");
    site.put("S", ".e.sty", "hidden");
    site.put("S", ".e.tst", "hidden");

    TestFilesList list("S", site.external);
    ASSERT_EQ(list.names(), (std::vector<std::string>{"a", "C"}));
    EXPECT_EQ(list.quizPath(0), site.set("S") + "A.TST");
    std::string name;
    // The first flag picks the quiz rather than the story. An index past the end, or a negative
    // one, answers a null buffer, and past the end also clears name.
    TextBuffer quiz = list.getFileCount(0, name, true, false, true);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(quiz.view(), "1. Q?\r  *A. yes\r   B. no");
    EXPECT_EQ(list.getFileCount(1, name, false, false, true).view(), "story c");
    EXPECT_FALSE(list.getFileCount(2, name, false, false, true));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(list.getFileCount(-1, name, false, false, true));

    // Set and test names are matched ignoring case, and the path keeps the file's real spelling; a
    // story without that quiz answers an empty path.
    EXPECT_EQ(TestFiles::getURLRefFromSet(site.external, "s", "A", ".tst"), site.set("S") + "A.TST");
    EXPECT_EQ(TestFiles::getURLRefFromSet(site.external, "S", "b", ".tst"), "");

    // A missing set and one that climbs out of the external folder both list nothing.
    EXPECT_EQ(TestFilesList("Absent", site.external).count(), 0);
    EXPECT_EQ(TestFilesList("../..", site.external).count(), 0);
}

// The shipped set is made read-only (story 0444, folder 0555), so the copy must get writable modes
// of its own (0666 files, 0777 folder) rather than the source's. Set names match ignoring case, so
// "copy" collides with the "Copy" just made.
TEST(TestSetOperations, DuplicateOfAShippedSetIsWritableAndRemoveStaysInside)
{
    TestSite site;
    site.put("# Shipped", "T.sty", "story");
    site.put("# Shipped", "T.tst", "1. Q\r");
    site.put("Other", "Keep.sty", "keep");
    ::chmod((site.set("# Shipped") + "T.sty").c_str(), 0444);
    ::chmod(site.set("# Shipped").c_str(), 0555);

    SetStorage sets = site.testSets();
    ASSERT_EQ(sets.duplicate("# shipped", "Copy"), fs::kNoErr);
    EXPECT_EQ(sets.duplicate("# Shipped", "copy"), fs::kDuplicateName) << "the new set exists";
    struct stat st {};
    ASSERT_EQ(::stat((site.set("Copy") + "T.sty").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    ASSERT_EQ(::stat(site.set("Copy").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);
    EXPECT_EQ(TestFilesList("Copy", site.external).count(), 1);

    // Removing by the lowercase test name takes both the story and its quiz out of the copy,
    // leaving no pairs.
    EXPECT_TRUE(TestFiles::removeStoryAndTestFromName(site.external, "t", "Copy"));
    EXPECT_EQ(TestFilesList("Copy", site.external).count(), 0);
    EXPECT_EQ(sets.remove("Copy"), fs::kNoErr);
    EXPECT_FALSE(fs::exists(site.set("Copy")));
    EXPECT_TRUE(fs::exists(site.set("Other") + "Keep.sty"));
    // Removing the read-only shipped set answers kAccessDenied; the next line gives its folder
    // write permission back.
    EXPECT_EQ(sets.remove("# Shipped"), fs::kAccessDenied) << "a shipped set stays";
    ::chmod(site.set("# Shipped").c_str(), 0777);

    // TestSets lists the set folders by name, without the removed Copy; a folder that does not
    // exist lists none.
    EXPECT_EQ(TestSets(site.external).names(), (std::vector<std::string>{"# Shipped", "Other"}));
    EXPECT_EQ(TestSets(site.external + "nowhere/").count(), 0);
}

// A reading window that only records what it was given: the loaded text, its path and the caption.
class StoryWindow final : public ReadingWindowTarget {
public:
    void loadTextBuffer(TextBuffer block, const std::string& p, int32_t) override
    {
        text = std::string(block.view());
        path = p;
    }
    void loadTextFromClipboardBuffer(TextBuffer) override {}
    void setMaterialCaption(const std::string& c) override { caption = c; }
    std::string text, path, caption;
};

// Stories load as reading material. The shifted Fox story loses its @ and its line break, and runs
// of spaces and newlines in the plain story become single spaces. The caption counts words, 5 for
// "The fox ran. It hid.", and a missing file fails the load.
TEST(TestStoryReader, LoadsShiftedAndPlainStoriesAsReadingMaterial)
{
    TestSite site;
    ASSERT_EQ(site.testSets().create("S"), fs::kNoErr);
    ASSERT_EQ(TestFiles::saveStoryFile(site.external, "The @fox ran.\rIt hid.", "Fox", "S"), 0);
    site.put("S", "Plain.sty", "Plain   story\nof five words.\n");
    StoryWindow window;
    MaterialLoader loader(window);
    loader.setStoryReader(&TestStoryReader::instance());

    ASSERT_TRUE(loader.loadMaterialFromFileName(site.set("S") + "Fox.sty", 0, true, false));
    EXPECT_EQ(window.text, "The fox ran. It hid.");
    EXPECT_EQ(window.caption, "File: Fox.sty (5 Words)");
    ASSERT_TRUE(loader.loadMaterialFromFileName(site.set("S") + "Plain.sty", 0, true, false));
    EXPECT_EQ(window.text, "Plain story of five words.");
    EXPECT_FALSE(loader.loadMaterialFromFileName(site.set("S") + "None.sty", 0, true, false));
}

// The site's lockout refuses every story, for every reader, before the
// story is read; switched off, stories read as before.
TEST(StoryLockout, TheReadingWindowsStoryReaderRefusesStoriesWhileItIsOn)
{
    TestSite site;
    site.put("S", "Plain.sty", "Plain story.\n");
    GlobalOptions options(site.external, 3);
    StoryWindow window;
    MaterialLoader loader(window);
    LockoutStoryReader stories(TestStoryReader::instance(), options);
    loader.setStoryReader(&stories);
    ASSERT_TRUE(loader.loadMaterialFromText("Before."));

    // Each pass saves the lockout flag, clears the alerts and loads the story. While locked, the
    // load fails, the caption stays that of the earlier "Before." (1 word) and one MiscFeature
    // alert shows. Unlocked, the story loads with its 2 words and no alert.
    for (bool locked : {true, false}) {
        MiscOptions misc = options.miscValues();
        misc.lockoutCompStories = locked;
        ASSERT_TRUE(options.saveMiscValues(misc));
        site.alerts.shown.clear();
        EXPECT_EQ(testStoriesLockedOut(options), locked);
        EXPECT_EQ(loader.loadMaterialFromFileName(site.set("S") + "Plain.sty", 0, true, false), !locked);
        EXPECT_EQ(window.caption, locked ? "Text: (1 Words)" : "File: Plain.sty (2 Words)");
        EXPECT_EQ(site.alertTexts(), locked ? std::vector<std::string>{"MiscFeature"} : std::vector<std::string>{});
        // A text that is no story is not concerned.
        site.put("S", "notes.txt", "Notes.");
        EXPECT_TRUE(loader.loadMaterialFromFileName(site.set("S") + "notes.txt", 0, false, false));
    }
}

}  // namespace
}  // namespace qor
