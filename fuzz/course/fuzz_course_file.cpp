// Course files: any bytes parse into at most 100 activities whose values
// stay within their fields and whose types are the keywords'; parsing
// what the file holds after its first line gives no more activities than
// the whole; and a course written back from what was parsed parses to
// the same activities.
#include "course/Course.h"
#include "FuzzCheck.h"

#include <string>

using namespace qor;

namespace {

std::string line(const std::string& v)
{
    return "\"" + v + "\"\n";
}

// The activity as a course file writes it (values without quotes or line ends).
std::string write(const Activity& a)
{
    std::string out = std::string(activityKeyword(a.type)) + "\n" + line(a.title) + line(a.description);
    switch (a.type) {
    case ActivityType::ReadingTips:
        return out + line(a.tipsFile);
    case ActivityType::DetermineBrs:
    case ActivityType::SelfPacedTest:
        return out + line(a.testSet) + line(a.storyPart);
    case ActivityType::ForceSpeedTest:
        return out + line(a.names[0]) + line(a.names[1]) + line(a.names[2]) + line(a.names[3]) +
               line(a.speedType == 0 ? "RELATIVE_SPEED" : "EXPLICIT") + line("1") +
               line(a.forceToCharacters ? "TRUE" : "FALSE") + line(std::to_string(a.speed)) +
               line(a.speedUnit == 0 ? "WPM" : a.speedUnit == 1 ? "CPS" : "CPM") + line(std::to_string(a.lastNumber));
    case ActivityType::WarmupDrill:
        return out + line(a.drillName);
    case ActivityType::NormalDrill:
        return out + line(a.drillSet) + line(a.drillName);
    default:
        return out + line(a.gameText) + line(a.colors == 1 ? "BLACK_ON_WHITE" : "OTHER") + line(std::to_string(a.level));
    }
}

bool clean(const std::string& v)
{
    return v.find('"') == std::string::npos && v.find('\n') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CourseDef def = parseCourse(bytes);
    CHECK(def.count() >= 0 && def.count() <= kMaxActivities);
    bool writable = true;
    for (const Activity& a : def.activities) {
        const int t = static_cast<int>(a.type);
        CHECK(t >= 0 && t < kActivityTypeCount);
        CHECK(a.title.size() < kTitleField && a.description.size() < kDescriptionField);
        CHECK(a.tipsFile.size() < kTipsFileField);
        CHECK(a.testSet.size() < kNameField && a.storyPart.size() < kNameField);
        CHECK(a.drillSet.size() < kNameField && a.drillName.size() < kNameField && a.gameText.size() < kNameField);
        for (const std::string& n : a.names)
            CHECK(n.size() < kNameField);
        CHECK(a.speedUnit >= 0 && a.speedUnit <= 2 && (a.colors == 1 || a.colors == 2));
        CHECK(a.speedType == 0 || a.speedType == 1);
        writable = writable && a.title.find('\n') == std::string::npos;
        for (const std::string* v : {&a.title, &a.description, &a.tipsFile, &a.testSet, &a.storyPart, &a.drillSet,
                                     &a.drillName, &a.gameText, &a.names[0], &a.names[1], &a.names[2], &a.names[3]})
            writable = writable && clean(*v);
    }

    const size_t lf = bytes.find('\n');
    if (lf != std::string::npos)
        CHECK(parseCourse(std::string_view(bytes).substr(lf + 1)).count() <= kMaxActivities);

    // Values of plain ASCII read back the same when written out again (a
    // value cannot hold a quote or a line end, and Mac OS Roman bytes of a
    // UTF-8 file would be converted twice).
    bool ascii = true;
    for (unsigned char c : bytes)
        ascii = ascii && c < 0x80;
    if (writable && ascii) {
        std::string again;
        for (const Activity& a : def.activities)
            again += write(a);
        const CourseDef back = parseCourse(again);
        CHECK(back.count() == def.count());
        for (int i = 0; i < def.count(); ++i) {
            const Activity& x = def.activities[static_cast<size_t>(i)];
            const Activity& y = back.activities[static_cast<size_t>(i)];
            CHECK(x.type == y.type && x.title == y.title && x.description == y.description);
            CHECK(x.tipsFile == y.tipsFile && x.testSet == y.testSet && x.storyPart == y.storyPart);
            CHECK(x.drillSet == y.drillSet && x.drillName == y.drillName && x.gameText == y.gameText);
            CHECK(x.level == y.level && x.colors == y.colors && x.speed == y.speed && x.speedUnit == y.speedUnit);
        }
    }
    return 0;
}
