/*
 * Tests of the site settings store and of the panels and logon that use it. Each test runs against
 * a fresh Site from the users test support, whose external folder holds the "globalConfig"
 * property list. Tests read that file straight from disk to see what was written, and put damaged
 * or odd things in its place to check that loading keeps them. A second GlobalOptions on the same
 * folder stands in for another process. Edition 1 is the single-user edition, edition 3 an
 * ordinary one, and alerts are checked through s.alertTexts().
 */
#include "users/GlobalOptions.h"

#include "base/ChildRun.h"
#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "users/LoginController.h"
#include "users/SiteOptionsPanels.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

namespace qor {
namespace {

using testing_site::Site;

// Reads the file without going through GlobalOptions; the result code of readPlistFile is ignored,
// so callers check each key they expect.
PlistValue readConfig(const Site& s)
{
    PlistValue v;
    readPlistFile(s.external + "globalConfig", v);
    return v;
}

TEST(GlobalOptions, AFreshInstallationGetsEveryKeyWithItsDefault)
{
    // The Site starts with no file, so the first request loads, finds none and writes every
    // default to disk.
    Site s;
    EXPECT_FALSE(fs::exists(s.external + "globalConfig"));
    BrsRequirements brs;
    s.site->getBRSValues(brs);
    EXPECT_EQ(brs, GlobalOptions::getBRSDefaults());
    PlistValue file = readConfig(s);
    // Eighteen integer keys; with FontNameKey they make the 19 entries counted at the end, so a
    // key added to toPlist without an entry here fails the count.
    const std::pair<const char*, int64_t> expected[] = {
        {"ExcludeRepeateCancelledKey", 1}, {"ExcludeLowSpeedKey", 1}, {"ExcludeHighSpeedKey", 1},
        {"RequiredPercentKey", 1},         {"LowSpeedKey", 20},       {"HighSpeedKey", 1500},
        {"RequiredPercentValueKey", 75},   {"LockoutCompStoriesKey", 1},
        {"LockoutWizardScreenKey", 1},     {"AllowManualOverrideKey", 1},
        {"ForceUsersToLogonKey", 1},       {"AddUserFromLogonScreenKey", 1},
        {"LockoutMenuModeKey", 0},         {"LockoutExpertModeKey", 0},
        {"ForceCourseInOrderKey", 1},      {"ForceCourseCompletionKey", 0},
        {"FontSizeKey", 18},               {"HideBackToQuizButton", 0},
    };
    for (const auto& [key, value] : expected) {
        const PlistValue* v = file.find(key);
        ASSERT_NE(v, nullptr) << key;
        // A stored value must be an integer, not a boolean, even for the on/off switches.
        EXPECT_EQ(v->type(), PlistValue::Type::Integer) << key;
        EXPECT_EQ(v->toInt(), value) << key;
    }
    EXPECT_EQ(file.find("FontNameKey")->toString(), "ArialMT");
    EXPECT_EQ(file.entries().size(), 19u);
}

TEST(GlobalOptions, MissingKeysReadZero)
{
    Site s;
    // A file holding only two keys. LowSpeedKey is stored as boolean true and reads as 1, as
    // checked below.
    PlistValue partial = PlistValue::dict();
    partial.set("ExcludeHighSpeedKey", PlistValue::integer(1));
    partial.set("LowSpeedKey", PlistValue::boolean(true));
    ASSERT_EQ(writePlistFile(s.external + "globalConfig", partial), 0);
    BrsRequirements brs = s.site->brsValues();
    MiscOptions misc = s.site->miscValues();
    EXPECT_EQ(brs.bExcludeHighSpeed, 1u);
    EXPECT_EQ(brs.highSpeed, 0u);  // so every result counts as too fast
    EXPECT_EQ(brs.lowSpeed, 1u);
    EXPECT_EQ(misc.forceUsersToLogon, 0u);
    EXPECT_EQ(misc.fontName, "");
    EXPECT_EQ(misc.fontSize, 0);
    // effectiveFontSize maps 0 and -4 to 18 and keeps 24; the stored record keeps its 0.
    EXPECT_EQ(GlobalOptions::effectiveFontSize(misc), 18);
    misc.fontSize = -4;
    EXPECT_EQ(GlobalOptions::effectiveFontSize(misc), 18);
    misc.fontSize = 24;
    EXPECT_EQ(GlobalOptions::effectiveFontSize(misc), 24);
    // Loading a file does not rewrite it.
    EXPECT_EQ(readConfig(s), partial);
}

TEST(GlobalOptions, AFileThatExistsIsNeverReplacedByTheDefaults)
{
    {
        Site s;
        // Cut-off XML that cannot parse: the load moves it to globalConfig.bad, leaves nothing at
        // the file's place and writes no defaults there.
        const std::string garbage = "<plist><dict><key>LockoutMenuModeKey</key><integer>1";
        fs::writeFileAtomic(s.external + "globalConfig", garbage);
        EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unparsable);
        std::string aside;
        ASSERT_EQ(fs::readFile(s.external + "globalConfig.bad", aside, 1 << 16), 0);
        EXPECT_EQ(aside, garbage);
        EXPECT_FALSE(fs::exists(s.external + "globalConfig"));
        EXPECT_EQ(s.site->miscValues(), GlobalOptions::getMiscDefaults());
    }
    {
        Site s;
        // A folder at the file's place cannot be read as a file and stays a folder.
        fs::makeFolder(s.external + "globalConfig");  // there, but no readable file
        EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unreadable);
        EXPECT_TRUE(fs::isFolder(s.external + "globalConfig"));
    }
}

