/*
 * Tests the three custom option dialog models and storeCustomOption on a temporary site holding
 * three sets: the shipped standard set with two options, a user set Mine with two options stored
 * out of name order, and an empty set. Records are built with stored(), which encodes default
 * window options with a chosen speed and unit, so file contents can be compared byte for byte. The
 * site captures alerts, and its scripted answers drive the remove prompt. Bus subscriptions check
 * the notification order, and injected write faults check options that cannot be saved.
 */
#include "sets/CustomOptionsDialogs.h"

#include "base/WriteFaults.h"
#include "sets/SetsTestSupport.h"

#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qor {
namespace {

using testing_sets::SetSite;

// Only the name, speed and unit differ from the defaults, with unit 0 unless given.
std::string stored(const std::string& name, int speed, uint16_t unit = 0)
{
    OptionFileRec r;
    r.name = name;
    StandardOptions::defaultWindowOptions(r.options);
    r.options.speed = speed;
    r.options.unit = unit;
    return CustomOptionsFiles::convertToPCRec(r);
}

struct DialogSite : SetSite {
    DialogSite()
    {
        logOn("Admin");
        prefs.loadPrefsFileForUser("Admin");
        // Mine.db is written with b before a, so the tests can check that lists come back sorted
        // by name.
        file("CustomOptions3/# Standard Options.db", stored("Normal", 250) + stored("Fast", 600, 2));
        file("CustomOptions3/Mine.db", stored("b", 300) + stored("a", 200));
        // Empty.db has no records, which exercises the -1 row and the disabled remove.
        file("CustomOptions3/Empty.db");
    }
    CurrentPrefs prefs{*admin};
    CurrentOptions options;
    NotificationBus bus;
};

TEST(SelectCustomOptions, ChoosesTheLastSetAndOptionAgain)
{
    DialogSite s;
    s.prefs.setStringValue("mine", kLastCustOptSetKey);
    s.prefs.setStringValue("b", kLastCustOptionKey);
    SelectCustomOptionsModel m(s.prefs, s.options, s.bus, s.external);
    m.initialize();
    // Set names come back sorted, with the '#' standard set first.
    EXPECT_EQ(m.setNames(), (std::vector<std::string>{"# Standard Options", "Empty", "Mine"}));
    // The lower-case preference "mine" still finds "Mine".
    EXPECT_EQ(m.selectedSetName(), "Mine");
    EXPECT_EQ(m.optionNames(), (std::vector<std::string>{"a", "b"}));
    // The sorted list is a, b, so "b" is row 1.
    EXPECT_EQ(m.selectedRow(), 1);
    m.chooseSet(0);
    EXPECT_EQ(m.selectedRow(), 0); // no "b" there: the first row
    m.chooseSet(1);
    // Empty has no rows, so the row is -1.
    EXPECT_EQ(m.selectedRow(), -1);
    EXPECT_FALSE(m.ok()); // nothing to apply
    // A refused ok shows no alert.
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(SelectCustomOptions, OkAppliesStoresAndPostsInOrder)
{
    DialogSite s;
    std::vector<std::string> posts;
    std::vector<Subscription> subs;
    // Subscribing to every notification ok posts lets the test capture their full order.
    for (std::string_view n : {note::kScreenSizeUpdate, note::kTargetSpeedUnit, note::kTargetSpeedLimits,
                               note::kUpdateTargetSpeed, note::kOptionsUpdate})
        subs.push_back(s.bus.subscribe(n, [&posts](const Notification& no) {
            // Only the unit notification carries an int, which is appended to its name.
            posts.push_back(std::string(no.name) + (no.name == note::kTargetSpeedUnit
                                                        ? " " + std::to_string(no.intValue())
                                                        : std::string()));
        }));
    SelectCustomOptionsModel m(s.prefs, s.options, s.bus, s.external);
    m.initialize();
    ASSERT_EQ(m.selectedSetName(), "# Standard Options");
    m.selectRow(0); // "Fast" sorts before "Normal"
    ASSERT_TRUE(m.ok());
    // Fast was stored with speed 600 and unit 2, and both reach the current options.
    EXPECT_EQ(s.options.record().speed, 600);
    EXPECT_EQ(s.options.record().unit, 2);
    EXPECT_EQ(s.prefs.stringValue(kLastCustOptSetKey), "# Standard Options");
    EXPECT_EQ(s.prefs.stringValue(kLastCustOptionKey), "Fast");
    EXPECT_EQ(posts,
              (std::vector<std::string>{"ScreenSizeUpdateNotification", "TargetSpeedUnitNotification 2",
                                        "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification",
                                        "OptionsUpdateNotification"}));
}

// Options that cannot be stored (the disk is full) still apply, and the
// reader is told; the options stored before stay.
TEST(SelectCustomOptions, OptionsThatCannotBeStoredApplyAndAreTold)
{
    DialogSite s;
    // The options file goes under the site's user folder, so its bytes can be checked on disk.
    s.options.setUserFolderSource([&s] { return s.users() + "Admin/"; });
    ASSERT_EQ(s.options.saveOptionsFile(), fs::kNoErr);
    const std::string before = s.read("Users/Admin/options");
    SelectCustomOptionsModel m(s.prefs, s.options, s.bus, s.external);
    m.initialize();
    m.selectRow(0);
    {
        // The first write fails with ENOSPC inside this scope, so setOptions fails while ok still
        // returns true.
        fs::ScopedWriteFaults full({fs::WriteStep::Write, 1, ENOSPC});
        ASSERT_TRUE(m.ok());
    }
    EXPECT_EQ(s.options.options().speed, 600);
    // The failed write leaves the earlier file content in place.
    EXPECT_EQ(s.read("Users/Admin/options"), before);
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_FALSE(s.alerts.shown[0].message.empty());
}

TEST(AddCustomOption, PreselectsAndStores)
{
    DialogSite s;
    s.prefs.setStringValue("b", kLastCustOptionKey);
    AddOrReplaceCustomOptionsModel m(s.prefs, s.external);
    // Upper-case MINE still selects Mine. The last option "b" exists there, so it starts the combo
    // box.
    m.initialize("MINE");
    EXPECT_EQ(m.selectedSetName(), "Mine");
    EXPECT_EQ(m.initialOptionName(), "b");
    m.initialize("nothing like it");
    EXPECT_EQ(m.selectedSetName(), "# Standard Options");
    // An unknown set falls back to the first set, which has no "b", so its first option, Fast, is
    // used.
    EXPECT_EQ(m.initialOptionName(), "Fast");
    m.chooseSet(1);
    // Index 1 is Empty, so there is no initial name.
    EXPECT_EQ(m.initialOptionName(), "");

    EXPECT_FALSE(m.ok(""));
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"BlankName"});
    ASSERT_TRUE(m.ok("Quick"));
    EXPECT_TRUE(m.result());
    EXPECT_EQ(m.optionsSetName(), "Empty");
    OptionsRecord current;
    StandardOptions::defaultWindowOptions(current);
    current.speed = 444;
    CustomOptionsFiles files(s.external);
    // The write is a separate step, here into Empty, and is read back through getOptions.
    EXPECT_EQ(storeCustomOption(files, m.optionsFileName(), m.optionsSetName(), current), fs::kNoErr);
    OptionFileRec back;
    ASSERT_TRUE(files.getOptions(back, "Empty", "Quick"));
    EXPECT_EQ(back.options.speed, 444);

