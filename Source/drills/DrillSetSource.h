#pragma once
// The readable text form of the drill sets that ship with the system
// (Resources/content/drills/*.txt), from which qor_make_drill_sets writes
// the set files "Drills/<set>.db".
//
//     ; a comment
//     set = # Speed Drills
//     [Level 1: Steady Pace]                       a drill
//     session = TEXT SET | TEXT | OPTION SET | OPTION | SPEED [| speech N]
//
// SPEED is "relative F" (the reader's base reading speed times F),
// "relative F characters" (the same, timed by characters), or
// "explicit N wpm" (or cps, cpm). A picture sequence is a session like any
// other: its text names the sequence, and its option and speed are not
// used when it runs. "speech N" (1-20, else 11) is the speech speed of a
// spoken run.
//
// Everything is checked as it is read, so a typo cannot ship: every name
// fits its 79-byte Mac OS Roman field, a factor is a number above 0 and at
// most 10, an explicit speed is a valid speed, a drill has a session and a
// name no other drill of the set has (ignoring letter case).

#include "drills/DrillSessionFiles.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct DrillSetSource {
    std::string setName;        // UTF-8
    std::vector<Drill> drills;  // in the order written; names Mac OS Roman
};

// Parses one text. False with `error` ("line N: reason") on the first
// problem.
bool parseDrillSetSource(std::string_view text, DrillSetSource& out, std::string& error);

// The bytes of the set's file, its drills in the order a list shows them.
std::string encodeDrillSetSource(const DrillSetSource& set);

}  // namespace qor
