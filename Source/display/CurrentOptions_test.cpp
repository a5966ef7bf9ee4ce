/*
 * Tests the options holder through a fixture with a temporary user folder. It covers the default
 * file written on a first load, a save on every change, recreating a removed file, a pipe in place
 * of the file, failed saves, unusable files and out-of-range values. Each test builds a fresh
 * ReaderFixture and compares the holder's record or the file's bytes with custom() or the
 * defaults.
 */
#include "display/CurrentOptions.h"

#include "base/ChildRun.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "display/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qor {
namespace {

using testing::ReaderFixture;

// Standard option 4015 with speed 333; loads and saves are compared against this record.
OptionsRecord custom()
{
    OptionsRecord r;
    StandardOptions::getStandardOption(r, 4015);
    r.speed = 333;
    return r;
}

TEST(CurrentOptions, FreshReaderGetsADefaultFile)
{
    ReaderFixture f;
    ::umask(077);
    // The load runs under umask 077, yet the file is expected at mode 0666 below, so the save must
    // set the mode itself.
    bool loaded = f.options.loadOptionsFile();
    ::umask(022);
    ASSERT_TRUE(loaded);
    std::string bytes = f.fileBytes();
    // 436 bytes, one whole record.
    ASSERT_EQ(bytes.size(), 436u);
    EXPECT_EQ(bytes, encodeOptionsRecord(f.defaults()));
    struct stat st;
    ASSERT_EQ(::stat(f.optionsFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
}

TEST(CurrentOptions, StoredRecordLoadsAndEveryChangeIsSaved)
{
    ReaderFixture f;
    ASSERT_EQ(fs::writeFileAtomic(f.optionsFile(), encodeOptionsRecord(custom())), 0);
    ASSERT_TRUE(f.options.loadOptionsFile());
    EXPECT_EQ(f.options.options(), custom());

    OptionsRecord r = f.options.options();
    r.speed = 444;
    EXPECT_EQ(f.options.setOptions(r), 0);
    OptionsRecord onDisk;
    ASSERT_TRUE(decodeOptionsRecord(f.fileBytes(), onDisk));
    EXPECT_EQ(onDisk.speed, 444);
}

TEST(CurrentOptions, MissingFileIsRecreatedOnSave)
{
    ReaderFixture f;
    ASSERT_TRUE(f.options.loadOptionsFile());
    ASSERT_EQ(fs::removeFile(f.optionsFile()), 0);
    EXPECT_EQ(f.options.setOptions(custom()), 0);
    EXPECT_EQ(f.fileBytes(), encodeOptionsRecord(custom()));
}

TEST(CurrentOptions, APipeInPlaceOfTheFileIsNotWaitedOn)
{
    ReaderFixture f;
    ASSERT_EQ(::mkfifo(f.optionsFile().c_str(), 0666), 0);
    // Run in a child with a limit of 10, so a read that blocks on the pipe fails the test instead
    // of hanging it.
    auto ended = runInChild([&] { return f.options.loadOptionsFile() ? 0 : 1; }, 10);
    ASSERT_TRUE(ended.has_value()) << "reading the options hung";
    EXPECT_EQ(*ended, 0);
    ASSERT_TRUE(f.options.loadOptionsFile());
    EXPECT_EQ(f.options.options(), f.defaults());
}

TEST(CurrentOptions, SaveFailureIsReported)
{
    ReaderFixture f;
    ASSERT_TRUE(f.options.loadOptionsFile());
    f.user.clear();  // logged off
    EXPECT_EQ(f.options.setOptions(custom()), fs::kFolderNotFound);
    EXPECT_EQ(f.options.options(), custom()) << "the record is in force all the same";

    // A folder that does not exist counts as none, and saving does not create it.
    f.user = f.tmp / "Users/gone";  // the folder does not exist
    EXPECT_NE(f.options.saveOptionsFile(), 0);
    EXPECT_FALSE(fs::exists(f.user));
}

TEST(CurrentOptions, UnusableFilesGiveTheDefaults)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string valid = encodeOptionsRecord(custom());
    OptionsRecord never = custom();
    never.speed = 0;
    std::vector<Case> cases = {
        {"empty", ""},
        {"short", valid.substr(0, 435)},
        {"never initialised", encodeOptionsRecord(never)},
    };
    // Adds the malformed inputs derived from the valid record at 1, 100 and 218.
    const std::vector<malformed::BadInput> cutRecords = malformed::cuts(valid, {1, 100, 218});
    for (const malformed::BadInput& c : cutRecords)
        cases.push_back({c.what.c_str(), c.bytes});
    for (const Case& c : cases) {
        ReaderFixture f;
        // The holder still has the previous reader's record.
        f.options.setOptions(custom());
        // Written after the holder took custom(), so the load must replace that record with the
        // defaults.
        ASSERT_EQ(fs::writeFileAtomic(f.optionsFile(), c.bytes), 0);
        fs::writeFileAtomic(f.folder + "/prefs", "<plist><dict/></plist>");
        // Listing the whole temporary tree, with the prefs file in it, shows that the load writes
        // or removes nothing.
        const std::string before = treeListing(f.tmp.path());
        EXPECT_TRUE(f.options.loadOptionsFile()) << c.what;
        EXPECT_EQ(f.options.record(), f.defaults()) << c.what;
        EXPECT_EQ(f.fileBytes(), c.bytes) << c.what << ": the file is kept until the next change";
        EXPECT_EQ(treeListing(f.tmp.path()), before) << c.what;
        EXPECT_TRUE(f.alerts.shown.empty()) << c.what;
        // The reader goes on: the next change writes a whole record.
        OptionsRecord next = f.defaults();
        next.speed = 420;
        EXPECT_EQ(f.options.setOptions(next), 0) << c.what;
        // kOptionsRecordSize bytes, whatever the file held before.
        EXPECT_EQ(f.fileBytes().size(), kOptionsRecordSize) << c.what;
    }
}

TEST(CurrentOptions, FailedLoadDoesNotCarryThePreviousReadersRecord)
{
    ReaderFixture f;
    ASSERT_EQ(fs::writeFileAtomic(f.optionsFile(), encodeOptionsRecord(custom())), 0);
    ASSERT_TRUE(f.options.loadOptionsFile());
    ASSERT_EQ(f.options.record(), custom());

    // The next reader's folder is missing: the load fails, and the first
    // reader's record must not linger to be saved as the new reader's.
    f.user = f.tmp / "Users/other";
    // The load returns false yet still resets to the defaults, because they are set before the
    // folder is sought.
    EXPECT_FALSE(f.options.loadOptionsFile());
    EXPECT_EQ(f.options.record(), f.defaults());

    f.user.clear();
    f.options.setOptions(custom());
    EXPECT_FALSE(f.options.loadOptionsFile()) << "no reader";
    EXPECT_EQ(f.options.record(), f.defaults());
}

TEST(CurrentOptions, HostileFileIsValidatedOnLoad)
{
    ReaderFixture f;
    OptionsRecord bad = custom();
    bad.lowSpeed = 0;
    bad.highSpeed = 0;
    bad.speed = 5;
    bad.unit = 9;
    bad.burst = {17, 0};
    bad.displayMode = {2, 1, 0, 5};
    std::string bytes = encodeOptionsRecord(bad);
    // Bytes 160 to 415 become 'Z' with no terminator; the loaded fontName keeps 255 of them.
    for (size_t i = 160; i < 416; ++i)
        bytes[i] = 'Z';  // no terminator
    ASSERT_EQ(fs::writeFileAtomic(f.optionsFile(), bytes), 0);
    ASSERT_TRUE(f.options.loadOptionsFile());
    OptionsRecord r = f.options.record();
    // The zero limits are pulled to 1 and 20, and speed 5 lies within them, so it stays.
    EXPECT_EQ(r.lowSpeed, 1);
    EXPECT_EQ(r.highSpeed, 20);
    EXPECT_EQ(r.speed, 5);
    EXPECT_EQ(r.unit, 0);
    EXPECT_EQ(r.burst.burstType, 0);
    EXPECT_EQ(r.burst.burstNum, 1);
    EXPECT_EQ(r.displayMode.modeOptNum, 2);
    EXPECT_EQ(r.displayMode.modeOptCombineRes, 1);
    EXPECT_EQ(r.font.fontName, std::string(255, 'Z'));
    OptionsRecord again = r;
    // A second validation changes nothing, so it returns true.
    EXPECT_TRUE(validateOptions(again));
}

TEST(CurrentOptions, NeverInitialisedHolderGivesAndSavesTheDefaults)
{
    ReaderFixture f;
    // A fresh holder has speed 0, never initialised.
    ASSERT_EQ(f.options.record().speed, 0);
    OptionsRecord out;
    f.options.getOptions(out);
    EXPECT_EQ(out, f.defaults());
    EXPECT_EQ(f.fileBytes(), encodeOptionsRecord(f.defaults()));

    // Speed 0 handed in is pulled to the low limit, not taken as "never
    // initialised" (which would throw the whole record away).
    OptionsRecord zero = custom();
    zero.speed = 0;
    // Validation pulls speed 0 up to 100, so getOptions does not take it as never initialised.
    f.options.setOptions(zero);
    f.options.getOptions(out);
    EXPECT_EQ(out.speed, 100);
    EXPECT_EQ(out.font.fontName, custom().font.fontName);
}

}  // namespace
}  // namespace qor
