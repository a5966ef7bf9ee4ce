#include "editors/DrillEditorModel.h"

#include "drills/DrillSpeed.h"
#include "editors/DrillEditorTestSupport.h"
#include "sets/SetDialogs.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qor {
namespace {

using testing_editors::DrillEditorSite;

// The name dialog, answered from a script: each name is typed and OK
// pressed until the dialog takes one; an empty script cancels.
struct ScriptedNames {
    explicit ScriptedNames(std::vector<std::string> names) : typed(std::move(names)) {}
    std::vector<std::string> typed;
    std::vector<std::string> shownInitially;
    DrillEditorModel::NameDialog dialog()
    {
        return [this](NewDrillNameModel& m) {
            shownInitially.push_back(m.initialName());
            while (!typed.empty()) {
                std::string name = typed.front();
                typed.erase(typed.begin());
                if (m.ok(name))
                    return;
            }
            m.cancel();
        };
    }
};

struct Editor {
    explicit Editor(DrillEditorSite& site, const std::string& set = "Class Drills") : model(site.external)
    {
        opened = model.initializeName(set);
    }
    void select(const std::string& drill, int session = 0)
    {
        const auto names = model.drillNames();
        const auto it = std::find(names.begin(), names.end(), drill);
        ASSERT_NE(it, names.end()) << drill;
        model.selectDrill(static_cast<int>(it - names.begin()));
        model.selectSession(session);
    }
    const DrillSession& shownSession() const
    {
        return model.drillList().drills()[static_cast<size_t>(model.selectedDrill())]
            .sessions[static_cast<size_t>(model.selectedSession())];
    }
    std::string shownText() const { return model.textIndex() < 0 ? "" : model.texts()[model.textIndex()]; }
    std::string shownOption() const { return model.optionIndex() < 0 ? "" : model.options()[model.optionIndex()]; }
    std::string shownTextSet() const
    {
        return model.textSetIndex() < 0 ? "" : model.textSets()[model.textSetIndex()];
    }
    std::string shownOptionSet() const
    {
        return model.optionSetIndex() < 0 ? "" : model.optionSets()[model.optionSetIndex()];
    }
    void chooseTextSet(const std::string& name)
    {
        const auto& sets = model.textSets();
        model.chooseTextSet(static_cast<int>(std::find(sets.begin(), sets.end(), name) - sets.begin()));
    }
    void chooseOptionSet(const std::string& name)
    {
        const auto& sets = model.optionSets();
        model.chooseOptionSet(static_cast<int>(std::find(sets.begin(), sets.end(), name) - sets.begin()));
    }
    DrillEditorModel model;
    bool opened = false;
};

const Drill& drillNamed(const std::vector<Drill>& drills, const std::string& name)
{
    for (const Drill& d : drills)
        if (d.name == name)
            return d;
    static const Drill none;
    ADD_FAILURE() << "no drill " << name;
    return none;
}

// --- opening and showing ----------------------------------------------------------------------

TEST(DrillEditorModel, OpensOnTheFirstDrillAndShowsEachSessionsOwnChoices)
{
    DrillEditorSite s;
    Editor e(s);
    ASSERT_TRUE(e.opened);
    EXPECT_EQ(e.model.title(), "Drill Set: Class Drills");
    EXPECT_FALSE(e.model.readOnly());
    EXPECT_EQ(e.model.drillNames(), (std::vector<std::string>{"alpha", "Beta", "Voice"}));
    EXPECT_EQ(e.model.selectedDrill(), 0);
    EXPECT_EQ(e.model.selectedSession(), 0);
    EXPECT_TRUE(e.model.drillCommandsEnabled());

    e.select("Beta", 0);
    EXPECT_EQ(e.model.sessionLabels(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(e.shownTextSet(), "# Phrase Drills");
    EXPECT_EQ(e.shownText(), "02 Harbor");
    EXPECT_EQ(e.shownOptionSet(), "# Standard Options");
    EXPECT_EQ(e.shownOption(), "Two words");
    EXPECT_EQ(e.model.speedRow(), DrillEditorModel::kRelativeRow);
    EXPECT_TRUE(e.model.relativeShown());
    EXPECT_FALSE(e.model.explicitShown());
    EXPECT_EQ(e.model.factorText(), "1.25");
    EXPECT_TRUE(e.model.missingNote().empty());

    e.model.selectSession(1);
    EXPECT_EQ(e.shownTextSet(), "Class Texts");
    EXPECT_EQ(e.shownText(), "Monday");
    EXPECT_EQ(e.shownOption(), "Big print");
    EXPECT_TRUE(e.model.explicitShown());
    EXPECT_EQ(e.model.explicitSpeed(), 300);
    EXPECT_EQ(e.model.unit(), 2);
    EXPECT_FALSE(e.model.changed());
}

// A set without drills offers the first drill text set and the standard
// options for a new drill; only Add drill can be used.
TEST(DrillEditorModel, ASetWithoutDrillsOffersOnlyAddDrill)
{
    DrillEditorSite s;
    Editor e(s, "Empty Set");
    ASSERT_TRUE(e.opened);
    EXPECT_TRUE(e.model.drillNames().empty());
    EXPECT_EQ(e.model.selectedDrill(), -1);
    EXPECT_TRUE(e.model.addDrillEnabled());
    EXPECT_FALSE(e.model.drillCommandsEnabled());
    EXPECT_FALSE(e.model.sessionControlsEnabled());
    EXPECT_EQ(e.shownTextSet(), "# Phrase Drills");
    EXPECT_EQ(e.shownText(), "01 Night Sky");
    EXPECT_EQ(e.shownOptionSet(), "# Standard Options");
    EXPECT_FALSE(e.model.speechMode());
    EXPECT_FALSE(e.model.addSession());
    EXPECT_FALSE(e.model.removeDrill());
    EXPECT_FALSE(e.model.changed());
}

TEST(DrillEditorModel, AMissingSetFileOpensNothing)
{
    DrillEditorSite s;
    Editor e(s, "No Such Set");
    EXPECT_FALSE(e.opened);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"The Drill \"No Such Set\" was not found."});
}

// A set file that ends inside a drill opens with what was read whole and
// says so, since the next save writes only that.
TEST(DrillEditorModel, ASetFileCutShortSaysSoWhenItOpens)
{
    DrillEditorSite s;
    const std::string whole = s.setBytes("Class Drills");
    s.file(DrillEditorSite::drillFile("Cut"), whole.substr(0, whole.size() - 100));
    Editor e(s, "Cut");
    EXPECT_TRUE(e.opened);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"DrillSetCutShort"});
    EXPECT_EQ(e.model.drillNames(), (std::vector<std::string>{"alpha", "Beta", "Voice"}));
    EXPECT_TRUE(drillNamed(e.model.drillList().drills(), "alpha").sessions.empty()) << "its session was cut";
    EXPECT_FALSE(e.model.changed());
}