    // A shipped set refuses, with the message the editors show.
    EXPECT_EQ(storeCustomOption(files, "Mine too", "# Standard Options", current), fs::kAccessDenied);
    EXPECT_EQ(s.alertTexts().back(), "ReadOnlySet");
    // A set file that cannot be read is shown; nothing is written.
    s.file("CustomOptions3/Huge.db");
    // Grows the file past what readSetFile will read, so addOption gets kMemFull.
    ASSERT_EQ(::truncate(s.path("CustomOptions3/Huge.db").c_str(), off_t(kMaxOptionSetBytes) + 2 * 692), 0);
    EXPECT_EQ(storeCustomOption(files, "Quick", "Huge", current), fs::kMemFull);
    EXPECT_EQ(s.alertTexts().back(), "The file could not be opened.");
    // The unchanged size shows that nothing was appended.
    EXPECT_EQ(fs::fileSize(s.path("CustomOptions3/Huge.db")), int64_t(kMaxOptionSetBytes) + 2 * 692);
    // An option of that name is there already: the set keeps it, silently.
    size_t shown = s.alerts.shown.size();
    // Quick already exists in Empty, so kDuplicateName comes back and, as the count shows, no
    // alert.
    EXPECT_EQ(storeCustomOption(files, "Quick", "Empty", current), fs::kDuplicateName);
    EXPECT_EQ(s.alerts.shown.size(), shown);
    m.cancel();
    EXPECT_FALSE(m.result());
}

TEST(RemoveCustomOption, AsksThenRemovesAndReloads)
{
    DialogSite s;
    RemoveCustomOptionsModel m(s.prefs, s.external);
    s.prefs.setStringValue("Mine", kLastCustOptSetKey);
    m.initialize();
    // Mine holds two options, so remove is enabled.
    ASSERT_TRUE(m.removeEnabled());
    m.selectRow(1);         // "b"
    s.alerts.answers = {1}; // No
    EXPECT_FALSE(m.remove());
    EXPECT_EQ(m.optionNames().size(), 2u);
    s.alerts.answers = {0}; // Yes
    // After removal, the list reloads to just "a".
    EXPECT_TRUE(m.remove());
    EXPECT_EQ(m.optionNames(), std::vector<std::string>{"a"});
    // The rewritten file holds exactly one record, byte for byte.
    EXPECT_EQ(s.read("CustomOptions3/Mine.db"), stored("a", 200));
    // The prompt was shown for both attempts, the declined one and the accepted one.
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"RemoveCompTest", "RemoveCompTest"}));

    m.chooseSet(0);
    // Index 0 is the shipped set, which refuses with ReadOnlySet.
    EXPECT_FALSE(m.remove());
    EXPECT_EQ(s.alertTexts().back(), "ReadOnlySet");
    m.chooseSet(1);
    EXPECT_FALSE(m.removeEnabled());
    // Empty has no row, so remove refuses.
    EXPECT_FALSE(m.remove());
}

} // namespace
} // namespace qor
