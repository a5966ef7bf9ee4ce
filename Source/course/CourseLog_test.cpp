/*
 * Tests CourseLog against the bytes it leaves on disk: the 264-byte record layout, progress after
 * a course's activity count changes, a mark saved at once through the atomic writer, files cut
 * short or holding bad bytes, a log file that is a symbolic link, a log without a reader, and Mac
 * OS Roman names. Each test makes its own folder through Reader and writes a starting file built
 * from record(...).encode(). It then drives a CourseLog through loadLog, addActivityCourse and the
 * mark calls, and checks both the log's state and the file.
 */
#include "course/CourseLog.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace qor {
namespace {

struct Reader {
    // dir is declared before folder, so it is built first and folder can take its path; swapping
    // the two declarations would read a TempFolder not yet built.
    Reader() : folder(dir.path() + "/") {}
    std::string file() const { return folder + kCourseLogFileName; }
    std::string bytes() const
    {
        std::string out;
        // The 1 MiB limit is far above anything these tests write; the largest file here is two
        // records, 528 bytes.
        fs::readFile(file(), out, 1 << 20);
        return out;
    }
    void write(const std::string& bytes) const { fs::writeFileAtomic(file(), bytes); }
    TempFolder dir;
    std::string folder;
};

// Each index in done must be 0-99: it indexes the 100-byte array directly.
CourseActivitiesInfo record(const std::string& set, const std::string& course, int count, std::vector<int> done)
{
    CourseActivitiesInfo r;
    r.courseSet = set;
    r.course = course;
    r.numActivites = count;
    for (int i : done)
        r.activitiesDone[static_cast<size_t>(i)] = 1;
    return r;
}

TEST(CourseLog, TheRecordFieldByField)
{
    // Each byte of the count 0x01020304 differs, so the test shows the little-endian order: 04 is
    // written first, at offset 260.
    const std::string bytes = record("# Double Reading Speed", "Text Level 01", 0x01020304, {0, 4, 99}).encode();
    ASSERT_EQ(bytes.size(), 264u);
    std::string expected(264, '\0');
    expected.replace(0, 22, "# Double Reading Speed");
    expected.replace(80, 13, "Text Level 01");
    // Marks land at 160 plus their index: 0, 4 and 99 give 160, 164 and 259.
    expected[160] = expected[164] = expected[259] = 1;
    expected.replace(260, 4, "\x04\x03\x02\x01");
    EXPECT_EQ(bytes, expected);

    // Names that fill their fields are read to 78 bytes, and written back
    // terminated; any non-zero done byte is a mark.
    std::string full(264, 'x');
    // The done field is zeroed, then index 1 gets a 7, which must read as a single mark and be
    // written back as 1.
    full.replace(160, 100, std::string(100, '\0'));
    full[161] = 7;
    const CourseActivitiesInfo r = CourseActivitiesInfo::decode(full);
    EXPECT_EQ(r.courseSet, std::string(78, 'x'));
    EXPECT_EQ(r.course, std::string(78, 'x'));
    EXPECT_EQ(r.doneCount(), 1);
    const std::string again = r.encode();
    // Bytes 78-79 and 158-159 are the last two bytes of each 80-byte name field, zero once the
    // name is cut to 78 bytes.
    EXPECT_EQ(again.substr(78, 2), std::string(2, '\0'));
    EXPECT_EQ(again.substr(158, 2), std::string(2, '\0'));
    EXPECT_EQ(again[161], 1);
}

// The percentage is of the course as it is now: a record made when the
// course had another number of activities takes the new number, and
// marks past the course's end do not count. A course that could not be
// read (size 0) leaves the stored number as it is.
TEST(CourseLog, ProgressOfTheCurrentCourse)
{
    struct Case {
        const char* what;
        int stored;
        std::vector<int> done;
        int size;  // the course's activities now
        int count;  // the record's number after selecting the course
        double percent;
        int activities, current;
    };
    std::vector<int> all8 = {0, 1, 2, 3, 4, 5, 6, 7}, all100;
    for (int i = 0; i < 100; ++i)
        all100.push_back(i);
    // In the shrink case only marks 0-2 fall inside the 8 activities: 300 / 8 = 37.5 gives 37,
    // while activities() counts all five marks and currentActivity() is 3, the first gap. In the
    // case with a stored count of 5, that count is kept and indexes 0-4 are all marked: 500 / 5 =
    // 100.
    const std::vector<Case> cases = {
        {"three of eight: 300 / 8 truncated", 8, {0, 1, 2}, 8, 8, 37, 3, 3},
        {"a gap", 8, {0, 2}, 8, 8, 25, 2, 1},
        {"all eight: the course's end", 8, all8, 8, 8, 100, 8, 8},
        {"the course grew from 8 to 16", 8, all8, 16, 16, 50, 8, 8},
        {"the course shrank from 12 to 8: marks past its end", 12, {0, 1, 2, 9, 10}, 8, 8, 37, 5, 3},
        {"all hundred", 100, all100, 100, 100, 100, 100, 0},
        {"unread course, a count of 0", 0, {0, 1}, 0, 0, 0, 2, 2},
        {"unread course, a stored count below the marks", 5, all8, 0, 5, 100, 8, 8},
        {"unread course, a negative stored count", -3, {0}, 0, -3, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Reader reader;
        // Each case gets a fresh folder, so no case sees another's file.
        reader.write(record("S", "C", c.stored, c.done).encode());
        CourseLog log(reader.folder);
        ASSERT_TRUE(log.loadLog());
        log.addActivityCourse("C", "S", c.size);
        EXPECT_EQ(log.percent(), c.percent) << c.what;
        EXPECT_EQ(log.activities(), c.activities) << c.what;
        EXPECT_EQ(log.currentActivity(), c.current) << c.what;
        EXPECT_EQ(log.current().numActivites, c.count) << c.what;
    }
}

// The mark is in the file as soon as it is made, through the atomic
// writer, with the other courses' records untouched.
std::string g_duringWrite;
// The hook gets the temporary file's path. Reading the real log in the same folder at that moment
// shows what the log holds while the write is under way.
void keepOldFile(const std::string& temp)
{
    fs::readFile(fs::folderPart(temp) + kCourseLogFileName, g_duringWrite, 1 << 20);
}

TEST(CourseLog, AMarkIsSavedAtOnceAndAtomically)
{
    Reader reader;
    const std::string first = record("S", "One", 8, {0}).encode();
    const std::string before = first + record("S", "Two", 10, {1}).encode();
    reader.write(before);
    CourseLog log(reader.folder);
    ASSERT_TRUE(log.loadLog());
    ASSERT_TRUE(log.addActivityCourse("Two", "S", 10));
    // The hook is cleared right after the one mark, so no other write runs it.
    fs::setAtomicWriteHookForTesting(&keepOldFile);
    EXPECT_TRUE(log.setActivityAtIndex(4));
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(g_duringWrite, before);
    const std::string after = reader.bytes();
    ASSERT_EQ(after.size(), 528u);
    // The second record starts at 264 and its done bytes at 424, so the new mark 4 is at 428 and
    // the old mark 1 at 425.
    EXPECT_EQ(after[428], 1);
    EXPECT_EQ(after[425], 1);
    EXPECT_EQ(after.substr(0, 264), first);
    EXPECT_TRUE(CourseLog(reader.folder).loadLog());
}

TEST(CourseLog, ANewCourseReachesAFileThatIsNotThereYetWithItsFirstMark)
{
    Reader reader;
    CourseLog log(reader.folder);
    ASSERT_TRUE(log.loadLog());
    log.addActivityCourse("Text Level 01", "# Double Reading Speed", 14);
    // Selecting the course saves, but a record without marks is not written, so the file is
    // missing or empty.
    EXPECT_FALSE(fs::exists(reader.file()) && !reader.bytes().empty());
    ASSERT_TRUE(log.setActivityAtIndex(0));
    const std::string bytes = reader.bytes();
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes[160], 1);
    // The count 14 comes from the size passed to addActivityCourse.
    EXPECT_EQ(CourseActivitiesInfo::decode(bytes).numActivites, 14);
}

TEST(CourseLog, ResettingTheOnlyCourseLeavesAnEmptyFile)
{
    Reader reader;
    reader.write(record("S", "C", 8, {0, 1}).encode());
    CourseLog log(reader.folder);
    log.loadLog();
    log.addActivityCourse("C", "S", 8);
    EXPECT_TRUE(log.reset());
    EXPECT_TRUE(fs::exists(reader.file()));
    // The only record lost its marks, so the save writes no records, yet the file stays in place.
    EXPECT_EQ(reader.bytes(), "");
    EXPECT_EQ(log.currentActivity(), 0);
}

TEST(CourseLog, IndexesOutsideTheRecordChangeNothing)
{
    Reader reader;
    CourseLog log(reader.folder);
    log.loadLog();
    log.addActivityCourse("C", "S", 8);
    ASSERT_TRUE(log.setActivityAtIndex(1));
    const std::string saved = reader.bytes();
    // Both ends just past 0-99, and values far outside it.
    for (int index : {-1, 100, 1000, -100000}) {
        EXPECT_FALSE(log.setActivityAtIndex(index)) << index;
        EXPECT_FALSE(log.getActivityAtIndex(index)) << index;
    }
    EXPECT_EQ(log.current().course, "C");
    EXPECT_EQ(log.current().courseSet, "S");
    EXPECT_EQ(log.activities(), 1);
    // No refused call wrote to the file.
    EXPECT_EQ(reader.bytes(), saved);
}

TEST(CourseLog, ALastRecordCutShortIsLeftOut)
{
    Reader reader;
    const std::string whole = record("S", "C", 8, {3}).encode();
    // 36 bytes are left over, fewer than a record.
    reader.write(whole + std::string(36, '\x01'));  // 300 bytes
    CourseLog log(reader.folder);
    ASSERT_TRUE(log.loadLog());
    ASSERT_EQ(log.records().size(), 1u);
    log.addActivityCourse("C", "S", 8);
    EXPECT_TRUE(log.getActivityAtIndex(3));
    log.setActivityAtIndex(5);
    // The save writes back only the whole record, so the 36-byte tail is gone.
    EXPECT_EQ(reader.bytes().size(), 264u);
}

// A log of bad bytes loads as the whole records it holds, each held to its
// fields; the reader's progress then goes on in it, and loading alone
// changes nothing of the reader's folder.
TEST(CourseLog, MalformedLogsLoadAsTheirWholeRecords)
{
    const std::string two = record("S", "C", 8, {3}).encode() + record("S", "D", 4, {0, 1}).encode();
    // with() copies the two records and overwrites bytes at off.
    auto with = [&](size_t off, const std::string& bytes) {
        std::string b = two;
        b.replace(off, bytes.size(), bytes);
        return b;
    };
    struct Case {
        std::string what;
        std::string bytes;
        size_t records;
    };
    std::vector<Case> cases = {
        {"empty", "", 0},
        {"a count that lies", with(260, "\xff\xff\xff\x7f"), 2},
        {"a negative count", with(260, "\x00\x00\x00\x80"), 2},
        {"unterminated names", with(0, std::string(160, 'x')), 2},
        {"names that climb out", with(0, std::string("../../Users/Ann\0", 16)), 2},
        {"a name in UTF-16", with(80, std::string("C\0o\0u\0r\0s\0e\0\0\0", 14)), 2},
        {"done bytes of any value", with(160, std::string(100, '\xee')), 2},
    };
    // The expected count is the number of whole 264-byte records in the bytes: 527 bytes give 1.
    for (malformed::BadInput& c : malformed::cuts(two, {1, 100, 263, 264 + 100, 527}))
        cases.push_back({c.what, c.bytes, c.bytes.size() / CourseActivitiesInfo::kSize});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader reader;
        reader.write(c.bytes);
        // A second file is written so the listing shows that loading touches neither the log nor
        // what lies beside it.
        fs::writeFileAtomic(reader.folder + "prefs", "<plist><dict/></plist>");
        const std::string before = treeListing(reader.dir.path());
        CourseLog log(reader.folder);
        ASSERT_TRUE(log.loadLog());
        EXPECT_EQ(treeListing(reader.dir.path()), before);
        ASSERT_EQ(log.records().size(), c.records);
        for (const CourseActivitiesInfo& r : log.records()) {
            EXPECT_LE(r.courseSet.size(), CourseActivitiesInfo::kMaxNameBytes);
            EXPECT_LE(r.course.size(), CourseActivitiesInfo::kMaxNameBytes);
            for (uint8_t d : r.activitiesDone)
                EXPECT_LE(d, 1);
        }
        // The reader goes on with a course of the log.
        EXPECT_TRUE(log.addActivityCourse("C", "S", 8));
        EXPECT_TRUE(log.setActivityAtIndex(5));
        const double p = log.percent();
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 100.0);
        // Whatever was loaded, the save writes only whole records.
        EXPECT_EQ(reader.bytes().size() % CourseActivitiesInfo::kSize, 0u);
    }
}

