/*
 * Tests exporting sets from one temporary site into an export file and importing that file into a
 * second site. The export file is a run of blocks, each a 316-byte header (mark, count,
 * NUL-terminated name, data size) followed by its data; blocksOf reads that form and block builds
 * it by hand. Tests drive SetExport (begin, then step or runToEnd) and SetImport (loadBytes or
 * startLoad, then begin, then step or runToEnd). They check bytes, file modes, conflicts, fault
 * keys, and that a failed or killed import leaves the site as it was. The file-system hooks that
 * count or fail writes and renames are process-wide, so each test clears them after its run or
 * sets them only inside a child process.
 */
#include "sets/ImportExport.h"

#include "base/ChildRun.h"
#include "base/Record.h"
#include "base/TempFolder.h"
#include "sets/SetsTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace qor {
namespace {

using namespace exportfmt;
using testing_sets::LineDrillLinks;
using testing_sets::SetSite;
using testing_sets::treeOf;

using Files = std::vector<std::pair<std::string, std::string>>;

// Two sites, the one exported from and the one imported into, and a
// folder outside both for the export files.
struct Exchange {
    // The site sets are exported from; export jobs read its external folder.
    SetSite from;
    // The site that imports write into, through its external folder.
    SetSite to;
    // Export files are kept here, apart from both sites' folders.
    TempFolder outside;
    // Passed to every SetExport and SetImport this fixture starts, so export and import use the
    // same object.
    LineDrillLinks links;

    // Joins a file name onto the outside folder; most tests use the default set.exp.
    std::string exportPath(const std::string& name = "set.exp") const { return outside / name; }

    // Failures are EXPECTs, not ASSERTs, so a failed export still returns whatever readFile gets,
    // up to 16 MiB (1u << 24), and the caller's own checks then show what went wrong.
    std::string exportSet(SetKindId kind, const std::string& set, const std::string& path)
    {
        SetExport job(kind, from.external, &links);
        EXPECT_TRUE(job.begin(set, path)) << job.fault().faultKey << " " << job.fault().name;
        job.runToEnd();
        EXPECT_FALSE(job.failed()) << job.fault().faultKey << " " << job.fault().name;
        std::string bytes;
        fs::readFile(path, bytes, 1u << 24);
        return bytes;
    }
    // Writes to set.exp in the outside folder.
    std::string exportSet(SetKindId kind, const std::string& set)
    {
        return exportSet(kind, set, exportPath());
    }

