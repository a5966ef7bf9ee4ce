// Where the reader left each file: the store, its stored form, and a text
// that reopens at its place through the open command and the window.
#include "session/ResumePlaces.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "display/MainView.h"
#include "session/MaterialCommands.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"
#include "text/MaterialLoader.h"
#include "text/ReadingWindowTarget.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qor {
namespace {

// Builds one stored dictionary. A null argument leaves that key out, so cases with a missing field
// can be written.
PlistValue entry(PlistValue path, PlistValue size, PlistValue position)
{
    PlistValue d = PlistValue::dict();
    if (!path.isNull())
        d.set("Path", std::move(path));
    if (!size.isNull())
        d.set("Size", std::move(size));
    if (!position.isNull())
        d.set("Position", std::move(position));
    return d;
}

TEST(ResumePlaces, StoredFormAndWhatIsLeftOutWhenRead)
{
    ResumePlaces places;
    // Remembered second, new.txt is encoded first, which shows that the stored array runs most
    // recent first.
    places.remember({"/t/old.txt", 20}, 7);
    places.remember({"/t/new.txt", 10}, 3);
    EXPECT_EQ(places.encode(), PlistValue::array({
                                   entry(PlistValue::string("/t/new.txt"), PlistValue::integer(10),
                                         PlistValue::integer(3)),
                                   entry(PlistValue::string("/t/old.txt"), PlistValue::integer(20),
                                         PlistValue::integer(7)),
                               }));
    // Through the preferences' XML and back.
    PlistValue back;
    // Encoding, writing as XML and parsing again must give the same list, so the preferences file
    // keeps the form decode expects.
    ASSERT_TRUE(parsePlist(plistToXml(places.encode()), back));
    EXPECT_EQ(ResumePlaces::decode(back).encode(), places.encode());

    const PlistValue stored = PlistValue::array({
        entry(PlistValue::string("/t/a.txt"), PlistValue::integer(5), PlistValue::integer(2)),
        PlistValue::string("/t/b.txt"),                                                        // no dictionary
        entry(PlistValue(), PlistValue::integer(5), PlistValue::integer(2)),                   // no path
        entry(PlistValue::string("/t/c.txt"), PlistValue::string("5"), PlistValue::integer(2)),  // size as text
        entry(PlistValue::string("/t/d.txt"), PlistValue::integer(-1), PlistValue::integer(2)),
        entry(PlistValue::string("/t/e.txt"), PlistValue::integer(5), PlistValue::integer(-2)),
        entry(PlistValue::string("/t/f.txt"), PlistValue::integer(5), PlistValue::integer(1LL << 40)),
        entry(PlistValue::string(""), PlistValue::integer(5), PlistValue::integer(2)),
        entry(PlistValue::string("/t/a.txt"), PlistValue::integer(5), PlistValue::integer(9)),  // met before
        entry(PlistValue::string("/t/a.txt"), PlistValue::integer(6), PlistValue::integer(4)),  // another size
    });
    // Only two of the ten entries survive: the first a.txt, and a.txt at size 6, which is a
    // different key. The repeated a.txt at size 5 loses to the earlier one, and the rest fail the
    // type, sign, int32 range or empty-path checks.
    const ResumePlaces read = ResumePlaces::decode(stored);
    ASSERT_EQ(read.places().size(), 2u);
    EXPECT_EQ(read.find({"/t/a.txt", 5}), 2);
    EXPECT_EQ(read.find({"/t/a.txt", 6}), 4);
    // A stored value that is not an array decodes to an empty list rather than failing.
    EXPECT_EQ(ResumePlaces::decode(PlistValue::string("junk")).places().size(), 0u);
}

TEST(ResumePlaces, TheTwoHundredAndFirstFileDropsTheOldest)
{
    testing_session::Session s;
    auto key = [](int i) { return ResumeKey{"/books/" + std::to_string(i) + ".txt", 100 + i}; };
    // Files 0 to 200 make 201 entries, one more than kMaxFiles, with file i left at position 3i.
    for (int i = 0; i <= 200; ++i)
        ASSERT_TRUE(rememberPosition(s.prefs, key(i), i * 3));
    // As the reader's preferences hold them on disk.
    CurrentPrefs again(*s.site.admin);
    again.loadPrefsFileForUser("Ann");
    const ResumePlaces places = ResumePlaces::decode(*again.value(prefkey::kResumePlaces));
    ASSERT_EQ(places.places().size(), ResumePlaces::kMaxFiles);
    EXPECT_EQ(places.places().front().file, key(200));
    // key(0) was the oldest and is the one pushed out; key(200), the newest, kept 600 = 200 × 3.
    EXPECT_EQ(resumePosition(again, key(0)), std::nullopt);
    EXPECT_EQ(resumePosition(again, key(1)), 3);
    EXPECT_EQ(resumePosition(again, key(200)), 600);
    // A file read again becomes the most recent; the list stays as long.
    ASSERT_TRUE(rememberPosition(s.prefs, key(1), 50));
    ASSERT_TRUE(rememberPosition(s.prefs, key(201), 0));
    EXPECT_EQ(resumePosition(s.prefs, key(1)), 50);
    EXPECT_EQ(resumePosition(s.prefs, key(2)), std::nullopt);
    EXPECT_EQ(ResumePlaces::decode(*s.prefs.value(prefkey::kResumePlaces)).places().size(), 200u);
}

TEST(ResumePlaces, AFileIsKnownByWhereItIsAndItsSize)
{
    TempFolder dir;
    const std::string path = dir.path() + "/notes.txt";
    ASSERT_EQ(fs::writeFileAtomic(path, "twelve bytes"), 0);
    const ResumeKey key = resumeKeyOf(path);
    ASSERT_TRUE(key.valid());
    EXPECT_EQ(key.size, 12);
    // A path with a "./" step and a symlink both resolve to the same canonical path, so they match
    // the file's key.
    EXPECT_EQ(resumeKeyOf(dir.path() + "/./notes.txt"), key);
    std::filesystem::create_symlink(path, dir.path() + "/link.txt");
    EXPECT_EQ(resumeKeyOf(dir.path() + "/link.txt"), key);
    EXPECT_FALSE(resumeKeyOf(dir.path() + "/gone.txt").valid());
    // A missing file and a folder both yield an invalid key.
    EXPECT_FALSE(resumeKeyOf(dir.path()).valid());
    // "thirteen byte" is one byte longer, so the key changes even though the path is the same.
    ASSERT_EQ(fs::writeFileAtomic(path, "thirteen byte"), 0);
    EXPECT_NE(resumeKeyOf(path), key);
}

// The window's side of the material entry.
class WindowTarget final : public ReadingWindowTarget {
public:
    // Passes text loads straight to the window so that MaterialLoader drives the real window in
    // this test; the caption is ignored.
    explicit WindowTarget(QorWindow& window) : m_window(window) {}
    void loadTextBuffer(TextBuffer block, const std::string& path, int32_t position) override
    {
        m_window.loadTextBuffer(std::move(block), path, position);
    }
    void loadTextFromClipboardBuffer(TextBuffer block) override
    {
        m_window.loadTextFromClipboardBuffer(std::move(block));
    }
    void setMaterialCaption(const std::string&) override {}

private:
    QorWindow& m_window;
};

TEST(ResumePlaces, ATextReopensWhereTheReaderLeftIt)
{
    testing_session::Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 600;
        r.displayMode = {0, 0, 1, 0};
    });
    FixedWidthMeasurer measurer;
    MainViewExpert view(measurer, s.options, s.bus);
    view.setViewSize(600, 300);
    MainViewSession session(view);
    QorWindow window({session, s.options, s.prefs, *s.tts, s.clock, s.bus, s.host, s.timer});
    s.window.reset();
    WindowTarget target(window);
    MaterialLoader material(target);

    TempFolder dir;
    const std::string first = dir.path() + "/first.txt";
    const std::string second = dir.path() + "/second.txt";
    std::string words;
    // One hundred six-character words make a 600-character text, long enough for reading to reach
    // 40 percent.
    for (int i = 0; i < 100; ++i)
        words += "word" + std::to_string(i % 10) + " ";
    ASSERT_EQ(fs::writeFileAtomic(first, words), 0);
    ASSERT_EQ(fs::writeFileAtomic(second, "Another text to read."), 0);

    ASSERT_TRUE(openDocument(material, s.prefs, first));
    EXPECT_EQ(view.getStart(), 0);
    s.post(note::kStartPlaying);
    // Each pass moves the test clock to the window's next poll time and fires the timer, so
    // playing advances without real waiting. The guard ends the loop if 40 percent is never
    // reached.
    for (int guard = 0; s.timer.running && view.getPercent() < 40 && guard < 10000; ++guard) {
        s.clock.setMicroseconds(std::max(s.clock.microseconds(), window.nextPollMicros()));
        window.myTimer();
    }
    s.post(note::kStopPlaying);
    // Polling up to ten simulated seconds more lets the stop be handled, so the timer is off when
    // it is checked.
    testing_session::pollUntil(window, s.clock, s.timer, s.clock.microseconds() + 10000000);
    ASSERT_FALSE(s.timer.running);
    ASSERT_EQ(view.getPercent(), 40);
    const int32_t left = view.getStart();

    // Opening another file leaves the first, whose place must then be kept; the second, never
    // read, starts at 0.
    ASSERT_TRUE(openDocument(material, s.prefs, second));
    EXPECT_EQ(view.getStart(), 0) << "a file never read starts at its beginning";
    ASSERT_TRUE(openDocument(material, s.prefs, first));
    EXPECT_EQ(view.getStart(), left);
    EXPECT_EQ(view.getPercent(), 40);

    // A step, then the same file again: the place it was left at, not the
    // one kept before.
    s.post(note::kWordForward);
    const int32_t stepped = view.getStart();
    ASSERT_NE(stepped, left);
    // The reopened file must be at the stepped position, so its place is taken when the file is
    // left, not when playing stopped.
    ASSERT_TRUE(openDocument(material, s.prefs, first));
    EXPECT_EQ(view.getStart(), stepped);

    // A bookmark goes where it points.
    const MaterialRequest mark = bookmarkRequest(first, 0);
    // A bookmark request opens at its own position, 0, even though a later place is kept for the
    // file.
    ASSERT_TRUE(material.loadMaterialFromFileName(mark.path, mark.position, mark.isStory, mark.isPdf));
    EXPECT_EQ(view.getStart(), 0);

    // Leaving the window (the reader logs off) keeps the place, on disk.
    s.post(note::kWordForward);
    // cleanup is expected to write the current place to disk; a fresh CurrentPrefs loading Ann's
    // file confirms it.
    window.cleanup();
    CurrentPrefs again(*s.site.admin);
    again.loadPrefsFileForUser("Ann");
    EXPECT_EQ(resumePosition(again, resumeKeyOf(first)), view.getStart());

    // A file that changed is another file: it starts at its beginning.
    ASSERT_EQ(fs::writeFileAtomic(first, words + "and more words."), 0);
    ASSERT_TRUE(openDocument(material, s.prefs, first));
    EXPECT_EQ(view.getStart(), 0);
}

