#pragma once
// Running drills: the choosers' rules, and the loop that runs a drill's
// sessions one after another through the panels the host shows. Nothing is
// logged: drills are practice.
//
// A normal drill needs the reader's base reading speed (without one the
// reader is asked to take a self-paced test first). A warm-up drill comes
// from the set "# Warm-up"; each of its sessions is a picture sequence or a
// text, decided session by session, and only text sessions need the BRS.

#include "display/OptionsRecord.h"
#include "drills/DrillSessionFiles.h"
#include "drills/DrillSpeed.h"
#include "text/TextBuffer.h"

#include <memory>
#include <string>
#include <vector>

namespace qor {

class Clipboard;
class CurrentPrefs;

// What a chooser hands on: a copy of the drill, its set, and whether the
// reader asked for the clipboard's text in place of the drill texts.
struct ChosenDrill {
    Drill drill;
    std::string setName;
    bool useClipboard = false;
};

// The reading options a picture session runs with: the default options in
// a frame of kPictureFrameWidth x kPictureFrameHeight, so that a picture
// session never meets a stale or empty frame. Within that frame the
// flashing panel's banner, caption and buttons leave a picture view of at
// least kPictureViewWidth x kPictureViewHeight: shipped pictures fit it.
inline constexpr int kPictureFrameWidth = 760;
inline constexpr int kPictureFrameHeight = 520;
inline constexpr int kPictureViewWidth = 680;
inline constexpr int kPictureViewHeight = 360;
OptionsRecord drillPictureOptions();

// Names the runner hands the host (sets, texts, options) are UTF-8.
class DrillRunnerHost {
public:
    virtual ~DrillRunnerHost() = default;

    virtual int currentBRS() = 0;
    // "TestNotTaken": true when the reader wants the self-paced test now.
    virtual bool askTakeSelfPacedTest() = 0;
    virtual void startSelfPacedTest() = 0;
    // The chooser panels: false when the reader pressed Done.
    virtual bool chooseDrill(ChosenDrill& out) = 0;
    virtual bool chooseWarmupDrill(ChosenDrill& out) = 0;
    // The session panel: false when the reader aborted the drill; `useOverride`
    // says the reader chose their own speed.
    virtual bool showSessionInfo(const Drill& drill, int sessionNumber, const std::string& setName,
                                 bool& useOverride) = 0;
    virtual DrillOverride overrideSettings() = 0;
    // The clipboard's plain text (UTF-8); false when it holds none.
    virtual bool clipboardText(std::string& utf8) = 0;
    // A drill text, read and cleaned (in its own encoding); false when it
    // cannot be read.
    virtual bool readDrillText(const std::string& textSet, const std::string& text, TextBuffer& out) = 0;
    virtual bool isPictureSequence(const std::string& textSet, const std::string& text) = 0;
    // The reading options of a custom option (the standard options when it is missing).
    virtual OptionsRecord optionsFor(const std::string& optionSet, const std::string& option) = 0;
    // The frame and look a picture session gets (drillPictureOptions()).
    virtual OptionsRecord pictureOptions() = 0;
    // The flashing panel, run modally; true when the reader cancelled the run.
    virtual bool flashText(TextBuffer text, const std::string& caption, const OptionsRecord& options) = 0;
    virtual bool flashPictures(const std::string& textSet, const std::string& text, const std::string& caption,
                               const OptionsRecord& options) = 0;
    virtual void showMessage(const std::string& errorKey) = 0;
    // Hides the reading window while the drill runs; restores it after.
    virtual void hideReadingWindow() = 0;
    virtual void restoreReadingWindow() = 0;
};

// How one pass over a drill went.
struct DrillPass {
    int sessionsRun = 0;        // sessions whose flashing run was shown
    bool endedEarly = false;    // aborted, a text missing, a speed refused
    bool lastCanceled = false;  // the last run shown was cancelled
};

class DrillRunner {
public:
    explicit DrillRunner(DrillRunnerHost& host) : m_host(host) {}