    // An empty faultKey means the import ran through. When loadBytes or begin fails, runToEnd is
    // skipped and the returned fault names the check that stopped it.
    ExchangeFault importSet(SetKindId kind, std::string bytes, const std::string& name)
    {
        SetImport job(kind, to.external, &links);
        if (job.loadBytes(std::move(bytes)) && job.begin(name))
            job.runToEnd();
        return job.fault();
    }
};

// The files of a set folder: name and bytes, in the listing order.
Files filesOf(const std::string& folder)
{
    // Both sites are listed the same way, so equal results mean the same names with the same bytes
    // in the same order; each file is read up to 16 MiB.
    Files out;
    std::vector<fs::Entry> entries;
    fs::listFolder(folder, entries);
    for (const fs::Entry& e : entries) {
        std::string bytes;
        fs::readFile(fs::joinPath(folder, e.name), bytes, 1u << 24);
        out.emplace_back(e.name, bytes);
    }
    return out;
}

// The folder is made first, so an empty file list still leaves an empty set folder, which the
// empty-set round trips need.
void makeSet(SetSite& site, const std::string& folder, const Files& files)
{
    site.folder(folder);
    for (const auto& [name, bytes] : files)
        site.file(folder + "/" + name, bytes);
}

// Reads the 32-bit field at byte offset off; a header keeps the mark at 0, the count at 8 and the
// data size at 112.
int32_t i32At(const std::string& s, size_t off)
{
    return RecordReader(s).i32(off);
}

// The marks and names of an export file's blocks.
std::vector<std::pair<int32_t, std::string>> blocksOf(const std::string& file)
{
    std::vector<std::pair<int32_t, std::string>> out;
    // Reading stops at the first header or data that fails, so a damaged file lists only the
    // blocks before that point.
    ExportReader r(file);
    while (!r.atEnd()) {
        ExportBlock b;
        if (!r.readHeader(b) || !r.readData(b))
            break;
        out.emplace_back(b.header.mark, b.header.name);
    }
    return out;
}

// Holds 0x00 and 0xFF bytes; the explicit length 14 keeps the NUL bytes, where a plain C string
// would end.
const std::string kShifted =
    std::string("53472116963456146615") + std::string("\x00\xFF\x01 shifted \xFF\x00", 14);

TEST(SetExportFile, AnOptionSetCarriesTheExportFilesName)
{
    Exchange x;
    // 15 bytes that include a 0x00 and a 0xFF, then 677 more: 692 bytes in all, the data size
    // expected at offset 112.
    const std::string options = std::string("\x00\xFFoption record", 15) + std::string(677, '\x01');
    x.from.file("CustomOptions3/X.db", options);
    const std::string file = x.exportSet(SetKindId::CustomOptions, "x", x.exportPath("X.exp"));
    // One block: a 316-byte header plus the 692 data bytes, 1008 bytes in all.
    ASSERT_EQ(file.size(), 316 + options.size());
    // The header carries the export file's name, X.exp, not the set's name x, with mark 20 for an
    // option set and count 1.
    EXPECT_EQ(file.substr(0, 316), encodeBlockHeader({20, 1, "X.exp", static_cast<int32_t>(options.size())}));
    EXPECT_EQ(i32At(file, 0), 20);
    EXPECT_EQ(RecordReader(file).i16(4), 1);
    EXPECT_EQ(i32At(file, 8), 1);
    // The name field starts at offset 12 and ends with a NUL.
    EXPECT_EQ(file.substr(12, 6), std::string("X.exp\0", 6));
    EXPECT_EQ(i32At(file, 112), 692);
    // The 200 bytes after the size field, offsets 116 to 315, are all zero.
    EXPECT_EQ(file.substr(116, 200), std::string(200, '\0'));
    EXPECT_EQ(file.substr(316), options);
    // The export file is given mode 0666.
    EXPECT_EQ(testing_sets::modeOf(x.exportPath("X.exp")), 0666u);
}

TEST(SetExportFile, TwoDrillTextsMakeOneStreamBlock)
{
    Exchange x;
    makeSet(x.from, "DrillText/Grade 5", {{"Bees.txt", "Bees make honey."}, {"Ants.txt", "Ants # dig."}});
    // The set is asked for as grade 5, yet the header has the folder's spelling Grade 5, so the
    // set lookup ignores letter case.
    const std::string file = x.exportSet(SetKindId::DrillText, "grade 5");
    EXPECT_EQ(i32At(file, 0), 21);
    EXPECT_EQ(i32At(file, 8), 2);
    EXPECT_EQ(file.substr(12, 8), std::string("Grade 5\0", 8));
    // Each file adds the 15-byte ###File-Name### and 19-byte ###File-Contents### markers, 34
    // bytes, so 68 for two. The names Ants.txt and Bees.txt are 8 bytes each and the texts 11 and
    // 16 bytes: 68 + 16 + 27 = 111.
    const size_t names = 8 + 8, texts = 11 + 16;
    EXPECT_EQ(static_cast<size_t>(i32At(file, 112)), 68 + names + texts);
    // Files come in name order, Ants before Bees. Each is a name marker, its name, a contents
    // marker and its contents; a # inside a text is kept as it is.
    EXPECT_EQ(file.substr(316), "###File-Name###Ants.txt###File-Contents###Ants # dig."
                                "###File-Name###Bees.txt###File-Contents###Bees make honey.");
}

TEST(SetExportFile, EveryKindComesBackAsItWent)
{
    // Each case is one export followed by one import; what names the case in failure messages.
    struct Case {
        const char* what;
        SetKindId kind;
        Files files;
    };
    // For a one-file kind only files[0].second is used, as the file's bytes. The 255-byte name is
    // 251 n's plus .txt. The last case's text ends with part of a marker and is accepted, because
    // no other file follows it.
    const Case cases[] = {
        {"an empty drill text set", SetKindId::DrillText, {}},
        {"an empty test set", SetKindId::CompTest, {}},
        {"an empty option set", SetKindId::CustomOptions, {{"", ""}}},
        {"an option set with 0x00 and 0xFF",
         SetKindId::CustomOptions,
         {{"", std::string("\x00\xFF\x00###File-Name###\xFF", 19)}}},
        {"texts with # inside and as their last byte",
         SetKindId::DrillText,
         {{"01 Inside.txt", "one # two ## three"},
          {"02 Last.txt", "ends in #"},
          {"03 Only.txt", "#"},
          {"04 Many.txt", "###"},
          {"Story #2.txt", "100% sure #"}}},
        {"shifted test files with 0x00 and 0xFF",
         SetKindId::CompTest,
         {{"Story #2.sty", kShifted}, {"Story #2.tst", kShifted + "#"}, {"100% sure.sty", ""}}},
        {"a name of 255 bytes", SetKindId::DrillText, {{std::string(251, 'n') + ".txt", "long"}}},
        {"the last text ending as a marker begins",
         SetKindId::DrillText,
         {{"a.txt", "first"}, {"b.txt", "last ###File-Name##"}}},
    };
    for (const Case& c : cases) {
        Exchange x;
        const SetKind& kind = setKind(c.kind);
        // fileKind kinds keep a set as one .db file in the kind's folder; the other kinds keep a
        // folder of files.
        if (kind.fileKind)
            x.from.file(std::string(kind.folderName) + "/Source.db", c.files[0].second);
        else
            makeSet(x.from, std::string(kind.folderName) + "/Source", c.files);
        const std::string file = x.exportSet(c.kind, "Source");
        // The import uses another name, Copy, so the checks read what the import wrote and not the
        // exported set.
        EXPECT_EQ(x.importSet(c.kind, file, "Copy").faultKey, "") << c.what;
        if (kind.fileKind) {
            EXPECT_EQ(x.to.read(std::string(kind.folderName) + "/Copy.db"), c.files[0].second) << c.what;
            // An imported one-file set is given mode 0666.
            EXPECT_EQ(testing_sets::modeOf(x.to.path(std::string(kind.folderName) + "/Copy.db")), 0666u);
        } else {
            EXPECT_EQ(filesOf(x.to.path(std::string(kind.folderName) + "/Copy")),
                      filesOf(x.from.path(std::string(kind.folderName) + "/Source")))
                << c.what;
            // An imported set folder is given mode 0777.
            EXPECT_EQ(testing_sets::modeOf(x.to.path(std::string(kind.folderName) + "/Copy")), 0777u);
        }
        // Nothing else appeared: no staging folder stays behind.
        std::vector<fs::Entry> entries;
        fs::listFolder(x.to.path(kind.folderName), entries);
        EXPECT_EQ(entries.size(), 1u) << c.what;
    }
}

// A drill set on the site exported from: two option sets, two drill text
// sets, the first text set's text ending in "#".
struct DrillSetExchange : Exchange {
    // Course.db names Fast and Slow, Grade 5 and Grade 6, and never names Unused. Its third line
    // repeats fast and grade 5 in a different letter case.
    DrillSetExchange()
    {
        from.file("CustomOptions3/Fast.db", std::string("fast\x00\xFF", 6));
        from.file("CustomOptions3/Slow.db", "slow");
        from.file("CustomOptions3/Unused.db", "unused");
        makeSet(from, "DrillText/Grade 5", {{"a.txt", "text ends in #"}});
        makeSet(from, "DrillText/Grade 6", {{"b.txt", "##File-Name### alone"}, {"c.txt", "c"}});
        from.file("Drills/Course.db", drillSet);
    }
    // Course.db's text: one option set and one drill text set per line, joined by |. It is kept as
    // a member so tests can compare the imported drill set with it.
    const std::string drillSet = "Fast|Grade 5\nSlow|Grade 6\nfast|grade 5\n";
};

TEST(DrillSetExchangeTest, TravelsWithEverySetItUses)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    // Blocks come with the drill set first (mark 22), then option sets (20), then drill text sets
    // (21), each set only once. The third line's fast and grade 5 match Fast and Grade 5 when
    // letter case is ignored.
    EXPECT_EQ(blocksOf(file),
              (std::vector<std::pair<int32_t, std::string>>{
                  {22, "Course"}, {20, "Fast"}, {20, "Slow"}, {21, "Grade 5"}, {21, "Grade 6"}}));
    ASSERT_EQ(x.importSet(SetKindId::Drill, file, "Course").faultKey, "");
    EXPECT_EQ(x.to.read("Drills/Course.db"), x.drillSet);
    EXPECT_EQ(x.to.read("CustomOptions3/Fast.db"), x.from.read("CustomOptions3/Fast.db"));
    EXPECT_EQ(x.to.read("CustomOptions3/Slow.db"), "slow");
    // Only the sets the drill set names are carried; Unused stays behind.
    EXPECT_FALSE(fs::exists(x.to.path("CustomOptions3/Unused.db")));
    for (const char* set : {"DrillText/Grade 5", "DrillText/Grade 6"})
        EXPECT_EQ(filesOf(x.to.path(set)), filesOf(x.from.path(set))) << set;
}

