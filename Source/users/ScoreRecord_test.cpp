/*
 * Checks three things: the scoring rule against site requirements, the dictionary round trip of a
 * record, and how the user administration logs and queries scores through a ScoreStore. A fake
 * store keeps the records in memory and answers a fixed base speed, and a fake clock fixes the
 * logged time. The administration object reaches both only through the setters called before a
 * user is chosen.
 */
#include "users/ScoreRecord.h"

#include "base/Clock.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Builds a record with zero time and empty option names, which the record comparisons below rely
// on.
ScoreRecord score(int speed, int percent, bool selfPaced, std::string name = "Story",
                  std::string set = "Set")
{
    ScoreRecord r;
    r.speed = speed;
    r.percent = percent;
    r.normalMode = selfPaced;
    r.name = std::move(name);
    r.setName = std::move(set);
    return r;
}

TEST(ScoreValidity, AgainstTheSiteRequirements)
{
    BrsRequirements defaults;  // low 20, high 1500, 75 %
    BrsRequirements none;
    none.bExcludeLowSpeed = none.bExcludeHighSpeed = none.bRequirePercent = 0;
    // With highSpeed 0 and the high-speed flag still on, every positive speed is above the limit,
    // so a score of 100 wpm fails.
    BrsRequirements highZero = defaults;  // a file without "HighSpeedKey"
    highZero.highSpeed = 0;
    BrsRequirements flagHighBytes = defaults;  // flags count by their lowest byte
    // The test expects a flag value of 0x100 to count as off, so 1600 wpm passes despite the 1500
    // limit.
    flagHighBytes.bExcludeHighSpeed = 0x100;

    struct Case {
        const char* what;
        ScoreRecord s;
        const BrsRequirements& brs;
        bool valid;
    };
    // With no requirements, only self-pacing and a percent other than -1 still matter. The speed
    // of -5 fails because it compares as an unsigned value far above 1500.
    const Case cases[] = {
        {"ordinary", score(300, 80, true), defaults, true},
        {"forced-speed never counts", score(300, 100, false), defaults, false},
        {"forced-speed never counts, no requirements", score(300, 100, false), none, false},
        {"cancelled", score(300, -1, true), defaults, false},
        {"cancelled, no requirements", score(300, -1, true), none, false},
        {"percent below", score(300, 74, true), defaults, false},
        {"percent at", score(300, 75, true), defaults, true},
        {"speed below", score(19, 90, true), defaults, false},
        {"speed at low", score(20, 90, true), defaults, true},
        {"speed at high", score(1500, 90, true), defaults, true},
        {"speed above", score(1600, 90, true), defaults, false},
        {"negative speed is huge unsigned", score(-5, 90, true), defaults, false},
        {"no requirements", score(5000, 1, true), none, true},
        {"high speed 0: everything too fast", score(100, 90, true), highZero, false},
        {"flag with only high bits is off", score(1600, 90, true), flagHighBytes, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidScore(c.s, c.brs), c.valid) << c.what;
}

TEST(ScoreRecordPlist, KeysAndNames)
{
    // The name holds one non-ASCII Mac OS Roman byte and the set name holds 100 bytes. Together
    // they exercise both the encoding and the 79-byte cut.
    ScoreRecord r = score(250, 80, true, "Caf\x8E", std::string(100, 's'));
    r.seconds = 123.5;
    r.option = "Opt";
    PlistValue d = scoreToPlist(r);
    EXPECT_EQ(d.find("SpeedValue")->toInt(), 250);
    EXPECT_EQ(d.find("PercentComp")->toInt(), 80);
    EXPECT_EQ(d.find("Seconds")->toReal(), 123.5);
    EXPECT_EQ(d.find("Name")->toString(), "Caf\xC3\xA9");  // UTF-8 in the file
    EXPECT_EQ(d.find("SetName")->toString(), std::string(79, 's'));
    EXPECT_EQ(d.find("PreSetOptionSet")->toString(), "");
    EXPECT_EQ(d.find("PreSetOption")->toString(), "Opt");
    EXPECT_TRUE(d.find("NormalMode")->toBool());

    ScoreRecord back;
    ASSERT_TRUE(scoreFromPlist(d, back));
    // The round trip gives back the original record except for the set name, which was cut when
    // written.
    ScoreRecord expected = r;
    expected.setName = std::string(79, 's');
    EXPECT_EQ(back, expected);

    // A character Mac OS Roman lacks becomes "?"; the rest of the name stays.
    d.set("Name", PlistValue::string("Story \xD0\x96"));
    ASSERT_TRUE(scoreFromPlist(d, back));
    EXPECT_EQ(back.name, "Story ?");
    // A value that is not a dictionary is refused.
    EXPECT_FALSE(scoreFromPlist(PlistValue::integer(3), back));
}

// Returns the same list whatever the user, and records each user asked about. Only "Bob" has a
// base reading speed, 321.
class FakeScores final : public ScoreStore {
public:
    std::vector<ScoreRecord> scores(const std::string& user) override
    {
        asked.push_back(user);
        return list;
    }
    bool addScore(const std::string& user, const ScoreRecord& s) override
    {
        asked.push_back(user);
        list.push_back(s);
        return true;
    }
    int currentBRS(const std::string& user) override { return user == "Bob" ? 321 : 0; }

    std::vector<ScoreRecord> list;
    std::vector<std::string> asked;
};

TEST(ScoreQueries, TheCurrentReadersScores)
{
    testing_site::Site s;
    FakeScores store;
    FakeClock clock;
    // Every score logged below takes this wall time, which is why both records expect seconds of
    // 1000.0.
    clock.setWall(1000.0);
    s.admin->setScoreStore(&store);
    s.admin->setClock(&clock);
    ASSERT_TRUE(s.admin->setTheUser("Bob"));

    EXPECT_FALSE(s.admin->lastScoreValid());
    // Percent comes before speed in the logging call: 80 percent at 300 wpm gives speed 300 and
    // percent 80.
    ASSERT_TRUE(s.admin->logSelfScorePercent(80, 300, "Set 1", "Level 03 Story"));
    ASSERT_TRUE(s.admin->logForcedScorePercent(90, 600, "Set 1", "Other", "Opts", "Fast"));
    ASSERT_EQ(store.list.size(), 2u);
    EXPECT_EQ(store.list[0], (ScoreRecord{300, 80, 1000.0, "Level 03 Story", "Set 1", "", "", true}));
    EXPECT_EQ(store.list[1], (ScoreRecord{600, 90, 1000.0, "Other", "Set 1", "Opts", "Fast", false}));
    EXPECT_EQ(store.asked[0], "Bob");

    // testTaken needs the full story name and the same set, so "Oth" and "Set 2" both miss.
    // isValidFromPartial accepts "Level 03", which is only part of the logged story name.
    EXPECT_TRUE(s.admin->testTaken("Other", "Set 1"));
    EXPECT_FALSE(s.admin->testTaken("Other", "Set 2"));
    EXPECT_FALSE(s.admin->testTaken("Oth", "Set 1"));
    EXPECT_TRUE(s.admin->isValidFromPartial("Level 03", "Set 1"));
    EXPECT_FALSE(s.admin->isValidFromPartial("Oth", "Set 1"));  // forced-speed
    EXPECT_FALSE(s.admin->lastScoreValid());                    // the forced-speed one
    EXPECT_EQ(s.admin->getCurrentBRS(), 321);
    EXPECT_EQ(s.admin->getCurrentBRSFromUser("Carl"), 0);

    // The site's requirements in force are the ones the store reads.
    BrsRequirements strict;
    strict.requiredPercent = 85;
    // Raising the required percentage to 85 makes the 80 percent score stop counting. The query
    // therefore uses requirements saved after the score was logged.
    ASSERT_TRUE(s.site->saveBRSValues(strict));
    EXPECT_FALSE(s.admin->isValidFromPartial("Level 03", "Set 1"));
}

// Names of up to 255 bytes come in; the store keeps 79. A question with the
// long names must find the score logged with them.
TEST(ScoreQueries, NamesCompareAsTheStoreCutsThem)
{
    testing_site::Site s;
    FakeScores store;
    s.admin->setScoreStore(&store);
    ASSERT_TRUE(s.admin->setTheUser("Bob"));
    // The story is 129 bytes and the set is 90, so both are stored cut to 79.
    const std::string story = "Level 03 " + std::string(120, 'x');
    const std::string set = std::string(90, 'S');
    ASSERT_TRUE(s.admin->logSelfScorePercent(80, 300, set, story));
    ASSERT_EQ(store.list[0].name.size(), ScoreRecord::kMaxNameBytes);

    struct Case {
        const char* what;
        std::string story, set;
        bool taken;
    };
    const Case cases[] = {
        {"the names as given", story, set, true},
        {"the names as stored", story.substr(0, 79), set.substr(0, 79), true},
        {"a difference past byte 79 is not kept", story + "y", set + "T", true},
        {"a difference within 79 bytes is", story.substr(0, 78) + "y", set, false},
        {"another set", story, "Set", false},
    };
    // The one logged score is self-paced at 80 percent and passes the default requirements, so its
    // validity follows whether the names match.
    for (const Case& c : cases) {
        EXPECT_EQ(s.admin->testTaken(c.story, c.set), c.taken) << c.what;
        EXPECT_EQ(s.admin->isValidFromPartial(c.story, c.set), c.taken) << c.what;
    }
    EXPECT_TRUE(s.admin->isValidFromPartial("Level 03", set));
}

}  // namespace
}  // namespace qor
