#pragma once
// The choices of the two pre-test panels.
//
// PreTestChooser: the test set and the test, under "LastCompTestSet" and
// "LastCompTest". It opens on the test after the one taken last (the last
// test when that was the last of the set; the first when the name is not
// in the set), and marks the tests the reader has a score for.
//
// ForcedSpeedChoice: the speed of a forced-speed test, explicit (a speed
// in words per minute, characters per second or characters per minute) or
// relative to the reader's base reading speed (BRS x factor, in words per
// minute, or forced to characters per minute), and for the two voice
// option sets the speech speed 1-20 instead. The panel always opens on the
// explicit row; the relative row needs a BRS.
//
// OptionSetChoice: the custom option set and option of the run, under
// "LastCustOptSet" and "LastCustOption".

#include "sets/SetItemChooser.h"
#include "shell/ObjUtils.h"
#include "users/ScoreRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

class CurrentPrefs;

class PreTestChooser : public SetItemChooser {
public:
    PreTestChooser(CurrentPrefs& prefs, std::vector<ScoreRecord> scores,
                   std::string externalFolder = ObjUtils::externalPath());

    // Loads the sets and selects the stored set and the test after the
    // stored test.
    void open();
    // The reader has a score (of any result) for the test at the index.
    bool taken(int index) const;
    // Begin: stores the set and test (false, nothing stored, while the set
    // holds no test).
    bool begin() { return ok(); }

    // The chosen test (after Begin): its story path and quiz path, and the
    // set and test names (UTF-8).
    std::string storyPath() const { return chosenItemRef(); }
    std::string quizPath() const;
    std::string setName() const { return chosenSetName(); }
    std::string storyName() const;

    // The row to select in a list when `last` was taken last.
    static int rowAfter(const QorCat& items, std::string_view last);

private:
    CurrentPrefs& m_prefs;
    std::vector<ScoreRecord> m_scores;
};

class OptionSetChoice {
public:
    static constexpr const char* kStandardOptions = "# Standard Options";
    static constexpr const char* kStandardVoiceOptions = "# Standard Voice Options";
    static constexpr const char* kFluencyVoiceOptions = "# Fluency Voice Drill Options";

    OptionSetChoice(CurrentPrefs& prefs, std::string externalFolder = ObjUtils::externalPath());

    // Lists the option sets and selects "LastCustOptSet" and
    // "LastCustOption" (the first of each when absent).
    void open();
    const std::vector<std::string>& sets() const { return m_sets; }
    const std::vector<std::string>& options() const { return m_options; }
    int selectedSet() const { return m_nSet; }
    int selectedOption() const { return m_nOption; }
    // Another set lists its options and selects the first.
    void selectSet(int index);
    void selectOption(int index);

    // Names (UTF-8; "" when nothing is selected).
    std::string setName() const;
    std::string optionName() const;
    bool isStandardOptions() const { return setName() == kStandardOptions; }
    // A voice option set: the run's speed is the speech speed.
    bool isVoiceSet() const;
    static bool isVoiceSetName(std::string_view name);

    // Stores the two names.
    void store();

private:
    void loadOptions(std::string_view preferred);

    CurrentPrefs& m_prefs;
    std::string m_external;
    std::vector<std::string> m_sets;
    std::vector<std::string> m_options;
    int m_nSet = -1;
    int m_nOption = -1;
};

class ForcedSpeedChoice {
public:
    enum Row { kRelative = 0, kExplicit = 1 };
    enum class RowAnswer { Chosen, AskTakeSelfPaced };

    // `brs`: the reader's base reading speed now; `speechSpeed`: the
    // current reading options' speech speed.
    ForcedSpeedChoice(CurrentPrefs& prefs, int brs, int speechSpeed);

    // The controls from the preferences, the explicit row chosen. Without a
    // BRS, "ForcedSpeedRelativeType" is cleared.
    void load();

    int brs() const { return m_BRS; }
    int row() const { return m_row; }
    bool forceToChar() const { return m_forceToChar; }
    double factor() const { return m_factor; }
    bool ignoreFineTune() const { return m_ignoreFineTune; }
    int explicitSpeed() const { return m_explicitSpeed; }
    int explicitUnit() const { return m_unit; }
    int speechSpeed() const { return m_speechSpeed; }
    bool voice() const { return m_bTextToSpeech; }
    bool takeTest() const { return m_bTakeTest; }

    void setForceToChar(bool on) { m_forceToChar = on; }
    void setFactor(double factor);
    void setIgnoreFineTune(bool on) { m_ignoreFineTune = on; }
    void setExplicitSpeed(int speed) { m_explicitSpeed = speed; }
    // A unit outside 0-2 counts as words per minute.
    void setExplicitUnit(int unit);
    // Held within 1-20.
    void setSpeechSpeed(int speed);
    // The option set chosen: a voice set shows the speech speed instead.
    void setVoice(bool voice) { m_bTextToSpeech = voice; }

    // Choosing either row without a BRS asks whether to take a self-paced
    // test instead (the row stays explicit).
    RowAnswer chooseRow(int row);
    // The answer: Yes takes the self-paced test, No stays explicit.
    void answerTakeSelfPaced(bool yes);

    // What the panel shows.
    bool showsSpeechControls() const { return m_bTextToSpeech; }
    bool showsRowControls() const { return !m_bTextToSpeech; }
    bool showsExplicitControls() const { return !m_bTextToSpeech && m_row == kExplicit; }
    bool showsRelativeControls() const { return !m_bTextToSpeech && m_row == kRelative; }
    // "Approximately %d Words Per Minute" for an explicit speed in
    // characters; "" in words per minute.
    std::string explicitApproximation() const;
    // "%d CPM (Approximately %d WPM)" with force-to-characters, else
    // "%d Words Per Minute", for R = BRS x factor.
    std::string relativeLine() const;
    // R: the integer part of BRS x factor (held within 0-999999).
    int relativeSpeed() const;

    struct Selected {
        int speed = 0;
        int unit = 0;
        bool voice = false;
        int speechSpeed = 0;
    };
    // The speed of the run; false when it is below 1 (Begin is refused).
    // The explicit speed is remembered under "LastCompSpeed".
    bool selectedSpeed(Selected& out) const;
    // Begin: the controls' values into the preferences.
    void store() const;

private:
    CurrentPrefs& m_prefs;
    int m_BRS;
    int m_row = kExplicit;
    bool m_forceToChar = true;
    double m_factor = 1.5;
    bool m_ignoreFineTune = false;
    int m_explicitSpeed = 200;
    int m_unit = 0;
    int m_speechSpeed = 11;
    bool m_bTextToSpeech = false;
    bool m_bTakeTest = false;
};

}  // namespace qor