TEST(DrillSetExchangeTest, WithoutDrillTextSetsItImportsCompletely)
{
    Exchange x;
    x.from.file("CustomOptions3/Fast.db", "fast");
    x.from.file("Drills/Course.db", "Fast|\n");
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    // A line with an empty text part brings no text set, so only the drill block and Fast are
    // written.
    EXPECT_EQ(blocksOf(file).size(), 2u);
    ASSERT_EQ(x.importSet(SetKindId::Drill, file, "Course").faultKey, "");
    EXPECT_EQ(x.to.read("Drills/Course.db"), "Fast|\n");
    EXPECT_EQ(x.to.read("CustomOptions3/Fast.db"), "fast");
}

TEST(DrillSetExchangeTest, ASetTheSiteHasIsAConflictResolvedToTheSitesSpelling)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    // The site already has this option set, spelled in another letter case.
    x.to.file("CustomOptions3/slow.db", "the site's own");
    SetImport job(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(job.loadBytes(file));
    ASSERT_EQ(job.conflicts().size(), 1u);
    // The conflict keeps both spellings: Slow from the file and slow from the site.
    EXPECT_EQ(job.conflicts()[0].name, "Slow");
    EXPECT_EQ(job.conflicts()[0].siteName, "slow");
    // conflictText puts a heading for each kind, then each name under it with three leading
    // spaces, and ends every line with \r.
    EXPECT_EQ(job.conflictText(), "Custom Option Sets:\r   slow\r");
    ASSERT_TRUE(job.begin("Course"));
    job.runToEnd();
    EXPECT_FALSE(job.failed());
    // The site's file keeps its own spelling and takes the imported bytes, and no second file in
    // the file's spelling appears.
    EXPECT_EQ(x.to.read("CustomOptions3/slow.db"), "slow");
    EXPECT_FALSE(fs::exists(x.to.path("CustomOptions3/Slow.db")));
}

TEST(DrillSetExchangeTest, ConflictsOfBothKindsAreListedAndCut)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    x.to.file("CustomOptions3/Fast.db", "old");
    x.to.file("CustomOptions3/Slow.db", "old");
    makeSet(x.to, "DrillText/Grade 6", {{"old.txt", "old"}});
    SetImport job(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(job.loadBytes(file));
    // Both option sets and Grade 6 conflict; Grade 5 does not, because the site has no set of that
    // name.
    EXPECT_EQ(job.conflictText(), "Custom Option Sets:\r   Fast\r   Slow\rDrill Text Sets:\r   Grade 6\r");
    // With a limit, only whole lines are kept and ... is added, all within the limit. The 20-byte
    // heading plus the 8-byte Fast line is 28, and 28 + 3 = 31 fits; adding the Slow line would
    // need 39.
    EXPECT_EQ(job.conflictText(31), "Custom Option Sets:\r   Fast\r...");
    // At 30, 28 + 3 is one byte too many, so only the 20-byte heading and ... remain: 23 bytes.
    EXPECT_EQ(job.conflictText(30), "Custom Option Sets:\r...");
    EXPECT_TRUE(job.replacesSets());
    EXPECT_FALSE(job.copiesShippedSets());
}

