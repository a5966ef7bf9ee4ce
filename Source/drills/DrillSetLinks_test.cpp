/*
 * Tests the drill set links on files built with encodeDrillSet: the set names reported, renaming,
 * refused input, and a full export and import between two sites.
 */
#include "drills/DrillSetLinks.h"

#include "base/TempFolder.h"
#include "drills/DrillSessionFiles.h"
#include "sets/SetsTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_sets::SetSite;

// One drill named "Warm-up", with one session per (option set, text set) pair.
std::string drillSetOf(const std::vector<std::pair<std::string, std::string>>& sessions)
{
    Drill d;
    d.name = "Warm-up";
    for (const auto& [optionSet, textSet] : sessions)
        d.sessions.push_back(DrillSession::makeNew(textSet, "01 Text", optionSet, "Option"));
    return encodeDrillSet({d});
}

TEST(DrillSetFileLinksTest, NamesEachSetOnceInTheOrderOfFirstUse)
{
    // "\xA5" is a bullet in Mac OS Roman.
    const std::string file =
        drillSetOf({{"Fast", "Grade 5"}, {"Slow \xA5", "grade 5"}, {"fast", "Grade 6"}, {"", "Grade 6"}});
    std::vector<std::string> options, texts;
    // "fast" merges into "Fast", the empty option set is dropped, and the bullet is reported in
    // its UTF-8 form.
    ASSERT_TRUE(DrillSetFileLinks::instance().usedSets(file, options, texts));
    EXPECT_EQ(options, (std::vector<std::string>{"Fast", "Slow \xE2\x80\xA2"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Grade 5", "Grade 6"}));
    // One byte short, the file ends inside the drill, so the call is refused.
    EXPECT_FALSE(DrillSetFileLinks::instance().usedSets(file.substr(0, file.size() - 1), options, texts));
    // An empty file counts as complete and has no drills. The outputs are replaced, not appended
    // to, so they come back empty.
    EXPECT_TRUE(DrillSetFileLinks::instance().usedSets("", options, texts));
    EXPECT_TRUE(options.empty() && texts.empty());
}

TEST(DrillSetFileLinksTest, WalksTheDrillsInTheListsOrderAndMergesNamesIgnoringCase)
{
    auto drillOf = [](const std::string& name, const std::string& optionSet, const std::string& textSet) {
        Drill d;
        d.name = name;
        d.sessions.push_back(DrillSession::makeNew(textSet, "01 Text", optionSet, "Option"));
        return d;
    };
    // Passed in the order zeta, alpha, Beta. The expected names match the drills taken as alpha,
    // Beta, zeta.
    const std::string file = encodeDrillSet({drillOf("zeta", "Opt B", "Texts B"), drillOf("alpha", "Opt A", "Texts A"),
                                             drillOf("Beta", "opt a", "texts b")});
    std::vector<std::string> options, texts;
    ASSERT_TRUE(DrillSetFileLinks::instance().usedSets(file, options, texts));
    EXPECT_EQ(options, (std::vector<std::string>{"Opt A", "Opt B"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Texts A", "texts b"}))
        << "the first spelling met in list order names the set";
}

TEST(DrillSetFileLinksTest, RenamesOneSetInEverySession)
{
    // "# Standard" is also a text set in the third session, so renaming the option set must leave
    // that use alone.
    std::string file =
        drillSetOf({{"# Standard", "# Texts"}, {"# standard", "Mine"}, {"Fast", "# Standard"}});
    const DrillSetFileLinks& links = DrillSetFileLinks::instance();
    // The UTF-8 bullet is stored as its Mac OS Roman byte, as the check on the first session
    // shows.
    ASSERT_TRUE(links.renameUses(file, SetKindId::CustomOptions, "# Standard", "Standard \xE2\x80\xA2"));
    // A lower-case "# texts" still matches "# Texts", while "Mine" is untouched.
    ASSERT_TRUE(links.renameUses(file, SetKindId::DrillText, "# texts", "Texts Copy"));
    std::vector<Drill> drills = parseDrillSet(file);
    ASSERT_EQ(drills.size(), 1u);
    ASSERT_EQ(drills[0].sessions.size(), 3u);
    EXPECT_EQ(drills[0].sessions[0].optionSet, "Standard \xA5");
    EXPECT_EQ(drills[0].sessions[1].optionSet, "Standard \xA5");
    EXPECT_EQ(drills[0].sessions[2].optionSet, "Fast");
    EXPECT_EQ(drills[0].sessions[0].textSet, "Texts Copy");
    EXPECT_EQ(drills[0].sessions[2].textSet, "# Standard");
    // Renaming keeps the other fields of each session.
    EXPECT_EQ(drills[0].sessions[0].text, "01 Text");
    // A name a session cannot hold changes nothing.
    const std::string before = file;
    // 80 bytes is one more than a session's field holds.
    EXPECT_FALSE(links.renameUses(file, SetKindId::CustomOptions, "Fast", std::string(80, 'n')));
    // A character that Mac OS Roman cannot hold.
    EXPECT_FALSE(links.renameUses(file, SetKindId::CustomOptions, "Fast", "\xE6\x97\xA5"));
    EXPECT_EQ(file, before);
}

// A real drill set travels to a second site with its option sets and its
// two drill text sets, the first text ending in "#".
TEST(DrillSetFileLinksTest, ADrillSetTravelsWithItsSets)
{
    SetSite from;
    SetSite to;
    TempFolder outside;
    // Binary content including a NUL byte. The explicit length of 7 keeps it.
    from.file("CustomOptions3/Fast.db", std::string("\x00\xFF fast", 7));
    from.file("CustomOptions3/Slow.db", "slow");
    from.folder("DrillText/Grade 5");
    from.file("DrillText/Grade 5/01 Bees.txt", "Bees dance #");
    from.folder("DrillText/Grade 6");
    // Text that resembles a marker must still arrive unchanged.
    from.file("DrillText/Grade 6/02 Ants.txt", "##File-Name### is no marker here");
    // "slow" differs in case from "Slow.db", so the set must be found ignoring case.
    const std::string drillSet = drillSetOf({{"Fast", "Grade 5"}, {"slow", "Grade 6"}});
    from.file("Drills/Course.db", drillSet);

    const DrillSetFileLinks& links = DrillSetFileLinks::instance();
    SetExport out(SetKindId::Drill, from.external, &links);
    ASSERT_TRUE(out.begin("Course", outside / "Course.exp"));
    out.runToEnd();
    ASSERT_FALSE(out.failed()) << out.fault().faultKey;

    SetImport in(SetKindId::Drill, to.external, &links);
    ASSERT_TRUE(in.load(outside / "Course.exp")) << in.fault().faultKey;
    // The destination site is empty, so nothing conflicts.
    EXPECT_FALSE(in.hasConflicts());
    ASSERT_TRUE(in.begin("Course"));
    in.runToEnd();
    ASSERT_FALSE(in.failed()) << in.fault().faultKey;
    // The drill set file arrives unchanged, byte for byte.
    EXPECT_EQ(to.read("Drills/Course.db"), drillSet);
    EXPECT_EQ(to.read("CustomOptions3/Fast.db"), from.read("CustomOptions3/Fast.db"));
    EXPECT_EQ(to.read("CustomOptions3/Slow.db"), "slow");
    EXPECT_EQ(to.read("DrillText/Grade 5/01 Bees.txt"), "Bees dance #");
    EXPECT_EQ(to.read("DrillText/Grade 6/02 Ants.txt"), "##File-Name### is no marker here");
}

} // namespace
} // namespace qor
