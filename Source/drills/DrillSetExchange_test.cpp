// Drill sets in the real drill set format through export and import: the
// copies of "#" sets renamed in every session, and a file cut short.
#include "base/TempFolder.h"
#include "drills/DrillSessionFiles.h"
#include "drills/DrillSetLinks.h"
#include "sets/ImportExport.h"
#include "sets/SetsTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_sets::SetSite;

// The option set and the text set of one session.
struct Use {
    std::string optionSet, textSet;
};

// One drill whose sessions each use the listed sets. The text and option names within them are
// fixed.
std::string drillSetOf(const std::string& name, const std::vector<Use>& sessions)
{
    Drill d;
    d.name = name;
    for (const Use& u : sessions)
        d.sessions.push_back(DrillSession::makeNew(u.textSet, "a", u.optionSet, "Option"));
    return encodeDrillSet({d});
}

// The sets each session of a drill set file uses, as the application reads it.
std::vector<std::pair<std::string, std::string>> usesOf(const std::string& file)
{
    // Pairs are (option set, text set), in the file's order of drills and sessions.
    std::vector<std::pair<std::string, std::string>> out;
    for (const Drill& d : parseDrillSet(file))
        for (const DrillSession& s : d.sessions)
            out.emplace_back(s.optionSet, s.textSet);
    return out;
}

// Two sites, a folder outside both for the exported file, and the shared drill links.
struct Sites {
    SetSite from;
    SetSite to;
    TempFolder outside;
    const DrillSetFileLinks& links = DrillSetFileLinks::instance();

    // Checks are EXPECT, not ASSERT, so a failed export is reported while the path is still
    // returned to the caller.
    std::string exportCourse()
    {
        SetExport job(SetKindId::Drill, from.external, &links);
        EXPECT_TRUE(job.begin("Course", outside / "Course.exp")) << job.fault().faultKey;
        job.runToEnd();
        EXPECT_FALSE(job.failed()) << job.fault().faultKey;
        return outside / "Course.exp";
    }
};

TEST(DrillSetExchangeRealFormat, CopiesOfShippedSetsAreRenamedInEverySession)
{
    Sites s;
    // The source site has its own changed "# Standard" and its own text in "# Warm-Up Texts".
    s.from.file("CustomOptions3/# Standard.db", "changed there");
    s.from.file("CustomOptions3/Fast.db", "fast");
    s.from.folder("DrillText/# Warm-Up Texts");
    s.from.file("DrillText/# Warm-Up Texts/a.txt", "a text of theirs");
    // The second and third sessions spell the same sets in other letter cases, and these must be
    // renamed too.
    s.from.file("Drills/Course.db", drillSetOf("Drill", {{"# Standard", "# Warm-Up Texts"},
                                                          {"Fast", "# warm-up texts"},
                                                          {"# standard", "# Warm-Up Texts"}}));
    const std::string path = s.exportCourse();
    // The destination already holds both "#" sets, so each one conflicts.
    s.to.file("CustomOptions3/# Standard.db", "shipped");
    s.to.folder("DrillText/# Warm-Up Texts");
    s.to.file("DrillText/# Warm-Up Texts/a.txt", "the shipped text");

    SetImport job(SetKindId::Drill, s.to.external, &s.links);
    ASSERT_TRUE(job.load(path)) << job.fault().faultKey;
    // Two conflicts, one option set and one text set. The names given below show that index 0 is
    // the option set and index 1 the text set.
    ASSERT_EQ(job.conflicts().size(), 2u);
    EXPECT_TRUE(job.copiesShippedSets());
    EXPECT_FALSE(job.replacesSets());
    ASSERT_TRUE(job.nameCopy(0, "Standard There"));
    ASSERT_TRUE(job.nameCopy(1, "Warm-Up There"));
    ASSERT_TRUE(job.begin("Course"));
    job.runToEnd();
    ASSERT_FALSE(job.failed()) << job.fault().faultKey;

    // The destination's own sets are left as they were, and the imported content arrives under the
    // new names.
    EXPECT_EQ(s.to.read("CustomOptions3/# Standard.db"), "shipped");
    EXPECT_EQ(s.to.read("DrillText/# Warm-Up Texts/a.txt"), "the shipped text");
    EXPECT_EQ(s.to.read("CustomOptions3/Standard There.db"), "changed there");
    EXPECT_EQ(s.to.read("DrillText/Warm-Up There/a.txt"), "a text of theirs");
    // Every session is renamed whatever its letter case, and "Fast", which had no conflict, keeps
    // its name.
    EXPECT_EQ(usesOf(s.to.read("Drills/Course.db")),
              (std::vector<std::pair<std::string, std::string>>{{"Standard There", "Warm-Up There"},
                                                                {"Fast", "Warm-Up There"},
                                                                {"Standard There", "Warm-Up There"}}));
}