TEST(DrillSetExchangeTest, ReadOnlySetsAreNeverReplaced)
{
    Exchange x;
    // Sets whose names start with # are read-only. # Standard is the same on both sites; # Changed
    // differs in bytes and the site spells it # changed; # Missing is only on the exporting site.
    x.from.file("CustomOptions3/# Standard.db", "shipped");
    x.from.file("CustomOptions3/# Changed.db", "changed there");
    x.from.file("CustomOptions3/# Missing.db", "only there");
    x.from.file("Drills/Course.db", "# Standard|\n# Changed|\n# Missing|\n");
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    x.to.file("CustomOptions3/# Standard.db", "shipped");
    x.to.file("CustomOptions3/# changed.db", "shipped here");

    SetImport job(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(job.loadBytes(file));
    // The identical one is taken as it is; the others come in as copies.
    ASSERT_EQ(job.conflicts().size(), 2u);
    EXPECT_TRUE(job.conflicts()[0].readOnly);
    EXPECT_EQ(job.conflicts()[0].name, "# Changed");
    EXPECT_EQ(job.conflicts()[1].name, "# Missing");
    // begin refuses, with fault key SetImport, until every conflict has a copy name.
    EXPECT_FALSE(job.begin("Course")) << "a copy without a name";
    EXPECT_EQ(job.fault().faultKey, "SetImport");

    SetImport again(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(again.loadBytes(file));
    // Refused copy names: a leading #, an empty name, a leading blank, a / anywhere, and a name
    // the site already has in any letter case.
    for (const char* refused : {"# Other", "", " Lead", "a/b", "# changed", "changed copy/"})
        EXPECT_FALSE(again.nameCopy(0, refused)) << refused;
    EXPECT_FALSE(again.nameCopy(0, std::string(80, 'n'))) << "longer than a drill set's field";
    ASSERT_TRUE(again.nameCopy(0, "Changed Copy"));
    // Copy names must also differ from each other when letter case is ignored.
    EXPECT_FALSE(again.nameCopy(1, "changed copy")) << "taken by the other copy";
    ASSERT_TRUE(again.nameCopy(1, "Missing Copy"));
    ASSERT_TRUE(again.begin("Course"));
    again.runToEnd();
    ASSERT_FALSE(again.failed()) << again.fault().faultKey;
    // The site's read-only set is untouched, the copies hold the file's bytes, and no # Missing is
    // created.
    EXPECT_EQ(x.to.read("CustomOptions3/# changed.db"), "shipped here");
    EXPECT_EQ(x.to.read("CustomOptions3/Changed Copy.db"), "changed there");
    EXPECT_EQ(x.to.read("CustomOptions3/Missing Copy.db"), "only there");
    EXPECT_FALSE(fs::exists(x.to.path("CustomOptions3/# Missing.db")));
    // The imported drill set names the copies where it named the refused read-only sets; #
    // Standard, the same on the site, keeps its name.
    EXPECT_EQ(x.to.read("Drills/Course.db"), "# Standard|\nChanged Copy|\nMissing Copy|\n");
}

// A site with a set of every kind, and the whole of it and of a folder
// beside it, to see that a failed import changes nothing.
struct GuardedSite : Exchange {
    // One set of each kind on the importing site, plus a file and an empty folder outside it, so
    // any stray write shows in trees().
    GuardedSite()
    {
        to.file("CustomOptions3/Keep.db", "keep");
        makeSet(to, "DrillText/Keep", {{"k.txt", "keep"}});
        makeSet(to, "Tests/Keep", {{"k.sty", kShifted}});
        to.file("Drills/Keep.db", "Keep|Keep\n");
        fs::writeFileAtomic(outside / "sentinel", "outside");
        fs::makeFolder(outside / "x");
    }
    // Merges the site tree with the outside folder's tree, the latter under outside/, so one
    // comparison covers both.
    std::map<std::string, std::string> trees() const
    {
        auto tree = treeOf(to.external);
        for (const auto& [path, entry] : treeOf(outside.path()))
            tree["outside/" + path] = entry;
        return tree;
    }
};

// The size field comes from data.size(). count defaults to 1; the case with two texts passes 2.
std::string block(int32_t mark, std::string_view name, std::string_view data, int32_t count = 1)
{
    return encodeBlockHeader({mark, count, std::string(name), static_cast<int32_t>(data.size())}) +
           std::string(data);
}

// Appends each file in the stream form an export writes, so a case can build a text or test block
// by hand.
std::string stream(const Files& files)
{
    std::string s;
    for (const auto& [name, bytes] : files)
        appendStreamFile(s, name, bytes);
    return s;
}

TEST(SetImportChecks, MalformedFilesGiveTheirKeyAndChangeNothing)
{
    // Whole blocks that the cases below join or damage.
    const std::string drill = block(22, "Course", "Keep|Keep\n");
    const std::string options = block(20, "Keep", "new");
    const std::string texts = block(21, "Keep", stream({{"k.txt", "new"}}));
    std::string unterminated = block(21, "Set", stream({{"t.txt", "x"}}));
    // Fills the 100-byte name field, offsets 12 to 111, with n, so no NUL comes before the size
    // field.
    unterminated.replace(12, 100, std::string(100, 'n'));
    std::string negative = texts;
    // Four 0xFF bytes read as -1 in two's complement, a negative size.
    negative.replace(112, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    std::string beyond = texts;
    beyond.replace(112, 4, std::string("\xFF\xFF\x00\x00", 4));
    std::string huge = texts;
    huge.replace(112, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    struct Case {
        const char* what;
        SetKindId kind;
        std::string file;
        const char* key;
    };
    // Keys tell apart a short, empty or trailing header (ImportFileReadErr; 315 trailing zeros are
    // one byte short of a header), data shorter than its size (ImportReadErr), bad names or
    // streams (ImportFileFormatErr), and blocks of the wrong kind or order for the set kind asked
    // for (that kind's own key).
    const Case cases[] = {
        {"an empty file", SetKindId::DrillText, "", "ImportFileReadErr"},
        {"a short header", SetKindId::DrillText, texts.substr(0, 200), "ImportFileReadErr"},
        {"bytes after the last block", SetKindId::DrillText, texts + std::string(315, '\0'),
         "ImportFileReadErr"},
        {"a negative size", SetKindId::DrillText, negative, "ImportFileFormatErr"},
        {"a size beyond the end", SetKindId::DrillText, beyond, "ImportReadErr"},
        {"a huge size", SetKindId::DrillText, huge, "ImportReadErr"},
        {"a file name in UTF-16", SetKindId::DrillText, block(21, "T", stream({{std::string("t\0.\0t\0x\0t\0", 10), "x"}})),
         "ImportFileFormatErr"},
        {"a header name without terminator", SetKindId::DrillText, unterminated, "ImportFileFormatErr"},
        {"an empty set name", SetKindId::Drill, drill + block(21, "", stream({})), "ImportFileFormatErr"},
        {"the set name ../x", SetKindId::Drill, drill + block(21, "../x", stream({})), "ImportFileFormatErr"},
        {"the set name ..", SetKindId::Drill, drill + block(20, "..", "x"), "ImportFileFormatErr"},
        {"the set name ../Users", SetKindId::Drill, drill + block(20, "../Users", "x"),
         "ImportFileFormatErr"},
        {"a hidden set name", SetKindId::Drill, drill + block(20, ".qimp", "x"), "ImportFileFormatErr"},
        {"a set twice", SetKindId::Drill, drill + block(20, "Fast", "1") + block(20, "fast", "2"),
         "ImportFileFormatErr"},
        {"a file name ../x", SetKindId::CompTest, block(24, "T", stream({{"../x", "x"}})),
         "ImportFileFormatErr"},
        {"an empty file name", SetKindId::CompTest, block(24, "T", stream({{"", "x"}})),
         "ImportFileFormatErr"},
        {"an unterminated file name", SetKindId::DrillText, block(21, "T", "###File-Name###never ends"),
         "ImportFileFormatErr"},
        {"a 300-byte file name", SetKindId::DrillText, block(21, "T", stream({{std::string(300, 'n'), "x"}})),
         "ImportFileFormatErr"},
        {"a missing marker", SetKindId::DrillText, block(21, "T", "t.txt###File-Contents###x"),
         "ImportFileFormatErr"},
        {"a missing contents marker", SetKindId::DrillText, block(21, "T", "###File-Name###t.txt#x"),
         "ImportFileFormatErr"},
        {"the wrong kind", SetKindId::CompTest, options, "CompTestFileErr"},
        {"a drill set as option set", SetKindId::CustomOptions, drill, "CustomOptImportErr"},
        {"a test set as drill text set", SetKindId::DrillText, block(24, "T", stream({})),
         "DrillTextImportFileErr"},
        {"a second block", SetKindId::CustomOptions, options + options, "CustomOptImportErr"},
        {"a drill set without its block", SetKindId::Drill, options, "DrillImportFileErr"},
        {"a test set after the option sets", SetKindId::Drill,
         drill + options + block(24, "Keep", stream({})), "DrillImportFileErr"},
        {"an option set after the drill text sets", SetKindId::Drill, drill + texts + options,
         "DrillImportFileErr"},
        {"a second drill set", SetKindId::Drill, drill + drill, "DrillImportFileErr"},
        {"a drill set that does not read", SetKindId::Drill, block(22, "Course", "no bar"),
         "DrillImportFileErr"},
        {"two texts that differ in letter case only", SetKindId::DrillText,
         block(21, "T", stream({{"A.txt", "1"}, {"a.txt", "2"}}), 2), "ImportFileFormatErr"},
        {"a file that is no drill text", SetKindId::DrillText, block(21, "T", stream({{"notes.rtf", "x"}})),
         "ImportFileFormatErr"},
        {"a database in a test set", SetKindId::CompTest, block(24, "T", stream({{"x.db", "x"}})),
         "ImportFileFormatErr"},
    };
    // Each case gets a fresh GuardedSite, so damage from one case cannot hide another's.
    for (const Case& c : cases) {
        GuardedSite g;
        const auto before = g.trees();
        EXPECT_EQ(g.importSet(c.kind, c.file, "New").faultKey, c.key) << c.what;
        // A failure must leave the site and the outside folder byte for byte as they were.
        EXPECT_EQ(g.trees(), before) << c.what;
    }
}

TEST(SetImportChecks, AFileCutAnywhereEndsWithItsKey)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    // Where each block begins; a cut there leaves a whole, shorter file.
    std::vector<size_t> starts;
    {
        ExportReader r(file);
        while (!r.atEnd()) {
            ExportBlock b;
            ASSERT_TRUE(r.readHeader(b) && r.readData(b));
            // dataOffset minus kHeaderSize is where the block's header begins.
            starts.push_back(b.dataOffset - kHeaderSize);
        }
    }
    GuardedSite g;
    const auto before = g.trees();
    // Cuts every 37 bytes; a cut at 0 gives the empty file.
    for (size_t cut = 0; cut < file.size(); cut += 37) {
        // A cut at a later block start leaves only whole blocks, which load with no fault even
        // though the drill set then lacks some of its sets.
        const bool boundary = cut > 0 && std::find(starts.begin(), starts.end(), cut) != starts.end();
        // upper_bound finds the first block starting after cut, and the block before it holds the
        // cut. starts[0] is 0, so that block always exists. A cut inside its header gives
        // ImportFileReadErr and a cut inside its data gives ImportReadErr; cut 37, for example,
        // lies in the first header.
        const auto in = std::upper_bound(starts.begin(), starts.end(), cut);
        const size_t start = *(in - 1);
        const char* key = boundary ? "" : cut - start < kHeaderSize ? "ImportFileReadErr" : "ImportReadErr";
        SetImport job(SetKindId::Drill, g.to.external, &g.links);
        // Only loadBytes runs, so nothing may be written whatever the key.
        job.loadBytes(file.substr(0, cut));
        EXPECT_EQ(job.fault().faultKey, key) << "cut at " << cut;
        EXPECT_EQ(g.trees(), before) << "cut at " << cut;
    }
}

// Counts files created through the new-file hook; each round resets it.
int g_writes = 0;
int g_failAt = 0;
// Fails only the g_failAt-th new file, with kDiskFull; every other file gets kNoErr.
int failNthWrite(const std::string&)
{
    return ++g_writes == g_failAt ? fs::kDiskFull : fs::kNoErr;
}

TEST(SetImportChecks, AFailedWriteLeavesTheSiteAsItWas)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    x.to.file("CustomOptions3/Slow.db", "the site's own");
    // The site already has Slow and Grade 6, so a failure must also keep the sets the import would
    // replace.
    makeSet(x.to, "DrillText/Grade 6", {{"old.txt", "old"}});
    // Every write of the import in turn fails: the drill set, two option
    // sets, and the three texts.
    for (int failAt = 1; failAt <= 6; ++failAt) {
        // Taken in each round, so each failure is compared with the site as it was just before
        // that import.
        const auto before = treeOf(x.to.external);
        SetImport job(SetKindId::Drill, x.to.external, &x.links);
        ASSERT_TRUE(job.loadBytes(file));
        ASSERT_TRUE(job.begin("Course"));
        g_writes = 0;
        g_failAt = failAt;
        // Installed after loadBytes and begin, so only the files written during runToEnd are
        // counted.
        fs::setNewFileHookForTesting(&failNthWrite);
        job.runToEnd();
        fs::setNewFileHookForTesting(nullptr);
        EXPECT_TRUE(job.failed()) << failAt;
        EXPECT_EQ(treeOf(x.to.external), before) << failAt;
    }
}

// A file system without RENAME_NOREPLACE, as some network volumes are.
int noRenameFlag(int, const char*, int, const char*, unsigned)
{
    // EINVAL is what renameat2 reports for a flag the volume does not support, so every rename
    // through this hook fails that way.
    errno = EINVAL;
    return -1;
}

TEST(SetImportChecks, NewSetsOfEveryKindStandOnAVolumeWithoutRenameFlags)
{
    Exchange x;
    x.from.file("CustomOptions3/Fast.db", "fast");
    makeSet(x.from, "DrillText/Texts", {{"a.txt", "a"}});
    makeSet(x.from, "Tests/Grade 5", {{"a.sty", kShifted}});
    x.from.file("Drills/Course.db", "Fast|Texts\n");
    const SetKindId kinds[] = {SetKindId::CustomOptions, SetKindId::DrillText, SetKindId::CompTest,
                               SetKindId::Drill};
    const char* sets[] = {"Fast", "Texts", "Grade 5", "Course"};
    // Every renameat2 call in the loop fails, for exports and imports alike, yet each set must
    // still arrive.
    fs::setRenameAt2ForTesting(&noRenameFlag);
    for (size_t i = 0; i < 4; ++i) {
        // Each set goes to its own export file, named after the set.
        const std::string file = x.exportSet(kinds[i], sets[i], x.exportPath(std::string(sets[i]) + ".exp"));
        EXPECT_EQ(x.importSet(kinds[i], file, sets[i]).faultKey, "") << sets[i];
    }
    fs::setRenameAt2ForTesting(nullptr);
    EXPECT_EQ(x.to.read("CustomOptions3/Fast.db"), "fast");
    EXPECT_EQ(x.to.read("DrillText/Texts/a.txt"), "a");
    EXPECT_EQ(x.to.read("Tests/Grade 5/a.sty"), kShifted);
    EXPECT_EQ(x.to.read("Drills/Course.db"), "Fast|Texts\n");
}

int g_newFiles = 0;
int g_atomicWrites = 0;

TEST(SetImportChecks, EachStagedFileIsWrittenOnceAndSyncedOnce)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    g_newFiles = 0;
    g_atomicWrites = 0;
    // A captureless lambda converts to the hook's function pointer; this one only counts, and lets
    // every file through.
    fs::setNewFileHookForTesting([](const std::string&) {
        ++g_newFiles;
        return static_cast<int>(fs::kNoErr);
    });
    fs::setAtomicWriteHookForTesting([](const std::string&) { ++g_atomicWrites; });
    EXPECT_EQ(x.importSet(SetKindId::Drill, file, "Course").faultKey, "");
    fs::setNewFileHookForTesting(nullptr);
    fs::setAtomicWriteHookForTesting(nullptr);
    // The drill set, two option sets and three texts, each written (and
    // synced) once where it is staged; the staging folder's rename is the
    // commit, so no file goes through a temporary file of its own as well.
    EXPECT_EQ(g_newFiles, 6);
    EXPECT_EQ(g_atomicWrites, 0);
}

TEST(SetImportChecks, ReadsAndChecksTheFileInSteps)
{
    Exchange x;
    // Four texts of 3 MiB (3u << 20), 12 MiB in all, so loading takes more than one step.
    const std::string big(3u << 20, 't');
    makeSet(x.from, "DrillText/Big", {{"a.txt", big}, {"b.txt", big}, {"c.txt", big}, {"d.txt", big}});
    x.exportSet(SetKindId::DrillText, "Big");
    const auto before = treeOf(x.to.external);
    // Built with no links object. startLoad reads the export from its path in steps instead of
    // taking its bytes.
    SetImport job(SetKindId::DrillText, x.to.external);
    ASSERT_TRUE(job.startLoad(x.exportPath()));
    const int count = job.stepCount();
    int steps = 0, done = 0;
    // step returns false when loading ends or fails; stepsDone must never go down.
    while (job.step()) {
        ++steps;
        EXPECT_GE(job.stepsDone(), done);
        done = job.stepsDone();
    }
    ASSERT_TRUE(job.loaded()) << job.fault().faultKey;
    // 12 MB: two pieces read, two checked, then the names.
    EXPECT_GE(steps, 4);
    EXPECT_EQ(job.stepsDone(), count);
    // Loading alone writes nothing to the site.
    EXPECT_EQ(treeOf(x.to.external), before);
    ASSERT_TRUE(job.begin("Big"));
    job.runToEnd();
    EXPECT_FALSE(job.failed());
    EXPECT_EQ(x.to.read("DrillText/Big/d.txt").size(), big.size());
}

// Kills the process at its n-th rename without replace: a crash in the
// middle of an import's swap.
int g_renames = 0;
// The number of the call at which a hook kills the process.
int g_killAt = 0;
// Counts renames and raises SIGKILL at the g_killAt-th; every other call goes on to the real
// renameat2 with the same arguments.
int killAtNthRename(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    if (++g_renames == g_killAt)
        ::raise(SIGKILL);
    return ::renameat2(fromDir, from, toDir, to, flags);
}
// Does the same for new files, and shares g_writes with failNthWrite.
int killAtNthFile(const std::string&)
{
    if (++g_writes == g_killAt)
        ::raise(SIGKILL);
    return fs::kNoErr;
}

TEST(InterruptedImport, EveryCrashLeavesEachSetOldOrNewAndNothingHidden)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    x.to.file("CustomOptions3/Slow.db", "the site's own");
    makeSet(x.to, "DrillText/Grade 6", {{"old.txt", "old"}});
    const auto before = treeOf(x.to.external);
    const auto oldGrade6 = filesOf(x.to.path("DrillText/Grade 6"));
    const auto newGrade6 = filesOf(x.from.path("DrillText/Grade 6"));
    // The swap renames seven times: the new drill set, "Fast", "Slow"
    // (moved aside first), "Grade 5", "Grade 6" (moved aside first). A kill
    // between a move aside and its new set leaves a set to put back.
    for (int killAt = 1; killAt <= 8; ++killAt) {
        // Each run is in a child process, so SIGKILL ends only the child and the hook set there
        // never reaches this process.
        const auto ended = runInChild(
            [&] {
                g_renames = 0;
                g_killAt = killAt;
                fs::setRenameAt2ForTesting(&killAtNthRename);
                return x.importSet(SetKindId::Drill, file, "Course").any() ? 1 : 0;
            },
            30);
        // A killed child gives no result; the eighth child returns 0, because its import reported
        // no fault.
        if (killAt <= 7)
            EXPECT_FALSE(ended) << "killed at rename " << killAt;
        else
            EXPECT_EQ(ended, 0);
        // Recovery puts back one set after kills 4 and 7, the renames just after Slow and Grade 6
        // were moved aside; after other kills there is nothing to put back.
        EXPECT_EQ(recoverInterruptedImports(x.to.external), killAt == 4 || killAt == 7 ? 1 : 0) << killAt;
        const std::string slow = x.to.read("CustomOptions3/Slow.db");
        // Whatever the kill, each replaced set is whole, either old or new.
        EXPECT_TRUE(slow == "the site's own" || slow == "slow") << killAt;
        const auto grade6 = filesOf(x.to.path("DrillText/Grade 6"));
        EXPECT_TRUE(grade6 == oldGrade6 || grade6 == newGrade6) << killAt;
        // No path holding .q may remain, so no staged or moved-aside entry stays hidden after
        // recovery.
        for (const auto& [path, entry] : treeOf(x.to.external))
            EXPECT_EQ(path.find(".q"), std::string::npos) << path << " after a kill at " << killAt;
        // Back to the site as it was, for the next crash.
        for (const auto& [path, entry] : treeOf(x.to.external))
            if (!before.count(path))
                std::filesystem::remove_all(x.to.path(path));
        // Slow and Grade 6 may now hold new contents, so both are reset as well.
        x.to.file("CustomOptions3/Slow.db", "the site's own");
        std::filesystem::remove_all(x.to.path("DrillText/Grade 6"));
        makeSet(x.to, "DrillText/Grade 6", {{"old.txt", "old"}});
        ASSERT_EQ(treeOf(x.to.external), before) << killAt;
    }
    // A crash while the sets are staged: the site is as it was.
    for (int killAt : {1, 4, 6}) {
        // Kills at the first, fourth and sixth new file, while the sets are still being staged.
        const auto ended = runInChild(
            [&] {
                g_writes = 0;
                g_killAt = killAt;
                fs::setNewFileHookForTesting(&killAtNthFile);
                return x.importSet(SetKindId::Drill, file, "Course").any() ? 1 : 0;
            },
            30);
        EXPECT_FALSE(ended);
        EXPECT_NE(treeOf(x.to.external), before) << "the staging folder stays behind";
        // Recovery puts no set back here, yet it still clears the staging folder, as the next
        // check shows.
        EXPECT_EQ(recoverInterruptedImports(x.to.external), 0);
        EXPECT_EQ(treeOf(x.to.external), before) << "killed at file " << killAt;
    }
}