TEST(GlobalOptions, EveryDamagedCopyIsKeptAndSomeoneIsTold)
{
    Site s;
    const std::string config = s.external + "globalConfig";
    // Two different damaged files, then a valid property list whose root is an array. Each is
    // moved aside under its own name starting with "globalConfig.bad" and alerts every time, which
    // gives three alerts.
    const std::string first = "<plist><dict><key>ForceUsersToLogonKey</key><integer>0";
    const std::string second = "<plist><dict><key>AddUserFromLogonScreenKey</key><integer>0";
    ASSERT_EQ(fs::writeFileAtomic(config, first), 0);
    EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unparsable);
    ASSERT_EQ(fs::writeFileAtomic(config, second), 0);
    EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unparsable);
    // A property list without a dictionary is damaged as well.
    ASSERT_EQ(writePlistFile(config, PlistValue::array()), 0);
    EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unparsable);

    std::vector<std::string> copies;
    std::vector<fs::Entry> entries;
    ASSERT_EQ(fs::listFolder(s.dir.path(), entries), 0);
    for (const auto& e : entries)
        if (e.name.rfind("globalConfig.bad", 0) == 0) {
            std::string bytes;
            fs::readFile(s.external + e.name, bytes, 1 << 16);
            copies.push_back(bytes);
        }
    ASSERT_EQ(copies.size(), 3u) << "each damaged copy under a name of its own";
    EXPECT_NE(std::find(copies.begin(), copies.end(), first), copies.end());
    EXPECT_NE(std::find(copies.begin(), copies.end(), second), copies.end());
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>(3, "SiteSettingsDamaged"));
}

TEST(GlobalOptions, MalformedFilesAreKeptAsideAndNothingElseOfTheSiteChanges)
{
    // A valid file made by one save; malformed::propertyLists derives its variants from these
    // bytes, and c.parses says whether a variant should still load.
    std::string valid;
    {
        Site s;
        MiscOptions misc = s.site->miscValues();
        misc.lockoutMenuMode = 1;
        ASSERT_TRUE(s.site->saveMiscValues(misc));
        ASSERT_EQ(fs::readFile(s.external + "globalConfig", valid, 1 << 20), 0);
    }
    for (const malformed::BadInput& c : malformed::propertyLists(valid)) {
        SCOPED_TRACE(c.what);
        Site s;
        s.addUser("Bob");
        ASSERT_EQ(fs::writeFileAtomic(s.userFile("Bob", "prefs"), "<plist><dict/></plist>"), 0);
        ASSERT_EQ(fs::writeFileAtomic(s.external + "classes", "<plist><dict/></plist>"), 0);
        ASSERT_EQ(fs::writeFileAtomic(s.external + "globalConfig", c.bytes), 0);
        // treeListing leaves out the two allowed names, so the comparison after the save shows
        // that the reader's prefs and the classes file were untouched.
        const std::set<std::string> allowed = {"globalConfig", "globalConfig.bad"};
        const std::string before = treeListing(s.dir.path(), allowed);

        std::string kept;
        if (c.parses) {
            EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Read);
            EXPECT_TRUE(s.alertTexts().empty());
            EXPECT_EQ(fs::readFile(s.external + "globalConfig", kept, 1 << 20), 0);
        } else {
            EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unparsable);
            EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"SiteSettingsDamaged"});
            EXPECT_EQ(fs::readFile(s.external + "globalConfig.bad", kept, 1 << 20), 0);
            EXPECT_EQ(s.site->miscValues(), GlobalOptions::getMiscDefaults());
            EXPECT_EQ(s.site->brsValues(), GlobalOptions::getBRSDefaults());
        }
        EXPECT_EQ(kept, c.bytes);
        // The administrator goes on and saves settings of the site.
        MiscOptions misc = s.site->miscValues();
        misc.lockoutMenuMode = 1;
        // After an Unparsable load the place is free again, so this save writes a new file.
        EXPECT_TRUE(s.site->saveMiscValues(misc));
        EXPECT_EQ(readConfig(s).find("LockoutMenuModeKey")->toInt(), 1);
        EXPECT_EQ(treeListing(s.dir.path(), allowed), before);
    }
}

