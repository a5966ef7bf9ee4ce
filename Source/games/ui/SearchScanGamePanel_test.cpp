// Search/Scan's panel on Qt's offscreen platform: a turn played with Space
// and mouse clicks, the marked word, the page keys and buttons, a resize,
// and answers that come from elsewhere.
#include "games/ui/SearchScanGamePanel.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GamesTestSupport.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

// Saves a screenshot only when QOR_PANEL_SHOTS names a folder; otherwise it does nothing, so the
// tests write no files by default.
void shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString(dir) + "/" + name + ".png");
}

// A game site holding one text, put under 5 as "# Reading 1" with its lines joined by CRLF, plus a
// fake clock, scripted random numbers, recorded sounds and a bus.
struct ScanPanelSite : GameSite {
    explicit ScanPanelSite(const std::vector<std::string>& lines)
    {
        putText(5, "# Reading 1", crlfLines(lines));
    }
    // The setup hands the site's fakes to the engine, and each test also passes the same bus to
    // the panel.
    GameSetup setup() { return GameSetup{external, user, &clock, &random, &sounds, &bus}; }
    // Each tick advances the fake clock by 50 ms before ticking the panel, so tick(panel, 2) is
    // 100 ms of game time.
    void tick(GameBasePanel& panel, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            clock.advanceMicroseconds(50000);
            panel.tick();
        }
    }
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
};

// The centre of a token's box, truncated to whole pixels, used as a click point.
QPoint middle(const TokenPlace& p)
{
    return QPoint(int((p.left + p.right) / 2), int((p.top + p.bottom) / 2));
}

// The index of the first item whose token text equals text, or -1 when none does.
int index(SearchScanGame& g, std::string_view text)
{
    for (int i = 0; i < int(g.items().size()); ++i)
        if (g.tokenText(i) == text)
            return i;
    return -1;
}

// Counts pixels of exactly the given colour inside r, with both edges included.
int pixelsOf(const QImage& image, const QRect& r, QColor colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Counts dark pixels (lightness below 128); the later check of zero ink between turns needs a
// light background.
int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).lightness() < 128;
    return n;
}

TEST(SearchScanGamePanel, ATurnPlayedWithSpaceAndAClickMarksTheWordAndScoresIt)
{
    ScanPanelSite site({"A heron stood in the reeds.", "The heron waited, and waited."});
    site.clock.advanceTicks(2); // the walk starts at "heron"
    SearchScanGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    panel.resize(760, 520);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    SearchScanGame& g = panel.game();
    EXPECT_EQ(panel.windowTitle(), "Search/Scan Game - Text: # Reading 1");
    EXPECT_EQ(g.searchWord(), "heron");
    EXPECT_TRUE(panel.view()->descriptionText()->isVisible());
    EXPECT_EQ(panel.view()->descriptionText()->text(),
              "You will be searching for \"heron\".\nPress Space Bar when ready.");
    EXPECT_FALSE(panel.progressView()->isVisible());
    EXPECT_FALSE(panel.upPageButton()->isEnabled());
    // The view was laid out at its real size.
    EXPECT_EQ(g.places().back().page, 0);
    // The last token sits on page 0 and "reeds." ends within the view's width less 4, so the
    // passage was laid out at the shown view's size.
    EXPECT_LE(g.places()[size_t(index(g, "reeds."))].right, panel.view()->width() - 4);

    // Space and then two 50 ms ticks bring the board to state 3, the state in which the following
    // checks find the passage shown and the page buttons enabled.
    QTest::keyClick(&panel, Qt::Key_Space);
    site.tick(panel, 2);
    ASSERT_EQ(g.board().state, 3);
    EXPECT_FALSE(panel.view()->descriptionText()->isVisible());
    EXPECT_TRUE(panel.progressView()->isVisible());
    EXPECT_TRUE(panel.upPageButton()->isEnabled());
    // Both icons show the not-possible images, so this passage has no other page to turn to.
    EXPECT_EQ(panel.upPageButton()->property("image").toString(), "g5ui.png");
    EXPECT_EQ(panel.downPageButton()->property("image").toString(), "g5di.png");
    EXPECT_GT(inkPixels(panel.view()->grab().toImage()), 300) << "the passage shows";

    // The second "heron" (another occurrence counts as well).
    const int second = index(g, "The") + 2;
    // The items include the spaces, so two items after "The" is the second "heron".
    ASSERT_EQ(g.tokenText(second), "heron");
    const TokenPlace target = g.places()[size_t(second)];
    QTest::mouseClick(panel.view(), Qt::LeftButton, {}, middle(target));
    // The first click ends the turn at once, without waiting for a tick.
    EXPECT_EQ(g.state(), 5);
    // A second click, on another word, changes nothing.
    QTest::mouseClick(panel.view(), Qt::LeftButton, {}, middle(g.places()[0]));
    // outlineIdx still names the first word clicked.
    EXPECT_EQ(g.board().outlineIdx, second);
    site.tick(panel);
    const QImage marked = panel.view()->grab().toImage();
    // The box is shrunk by 1 px at the top left and 2 px at the bottom right, so the outline's
    // edge is not counted; more than a third of it must be exactly green.
    const QRect box(QPoint(int(target.left) + 1, int(target.top) + 1),
                    QPoint(int(target.right) - 2, int(target.bottom) - 2));
    EXPECT_GT(pixelsOf(marked, box, QColor(0, 170, 0)), box.width() * box.height() / 3) << "marked green";
    shot(panel, "search-scan-marked");
    site.tick(panel);
    EXPECT_EQ(panel.correctText()->text(), "1");
    EXPECT_EQ(site.sounds.played, std::vector<GameSound>{GameSound::Correct});
    EXPECT_FALSE(panel.progressView()->isVisible());
    EXPECT_TRUE(panel.view()->descriptionText()->isVisible());
    // The top-left 200 by 30 corner holds no dark pixel once the turn is over.
    EXPECT_EQ(inkPixels(panel.view()->grab().toImage().copy(0, 0, 200, 30)), 0)
        << "the passage is gone between turns";

    // A wrong word is marked red.
    QTest::keyClick(&panel, Qt::Key_Space);
    site.tick(panel, 2);
    // Picks the first token placed on page 1 that is neither a space nor a match for the search
    // word.
    int wrong = -1;
    for (int i = 0; i < int(g.items().size()) && wrong < 0; ++i)
        if (g.places()[size_t(i)].page == 1 && !g.matchesSearchWord(g.tokenText(i)) && g.tokenText(i) != " ")
            wrong = i;
    ASSERT_GE(wrong, 0);
    QTest::mouseClick(panel.view(), Qt::LeftButton, {}, middle(g.places()[size_t(wrong)]));
    site.tick(panel);
    const TokenPlace& w = g.places()[size_t(wrong)];
    const QRect wrongBox(QPoint(int(w.left) + 1, int(w.top) + 1), QPoint(int(w.right) - 2, int(w.bottom) - 2));
    // More than 10 pixels of exactly this red fall inside the wrong word's box.
    EXPECT_GT(pixelsOf(panel.view()->grab().toImage(), wrongBox, QColor(220, 0, 0)), 10) << "marked red";
    site.tick(panel);
    EXPECT_EQ(panel.incorrectText()->text(), "1");

    // Done saves the values, so game5.db in the user folder then holds one right and one wrong
    // answer.
    QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    GameValues saved;
    ASSERT_TRUE(decodeGameValues(site.read(site.user + "game5.db"), saved));
    EXPECT_EQ(saved.numCorrect, 1);
    EXPECT_EQ(saved.numIncorrect, 1);
}

