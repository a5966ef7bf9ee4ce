#pragma once
// The course progress log: which activities of which courses a reader has
// done. The file "CourseActivityLog" in the reader's folder is a plain
// sequence of 264-byte records, one per course worked on, little-endian:
//
//      0  courseSet      char[80]  Mac OS Roman, zero-terminated, at most 78 bytes
//     80  course         char[80]  the same
//    160  activitiesDone 100 bytes one per activity index: 1 done, 0 not
//    260  numActivites   s32       the course's activity count when it was last selected
//
// One record is the current course's; a mark is saved at once, so no mark
// is lost however the application ends. A save writes every record with at
// least one activity done, whole and atomically (a course without marks
// leaves the file). A last record cut short is left out, and names always
// end inside their fields. A file that cannot be read whole is never
// written over: the log then works in memory only, as it does without a
// reader.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

inline constexpr const char* kCourseLogFileName = "CourseActivityLog";

struct CourseActivitiesInfo {
    static constexpr size_t kSize = 264;
    static constexpr size_t kNameField = 80;
    static constexpr size_t kMaxNameBytes = 78;
    static constexpr size_t kDoneOffset = 160;
    static constexpr size_t kCountOffset = 260;

    std::string courseSet;  // Mac OS Roman
    std::string course;     // Mac OS Roman
    std::array<uint8_t, 100> activitiesDone{};
    int32_t numActivites = 0;

    std::string encode() const;
    // A record from kSize bytes (names cut at their terminator and to
    // kMaxNameBytes; any non-zero done byte reads as 1).
    static CourseActivitiesInfo decode(std::string_view bytes);

    int doneCount() const;
    bool isEmpty() const { return doneCount() == 0; }
};

class CourseLog {
public:
    // The log of the reader whose folder is `userFolder` (ending in "/");
    // an empty folder means no reader: the log works in memory only.
    explicit CourseLog(std::string userFolder);

    // Reads the file. True when it was read, or is not there yet (the list
    // is then empty); false without a reader or when it could not be read
    // (it is then never written).
    bool loadLog();
    // Saves, then makes the course (names UTF-8) the current one: its
    // record, or a new record with `size` activities. A record that exists
    // takes `size` as its count, so a course that has grown or shrunk since
    // shows its true progress; a size of 0 or less (the course could not be
    // read) keeps the stored count.
    bool addActivityCourse(const std::string& course, const std::string& setName, int size);
    // Writes the records that have a mark. False without a reader, when
    // the file may not be written over, or when the write failed.
    bool saveChanges();

    // Marks an activity of the current course done and saves. An index
    // outside 0-99 changes nothing (false).
    bool setActivityAtIndex(int index);
    bool getActivityAtIndex(int index) const;
    // The marks among the course's activities x 100 / its count,
    // truncated, within 0-100; 0 for a count of 0 or less.
    double percent() const;
    // Clears the current course's marks and saves.
    bool reset();
    // The first activity not done; 0 when all 100 are.
    int currentActivity() const;
    // The number of activities done.
    int activities() const { return m_current.doneCount(); }

    const CourseActivitiesInfo& current() const { return m_current; }
    const std::vector<CourseActivitiesInfo>& records() const { return m_records; }
    std::string path() const;
    // True when the last load found the file unreadable (it is kept as it is).
    bool readOnly() const { return m_readOnly; }

private:
    void storeCurrent();

    std::string m_userFolder;
    std::vector<CourseActivitiesInfo> m_records;
    CourseActivitiesInfo m_current;
    bool m_hasCurrent = false;  // a course was selected: m_current stands for its record
    bool m_readOnly = false;
};

// The largest log read (some 60,000 courses); a larger file is not read
// and never written over.
inline constexpr size_t kMaxCourseLogBytes = 16u << 20;

}  // namespace qor