TEST(CourseLog, ALogThatCannotBeReadIsNeverWrittenOver)
{
    Reader reader;
    const std::string elsewhere = reader.folder + "elsewhere";
    fs::writeFileAtomic(elsewhere, record("S", "C", 8, {0}).encode());
    // The log's name becomes a symbolic link to a good log, and loading refuses it.
    ASSERT_EQ(::symlink(elsewhere.c_str(), reader.file().c_str()), 0);
    CourseLog log(reader.folder);
    EXPECT_FALSE(log.loadLog());
    EXPECT_TRUE(log.readOnly());
    log.addActivityCourse("C", "S", 8);
    EXPECT_FALSE(log.setActivityAtIndex(2));
    // The save failed, but the mark is kept in memory.
    EXPECT_TRUE(log.getActivityAtIndex(2));  // kept in memory
    EXPECT_TRUE(fs::isLink(reader.file()));
}

TEST(CourseLog, WithoutAReaderTheLogWorksInMemory)
{
    CourseLog log("");
    EXPECT_FALSE(log.loadLog());
    log.addActivityCourse("C", "S", 4);
    EXPECT_FALSE(log.setActivityAtIndex(0));
    EXPECT_TRUE(log.getActivityAtIndex(0));
    // 1 mark of 4 activities: 1 x 100 / 4 = 25.
    EXPECT_EQ(log.percent(), 25);
}

TEST(CourseLog, NamesAreStoredInMacOSRomanWithinTheirFields)
{
    Reader reader;
    CourseLog log(reader.folder);
    log.loadLog();
    log.addActivityCourse("Caf\xC3\xA9 " + std::string(100, 'c'), "S", 3);
    log.setActivityAtIndex(0);
    const CourseActivitiesInfo stored = CourseActivitiesInfo::decode(reader.bytes());
    // The two-byte UTF-8 character becomes one Mac OS Roman byte, and the name is cut at 78 bytes:
    // 3 + 1 + 1 + 73.
    EXPECT_EQ(stored.course, "Caf\x8E " + std::string(73, 'c'));
    // The same long name finds its record again.
    CourseLog again(reader.folder);
    again.loadLog();
    again.addActivityCourse("Caf\xC3\xA9 " + std::string(100, 'c'), "S", 3);
    // The name passed in is over 78 bytes, yet it still finds the stored record.
    EXPECT_TRUE(again.getActivityAtIndex(0));
}

}  // namespace
}  // namespace qor
