/*
 * Parses course files into lists of activities, and lists and reads the courses of one set. Parser
 * pulls lines from LineReader, skips comment lines, picks an activity type by keyword, takes that
 * type's fixed number of value lines and turns them into Activity fields through the coursevalue
 * helpers. Course lists a set folder once, when it is built; getCourseDef then reads and parses
 * one course file, keeping the last result in a one-entry cache keyed by set and course name.
 */
#include "course/Course.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "sets/QorCat.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <system_error>

namespace qor {

namespace {

// A row of the type table: the keyword searched for and how many value lines follow it. A row's
// position equals its ActivityType value, which activityKeyword and the casts to ActivityType rely
// on.
struct TypeInfo {
    std::string_view keyword;
    int valueLines;
};

// In the order keywords are looked for.
constexpr std::array<TypeInfo, kActivityTypeCount> kTypes = {{
    {"READING_TIPS", 3},
    {"DETERMINE_BRS", 4},
    {"SELF_PACED_TEST", 4},
    {"FORCE_SPEED_TEST", 12},
    {"WARM_UP_DRILL", 3},
    {"NORMAL_DRILL", 4},
    {"GAME1", 5},
    {"GAME2", 5},
    {"GAME3", 5},
    {"GAME4", 5},
    {"GAME5", 5},
}};

// A line as the file is read: up to and including its LF, at most 999 bytes.
constexpr size_t kMaxLineBytes = 999;

class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}
    // Gives the next line as a view into the bytes: up to and including its LF, or the next 999
    // bytes when no LF comes sooner, or the rest at the end. A 1500-byte line and its LF come out
    // as 999 bytes, then 502. Returns false only once every byte has been given out.
    bool next(std::string_view& line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        const size_t rest = std::min(kMaxLineBytes, m_bytes.size() - m_pos);
        const size_t lf = m_bytes.substr(m_pos, rest).find('\n');
        const size_t n = lf == std::string_view::npos ? rest : lf + 1;
        line = m_bytes.substr(m_pos, n);
        m_pos += n;
        return true;
    }

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

// The type whose keyword the line holds, the first in table order; -1 when none.
int keywordType(std::string_view line)
{
    // The keyword may stand anywhere in the line; a line holding both GAME2 and WARM_UP_DRILL is a
    // warm-up drill, because that comes first in the table.
    for (size_t t = 0; t < kTypes.size(); ++t)
        if (line.find(kTypes[t].keyword) != std::string_view::npos)
            return static_cast<int>(t);
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Past blanks and one sign; `negative` tells the sign.
size_t skipBlanksAndSign(std::string_view v, bool& negative)
{
    size_t i = 0;
    while (i < v.size() && isBlank(v[i]))
        ++i;
    negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
        negative = v[i] == '-';
        ++i;
    }
    return i;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the first significant digit of a decimal number stands: 1 for
// "5", 3 for "123.4", 0 for "0.5", -2 for "0.005", the exponent added. A
// number that does not fit a double is too large when this is positive.
int64_t decimalPlace(std::string_view number)
{
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    // The exponent is read clamped to plus or minus 2^40, so adding it to the digit count cannot
    // overflow.
    const int64_t exponent =
        e == std::string_view::npos ? 0 : coursevalue::leadingInteger(number.substr(e + 1), -(1LL << 40), 1LL << 40);
    const size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    // Leading zeros of the whole part do not count: for "00.05" the whole part becomes empty and
    // the fraction's single leading zero gives -1.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    if (!whole.empty())
        return static_cast<int64_t>(whole.size()) + exponent;
    const size_t zeros = fraction.find_first_not_of('0');
    return -static_cast<int64_t>(zeros == std::string_view::npos ? fraction.size() : zeros) + exponent;
}

// The parse of one file: values as Mac OS Roman, cut to their fields.
class Parser {
public:
    // Whether the whole file is valid UTF-8 is decided once; only then are values converted,
    // otherwise their bytes are kept as they are.
    explicit Parser(std::string_view bytes) : m_lines(bytes), m_utf8(isValidUtf8(bytes)) {}

    CourseDef run()
    {
        CourseDef def;
        std::string_view line;
        // The activity count is checked before each line, so nothing after the hundredth activity
        // is read.
        while (def.count() < kMaxActivities && m_lines.next(line)) {
            // The slash test applies only to lines searched for a keyword; value lines are taken
            // by count below, so a value line beginning with '/' still counts.
            if (!line.empty() && line.front() == '/')
                continue;
            const int type = keywordType(line);
            if (type < 0)
                continue;
            std::vector<std::string_view> values;
            for (int i = 0; i < kTypes[static_cast<size_t>(type)].valueLines && m_lines.next(line); ++i)
                values.push_back(coursevalue::quoted(line));
            if (static_cast<int>(values.size()) < kTypes[static_cast<size_t>(type)].valueLines)
                break;  // the file ended inside the activity: it is dropped
            def.activities.push_back(fill(static_cast<ActivityType>(type), values));
        }
        return def;
    }

private:
    // Cuts to field - 1 bytes after any conversion, leaving room for the terminator the field
    // counts: a 100-byte title keeps 80 bytes.
    std::string text(std::string_view value, size_t field) const
    {
        std::string bytes = m_utf8 ? utf8ToMacRomanLossy(value) : std::string(value);
        if (bytes.size() > field - 1)
            bytes.resize(field - 1);
        return bytes;
    }

    // v holds exactly the type's value count, which run checks, so the fixed indexes stay in
    // range: up to v[11] for the forced speed test, v[4] for games.
    Activity fill(ActivityType type, const std::vector<std::string_view>& v) const
    {
        Activity a;
        a.type = type;
        a.title = text(v[0], kTitleField);
        a.description = text(v[1], kDescriptionField);
        switch (type) {
        case ActivityType::ReadingTips:
            a.tipsFile = text(v[2], kTipsFileField);
            break;
        case ActivityType::DetermineBrs:
        case ActivityType::SelfPacedTest:
            a.testSet = text(v[2], kNameField);
            a.storyPart = text(v[3], kNameField);
            break;
        case ActivityType::ForceSpeedTest:
            for (size_t i = 0; i < a.names.size(); ++i)
                a.names[i] = text(v[2 + i], kNameField);
            // Values are compared exactly as quoted, case and blanks included: any text other than
            // RELATIVE_SPEED gives type 1, and any unit other than WPM or CPS gives 2.
            a.speedType = v[6] == "RELATIVE_SPEED" ? 0 : 1;
            a.speedFactor = coursevalue::leadingReal(v[7]);
            a.forceToCharacters = v[8] == "TRUE" ? 1 : 0;
            a.speed = static_cast<int32_t>(coursevalue::leadingInteger(v[9], INT32_MIN, INT32_MAX));
            a.speedUnit = v[10] == "WPM" ? 0 : v[10] == "CPS" ? 1 : 2;
            a.lastNumber = static_cast<int32_t>(coursevalue::leadingInteger(v[11], INT32_MIN, INT32_MAX));
            break;
        case ActivityType::WarmupDrill:
            a.drillName = text(v[2], kNameField);
            break;
        case ActivityType::NormalDrill:
            a.drillSet = text(v[2], kNameField);
            a.drillName = text(v[3], kNameField);
            break;
        default:  // the games
            a.gameText = text(v[2], kNameField);
            a.colors = v[3] == "BLACK_ON_WHITE" ? 1 : 2;
            // Numbers saturate to their field's type, so a level of 40000 is stored as 32767.
            a.level = static_cast<int16_t>(coursevalue::leadingInteger(v[4], INT16_MIN, INT16_MAX));
            break;
        }
        return a;
    }

    LineReader m_lines;
    bool m_utf8;
};

}  // namespace

std::string_view activityKeyword(ActivityType type)
{
    const auto t = static_cast<size_t>(type);
    // Outside the table the keyword is empty and activityValueLines gives 0.
    return t < kTypes.size() ? kTypes[t].keyword : std::string_view();
}

int activityValueLines(ActivityType type)
{
    const auto t = static_cast<size_t>(type);
    return t < kTypes.size() ? kTypes[t].valueLines : 0;
}

int Activity::gameNumber() const
{
    const int t = static_cast<int>(type);
    // Game types are consecutive, so Game3 (8) gives 8 - 6 + 1 = 3.
    return t >= static_cast<int>(ActivityType::Game1) && t <= static_cast<int>(ActivityType::Game5)
               ? t - static_cast<int>(ActivityType::Game1) + 1
               : 0;
}

namespace coursevalue {

std::string_view quoted(std::string_view line)
{
    // The result is a view into line and lives only as long as the line's bytes.
    const size_t open = line.find('"');
    if (open == std::string_view::npos)
        return {};
    const size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return line.substr(open + 1, close - open - 1);
}

float leadingReal(std::string_view value)
{
    bool negative = false;
    const size_t at = skipBlanksAndSign(value, negative);
    const std::string_view rest = value.substr(at);
    // A number begins with a digit, or a point and a digit: no "inf" or "nan".
    if (rest.empty() || !(isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1]))))
        return 0.0f;
    double d = 0.0;
    // The sign was already skipped, since from_chars takes no leading plus; it is applied at the
    // end instead.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), d, std::chars_format::general);
    // On out of range from_chars leaves d untouched but still reports where the number ended, so
    // the scanned text decides: "1e400" puts its first digit at 401 and becomes DBL_MAX, "1e-400"
    // at -399 and becomes 0.
    if (ec == std::errc::result_out_of_range)
        d = decimalPlace(rest.substr(0, static_cast<size_t>(end - rest.data()))) > 0 ? DBL_MAX : 0.0;
    else if (ec != std::errc())
        return 0.0f;
    // Clamped into the float range before the cast: "1e300" fits a double and becomes FLT_MAX, and
    // "-1e300" gives -FLT_MAX once the sign is applied.
    d = std::min(d, static_cast<double>(FLT_MAX));
    const float f = static_cast<float>(d);
    return negative ? -f : f;
}