// A session keeps the names of its drill text set and drill text in 79
// bytes: a longer name is refused when it is picked, never cut; where a
// text is picked for the administrator, it is the first that fits.
TEST(DrillEditorModel, ANameLongerThanASessionHoldsIsRefusedNotCut)
{
    DrillEditorSite s;
    const std::string longSet = "Texts " + std::string(74, 's');   // 80 bytes
    const std::string longText = "A " + std::string(78, 't');      // 80 bytes, the first of its set
    s.text(longSet, "Short");
    s.text("Class Texts", longText);
    Editor e(s);
    e.select("Beta", 1);  // "Class Texts" / "Monday"
    const std::string before = e.shownSession().encode();
    ASSERT_EQ(e.model.texts().front(), longText);
    e.model.chooseText(0);
    e.chooseTextSet(longSet);
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"SessionNameTooLong", "SessionNameTooLong"}));
    EXPECT_EQ(e.shownSession().encode(), before);
    EXPECT_EQ(e.shownTextSet(), "Class Texts");
    EXPECT_EQ(e.shownText(), "Monday");
    EXPECT_FALSE(e.model.changed());

    s.alerts.shown.clear();
    e.select("Beta", 0);  // "# Phrase Drills" / "02 Harbor", which "Class Texts" lacks
    e.chooseTextSet("Class Texts");
    EXPECT_EQ(e.shownSession().text, "Monday");
    Editor fresh(s, "Empty Set");
    fresh.chooseTextSet("Class Texts");
    ScriptedNames names({"New"});
    ASSERT_TRUE(fresh.model.addDrill(names.dialog()));
    EXPECT_EQ(fresh.shownSession().text, "Monday");
    EXPECT_TRUE(s.alertTexts().empty());
}

