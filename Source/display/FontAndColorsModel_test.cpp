/*
 * Checks the font and colours model from end to end. Presets and choosers change the working copy,
 * ok() writes the options record to disk and posts one notification, and the focus-letter colour
 * goes only to the reader's preferences. The fixture stores the default options and initializes a
 * model without preferences. The focus-colour test builds its own site, user, preferences and
 * options file instead.
 */
#include "display/FontAndColorsModel.h"

#include "display/DisplayTestSupport.h"
#include "display/PresetFontInfo.h"
#include "display/ReadingAids.h"
#include "users/CurrentPrefs.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace qor {
namespace {

struct FontDialog : testing::ReaderFixture {
    // The log is attached to the bus before the model's ok() can post, so it records only that
    // post.
    FontDialog() : log(testing::optionsBusLog(bus))
    {
        store(defaults());
        model.initialize();
    }
    testing::BusLog log;
    // Built without preferences, so the focus colour is neither offered nor saved.
    FontAndColorsModel model{options, bus};
};

TEST(FontAndColorsModel, PresetChangesColoursSizeAndNameButNotColumnOrStyle)
{
    FontDialog d;
    ASSERT_TRUE(d.model.applyPreset(3));
    // The preset's margin of 40 lives only in the working copy. After ok() the file keeps the
    // default 553, because copyFontTrait leaves the column and the style out.
    EXPECT_EQ(d.model.working().margin, 40) << "the working copy is the whole preset";
    d.model.ok();
    EXPECT_EQ(d.log.posts, (std::vector<std::string>{"OptionsUpdateNotification"}));
    OptionsRecord onDisk;
    ASSERT_TRUE(decodeOptionsRecord(d.fileBytes(), onDisk));
    FontTrait preset;
    PresetFontInfo::traits(preset, 3);
    EXPECT_TRUE(sameColor(onDisk.font.fontColor, colors::kDarkGrey));
    EXPECT_TRUE(sameColor(onDisk.font.backgroundColor, colors::kBlack));
    EXPECT_TRUE(sameColor(onDisk.font.highlightBackgroundColor, colors::kOlive));
    EXPECT_TRUE(sameColor(onDisk.font.highlightFontColor, colors::kYellow));
    EXPECT_EQ(onDisk.font.size, 20);
    EXPECT_EQ(onDisk.font.fontName, "Arial-BoldMT");
    EXPECT_EQ(onDisk.font.margin, 553);
    EXPECT_EQ(onDisk.font.style, 0);
    // matchingPreset is 1-based, so preset index 3 matches as 4.
    EXPECT_EQ(PresetFontInfo::matchingPreset(onDisk.font), 4);
    // There are ten presets, indices 0 to 9, so index 10 is refused.
    EXPECT_FALSE(d.model.applyPreset(10));
}

TEST(FontAndColorsModel, ChoosersSetNameSizeAndColours)
{
    FontDialog d;
    d.model.setFont("DejaVuSans-Bold", 17.9);
    EXPECT_EQ(d.model.working().fontName, "DejaVuSans-Bold");
    EXPECT_EQ(d.model.working().size, 17) << "truncated";
    // 300 bytes are cut to 127. The size 0.5 truncates to 0 and is then clamped up to the minimum
    // of 4.
    d.model.setFont(std::string(300, 'n'), 0.5);
    EXPECT_EQ(d.model.working().fontName.size(), 127u);
    EXPECT_EQ(d.model.working().size, 4);
    // 9000 is clamped down to the maximum of 512.
    d.model.setFont("", 9000);
    EXPECT_EQ(d.model.working().fontName.size(), 127u) << "an empty name keeps the font";
    EXPECT_EQ(d.model.working().size, 512);
    // A NaN size leaves 512 in place.
    d.model.setFont("X", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(d.model.working().size, 512);

    // 16-bit components go in unchanged: one unit matters for the preset match.
    d.model.setColor(FontAndColorsModel::kBackgroundColor, 57671, 57671, 57671);
    // -4 clamps to 0 and 70000 to 65535, and alpha comes out full.
    d.model.setColor(FontAndColorsModel::kHighlightFontColor, 65535, -4, 70000);
    EXPECT_TRUE(sameColor(d.model.color(FontAndColorsModel::kBackgroundColor), colors::kLightGrey));
    EXPECT_TRUE(sameColor(d.model.color(FontAndColorsModel::kHighlightFontColor), {65535, 0, 65535, 65535}));
    EXPECT_EQ(FontAndColorsModel::colorTitle(FontAndColorsModel::kHighlightBackgroundColor),
              "Highlight Background Color");
}

TEST(FontAndColorsModel, TheFocusLetterColourGoesToThePreferencesAndPresetsLeaveIt)
{
    testing_site::Site site;
    site.addUser("Ann");
    CurrentPrefs prefs(*site.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Ann"));
    NotificationBus bus;
    CurrentOptions options;
    options.setUserFolderSource([&site] { return site.users() + "Ann/"; });
    options.loadOptionsFile();
    testing::BusLog log(bus, {note::kOptionsUpdate});

    FontAndColorsModel plain(options, bus);
    EXPECT_FALSE(plain.offersFocusColor());
    FontAndColorsModel model(options, bus, &prefs);
    model.initialize();
    ASSERT_TRUE(model.offersFocusColor());
    EXPECT_TRUE(sameColor(model.color(FontAndColorsModel::kFocusLetterColor), ReadingAids{}.focusColor));
    EXPECT_EQ(FontAndColorsModel::colorTitle(FontAndColorsModel::kFocusLetterColor), "Focus Letter Color");
    model.setColor(FontAndColorsModel::kFocusLetterColor, 0, 40000, 70000);
    // Applying a preset after setting the focus colour shows that presets leave it alone. The
    // 70000 was already clamped to 65535.
    ASSERT_TRUE(model.applyPreset(2));
    EXPECT_TRUE(sameColor(model.color(FontAndColorsModel::kFocusLetterColor), {0, 40000, 65535, 65535}));
    // Cancel (no OK) keeps the reader's colour.
    EXPECT_TRUE(sameColor(readingAids(prefs).focusColor, ReadingAids{}.focusColor));
    model.ok();
    EXPECT_EQ(log.posts, std::vector<std::string>{"OptionsUpdateNotification"});
    // A fresh CurrentPrefs reloads Ann's file, so the colour is checked as it was written to disk.
    CurrentPrefs onDisk(*site.admin);
    onDisk.loadPrefsFileForUser("Ann");
    EXPECT_TRUE(sameColor(readingAids(onDisk).focusColor, {0, 40000, 65535, 65535}));
    // The options record is what it always was: 436 bytes, no colour added.
    std::string bytes;
    fs::readFile(options.optionsFilePath(), bytes, 1 << 16);
    // The file still holds exactly kOptionsRecordSize bytes; the focus colour is not stored there.
    EXPECT_EQ(bytes.size(), kOptionsRecordSize);
    // A new model picks up the saved colour from the preferences in initialize().
    FontAndColorsModel again(options, bus, &prefs);
    again.initialize();
    EXPECT_TRUE(sameColor(again.color(FontAndColorsModel::kFocusLetterColor), {0, 40000, 65535, 65535}));
}

TEST(PresetFontColorModel, StartsOnTheMatchingPreset)
{
    FontTrait t;
    PresetFontInfo::traits(t, 6);
    PresetFontColorModel chooser(t);
    // traits index 6 matches as preset 7, which the chooser shows as row 6.
    EXPECT_EQ(chooser.selectedRow(), 6);
    EXPECT_EQ(PresetFontColorModel::names().size(), 10u);
    // Row 12 is outside the ten rows, so it is ignored and the row stays 6.
    chooser.select(12);
    EXPECT_EQ(chooser.chosenIndex(), 6);
    chooser.select(-1);
    EXPECT_FALSE(chooser.canApply());
    // A change of one unit in a single component breaks the match, so the chooser starts on row 0.
    t.fontColor.red = 1;
    EXPECT_EQ(PresetFontColorModel(t).selectedRow(), 0);
}

}  // namespace
}  // namespace qor
