/*
 * Tests the course-file reader and the Course list of a set. Small helpers build course text
 * activity by activity, and parseCourse turns it into a CourseDef. describe flattens each Activity
 * into one string, so a whole parse compares with one vector. The grammar cases show how keywords
 * are found, how quoted values are cut from value lines, and how speed, colour and level words
 * become numbers. Other tests check field and count limits, long-line splitting, and number
 * reading with and without a comma locale. The Course tests build a temporary Courses folder with
 * CourseSite and check listing, caching by set and name, and the error status.
 */
#include "course/Course.h"

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace qor {
namespace {

// Builds a READING_TIPS activity: the keyword line, then the title, description and tips file,
// each on its own quoted value line.
std::string tips(const std::string& title, const std::string& description, const std::string& file)
{
    return "READING_TIPS\n\"" + title + "\"\n\"" + description + "\"\n\"" + file + "\"\n";
}

// Builds GAME<n> with title G, description D and a fixed game text, then the given colour and
// level values, which describe reads back as colors and level.
std::string game(int n, const std::string& colors, const std::string& level)
{
    return "GAME" + std::to_string(n) + "\n\"G\"\n\"D\"\n\"# Game Text 1\"\n\"" + colors + "\"\n\"" + level + "\"\n";
}

std::string forced(const std::string& speedType, const std::string& factor, const std::string& toChars,
                   const std::string& unit)
{
    // Value order after the keyword: title, description, four names, speed type, factor,
    // to-characters flag, a fixed speed of 350, unit, and a last number of 7.
    return "FORCE_SPEED_TEST\n\"F\"\n\"D\"\n\"n1\"\n\"n2\"\n\"n3\"\n\"n4\"\n\"" + speedType + "\"\n\"" + factor +
           "\"\n\"" + toChars + "\"\n\"350\"\n\"" + unit + "\"\n\"7\"\n";
}

// A float as text, whatever the locale.
std::string real(float f)
{
    // to_chars ignores the locale, unlike printf, so a comma locale still prints a point; two
    // decimals turn -1.5 into -1.50, as the expected strings show.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 2).ptr;
    return std::string(buf, end);
}

// What a parse gives, one string per activity: its type and the fields of
// its group.
std::string describe(const Activity& a)
{
    // The type prints as its integer value, so expected strings start with 0 for reading tips, 3
    // for a forced speed test, and so on.
    std::string out = std::to_string(static_cast<int>(a.type)) + ":" + a.title + "|" + a.description;
    switch (a.type) {
    case ActivityType::ReadingTips:
        return out + "|" + a.tipsFile;
    case ActivityType::DetermineBrs:
    case ActivityType::SelfPacedTest:
        return out + "|" + a.testSet + "|" + a.storyPart;
    case ActivityType::ForceSpeedTest:
        // Only the first and fourth names are checked, n1 and n4, which is enough to show the four
        // names were read in order.
        return out + "|" + a.names[0] + "," + a.names[3] + "|type " + std::to_string(a.speedType) + " factor " +
               real(a.speedFactor) + " chars " + std::to_string(a.forceToCharacters) + " speed " +
               std::to_string(a.speed) + " unit " + std::to_string(a.speedUnit) + " last " +
               std::to_string(a.lastNumber);
    case ActivityType::WarmupDrill:
        return out + "|" + a.drillName;
    case ActivityType::NormalDrill:
        return out + "|" + a.drillSet + "|" + a.drillName;
    default:
        // Every remaining type is a game: GAME1 gives 6 and GAME5 gives 10 in the cases below.
        return out + "|" + a.gameText + "|colors " + std::to_string(a.colors) + " level " + std::to_string(a.level);
    }
}

// Describes every activity in parse order, so one comparison checks the count as well as each
// activity's fields.
std::vector<std::string> parsed(const std::string& file)
{
    std::vector<std::string> out;
    for (const Activity& a : parseCourse(file).activities)
        out.push_back(describe(a));
    return out;
}

TEST(CourseFile, Grammar)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> expected;
    };
    // In the speed case, only the upper-case words RELATIVE_SPEED, TRUE and WPM give type 0, chars
    // 1 and unit 0. Lower-case or empty words give type 1 and chars 0. CPS gives unit 1, while CPM
    // and unmatched units give 2. The factor keeps only its leading number, so abc gives 0.
    // Likewise BLACK_ON_WHITE gives colours 1 but its lower-case form gives 2.
    const std::vector<Case> cases = {
        {"one reading tips activity", tips("Welcome", "How the course works", "tips1.txt"),
         {"0:Welcome|How the course works|tips1.txt"}},
        {"a label before the value and a remark after it",
         "READING_TIPS\ntitle: \"Welcome\" (shown in the list)\n\"How\" more \"words\"\nfile=\"t.txt\";\n",
         {"0:Welcome|How|t.txt"}},
        {"the keyword among other words", "Now a NORMAL_DRILL for you\n\"N\"\n\"D\"\n\"# Speed Drills\"\n\"Level 1\"\n",
         {"5:N|D|# Speed Drills|Level 1"}},
        {"two keywords: the first of the table wins", "GAME1 then READING_TIPS\n\"T\"\n\"D\"\n\"f\"\n",
         {"0:T|D|f"}},
        {"a comment line between activities, holding a keyword",
         tips("A", "a", "a.txt") + "/ GAME1 \"skipped\"\n" + tips("B", "b", "b.txt"),
         {"0:A|a|a.txt", "0:B|b|b.txt"}},
        {"a comment line taken as a value line",
         "READING_TIPS\n\"T\"\n\"D\"\n/ GAME1 \"value\" after\n", {"0:T|D|value"}},
        {"a value line that looks like a keyword is a value",
         "DETERMINE_BRS\n\"B\"\n\"READING_TIPS\"\n\"GAME2\"\n\"Level 03\"\n", {"1:B|READING_TIPS|GAME2|Level 03"}},
        {"lines without a keyword are ignored", "Course for week one\n\nWARM_UP_DRILL\n\"W\"\n\"D\"\n\"Eye Span\"\n",
         {"4:W|D|Eye Span"}},
        {"CR LF line ends", "SELF_PACED_TEST\r\n\"S\"\r\n\"D\"\r\n\"# Set\"\r\n\"Level 04\"\r\n",
         {"2:S|D|# Set|Level 04"}},
        {"a value line without two quotes is empty", "READING_TIPS\n\"T\"\nno quotes\n\"only one\n",
         {"0:T||"}},
        {"speed type, factor, characters and unit: exact and case-sensitive",
         forced("RELATIVE_SPEED", " -1.5x", "TRUE", "WPM") + forced("relative_speed", "2", "true", "wpm") +
             forced("EXPLICIT", "abc", "FALSE", "CPS") + forced("", "+.25", "", "CPM"),
         {"3:F|D|n1,n4|type 0 factor -1.50 chars 1 speed 350 unit 0 last 7",
          "3:F|D|n1,n4|type 1 factor 2.00 chars 0 speed 350 unit 2 last 7",
          "3:F|D|n1,n4|type 1 factor 0.00 chars 0 speed 350 unit 1 last 7",
          "3:F|D|n1,n4|type 1 factor 0.25 chars 0 speed 350 unit 2 last 7"}},
        {"colours and level", game(1, "BLACK_ON_WHITE", "3") + game(5, "black_on_white", " -2 levels"),
         {"6:G|D|# Game Text 1|colors 1 level 3", "10:G|D|# Game Text 1|colors 2 level -2"}},
        // A keyword at the end without all its value lines gives nothing,
        // not values left over from the activity before.
        {"a keyword line at the end without its values", tips("A", "a", "a.txt") + "NORMAL_DRILL\n\"N\"\n\"D\"\n",
         {"0:A|a|a.txt"}},
        {"a UTF-8 file is kept as Mac OS Roman", tips("Caf\xC3\xA9", "\xE2\x80\xA6", "t.txt"),
         {"0:Caf\x8E|\xC9|t.txt"}},
    };
    // Each failure names its case, and EXPECT lets every case run even after one fails.
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.file), c.expected) << c.what;
}

