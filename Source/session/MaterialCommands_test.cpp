/*
 * Tests for the menu-command rules. They check how a path is sorted into story, PDF or plain
 * request, which dropped files count as readable, how the recent list orders, trims and persists
 * its entries, when Save As writes, and the notifications and check marks that follow the speech
 * switch. Each test builds its own temporary folder or test session, so no state is shared between
 * tests.
 */
#include "session/MaterialCommands.h"

#include "base/Files.h"
#include "display/StandardOptions.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"
#include "text/MaterialLoader.h"
#include "text/ReadingWindowTarget.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing::BusLog;

TEST(MaterialCommands, DocumentsAreHandedOnByOneRule)
{
    TempFolder dir;
    const std::string signed_ = dir.path() + "/scan";
    // This file has no suffix; only its leading bytes make it a PDF.
    fs::writeFileAtomic(signed_, "%PDF-1.5\n");
    struct Case {
        std::string path;
        bool story, pdf;
    } cases[] = {
        {"/t/notes.txt", false, false}, {"/t/notes.pdf.txt", false, false}, {"/t/Report.PDF", false, true},
        {"/t/01 Bees.STY", true, false}, {"/t/pdfsty", false, false},       {signed_, false, true},
    };
    for (const Case& c : cases) {
        MaterialRequest r = openDocumentRequest(c.path);
        EXPECT_EQ(r.isStory, c.story) << c.path;
        EXPECT_EQ(r.isPdf, c.pdf) << c.path;
        // A plain open always resumes at kLastReadPosition, whatever kind of document it is.
        EXPECT_EQ(r.position, kLastReadPosition);
    }
    EXPECT_EQ(bookmarkRequest("/t/a.sty", 120).position, 120);
    EXPECT_TRUE(bookmarkRequest("/t/a.sty", 120).isStory);
    // A negative bookmark position comes back as 0.
    EXPECT_EQ(bookmarkRequest("/t/a.txt", -1).position, 0);
}

// What a drop on the reading window opens: what it can read, never a
// picture or a program read as text.
TEST(MaterialCommands, ADropTakesTextsStoriesPdfsAndBooksOnly)
{
    TempFolder dir;
    struct Case {
        std::string name, bytes;
        bool readable;
    } cases[] = {
        {"notes.txt", "Plain words.", true},
        {"README", "No suffix, still words.", true},
        {"empty.txt", "", true},
        {"caf\xE9.txt", "Mac OS Roman caf\x8E", true},
        {"Bees.sty", std::string("\0\1story bytes", 13), true},
        {"scan", std::string("%PDF-1.5\n\0binary", 15), true},
        {"book", "PK\x03\x04" + std::string(26, '\0') + "mimetypeapplication/epub+zip", true},
        {"photo.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false},
        {"program", std::string("\x7F" "ELF\2\1\1\0\0", 9), false},
        {"late zero.txt", std::string(5000, 'a') + '\0', true},  // only the first 4 KB are looked at
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "/" + c.name;
        ASSERT_EQ(fs::writeFileAtomic(path, c.bytes), fs::kNoErr) << c.name;
        EXPECT_EQ(isReadableDocument(path), c.readable) << c.name;
    }
    // A folder is not a plain file, so it is refused before anything is read.
    EXPECT_FALSE(isReadableDocument(dir.path())) << "a folder";
    EXPECT_FALSE(isReadableDocument(dir.path() + "/missing.txt"));
}

TEST(MaterialCommands, RecentDocumentsAreNewestFirstWithoutRepeatsAndKept)
{
    testing_session::Session s;
    for (int i = 0; i < 12; ++i)
        addRecentDocument(s.prefs, "/d/" + std::to_string(i) + ".txt");
    // Re-adding an entry that is already in the list moves it to the front instead of repeating
    // it.
    addRecentDocument(s.prefs, "/d/5.txt");
    std::vector<std::string> list = recentDocuments(s.prefs);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "/d/5.txt");
    EXPECT_EQ(list[1], "/d/11.txt");
    EXPECT_EQ(std::count(list.begin(), list.end(), "/d/5.txt"), 1);
    // A fresh CurrentPrefs loaded from the same user's file must see the same list, which shows
    // the list was saved and not only held in memory.
    CurrentPrefs again(*s.site.admin);
    again.loadPrefsFileForUser("Ann");
    EXPECT_EQ(recentDocuments(again), list);
    clearRecentDocuments(s.prefs);
    EXPECT_TRUE(recentDocuments(s.prefs).empty());
}

