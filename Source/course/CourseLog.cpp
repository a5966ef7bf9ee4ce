/*
 * Keeps one user's course progress in a file of fixed-size records, one per course: set name,
 * course name, a done flag per activity and the activity count. loadLog reads the whole records
 * into m_records; addActivityCourse picks or creates a course's record as m_current, the working
 * copy that setActivityAtIndex, reset, percent and currentActivity use. saveChanges copies
 * m_current back over its record and rewrites the whole file, so loadLog must come first or the
 * file is rewritten without the records it held.
 */
#include "course/CourseLog.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Record.h"

#include <algorithm>

namespace qor {

namespace {

// Names are looked up and stored in this form, Mac OS Roman cut to kMaxNameBytes, so a lookup
// matches the bytes a record holds.
std::string storedName(const std::string& utf8)
{
    std::string bytes = utf8ToMacRomanLossy(utf8);
    if (bytes.size() > CourseActivitiesInfo::kMaxNameBytes)
        bytes.resize(CourseActivitiesInfo::kMaxNameBytes);
    return bytes;
}

bool sameCourse(const CourseActivitiesInfo& a, const CourseActivitiesInfo& b)
{
    return a.courseSet == b.courseSet && a.course == b.course;
}

}  // namespace

std::string CourseActivitiesInfo::encode() const
{
    // Each name goes in a field of kMaxNameBytes + 1 bytes, one more than a stored name can hold;
    // the done flags follow as single bytes, then the count as a 32-bit integer.
    RecordWriter w(kSize);
    w.str(0, kMaxNameBytes + 1, courseSet);
    w.str(kNameField, kMaxNameBytes + 1, course);
    for (size_t i = 0; i < activitiesDone.size(); ++i)
        w.u8(kDoneOffset + i, activitiesDone[i] ? 1 : 0);
    w.i32(kCountOffset, numActivites);
    return w.toString();
}

CourseActivitiesInfo CourseActivitiesInfo::decode(std::string_view bytes)
{
    RecordReader r(bytes);
    CourseActivitiesInfo info;
    info.courseSet = r.str(0, kMaxNameBytes + 1);
    info.course = r.str(kNameField, kMaxNameBytes + 1);
    for (size_t i = 0; i < info.activitiesDone.size(); ++i)
        info.activitiesDone[i] = r.u8(kDoneOffset + i) ? 1 : 0;
    info.numActivites = r.i32(kCountOffset);
    return info;
}

int CourseActivitiesInfo::doneCount() const
{
    return static_cast<int>(std::count_if(activitiesDone.begin(), activitiesDone.end(), [](uint8_t b) { return b != 0; }));
}

CourseLog::CourseLog(std::string userFolder) : m_userFolder(std::move(userFolder)) {}

std::string CourseLog::path() const
{
    return m_userFolder.empty() ? std::string() : fs::joinPath(m_userFolder, kCourseLogFileName);
}

bool CourseLog::loadLog()
{
    m_records.clear();
    m_readOnly = false;
    // With no user folder nothing is loaded, and saveChanges refuses to write.
    if (m_userFolder.empty())
        return false;
    std::string bytes;
    const int err = fs::readFile(path(), bytes, kMaxCourseLogBytes, fs::Links::Refuse);
    // A missing file is a user with no progress yet: an empty list and success.
    if (err == fs::kFileNotFound)
        return true;
    if (err != fs::kNoErr) {
        // Read-only keeps saveChanges from replacing a file that could not be read.
        m_readOnly = true;
        logLine("CourseActivityLog of " + m_userFolder + " could not be read (" + std::to_string(err) +
                "); it is kept as it is and the progress of this session is not saved");
        return false;
    }
    // Only whole records are decoded; a trailing partial record is dropped and is gone after the
    // next save.
    const size_t whole = bytes.size() / CourseActivitiesInfo::kSize;
    for (size_t i = 0; i < whole; ++i)
        m_records.push_back(CourseActivitiesInfo::decode(
            std::string_view(bytes).substr(i * CourseActivitiesInfo::kSize, CourseActivitiesInfo::kSize)));
    if (bytes.size() % CourseActivitiesInfo::kSize != 0)
        logLine("CourseActivityLog of " + m_userFolder + ": a last record cut short is left out");
    return true;
}

void CourseLog::storeCurrent()
{
    if (!m_hasCurrent)
        return;
    // Only an existing record is replaced; a current course with no record in the list is not
    // added here.
    for (CourseActivitiesInfo& r : m_records)
        if (sameCourse(r, m_current)) {
            r = m_current;
            return;
        }
}

bool CourseLog::saveChanges()
{
    if (m_userFolder.empty() || m_readOnly)
        return false;
    storeCurrent();
    std::string bytes;
    for (const CourseActivitiesInfo& r : m_records)
        if (!r.isEmpty())
            bytes += r.encode();
    return fs::writeFileAtomic(path(), bytes) == fs::kNoErr;
}

bool CourseLog::addActivityCourse(const std::string& course, const std::string& setName, int size)
{
    // The previous course's marks are written first, since m_current is about to be replaced.
    saveChanges();
    CourseActivitiesInfo wanted;
    wanted.courseSet = storedName(setName);
    wanted.course = storedName(course);
    wanted.numActivites = size;
    auto found = std::find_if(m_records.begin(), m_records.end(),
                              [&](const CourseActivitiesInfo& r) { return sameCourse(r, wanted); });
    if (found == m_records.end()) {
        m_records.push_back(wanted);
        found = m_records.end() - 1;
    } else if (size > 0) {
        found->numActivites = size;
    }
    m_current = *found;
    m_hasCurrent = true;
    return true;
}

bool CourseLog::setActivityAtIndex(int index)
{
    // An index out of range changes nothing; a valid mark is saved at once.
    if (index < 0 || index >= static_cast<int>(m_current.activitiesDone.size()))
        return false;
    m_current.activitiesDone[static_cast<size_t>(index)] = 1;
    return saveChanges();
}

bool CourseLog::getActivityAtIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(m_current.activitiesDone.size()) &&
           m_current.activitiesDone[static_cast<size_t>(index)] != 0;
}

double CourseLog::percent() const
{
    const int count = m_current.numActivites;
    if (count <= 0)
        return 0.0;
    const auto& done = m_current.activitiesDone;
    // Only flags below the count are counted, and the division is integer: 2 of 3 done gives 66.0.
    const auto end = done.begin() + std::min<size_t>(static_cast<size_t>(count), done.size());
    const int marked = static_cast<int>(std::count_if(done.begin(), end, [](uint8_t b) { return b != 0; }));
    return static_cast<double>(marked * 100 / count);
}

bool CourseLog::reset()
{
    m_current.activitiesDone.fill(0);
    return saveChanges();
}

int CourseLog::currentActivity() const
{
    for (size_t i = 0; i < m_current.activitiesDone.size(); ++i)
        if (!m_current.activitiesDone[i])
            return static_cast<int>(i);
    // When every flag is set the answer is 0.
    return 0;
}

}  // namespace qor
