// Drill sets: any bytes parse without reading outside them; what was read
// writes a file that reads back to the same drills, whose counts say what
// they hold, and whose names stay within their fields.
#include "drills/DrillSessionFiles.h"
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bool complete = false;
    std::vector<Drill> drills = parseDrillSet(bytes, &complete);
    size_t expected = 0;
    for (const Drill& d : drills) {
        CHECK(d.name.size() <= 80);
        expected += Drill::kHeaderSize + d.sessions.size() * DrillSession::kSize;
        for (const DrillSession& s : d.sessions) {
            CHECK(s.textSet.size() <= 80 && s.text.size() <= 80 && s.optionSet.size() <= 80 && s.option.size() <= 80);
            CHECK(s.raw.size() == DrillSession::kSize);
        }
    }
    CHECK(expected <= bytes.size());
    CHECK(!complete || expected == bytes.size());

    std::string written = encodeDrillSet(drills);
    CHECK(written.size() == expected);
    bool again = false;
    std::vector<Drill> back = parseDrillSet(written, &again);
    CHECK(again);
    CHECK(back.size() == drills.size());
    for (size_t i = 0; i < back.size(); ++i) {
        CHECK(back[i].sessions.size() == drills[i].sessions.size());
        CHECK(back[i].name == drills[i].name.substr(0, Drill::kMaxNameBytes));
    }
    CHECK(encodeDrillSet(back) == written);
    return 0;
}