// A reading target that throws away the loaded text and keeps only the caption the material entry
// sets.
class CaptionOnly final : public ReadingWindowTarget {
public:
    void loadTextBuffer(TextBuffer, const std::string&, int32_t) override {}
    void loadTextFromClipboardBuffer(TextBuffer) override {}
    void setMaterialCaption(const std::string& c) override { caption = c; }
    std::string caption;
};

TEST(MaterialCommands, AnOpenedDocumentJoinsTheRecentDocumentsOnlyWhenItLoaded)
{
    testing_session::Session s;
    TempFolder dir;
    const std::string notes = dir.path() + "/notes.txt";
    fs::writeFileAtomic(notes, "Three short words.");
    CaptionOnly window;
    MaterialLoader material(window);
    // A file that does not exist fails to load and leaves the recent list empty.
    EXPECT_FALSE(openDocument(material, s.prefs, dir.path() + "/gone.txt"));
    EXPECT_TRUE(recentDocuments(s.prefs).empty());
    EXPECT_TRUE(openDocument(material, s.prefs, notes));
    // The caption carries the file name and the word count that the loader computed.
    EXPECT_EQ(window.caption, "File: notes.txt (3 Words)");
    EXPECT_EQ(recentDocuments(s.prefs), std::vector<std::string>{notes});
}

TEST(MaterialCommands, SaveAsWritesUtf8OrRefuses)
{
    TempFolder dir;
    const std::string ok = dir.path() + "/ok.txt";
    const std::string text = "Caf\xC3\xA9 au lait";
    EXPECT_TRUE(saveTextAs(text.data(), static_cast<int32_t>(text.size()), ok));
    std::string back;
    fs::readFile(ok, back, 100);
    EXPECT_EQ(back, text);
    // Mac OS Roman bytes are not UTF-8: refused, nothing written.
    const std::string roman = "Caf\x8E";
    const std::string bad = dir.path() + "/bad.txt";
    // The byte count of 4 covers the whole string, which is not valid UTF-8.
    EXPECT_FALSE(saveTextAs(roman.data(), 4, bad));
    EXPECT_FALSE(fs::exists(bad));
    // The first five bytes form valid UTF-8, so this refusal comes only from the folder that does
    // not exist.
    EXPECT_FALSE(saveTextAs(text.data(), 5, dir.path() + "/no/such/folder/x.txt"));
}

TEST(MaterialCommands, SpeechSwitchAnnouncesItsUnitAndChecksFollowTheState)
{
    testing_session::Session s;
    OptionsRecord rec = s.options.options();
    rec.unit = kUnitCPM;
    BusLog log(s.bus, {note::kTargetSpeedUnit, note::kTargetSpeedLimits, note::kUpdateTargetSpeed});
    setSpeaking(true, s.prefs, rec, s.bus);
    EXPECT_TRUE(s.prefs.boolValue(prefkey::kSpeakingOn));
    setSpeaking(false, s.prefs, rec, s.bus);
    // Speech on posts unit 3; speech off posts the options' unit, here the CPM unit, which is
    // posted as 2. Each unit is followed by the limits and then the speed.
    EXPECT_EQ(log.posts, (std::vector<std::string>{
                             "TargetSpeedUnitNotification(3)", "TargetSpeedLimitsNotification",
                             "UpdateTargetSpeedNotification", "TargetSpeedUnitNotification(2)",
                             "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
    // Only hideProgress is set; hideControls is left at its value, so the control pair shows
    // "show".
    rec.hideProgress = 1;
    MenuChecks c = menuChecks(s.prefs, rec);
    EXPECT_TRUE(c.speechOff);
    EXPECT_FALSE(c.speechOn);
    EXPECT_TRUE(c.hideSlider);
    EXPECT_FALSE(c.showSlider);
    EXPECT_TRUE(c.showControl);
}

}  // namespace
}  // namespace qor
