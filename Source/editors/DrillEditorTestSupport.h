#pragma once
// Test support for the drill editor: a site with drill text sets, custom
// option sets (written directly: the shipped ones are read-only) and drill
// sets, the administrator logged on. Included by tests only.

#include "display/StandardOptions.h"
#include "drills/DrillSessionFiles.h"
#include "sets/CustomOptionsFiles.h"
#include "sets/SetsTestSupport.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace qor::testing_editors {

inline DrillSession sessionOf(const std::string& textSet, const std::string& text, const std::string& optionSet,
                              const std::string& option)
{
    return DrillSession::makeNew(textSet, text, optionSet, option);
}

inline Drill drillOf(const std::string& name, std::vector<DrillSession> sessions)
{
    Drill d;
    d.name = name;
    d.sessions = std::move(sessions);
    return d;
}

// Drill texts: "# Phrase Drills" (01 Night Sky, 02 Harbor), "Class Texts"
// (Monday, Tuesday), "Empty Texts". Option sets: "# Standard Options" (One
// word, Two words), "# Standard Voice Options" (Voice, slow), "Class
// Options" (Big print), "No Options" (empty). Drill sets: "Class Drills"
// (below), "# Warm-up" (one drill) and "Empty Set" (no drills).
//
// "Class Drills", as sorted:
//   alpha  1 session: text set "Old Texts" and option "Removed option" of
//          "# Standard Options" are gone; explicit 250 WPM
//   Beta   2 sessions: "# Phrase Drills"/"02 Harbor" with "# Standard
//          Options"/"Two words", relative x1.25; "Class Texts"/"Monday"
//          with "Class Options"/"Big print", explicit 300 CPM
//   Voice  1 session: "# Standard Voice Options"/"Voice, slow", speech 14
struct DrillEditorSite : testing_sets::SetSite {
    DrillEditorSite()
    {
        logOn("Admin");
        prefs.loadPrefsFileForUser("Admin");
        for (const char* t : {"01 Night Sky", "02 Harbor"})
            text("# Phrase Drills", t);
        text("Class Texts", "Monday");
        text("Class Texts", "Tuesday");
        folder("DrillText/Empty Texts");
        options("# Standard Options", {"One word", "Two words"});
        options("# Standard Voice Options", {"Voice, slow"});
        options("Class Options", {"Big print"});
        file("CustomOptions3/No Options.db");

        DrillSession harbor = sessionOf("# Phrase Drills", "02 Harbor", "# Standard Options", "Two words");
        harbor.speedType = 0;
        harbor.factor = 1.25;
        DrillSession monday = sessionOf("Class Texts", "Monday", "Class Options", "Big print");
        monday.speed = 300;
        monday.unit = 2;
        DrillSession voice = sessionOf("# Phrase Drills", "01 Night Sky", "# Standard Voice Options", "Voice, slow");
        voice.speechSpeed = 14;
        drills("Class Drills",
               {drillOf("Voice", {voice}), drillOf("Beta", {harbor, monday}),
                drillOf("alpha", {sessionOf("Old Texts", "Gone", "# Standard Options", "Removed option")})});
        drills("# Warm-up", {drillOf("Easy Start", {harbor})});
        drills("Empty Set", {});
    }

    void text(const std::string& set, const std::string& name)
    {
        folder("DrillText/" + set);
        file("DrillText/" + set + "/" + name + ".txt", "Some words to flash.");
    }
    void options(const std::string& set, const std::vector<std::string>& names)
    {
        OptionsRecord rec;
        StandardOptions::defaultWindowOptions(rec);
        std::string bytes;
        for (const std::string& n : names)
            bytes += CustomOptionsFiles::convertToPCRec({n, rec});
        file("CustomOptions3/" + set + ".db", bytes);
    }
    void drills(const std::string& set, const std::vector<Drill>& list) { file(drillFile(set), encodeDrillSet(list)); }
    static std::string drillFile(const std::string& set) { return "Drills/" + set + ".db"; }
    std::string setBytes(const std::string& set) const { return read(drillFile(set)); }
    // The file's modification time in nanoseconds, to see that nothing wrote it.
    long long modified(const std::string& set) const
    {
        struct stat st{};
        ::stat(path(drillFile(set)).c_str(), &st);
        return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    // The drills of a set as they are on disk now.
    std::vector<Drill> onDisk(const std::string& set) const
    {
        DrillSessionFilesList list(set, external);
        return list.drills();
    }

    CurrentPrefs prefs{*admin};
};

}  // namespace qor::testing_editors
