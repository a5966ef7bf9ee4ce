#pragma once
// The drill commands on screen: the DrillRunner host over the drill panels
// and the flashing panel of the test flows, and the two commands the menus
// start (task codes 103 and 104).

#include "drills/DrillRunner.h"

#include <functional>
#include <string>

class QWidget;

namespace qor {

class Clock;
class CurrentOptions;
class CurrentPrefs;
class GlobalOptions;
class NotificationBus;
class QorAdmin;
class TimedScreenTestPanel;

class QtDrillRunnerHost final : public DrillRunnerHost {
public:
    struct Deps {
        QWidget* window;  // the reading window (hidden while a drill runs); may be null
        Clock& clock;
        QorAdmin& admin;
        CurrentPrefs& prefs;
        CurrentOptions& options;
        GlobalOptions& site;
        NotificationBus& bus;
        std::string externalFolder;
    };
    explicit QtDrillRunnerHost(Deps deps) : m(std::move(deps)) {}

    int currentBRS() override;
    bool askTakeSelfPacedTest() override;
    void startSelfPacedTest() override;
    bool chooseDrill(ChosenDrill& out) override;
    bool chooseWarmupDrill(ChosenDrill& out) override;
    bool showSessionInfo(const Drill& drill, int sessionNumber, const std::string& setName,
                         bool& useOverride) override;
    DrillOverride overrideSettings() override;
    bool clipboardText(std::string& utf8) override;
    bool readDrillText(const std::string& textSet, const std::string& text, TextBuffer& out) override;
    bool isPictureSequence(const std::string& textSet, const std::string& text) override;
    OptionsRecord optionsFor(const std::string& optionSet, const std::string& option) override;
    OptionsRecord pictureOptions() override { return drillPictureOptions(); }
    bool flashText(TextBuffer text, const std::string& caption, const OptionsRecord& options) override;
    bool flashPictures(const std::string& textSet, const std::string& text, const std::string& caption,
                       const OptionsRecord& options) override;
    void showMessage(const std::string& errorKey) override;
    void hideReadingWindow() override;
    void restoreReadingWindow() override;

private:
    QWidget* parent() const;
    // The flashing panel with what `load` gives it, the caption, the
    // options and the drill banner, run modally; true when it was cancelled.
    bool flash(const std::function<void(TimedScreenTestPanel&)>& load, const std::string& caption,
               const OptionsRecord& options);

    Deps m;
    int m_brs = 0;            // the BRS of the pass, for the session panels
    bool m_wasVisible = false;
};

// The reading window's parts the commands need.
struct DrillCommandContext {
    QWidget* window = nullptr;
    NotificationBus* bus = nullptr;
};

// Task 103: a warm-up drill. Task 104: a drill.
void performWarmupDrill(const DrillCommandContext& context);
void performDrill(const DrillCommandContext& context);

}  // namespace qor