TEST(GlobalOptions, AFileThatCannotBeReadIsNeverOverwritten)
{
    // Each case puts something other than a plain file at the file's place.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::makeFolder(p); }},
        {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
        {"a link", [](const std::string& p) { ::symlink("elsewhere", p.c_str()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site s;
        const std::string config = s.external + "globalConfig";
        c.make(config);
        // A named pipe could block the read; the load runs in a child with a time limit, and no
        // value back means it did not end.
        auto ended = runInChild([&] { return static_cast<int>(s.site->loadOptionsPlist()); }, 10);
        ASSERT_TRUE(ended.has_value()) << "reading the site settings hung";
        EXPECT_EQ(*ended, static_cast<int>(GlobalOptions::LoadResult::Unreadable));

        // Only one alert is expected across this load, the two refused saves and the logon below,
        // because an unreadable file is told once until it can be read again.
        EXPECT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Unreadable);
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"SiteSettingsUnreadable"});
        MiscOptions misc = s.site->miscValues();
        misc.lockoutMenuMode = 1;
        EXPECT_FALSE(s.site->saveMiscValues(misc));
        EXPECT_FALSE(s.site->saveBRSValues(s.site->brsValues()));
        // The administrator's first logon sets the site up, but not over it.
        LoginController logon(*s.admin, *s.site);
        logon.initialize();
        // A link may stay in place; only a plain file standing at the path would mean it was
        // replaced.
        EXPECT_FALSE(fs::isPlainFile(config) && !fs::isLink(config)) << "replaced";
        EXPECT_TRUE(fs::exists(config));
        EXPECT_EQ(s.alertTexts().size(), 1u) << "told once, not at every look";
    }
}

TEST(GlobalOptions, SavingKeepsWhatAnotherProcessChanged)
{
    Site s;
    GlobalOptions other(s.external, 3);
    // s.site loads before the other save, so its memory is stale. saveBRSValues reads the file
    // again first and keeps the other process's lockoutMenuMode.
    s.site->loadOptionsPlist();
    MiscOptions misc = other.miscValues();
    misc.lockoutMenuMode = 1;
    ASSERT_TRUE(other.saveMiscValues(misc));

    BrsRequirements brs = s.site->brsValues();
    brs.lowSpeed = 55;
    // Reserved words are cleared on save, both in the file and in the record held in memory, which
    // is checked at the end.
    brs.reserved[3] = 9;
    ASSERT_TRUE(s.site->saveBRSValues(brs));
    GlobalOptions fresh(s.external, 3);
    EXPECT_EQ(fresh.miscValues().lockoutMenuMode, 1u);
    EXPECT_EQ(fresh.brsValues().lowSpeed, 55u);
    EXPECT_EQ(s.site->brsValues().reserved[3], 0u);
}

TEST(GlobalOptions, FontNamesAndSizesRoundTrip)
{
    Site s;
    MiscOptions misc = s.site->miscValues();
    // Seventy characters are cut to 63 in the file. The size -3 is stored as entered; only
    // effectiveFontSize maps it.
    misc.fontName = std::string(70, 'F');
    misc.fontSize = -3;
    ASSERT_TRUE(s.site->saveMiscValues(misc));
    PlistValue file = readConfig(s);
    EXPECT_EQ(file.find("FontNameKey")->toString(), std::string(63, 'F'));
    GlobalOptions fresh(s.external, 3);
    EXPECT_EQ(fresh.miscValues().fontSize, -3);

    // Cut by stored bytes, on character boundaries.
    std::string accents;
    // Each é is two UTF-8 bytes but one stored byte, so 40 of them (80 UTF-8 bytes) take 40 of the
    // 63 and are kept whole.
    for (int i = 0; i < 40; ++i)
        accents += "\xC3\xA9";  // one Mac OS Roman byte each
    EXPECT_EQ(GlobalOptions::fitFontName(accents), accents);
    std::string cjk;
    // Each character is three UTF-8 bytes; 30 make 90 bytes, cut to the first 63 bytes, which is
    // exactly 21 whole characters.
    for (int i = 0; i < 30; ++i)
        cjk += "\xE6\x98\x8E";  // no Mac OS Roman form: cut to whole characters
    EXPECT_EQ(GlobalOptions::fitFontName(cjk), cjk.substr(0, 63));
}

