/*
 * Gives the set tests a temporary site with the five kind folders and small helpers to write, read
 * and check files under it. ChooserSite adds a logged-in Admin with loaded preferences and three
 * drill text sets, the last empty, and builds a SetItemChooser over them with static catalogue
 * factories. LineDrillLinks reads and rewrites a one-line-per-session text format, so the drill
 * link code can be tested without a real drill file.
 */
#pragma once
// Test support for the set tests: a site with the kind folders, and small
// helpers to make sets on disk. Included by tests only.

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "sets/ImportExport.h"
#include "sets/SetItemChooser.h"
#include "users/CurrentPrefs.h"
#include "users/UsersTestSupport.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace qor::testing_sets {

struct SetSite : testing_site::Site {
    SetSite()
    {
        // The folder names here are hard-coded, not taken from the kind table.
        for (const char* kind : {"Tests", "DrillText", "Drills", "CustomOptions3", "Courses"})
            fs::makeFolder(external + kind);
    }
    std::string path(const std::string& rel) const { return external + rel; }
    void file(const std::string& rel, const std::string& data = "") { fs::writeFileAtomic(path(rel), data); }
    void folder(const std::string& rel) { fs::makeFolder(path(rel)); }
    std::string read(const std::string& rel) const
    {
        std::string out;
        // Reads at most 1u << 24 bytes (16 MiB). A file that cannot be read gives whatever the
        // read left in out.
        fs::readFile(path(rel), out, 1u << 24);
        return out;
    }
    void logOn(const std::string& user)
    {
        addUser(user);
        admin->setTheUser(user);
    }
};

// A site for the set item chooser: the sets are the folders of
// "DrillText/", their items the ".txt" files, and the Admin reader's
// preferences hold the choice under "LastSet" / "LastItem".
struct ChooserSite : SetSite {
    ChooserSite()
    {
        // The ordering matters: the user must exist and be logged on before their preferences file
        // can be loaded.
        logOn("Admin");
        prefs.loadPrefsFileForUser("Admin");
        // Leaves three sets: "# Warm-Up Drills" with three texts, "Class Texts" with two, and
        // "Empty" with none.
        for (const char* t : {"01 The Lighthouse Cat", "02 How Bees Make Honey", "03 Tide Pools"})
            item("# Warm-Up Drills", t);
        item("Class Texts", "Monday");
        item("Class Texts", "Tuesday");
        folder("DrillText/Empty");
    }
    void item(const std::string& set, const std::string& name)
    {
        folder("DrillText/" + set);
        file("DrillText/" + set + "/" + name + ".txt", "text");
    }
    static std::unique_ptr<QorCat> sets(const std::string& external)
    {
        auto cat = std::make_unique<QorCat>();
        cat->generateDirectoryList(QorCat::kindFolder(external, "DrillText"));
        return cat;
    }
    static std::unique_ptr<QorCat> items(const std::string& set, const std::string& external)
    {
        auto cat = std::make_unique<QorCat>();
        // The set name is appended directly to the kind folder, so that folder path must end in a
        // separator.
        cat->generateFileList(QorCat::kindFolder(external, "DrillText") + set + "/", "txt", true);
        return cat;
    }
    SetItemChooser chooser()
    {
        // SetItemChooser cannot be copied; returning it by value relies on the guaranteed copy
        // elision of a prvalue.
        return SetItemChooser(prefs, "LastSet", "LastItem", &ChooserSite::sets, &ChooserSite::items,
                              external);
    }
    // Constructed before the constructor body runs, so prefs is ready when logOn and
    // loadPrefsFileForUser are called.
    CurrentPrefs prefs{*admin};
};

inline mode_t modeOf(const std::string& path)
{
    struct stat st;
    // Returns only the permission and mode bits, or 0 when the path cannot be stat'ed.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

using qor::treeOf;

// A drill set file of the set tests: one line per session, "option
// set|drill text set". The drills module has the real format.
class LineDrillLinks final : public DrillSetLinks {
public:
    // Every line must hold a '|', or the whole parse fails. For example, "Fast|Tides\nfast|Class
    // Texts" gives options {Fast} and texts {Tides, Class Texts}.
    bool usedSets(std::string_view file, std::vector<std::string>& optionSets,
                  std::vector<std::string>& textSets) const override
    {
        optionSets.clear();
        textSets.clear();
        std::istringstream lines{std::string(file)};
        for (std::string line; std::getline(lines, line);) {
            const size_t bar = line.find('|');
            if (bar == std::string::npos)
                return false;
            add(optionSets, line.substr(0, bar));
            add(textSets, line.substr(bar + 1));
        }
        return true;
    }
    // Only whole fields that match case-insensitively are renamed: the option field for custom
    // options and the text field for other kinds. The rewritten lines always end in a newline.
    bool renameUses(std::string& file, SetKindId kind, std::string_view from, std::string_view to) const override
    {
        std::string out;
        std::istringstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            const size_t bar = line.find('|');
            if (bar == std::string::npos)
                return false;
            std::string option = line.substr(0, bar), text = line.substr(bar + 1);
            std::string& field = kind == SetKindId::CustomOptions ? option : text;
            if (equalIgnoringCase(field, from))
                field = std::string(to);
            out += option + "|" + text + "\n";
        }
        // file is replaced only after every line has parsed, so a failed rename leaves it
        // unchanged.
        file = out;
        return true;
    }

    std::string readablePart(std::string_view file) const override { return std::string(file); }

private:
    // Skips empty names and keeps the first spelling of names that differ only in case.
    static void add(std::vector<std::string>& names, const std::string& name)
    {
        if (name.empty())
            return;
        for (const std::string& n : names)
            if (equalIgnoringCase(n, name))
                return;
        names.push_back(name);
    }
};

} // namespace qor::testing_sets