// Looking at every drill and session, in every order, changes nothing; OK
// then writes nothing.
TEST(DrillEditorModel, ShowingSessionsWritesNothing)
{
    DrillEditorSite s;
    const std::string before = s.setBytes("Class Drills");
    const long long modified = s.modified("Class Drills");
    Editor e(s);
    for (int pass = 0; pass < 2; ++pass)
        for (int d = 2; d >= 0; --d) {
            e.model.selectDrill(d);
            for (int i = static_cast<int>(e.model.sessionLabels().size()) - 1; i >= 0; --i)
                e.model.selectSession(i);
        }
    EXPECT_FALSE(e.model.changed());
    EXPECT_TRUE(encodeDrillSet(e.model.drillList().drills()) == encodeDrillSet(s.onDisk("Class Drills")));
    EXPECT_TRUE(e.model.ok());
    EXPECT_EQ(s.setBytes("Class Drills"), before);
    EXPECT_EQ(s.modified("Class Drills"), modified);
    EXPECT_TRUE(s.alertTexts().empty());
}

// --- writing back ------------------------------------------------------------------------------

// Each control writes its own fields into the selected session at once and
// nothing else; the file changes only on OK.
TEST(DrillEditorModel, EachControlWritesItsOwnFieldsIntoTheSelectedSession)
{
    DrillEditorSite s;
    const std::string before = s.setBytes("Class Drills");
    Editor e(s);
    e.select("Beta", 1);

    e.chooseTextSet("# Phrase Drills");  // "Monday" is not there: the first text
    EXPECT_EQ(e.shownSession().textSet, "# Phrase Drills");
    EXPECT_EQ(e.shownSession().text, "01 Night Sky");
    e.model.chooseText(1);
    EXPECT_EQ(e.shownSession().text, "02 Harbor");
    e.chooseOptionSet("# Standard Options");
    EXPECT_EQ(e.shownSession().optionSet, "# Standard Options");
    EXPECT_EQ(e.shownSession().option, "One word");
    e.model.chooseOption(1);
    EXPECT_EQ(e.shownSession().option, "Two words");
    e.model.setUnit(1);
    EXPECT_EQ(e.shownSession().unit, 1);
    EXPECT_TRUE(e.model.setExplicitSpeedText("40"));
    EXPECT_EQ(e.shownSession().speed, 40);
    e.model.chooseSpeedRow(DrillEditorModel::kRelativeRow);
    EXPECT_TRUE(e.model.setFactorText("1.5"));
    e.model.setForceToChars(true);
    const DrillSession& w = e.shownSession();
    EXPECT_EQ(w.speedType, 0);
    EXPECT_EQ(w.factor, 1.5);
    EXPECT_TRUE(w.forceToChars);
    EXPECT_EQ(w.speed, 40);  // kept, for when the explicit radio comes back
    EXPECT_EQ(w.unit, 1);
    EXPECT_TRUE(e.model.changed());
    // The other session of the drill is untouched, and so is the file.
    EXPECT_EQ(drillNamed(e.model.drillList().drills(), "Beta").sessions[0].encode(),
              drillNamed(s.onDisk("Class Drills"), "Beta").sessions[0].encode());
    EXPECT_EQ(s.setBytes("Class Drills"), before);

    // Cancel: the editor goes, the file is as it was.
    Editor again(s);
    again.select("Beta", 1);
    EXPECT_EQ(again.shownText(), "Monday");
    EXPECT_TRUE(again.model.explicitShown());
}

// A factor keeps its stored value until it is typed, and a typed one is
// read as a double: 1.25 stays 1.25 through other changes and a save, 0.9
// is 0.9 (300 x 0.9 is 270, not 269).
TEST(DrillEditorModel, AFactorIsWrittenAndReadBackExactly)
{
    DrillEditorSite s;
    {
        Editor e(s);
        e.select("Beta", 0);
        e.model.setForceToChars(true);
        e.model.chooseText(0);
        EXPECT_TRUE(e.model.ok());
    }
    const DrillSession kept = drillNamed(s.onDisk("Class Drills"), "Beta").sessions[0];
    EXPECT_EQ(kept.factor, 1.25);
    EXPECT_TRUE(kept.forceToChars);

    {
        Editor e(s);
        e.select("Beta", 1);
        e.model.chooseSpeedRow(DrillEditorModel::kRelativeRow);
        EXPECT_TRUE(e.model.setFactorText("1.25"));
        e.select("alpha");
        e.model.chooseSpeedRow(DrillEditorModel::kRelativeRow);
        EXPECT_TRUE(e.model.setFactorText("0.9"));
        EXPECT_TRUE(e.model.ok());
    }
    const std::string bytes = s.setBytes("Class Drills");
    // alpha comes first in the file; Beta's second session follows Beta's
    // header and first session.
    const size_t betaSecond = 284 + 548 + 284 + 548;
    EXPECT_EQ(bytes.substr(betaSecond + 328, 8), std::string("\0\0\0\0\0\0\xF4\x3F", 8));
    const auto disk = s.onDisk("Class Drills");
    EXPECT_EQ(drillNamed(disk, "Beta").sessions[1].factor, 1.25);
    const double ninety = drillNamed(disk, "alpha").sessions[0].factor;
    EXPECT_EQ(ninety, 0.9);
    EXPECT_EQ(static_cast<int>(300 * ninety), 270);
    EXPECT_EQ(relativeSpeed(300, ninety), 270);
}

