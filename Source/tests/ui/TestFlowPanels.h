#pragma once
// The comprehension test flows on screen: the TestFlows host over the Qt
// panels, and the two commands the menus start (task codes 100 and 101).

#include "tests/TestFlows.h"

#include <functional>
#include <vector>

class QWidget;

namespace qor {

class Clock;
class CurrentOptions;
class CurrentPrefs;
class GlobalOptions;
class QorAdmin;
class ScoreStore;

class QtTestFlowHost final : public TestFlowHost {
public:
    struct Deps {
        QWidget* window;  // the reading window (hidden during a test); may be null
        Clock& clock;
        QorAdmin& admin;
        CurrentPrefs& prefs;
        CurrentOptions& options;
        GlobalOptions& site;
        ScoreStore* scores;  // the reader's scores for the "taken" marks; may be null
        std::string externalFolder;
    };
    explicit QtTestFlowHost(Deps deps) : m(std::move(deps)) {}

    bool hideReadingWindow() override;
    void showReadingWindow() override;
    bool runSelfPacedPreTest(ChosenTest& out) override;
    ForcedTestChoice runForcedPreTest() override;
    void runReadingTest(TimedReadTest& test, const TextBuffer& story, QuizModel& quiz) override;
    FlashResult runFlash(FlashSetup setup) override;
    QuizEnd runForcedQuiz(QuizModel& quiz, int32_t wpm, const ChosenTest& test) override;
    void setSpeechSpeed(int speechSpeed) override;

private:
    std::vector<ScoreRecord> readerScores() const;
    QWidget* parent() const;

    Deps m;
};

// The reading window's parts the commands need.
struct TestCommandContext {
    QWidget* window = nullptr;
    ScoreStore* scores = nullptr;
    NotificationBus* bus = nullptr;
};

// Task 100: a self-paced test. Task 101: a forced-speed test.
void selfPacedTest(const TestCommandContext& context);
void forcedSpeedTest(const TestCommandContext& context);

}  // namespace qor
