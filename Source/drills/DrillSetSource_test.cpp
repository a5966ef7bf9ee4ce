/*
 * Tests that a drill set text parses into the expected fields and re-encodes its drills in list
 * order, and that each reading rule refuses a bad text with its line number and reason. The
 * refusal test builds most cases from a shared set header and a known-good session line, changes
 * one thing in each, and matches the message by substring.
 */
#include "drills/DrillSetSource.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// The drills are written Zeta before alpha so the encoded order can show the sort; the second
// drill carries an explicit cps speed and a speech field.
const char* const kSource = R"(; two drills, written out of order
set = # Speed Drills

[Zeta Climb]
session = # Phrase Reading Drills | 01 Night Sky | # Standard Options | Two words, 300 wpm | relative 1.25
session = # Phrase Reading Drills | 02 Harbor | # Standard Options | Phrases, 350 wpm | relative 1.5 characters

[alpha start]
session = Pictures | Zigzag | # Standard Options | Single words | explicit 20 cps | speech 14
)";

TEST(DrillSetSource, ReadsDrillsSessionsAndSpeeds)
{
    DrillSetSource set;
    std::string error;
    ASSERT_TRUE(parseDrillSetSource(kSource, set, error)) << error;
    EXPECT_EQ(set.setName, "# Speed Drills");
    ASSERT_EQ(set.drills.size(), 2u);
    const Drill& zeta = set.drills[0];
    EXPECT_EQ(zeta.name, "Zeta Climb");
    ASSERT_EQ(zeta.sessions.size(), 2u);
    EXPECT_EQ(zeta.sessions[0].textSet, "# Phrase Reading Drills");
    EXPECT_EQ(zeta.sessions[0].text, "01 Night Sky");
    EXPECT_EQ(zeta.sessions[0].option, "Two words, 300 wpm");
    EXPECT_EQ(zeta.sessions[0].speedType, 0);
    EXPECT_EQ(zeta.sessions[0].factor, 1.25);
    EXPECT_FALSE(zeta.sessions[0].forceToChars);
    EXPECT_TRUE(zeta.sessions[1].forceToChars);
    // This session has no speech field, so it keeps what DrillSession::makeNew gave it.
    EXPECT_EQ(zeta.sessions[1].speechSpeed, 11) << "the editor's default";
    const DrillSession& cps = set.drills[1].sessions[0];
    EXPECT_EQ(cps.speedType, 1);
    EXPECT_EQ(cps.speed, 20);
    // cps is the second entry of the parser's unit list, index 1.
    EXPECT_EQ(cps.unit, 1);
    EXPECT_EQ(cps.speechSpeed, 14);

    // The file lists the drills as the list sorts them.
    auto drills = parseDrillSet(encodeDrillSetSource(set));
    ASSERT_EQ(drills.size(), 2u);
    EXPECT_EQ(drills[0].name, "alpha start");
    EXPECT_EQ(drills[1].sessions[1].factor, 1.5);
}

TEST(DrillSetSource, RefusesWhatCannotShip)
{
    const std::string set = "set = S\n[D]\n";
    const std::string good = "session = T | t | O | o | relative 1.0\n";
    struct Case {
        std::string text;
        const char* error;
    };
    // Each expected string only has to appear in the message, so a case may check the line number,
    // the start of the reason, or both.
    const Case cases[] = {
        {"[D]\n" + good, "line 1: \"set = NAME\" comes before the first drill"},
        {"set = a/b\n", "line 1: the set name \"a/b\""},
        {set, "line 2: the last drill has no session"},
        {set + "[E]\n" + good, "line 3: the drill before this one has no session"},
        {set + good + "[d]\n" + good, "line 4: a second drill named \"d\""},
        {set + "session = T | t | O | o\n", "line 3: a session is TEXT SET"},
        {set + "session = T | | O | o | relative 1\n", "line 3: a name is empty"},
        {set + "session = T | t\xE2\x98\x83 | O | o | relative 1\n", "has a character Mac OS Roman lacks"},
        {set + "session = T | " + std::string(80, 'x') + " | O | o | relative 1\n", "is longer than 79 bytes"},
        {set + "session = T | t | O | o | relative 0\n", "line 3: the factor \"0\""},
        {set + "session = T | t | O | o | relative nan\n", "the factor \"nan\""},
        {set + "session = T | t | O | o | relative 1,5\n", "the factor \"1,5\""},
        {set + "session = T | t | O | o | explicit 0 wpm\n", "is no explicit speed"},
        {set + "session = T | t | O | o | explicit 250 wps\n", "is no explicit speed"},
        {set + "session = T | t | O | o | fast\n", "is no speed"},
        {set + "session = T | t | O | o | relative 1 | speech 21\n", "speech N"},
        {set + good + "speed = 3\n", "line 4: unknown key \"speed\""},
        {"set = S\nset = T\n", "line 2: a second \"set\" line"},
        {"; nothing\n", "no \"set = NAME\" line"},
        {"set = S\n", "the set holds no drill"},
        {set + good + "[unclosed\n", "line 4: a drill name is written [like this]"},
    };
    // A fresh out and error for every case, because a failed parse leaves out partly filled.
    for (const Case& c : cases) {
        DrillSetSource out;
        std::string error;
        EXPECT_FALSE(parseDrillSetSource(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nfor: " << c.text;
    }
}

}  // namespace
}  // namespace qor