TEST(CourseFile, ValuesAreCutToTheirFieldsAndTheCourseToAHundredActivities)
{
    // Sizes above the limits: the title keeps 80 bytes, the description 400 and the tips file 32.
    const std::string title(200, 't'), description(900, 'd'), file(50, 'f');
    const CourseDef one = parseCourse(tips(title, description, file));
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.activities[0].title, std::string(80, 't'));
    EXPECT_EQ(one.activities[0].description, std::string(400, 'd'));
    EXPECT_EQ(one.activities[0].tipsFile, std::string(32, 'f'));

    std::string many;
    // 130 activities are given, but reading stops at 100, so the last one kept is A99.
    for (int i = 0; i < 130; ++i)
        many += tips("A" + std::to_string(i), "", "t");
    const CourseDef hundred = parseCourse(many);
    ASSERT_EQ(hundred.count(), 100);
    EXPECT_EQ(hundred.activities[99].title, "A99");
}

// A line of more than 999 bytes is read as several lines: what follows
// its first 999 bytes is a line of its own, and may start an activity.
TEST(CourseFile, ALongLineIsReadInPiecesOf999Bytes)
{
    // The 999 x's fill the first piece exactly, so READING_TIPS starts a line of its own.
    const std::string line = std::string(999, 'x') + "READING_TIPS\n\"T\"\n\"D\"\n\"f\"\n";
    EXPECT_EQ(parsed(line), (std::vector<std::string>{"0:T|D|f"}));
    // The opening quote and the 998 d's make exactly 999 bytes.
    const std::string value = "READING_TIPS\n\"T\"\n\"" + std::string(998, 'd') + "\"\n\"f\"\n";
    // The description's line is cut after 999 bytes, before its closing
    // quote, which comes as the third value line: no value has two quotes.
    EXPECT_EQ(parsed(value), (std::vector<std::string>{"0:T||"}));
}

