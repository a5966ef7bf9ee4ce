// The import of sets: any bytes, imported as any of the four kinds into a
// scratch site, change nothing outside the site, nothing in the site but
// its set folders, and nothing at all when the import fails; no staging
// folder stays behind. The first byte picks the kind, the rest is the
// export file. Drill sets are read, and "#" sets renamed in them, by the
// drills module's own reader, as in the application.
#include "FuzzCheck.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "drills/DrillSessionFiles.h"
#include "drills/DrillSetLinks.h"
#include "sets/ImportExport.h"
#include "shell/ObjUtils.h"

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

using namespace qor;
namespace sfs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>;

// A drill set of the scratch site, whose session uses an option set and a
// drill text set.
std::string drillSetUsing(const std::string& optionSet, const std::string& textSet)
{
    Drill d;
    d.name = "Drill";
    d.sessions.push_back(DrillSession::makeNew(textSet, "a", optionSet, "Option"));
    return encodeDrillSet({d});
}

const char* const kKindFolders[] = {"CustomOptions3", "DrillText", "Tests", "Drills"};

bool inKindFolder(const std::string& relative)
{
    for (const char* k : kKindFolders)
        if (relative == k || relative.rfind(std::string(k) + "/", 0) == 0)
            return true;
    return false;
}

struct Scratch {
    std::string root, site, outside;
    Tree initial, outsideTree;

    Scratch()
    {
        root = (sfs::temp_directory_path() / ("qor-fuzz-import-" + std::to_string(::getpid()))).string();
        sfs::remove_all(root);
        site = root + "/site/";
        outside = root + "/outside";
        fs::makeFolders(outside + "/Users");
        fs::writeFileAtomic(outside + "/sentinel", "outside the site");
        fs::writeFileAtomic(outside + "/Users/x", "a reader elsewhere");
        build();
        AppFolders f;
        f.external = site;
        f.internal = site + "Quorlinth/Resources/";
        f.sharedSupport = site + "Quorlinth/SharedSupport/";
        ObjUtils::setFolders(f);
        initial = treeOf(site);
        outsideTree = treeOf(outside);
    }

    ~Scratch()
    {
        std::error_code ec;
        sfs::remove_all(root, ec);
    }

    void build()
    {
        sfs::remove_all(site);
        for (const char* k : kKindFolders)
            fs::makeFolders(site + k);
        fs::makeFolders(site + "Users/Admin");
        fs::makeFolders(site + "ImportExport");
        fs::writeFileAtomic(site + "Users/Admin/prefs", "prefs");
        fs::writeFileAtomic(site + "globalConfig", "config");
        fs::writeFileAtomic(site + "CustomOptions3/Fast.db", "fast");
        fs::writeFileAtomic(site + "CustomOptions3/# Standard.db", "shipped");
        fs::makeFolders(site + "DrillText/Texts");
        fs::writeFileAtomic(site + "DrillText/Texts/a.txt", "a text");
        fs::makeFolders(site + "DrillText/# Warm-Up");
        fs::writeFileAtomic(site + "DrillText/# Warm-Up/w.txt", "warm");
        fs::makeFolders(site + "Tests/Grade 5");
        fs::writeFileAtomic(site + "Tests/Grade 5/s.sty", "story");
        fs::writeFileAtomic(site + "Drills/Course.db", drillSetUsing("Fast", "Texts"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scratch scratch;
    const DrillSetFileLinks& links = DrillSetFileLinks::instance();
    if (size == 0)
        return 0;
    const SetKindId kinds[] = {SetKindId::CustomOptions, SetKindId::DrillText, SetKindId::CompTest,
                               SetKindId::Drill};
    const SetKindId kind = kinds[data[0] % 4];
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    SetImport job(kind, scratch.site, &links);
    bool ok = job.loadBytes(bytes);
    CHECK(ok != job.failed());
    if (ok) {
        for (size_t i = 0; i < job.conflicts().size(); ++i)
            if (job.conflicts()[i].readOnly)
                CHECK(job.nameCopy(i, "Copy " + std::to_string(i)));
        ok = job.begin("Fuzzed") && (job.runToEnd(), !job.failed());
    }

    CHECK(treeOf(scratch.outside) == scratch.outsideTree);
    const Tree now = treeOf(scratch.site);
    if (!ok)
        CHECK(now == scratch.initial);
    for (const auto& [path, entry] : now) {
        // Only the set folders change, and only by whole sets.
        if (!inKindFolder(path))
            CHECK(scratch.initial.count(path) && scratch.initial.at(path) == entry);
        CHECK(path.find("/.qimp") == std::string::npos);
    }
    // Sets that ship with the system are never replaced.
    for (const auto& [path, entry] : scratch.initial)
        if (!inKindFolder(path) || path.find("# ") != std::string::npos)
            CHECK(now.count(path) && now.at(path) == entry);
    if (now != scratch.initial)
        scratch.build();
    return 0;
}