TEST(DrillEditorModel, TypedFiguresAreReadWhole_AndHeldInTheirRanges)
{
    struct Case {
        const char* typed;
        bool taken;
        double factor;
    };
    const Case factors[] = {
        {"1.5", true, 1.5},    {" 2,5 ", true, 2.5},  {"0.05", true, 0.1}, {"25", true, 10.0},
        {"-1", true, 0.1},     {"abc", false, 1.25},  {"", false, 1.25},   {"1.5x", false, 1.25},
        {"nan", false, 1.25},  {"inf", false, 1.25},
    };
    DrillEditorSite s;
    for (const Case& c : factors) {
        Editor e(s);
        e.select("Beta", 0);
        EXPECT_EQ(e.model.setFactorText(c.typed), c.taken) << c.typed;
        EXPECT_EQ(e.shownSession().factor, c.factor) << c.typed;
        EXPECT_EQ(e.model.changed(), c.taken && c.factor != 1.25) << c.typed;
    }

    struct Whole {
        const char* typed;
        bool taken;
        int speed;
        int speech;
    };
    const Whole wholes[] = {
        {"320", true, 320, 20},   {"0", true, 1, 1},          {"-5", true, 1, 1},
        {"12345678", true, 999999, 20}, {"99999999999999999999", true, 999999, 20},
        {"3.5", false, 300, 8},   {"x", false, 300, 8},
    };
    for (const Whole& c : wholes) {
        Editor e(s);
        e.select("Beta", 1);
        EXPECT_EQ(e.model.setExplicitSpeedText(c.typed), c.taken) << c.typed;
        EXPECT_EQ(e.shownSession().speed, c.speed) << c.typed;
        e.select("Voice");
        e.model.setSpeechSpeedText("8");
        EXPECT_EQ(e.model.setSpeechSpeedText(c.typed), c.taken) << c.typed;
        EXPECT_EQ(e.shownSession().speechSpeed, c.speech) << c.typed;
    }
    Editor e(s);
    e.select("Beta", 1);
    e.model.setUnit(3);
    e.model.setUnit(-1);
    EXPECT_EQ(e.shownSession().unit, 2);
    EXPECT_FALSE(e.model.changed());
}

// A voice option set shows the speech speed instead of the speed controls;
// the stepper keeps it within 1 to 20.
TEST(DrillEditorModel, VoiceOptionSetsShowTheSpeechSpeed_AndTheStepperStaysWithin1To20)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("Voice");
    EXPECT_TRUE(e.model.speechMode());
    EXPECT_FALSE(e.model.relativeShown());
    EXPECT_FALSE(e.model.explicitShown());
    EXPECT_EQ(e.model.speechSpeed(), 14);

    for (int i = 0; i < 10; ++i)
        e.model.stepSpeechSpeed(1);
    EXPECT_EQ(e.model.speechSpeed(), 20);
    EXPECT_EQ(e.shownSession().speechSpeed, 20);
    for (int i = 0; i < 25; ++i)
        e.model.stepSpeechSpeed(-1);
    EXPECT_EQ(e.model.speechSpeed(), 1);
    EXPECT_EQ(e.shownSession().speechSpeed, 1);

    e.chooseOptionSet("Class Options");
    EXPECT_FALSE(e.model.speechMode());
    EXPECT_TRUE(e.model.explicitShown());
    e.chooseOptionSet("# Standard Voice Options");
    EXPECT_TRUE(e.model.speechMode());
    e.select("Beta", 0);
    EXPECT_FALSE(e.model.speechMode());
    EXPECT_TRUE(e.model.relativeShown());
    e.chooseOptionSet("# Standard Voice Options");
    EXPECT_TRUE(e.model.speechMode());
    EXPECT_EQ(e.shownSession().optionSet, "# Standard Voice Options");
    EXPECT_EQ(e.shownSession().option, "Voice, slow");
}