TEST(CourseFile, NumbersAreReadWithoutTheLocaleAndSaturate)
{
    struct Real {
        std::string text;
        float expected;
    };
    // leadingReal skips leading blanks, reads as far as the text forms a number, and gives 0 when
    // none starts there, including for inf and nan. Too large a magnitude saturates to plus or
    // minus FLT_MAX, while underflow gives 0. The comma of 1,5 stops the reading at 1.
    for (const Real& c : std::vector<Real>{{" -1.5x", -1.5f}, {"+2", 2.0f}, {"\t.5", 0.5f}, {"3.", 3.0f},
                                           {"1,5", 1.0f}, {"2e3", 2000.0f}, {"", 0.0f}, {"-", 0.0f},
                                           {"inf", 0.0f}, {"nan", 0.0f}, {"- 1", 0.0f}, {"1e999", FLT_MAX},
                                           {"-1e999", -FLT_MAX}, {"1e-999", 0.0f}, {"3e38", 3e38f},
                                           {"5e38", FLT_MAX}, {std::string(400, '9'), FLT_MAX},
                                           {"0." + std::string(400, '0') + "1", 0.0f}})
        EXPECT_EQ(coursevalue::leadingReal(c.text), c.expected) << '"' << c.text << '"';

    struct Integer {
        const char* text;
        int64_t lo, hi, expected;
    };
    // leadingInteger clamps to the given bounds instead of wrapping: 40000 with int16 bounds gives
    // 32767. Reading stops at the point of 12.9, giving 12.
    for (const Integer& c : std::vector<Integer>{{"350 wpm", INT32_MIN, INT32_MAX, 350},
                                                 {" -12", INT32_MIN, INT32_MAX, -12},
                                                 {"+7", INT32_MIN, INT32_MAX, 7},
                                                 {"x7", INT32_MIN, INT32_MAX, 0},
                                                 {"99999999999", INT32_MIN, INT32_MAX, INT32_MAX},
                                                 {"-99999999999", INT32_MIN, INT32_MAX, INT32_MIN},
                                                 {"99999999999999999999999", INT32_MIN, INT32_MAX, INT32_MAX},
                                                 {"40000", INT16_MIN, INT16_MAX, INT16_MAX},
                                                 {"-40000", INT16_MIN, INT16_MAX, INT16_MIN},
                                                 {"12.9", INT16_MIN, INT16_MAX, 12}})
        EXPECT_EQ(coursevalue::leadingInteger(c.text, c.lo, c.hi), c.expected) << '"' << c.text << '"';
}

