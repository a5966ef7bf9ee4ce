#pragma once
// The two small dialogs around the drill editor: the chooser of the drill
// set to edit, and the name of a new or duplicated drill.

#include "drills/DrillSessionFiles.h"
#include "shell/ObjUtils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class CurrentPrefs;

// The chooser of the drill set to edit: every drill set, the one edited
// last ("LastDrillInEditor") selected, else the first. A new set can be
// made from it; it is then selected.
class SelectDrillSetModel {
public:
    static constexpr const char* kLastSetKey = "LastDrillInEditor";

    explicit SelectDrillSetModel(CurrentPrefs& prefs, std::string externalFolder = ObjUtils::externalPath());

    // A fresh catalogue; cancelled until OK.
    void initialize();
    const std::vector<std::string>& sets() const { return m_sets; }
    int selected() const { return m_selected; }
    void select(int row);
    bool canOk() const { return m_selected >= 0 && m_selected < static_cast<int>(m_sets.size()); }

    // After the new-set dialog: the catalogue again with the new set
    // selected (nothing changes when none was made).
    void setCreated(const std::optional<std::string>& name);

    // Stores the chosen set under "LastDrillInEditor"; false (nothing
    // stored) while no set is selected.
    bool ok();
    void cancel() { m_bCancel = true; }
    bool canceled() const { return m_bCancel; }
    // The chosen set; nothing when cancelled.
    std::optional<std::string> getDrillSetName() const;

private:
    void load(std::string_view preferred);

    CurrentPrefs& m_prefs;
    std::string m_external;
    std::vector<std::string> m_sets;
    int m_selected = -1;
    bool m_bCancel = true;
};

// The name of a new or duplicated drill. A name is stored in Mac OS Roman
// in at most 79 bytes, so it is checked as it will be stored: not blank,
// holding no control character and nothing Mac OS Roman lacks, not longer
// than 79 bytes (never cut), and not the name of another drill of the set
// (letter case ignored, as the drill list sorts).
class NewDrillNameModel {
public:
    // `initial` is shown in the field (UTF-8); `drills` is the list the name
    // must be new in (not owned).
    void initializeName(std::string_view initial, const DrillSessionFilesList* drills);
    const std::string& initialName() const { return m_initial; }

    // OK with the typed name: true when the dialog may close; otherwise the
    // reason ("BlankName", "BadDrillName", "DrillNameTooLong",
    // "UniqueName") has been shown.
    bool ok(std::string_view typed);
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }
    // The accepted name (UTF-8, as typed); nothing when cancelled.
    std::optional<std::string> setName() const;

    // The "Error" key for a typed name, "" when it may be used.
    static std::string nameRuleKey(std::string_view typed, const DrillSessionFilesList* drills);

private:
    const DrillSessionFilesList* m_drillList = nullptr;
    std::string m_initial;
    std::string m_name;
    bool m_bCanceled = true;
};

}  // namespace qor