TEST(InterruptedImport, ARunningImportIsLeftAlone)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    SetImport job(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(job.loadBytes(file));
    ASSERT_TRUE(job.begin("Course"));
    // Three steps in, the import has started but has not swapped, so recovery must treat it as
    // running.
    ASSERT_TRUE(job.step() && job.step() && job.step());
    const auto during = treeOf(x.to.external);
    // Recovery leaves the running import's entries alone and returns 0.
    EXPECT_EQ(recoverInterruptedImports(x.to.external), 0);
    EXPECT_EQ(treeOf(x.to.external), during);
    job.runToEnd();
    EXPECT_FALSE(job.failed()) << job.fault().faultKey;
    // The import still ends normally after recovery ran beside it.
    EXPECT_EQ(x.to.read("Drills/Course.db"), x.drillSet);
}

TEST(SetImportChecks, AFailedSwapPutsTheReplacedSetsBack)
{
    DrillSetExchange x;
    const std::string file = x.exportSet(SetKindId::Drill, "Course");
    x.to.file("CustomOptions3/Slow.db", "the site's own");
    const auto before = treeOf(x.to.external);
    SetImport job(SetKindId::Drill, x.to.external, &x.links);
    ASSERT_TRUE(job.loadBytes(file));
    ASSERT_TRUE(job.begin("Course"));
    // Runs every step but the last, which does the swap.
    for (int i = 1; i < job.stepCount(); ++i)
        ASSERT_TRUE(job.step());
    // A set of the last one's name appears before the swap.
    x.to.folder("DrillText/Grade 6");
    // The swap meets the new folder and reports CreateNewSetErr naming Grade 6; Slow, swapped
    // earlier in the order, is put back as it was.
    EXPECT_FALSE(job.step());
    EXPECT_EQ(job.fault().faultKey, "CreateNewSetErr");
    EXPECT_EQ(job.fault().name, "Grade 6");
    EXPECT_EQ(x.to.read("CustomOptions3/Slow.db"), "the site's own");
    fs::removeFile(x.to.path("DrillText/Grade 6"));
    ::rmdir(x.to.path("DrillText/Grade 6").c_str());
    EXPECT_EQ(treeOf(x.to.external), before);
}