// A locale whose decimal separator is a comma: a small one made for the
// test (no machine needs one installed); empty when it cannot be made.
std::string commaLocale(const TempFolder& dir)
{
    // A locale source with only an LC_NUMERIC section, whose decimal point is a comma and
    // thousands separator a period.
    const std::string source = dir / "comma.def";
    fs::writeFileAtomic(source, "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                "grouping 3;3\nEND LC_NUMERIC\n");
    // localedef's -c writes the locale in spite of warnings, and the result lands in the temp
    // folder, so nothing is installed on the machine.
    const std::string command =
        "localedef -c -i '" + source + "' -f ANSI_X3.4-1968 '" + (dir / "xx_COMMA") + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());  // it warns of the categories left out, and makes the locale
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    // LOCPATH lets setlocale find the locale in the temp folder; a null result means it could not
    // be made, and the caller then skips.
    return std::setlocale(LC_NUMERIC, "xx_COMMA") ? "xx_COMMA" : "";
}

TEST(CourseFile, ACommaLocaleChangesNothing)
{
    // The folder must outlive the test body, since the C library loads the locale files from it.
    TempFolder dir;
    const std::string locale = commaLocale(dir);
    if (locale.empty())
        GTEST_SKIP() << "no locale with a decimal comma can be had here";
    // These two checks prove the comma locale is really in force: atof stops at the point of "1.5"
    // and reads 1.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_EQ(std::atof("1.5"), 1.0) << "the C library's reading follows the locale";
    // The same texts as in the locale-free test give the same values, and a full parse still
    // prints factor 1.25.
    EXPECT_EQ(coursevalue::leadingReal(" -1.5x"), -1.5f);
    EXPECT_EQ(coursevalue::leadingReal("1,5"), 1.0f);
    EXPECT_EQ(parsed(forced("RELATIVE_SPEED", "1.25", "TRUE", "CPM")),
              (std::vector<std::string>{"3:F|D|n1,n4|type 0 factor 1.25 chars 1 speed 350 unit 2 last 7"}));
    // Putting the C locale back keeps later tests in the same process reading numbers with a
    // point.
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
}

// --- the courses of a set ---------------------------------------------------------------

struct CourseSite {
    // external ends in a slash, so set() can append Courses/<name>/ to reach a set's folder.
    CourseSite() : external(dir.path() + "/") {}
    std::string set(const std::string& name) const { return external + "Courses/" + name + "/"; }
    void put(const std::string& setName, const std::string& file, const std::string& bytes) const
    {
        // The set's folders are made first, so the file write has a folder to land in.
        fs::makeFolders(set(setName));
        fs::writeFileAtomic(set(setName) + file, bytes);
    }
    // dir is declared before external because members are built in declaration order, and
    // external's initializer reads dir.path().
    TempFolder dir;
    std::string external;
};