int64_t leadingInteger(std::string_view value, int64_t lo, int64_t hi)
{
    bool negative = false;
    const size_t at = skipBlanksAndSign(value, negative);
    size_t end = at;
    // Only the digits right after the sign are taken: "12abc" reads as 12, while "abc" or "-" read
    // as 0.
    while (end < value.size() && isDigit(value[end]))
        ++end;
    if (end == at)
        return 0;
    uint64_t magnitude = 0;
    const auto result = std::from_chars(value.data() + at, value.data() + end, magnitude);
    int64_t v = 0;
    // A magnitude past uint64 or past INT64_MAX saturates by sign before the clamp, so
    // "-99999999999999999999" ends at lo.
    if (result.ec == std::errc::result_out_of_range || magnitude > static_cast<uint64_t>(INT64_MAX))
        v = negative ? INT64_MIN : INT64_MAX;
    else
        v = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return std::clamp(v, lo, hi);
}

}  // namespace coursevalue

CourseDef parseCourse(std::string_view bytes)
{
    return Parser(bytes).run();
}

// --- the courses of a set -----------------------------------------------------------------

std::string Course::setFolder(const std::string& externalFolder, const std::string& setName)
{
    // A name failing isValidName gives no folder, so no path is ever built from it.
    if (!isValidName(setName))
        return {};
    return QorCat::kindFolder(externalFolder, kCoursesFolderName) + setName + "/";
}

