// The shipped courses must run on a fresh site: every activity resolves to
// content that ships too (tips, tests, drills, game texts), no value is cut
// by its field, and a reader who takes a course once never runs out of
// tests.

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "course/Course.h"
#include "course/CourseRunner.h"
#include "drills/DrillSetSource.h"
#include "text/DispImg.h"
#include "tests/UnpackTests.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qor {
namespace {

// Content roots under the resources folder: courses, tests, drills and drill texts sit under
// content/, while game texts are looked up under shipped/Library/Game<N>/.
const std::string kContent = std::string(QOR_RESOURCES_DIR) + "/content/";
const std::string kLibrary = std::string(QOR_RESOURCES_DIR) + "/shipped/Library/";

// Keeps only entries of the asked type and drops every name that begins with '.', so hidden files
// never count as courses, sets or tips.
std::vector<std::string> entries(const std::string& folder, fs::EntryType type)
{
    std::vector<fs::Entry> all;
    fs::listFolder(folder, all);
    std::vector<std::string> out;
    for (const fs::Entry& e : all)
        if (e.type == type && e.name.front() != '.')
            out.push_back(e.name);
    return out;
}

// The tests treat an empty result as content that does not ship, as the tips check below does.
std::string readAll(const std::string& path)
{
    std::string out;
    fs::readFile(path, out, 1u << 22);
    return out;
}

// Shipped content indexed once: story names under the test-set name they belong to, and parsed
// drill sets under their own setName.
struct Shipped {
    std::map<std::string, std::vector<std::string>> tests;  // story names by test set
    std::map<std::string, DrillSetSource> drillSets;        // by set name
};

const Shipped& shipped()
{
    // The static is built on the first call and shared by all tests. Each story file name loses
    // its 4-character ".sty" suffix, so "Story 7.sty" is stored as "Story 7". A drill file that
    // fails to parse records a test failure but is still stored, and a later file with the same
    // setName replaces an earlier one.
    static const Shipped s = [] {
        Shipped out;
        const std::map<std::string, std::string> packs = {{"pktsts", kFirstTestSet}, {"satact", kSatActTestSet}};
        for (const auto& [pack, setName] : packs)
            for (const std::string& file : entries(kContent + "tests/" + pack, fs::EntryType::File))
                if (file.ends_with(".sty"))
                    out.tests[setName].push_back(file.substr(0, file.size() - 4));
        for (const std::string& file : entries(kContent + "drills", fs::EntryType::File)) {
            DrillSetSource set;
            std::string error;
            EXPECT_TRUE(parseDrillSetSource(readAll(kContent + "drills/" + file), set, error)) << file << error;
            out.drillSets[set.setName] = set;
        }
        return out;
    }();
    return s;
}

// The returned pointer points into the static index, so it stays valid for the whole run. It is
// null when either the set or the drill is missing, and the drill name is compared as stored,
// without conversion.
const Drill* shippedDrill(const std::string& set, const std::string& nameMacRoman)
{
    auto found = shipped().drillSets.find(set);
    if (found == shipped().drillSets.end())
        return nullptr;
    for (const Drill& d : found->second.drills)
        if (d.name == nameMacRoman)
            return &d;
    return nullptr;
}

// Only the first session is read: its text set and text name are converted to UTF-8 to build the
// drill text path, and the drill counts as a picture drill when that text contains
// kImageFileMarker.
bool isPictureDrill(const Drill& d)
{
    if (d.sessions.empty())
        return false;
    const DrillSession& s = d.sessions.front();
    const std::string text =
        readAll(kContent + "drilltext/" + macRomanToUtf8(s.textSet) + "/" + macRomanToUtf8(s.text) + ".txt");
    return text.find(kImageFileMarker) != std::string::npos;
}

// The values of a course file as written, before any field cuts them.
std::vector<std::string> rawValues(const std::string& bytes)
{
    std::vector<std::string> out;
    size_t at = 0;
    // Splits the bytes on '\n', and a last line without a newline runs to the end. Only lines that
    // begin with '"' are values, and coursevalue::quoted takes them apart. Setting at to end + 1
    // steps past the newline, or past the end, which ends the loop.
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.front() == '"')
            out.emplace_back(coursevalue::quoted(line));
        at = end + 1;
    }
    return out;
}

// One course file: its set folder, its name without ".crs", its bytes as read, and what
// parseCourse made of them.
struct ShippedCourse {
    std::string set, name, bytes;
    CourseDef def;
};

// Every folder under courses/ is a set and every ".crs" file in it is a course. Unlike shipped(),
// this rereads and reparses the files on each call.
std::vector<ShippedCourse> shippedCourses()
{
    std::vector<ShippedCourse> out;
    for (const std::string& set : entries(kContent + "courses", fs::EntryType::Folder))
        for (const std::string& file : entries(kContent + "courses/" + set, fs::EntryType::File))
            if (file.ends_with(".crs")) {
                ShippedCourse c{set, file.substr(0, file.size() - 4), readAll(kContent + "courses/" + set + "/" + file), {}};
                c.def = parseCourse(c.bytes);
                out.push_back(std::move(c));
            }
    return out;
}

// The default set must hold all six text levels as well as kDefaultCourse.
TEST(ShippedCourses, TheDefaultSetHoldsTheTextLevels)
{
    std::set<std::string> names;
    for (const ShippedCourse& c : shippedCourses())
        if (c.set == kDefaultCourseSet)
            names.insert(c.name);
    for (const char* level : {"Text Level 01", "Text Level 02", "Text Level 03", "Text Level 04", "Text Level 05",
                              "Text Level 06"})
        EXPECT_TRUE(names.count(level)) << level;
    EXPECT_TRUE(names.count(kDefaultCourse));
}