TEST(SetImportChecks, TheNewNameIsCheckedAgainAtTheStart)
{
    Exchange x;
    makeSet(x.from, "DrillText/Set", {{"a.txt", "a"}});
    const std::string file = x.exportSet(SetKindId::DrillText, "Set");
    x.to.folder("DrillText/Taken");
    struct Case {
        std::string name;
        const char* key;
    };
    // taken matches Taken when letter case is ignored. A leading # is refused as SetImport; empty,
    // path-like and 100-byte names are refused as BadSetName.
    const Case cases[] = {{"taken", "DuplicateDrillTextSet"},
                          {"# Mine", "SetImport"},
                          {"", "BadSetName"},
                          {"../x", "BadSetName"},
                          {std::string(100, 'n'), "BadSetName"}};
    for (const Case& c : cases) {
        SetImport job(SetKindId::DrillText, x.to.external, &x.links);
        ASSERT_TRUE(job.loadBytes(file));
        EXPECT_FALSE(job.begin(c.name)) << c.name;
        EXPECT_EQ(job.fault().faultKey, c.key) << c.name;
    }
    // A 99-byte name is still accepted, so the limit lies between 99 and 100 bytes.
    EXPECT_EQ(x.importSet(SetKindId::DrillText, file, std::string(99, 'n')).faultKey, "");
}

