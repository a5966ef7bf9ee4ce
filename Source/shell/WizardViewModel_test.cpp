// The launcher's page view under the mouse: the menu page's items, their
// sound, and the expert page's hot spots.
#include "shell/WizardViewModel.h"

#include "shell/Messages.h"
#include "shell/WizardTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

using testing_wizard::FakeWizardSettings;
namespace page = wizardpage;

// Ten pictures of 100 x 80 in two rows of five, 20 points apart.
std::array<Rect, kWizardMenuItemCount> gridRects()
{
    std::array<Rect, kWizardMenuItemCount> r{};
    for (int i = 0; i < kWizardMenuItemCount; ++i)
        r[static_cast<size_t>(i)] = {20.0 + (i % 5) * 120, 20.0 + (i / 5) * 100, 100, 80};
    return r;
}

// The centre of item i of gridRects().
std::pair<double, double> centre(int i)
{
    const Rect r = gridRects()[static_cast<size_t>(i)];
    return {r.x + r.width / 2, r.y + r.height / 2};
}

struct Fixture {
    Fixture() { view.setMenuRects(gridRects()); }
    void moveTo(int item, std::string_view on = page::kMenu)
    {
        auto [x, y] = centre(item);
        view.mouseMoved(on, x, y);
    }
    int lit() const
    {
        int count = 0;
        for (int i = 0; i < kWizardMenuItemCount; ++i)
            if (std::string(view.pictureOf(i)) == wizardMenuItems()[static_cast<size_t>(i)].hilitePicture)
                ++count;
        return count;
    }
    FakeWizardSettings settings;
    int sounds = 0;
    WizardViewModel view{settings, [this] { ++sounds; }};
};

TEST(WizardMenuPage, TheSoundPlaysOnceForEachChangeOfItem)
{
    Fixture f;
    EXPECT_EQ(f.view.highlightedItem(), -1);
    EXPECT_EQ(f.view.menuExplanationKey(), kGeneralMenuMessage);
    f.moveTo(2);
    EXPECT_EQ(f.view.highlightedItem(), 2);
    EXPECT_STREQ(f.view.pictureOf(2), "view_tests_hi.png");
    EXPECT_EQ(f.view.menuExplanationKey(), "ViewTestResults");
    EXPECT_EQ(f.sounds, 1);
    // Moving within the item plays nothing more.
    f.view.mouseMoved(page::kMenu, 261, 21);
    f.view.mouseMoved(page::kMenu, 359, 99);
    EXPECT_EQ(f.sounds, 1);
    // Straight onto its neighbour: one sound, one item lit.
    f.moveTo(3);
    EXPECT_EQ(f.sounds, 2);
    EXPECT_EQ(f.lit(), 1);
    EXPECT_STREQ(f.view.pictureOf(2), "view_tests_lo.png");
    EXPECT_STREQ(f.view.pictureOf(3), "perform_warmup_hi.png");
    EXPECT_EQ(f.view.menuExplanationKey(), "PerformWarmupDrills");
    // Into the gap between items: nothing lit, the general text.
    f.view.mouseMoved(page::kMenu, 130, 60);
    EXPECT_EQ(f.view.highlightedItem(), -1);
    EXPECT_EQ(f.lit(), 0);
    EXPECT_EQ(f.view.menuExplanationKey(), kGeneralMenuMessage);
    // Back onto the same item counts as a change again.
    f.moveTo(3);
    EXPECT_EQ(f.sounds, 3);
    f.moveTo(9);
    EXPECT_EQ(f.view.menuExplanationKey(), "PlayFlashCard");
    EXPECT_EQ(f.sounds, 4);
}

TEST(WizardMenuPage, NoSoundWhenTheReaderSwitchedItOff)
{
    Fixture f;
    f.settings.bools[std::string(wizardkey::kMenuSound)] = false;
    for (int i = 0; i < kWizardMenuItemCount; ++i)
        f.moveTo(i);
    EXPECT_EQ(f.sounds, 0);
    EXPECT_EQ(f.view.highlightedItem(), 9);
    EXPECT_EQ(f.lit(), 1);
}