// Damaged places in the reader's preferences, as a reader opening a file
// meets them: the file opens at a place within its text (where the kept
// place says when it holds one for this file, else at its beginning), the
// reader is told nothing, nothing but the preferences changes, and the
// places written back are well formed.
TEST(ResumePlaces, MalformedPlacesOpenTheTextWithinItAndChangeNothingElse)
{
    TempFolder dir;
    const std::string file = dir.path() + "/story.txt";
    std::string words;
    for (int i = 0; i < 200; ++i)
        words += "word" + std::to_string(i % 10) + " ";
    ASSERT_EQ(fs::writeFileAtomic(file, words), 0);
    const ResumeKey key = resumeKeyOf(file);
    // The file's own canonical path and size as XML fragments, so each case can vary one field
    // while the others still match the key.
    const std::string path = "<string>" + key.path + "</string>";
    const std::string size = "<integer>" + std::to_string(key.size) + "</integer>";
    auto place = [](const std::string& p, const std::string& sz, const std::string& pos) {
        return "<dict><key>Path</key>" + p + "<key>Size</key>" + sz + "<key>Position</key>" + pos + "</dict>";
    };
    std::string many;
    // 5000 valid places for other files; decode stops at kMaxFiles, so the file's place after them
    // is never read and it opens at 0.
    for (int i = 0; i < 5000; ++i)
        many += place("<string>/t/" + std::to_string(i) + ".txt</string>", "<integer>5</integer>", "<integer>1</integer>");
    struct Case {
        std::string what;
        std::string value;  // the XML of "ResumePlaces"
        // -1 means only the range checks below apply, as for a position past the end of the text.
        int32_t start;      // where the text opens
    };
    const std::vector<Case> cases = {
        {"a place kept whole", "<array>" + place(path, size, "<integer>600</integer>") + "</array>", 600},
        {"not a list", "<string>junk</string>", 0},
        {"a list of no places", "<array/>", 0},
        {"a place beyond the text", "<array>" + place(path, size, "<integer>2000000</integer>") + "</array>", -1},
        {"a place of a huge size", "<array>" + place(path, size, "<integer>1099511627776</integer>") + "</array>", 0},
        {"a size that lies", "<array>" + place(path, "<integer>9223372036854775807</integer>", "<integer>600</integer>") + "</array>", 0},
        {"a place as text", "<array>" + place(path, size, "<string>600</string>") + "</array>", 0},
        {"a path in Latin-1 before the file's own",
         "<array>" + place("<string>/t/caf\xE9.txt</string>", size, "<integer>9</integer>") +
             place(path, size, "<integer>600</integer>") + "</array>",
         600},
        {"a path that climbs to the file", "<array>" + place("<string>" + dir.path() + "/../" + fs::lastComponent(dir.path()) + "/story.txt</string>", size, "<integer>600</integer>") + "</array>", 0},
        {"more places than are kept, the file's last", "<array>" + many + place(path, size, "<integer>600</integer>") + "</array>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_session::Session s;
        const std::string prefsFile = s.site.users() + "Ann/prefs";
        ASSERT_EQ(fs::writeFileAtomic(prefsFile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                                 "<key>ResumePlaces</key>" + c.value + "</dict></plist>\n"), 0);
        ASSERT_TRUE(s.prefs.loadPrefsFileForUser("Ann"));
        FixedWidthMeasurer measurer;
        MainViewExpert view(measurer, s.options, s.bus);
        view.setViewSize(600, 300);
        MainViewSession session(view);
        QorWindow window({session, s.options, s.prefs, *s.tts, s.clock, s.bus, s.host, s.timer});
        s.window.reset();
        WindowTarget target(window);
        MaterialLoader material(target);
        // Lists everything in the site folder except the prefs file, to show that opening and
        // closing write nothing else.
        const std::string before = treeListing(s.site.dir.path(), {"Users/Ann/prefs"});

        ASSERT_TRUE(openDocument(material, s.prefs, file));
        if (c.start >= 0) {
            EXPECT_EQ(view.getStart(), c.start);
        }
        // Whatever the stored data, the start must lie within the 1200-character text.
        EXPECT_GE(view.getStart(), 0);
        EXPECT_LE(view.getStart(), static_cast<int32_t>(words.size()));
        // Damaged places must not raise an alert to the reader.
        EXPECT_TRUE(s.site.alerts.shown.empty());
        window.cleanup();
        EXPECT_EQ(treeListing(s.site.dir.path(), {"Users/Ann/prefs"}), before);
        CurrentPrefs again(*s.site.admin);
        ASSERT_TRUE(again.loadPrefsFileForUser("Ann"));
        const ResumePlaces kept = ResumePlaces::decode(*again.value(prefkey::kResumePlaces));
        EXPECT_LE(kept.places().size(), ResumePlaces::kMaxFiles);
        // After cleanup the rewritten list is well formed, within kMaxFiles, and starts with this
        // file's key, showing the damaged value was replaced.
        EXPECT_EQ(kept.places().front().file, key) << "the file read is the most recent place";
    }
}

}  // namespace
}  // namespace qor
