/*
 * Runs the two comprehension tests end to end. Each flow hides the reading window through a
 * HiddenWindow guard, asks the host's pre-test panel for a test, and loads and checks the quiz
 * before the story. The self-paced flow then hands a started TimedReadTest to the host's reading
 * panel, which drives it to its logged end. The forced-speed flow builds a FlashSetup, flashes,
 * runs the quiz and logs the score itself through QorAdmin. A file that cannot be used is reported
 * as a warning alert and ends the flow.
 */
#include "tests/TestFlows.h"

#include "base/Encoding.h"
#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "sets/CustomOptionsFiles.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"
#include "tests/TestFiles.h"
#include "text/QorFile.h"
#include "users/QorAdmin.h"

namespace qor {

namespace {

// Hides the reading window for the life of a test and shows it again at
// the end, on every path out.
class HiddenWindow {
public:
    // Remembers whether hiding found the window visible, so restore shows it only then. restore
    // clears the flag, so an early restore followed by the destructor shows it once, not twice.
    explicit HiddenWindow(TestFlowHost& host) : m_host(host), m_wasVisible(host.hideReadingWindow()) {}
    ~HiddenWindow() { restore(); }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    void restore()
    {
        if (m_wasVisible)
            m_host.showReadingWindow();
        m_wasVisible = false;
    }

private:
    TestFlowHost& m_host;
    bool m_wasVisible;
};

// Every problem in these flows is shown as a warning with only an OK button.
void tell(const std::string& text)
{
    QorAlert::message(text, kAlertOK, kSeverityWarning);
}

}  // namespace

TextBuffer TestFlows::loadStory(const ChosenTest& test, bool keepFormat)
{
    TextBuffer story = TestFiles::getStoryFileFromURL(test.storyPath, false, keepFormat);
    // A story without a word would time nothing and log a meaningless speed.
    if (story && story.view().find_first_not_of(" \t\r\n") == std::string_view::npos)
        story = TextBuffer();
    // Reached both for a file that could not be read and for a blank one dropped above, so both
    // show TestStoryUnreadable with the story's name.
    if (!story)
        tell(localizedFormat("TestStoryUnreadable", table::kError, {test.storyName}));
    return story;
}

bool TestFlows::loadQuiz(const ChosenTest& test, QuizModel& out)
{
    TextBuffer text = TestFiles::getQuizFileFromURL(test.quizPath);
    // A missing quiz file becomes a model of empty text, which is never usable, so the reader gets
    // the model's own problem message rather than a separate one.
    out = text ? QuizModel(text.view(), text.encoding()) : QuizModel(std::string_view());
    if (out.usable())
        return true;
    tell(out.problemMessage(test.storyName));
    return false;
}

// The option name is converted to Mac OS Roman, losing any character without an equivalent, before
// the custom-options lookup.
OptionsRecord TestFlows::runOptions(const std::string& optionSet, const std::string& option) const
{
    OptionFileRec rec;
    if (CustomOptionsFiles(m.externalFolder).getOptions(rec, optionSet, utf8ToMacRomanLossy(option)))
        return rec.options;
    OptionsRecord standard;
    StandardOptions::defaultWindowOptions(standard);
    return standard;
}

// The quiz is checked before the story, so an unanswerable quiz is refused before any reading
// starts. The story keeps its format for the reading panel, and the test starts with the story's
// word count before the panel takes over.
void TestFlows::selfPacedTest()
{
    HiddenWindow window(m.host);
    ChosenTest test;
    if (!m.host.runSelfPacedPreTest(test))
        return;
    QuizModel quiz;
    if (!loadQuiz(test, quiz))
        return;
    TextBuffer story = loadStory(test, true);
    if (!story)
        return;
    TimedReadTest run(m.clock, m.admin);
    run.start(test.setName, test.storyName, QorFile::getWordCount(story.data(), story.size()));
    m.host.runReadingTest(run, story, quiz);
}

// On TakeSelfPaced the window is shown again before the menu task is posted, so the self-paced
// test starts from a visible window and hides it itself. Any other end but Begin simply returns,
// and the guard brings the window back.
void TestFlows::forcedSpeedTest()
{
    HiddenWindow window(m.host);
    ForcedTestChoice choice = m.host.runForcedPreTest();
    if (choice.end == ForcedTestChoice::End::TakeSelfPaced) {
        window.restore();
        m.bus.post(note::kPerformMenuTask, task::kSelfPacedTest);
        return;
    }
    if (choice.end != ForcedTestChoice::End::Begin)
        return;

    const ChosenTest& test = choice.test;
    QuizModel quiz;
    if (!loadQuiz(test, quiz))
        return;
    TextBuffer story = loadStory(test, false);
    if (!story)
        return;

    // For a voice run the engine's speed is set for this test in any case. It is also stored in
    // the current options when it differs, and a failed store only raises an alert without
    // stopping the test.
    if (choice.speed.voice) {
        m.host.setSpeechSpeed(choice.speed.speechSpeed);
        OptionsRecord current = m.options.options();
        if (current.speechSpeed != choice.speed.speechSpeed) {
            current.speechSpeed = choice.speed.speechSpeed;
            if (const int status = m.options.setOptions(current); status != 0)
                alertOptionsNotSaved(status);
        }
    }

    FlashSetup setup;
    setup.options = runOptions(choice.optionSet, choice.option);
    // The chosen speed and unit replace those of the option record, while its display settings
    // stay.
    setup.options.speed = choice.speed.speed;
    setup.options.unit = static_cast<uint16_t>(choice.speed.unit);
    setup.text = std::move(story);
    setup.storyName = test.storyName;
    setup.isStory = false;
    setup.testBanner = true;
    setup.speaking = choice.speed.voice;
    const FlashResult run = m.host.runFlash(std::move(setup));
    if (run.canceled)
        return;

    const QuizEnd end = m.host.runForcedQuiz(quiz, run.wpm, test);
    // BackToStory returns without logging. Done logs the quiz percent, and any other end logs -1
    // with the measured speed; names are converted to Mac OS Roman for the score log.
    if (end == QuizEnd::BackToStory)
        return;
    const int percent = end == QuizEnd::Done ? quiz.percent() : -1;
    m.admin.logForcedScorePercent(percent, run.wpm, utf8ToMacRomanLossy(test.setName),
                                  utf8ToMacRomanLossy(test.storyName), utf8ToMacRomanLossy(choice.optionSet),
                                  utf8ToMacRomanLossy(choice.option));
}

}  // namespace qor