std::string Course::coursePath(const std::string& externalFolder, const std::string& setName,
                               const std::string& courseName)
{
    const std::string folder = setFolder(externalFolder, setName);
    // The file name with its suffix is checked as well, not only the set name.
    const std::string file = courseName + "." + kCourseFileSuffix;
    if (folder.empty() || !isValidName(file))
        return {};
    return folder + file;
}

Course::Course(std::string externalFolder, std::string setName)
    : m_external(std::move(externalFolder)), m_setName(std::move(setName))
{
    const std::string folder = setFolder(m_external, m_setName);
    if (folder.empty())
        return;
    QorCat files;
    // The listing gives names and paths in the same order, so m_courses[i] names the file at
    // m_files[i].
    files.generateFileList(folder, kCourseFileSuffix, true);
    m_courses = files.names();
    for (int i = 0; i < files.count(); ++i)
        m_files.push_back(files.getFSRefAtIndex(i));
}

int Course::indexOfEqualString(std::string_view name) const
{
    for (size_t i = 0; i < m_courses.size(); ++i)
        if (m_courses[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string Course::courseAt(int index) const
{
    return index >= 0 && index < count() ? m_courses[static_cast<size_t>(index)] : std::string();
}

const CourseDef& Course::getCourseDef(const std::string& setName, const std::string& courseName, int* status)
{
    if (status)
        *status = fs::kNoErr;
    // A hit returns the cached definition without touching the file or the read count.
    if (m_cached && setName == m_lastSet && courseName == m_lastCourse)
        return m_def;

    // Nothing is cached until the file has been read: a failed open must
    // not serve the previous course's activities under the new names.
    m_cached = false;
    m_def = CourseDef();
    // A course of this object's own set is read from the file its listing
    // found (whose suffix may be in another letter case).
    const int listed = setName == m_setName ? indexOfEqualString(courseName) : -1;
    const std::string path = listed >= 0 ? m_files[static_cast<size_t>(listed)]
                                         : coursePath(m_external, setName, courseName);
    std::string bytes;
    // An empty path means a name that failed the check and reports kBadName without touching the
    // disk; a file longer than kMaxCourseFileBytes is read only that far and parsed as cut.
    const int err = path.empty() ? fs::kBadName
                                 : fs::readFilePrefix(path, bytes, kMaxCourseFileBytes, fs::Links::Follow);
    if (err != fs::kNoErr) {
        if (status)
            *status = err;
        return m_def;
    }
    // Only successful reads are counted; failures leave m_reads unchanged.
    ++m_reads;
    m_def = parseCourse(bytes);
    m_lastSet = setName;
    m_lastCourse = courseName;
    m_cached = true;
    return m_def;
}

}  // namespace qor