    // The drill commands: passes of choose-and-run until the reader is done.
    void performDrill();
    void performWarmupDrill();

    // One pass over a chosen drill. False when the pass ended early
    // (aborted, a text missing, a speed refused).
    bool runDrill(const ChosenDrill& chosen, int brs) { return !runDrillPass(chosen, brs).endedEarly; }
    // The same, telling how far it went (the course runner's results).
    DrillPass runDrillPass(const ChosenDrill& chosen, int brs);

private:
    // Runs one session: false when the pass ends there; `canceled` tells
    // whether the run shown was cancelled.
    bool runSession(const ChosenDrill& chosen, int index, int brs, bool& shown, bool& canceled);
    // Asks the host with the session's names as UTF-8.
    bool isPictureSession(const DrillSession& session);

    DrillRunnerHost& m_host;
};

// What the two choosers share: the drills of one set (names UTF-8), the
// drill selected, and Begin, which hands on a copy of that drill and
// remembers its name.
class DrillListChoice {
public:
    virtual ~DrillListChoice() = default;

    const DrillSessionFilesList* list() const { return m_list.get(); }
    std::vector<std::string> drillNames() const;
    int selectedDrill() const { return m_selected; }
    void selectDrill(int row);
    // Begin needs a set holding a drill and a drill selected.
    bool canBegin() const;
    // Why Begin cannot be taken ("NoDrillsToRun"); empty when it can.
    std::string emptyText() const;
    // Stores what the chooser remembers; false (nothing stored) when Begin
    // cannot be taken.
    virtual bool begin(ChosenDrill& out) = 0;

protected:
    // An empty external folder is ObjUtils'.
    DrillListChoice(CurrentPrefs& prefs, std::string external);

    CurrentPrefs& prefs() const { return m_prefs; }
    const std::string& externalFolder() const { return m_external; }
    // Shows a set's drills. With `lastDrillKey` the row after the drill
    // remembered under it is selected (the last drill when it was the
    // last; the first when it is absent); without, the first.
    void loadSet(const std::string& setName, const char* lastDrillKey);
    // Begin: the selected drill of `setName` into `out`, its name stored
    // under `lastDrillKey`.
    bool take(ChosenDrill& out, const std::string& setName, const char* lastDrillKey);

private:
    CurrentPrefs& m_prefs;
    std::string m_external;
    std::unique_ptr<DrillSessionFilesList> m_list;
    int m_selected = -1;
};

// The chooser of a normal drill: every drill set but "# Warm-up", the set
// and drill remembered under "LastDrillSet" (found ignoring letter case, as
// the catalogue finds sets) and "LastDrill", the row after the last drill
// taken.
class DrillChooser final : public DrillListChoice {
public:
    DrillChooser(CurrentPrefs& prefs, std::string external = {});

    const std::vector<std::string>& sets() const { return m_sets; }
    int currentSet() const { return m_currentSet; }
    // Shows another set (its first drill selected); the set shown already changes nothing.
    void selectSet(int index);
    // The reader's wish to flash the clipboard's text instead of the drill
    // texts. Refused, after "ClipboardEmpty", while the clipboard holds no
    // text. Returns the state now.
    bool setUseClipboard(bool on, const Clipboard* clipboard);
    bool useClipboard() const { return m_useClipboard; }
    // Stores the set and drill.
    bool begin(ChosenDrill& out) override;

private:
    std::vector<std::string> m_sets;
    int m_currentSet = -1;
    bool m_useClipboard = false;
};

// The chooser of a warm-up drill: the drills of "# Warm-up" (the first set
// when it is missing, after "WarmupDrillNotFoundErr"), remembered under
// "LastWarmupDrill".
class WarmupChooser final : public DrillListChoice {
public:
    WarmupChooser(CurrentPrefs& prefs, std::string external = {});

    const std::string& setName() const { return m_setName; }
    bool begin(ChosenDrill& out) override;

private:
    std::string m_setName;
};

}  // namespace qor
