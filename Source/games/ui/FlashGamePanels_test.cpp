// The Tachistoscope and Flash Card panels on Qt's offscreen platform: the
// flash painted where the engine put it, answer buttons that never take
// Space or make a mnemonic, the answer field and its Return key.
#include "games/ui/FlashGamePanels.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "games/GamesTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

void shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString(dir) + "/" + name + ".png");
}

struct FlashSite : GameSite {
    FlashSite()
    {
        putText(3, "# Game Text 1", crlfLines({R"("R&D" "Q&A" "cat" "dog")"}));
        putText(4, "# 01 - US State Capitals 1",
                crlfLines({R"("France" "Its capital city?" "Paris" "Lyon" "Nice" "Lille")",
                           R"("New York" "Its capital city?" "Albany" "New York City" "Buffalo" "Ithaca")"}));
    }
    GameSetup setup() { return GameSetup{external, user, &clock, &random, &sounds, &bus}; }
    void store(int game, const std::function<void(GameValues&)>& change)
    {
        GameValues v = GameDatabase::freshRecord(game, nullptr);
        change(v);
        GameDatabase::save(user, game, v);
    }
    void tick(GameBasePanel& panel)
    {
        clock.advanceMicroseconds(50000);
        panel.tick();
    }
    // Space, then ticks until the question is up.
    void untilQuestion(FlashGamePanel& panel)
    {
        QTest::keyClick(&panel, Qt::Key_Space);
        for (int n = 0; n < 200 && panel.game().board().question == FlashQuestion::None; ++n)
            tick(panel);
    }
    // Runs the panel modally with `play` inside the run (the view's
    // answers reach the game only then); a run that `play` left open is
    // closed after it.
    static void during(GameBasePanel& panel, const std::function<void()>& play)
    {
        QTimer::singleShot(0, &panel, [&] {
            struct Closer {
                GameBasePanel& panel;
                ~Closer()
                {
                    if (panel.isVisible())
                        panel.reject();
                }
            } closer{panel};
            play();
        });
        panel.runGame();
    }
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
};

int inkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            n += image.pixelColor(x, y).lightness() < 128;
    return n;
}