TEST(Course, ListsTheFilesWithTheCourseSuffixOnly)
{
    CourseSite site;
    // Only names with something before a .crs suffix, in any letter case, are listed; the others
    // here, and the folder named like a course below, are left out. names() holds them sorted,
    // without the suffix.
    for (const char* file : {"Text Level 02.crs", "Text Level 01.crs", "Notes.txt", ".hidden.crs", "crs", "xcrs",
                             "Upper.CRS", "Mixed.Crs", "Old.crs.bak"})
        site.put("# Set", file, "READING_TIPS\n\"T\"\n\"D\"\n\"tips.txt\"\n");
    fs::makeFolder(site.set("# Set") + "Folder.crs");
    Course courses(site.external, "# Set");
    EXPECT_EQ(courses.names(), (std::vector<std::string>{"Mixed", "Text Level 01", "Text Level 02", "Upper"}));
    // Every course listed opens, whatever the letter case of its suffix.
    for (const std::string& name : courses.names()) {
        int status = 0;
        EXPECT_EQ(courses.getCourseDef("# Set", name, &status).count(), 1) << name;
        EXPECT_EQ(status, fs::kNoErr) << name;
    }
    // Matching is exact, letter case included, and indexes count from 0 in the sorted list.
    EXPECT_EQ(courses.indexOfEqualString("Text Level 02"), 2);
    EXPECT_EQ(courses.indexOfEqualString("text level 02"), -1);
    // A missing set and a set name that climbs out of Courses both list nothing.
    EXPECT_EQ(Course(site.external, "Missing").count(), 0);
    EXPECT_EQ(Course(site.external, "..").count(), 0);
}

TEST(Course, TheSamePairIsParsedOnceAndAFailedOpenIsNeverCached)
{
    CourseSite site;
    site.put("S", "A.crs", tips("A1", "", "t") + tips("A2", "", "t") + tips("A3", "", "t"));
    site.put("S", "B.crs", tips("B1", "", "t"));
    Course courses(site.external, "S");
    // Before any course is read, there are no current activities.
    EXPECT_EQ(courses.getCurrentNumActivities(), 0);

    EXPECT_EQ(courses.getCourseDef("S", "A").count(), 3);
    EXPECT_EQ(courses.getCourseDef("S", "A").count(), 3);
    // A repeat of the same set and name is served without reading the file again.
    EXPECT_EQ(courses.readCount(), 1);
    EXPECT_EQ(courses.getCourseDef("S", "B").count(), 1);
    EXPECT_EQ(courses.readCount(), 2);

    // A course that cannot be opened: nothing of the course before, and
    // no cache entry under its name.
    EXPECT_EQ(courses.getCourseDef("S", "A").count(), 3);
    int status = 0;
    // A failed open reports kFileNotFound through status and leaves no current activities, not the
    // three of A.
    EXPECT_EQ(courses.getCourseDef("S", "C", &status).count(), 0);
    EXPECT_EQ(status, fs::kFileNotFound);
    EXPECT_EQ(courses.getCurrentNumActivities(), 0);
    site.put("S", "C.crs", tips("C1", "", "t") + tips("C2", "", "t"));
    // Once the file exists, the same name is read from disk, which shows the failure was not
    // cached.
    EXPECT_EQ(courses.getCourseDef("S", "C", &status).count(), 2);
    EXPECT_EQ(status, fs::kNoErr);
    // And a failed open of the cached pair's neighbour leaves the next
    // request of the cached pair to read it again.
    const int reads = courses.readCount();
    fs::removeFile(site.set("S") + "C.crs");
    // D does not exist; this failed open drops the cached C, so the next request for C goes to
    // disk and finds the file removed.
    courses.getCourseDef("S", "D");
    EXPECT_EQ(courses.getCourseDef("S", "C").count(), 0);
    // The count stays the same, so the failed open of C added no read, while the zero activities
    // show the cached copy was not used.
    EXPECT_EQ(courses.readCount(), reads);

    // A name with a path in it is refused with kBadName, even though the path leads back to A.
    EXPECT_EQ(courses.getCourseDef("S", "../S/A", &status).count(), 0);
    EXPECT_EQ(status, fs::kBadName);
}

}  // namespace
}  // namespace qor