TEST(SetExportChecks, RefusesWhatCouldNotBeImportedAndKeepsTheOldFile)
{
    struct Case {
        const char* what;
        Files files;
        const char* key;
        const char* name;
    };
    // In the second case, a text ends as a marker begins and another file's marker follows it; the
    // same ending on the last file passed the round trip above. The third name is 1 + 100 + 4 =
    // 105 bytes before escaping.
    const Case cases[] = {
        {"the marker in a text",
         {{"a.txt", "before ###File-Name### after"}},
         "ExportMarkerInFileErr",
         "a.txt"},
        {"a text ending as a marker begins, followed by another",
         {{"a.txt", "ends ###File-Name"}, {"b.txt", "b"}},
         "ExportMarkerInFileErr",
         "a.txt"},
        {"a name too long once escaped",
         {{"x" + std::string(100, '#') + ".txt", "x"}},
         "ExportNameTooLongErr",
         nullptr},
    };
    for (const Case& c : cases) {
        Exchange x;
        makeSet(x.from, "DrillText/Set", c.files);
        // An earlier export already stands at the target path, so a refused export must leave it
        // unchanged.
        fs::writeFileAtomic(x.exportPath(), "an earlier export");
        SetExport job(SetKindId::DrillText, x.from.external, &x.links);
        if (job.begin("Set", x.exportPath()))
            job.runToEnd();
        EXPECT_EQ(job.fault().faultKey, c.key) << c.what;
        if (c.name) {
            EXPECT_EQ(job.fault().name, c.name) << c.what;
        }
        // treeOf lists mode, type and bytes. 438 is 0666 in octal, the old file's mode, and no
        // temporary file remains.
        EXPECT_EQ(treeOf(x.outside.path()),
                  (std::map<std::string, std::string>{{"set.exp", "438 file an earlier export"}}))
            << c.what;
    }
}