// A session whose drill text set or option is gone shows no other row in
// their place and keeps the stored names through other changes.
TEST(DrillEditorModel, MissingNamesAreShownAsMissingAndKept)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("alpha");
    EXPECT_EQ(e.model.textSetIndex(), -1);
    EXPECT_EQ(e.model.missingTextSet(), "Old Texts");
    EXPECT_TRUE(e.model.texts().empty());
    EXPECT_EQ(e.shownOptionSet(), "# Standard Options");
    EXPECT_EQ(e.model.optionIndex(), -1);
    const std::string note = e.model.missingNote();
    EXPECT_NE(note.find("SessionTextMissing"), std::string::npos);
    EXPECT_NE(note.find("SessionOptionMissing"), std::string::npos);

    EXPECT_TRUE(e.model.setExplicitSpeedText("320"));
    e.model.setUnit(2);
    e.chooseTextSet("Empty Texts");  // no text to take: the session keeps its own
    EXPECT_TRUE(e.model.ok());
    const DrillSession kept = drillNamed(s.onDisk("Class Drills"), "alpha").sessions[0];
    EXPECT_EQ(kept.textSet, "Old Texts");
    EXPECT_EQ(kept.text, "Gone");
    EXPECT_EQ(kept.optionSet, "# Standard Options");
    EXPECT_EQ(kept.option, "Removed option");
    EXPECT_EQ(kept.speed, 320);
    EXPECT_EQ(kept.unit, 2);
}

// --- drills and sessions -----------------------------------------------------------------------

// A new session, byte for byte: the chosen names, explicit 250 WPM, factor
// 1.0, no forcing, speech speed 11, the marker, zeros elsewhere, whatever the
// controls showed before.
TEST(DrillEditorModel, ANewDrillGetsTheDefaultSession)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("Beta", 0);  // relative x1.25 on screen
    e.chooseTextSet("Class Texts");
    e.model.chooseText(1);
    e.chooseOptionSet("Class Options");
    ScriptedNames names({"Steady Start"});
    ASSERT_TRUE(e.model.addDrill(names.dialog()));
    EXPECT_EQ(names.shownInitially, std::vector<std::string>{""});
    EXPECT_EQ(e.model.drillNames()[e.model.selectedDrill()], "Steady Start");
    EXPECT_EQ(e.model.selectedSession(), 0);
    EXPECT_TRUE(e.model.explicitShown());
    EXPECT_EQ(e.model.explicitSpeed(), 250);

    std::string expected(548, '\0');
    auto put = [&expected](size_t at, std::string_view bytes) { expected.replace(at, bytes.size(), bytes); };
    put(0, "Class Texts");
    put(81, "Tuesday");
    put(162, "Class Options");
    put(243, "Big print");
    put(324, std::string("\x01\0\0\0", 4));              // explicit
    put(328, std::string("\0\0\0\0\0\0\xF0\x3F", 8));    // 1.0
    put(340, std::string("\xFA\0\0\0", 4));              // 250
    put(348, std::string("\x63\0\0\0", 4));              // speech speed valid
    put(352, std::string("\x0B\0\0\0", 4));              // 11
    EXPECT_EQ(e.shownSession().encode(), expected);

    EXPECT_TRUE(e.model.ok());
    const std::string file = s.setBytes("Class Drills");
    // alpha, Beta (two sessions), then "Steady Start" before "Voice".
    const size_t at = 284 + 548 + 284 + 2 * 548;
    std::string header(284, '\0');
    header.replace(0, 12, "Steady Start");
    header.replace(82, 2, std::string("\x01\0", 2));
    EXPECT_EQ(file.substr(at, 284), header);
    EXPECT_EQ(file.substr(at + 284, 548), expected);
}

// The added or copied drill is selected by its name after the list is
// sorted again, so the next change goes into it; a removed drill hands its
// row to the next one.
TEST(DrillEditorModel, TheSelectionFollowsTheDrillAfterSortingAndRemoval)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("Voice");
    ScriptedNames names({"Aardvark"});
    ASSERT_TRUE(e.model.addDrill(names.dialog()));
    EXPECT_EQ(e.model.drillNames(), (std::vector<std::string>{"Aardvark", "alpha", "Beta", "Voice"}));
    EXPECT_EQ(e.model.selectedDrill(), 0);
    e.model.setExplicitSpeedText("410");
    EXPECT_EQ(drillNamed(e.model.drillList().drills(), "Aardvark").sessions[0].speed, 410);
    EXPECT_EQ(drillNamed(e.model.drillList().drills(), "alpha").sessions[0].speed, 250);

    e.select("Voice");
    ScriptedNames copy({"Beta Two"});
    ASSERT_TRUE(e.model.duplicateDrill(copy.dialog()));
    EXPECT_EQ(copy.shownInitially, std::vector<std::string>{"Voice"});
    EXPECT_EQ(e.model.drillNames()[e.model.selectedDrill()], "Beta Two");
    EXPECT_TRUE(e.model.speechMode());
    e.model.stepSpeechSpeed(1);
    EXPECT_EQ(drillNamed(e.model.drillList().drills(), "Beta Two").sessions[0].speechSpeed, 15);
    EXPECT_EQ(drillNamed(e.model.drillList().drills(), "Voice").sessions[0].speechSpeed, 14);

    e.select("Beta");
    ASSERT_TRUE(e.model.removeDrill());
    EXPECT_EQ(e.model.drillNames()[e.model.selectedDrill()], "Beta Two");
    e.select("Voice");
    ASSERT_TRUE(e.model.removeDrill());
    EXPECT_EQ(e.model.drillNames()[e.model.selectedDrill()], "Beta Two");
    EXPECT_EQ(e.model.selectedSession(), 0);
    while (e.model.drillCommandsEnabled())
        e.model.removeDrill();
    EXPECT_EQ(e.model.selectedDrill(), -1);
    EXPECT_TRUE(e.model.changed());
}

