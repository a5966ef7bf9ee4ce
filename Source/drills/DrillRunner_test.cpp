/*
 * Tests DrillRunner against ScriptedHost, a host that returns scripted chooser results and panel
 * answers and logs each panel, flash and message as a string. Each runner test compares that log,
 * or the DrillPass returned, with the expected sequence. The chooser tests write drill set files
 * into a test site. They then check which sets and rows are offered, what begin stores in the
 * prefs, and which alerts appear.
 */
#include "drills/DrillRunner.h"

#include "base/Record.h"
#include "sets/SetsTestSupport.h"
#include "shell/Platform.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace qor {
namespace {

// The session reads from set "Texts" with the option "One word", at the given speed.
DrillSession textSession(const std::string& text, int speed = 250)
{
    DrillSession s = DrillSession::makeNew("Texts", text, "Options", "One word");
    s.speed = speed;
    return s;
}

// The default set "Pictures" is the name ScriptedHost reports as a picture sequence. The option
// names are left empty.
DrillSession pictureSession(const std::string& file, const std::string& macRomanSet = "Pictures")
{
    return DrillSession::makeNew(macRomanSet, file, "", "");
}

Drill drillOf(const std::string& name, std::vector<DrillSession> sessions)
{
    Drill d;
    d.name = name;
    d.sessions = std::move(sessions);
    return d;
}

// Plays the panels: scripted choices, a log of what was shown.
struct ScriptedHost : DrillRunnerHost {
    // A positive speed, so performDrill does not ask about the self-paced test unless a test sets
    // it to 0.
    int brs = 300;
    bool takeTest = false;
    std::deque<ChosenDrill> choices;  // one per chooser run; empty: Done
    int abortAtSession = 0;           // 0: never
    bool override = false;
    // These values are used only when override is true.
    DrillOverride overrideValues{true, 1.5, true, 0, 0, true};
    std::string clipboard;
    std::vector<std::string> log;

