#pragma once
// The flashing panel of forced-speed tests and drills: the test reading
// view (MainViewTest in a MainViewWidget) with a banner, a caption, the
// progress and Cancel, over the FlashRun core.
//
// The run is stepped by a precise single-shot timer that sleeps until the
// moment the run asks for (QtPacingTimer, polling on while the panel is
// modal) and waits out the last fraction of a millisecond awake; while the
// run is on, the thread asks for short time slices (ShortSlices), so it
// is let onto a busy core as soon as it wakes. So a flash is not left to
// the system's wake-up latency. Every flash is painted before the step
// returns. The end pause is a moment on that timer, so the event loop
// keeps running.
//
// Use: initialize, setText, setStory, setTestOptions, setBanner, then
// run() and exec(); afterwards canceled() and getWPM().

#include "display/MainView.h"
#include "display/ui/MainViewWidget.h"
#include "display/ui/QtTextMeasurer.h"
#include "session/ui/QtPacingTimer.h"
#include "tests/FlashRun.h"
#include "users/QorAdmin.h"
#include "text/TextBuffer.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace qor {

class Clock;
class CurrentOptions;
class ShortSlices;
class PacingTimer;

class TimedScreenTestPanel : public QDialog {
    Q_OBJECT
public:
    TimedScreenTestPanel(Clock& clock, CurrentOptions& options, QWidget* parent = nullptr);
    ~TimedScreenTestPanel() override;

    // The title names the reader of `admin` (except in the single-user
    // edition).
    void initialize(const QorAdmin& admin = QorAdmin::instance());
    void setText(TextBuffer text);
    // Caption: "Story: <name>" when isStory, else the name alone.
    void setStory(const std::string& name, bool isStory);
    // The run's options; the panel takes their window size within the
    // screen, centred, at the bottom.
    void setTestOptions(const OptionsRecord& options);
    // "COMPREHENSION TEST IN PROGRESS" or "DRILL SESSION IN PROGRESS".
    void setBanner(bool test);
    // The image sequence of a drill text instead of the text; false when
    // the file cannot be read.
    bool setGraphicsFromSet(const std::string& set, const std::string& file);
    // Accepted and ignored: the run never speaks.
    void setSpeaking(bool) {}
    // Arms the count-down and starts the timer; exec() then runs it.
    void run();

    bool canceled() const { return m_run.canceled(); }
    int32_t getWPM() const { return m_run.getWPM(); }

    // The timer that steps the run (benchmarks compare others); the
    // panel's own precise timer unless set.
    void setTimer(PacingTimer* timer) { m_timer = timer ? timer : &m_ownTimer; }
    // Sets a precise timer up the way the panel's own is: polled while
    // modal, the last kAwakeMicros before each flash waited out awake, and
    // a flash taken ahead shown without going back to the event loop.
    static void setUpTimer(QtPacingTimer& timer);
    static constexpr int64_t kAwakeMicros = 300;
    // How long before a flash falls due its words are found and laid out,
    // so that only the painting is left at the moment itself; the precise
    // timer waits out the rest in place.
    static constexpr int64_t kLeadMicros = 1000;
    // The time slice the thread asks for while a run is on.
    static constexpr int64_t kSliceMicros = 100;
    // One step of the run and what it changed on screen.
    void poll();
    int64_t nextPollMicros() const { return m_run.nextStepMicros(); }

    const FlashRun& flashRun() const { return m_run; }
    MainViewTest& view() { return m_view; }
    MainViewWidget* viewWidget() const { return m_viewWidget; }
    QLabel* progressField() const { return mProgress; }
    QLabel* banner() const { return mBanner; }
    QLabel* caption() const { return mCaption; }
    QPushButton* cancelButton() const { return mCancel; }
    // A chunk was painted at this monotonic moment (benchmarks).
    void setShownHook(std::function<void()> hook) { m_shownHook = std::move(hook); }

    // Cancel, Escape or the close box: the run stops.
    void reject() override;

private:
    void applyFrame();
    void finish();

    Clock& m_clock;
    QtTextMeasurer m_measurer;
    MainViewTest m_view;
    MainViewWidget* m_viewWidget = nullptr;
    MainViewFlash m_flash;
    FlashRun m_run;
    QtPacingTimer m_ownTimer;
    PacingTimer* m_timer;
    OptionsRecord m_options;
    QRect m_frame;
    std::function<void()> m_shownHook;
    std::unique_ptr<ShortSlices> m_shortSlices;  // while a run is on
    QLabel* mBanner = nullptr;
    QLabel* mCaption = nullptr;
    QLabel* mProgress = nullptr;
    QPushButton* mCancel = nullptr;
    bool m_bGraphics = false;
};

}  // namespace qor