TEST(GlobalOptions, TheSingleUserEditionForcesItsSwitches)
{
    Site s;
    MiscOptions locked = GlobalOptions::getMiscDefaults();
    // All three lockouts are on and manual override is off, the opposite of what the single-user
    // edition forces.
    locked.lockoutMenuMode = locked.lockoutExpertMode = locked.lockoutWizardScreen = 1;
    locked.allowManualOverride = 0;
    ASSERT_TRUE(s.site->saveMiscValues(locked));
    // Edition 1 reads the switches forced and leaves lockoutCompStories alone. The file itself is
    // unchanged, as the edition 3 read shows.
    GlobalOptions home(s.external, 1);
    MiscOptions m = home.miscValues();
    EXPECT_EQ(m.lockoutWizardScreen, 0u);
    EXPECT_EQ(m.lockoutMenuMode, 0u);
    EXPECT_EQ(m.lockoutExpertMode, 0u);
    EXPECT_EQ(m.allowManualOverride, 1u);
    EXPECT_EQ(m.lockoutCompStories, 1u);
    GlobalOptions studio(s.external, 3);
    EXPECT_EQ(studio.miscValues(), locked);
}

TEST(GlobalOptions, RequirementsRecordBytes)
{
    BrsRequirements v;
    // Little-endian gives 4,3,2,1; highSpeed 1500 is 0x05DC, giving DC 05 00 00; 75 follows as one
    // byte.
    v.lowSpeed = 0x01020304;
    v.reserved[0] = 0xFFFFFFFF;  // never written
    std::string bytes = v.encode();
    ASSERT_EQ(bytes.size(), 68u);
    const unsigned char golden[28] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                      4, 3, 2, 1, 0xDC, 5, 0, 0, 75, 0, 0, 0};
    EXPECT_EQ(bytes.substr(0, 28), std::string(reinterpret_cast<const char*>(golden), 28));
    EXPECT_EQ(bytes.substr(28), std::string(40, '\0'));
    BrsRequirements back;
    ASSERT_TRUE(BrsRequirements::decode(bytes, back));
    // Decoding gives zeroed reserved words, so v compares equal only once its own are cleared.
    v.reserved = {};
    EXPECT_EQ(back, v);
    // Twenty bytes are fewer than the 68 needed, so decode fails.
    EXPECT_FALSE(BrsRequirements::decode(bytes.substr(0, 20), back));
}

// --- the panels ----------------------------------------------------------------------------

TEST(BaseReadingSpeedPanel, DefaultsThenCancelChangesNothing)
{
    Site s;
    BrsRequirements stored;
    stored.bExcludeLowSpeed = 0;
    stored.lowSpeed = 90;
    // The panel shows the stored values without checking their range.
    stored.requiredPercent = 150;  // stored as entered
    ASSERT_TRUE(s.site->saveBRSValues(stored));
    BaseReadingSpeedPanelModel panel(*s.site);
    panel.initialize();
    EXPECT_FALSE(panel.excludeLowSpeeds);
    // The low-speed field is enabled only while its exclude box is checked.
    EXPECT_FALSE(panel.lowWordsPerMinuteEnabled());
    EXPECT_TRUE(panel.highWordsPerMinuteEnabled());
    EXPECT_EQ(panel.lowWordsPerMinute, 90u);
    EXPECT_EQ(panel.requiredPercent, 150u);

    // Defaults change only the panel; Cancel leaves the file as stored.
    panel.setDefaultsButton();
    EXPECT_TRUE(panel.excludeLowSpeeds);
    EXPECT_EQ(panel.lowWordsPerMinute, 20u);
    panel.cancelButton();
    EXPECT_TRUE(panel.done());
    EXPECT_EQ(GlobalOptions(s.external, 3).brsValues(), stored);

    // initialize reads the file again, so the panel starts over from the stored values.
    panel.initialize();
    panel.setDefaultsButton();
    panel.highWordsPerMinute = 10;  // below the low speed: stored as entered
    EXPECT_TRUE(panel.okButton());
    BrsRequirements now = GlobalOptions(s.external, 3).brsValues();
    EXPECT_EQ(now.highSpeed, 10u);
    EXPECT_EQ(now.lowSpeed, 20u);
}