TEST(WizardMenuPage, AnotherPageTurnsTheHighlightOff)
{
    Fixture f;
    f.moveTo(5);
    ASSERT_EQ(f.lit(), 1);
    // The same point on the expert page: the menu item goes out.
    f.moveTo(5, page::kExpert);
    EXPECT_EQ(f.lit(), 0);
    EXPECT_EQ(f.view.highlightedItem(), -1);
    EXPECT_EQ(f.view.menuExplanationKey(), kGeneralMenuMessage);
    f.moveTo(5);
    EXPECT_EQ(f.sounds, 2);
    f.view.reset();
    EXPECT_EQ(f.lit(), 0);
    EXPECT_EQ(f.view.highlightedItem(), -1);
}

TEST(WizardMenuPage, TheItemsStartTheTenMenuTasks)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    std::set<std::string> pictures;
    for (int i = 0; i < kWizardMenuItemCount; ++i) {
        const WizardMenuItem& item = wizardMenuItems()[static_cast<size_t>(i)];
        EXPECT_EQ(item.taskCode, 100 + i);
        EXPECT_TRUE(MessageTables::has(item.explanationKey, table::kDisplay)) << item.explanationKey;
        EXPECT_TRUE(pictures.insert(item.picture).second);
        EXPECT_TRUE(pictures.insert(item.hilitePicture).second);
    }
    EXPECT_TRUE(MessageTables::has(kGeneralMenuMessage, table::kDisplay));
    MessageTables::setFolder("");
}

// Every hot spot lies on the picture and can be pointed at: some part of
// it is not covered by a later one (where they overlap, the later wins).
TEST(WizardExpertPage, EveryHotSpotCanBeReachedAndExplained)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    const auto& spots = expertHotSpots();
    for (int i = 0; i < kExpertHotSpotCount; ++i) {
        const Rect& r = spots[static_cast<size_t>(i)];
        EXPECT_FALSE(r.isEmpty()) << i;
        EXPECT_GE(r.x, 0) << i;
        EXPECT_GE(r.y, 0) << i;
        EXPECT_LE(r.x + r.width, kExpertPictureWidth) << i;
        EXPECT_LE(r.y + r.height, kExpertPictureHeight) << i;
        bool reached = false;
        for (double x = r.x; x < r.x + r.width && !reached; x += 1)
            for (double y = r.y; y < r.y + r.height && !reached; y += 1)
                reached = hitTest(spots.data(), kExpertHotSpotCount, x + 0.5, y + 0.5) == i;
        EXPECT_TRUE(reached) << "hot spot " << i << " is covered by others";
        EXPECT_TRUE(MessageTables::has(expertTextKey(i), table::kWizard)) << i;
    }
    EXPECT_STREQ(expertTextKey(0), "exp01");
    EXPECT_STREQ(expertTextKey(35), "exp36");
    EXPECT_STREQ(expertTextKey(-1), "exp00");
    EXPECT_STREQ(expertTextKey(36), "exp00");
    // The caption at the top, the reading area inside its margins, the
    // launcher button at the bottom right.
    EXPECT_EQ(spots[0], (Rect{30, 22, 114, 9}));
    EXPECT_EQ(spots[5], (Rect{39, 49, 355, 93}));
    EXPECT_EQ(spots[35], (Rect{369, 288, 34, 18}));
    MessageTables::setFolder("");
}

TEST(WizardExpertPage, TheTextFollowsTheMouseOnTheExpertPageOnly)
{
    Fixture f;
    // Inside the reading area, which lies inside the margins: the area wins.
    f.view.mouseMoved(page::kExpert, 100, 100);
    EXPECT_EQ(f.view.expertExplanationKey(), "exp06");
    f.view.mouseMoved(page::kExpert, 35, 100);
    EXPECT_EQ(f.view.expertExplanationKey(), "exp05");
    f.view.mouseMoved(page::kExpert, 380, 295);
    EXPECT_EQ(f.view.expertExplanationKey(), "exp36");
    f.view.mouseMoved(page::kExpert, 2, 2);
    EXPECT_EQ(f.view.expertExplanationKey(), "exp00");
    f.view.mouseMoved(page::kExpert, 100, 90);
    f.view.mouseMoved(page::kMenu, 100, 90);
    EXPECT_EQ(f.view.expertExplanationKey(), "exp00");
    // The expert page lights no menu item and plays nothing.
    EXPECT_EQ(f.lit(), 1);  // the menu page's own move lit item 0
    f.view.mouseMoved(page::kExpert, 70, 60);
    EXPECT_EQ(f.lit(), 0);
    EXPECT_EQ(f.sounds, 1);
}

}  // namespace
}  // namespace qor
