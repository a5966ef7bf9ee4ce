#pragma once
// The drill editor: the drills of one drill set, the sessions of the
// selected drill and, for the selected session, its drill text, its custom
// option and its speed.
//
// Every change of a control is written into the selected session of the
// in-memory drill list at once, and only the fields that control owns: a
// session whose drill text set, drill text or option is missing keeps its
// stored names until the administrator picks another one, and a factor
// keeps its stored value (1.25 stays 1.25) until it is typed anew. Showing
// a session never writes. OK saves the list to the set file when something
// changed; Cancel drops the changes. A set whose name begins with "#" can
// be looked at only.
//
// Names are UTF-8 here; the drill list stores them in Mac OS Roman.

#include "drills/DrillSessionFiles.h"
#include "editors/DrillEditorDialogs.h"
#include "sets/QorCat.h"
#include "shell/ObjUtils.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class DrillEditorModel {
public:
    static constexpr int kRelativeRow = 0;
    static constexpr int kExplicitRow = 1;
    static constexpr int kMinSpeechSpeed = 1;
    static constexpr int kMaxSpeechSpeed = 20;
    // The option set a set without drills starts on when it exists.
    static constexpr const char* kPreferredOptionSet = "# Standard Options";

    // Runs the name dialog modally over its model (the panel shows it).
    using NameDialog = std::function<void(NewDrillNameModel&)>;

    explicit DrillEditorModel(std::string externalFolder = ObjUtils::externalPath());

    // Opens a set: its drills (false when the set file could not be read:
    // the reason has been shown; a file cut short opens with the drills and
    // sessions read whole and says so, "DrillSetCutShort"), the drill text
    // sets and the custom option sets; drill 0 and its session 0 selected
    // and shown.
    bool initializeName(const std::string& setName);

    const std::string& setName() const { return m_setName; }
    std::string title() const;  // "Drill Set: %@"
    bool readOnly() const { return m_bReadonly; }
    // Something was changed since the set was opened or saved.
    bool changed() const { return m_changed; }
    const DrillSessionFilesList& drillList() const { return *m_pDrillSessionFiles; }

    // --- drills and sessions ---
    std::vector<std::string> drillNames() const;
    int selectedDrill() const { return m_drill; }
    // Selects a drill and its first session, and shows it.
    void selectDrill(int row);
    // "1", "2", ... for the sessions of the selected drill.
    std::vector<std::string> sessionLabels() const;
    int selectedSession() const { return m_session; }
    void selectSession(int row);

    // --- what the controls show ---
    const std::vector<std::string>& textSets() const { return m_textSets.names(); }
    int textSetIndex() const { return m_textSet; }  // -1: none (see missingTextSet)
    const std::vector<std::string>& texts() const { return m_texts.names(); }
    int textIndex() const { return m_text; }
    const std::vector<std::string>& optionSets() const { return m_optionSets.names(); }
    int optionSetIndex() const { return m_optionSet; }
    const std::vector<std::string>& options() const { return m_options; }
    int optionIndex() const { return m_option; }
    // The stored names the lists do not hold ("" when they do), and a line
    // that says what is missing.
    const std::string& missingTextSet() const { return m_missingTextSet; }
    const std::string& missingOptionSet() const { return m_missingOptionSet; }
    std::string missingNote() const;

    // Speech mode: a voice option set is chosen, and the speech speed is
    // shown instead of the speed controls.
    bool speechMode() const { return m_bTextToSpeech; }
    int speedRow() const { return m_shown.speedType != 0 ? kExplicitRow : kRelativeRow; }
    bool relativeShown() const { return !m_bTextToSpeech && speedRow() == kRelativeRow; }
    bool explicitShown() const { return !m_bTextToSpeech && speedRow() == kExplicitRow; }
    // The factor as shown: as many decimals as it needs, at least one.
    std::string factorText() const;
    bool forceToChars() const { return m_shown.forceToChars; }
    int explicitSpeed() const { return m_shown.speed; }
    int unit() const { return m_shown.unit; }
    int speechSpeed() const { return m_shown.speechSpeed; }

    // --- what may be used ---
    bool controlsEnabled() const { return !m_bReadonly; }
    // The speed and speech controls change a session: one must be selected.
    bool sessionControlsEnabled() const { return !m_bReadonly && m_session >= 0; }
    bool addDrillEnabled() const { return !m_bReadonly; }
    // Duplicate and remove drill, add and remove session.
    bool drillCommandsEnabled() const { return !m_bReadonly && m_drill >= 0; }

    // --- control changes, each written into the selected session ---
    // A session keeps at most 79 bytes of a drill text set's, a drill
    // text's and an option set's name: a longer name is refused when it is
    // picked ("SessionNameTooLong"), and nothing changes.
    // Another drill text set lists its texts; the session's text is
    // selected when the set holds it, else the first a session can keep.
    void chooseTextSet(int index);
    void chooseText(int row);
    // Another option set lists its options (the session's option, else the
    // first, selected) and turns speech mode on or off.
    void chooseOptionSet(int index);
    void chooseOption(int row);
    void chooseSpeedRow(int row);
    // A typed factor, read as a double and held within 0.1 to 10; false for
    // a text that is not a number (nothing changes). The text shown now
    // changes nothing.
    bool setFactorText(std::string_view text);
    void setForceToChars(bool on);
    // A typed speed, held within 1 to 999999; false when not a number.
    bool setExplicitSpeedText(std::string_view text);
    // A unit code 0 WPM, 1 CPS, 2 CPM; others are ignored.
    void setUnit(int unit);
    // The stepper: adds its step, keeping the speech speed within 1 to 20.
    void stepSpeechSpeed(int step);
    // A typed speech speed, held within 1 to 20; false when not a number.
    bool setSpeechSpeedText(std::string_view text);

    // --- commands ---
    // Add drill: the name dialog with an empty name; on OK a drill of that
    // name holding one new session (the chosen text and option, explicit
    // 250 WPM, factor 1.0, speech speed 11). Refused, with "DrillNeedsText",
    // while no drill text or no option can be chosen.
    bool addDrill(const NameDialog& nameDialog);
    // Duplicate drill: the name dialog with the drill's name; on OK a copy
    // of the drill and its sessions under the new name.
    bool duplicateDrill(const NameDialog& nameDialog);
    // Removes the selected drill at once; the one after it is selected.
    bool removeDrill();
    // Appends a copy of the session shown (a new session from the chosen
    // text and option when the drill has none) and selects it.
    bool addSession();
    // Removes the selected session; a drill keeps at least one
    // ("DrillSessionErr").
    bool removeSession();

    // OK: saves the list when something changed (never a read-only set).
    // True when the editor may close; a failed save keeps it open and says
    // so ("DrillSetNotSaved").
    bool ok();
    // Escape or the close box: the save-changes question when something
    // changed: Yes saves (as OK), No drops the changes, Cancel stays. True
    // when the editor may close.
    bool close();