TEST(TachistoscopeGamePanel, FlashesThenOffersTheFourTextsOnButtonsThatLeaveSpaceAlone)
{
    FlashSite site;
    site.random.script = {0, 1, 2}; // the first text, "R&D", is flashed
    TachistoscopeGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    panel.resize(720, 520);
    FlashSite::during(panel, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        ASSERT_TRUE(panel.isActiveWindow() || QTest::qWaitForWindowActive(&panel));
        EXPECT_EQ(panel.windowTitle(), "Tachistoscope Flash & Recall Game - Text: # Game Text 1");

        QTest::keyClick(&panel, Qt::Key_Space);
        site.tick(panel);
        site.tick(panel);
        ASSERT_EQ(panel.game().board().state, 3);
        const Rect box = panel.game().board().flashBox;
        EXPECT_NEAR(box.x + box.width / 2, panel.view()->width() / 2.0, 1) << "centred at level 1";
        const QImage flash = panel.view()->grab().toImage();
        const QRect inBox(int(box.x), int(box.y), int(box.width), int(box.height));
        EXPECT_GT(inkPixels(flash, inBox), 20);
        EXPECT_EQ(inkPixels(flash, flash.rect()), inkPixels(flash, inBox)) << "nothing outside the flash";
        shot(panel, "tachistoscope-flash");
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(panel.view()->answerButton(k)->isVisible());

        for (int n = 0; n < 5; ++n)
            site.tick(panel);
        ASSERT_EQ(panel.game().board().question, FlashQuestion::Choices);
        EXPECT_EQ(inkPixels(panel.view()->grab().toImage(), inBox), 0) << "the flash is gone";
        EXPECT_TRUE(
            panel.view()->descriptionText()->text().startsWith("The last flash occurred at 240 Words"));
        const QStringList titles{"R&&D", "Q&&A", "cat", "dog"};
        for (int k = 1; k <= 4; ++k) {
            QPushButton* b = panel.view()->answerButton(k);
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->text(), titles[k - 1]);
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << "an & never makes a mnemonic";
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        }
        shot(panel, "tachistoscope-question");

        // Space stops the turn instead of pressing a button, and the buttons go.
        QTest::keyClick(&panel, Qt::Key_Space);
        EXPECT_EQ(panel.game().state(), 0);
        EXPECT_FALSE(panel.view()->answerButton(1)->isVisible());
        EXPECT_EQ(panel.game().values().numCorrect + panel.game().values().numIncorrect, 0);

        // The next turn flashes "R&D" again; clicking its button sends the text.
        site.random.script = {0, 1, 2};
        site.untilQuestion(panel);
        QTest::mouseClick(panel.view()->answerButton(1), Qt::LeftButton);
        EXPECT_EQ(panel.correctText()->text(), "1");
        EXPECT_EQ(site.sounds.played, std::vector<GameSound>{GameSound::Correct});
        EXPECT_FALSE(panel.view()->answerButton(1)->isVisible());
        EXPECT_TRUE(panel.smiley(1)->property("smiling").toBool());
        // The click left the keys with the game: Space starts the next turn.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr);
        QTest::keyClick(focus ? focus : &panel, Qt::Key_Space);
        EXPECT_EQ(panel.game().state(), 1);
        QTest::keyClick(&panel, Qt::Key_Space);

        // The keys 1 to 4 press the buttons: 2 is "Q&A", a wrong pick.
        site.random.script = {0, 1, 2};
        site.untilQuestion(panel);
        QTest::keyClick(&panel, Qt::Key_2);
        EXPECT_EQ(panel.incorrectText()->text(), "1");
        QTest::keyClick(&panel, Qt::Key_1);
        EXPECT_EQ(panel.correctText()->text(), "1") << "no question, no answer";

        QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    });
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    GameValues saved;
    ASSERT_TRUE(decodeGameValues(site.read(site.user + "game3.db"), saved));
    EXPECT_EQ(saved.numCorrect, 1);
    EXPECT_EQ(saved.numIncorrect, 1);
    EXPECT_EQ(saved.currentTextIdx, 0);
}