TEST(DrillEditorModel, AddDrillNeedsATextAndAnOptionToChoose)
{
    DrillEditorSite s;
    for (const char* emptyList : {"Empty Texts", "No Options"}) {
        Editor e(s, "Empty Set");
        e.chooseTextSet(emptyList);
        e.chooseOptionSet(emptyList);
        ScriptedNames names({"New"});
        EXPECT_FALSE(e.model.addDrill(names.dialog())) << emptyList;
        EXPECT_TRUE(names.shownInitially.empty()) << "no name asked for";
        EXPECT_TRUE(e.model.drillNames().empty());
        EXPECT_EQ(s.alertTexts().back(), "DrillNeedsText");
    }
    // A session whose text set is gone offers none either.
    Editor e(s);
    e.select("alpha");
    ScriptedNames names({"New"});
    EXPECT_FALSE(e.model.addDrill(names.dialog()));
    EXPECT_FALSE(e.model.changed());
}

TEST(DrillEditorModel, SessionsAreAddedAsCopies_AndTheOnlyOneIsNeverRemoved)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("alpha");
    EXPECT_FALSE(e.model.removeSession());
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"DrillSessionErr"});
    EXPECT_EQ(s.alerts.shown.back().severity, kSeverityWarning);
    EXPECT_EQ(e.model.sessionLabels().size(), 1u);
    EXPECT_FALSE(e.model.changed());

    e.select("Beta", 0);
    ASSERT_TRUE(e.model.addSession());
    EXPECT_EQ(e.model.sessionLabels(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(e.model.selectedSession(), 2);
    EXPECT_EQ(e.model.factorText(), "1.25");
    e.model.setFactorText("2");
    const Drill& beta = drillNamed(e.model.drillList().drills(), "Beta");
    EXPECT_EQ(beta.sessions[0].factor, 1.25);
    EXPECT_EQ(beta.sessions[2].factor, 2.0);

    e.model.selectSession(0);
    ASSERT_TRUE(e.model.removeSession());
    EXPECT_EQ(e.model.selectedSession(), 0);
    EXPECT_EQ(e.model.explicitSpeed(), 300);  // the former second session
    e.model.selectSession(1);
    ASSERT_TRUE(e.model.removeSession());
    EXPECT_EQ(e.model.sessionLabels().size(), 1u);
    EXPECT_EQ(e.model.selectedSession(), 0);
}

// A drill stored with no session gets one from the chosen text and option.
TEST(DrillEditorModel, ADrillWithoutSessionsGetsANewOne)
{
    DrillEditorSite s;
    s.drills("Bare", {testing_editors::drillOf("Nothing yet", {})});
    Editor e(s, "Bare");
    EXPECT_EQ(e.model.selectedSession(), -1);
    EXPECT_FALSE(e.model.sessionControlsEnabled());
    e.model.setExplicitSpeedText("500");
    EXPECT_FALSE(e.model.changed());
    e.chooseTextSet("Class Texts");
    ASSERT_TRUE(e.model.addSession());
    EXPECT_EQ(e.shownSession().encode(),
              DrillSession::makeNew("Class Texts", "Monday", "# Standard Options", "One word").encode());
}

// --- read-only sets, OK and closing ------------------------------------------------------------

TEST(DrillEditorModel, AReadOnlySetCanBeLookedAtOnly)
{
    DrillEditorSite s;
    const std::string before = s.setBytes("# Warm-up");
    const long long modified = s.modified("# Warm-up");
    Editor e(s, "# Warm-up");
    ASSERT_TRUE(e.opened);
    EXPECT_TRUE(e.model.readOnly());
    EXPECT_FALSE(e.model.controlsEnabled());
    EXPECT_FALSE(e.model.sessionControlsEnabled());
    EXPECT_FALSE(e.model.addDrillEnabled());
    EXPECT_FALSE(e.model.drillCommandsEnabled());
    EXPECT_EQ(e.model.factorText(), "1.25");

    e.chooseTextSet("Class Texts");
    e.model.chooseText(1);
    e.chooseOptionSet("# Standard Voice Options");
    e.model.chooseOption(0);
    e.model.chooseSpeedRow(DrillEditorModel::kExplicitRow);
    e.model.setFactorText("3");
    e.model.setForceToChars(true);
    e.model.setExplicitSpeedText("900");
    e.model.setUnit(1);
    e.model.stepSpeechSpeed(1);
    e.model.setSpeechSpeedText("3");
    ScriptedNames names({"Mine"});
    EXPECT_FALSE(e.model.addDrill(names.dialog()));
    EXPECT_FALSE(e.model.duplicateDrill(names.dialog()));
    EXPECT_FALSE(e.model.removeDrill());
    EXPECT_FALSE(e.model.addSession());
    EXPECT_FALSE(e.model.removeSession());
    EXPECT_FALSE(e.model.changed());
    EXPECT_TRUE(encodeDrillSet(e.model.drillList().drills()) == before);
    EXPECT_TRUE(e.model.ok());
    EXPECT_TRUE(e.model.close());
    EXPECT_EQ(s.setBytes("# Warm-up"), before);
    EXPECT_EQ(s.modified("# Warm-up"), modified);
    EXPECT_TRUE(s.alertTexts().empty());
}

// A save that fails keeps the editor open, says so, and keeps the changes
// for another try.
TEST(DrillEditorModel, OKStaysOpenWhenTheSaveFails)
{
    DrillEditorSite s;
    Editor e(s);
    e.select("Beta", 1);
    e.model.setExplicitSpeedText("350");
    fs::removeFile(s.path(DrillEditorSite::drillFile("Class Drills")));
    EXPECT_FALSE(e.model.ok());
    EXPECT_EQ(s.alertTexts(),
              (std::vector<std::string>{"The Drill \"Class Drills\" was not found.", "DrillSetNotSaved"}));
    EXPECT_TRUE(e.model.changed());

    s.file(DrillEditorSite::drillFile("Class Drills"));
    EXPECT_TRUE(e.model.ok());
    EXPECT_FALSE(e.model.changed());
    EXPECT_EQ(drillNamed(s.onDisk("Class Drills"), "Beta").sessions[1].speed, 350);
}

// Escape and the close box ask before unsaved changes go.
TEST(DrillEditorModel, ClosingAsksAboutUnsavedChanges)
{
    struct Case {
        bool change;
        std::vector<int> answers;  // buttons: 0 Yes, 1 No, 2 Cancel
        bool closes;
        bool asked;
        bool saved;
    };
    const Case cases[] = {
        {false, {}, true, false, false},
        {true, {0}, true, true, true},
        {true, {1}, true, true, false},
        {true, {2}, false, true, false},
    };
    for (const Case& c : cases) {
        DrillEditorSite s;
        const std::string before = s.setBytes("Class Drills");
        Editor e(s);
        if (c.change)
            e.model.setExplicitSpeedText("275");
        s.alerts.answers = c.answers;
        EXPECT_EQ(e.model.close(), c.closes);
        EXPECT_EQ(!s.alerts.shown.empty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(s.alerts.shown[0].message, "SaveChanges");
            EXPECT_EQ(s.alerts.shown[0].buttons.size(), 3u);
        }
        EXPECT_EQ(s.setBytes("Class Drills") != before, c.saved);
        EXPECT_EQ(e.model.changed(), c.change && !c.saved);
    }
}

// --- the chooser and the name dialog -----------------------------------------------------------

// Two editors open on one set (two administrators, or two windows): each
// OK writes its own list whole, so the set is the last OK's list, whichever
// comes last, with nothing of the other's changes mixed in.
TEST(DrillEditorModel, TwoEditorsOnOneSet_TheLastOKWinsTheWholeFile)
{
    for (bool removerLast : {false, true}) {
        SCOPED_TRACE(removerLast ? "the removal saved last" : "the added session saved last");
        DrillEditorSite s;
        Editor remover(s), adder(s);
        ASSERT_TRUE(remover.opened && adder.opened);
        remover.select("alpha");
        ASSERT_TRUE(remover.model.removeDrill());
        adder.select("Beta");
        ASSERT_TRUE(adder.model.addSession());
        Editor& first = removerLast ? adder : remover;
        Editor& last = removerLast ? remover : adder;
        const std::string lastList = encodeDrillSet(last.model.drillList().drills());
        ASSERT_NE(lastList, encodeDrillSet(first.model.drillList().drills()));

        EXPECT_TRUE(first.model.ok());
        EXPECT_TRUE(last.model.ok());
        EXPECT_EQ(s.setBytes("Class Drills"), lastList);
        EXPECT_TRUE(s.alertTexts().empty());
    }
}

TEST(SelectDrillSetModel, OpensOnTheSetEditedLast_AndSelectsANewSet)
{
    DrillEditorSite s;
    SelectDrillSetModel m(s.prefs, s.external);
    m.initialize();
    EXPECT_EQ(m.sets(), (std::vector<std::string>{"# Warm-up", "Class Drills", "Empty Set"}));
    EXPECT_EQ(m.selected(), 0);
    EXPECT_FALSE(m.getDrillSetName());

    m.select(2);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(s.prefs.stringValue("LastDrillInEditor"), "Empty Set");
    EXPECT_EQ(m.getDrillSetName(), "Empty Set");
    s.prefs.setStringValue("class drills", "LastDrillInEditor");
    m.initialize();
    EXPECT_EQ(m.selected(), 1);
    m.cancel();
    EXPECT_FALSE(m.getDrillSetName());

    // The new-set dialog refuses a name in use (letter case ignored) and a
    // "#" name, then makes the set.
    SetCommandHooks hooks;
    std::vector<std::string> typed{"class DRILLS", "# Mine", "Friday Drills"};
    hooks.runCreate = [&typed](CreateSetModel& c) {
        for (const std::string& t : typed)
            if (c.ok(t))
                return;
        c.cancel();
    };
    m.setCreated(SetCommands(*s.admin, hooks, s.external).createSetUnchecked(SetKindId::Drill));
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"DrillSetExists", "SetCreate"}));
    EXPECT_TRUE(fs::isPlainFile(s.path("Drills/Friday Drills.db")));
    EXPECT_EQ(m.sets()[m.selected()], "Friday Drills");
    m.setCreated(std::nullopt);
    EXPECT_EQ(m.sets()[m.selected()], "Friday Drills");
}

