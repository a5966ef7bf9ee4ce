/*
 * Runs the comprehension tests on screen by giving the test flows a host that opens each step as a
 * modal Qt panel parented on the reading window. Each host method builds its panel from the shared
 * preferences, options, clock and score store held in `Deps`, runs it to completion and hands the
 * panel's outcome back to the flow. `runFlow` assembles a host and a `TestFlows` from the process
 * singletons plus the caller's window, scores and bus, then calls one flow through a member
 * pointer. The two public commands differ only in which flow they pass.
 */
#include "tests/ui/TestFlowPanels.h"

#include "base/Clock.h"
#include "controls/TTS.h"
#include "display/CurrentOptions.h"
#include "shell/ObjUtils.h"
#include "tests/ui/PreTestPanels.h"
#include "tests/ui/TimedQuizPanel.h"
#include "tests/ui/TimedReadTestPanel.h"
#include "tests/ui/TimedScreenTestPanel.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <QWidget>

namespace qor {

QWidget* QtTestFlowHost::parent() const
{
    return m.window;
}

bool QtTestFlowHost::hideReadingWindow()
{
    // Returns true only when this call hid the window; false when there is no window or it was
    // already hidden.
    if (!m.window || !m.window->isVisible())
        return false;
    m.window->hide();
    return true;
}

void QtTestFlowHost::showReadingWindow()
{
    if (!m.window)
        return;
    m.window->show();
    // Showing alone may leave the window behind others; raising and activating bring it to the
    // front with focus once the test panels are gone.
    m.window->raise();
    m.window->activateWindow();
}

std::vector<ScoreRecord> QtTestFlowHost::readerScores() const
{
    // With no score store or no signed-in user name the list is empty, so no test gets a taken
    // mark.
    if (!m.scores || m.admin.userName().empty())
        return {};
    return m.scores->scores(m.admin.userName());
}

bool QtTestFlowHost::runSelfPacedPreTest(ChosenTest& out)
{
    PreTestChooser chooser(m.prefs, readerScores(), m.externalFolder);
    PreTestSelfTestPanel panel(chooser, parent());
    panel.initialize();
    // `out` is written only when the reader accepts; on any other ending it is left as the caller
    // passed it.
    if (panel.exec() != QDialog::Accepted)
        return false;
    out = panel.chosenTest();
    return true;
}

ForcedTestChoice QtTestFlowHost::runForcedPreTest()
{
    PreTestChooser chooser(m.prefs, readerScores(), m.externalFolder);
    OptionSetChoice optionSets(m.prefs, m.externalFolder);
    ForcedSpeedChoice speed(m.prefs, m.admin.getCurrentBRS(), m.options.options().speechSpeed);
    PreTestForcedSpeedPanel panel(chooser, optionSets, speed, parent());
    panel.initialize();
    // The exec result is not used: `choice()` carries every ending, including a cancel.
    panel.exec();
    return panel.choice();
}

void QtTestFlowHost::runReadingTest(TimedReadTest& test, const TextBuffer& story, QuizModel& quiz)
{
    const MiscOptions misc = m.site.miscValues();
    StoryFont font{misc.fontName, GlobalOptions::effectiveFontSize(misc)};
    // The site setting is an integer flag; any nonzero value hides the Back to Quiz button.
    TimedReadTestPanel panel(test, quiz, story, font, misc.hideBackToQuizButton != 0, parent());
    panel.runTest();
}

FlashResult QtTestFlowHost::runFlash(FlashSetup setup)
{
    TimedScreenTestPanel panel(m.clock, m.options, parent());
    panel.initialize();
    panel.setText(std::move(setup.text));
    panel.setStory(setup.storyName, setup.isStory);
    panel.setTestOptions(setup.options);
    panel.setBanner(setup.testBanner);
    panel.setSpeaking(setup.speaking);
    // Showing and starting the run come before `exec`, whose modal loop returns once the panel
    // closes itself at the end or on Escape.
    panel.show();
    panel.run();
    panel.exec();
    return {panel.canceled(), panel.getWPM()};
}

QuizEnd QtTestFlowHost::runForcedQuiz(QuizModel& quiz, int32_t wpm, const ChosenTest& test)
{
    // Both flags are set: the quiz is forced and the way back to the story is hidden, since a
    // forced test has no story to return to.
    TimedQuizPanel panel(quiz, test.setName, test.storyName, true, true, parent());
    panel.setCompTime(wpm);
    return panel.runQuiz();
}

void QtTestFlowHost::setSpeechSpeed(int speechSpeed)
{
    // Without a speech engine the speed change is skipped.
    if (TTS::hasInstance())
        TTS::instance().setSpeed(speechSpeed);
}

namespace {

void runFlow(const TestCommandContext& context, void (TestFlows::*flow)())
{
    QorAdmin& admin = QorAdmin::instance();
    const std::string external = ObjUtils::externalPath();
    // Host and flows live only for this one command; a null bus in the context falls back to the
    // global notification bus.
    QtTestFlowHost host({context.window, SystemClock::instance(), admin, CurrentPrefs::instance(),
                         CurrentOptions::instance(), GlobalOptions::instance(), context.scores, external});
    TestFlows flows({host, admin, CurrentOptions::instance(), SystemClock::instance(),
                     context.bus ? *context.bus : NotificationBus::instance(), external});
    (flows.*flow)();
}

}  // namespace

void selfPacedTest(const TestCommandContext& context)
{
    runFlow(context, &TestFlows::selfPacedTest);
}

void forcedSpeedTest(const TestCommandContext& context)
{
    runFlow(context, &TestFlows::forcedSpeedTest);
}

}  // namespace qor