TEST(ShippedCourses, EveryActivityResolves)
{
    const std::vector<ShippedCourse> courses = shippedCourses();
    ASSERT_FALSE(courses.empty());
    std::set<std::string> tipsUsed;
    for (const ShippedCourse& c : courses) {
        const std::string where = c.set + " / " + c.name;
        const CourseDef& def = c.def;
        EXPECT_GE(def.count(), 12) << where;
        EXPECT_LE(def.count(), 30) << where;
        // The course is checked under its file name, ".crs" included, because that is the name
        // stored on disk.
        EXPECT_TRUE(isValidName(c.set) && isValidName(c.name + ".crs")) << where;

        // Every keyword line made an activity, and no value was cut.
        int keywordLines = 0;
        // A keyword counts only when it fills a whole line: it is followed by '\n' and starts the
        // file or follows a '\n'. The same word inside a quoted value does not count. For example,
        // "READING_TIPS\n" found at 0 counts 1. The search resumes at at + 1 to find every
        // occurrence.
        for (int t = 0; t < kActivityTypeCount; ++t) {
            const std::string keyword = std::string(activityKeyword(static_cast<ActivityType>(t))) + "\n";
            for (size_t at = c.bytes.find(keyword); at != std::string::npos; at = c.bytes.find(keyword, at + 1))
                keywordLines += at == 0 || c.bytes[at - 1] == '\n';
        }
        // If the parser dropped or merged an activity, this count and def.count() differ.
        EXPECT_EQ(keywordLines, def.count()) << where;
        for (const std::string& v : rawValues(c.bytes)) {
            // Each value must be strictly shorter than kDescriptionField, so a value that would
            // just fill the field also fails.
            EXPECT_LT(v.size(), kDescriptionField) << where << ": " << v;
            EXPECT_TRUE(isValidUtf8(v)) << where << ": " << v;
        }

        // The drills' rule without a base reading speed sends the reader to
        // the third activity: there the speed is measured, and nothing
        // before it needs one.
        ASSERT_GT(def.count(), 2) << where;
        EXPECT_EQ(def.activities[2].type, ActivityType::DetermineBrs) << where;

        // DetermineBrs and SelfPacedTest draw from the same pool, so both count toward the same
        // (test set, story part) key.
        std::map<std::pair<std::string, std::string>, int> testsWanted;
        for (int i = 0; i < def.count(); ++i) {
            const Activity& a = def.activities[static_cast<size_t>(i)];
            const std::string at = where + " activity " + std::to_string(i) + ": ";
            EXPECT_FALSE(a.title.empty()) << at;
            EXPECT_FALSE(a.description.empty()) << at;
            switch (a.type) {
            case ActivityType::ReadingTips:
                EXPECT_TRUE(isValidName(a.tipsFile)) << at << a.tipsFile;
                EXPECT_FALSE(readAll(kContent + "courses/" + c.set + "/" + a.tipsFile).empty()) << at << a.tipsFile;
                tipsUsed.insert(a.tipsFile);
                break;
            case ActivityType::DetermineBrs:
            case ActivityType::SelfPacedTest:
                ++testsWanted[{a.testSet, a.storyPart}];
                break;
            case ActivityType::WarmupDrill:
            case ActivityType::NormalDrill: {
                // Warm-up drills are always looked up in "# Warm-up", whatever drillSet the
                // activity names.
                const std::string set = a.type == ActivityType::WarmupDrill ? "# Warm-up" : a.drillSet;
                const Drill* d = shippedDrill(set, a.drillName);
                ASSERT_NE(d, nullptr) << at << set << " / " << a.drillName;
                EXPECT_FALSE(d->sessions.empty()) << at;
                // Activities 0 and 1 run before activity 2 measures the speed, so only warm-up
                // picture drills may stand there.
                if (i < 2) {
                    EXPECT_TRUE(a.type == ActivityType::WarmupDrill && isPictureDrill(*d))
                        << at << "runs before the base reading speed is measured";
                }
                break;
            }
            case ActivityType::ForceSpeedTest:
                ADD_FAILURE() << at << "a forced-speed activity is not run from a course";
                break;
            // Every remaining type is a game. It needs a positive game number, a text file in that
            // game's library folder and a level from 1 to 10.
            default:
                ASSERT_GT(a.gameNumber(), 0) << at;
                EXPECT_TRUE(fs::isPlainFile(kLibrary + "Game" + std::to_string(a.gameNumber()) + "/" + a.gameText))
                    << at << a.gameText;
                EXPECT_GE(a.level, 1) << at;
                EXPECT_LE(a.level, 10) << at;
                break;
            }
        }
        // A reader who takes the course once finds a test for each test activity.
        for (const auto& [key, wanted] : testsWanted) {
            // A story matches when its name contains the story part anywhere. Each key needs at
            // least as many matches as activities want it: two self-paced tests on the same key
            // need two matching stories.
            auto set = shipped().tests.find(key.first);
            ASSERT_NE(set, shipped().tests.end()) << where << ": no test set " << key.first;
            int matching = 0;
            for (const std::string& story : set->second)
                matching += story.find(key.second) != std::string::npos;
            EXPECT_GE(matching, wanted) << where << ": " << key.first << " / " << key.second;
        }
    }
    // And every tips file shipped is shown by some course.
    for (const ShippedCourse& c : courses)
        for (const std::string& file : entries(kContent + "courses/" + c.set, fs::EntryType::File))
            if (!file.ends_with(".crs")) {
                // tipsUsed holds bare file names from all sets together, so a tips file counts as
                // shown if any set's course names it. A set's folder is checked once for each of
                // its courses.
                EXPECT_TRUE(tipsUsed.count(file)) << c.set << " / " << file << " is shown by no course";
            }
}

}  // namespace
}  // namespace qor