TEST(SelectDrillSetModel, WithoutSetsOKIsRefused)
{
    testing_sets::SetSite s;
    s.logOn("Admin");
    CurrentPrefs prefs(*s.admin);
    SelectDrillSetModel m(prefs, s.external);
    m.initialize();
    EXPECT_EQ(m.selected(), -1);
    EXPECT_FALSE(m.ok());
    EXPECT_FALSE(m.getDrillSetName());
}

// Names are checked as the drill list stores them: Mac OS Roman, at most 79
// bytes, which a longer name exceeds rather than being cut to.
TEST(NewDrillNameModel, ChecksTheNameAsItWillBeStored)
{
    DrillEditorSite s;
    const std::string long79(79, 'x');
    s.drills("Long", {testing_editors::drillOf(long79, {}), testing_editors::drillOf("Caf\x8E", {})});
    DrillSessionFilesList list("Long", s.external);
    struct Case {
        std::string typed;
        std::string key;
    };
    const Case cases[] = {
        {"", "BlankName"},
        {"   ", "BlankName"},
        {long79 + "yz", "DrillNameTooLong"},  // never cut to the 79 x's of a drill already there
        {std::string(80, 'y'), "DrillNameTooLong"},
        {std::string(78, 'x') + "y", ""},
        {std::string(79, 'y'), ""},
        {"CAFÉ", "UniqueName"},         // stored as "CAF\xE9"... compared ignoring case
        {"Tab\there", "BadDrillName"},
        {"Snow \xE2\x9D\x84", "BadDrillName"},  // a character Mac OS Roman lacks
        {"Fresh Drill", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewDrillNameModel::nameRuleKey(c.typed, &list), c.key) << c.typed;

    NewDrillNameModel m;
    m.initializeName("Start", &list);
    EXPECT_EQ(m.initialName(), "Start");
    EXPECT_FALSE(m.ok(""));
    EXPECT_FALSE(m.setName());
    EXPECT_TRUE(m.ok("Fresh Drill"));
    EXPECT_EQ(m.setName(), "Fresh Drill");
    m.initializeName("", &list);
    m.cancel();
    EXPECT_FALSE(m.setName());
}

}  // namespace
}  // namespace qor