TEST(FlashCardGamePanel, ReturnInTheAnswerFieldAnswersAndDoneStaysUnpressed)
{
    FlashSite site;
    site.store(4, [](GameValues& v) { GameOptions::getValuesForGame(4, 6, v.options, nullptr); });
    FlashCardGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    EXPECT_EQ(panel.windowTitle(), "Flash Card Game - Text: # 01 - US State Capitals 1");
    panel.resize(720, 520);
    FlashSite::during(panel, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        ASSERT_TRUE(panel.isActiveWindow() || QTest::qWaitForWindowActive(&panel));

        site.untilQuestion(panel);
        ASSERT_EQ(panel.game().board().question, FlashQuestion::Typed);
        QLineEdit* edit = panel.view()->answerEdit();
        EXPECT_TRUE(edit->isVisible());
        EXPECT_TRUE(panel.view()->okButton()->isVisible());
        EXPECT_EQ(panel.view()->descriptionText()->text(), "Its capital city?");
        EXPECT_EQ(QApplication::focusWidget(), edit) << "typing goes to the field";
        QTest::keyClicks(QApplication::focusWidget(), "paris");
        shot(panel, "flash-card-typed");
        site.tick(panel); // ticks while typing keep what was typed
        EXPECT_EQ(edit->text(), "paris");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(panel.isVisible()) << "Return answered; it did not press Done";
        EXPECT_EQ(panel.correctText()->text(), "1");
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(edit->text(), "");

        // A space typed into the field is part of the answer, not a stop.
        site.untilQuestion(panel);
        ASSERT_EQ(panel.game().board().question, FlashQuestion::Typed);
        EXPECT_EQ(edit->text(), "") << "a new question starts empty";
        QTest::keyClicks(QApplication::focusWidget(), "albany ny");
        EXPECT_EQ(panel.game().state(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(panel.incorrectText()->text(), "1");
        EXPECT_TRUE(panel.game().repeating());

        // With the field gone the keys are the game's again: Space starts the
        // repeat, and Return is Done.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, Qt::Key_Space);
        EXPECT_EQ(panel.game().state(), 1);
        QTest::keyClick(&panel, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, Qt::Key_Return);
        EXPECT_FALSE(panel.isVisible());
    });
    EXPECT_EQ(panel.result(), QDialog::Accepted) << "Done, not Escape";
    GameValues saved;
    ASSERT_TRUE(decodeGameValues(site.read(site.user + "game4.db"), saved));
    EXPECT_EQ(saved.numCorrect, 1);
    EXPECT_EQ(saved.numIncorrect, 1);
}

// On the system clock and Qt's own timers, as the reader plays: the flash
// ends at its time, on a tick of the single-shot timer set for the moment
// the engine gives, not on the next 50 ms tick (which made 161 ms into 200,
// and 150 ms often into 200 too). How late a timer wakes depends on the
// machine's load: the bound is far below the ticks' 50 ms.
TEST(TachistoscopeGamePanel, OnTheRealClockAFlashLastsItsFlashTime)
{
    for (int level : {10, 9}) {
        FlashSite site;
        site.store(3, [&](GameValues& v) { GameOptions::getValuesForGame(3, level, v.options, nullptr); });
        TachistoscopeGamePanel panel(
            GameSetup{site.external, site.user, &SystemClock::instance(), &site.random, &site.sounds, &site.bus},
            nullptr, &site.bus);
        ASSERT_TRUE(panel.initializeGame());
        panel.resize(720, 520);
        // When the tick that ended the flash was over, whichever timer it came from.
        int64_t ended = -1;
        for (const char* name : {"mDueTimer", "mTurnTimer"}) {
            auto* timer = panel.findChild<QTimer*>(name);
            ASSERT_NE(timer, nullptr) << name;
            QObject::connect(timer, &QTimer::timeout, &panel, [&] {
                if (ended < 0 && panel.game().board().question != FlashQuestion::None)
                    ended = SystemClock::instance().microseconds();
            });
        }
        FlashSite::during(panel, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
            for (int turn = 0; turn < 2; ++turn) {
                SCOPED_TRACE("level " + std::to_string(level) + ", turn " + std::to_string(turn));
                ended = -1;
                QTest::keyClick(&panel, Qt::Key_Space);
                ASSERT_TRUE(QTest::qWaitFor([&] { return panel.game().board().state == 3; }, 2000));
                const int64_t due = panel.game().nextDueMicros();
                EXPECT_EQ(panel.dueTimerSetFor(), due) << "set for the end of the flash";
                ASSERT_TRUE(QTest::qWaitFor([&] { return ended >= 0; }, 2000));
                ASSERT_EQ(panel.game().board().question, FlashQuestion::Typed);
                EXPECT_EQ(panel.dueTimerSetFor(), GameBase::kNothingDue);
                EXPECT_GE(ended, due) << "never before its time";
                EXPECT_LT(ended - due, 25000) << "ended " << (ended - due) / 1000.0 << " ms after its time";
                QTest::keyClicks(QApplication::focusWidget(), "x");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        });
        EXPECT_EQ(panel.game().values().numIncorrect, 2) << "one answer a turn";
    }
}

TEST(FlashCardGamePanel, TheDarkSchemeFlashesYellowOnBlack)
{
    FlashSite site;
    site.store(4, [](GameValues& v) { v.options.colors = 2; });
    FlashCardGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    panel.resize(720, 520);
    panel.show();
    QTest::keyClick(&panel, Qt::Key_Space);
    site.tick(panel);
    site.tick(panel);
    ASSERT_EQ(panel.game().board().flashText, "France");
    const QImage image = panel.view()->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
    bool yellow = false;
    for (int y = 0; y < image.height() && !yellow; ++y)
        for (int x = 0; x < image.width() && !yellow; ++x)
            yellow = image.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow);
    shot(panel, "flash-card-dark");
}

} // namespace
} // namespace qor