TEST(DrillSetExchangeRealFormat, AFileCutShortTravelsAsTheApplicationReadsIt)
{
    // Two encoded drill sets joined end to end: "One" with a single session and "Two" with three.
    const std::string whole = drillSetOf("One", {{"Fast", "Texts"}}) +
                              drillSetOf("Two", {{"Fast", "Texts"}, {"Slow", "Texts"}, {"Slow", "More"}});
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::pair<std::string, std::string>> uses;
    };
    // Four stray bytes lose nothing. Cutting 100 bytes from the end loses only the last session,
    // the one that uses "More".
    const Case cases[] = {
        {"four stray bytes after the last drill", whole + "junk",
         {{"Fast", "Texts"}, {"Fast", "Texts"}, {"Slow", "Texts"}, {"Slow", "More"}}},
        {"the last session cut short", whole.substr(0, whole.size() - 100),
         {{"Fast", "Texts"}, {"Fast", "Texts"}, {"Slow", "Texts"}}},
    };
    for (const Case& c : cases) {
        Sites s;
        s.from.file("CustomOptions3/Fast.db", "fast");
        s.from.file("CustomOptions3/Slow.db", "slow");
        s.from.folder("DrillText/Texts");
        s.from.folder("DrillText/More");
        s.from.file("Drills/Course.db", c.file);
        const std::string path = s.exportCourse();
        SetImport job(SetKindId::Drill, s.to.external, &s.links);
        ASSERT_TRUE(job.load(path)) << c.what << ": " << job.fault().faultKey;
        ASSERT_TRUE(job.begin("Course")) << c.what;
        job.runToEnd();
        ASSERT_FALSE(job.failed()) << c.what << ": " << job.fault().faultKey;
        const std::string imported = s.to.read("Drills/Course.db");
        bool complete = false;
        // The imported file must parse as complete, so what travels is the part the application
        // can read, encoded again.
        const std::vector<Drill> drills = parseDrillSet(imported, &complete);
        EXPECT_TRUE(complete) << c.what;
        ASSERT_EQ(drills.size(), 2u) << c.what;
        EXPECT_EQ(drills[1].name, "Two");
        EXPECT_EQ(usesOf(imported), c.uses) << c.what;
        // Every set the sessions read uses travelled; "More" only when its
        // session did.
        EXPECT_EQ(fs::isFolder(s.to.path("DrillText/More")), c.uses.size() == 4) << c.what;
    }
    // A whole file travels byte for byte.
    Sites s;
    // Same site contents as the cases above, but with the uncut file.
    s.from.file("CustomOptions3/Fast.db", "fast");
    s.from.file("CustomOptions3/Slow.db", "slow");
    s.from.folder("DrillText/Texts");
    s.from.folder("DrillText/More");
    s.from.file("Drills/Course.db", whole);
    const std::string path = s.exportCourse();
    SetImport job(SetKindId::Drill, s.to.external, &s.links);
    ASSERT_TRUE(job.load(path) && job.begin("Course"));
    job.runToEnd();
    // A complete file is passed through unchanged, so it arrives byte for byte.
    EXPECT_EQ(s.to.read("Drills/Course.db"), whole);
}

} // namespace
} // namespace qor
