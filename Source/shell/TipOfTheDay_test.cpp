// The tip of the day: the stored number, going round the tips, and OK.
#include "shell/TipOfTheDay.h"

#include "shell/Messages.h"
#include "shell/WizardTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace qor {
namespace {

using testing_wizard::FakeWizardSettings;

// Whatever "TipNumber" holds, the panel opens on a tip that exists.
TEST(TipOfTheDay, OpensOnTheStoredTipBroughtIntoRange)
{
    // Each row gives whether TipNumber is set at all, the value set, and the tip expected.
    struct Case {
        bool stored;
        int number;
        int shown;
    } cases[] = {
        {false, 0, 1},  // the default
        {true, 0, 0},        {true, 26, 26},   {true, 27, 0},       {true, 28, 1},
        {true, -1, 26},      {true, -27, 0},   {true, 1000, 1},     {true, INT_MAX, INT_MAX % 27},
        {true, INT_MIN, 27 + INT_MIN % 27},
    };
    // With nothing stored, the fake returns the key's default of 1. INT_MAX % 27 is 10, and
    // INT_MIN % 27 is -11 in C++, so that row expects 16.
    for (const Case& c : cases) {
        // A fresh settings object per case keeps one stored number from leaking into the next
        // case.
        FakeWizardSettings settings;
        if (c.stored)
            settings.ints[std::string(wizardkey::kTipNumber)] = c.number;
        TipOfTheDay tip(settings);
        tip.initialize();
        EXPECT_EQ(tip.current(), c.shown) << c.number;
        EXPECT_GE(tip.current(), 0);
        EXPECT_LT(tip.current(), TipOfTheDay::kTipCount);
    }
}

TEST(TipOfTheDay, NextAndPreviousGoRoundAndStoreNothing)
{
    FakeWizardSettings settings;
    settings.ints[std::string(wizardkey::kTipNumber)] = 26;
    TipOfTheDay tip(settings);
    tip.initialize();
    tip.next();
    EXPECT_EQ(tip.current(), 0);
    tip.previous();
    EXPECT_EQ(tip.current(), 26);
    tip.previous();
    EXPECT_EQ(tip.current(), 25);
    // A full round of 27 steps returns to 25, and settings.stored staying empty shows that Next
    // and Previous never write.
    for (int i = 0; i < TipOfTheDay::kTipCount; ++i)
        tip.next();
    EXPECT_EQ(tip.current(), 25);
    EXPECT_TRUE(settings.stored.empty());
}

TEST(TipOfTheDay, OkKeepsTheSwitchAndStartsNextTimeOnTheFollowingTip)
{
    FakeWizardSettings settings;
    settings.ints[std::string(wizardkey::kTipNumber)] = 25;
    TipOfTheDay tip(settings);
    tip.initialize();
    EXPECT_TRUE(tip.showAtStartup());
    tip.next();  // on tip 26
    // OK on 26 advances to 0 before storing, so a new TipOfTheDay on the same settings opens on 0
    // with the switch off.
    tip.ok(false);
    EXPECT_EQ(settings.intValue(wizardkey::kTipNumber), 0);
    EXPECT_FALSE(settings.boolValue(wizardkey::kTipStartup));
    TipOfTheDay again(settings);
    again.initialize();
    EXPECT_EQ(again.current(), 0);
    EXPECT_FALSE(again.showAtStartup());
}

TEST(TipOfTheDay, EveryTipHasItsOwnText)
{
    // Loads the real message tables so every tip's text is checked; the folder is cleared again at
    // the end.
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    std::set<std::string> texts;
    for (int i = 0; i < TipOfTheDay::kTipCount; ++i) {
        // Eight bytes hold "tip26" and its terminator.
        char key[8];
        std::snprintf(key, sizeof key, "tip%02d", i);
        EXPECT_STREQ(TipOfTheDay::tipKey(i), key);
        ASSERT_TRUE(MessageTables::has(key, table::kTips)) << key;
        // insert() reports false for a text already seen, so two tips sharing a text fail the
        // test.
        EXPECT_TRUE(texts.insert(MessageTables::localizedString(key, table::kTips)).second) << key;
    }
    MessageTables::setFolder("");
}

}  // namespace
}  // namespace qor
