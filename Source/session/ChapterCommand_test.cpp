/*
 * Tests Go to Chapter against a real window over the reading view. A three-chapter test book is
 * written to a temporary folder and loaded through MaterialLoader into the window. goToChapter is
 * then driven by lambda choosers that record what they are offered and answer fixed picks. The
 * fixture sets the display options and the view size, and replaces the session's scripted window
 * with its own QorWindow.
 */
#include "session/ChapterCommand.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "display/MainView.h"
#include "display/TextMeasurer.h"
#include "session/SessionTestSupport.h"
#include "text/MaterialLoader.h"
#include "text/testbooks/EpubMaker.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_session::Session;

// The material entry hands its texts straight to the window's core.
struct ToWindow final : ReadingWindowTarget {
    // Forwards each load to the window unchanged and ignores captions, so loading material changes
    // the window's text and file name directly.
    explicit ToWindow(QorWindow& w) : window(w) {}
    void loadTextBuffer(TextBuffer block, const std::string& path, int32_t position) override
    {
        window.loadTextBuffer(std::move(block), path, position);
    }
    void loadTextFromClipboardBuffer(TextBuffer block) override
    {
        window.loadTextFromClipboardBuffer(std::move(block));
    }
    void setMaterialCaption(const std::string&) override {}
    QorWindow& window;
};

// A window over the real reading view, one word a display.
class GoToChapter : public ::testing::Test {
protected:
    GoToChapter()
    {
        s.withOptions([](OptionsRecord& r) {
            r.displayMode.mode = 0;
            r.displayMode.modeOpt = 0;
            r.displayMode.modeOptNum = 1;
        });
        // The view is given a 600 by 300 size.
        m_view.setViewSize(600, 300);
        s.window.reset(); // the scripted one stands aside
    }

    std::string book(const std::string& name)
    {
        const std::string path = m_dir / name;
        EXPECT_EQ(
            fs::writeFileAtomic(path, testbooks::zipBytes(testbooks::bookEntries(testbooks::smallBook(3)))),
            fs::kNoErr);
        return path;
    }
    TempFolder m_dir;
    Session s;
    FixedWidthMeasurer m_measurer;
    MainViewExpert m_view{m_measurer, s.options, s.bus};
    MainViewSession m_session{m_view, [] {}};
    // Members are built in declaration order: the window needs m_session, which needs m_view,
    // which needs m_measurer and s. target and material need the window, so reordering these
    // members would use one before it exists.
    QorWindow window{{m_session, s.options, s.prefs, *s.tts, s.clock, s.bus, s.host, s.timer}};
    ToWindow target{window};
    MaterialLoader material{target};
};

TEST_F(GoToChapter, MovesToTheStartOfTheChosenChapter)
{
    ASSERT_TRUE(material.loadMaterialFromFileName(book("small.epub"), 0, false, false));
    const std::vector<EpubChapter>& chapters = material.chapters();
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapterRows(chapters), (std::vector<std::string>{"Chapter One", "Chapter Two", "    Fruit"}));

    // Each pick moves there; the chooser is told where the reader is.
    std::vector<int> offered;
    // The chooser is told where the reader is before the move. So the recorded indices are 0 at
    // the start, then 2 after the first pick, then 1 after the second.
    for (int pick : {2, 1, 0}) {
        ASSERT_TRUE(goToChapter(material, window, [&](const std::vector<EpubChapter>& list, int current) {
            EXPECT_EQ(&list, &chapters);
            offered.push_back(current);
            return pick;
        }));
        EXPECT_EQ(window.position(), chapters[static_cast<size_t>(pick)].position);
    }
    EXPECT_EQ(offered, (std::vector<int>{0, 2, 1}));

    // Cancelled, or an answer out of range: the position stays.
    const int32_t inside = chapters[1].position + 8; // the "Two" of "Chapter Two"
    window.goToPosition(inside);
    ASSERT_EQ(window.position(), inside);
    // -1 stands for a cancel and 3 is one past the last chapter; both return false without moving.
    for (int answer : {-1, 3}) {
        EXPECT_FALSE(goToChapter(material, window, [&](const auto&, int current) {
            EXPECT_EQ(current, 1) << "inside the second chapter, before the third";
            return answer;
        }));
        EXPECT_EQ(window.position(), inside);
    }
    // Successful moves and refusals both pass without any alert.
    EXPECT_TRUE(s.site.alerts.shown.empty());
}

TEST_F(GoToChapter, TextsWithoutChaptersSaySo)
{
    const std::string noChapters = MessageTables::localizedString("NoChapters", table::kError);
    // Makes sure the key has a real localized text, so the alert check below is not just comparing
    // the key with itself.
    ASSERT_NE(noChapters, "NoChapters");
    int asked = 0;
    // The comma operator counts each call and returns 0. asked staying 0 proves the chooser is
    // never consulted without chapters.
    auto choose = [&](const auto&, int) { return ++asked, 0; };

    // A plain text; then a book whose text the window no longer reads.
    const std::string text = m_dir / "plain.txt";
    ASSERT_EQ(fs::writeFileAtomic(text, "plain words here"), fs::kNoErr);
    ASSERT_TRUE(material.loadMaterialFromFileName(text, 0, false, false));
    EXPECT_FALSE(goToChapter(material, window, choose));
    ASSERT_TRUE(material.loadMaterialFromFileName(book("small.epub"), 0, false, false));
    // Clipboard text replaces the window's text, so the window no longer reads the book its
    // chapters came from.
    window.loadTextFromClipboardBuffer(TextBuffer::fromBytes("other words", TextEncoding::Utf8));
    EXPECT_TRUE(chaptersInWindow(material, window).empty());
    EXPECT_FALSE(goToChapter(material, window, choose));

    EXPECT_EQ(asked, 0);
    // One "NoChapters" alert is shown for each refusal: the plain text, then the replaced book.
    EXPECT_EQ(s.site.alertTexts(), (std::vector<std::string>{noChapters, noChapters}));
}

} // namespace
} // namespace qor
