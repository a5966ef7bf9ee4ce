// The course progress log: any file in a reader's folder loads its whole
// records only, names within their fields; a mark saves a file of whole
// records, each with a mark, that loads back to the same marks.
#include "base/Files.h"
#include "base/TempFolder.h"
#include "course/CourseLog.h"
#include "FuzzCheck.h"

#include <string>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder;
    const std::string user = folder.path() + "/";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CHECK(fs::writeFileAtomic(user + kCourseLogFileName, bytes) == fs::kNoErr);

    CourseLog log(user);
    CHECK(log.loadLog());
    CHECK(log.records().size() == size / CourseActivitiesInfo::kSize);
    for (const CourseActivitiesInfo& r : log.records())
        CHECK(r.courseSet.size() <= CourseActivitiesInfo::kMaxNameBytes &&
              r.course.size() <= CourseActivitiesInfo::kMaxNameBytes);

    const int index = size > 0 ? data[0] % 100 : 0;
    log.addActivityCourse("Fuzzed", "# Set", 1 + index);
    CHECK(log.percent() >= 0 && log.percent() <= 100);
    CHECK(log.setActivityAtIndex(index));

    std::string saved;
    CHECK(fs::readFile(user + kCourseLogFileName, saved, 1u << 24) == fs::kNoErr);
    CHECK(saved.size() % CourseActivitiesInfo::kSize == 0);
    CourseLog back(user);
    CHECK(back.loadLog());
    for (const CourseActivitiesInfo& r : back.records())
        CHECK(!r.isEmpty());
    back.addActivityCourse("Fuzzed", "# Set", 1);
    CHECK(back.getActivityAtIndex(index));
    CHECK(back.activities() == log.activities());
    return 0;
}
