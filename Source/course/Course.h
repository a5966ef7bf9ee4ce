#pragma once
// Courses: the ".crs" course file, the definition it is parsed into, and
// the courses of one course set with a one-entry cache of the last parsed.
//
// A course set is a folder of "Courses/" in the external folder; a course
// is a file "<name>.crs" in it. A course file is text read line by line
// (a line ends after its LF, and a line longer than 999 bytes is read as
// several). Outside an activity, a line beginning with "/" is a comment;
// any other line that holds an activity keyword (looked for in the order
// of ActivityType) starts an activity, and the next lines, as many as the
// type takes, are its values whatever they hold: the text between a value
// line's first two double quotes. Anything else is ignored.
//
// Values are kept as Mac OS Roman bytes (a file in UTF-8 is converted),
// each cut to its field. Numbers are read without the locale: the leading
// decimal number after blanks and a sign, saturated to the field's range.
// Past the 100th activity the file is not read on; a keyword line that
// the file ends before its values are all there gives no activity.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum class ActivityType : int32_t {
    ReadingTips = 0,
    DetermineBrs = 1,
    SelfPacedTest = 2,
    ForceSpeedTest = 3,
    WarmupDrill = 4,
    NormalDrill = 5,
    Game1 = 6,
    Game2 = 7,
    Game3 = 8,
    Game4 = 9,
    Game5 = 10,
};

inline constexpr int kActivityTypeCount = 11;
inline constexpr int kMaxActivities = 100;

// The keyword that starts an activity of a type, and how many value lines
// follow it.
std::string_view activityKeyword(ActivityType type);
int activityValueLines(ActivityType type);

// Field capacities (the terminator included), as the stored definition has them.
inline constexpr size_t kTitleField = 81;
inline constexpr size_t kDescriptionField = 401;
inline constexpr size_t kTipsFileField = 33;
inline constexpr size_t kNameField = 81;

// One activity. Only the fields of its own type are filled; text fields
// hold Mac OS Roman bytes.
struct Activity {
    ActivityType type = ActivityType::ReadingTips;
    std::string title;        // every type
    std::string description;  // every type: the teacher text
    // READING_TIPS: a file of the course's own set folder.
    std::string tipsFile;
    // DETERMINE_BRS, SELF_PACED_TEST: the test set, and the part of a
    // story name that makes a test of that set qualify.
    std::string testSet;
    std::string storyPart;
    // FORCE_SPEED_TEST: kept, never run.
    std::array<std::string, 4> names;
    int32_t speedType = 1;       // 0 relative to the base reading speed, 1 explicit
    float speedFactor = 0.0f;
    uint8_t forceToCharacters = 0;
    int32_t speed = 0;
    int32_t speedUnit = 2;       // 0 WPM, 1 CPS, 2 CPM
    int32_t lastNumber = 0;
    // WARM_UP_DRILL (the set is "# Warm-up"), NORMAL_DRILL.
    std::string drillSet;
    std::string drillName;
    // GAME1 to GAME5.
    std::string gameText;
    int32_t colors = 1;          // 1 black on white, 2 the other scheme
    int16_t level = 1;

    // The game number 1-5 of a game activity, 0 for any other.
    int gameNumber() const;
};

struct CourseDef {
    std::vector<Activity> activities;  // file order; at most kMaxActivities
    int32_t count() const { return static_cast<int32_t>(activities.size()); }
};

// Parses the bytes of a course file.
CourseDef parseCourse(std::string_view bytes);

// The value conversions of a course file, exposed for their tests.
namespace coursevalue {
// The text between the first two double quotes ("" without two).
std::string_view quoted(std::string_view line);
// The leading decimal number after blanks and a sign; 0 when there is
// none; saturated to the float range.
float leadingReal(std::string_view value);
// The leading decimal integer after blanks and a sign; 0 when there is
// none; saturated to [lo, hi].
int64_t leadingInteger(std::string_view value, int64_t lo, int64_t hi);
}  // namespace coursevalue

// The courses of one course set, and the parser's one-entry cache.
class Course {
public:
    // Lists "Courses/<setName>/" of the external folder: the plain files
    // named "<course>.crs" (the suffix in any letter case, a name of its
    // own before it), by name without the suffix, in the listing order. A
    // missing or unlistable set gives no courses. A course listed here is
    // read from the file listed, so "Notes.CRS" opens as "Notes".
    Course(std::string externalFolder, std::string setName);

    const std::string& setName() const { return m_setName; }
    int count() const { return static_cast<int>(m_courses.size()); }
    // The course names, UTF-8.
    const std::vector<std::string>& names() const { return m_courses; }
    // The index of the course of exactly that name; -1 when none.
    int indexOfEqualString(std::string_view name) const;
    // The name at an index ("" outside).
    std::string courseAt(int index) const;

    // The definition of a course of a set (names UTF-8). The same pair as
    // last time is served from the cache without reading the file. A file
    // that cannot be opened (or a name that is no plain name) gives an
    // empty definition, status < 0 (an fs::Status), and leaves nothing
    // cached, so the next request reads again. The definition belongs to
    // this object and stays valid until the next request.
    const CourseDef& getCourseDef(const std::string& setName, const std::string& courseName,
                                  int* status = nullptr);
    // The activity count of the definition last returned; 0 before any.
    int32_t getCurrentNumActivities() const { return m_def.count(); }
    // How many times a course file was read: the cache's witness for tests.
    int readCount() const { return m_reads; }

    // The path of a course file; "" when a name is no plain name.
    static std::string coursePath(const std::string& externalFolder, const std::string& setName,
                                  const std::string& courseName);
    // The folder of a course set, with a trailing "/"; "" when the name is
    // no plain name.
    static std::string setFolder(const std::string& externalFolder, const std::string& setName);

private:
    std::string m_external;
    std::string m_setName;
    std::vector<std::string> m_courses;
    std::vector<std::string> m_files;  // the file of each course, as listed
    CourseDef m_def;
    bool m_cached = false;
    std::string m_lastSet;
    std::string m_lastCourse;
    int m_reads = 0;
};

// The largest course file read; a longer one is read up to there.
inline constexpr size_t kMaxCourseFileBytes = 4u << 20;
inline constexpr const char* kCourseFileSuffix = "crs";

}  // namespace qor