    int currentBRS() override { return brs; }
    bool askTakeSelfPacedTest() override
    {
        log.push_back("ask TestNotTaken");
        return takeTest;
    }
    void startSelfPacedTest() override { log.push_back("self-paced test"); }
    bool chooseDrill(ChosenDrill& out) override { return next(out); }
    bool chooseWarmupDrill(ChosenDrill& out) override { return next(out); }
    // Each call logs "chooser", including the final Done. That is why the logs end with "chooser"
    // just before "restore".
    bool next(ChosenDrill& out)
    {
        log.push_back("chooser");
        if (choices.empty())
            return false;
        out = choices.front();
        choices.pop_front();
        return true;
    }
    bool showSessionInfo(const Drill& drill, int n, const std::string& set, bool& useOverride) override
    {
        log.push_back("panel " + std::to_string(n) + " of " + std::to_string(drill.sessions.size()) + " in " + set);
        useOverride = override;
        // Session numbers start at 1, so an abortAtSession of 0 never matches.
        return n != abortAtSession;
    }
    DrillOverride overrideSettings() override { return overrideValues; }
    bool clipboardText(std::string& utf8) override
    {
        utf8 = clipboard;
        return !clipboard.empty();
    }
    bool readDrillText(const std::string& set, const std::string& text, TextBuffer& out) override
    {
        // "missing" fails the read, "empty" gives a zero-length text, "blank" gives only
        // whitespace, and any other name gives one short sentence.
        if (text == "missing")
            return false;
        if (text == "empty" || text == "blank") {
            out = TextBuffer::fromBytes(text == "empty" ? "" : " \r\t \r", TextEncoding::MacRoman);
            return true;
        }
        out = TextBuffer::fromBytes("Words of " + text + ".", TextEncoding::MacRoman);
        return true;
    }
    // Names come as UTF-8, as the host finds files by them.
    bool isPictureSequence(const std::string& set, const std::string&) override
    {
        // The second name is the UTF-8 form the runner must produce from the Mac Roman set name
        // used in the warm-up test.
        return set == "Pictures" || set == "\xC3\x9C" "bungen";
    }
    OptionsRecord optionsFor(const std::string&, const std::string&) override
    {
        // The speed here is 400, yet the logs show the session speeds, so the session's speed
        // wins. The sentence delay is non-zero, so "no delays" appears only when applying the
        // speed clears it.
        OptionsRecord o;
        o.lowSpeed = 100;
        o.highSpeed = 2000;
        o.speed = 400;
        o.delay.sentenceDelay = 250;
        return o;
    }
    OptionsRecord pictureOptions() override
    {
        // 640x480 differs from drillPictureOptions, so the logs prove the host's picture options
        // are the ones used.
        OptionsRecord o;
        o.windowWidth = 640;
        o.windowHeight = 480;
        return o;
    }
    std::vector<bool> canceledRuns;   // by run shown, from the first; past its end: not cancelled
    int runsShown = 0;
    bool nextRunCanceled()
    {
        // Text and picture runs share this one counter, so canceledRuns is indexed by shown run,
        // not by session.
        const size_t n = static_cast<size_t>(runsShown++);
        return n < canceledRuns.size() && canceledRuns[n];
    }
    bool flashText(TextBuffer text, const std::string& caption, const OptionsRecord& o) override
    {
        // The log records the text actually flashed, its speed, its unit, and whether delays were
        // cleared.
        log.push_back("flash '" + std::string(text.view()) + "' at " + std::to_string(o.speed) + " unit " + std::to_string(o.unit)
                      + (o.delay.sentenceDelay ? "" : " no delays") + " [" + caption + "]");
        return nextRunCanceled();
    }
    bool flashPictures(const std::string& set, const std::string& file, const std::string&,
                       const OptionsRecord& o) override
    {
        log.push_back("pictures " + set + "/" + file + " in " + std::to_string(o.windowWidth) + "x"
                      + std::to_string(o.windowHeight));
        return nextRunCanceled();
    }
    void showMessage(const std::string& key) override { log.push_back("message " + key); }
    void hideReadingWindow() override { log.push_back("hide"); }
    void restoreReadingWindow() override { log.push_back("restore"); }
};

ChosenDrill chosen(Drill d, const std::string& set = "Speed Drills")
{
    // The default set "Speed Drills" is what session panels show, and the clipboard is off.
    return {std::move(d), set, false};
}

TEST(DrillRunner, RunsEverySessionAtItsSpeedThenChoosesAgain)
{
    ScriptedHost h;
    // One drill is queued, so the second chooser run returns Done and the command ends.
    h.choices.push_back(chosen(drillOf("Ladder", {textSession("a", 250), textSession("b", 300), textSession("c", 350)})));
    DrillRunner(h).performDrill();
    EXPECT_EQ(h.log, (std::vector<std::string>{
                         "hide", "chooser",
                         "panel 1 of 3 in Speed Drills", "flash 'Words of a.' at 250 unit 0 [Drill Text Set: Texts, Drill Text: a]",
                         "panel 2 of 3 in Speed Drills", "flash 'Words of b.' at 300 unit 0 [Drill Text Set: Texts, Drill Text: b]",
                         "panel 3 of 3 in Speed Drills", "flash 'Words of c.' at 350 unit 0 [Drill Text Set: Texts, Drill Text: c]",
                         "chooser", "restore"}));
}

TEST(DrillRunner, APictureSessionInANormalDrillShowsItsPicturesWithoutAPanel)
{
    ScriptedHost h;
    // The picture session (session 2) logs no panel, and the next panel is still numbered 3 of 3.
    h.choices.push_back(
        chosen(drillOf("Mixed", {textSession("a"), pictureSession("Zigzag"), textSession("b", 300)})));
    DrillRunner(h).performDrill();
    EXPECT_EQ(h.log, (std::vector<std::string>{
                         "hide", "chooser",
                         "panel 1 of 3 in Speed Drills", "flash 'Words of a.' at 250 unit 0 [Drill Text Set: Texts, Drill Text: a]",
                         "pictures Pictures/Zigzag in 640x480",
                         "panel 3 of 3 in Speed Drills", "flash 'Words of b.' at 300 unit 0 [Drill Text Set: Texts, Drill Text: b]",
                         "chooser", "restore"}));
}

TEST(DrillRunner, AbortAtSessionTwoOfFiveEndsThePass)
{
    ScriptedHost h;
    // The abort at session 2's panel flashes nothing for it and returns to the chooser.
    h.abortAtSession = 2;
    std::vector<DrillSession> five;
    for (const char* t : {"a", "b", "c", "d", "e"})
        five.push_back(textSession(t));
    h.choices.push_back(chosen(drillOf("Five", five)));
    DrillRunner(h).performDrill();
    EXPECT_EQ(h.log, (std::vector<std::string>{"hide", "chooser", "panel 1 of 5 in Speed Drills",
                                               "flash 'Words of a.' at 250 unit 0 [Drill Text Set: Texts, Drill Text: a]",
                                               "panel 2 of 5 in Speed Drills", "chooser", "restore"}));
}

// What a pass tells its caller (the course runner's results come from it):
// the runs shown, whether it ended early, and whether the last run shown
// was cancelled.
TEST(DrillRunner, APassTellsHowFarItWent)
{
    struct Case {
        const char* what;
        std::vector<DrillSession> sessions;
        int abortAt;
        std::vector<bool> canceled;
        DrillPass expected;
    };
    // Take "aborted after a cancelled run": session 1 is shown and cancelled, then session 2's
    // panel aborts, giving 1 run, ended early, last cancelled.
    const std::vector<Case> cases = {
        {"all run", {textSession("a"), pictureSession("p"), textSession("b")}, 0, {}, {3, false, false}},
        {"the last run cancelled", {textSession("a"), textSession("b")}, 0, {false, true}, {2, false, true}},
        {"a cancelled run, then one to the end", {textSession("a"), textSession("b")}, 0, {true, false}, {2, false, false}},
        {"aborted before the first", {textSession("a"), textSession("b")}, 1, {}, {0, true, false}},
        {"aborted after a cancelled run", {textSession("a"), textSession("b")}, 2, {true}, {1, true, true}},
        {"a text missing", {textSession("a"), textSession("missing")}, 0, {}, {1, true, false}},
        {"no sessions", {}, 0, {}, {0, false, false}},
    };
    for (const Case& c : cases) {
        ScriptedHost h;
        h.abortAtSession = c.abortAt;
        h.canceledRuns = c.canceled;
        // runDrillPass is called directly, so there is no speed check and no chooser.
        const DrillPass pass = DrillRunner(h).runDrillPass(chosen(drillOf("D", c.sessions)), 300);
        EXPECT_EQ(pass.sessionsRun, c.expected.sessionsRun) << c.what;
        EXPECT_EQ(pass.endedEarly, c.expected.endedEarly) << c.what;
        EXPECT_EQ(pass.lastCanceled, c.expected.lastCanceled) << c.what;
    }
}

// A drill text that holds no word (emptied, or cut to nothing) ends the
// pass with a message instead of leaving the reader at the chooser untold.
TEST(DrillRunner, ADrillTextWithoutAWordEndsThePassAndSaysSo)
{
    for (const char* text : {"empty", "blank"}) {
        SCOPED_TRACE(text);
        ScriptedHost h;
        h.choices.push_back(chosen(drillOf("D", {textSession("a"), textSession(text), textSession("c")})));
        DrillRunner(h).performDrill();
        // Session 3 never runs: the text without a word ends the pass after the message.
        EXPECT_EQ(h.log, (std::vector<std::string>{
                             "hide", "chooser",
                             "panel 1 of 3 in Speed Drills", "flash 'Words of a.' at 250 unit 0 [Drill Text Set: Texts, Drill Text: a]",
                             "panel 2 of 3 in Speed Drills", "message DrillTextEmpty",
                             "chooser", "restore"}));
    }
}

TEST(DrillRunner, WithoutABaseReadingSpeedTheReaderIsAskedAndTheCommandEnds)
{
    for (bool yes : {false, true}) {
        ScriptedHost h;
        h.brs = 0;
        h.takeTest = yes;
        h.choices.push_back(chosen(drillOf("D", {textSession("a")})));
        // With a speed of 0, no chooser is shown and the queued drill never runs.
        DrillRunner(h).performDrill();
        std::vector<std::string> expected{"hide", "ask TestNotTaken"};
        if (yes)
            expected.push_back("self-paced test");
        expected.push_back("restore");
        EXPECT_EQ(h.log, expected) << yes;
    }
}

TEST(DrillRunner, WarmUpsDecidePictureOrTextSessionBySession)
{
    // A picture drill needs no BRS and shows no session panel.
    ScriptedHost pictures;
    pictures.brs = 0;
    // The set "x" never appears, because picture sessions show no panel.
    pictures.choices.push_back(chosen(drillOf("Eyes", {pictureSession("Zigzag"), pictureSession("Span")}), "x"));
    DrillRunner(pictures).performWarmupDrill();
    EXPECT_EQ(pictures.log, (std::vector<std::string>{"hide", "chooser", "pictures Pictures/Zigzag in 640x480",
                                                      "pictures Pictures/Span in 640x480", "chooser", "restore"}));

    // A picture session then a text session: the text one is a text.
    ScriptedHost mixed;
    mixed.choices.push_back(chosen(drillOf("Mixed", {pictureSession("Zigzag"), textSession("a")})));
    DrillRunner(mixed).performWarmupDrill();
    // The panel shows "# Warm-up" although the chosen set was "Speed Drills", because
    // performWarmupDrill overwrites the set name.
    EXPECT_EQ(mixed.log, (std::vector<std::string>{"hide", "chooser", "pictures Pictures/Zigzag in 640x480",
                                                   "panel 2 of 2 in # Warm-up",
                                                   "flash 'Words of a.' at 250 unit 0 [Drill Text Set: Texts, Drill Text: a]",
                                                   "chooser", "restore"}));
    // A picture drill whose set name has a letter beyond ASCII ("Übungen",
    // stored in Mac OS Roman) needs no BRS either.
    ScriptedHost accented;
    accented.brs = 0;
    // The Mac Roman set name must be converted before the host is asked, or this would count as a
    // text session and need a speed.
    accented.choices.push_back(chosen(drillOf("Eyes", {pictureSession("Zigzag", "\x86" "bungen")})));
    DrillRunner(accented).performWarmupDrill();
    EXPECT_EQ(accented.log, (std::vector<std::string>{"hide", "chooser", "pictures \xC3\x9C" "bungen/Zigzag in 640x480",
                                                      "chooser", "restore"}));

    // ... and without a BRS the reader is asked first.
    ScriptedHost noBrs;
    noBrs.brs = 0;
    noBrs.choices.push_back(chosen(drillOf("Mixed", {pictureSession("Zigzag"), textSession("a")})));
    DrillRunner(noBrs).performWarmupDrill();
    // One text session needs a speed, so nothing is shown, not even the leading picture session.
    EXPECT_EQ(noBrs.log, (std::vector<std::string>{"hide", "chooser", "ask TestNotTaken", "restore"}));
}

TEST(DrillRunner, TheOverrideAndTheClipboard)
{
    ScriptedHost h;
    h.override = true;  // relative 1.5 of 300, forced to characters, fine tuning ignored
    ChosenDrill c = chosen(drillOf("D", {textSession("a")}));
    c.useClipboard = true;
    // The clipboard text is taken and cleaned in place of the file text of session "a".
    h.clipboard = "Line one\nline two\t";
    h.choices.push_back(c);
    DrillRunner(h).performDrill();
    // Index 3 is the flash, after "hide", "chooser" and the session panel.
    ASSERT_GE(h.log.size(), 4u);
    EXPECT_EQ(h.log[3], "flash 'Line one\rline two' at 2250 unit 2 no delays [Drill Text Set: Texts, Drill Text: a]")
        << "the cleaned text, its cleaned length, the reader's speed";

    ScriptedHost missing;
    missing.choices.push_back(chosen(drillOf("D", {textSession("missing"), textSession("b")})));
    DrillRunner(missing).performDrill();
    // The unreadable first text ends the pass with no message, and session "b" is never reached.
    EXPECT_EQ(missing.log, (std::vector<std::string>{"hide", "chooser", "panel 1 of 2 in Speed Drills", "chooser",
                                                     "restore"}))
        << "a text that cannot be read ends the pass";
}

// ---- the choosers ---------------------------------------------------------------------------

std::string drillSetBytes(const std::vector<std::string>& names)
{
    // Each drill gets one text session. Only the names matter to the chooser tests.
    std::vector<Drill> drills;
    for (const auto& n : names)
        drills.push_back(drillOf(n, {textSession("a")}));
    return encodeDrillSet(drills);
}

struct DrillChooserSite : testing_sets::SetSite {
    DrillChooserSite()
    {
        logOn("Ann");
        prefs.loadPrefsFileForUser("Ann");
    }
    // prefs is built before the constructor body runs.
    CurrentPrefs prefs{*admin};
};

TEST(DrillChoosers, TheRowAfterTheLastDrillAndTheWarmUpSetLeftOut)
{
    DrillChooserSite s;
    s.file("Drills/# Warm-up.db", drillSetBytes({"W1", "W2"}));
    s.file("Drills/Speed.db", drillSetBytes({"Drill 1", "Drill 2", "Drill 3", "Drill 4"}));
    // This set file has no drills, so it is listed but cannot begin.
    s.file("Drills/Empty.db");
    s.prefs.setStringValue("Speed", "LastDrillSet");
    s.prefs.setStringValue("Drill 3", "LastDrill");
    DrillChooser c(s.prefs, s.external);
    EXPECT_EQ(c.sets(), (std::vector<std::string>{"Empty", "Speed"}));
    // "Drill 3" was remembered, so the row after it, "Drill 4", is selected.
    EXPECT_EQ(c.drillNames()[static_cast<size_t>(c.selectedDrill())], "Drill 4");
    c.selectDrill(3);
    ChosenDrill out;
    ASSERT_TRUE(c.begin(out));
    EXPECT_EQ(s.prefs.stringValue("LastDrill"), "Drill 4");
    // "Drill 4" is the last row, so a new chooser stays on it: index 3.
    EXPECT_EQ(DrillChooser(s.prefs, s.external).selectedDrill(), 3) << "after the last drill, the last drill";

    c.selectSet(0);
    EXPECT_FALSE(c.canBegin()) << "a set without drills cannot begin";
    EXPECT_FALSE(c.begin(out));
    // Selecting the empty set and failing to begin leaves the remembered set unchanged.
    EXPECT_EQ(s.prefs.stringValue("LastDrillSet"), "Speed") << "nothing stored";
    s.prefs.setStringValue("SPEED", "LastDrillSet");
    EXPECT_EQ(DrillChooser(s.prefs, s.external).currentSet(), 1) << "the set remembered, found ignoring letter case";

    s.prefs.setStringValue("W2", "LastWarmupDrill");
    WarmupChooser w(s.prefs, s.external);
    EXPECT_EQ(w.setName(), "# Warm-up");
    // "W2" is the last of two warm-up drills, so row 1 stays selected.
    EXPECT_EQ(w.selectedDrill(), 1);
}

TEST(DrillChoosers, NoSetsMeansNoBegin)
{
    DrillChooserSite s;
    DrillChooser c(s.prefs, s.external);
    EXPECT_TRUE(c.sets().empty());
    EXPECT_FALSE(c.canBegin());
    // The emptyText check shows the message key text.
    EXPECT_EQ(c.emptyText(), "NoDrillsToRun");
    ChosenDrill out;
    EXPECT_FALSE(c.begin(out));
    WarmupChooser w(s.prefs, s.external);
    EXPECT_FALSE(w.canBegin());
    EXPECT_FALSE(w.begin(out));
    EXPECT_EQ(w.emptyText(), "NoDrillsToRun");
    EXPECT_EQ(s.alertTexts().back(), "WarmupDrillNotFoundErr");

    // The warm-up set holds no drills: nothing to begin either.
    s.file("Drills/# Warm-up.db");
    WarmupChooser emptyWarmups(s.prefs, s.external);
    EXPECT_EQ(emptyWarmups.setName(), "# Warm-up");
    EXPECT_FALSE(emptyWarmups.canBegin());
}

struct FakeClipboard : Clipboard {
    std::optional<std::string> content;
    // Only the presence of content counts as text here.
    bool hasText() const override { return content.has_value(); }
    std::optional<std::string> text() const override { return content; }
};

TEST(DrillChoosers, TheClipboardChoiceNeedsTextOnTheClipboard)
{
    DrillChooserSite s;
    s.file("Drills/Speed.db", drillSetBytes({"Drill 1"}));
    DrillChooser c(s.prefs, s.external);
    FakeClipboard clipboard;
    // With no content, the choice is refused and an alert is raised. begin then still works with
    // the clipboard off.
    EXPECT_FALSE(c.setUseClipboard(true, &clipboard));
    EXPECT_EQ(s.alertTexts().back(), "ClipboardEmpty");
    EXPECT_FALSE(c.setUseClipboard(true, nullptr)) << "no clipboard at all";
    ChosenDrill out;
    ASSERT_TRUE(c.begin(out));
    EXPECT_FALSE(out.useClipboard);

    clipboard.content = "Some words.";
    const size_t alerts = s.alertTexts().size();
    // With text present, the choice is accepted and no alert is added.
    EXPECT_TRUE(c.setUseClipboard(true, &clipboard));
    EXPECT_EQ(s.alertTexts().size(), alerts) << "no message when there is text";
    ASSERT_TRUE(c.begin(out));
    EXPECT_TRUE(out.useClipboard);
    // Switching off returns the new state, false.
    EXPECT_FALSE(c.setUseClipboard(false, &clipboard));
}

}  // namespace
}  // namespace qor