private:
    const DrillSession* session() const;
    // Shows the selected session (or a new session's values) in the
    // controls; never writes.
    void showSession();
    void showStoredNames(const DrillSession& s);
    void offerNewSessionNames();
    void listTexts(int setIndex, std::string_view preferredText);
    void listOptions(int setIndex, std::string_view preferredOption);
    // Writes a changed session over the selected one.
    void writeBack(const DrillSession& changed);
    // The text and option a new session gets: the chosen rows; false, and
    // the reason shown, while either is missing or a name is too long.
    bool chosenNames(DrillSession& out) const;
    void selectDrillByStoredName(const std::string& storedName);
    bool save();

    std::string m_external;
    std::string m_setName;
    bool m_bReadonly = false;
    bool m_bTextToSpeech = false;
    bool m_changed = false;
    std::unique_ptr<DrillSessionFilesList> m_pDrillSessionFiles;

    QorCat m_textSets, m_texts, m_optionSets;  // the catalogues the pop-ups and the text list show
    std::vector<std::string> m_options;
    int m_textSet = -1, m_text = -1, m_optionSet = -1, m_option = -1;
    std::string m_missingTextSet, m_missingText, m_missingOptionSet, m_missingOption;

    int m_drill = -1;
    int m_session = -1;
    DrillSession m_shown;  // the selected session as stored, or a new session's values
};

}  // namespace qor