TEST(SearchScanGamePanel, PageKeysAndButtonsTurnPagesWithinTheirRange)
{
    std::vector<std::string> lines;
    // Forty short lines, so the passage needs at least three pages at this size.
    for (int i = 1; i <= 40; ++i)
        lines.push_back("line " + std::to_string(i));
    ScanPanelSite site(lines);
    SearchScanGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    panel.resize(700, 460);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    SearchScanGame& g = panel.game();
    const int pages = g.pageCount();
    ASSERT_GE(pages, 3);
    QTest::keyClick(&panel, Qt::Key_Space);
    site.tick(panel, 2);
    auto images = [&] {
        return panel.upPageButton()->property("image").toString() + " " +
               panel.downPageButton()->property("image").toString();
    };
    // On the first page only down is possible.
    EXPECT_EQ(images(), "g5ui.png g5du.png");
    // Up on the first page stays on it: curPage counts from 1 and does not go below it.
    QTest::keyClick(&panel, Qt::Key_Up);
    EXPECT_EQ(g.board().curPage, 1);
    QTest::keyClick(&panel, Qt::Key_X);
    EXPECT_EQ(g.board().curPage, 2);
    EXPECT_EQ(images(), "g5uu.png g5du.png");
    QTest::mouseClick(panel.downPageButton(), Qt::LeftButton);
    EXPECT_EQ(g.board().curPage, 3);
    // Pressing Down pages times from page 3 runs past the end, and curPage stops at pageCount.
    for (int i = 0; i < pages; ++i)
        QTest::keyClick(&panel, Qt::Key_Down);
    EXPECT_EQ(g.board().curPage, pages);
    EXPECT_EQ(images(), "g5uu.png g5di.png");
    shot(panel, "search-scan-last-page");
    // Z and the up button each go back one page, which leaves pages - 2.
    QTest::keyClick(&panel, Qt::Key_Z);
    QTest::mouseClick(panel.upPageButton(), Qt::LeftButton);
    EXPECT_EQ(g.board().curPage, pages - 2);

    // Taller: fewer pages, and the page shown stays within them.
    panel.resize(700, 900);
    // The wait lets the resize reach the view, whose resized signal re-lays out the engine's
    // pages.
    QTest::qWait(20);
    EXPECT_LT(g.pageCount(), pages);
    EXPECT_LE(g.board().curPage, g.pageCount());
}

TEST(SearchScanGamePanel, AnAnswerPostedOnTheBusIsNoClick)
{
    ScanPanelSite site({"Only a click on the page answers."});
    SearchScanGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    // The turn is played from a zero-delay timer because runGame does not return until done() ends
    // it.
    QTimer::singleShot(0, &panel, [&] {
        QTest::keyClick(&panel, Qt::Key_Space);
        site.tick(panel, 2);
        // Posting the search word on the bus must not answer: the state stays 3 and nothing is
        // scored.
        site.bus.post(note::kReturnAnswer, panel.game().searchWord());
        site.tick(panel, 3);
        EXPECT_EQ(panel.game().state(), 3);
        EXPECT_EQ(panel.game().values().numCorrect, 0);
        panel.done(QDialog::Accepted);
    });
    panel.runGame();
    // Once the game is over nothing observes kReturnAnswer, so the panel leaves no observer
    // behind.
    EXPECT_EQ(site.bus.observerCount(note::kReturnAnswer), 0u);
}

} // namespace
} // namespace qor