TEST(SetExportChecks, NeverReplacesAnythingButAPlainFile)
{
    Exchange x;
    makeSet(x.from, "DrillText/Set", {{"a.txt", "a"}});
    // A FIFO, a folder, and a symlink to a plain file, all given as export targets; /dev/null is a
    // character device.
    ASSERT_EQ(::mkfifo(x.exportPath("pipe.exp").c_str(), 0666), 0);
    fs::makeFolder(x.exportPath("folder.exp"));
    fs::writeFileAtomic(x.exportPath("target"), "not an export");
    ASSERT_EQ(::symlink("target", x.exportPath("link.exp").c_str()), 0);
    const auto before = treeOf(x.outside.path());
    for (const std::string& target :
         {x.exportPath("pipe.exp"), x.exportPath("folder.exp"), x.exportPath("link.exp"), std::string("/dev/null")}) {
        SetExport job(SetKindId::DrillText, x.from.external, &x.links);
        // begin refuses each one with ExportCreateErr.
        EXPECT_FALSE(job.begin("Set", target)) << target;
        EXPECT_EQ(job.fault().faultKey, "ExportCreateErr") << target;
    }
    struct stat st;
    // The FIFO and the device keep their types.
    ASSERT_EQ(::lstat(x.exportPath("pipe.exp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(treeOf(x.outside.path()), before);
}

TEST(SetExportChecks, WritesTheFileAsItReadsAndPutsItInPlaceLast)
{
    Exchange x;
    makeSet(x.from, "DrillText/Set", {{"a.txt", "first text"}, {"b.txt", "second text"}});
    fs::writeFileAtomic(x.exportPath(), "an earlier export");
    SetExport job(SetKindId::DrillText, x.from.external, &x.links);
    ASSERT_TRUE(job.begin("Set", x.exportPath()));
    // Two steps read the two texts into a temporary file beside set.exp.
    ASSERT_TRUE(job.step() && job.step());
    // Every file is in the export file's temporary form; the earlier export
    // stands until the last step.
    std::vector<fs::Entry> entries;
    fs::listFolder(x.outside.path(), entries);
    ASSERT_EQ(entries.size(), 2u);
    const std::string temp = x.outside / (entries[0].name == "set.exp" ? entries[1].name : entries[0].name);
    // 316 header bytes + 68 marker bytes for two files + 10 name bytes (a.txt, b.txt) + 21 text
    // bytes (10 + 11) = 415.
    EXPECT_EQ(fs::fileSize(temp), static_cast<int64_t>(316 + 68 + 10 + 21));
    std::string now;
    fs::readFile(x.exportPath(), now, 100);
    EXPECT_EQ(now, "an earlier export");
    // The last step returns false without a failure, and puts the temporary file in place of
    // set.exp.
    EXPECT_FALSE(job.step());
    ASSERT_FALSE(job.failed());
    fs::listFolder(x.outside.path(), entries);
    EXPECT_EQ(entries.size(), 1u);
    fs::readFile(x.exportPath(), now, 1000);
    EXPECT_EQ(blocksOf(now), (std::vector<std::pair<int32_t, std::string>>{{21, "Set"}}));
    EXPECT_EQ(i32At(now, 8), 2);
    // The size field equals the bytes after the 316-byte header.
    EXPECT_EQ(static_cast<size_t>(i32At(now, 112)), now.size() - 316);
}

TEST(SetExportChecks, ADrillSetNeedsEverySetItUses)
{
    struct Case {
        std::string drillSet;
        const char* key;
        const char* name;
    };
    // A missing option set, a missing drill text set and an unreadable drill set each stop begin,
    // and the fault names the set at fault.
    const Case cases[] = {{"Gone|Texts\n", "OpenCustomOptErr", "Gone"},
                          {"Fast|Gone Texts\n", "ExportDrillTextSetErr", "Gone Texts"},
                          {"not a drill set", "DrillSetOpenErr", "Course"}};
    for (const Case& c : cases) {
        Exchange x;
        x.from.file("CustomOptions3/Fast.db", "fast");
        makeSet(x.from, "DrillText/Texts", {});
        x.from.file("Drills/Course.db", c.drillSet);
        SetExport job(SetKindId::Drill, x.from.external, &x.links);
        EXPECT_FALSE(job.begin("Course", x.exportPath())) << c.key;
        EXPECT_EQ(job.fault().faultKey, c.key);
        EXPECT_EQ(job.fault().name, c.name);
        // No export file is created when begin refuses.
        EXPECT_FALSE(fs::exists(x.exportPath()));
    }
}

TEST(SetExportChecks, NeverIntoTheSitesDataFolders)
{
    SetSite site; // the site the application runs on
    site.folder("DrillText/Set");
    site.folder("ImportExport");
    // Refused targets: the site's set and Users folders, the site root, a path that leaves
    // ImportExport through .., and a sibling folder whose name only starts with ImportExport.
    for (const std::string& inside :
         {site.path("DrillText/x.exp"), site.path("Users/x.exp"), site.path("x.exp"),
          site.path("ImportExport/../Tests/x.exp"), site.path("ImportExportX/x.exp")}) {
        SetExport job(SetKindId::DrillText, site.external);
        EXPECT_FALSE(job.begin("Set", inside)) << inside;
        EXPECT_EQ(job.fault().faultKey, "InvalidExport") << inside;
        EXPECT_FALSE(fs::exists(inside));
    }
    SetExport job(SetKindId::DrillText, site.external);
    // Inside ImportExport the export is allowed and is written as a plain file.
    ASSERT_TRUE(job.begin("Set", site.path("ImportExport/x.exp")));
    job.runToEnd();
    EXPECT_FALSE(job.failed());
    EXPECT_TRUE(fs::isPlainFile(site.path("ImportExport/x.exp")));
}

TEST(SetExportChecks, NamesTheFilesOfASetItLeavesOut)
{
    // Files with the kind's extension that the catalogue does not list: no
    // reader sees them in the set, and the export says it left them out.
    Exchange x;
    makeSet(x.from, "DrillText/Texts",
            {{"a.txt", "a"},
             {" lead.txt", "a leading blank"},
             {"tab\tname.txt", "a tab"},
             {"smile \xF0\x9F\x98\x80.txt", "no Mac OS Roman form"},
             {".hidden.txt", "hidden"},
             {"notes.rtf", "no drill text"}});
    // A symlink and a folder, both with .txt names.
    ASSERT_EQ(::symlink("a.txt", x.from.path("DrillText/Texts/link.txt").c_str()), 0);
    x.from.folder("DrillText/Texts/folder.txt");
    makeSet(x.from, "Tests/Set", {{"s.sty", "s"}, {" lead.tst", "q"}, {"s.tst", "q"}});
    x.from.file("CustomOptions3/Fast.db", "fast");
    x.from.file("Drills/Course.db", "Fast|Texts\n");
    // Reported: the leading blank, the symlink, the name with no Mac OS Roman form, and the tab
    // name with ? in place of the tab. The hidden file, notes.rtf and folder.txt are not reported.
    // Each name starts with its set's folder.
    const std::vector<std::string> texts = {"Texts/ lead.txt", "Texts/link.txt",
                                            "Texts/smile \xF0\x9F\x98\x80.txt", "Texts/tab?name.txt"};
    struct Case {
        SetKindId kind;
        const char* set;
        std::vector<std::string> leftOut;
        size_t files; // in the export file's last block
    };
    // Exporting the drill set also reports its text set's left-out files. The test set keeps s.sty
    // and s.tst and leaves out its leading-blank quiz.
    const Case cases[] = {{SetKindId::DrillText, "Texts", texts, 1},
                          {SetKindId::Drill, "Course", texts, 1},
                          {SetKindId::CompTest, "Set", {"Set/ lead.tst"}, 2}};
    for (const Case& c : cases) {
        SetExport job(c.kind, x.from.external, &x.links);
        ASSERT_TRUE(job.begin(c.set, x.exportPath())) << c.set;
        auto leftOut = job.leftOut();
        // Sorted here, so the order leftOut returns is not checked.
        std::sort(leftOut.begin(), leftOut.end());
        EXPECT_EQ(leftOut, c.leftOut) << c.set;
        job.runToEnd();
        ASSERT_FALSE(job.failed()) << c.set;
        std::string file;
        fs::readFile(x.exportPath(), file, 1u << 20);
        ExportReader r(file);
        ExportBlock b;
        // b keeps the last block read, so the file count checked is that of the final block.
        while (!r.atEnd())
            ASSERT_TRUE(r.readHeader(b) && r.readData(b));
        EXPECT_EQ(b.files.size(), c.files) << c.set;
    }
    // A set the catalogue lists whole leaves nothing out.
    SetExport whole(SetKindId::CustomOptions, x.from.external, &x.links);
    ASSERT_TRUE(whole.begin("Fast", x.exportPath()));
    EXPECT_TRUE(whole.leftOut().empty());
}

TEST(SetExportChecks, ProgressCountsEveryFileAndTheWrite)
{
    Exchange x;
    makeSet(x.from, "Tests/Set", {{"a.sty", "a"}, {"a.tst", "a"}, {"b.sty", "b"}});
    SetExport job(SetKindId::CompTest, x.from.external);
    ASSERT_TRUE(job.begin("Set", x.exportPath()));
    // Three files plus the write make four steps.
    EXPECT_EQ(job.stepCount(), 4);
    std::vector<std::string> names;
    // The final step, the write, returns false, so only three names are collected.
    while (job.step())
        names.push_back(job.currentName());
    EXPECT_EQ(job.stepsDone(), 4);
    // Stories first, then quizzes.
    EXPECT_EQ(names, (std::vector<std::string>{"a.sty", "b.sty", "a.tst"}));
}

} // namespace
} // namespace qor