TEST(BaseReadingSpeedPanel, OpeningReadsWhatAnotherProcessSaved)
{
    Site s;
    BaseReadingSpeedPanelModel panel(*s.site);
    // The second initialize must show what another GlobalOptions saved in between.
    panel.initialize();
    BrsRequirements elsewhere;
    elsewhere.highSpeed = 999;
    ASSERT_TRUE(GlobalOptions(s.external, 3).saveBRSValues(elsewhere));
    panel.initialize();
    EXPECT_EQ(panel.highWordsPerMinute, 999u);
}

TEST(MiscellaneousPanel, NewUsersOnlyWithTypedNames)
{
    Site s;
    // false gives the full panel; true, used further down, gives the reduced one.
    MiscellaneousOptionsModel panel(*s.site, false);
    panel.initialize();
    EXPECT_TRUE(panel.forceUsersToLogon);
    EXPECT_TRUE(panel.allowNewUsersToBeCreated);
    EXPECT_TRUE(panel.newUsersEnabled());
    // Turning the forced logon off also clears the new-user box and disables it.
    panel.setForceUsersToLogon(false);
    EXPECT_FALSE(panel.allowNewUsersToBeCreated);
    EXPECT_FALSE(panel.newUsersEnabled());
    panel.lockoutExpertMode = true;
    panel.changeFont("Liberation Serif", 22);
    EXPECT_TRUE(panel.okButton());
    MiscOptions m = GlobalOptions(s.external, 3).miscValues();
    EXPECT_EQ(m.forceUsersToLogon, 0u);
    EXPECT_EQ(m.addUserFromLogonScreen, 0u);
    EXPECT_EQ(m.lockoutExpertMode, 1u);
    EXPECT_EQ(m.fontName, "Liberation Serif");
    EXPECT_EQ(m.fontSize, 22);

    // A file with new users allowed but names chosen from the list: the
    // panel opens with the box cleared.
    MiscOptions odd = m;
    odd.addUserFromLogonScreen = 1;
    ASSERT_TRUE(s.site->saveMiscValues(odd));
    panel.initialize();
    EXPECT_FALSE(panel.allowNewUsersToBeCreated);
}

TEST(MiscellaneousPanel, TheReducedPanelStoresTheOtherFieldsAsRead)
{
    Site s;
    MiscOptions stored = GlobalOptions::getMiscDefaults();
    stored.lockoutMenuMode = 1;
    stored.forceUsersToLogon = 0;
    stored.addUserFromLogonScreen = 0;
    ASSERT_TRUE(s.site->saveMiscValues(stored));

    // Edition 1 reads the record with the lockouts cleared. The reduced panel saves the whole
    // record as read, so those cleared values reach the file.
    GlobalOptions home(s.external, 1);
    MiscellaneousOptionsModel panel(home, true);
    panel.initialize();
    panel.forceCourseInOrder = false;
    // This field is not on the reduced panel, so the stored 0 is kept.
    panel.forceUsersToLogon = true;  // not on this panel: ignored
    EXPECT_TRUE(panel.okButton());
    MiscOptions m = GlobalOptions(s.external, 3).miscValues();
    EXPECT_EQ(m.forceCourseInOrder, 0u);
    EXPECT_EQ(m.forceUsersToLogon, 0u);
    // As read in this edition: the page lockouts cleared.
    EXPECT_EQ(m.lockoutMenuMode, 0u);
    EXPECT_EQ(m.allowManualOverride, 1u);
}

TEST(SitePanels, AFailedSaveIsReportedAndThePanelStaysOpen)
{
    Site s;
    // A folder at the file's place makes each OK refused, and each panel stays open.
    fs::makeFolder(s.external + "globalConfig");
    BaseReadingSpeedPanelModel brs(*s.site);
    brs.initialize();
    EXPECT_FALSE(brs.okButton());
    EXPECT_FALSE(brs.done());
    MiscellaneousOptionsModel misc(*s.site, false);
    misc.initialize();
    EXPECT_FALSE(misc.okButton());
    EXPECT_FALSE(misc.done());
    // The administrator hears why once, then of each refused save.
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"SiteSettingsUnreadable", "SiteSettingsNotSaved",
                                                        "SiteSettingsNotSaved"}));
}

TEST(SitePanels, OnlyTheAdministratorOpensThem)
{
    Site s;
    // Bob is not the administrator: the check fails with one AdminOnly alert. Switching to Admin
    // passes and adds no alert.
    ASSERT_TRUE(s.admin->setTheUser("Bob"));
    EXPECT_FALSE(checkAdminForSitePanel(*s.admin));
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"AdminOnly"});
    ASSERT_TRUE(s.admin->setTheUser("Admin"));
    EXPECT_TRUE(checkAdminForSitePanel(*s.admin));
    EXPECT_EQ(s.alerts.shown.size(), 1u);
}

}  // namespace
}  // namespace qor
