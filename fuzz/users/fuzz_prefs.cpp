// A reader's preferences file: any bytes load into values every reader of
// the table takes; a file that is no dictionary is kept aside whole with
// "PrefsDamaged" shown, and what was loaded saves and loads back the same.
#include "FuzzCheck.h"
#include "base/Files.h"
#include "base/PropertyList.h"
#include "users/CurrentPrefs.h"
#include "users/UsersTestSupport.h"

#include <cmath>
#include <filesystem>
#include <string>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static testing_site::Site site;
    const std::string folder = site.users() + "Bob";
    std::filesystem::remove_all(folder);
    CHECK(fs::makeFolder(folder) == fs::kNoErr);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = site.userFile("Bob", "prefs");
    CHECK(writeInputFile(path, bytes));
    site.alerts.shown.clear();

    CurrentPrefs prefs(*site.admin);
    CHECK(prefs.loadPrefsFileForUser("Bob"));
    PlistValue parsed;
    const bool dict = parsePlist(bytes, parsed) && parsed.isDict();
    if (dict) {
        CHECK(site.alerts.shown.empty());
    } else {
        CHECK(site.alerts.shown.size() == 1 && site.alerts.shown[0].message == "PrefsDamaged");
        std::string kept;
        CHECK(fs::readFile(path + ".bad", kept, 1u << 24) == fs::kNoErr && kept == bytes);
    }

    const std::vector<PrefDefault> table = prefs.defaultsTable();
    for (const PrefDefault& d : table) {
        // Every reader takes a value of any type.
        (void)prefs.factorValue(d.key);
        (void)prefs.speedValue(d.key);
    }

    // What is in memory is what the file holds once saved.
    CHECK(prefs.savePrefsFile());
    CurrentPrefs again(*site.admin);
    CHECK(again.loadPrefsFileForUser("Bob"));
    for (const PrefDefault& d : table) {
        CHECK(again.stringValue(d.key) == prefs.stringValue(d.key));
        CHECK(again.int64Value(d.key) == prefs.int64Value(d.key));
        CHECK(again.boolValue(d.key) == prefs.boolValue(d.key));
        const double a = again.doubleValue(d.key), b = prefs.doubleValue(d.key);
        CHECK(a == b || (std::isnan(a) && std::isnan(b)));
    }
    return 0;
}
