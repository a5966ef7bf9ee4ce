// The game panels on Qt's offscreen platform: keys, ticks, the scores and
// smileys, the ends of a run, the options dialog and the text editor.
#include "games/ui/EditGameTextPanel.h"
#include "games/ui/EyeSpanGamePanel.h"
#include "games/ui/FlashGameView.h"
#include "games/ui/GameOptionsPanel.h"
#include "games/ui/GameSoundPlayer.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "games/GamesTestSupport.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::FixedMeasurer;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

// Writes a PNG only when QOR_PANEL_SHOTS names a folder; otherwise it does nothing, so a normal
// test run writes no files.
void shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString(dir) + "/" + name + ".png");
}

// A Flash Card engine that counts every answer its panel hands it.
struct CountingGame final : FlashGame {
    using FlashGame::FlashGame;
    void questionAnswered(const std::string&) override { ++answers; }
    int answers = 0;
};

// Game 1 gets two lines of four words and any other game one line of five words, both stored with
// CRLF line ends under the text name "# Game Text 1".
struct PanelSite : GameSite {
    explicit PanelSite(int game = 1)
    {
        putText(game, "# Game Text 1",
                crlfLines(game == 1 ? std::vector<std::string>{"sun moon star sky", "red blue green gold"}
                                    : std::vector<std::string>{"carrot dog cat horse cow"}));
    }
    // The setup points at this site's clock, random source, sounds and bus, so the site must
    // outlive every panel built from it.
    GameSetup setup() { return GameSetup{external, user, &clock, &random, &sounds, &bus}; }
    void tick(GameBasePanel& panel, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // Each tick moves the fake clock by 50000 microseconds (50 ms) before the panel's
            // tick, so tick(panel, 5) is a quarter second of game time.
            clock.advanceMicroseconds(50000);
            panel.tick();
        }
    }
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
};

// Counts pixels with lightness below 128, the tests' measure of drawn ink; an empty view gives 0.
int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).lightness() < 128;
    return n;
}

TEST(EyeSpanGamePanel, SpaceStartsATurnAndTheArrowsAnswer)
{
    PanelSite site;
    EyeSpanGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    panel.resize(700, 460);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.windowTitle(), "Eye-Span Game - Text: # Game Text 1");
    EXPECT_EQ(panel.levelText()->text(), "1");
    EXPECT_TRUE(panel.optionsButton()->isEnabled());

    // Space starts the turn, and the Options and Done buttons are checked as locked for as long as
    // it runs.
    QTest::keyClick(&panel, Qt::Key_Space);
    EXPECT_FALSE(panel.optionsButton()->isEnabled()) << "a running game locks the buttons";
    EXPECT_FALSE(panel.doneButton()->isEnabled());
    site.tick(panel, 5);
    EXPECT_GT(inkPixels(panel.view()->grab().toImage()), 50) << "the start line";
    // Twenty-seven ticks in all, 1.35 s of fake time, bring the board to state 3, where the words
    // are on screen.
    site.tick(panel, 22);
    ASSERT_EQ(panel.game().board().state, 3);
    QImage words = panel.view()->grab().toImage();
    EXPECT_GT(inkPixels(words), 200);
    // Each word's ink lies where its place says.
    for (const TextPoint& p : {panel.view()->wordPlaces()[0], panel.view()->wordPlaces()[1]})
        EXPECT_GT(inkPixels(words.copy(int(p.x), int(p.y), 30, 30)), 5);
    shot(panel, "eye-span-panel");

    // The right arrow when the correct answer is 3 and the left arrow otherwise, so the test
    // answers correctly whatever the scripted random chose.
    QTest::keyClick(&panel, panel.game().correctAnswer() == 3 ? Qt::Key_Right : Qt::Key_Left);
    site.tick(panel);
    EXPECT_EQ(panel.correctText()->text(), "1");
    EXPECT_EQ(panel.incorrectText()->text(), "0");
    EXPECT_TRUE(panel.smiley(1)->property("smiling").toBool());
    EXPECT_FALSE(panel.smiley(2)->property("smiling").toBool());
    EXPECT_EQ(site.sounds.played, std::vector<GameSound>{GameSound::Correct});
    // After the answer the view is checked as blank: not one dark pixel.
    EXPECT_EQ(inkPixels(panel.view()->grab().toImage()), 0) << "the pause shows nothing";

    QTest::keyClick(&panel, Qt::Key_Space);
    EXPECT_TRUE(panel.doneButton()->isEnabled());
    // Done accepts the dialog and saves, so game1.db must now decode and show the one correct
    // answer.
    QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    GameValues saved;
    ASSERT_TRUE(decodeGameValues(site.read(site.user + "game1.db"), saved));
    EXPECT_EQ(saved.numCorrect, 1);
}

TEST(EyeSpanGamePanel, TheDarkSchemePaintsYellowOnBlack)
{
    PanelSite site(2);
    // The dark colour scheme (colors = 2) is saved before the panel is built, so initializeGame
    // reads it from the user's record.
    GameValues v = GameDatabase::freshRecord(2, nullptr);
    v.options.colors = 2;
    GameDatabase::save(site.user, 2, v);
    EyeSpanCompGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    EXPECT_EQ(panel.windowTitle(), "Eye-Span Comprehension Game - Text: # Game Text 1");
    panel.resize(700, 460);
    panel.show();
    QTest::keyClick(&panel, Qt::Key_Space);
    // The same 27 ticks as above, so the words are drawn when the image is grabbed.
    site.tick(panel, 27);
    QImage image = panel.view()->grab().toImage();
    // The corner pixel is the background; a yellow pixel anywhere stands for the drawn text.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
    bool yellow = false;
    for (int y = 0; y < image.height() && !yellow; ++y)
        for (int x = 0; x < image.width() && !yellow; ++x)
            yellow = image.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow);
}

TEST(GameBasePanel, AnswersComeFromThePanelsOwnViewOncePerRunWhateverEndsIt)
{
    PanelSite site;
    site.putText(4, "# 01 - US State Capitals 1",
                 crlfLines({R"("France" "" "Paris" "Lyon" "Nice" "Lille")"}));
    // The panel takes ownership of the engine, so counting keeps a raw pointer to read the count
    // after the move.
    auto game = std::make_unique<CountingGame>(4, site.setup(), std::make_unique<FixedMeasurer>(10, 20));
    CountingGame* counting = game.get();
    auto* view = new FlashGameView(*counting);
    GameBasePanel panel(std::move(game), view, nullptr, &site.bus);
    // Another game's view, answering while this one runs.
    FlashGame otherGame(3, site.setup(), std::make_unique<FixedMeasurer>(10, 20));
    FlashGameView otherView(otherGame);

    // A run that could not start registers nothing.
    fs::removeFile(site.textPath(4, "# 01 - US State Capitals 1"));
    EXPECT_FALSE(panel.initializeGame());
    EXPECT_FALSE(panel.observingAnswers());
    site.putText(4, "# 01 - US State Capitals 1",
                 crlfLines({R"("France" "" "Paris" "Lyon" "Nice" "Lille")"}));
    ASSERT_TRUE(panel.initializeGame());

    // Each run ends another way: Escape, the close box, Done.
    const std::vector<std::function<void()>> ends = {
        [&] { QTest::keyClick(&panel, Qt::Key_Escape); },
        [&] { panel.close(); },
        [&] { QTest::mouseClick(panel.doneButton(), Qt::LeftButton); },
    };
    int run = 0;
    for (const auto& end : ends) {
        ++run;
        // Deleting the record first means the exists check below passes only if this very run
        // saved.
        fs::removeFile(site.user + "game4.db"); // so that only this run's save can bring it back
        // runGame blocks in its own event loop, so the checks, the answers and the ending are
        // queued on a zero timer to run inside it.
        QTimer::singleShot(0, &panel, [&] {
            EXPECT_TRUE(panel.observingAnswers());
            EXPECT_TRUE(panel.timerRunning());
            // Neither the other view's signal nor a kReturnAnswer posted on the bus may raise the
            // count.
            emit otherView.answered("Paris");
            site.bus.post(note::kReturnAnswer, std::string("Paris"));
            // Each earlier run added exactly one, so before this run's own answer the count is run
            // - 1, e.g. 1 in the second run.
            EXPECT_EQ(counting->answers, run - 1) << "only the panel's own view answers";
            emit view->answered("Paris");
            EXPECT_EQ(counting->answers, run);
            end();
        });
        panel.runGame();
        // Whichever way the run ended, answering stops, the timer stops and the record is saved.
        EXPECT_EQ(counting->answers, run) << "run " << run;
        EXPECT_FALSE(panel.observingAnswers()) << "run " << run;
        EXPECT_FALSE(panel.timerRunning()) << "run " << run;
        EXPECT_TRUE(fs::exists(site.user + "game4.db")) << "run " << run << " ended without saving";
    }
    // Once the runs are over the view is disconnected: a late answer leaves the count at 3.
    emit view->answered("after the runs");
    EXPECT_EQ(counting->answers, 3);
}

TEST(GameBasePanel, ACourseWinReturnsAtOnceWithoutSaving)
{
    PanelSite site;
    EyeSpanGamePanel panel(site.setup(), nullptr, &site.bus);
    ASSERT_TRUE(panel.initializeGame());
    // The record as it stood before the course run, compared byte for byte at the end.
    const std::string before = site.read(site.user + "game1.db");
    panel.show();
    panel.engine().setFromCourse();
    ASSERT_TRUE(panel.engine().setGameOptionsTextFile("# Game Text 1", 2, 1));
    // Refreshed after the course setting, so Done reads Cancel and Options and the games-won reset
    // are disabled.
    panel.refresh();
    EXPECT_EQ(panel.doneButton()->text(), "Cancel");
    EXPECT_FALSE(panel.optionsButton()->isEnabled());
    EXPECT_FALSE(panel.resetGamesWonButton()->isEnabled());
    QTest::keyClick(&panel, Qt::Key_Space);
    // Up to 10 turns while the panel is visible, each waiting at most 100 ticks for state 3 before
    // the correct arrow; the panel hiding ends the loop early.
    for (int turn = 0; turn < 10 && panel.isVisible(); ++turn) {
        for (int n = 0; n < 100 && panel.game().board().state != 3; ++n)
            site.tick(panel);
        QTest::keyClick(&panel, panel.game().correctAnswer() == 3 ? Qt::Key_Right : Qt::Key_Left);
        site.tick(panel);
    }
    EXPECT_FALSE(panel.isVisible());
    // A course win closes the panel with Rejected, stops the timer and alerts
    // GameFinishedFromCourse, and the saved record is unchanged.
    EXPECT_EQ(panel.result(), QDialog::Rejected);
    EXPECT_TRUE(panel.engine().completed());
    EXPECT_FALSE(panel.timerRunning());
    EXPECT_EQ(site.read(site.user + "game1.db"), before);
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"GameFinishedFromCourse"});
}

// Answers each options dialog that comes up, in turn: a text's name
// chosen and OK, or "" for Cancel.
struct OptionsAnswers {
    // Polls every 5 ms for the active modal widget; the "answered" property makes each options
    // dialog get one answer only, however often the timer fires while it is up.
    explicit OptionsAnswers(std::vector<std::string> texts) : texts(std::move(texts))
    {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<GameOptionsPanel*>(QApplication::activeModalWidget());
            if (!dialog || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            // Past the end of the list, or at an empty entry, the dialog is rejected as if Cancel
            // were pressed; next still moves on so the count of dialogs seen stays right.
            if (next >= this->texts.size() || this->texts[next].empty()) {
                ++next;
                dialog->reject();
                return;
            }
            auto* menu = static_cast<QComboBox*>(dialog->control(GameOptionControl::TextList));
            const int index = menu->findText(QString::fromStdString(this->texts[next++]));
            menu->setCurrentIndex(index);
            // setCurrentIndex alone does not emit activated, which Qt sends only on user choices,
            // so it is emitted here for the panel's handler to see the choice.
            emit menu->activated(index);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        poll.start();
    }
    std::vector<std::string> texts;
    size_t next = 0;
    QTimer poll;
};

// Started from the menu with a stored text that cannot be played, the game
// says so and opens its options, where the message says to choose another
// text; it opens once a text loads, and not at all when the reader cancels.
TEST(GameBasePanel, AStoredTextThatFailsOpensTheOptionsToChooseAnother)
{
    PanelSite site;
    // Three words on a line, which this test relies on to fail loading as an Eye-Span text.
    site.putText(1, "Broken", crlfLines({"only three words"}));
    GameValues v = GameDatabase::freshRecord(1, nullptr);
    v.options.textFile = "Broken";
    ASSERT_EQ(GameDatabase::save(site.user, 1, v).status, 0);
    {
        EyeSpanGamePanel panel(site.setup(), nullptr, &site.bus);
        // The one answer cancels the options, so openGame returns false after a single loading
        // alert.
        OptionsAnswers answers({""});
        EXPECT_FALSE(panel.openGame());
        EXPECT_EQ(answers.next, 1u) << "the options came up once";
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"EyeSpanLoadingErr"});
    }
    site.alerts.shown.clear();
    EyeSpanGamePanel panel(site.setup(), nullptr, &site.bus);
    // "Broken" is chosen again and fails a second time; then "# Game Text 1" loads and the game
    // opens.
    OptionsAnswers answers({"Broken", "# Game Text 1"});
    ASSERT_TRUE(panel.openGame());
    EXPECT_EQ(answers.next, 2u) << "again after the second failure";
    EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"EyeSpanLoadingErr", "EyeSpanLoadingErr"}));
    EXPECT_EQ(panel.windowTitle(), "Eye-Span Game - Text: # Game Text 1");
    // The two items are the two lines of "# Game Text 1".
    EXPECT_EQ(panel.game().items().size(), 2u);
    // With no text at all there is nothing to choose: no options.
    fs::removeFile(site.textPath(1, "# Game Text 1"));
    fs::removeFile(site.textPath(1, "Broken"));
    // With no texts left, openGame fails without bringing up the options, so next stays at 2.
    EyeSpanGamePanel empty(site.setup(), nullptr, &site.bus);
    EXPECT_FALSE(empty.openGame());
    EXPECT_EQ(answers.next, 2u);
}

TEST(GameOptionsPanel, ShowsTheGamesControlsAndEnablesTheBoxAtTheCustomLevel)
{
    GameSite site;
    // Games 1, 3 and 5, each at level 3, with every control up to AnswerTimeLabel shown exactly
    // when the model says.
    for (int game : {1, 3, 5}) {
        GameTextFileList list(game, site.external);
        GameOptionsRecord o;
        GameOptions::getDefaultsForGame(game, 3, o, &list);
        GameOptionsModel model(game, o, list);
        GameOptionsPanel panel(model);
        panel.show();
        for (int c = 0; c <= int(GameOptionControl::AnswerTimeLabel); ++c) {
            auto control = static_cast<GameOptionControl>(c);
            EXPECT_EQ(panel.control(control)->isVisible(), model.visible(control))
                << "game " << game << " " << c;
        }
        EXPECT_TRUE(panel.levelButton(3)->isChecked());
        EXPECT_FALSE(panel.flashEdit()->isEnabled());
        // Custom enables the flash time box and unchecks level 3; clicking level 7 then disables
        // it again and stores level 7 in the model.
        QTest::mouseClick(panel.customButton(), Qt::LeftButton);
        EXPECT_TRUE(panel.flashEdit()->isEnabled());
        EXPECT_FALSE(panel.levelButton(3)->isChecked());
        QTest::mouseClick(panel.levelButton(7), Qt::LeftButton);
        EXPECT_FALSE(panel.flashEdit()->isEnabled());
        EXPECT_EQ(model.getGameOptions().gamelevel, 7);
        if (game == 1) {
            // The flash time the panel shows for level 7 of game 1.
            EXPECT_EQ(panel.flashEdit()->value(), 868);
            shot(panel, "eye-span-options");
        }
    }
}

TEST(GameOptionsPanel, TypedTimesAreClampedAndOkKeepsThem)
{
    GameSite site;
    GameTextFileList list(1, site.external);
    GameOptionsRecord o;
    GameOptions::getDefaultsForGame(1, 11, o, &list);
    GameOptionsModel model(1, o, list);
    GameOptionsPanel panel(model);
    panel.show();
    // The spin boxes hold typed values to the model's ranges.
    panel.flashEdit()->selectAll();
    // Typing a fourth 9 would make 9999, above the 5000 maximum, so the spin box keeps 999.
    QTest::keyClicks(panel.flashEdit(), "9999");
    EXPECT_EQ(panel.flashEdit()->value(), 999);
    panel.flashEdit()->selectAll();
    QTest::keyClicks(panel.flashEdit(), "2500");
    QTest::keyClick(panel.flashEdit(), Qt::Key_Enter);
    // 100 is below the delay box's minimum, so setValue holds it at 500.
    panel.delayEdit()->setValue(100);
    EXPECT_EQ(panel.delayEdit()->value(), 500);
    EXPECT_EQ(panel.flashEdit()->maximum(), 5000);
    // OK keeps both typed times in the model: 2500 for the flash and 500 for the delay.
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    ASSERT_TRUE(model.done());
    EXPECT_EQ(model.getGameOptions().flashTime, 2500);
    EXPECT_EQ(model.getGameOptions().delayTime, 500);
}

TEST(GameOptionsPanel, SearchScanShowsAComputedTimeAndOkHoldsItToAMinute)
{
    GameSite site;
    std::string text;
    // Thirty lines of ten words, 300 words in all, from which the panel computes the time it
    // shows.
    for (int line = 0; line < 30; ++line)
        text += "one two three four five six seven eight nine ten\r\n";
    site.putText(5, "# Reading 1", text);
    GameTextFileList list(5, site.external);
    GameOptionsRecord o;
    GameOptions::getDefaultsForGame(5, 1, o, &list);
    GameOptionsModel model(5, o, list);
    GameOptionsPanel panel(model);
    panel.show();
    EXPECT_EQ(panel.flashEdit()->value(), 64);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    // OK stores 60000, one minute in milliseconds, whatever the box showed.
    EXPECT_EQ(model.getGameOptions().flashTime, 60000);
}

TEST(EditGameTextPanel, AFaultySaveSelectsTheFaultAndAGoodOneWritesTheText)
{
    GameSite site;
    EditGameTextPanel panel(1, nullptr, site.external);
    // Stands in for the name prompt, so every save goes under "Pairs".
    panel.askSaveName = [](const GameTextFileList&, const std::string&) { return std::string("Pairs"); };
    panel.show();
    EXPECT_EQ(panel.windowTitle(), "Create and Edit Eye-Span Game Text");
    EXPECT_EQ(panel.textLabel()->text(), "Game Text: Not Specified");
    panel.editor()->setPlainText("ab cd ef gh\nab averyveryverylongword ef gh");
    // The over-long word makes the save fail with one alert, and the editor selects that word.
    EXPECT_FALSE(panel.save());
    EXPECT_EQ(panel.editor()->textCursor().selectedText(), "averyveryverylongword");
    EXPECT_EQ(site.alertTexts().size(), 1u);
    shot(panel, "edit-game-text");

    panel.editor()->setPlainText("ab cd ef gh\nij kl mn op");
    EXPECT_TRUE(panel.save());
    EXPECT_EQ(panel.textLabel()->text(), "Game Text: Pairs");
    // The saved file ends each line, the last one too, with CRLF.
    EXPECT_EQ(site.read(site.textPath(1, "Pairs")), "ab cd ef gh\r\nij kl mn op\r\n");

    // Unsaved changes are asked about before Done; Cancel keeps the editor.
    panel.editor()->appendPlainText("qr st uv wx");
    // Alert answer 2 keeps the editor open with its change; answer 1 lets Done close it.
    site.alerts.answers = {2};
    panel.done(QDialog::Accepted);
    EXPECT_TRUE(panel.isVisible());
    site.alerts.answers = {1};
    panel.done(QDialog::Accepted);
    EXPECT_FALSE(panel.isVisible());
}

TEST(GameSoundPlayer, SoundsLoadFromTheResourcesAndMissingOnesPlayNothing)
{
    GameSoundPlayer present(std::string(QOR_RESOURCES_DIR) + "/Sounds");
    GameSoundPlayer missing("/nonexistent");
    EXPECT_TRUE(present.loaded(GameSound::Correct));
    EXPECT_TRUE(present.loaded(GameSound::Incorrect));
    EXPECT_FALSE(missing.loaded(GameSound::Correct));
    // Requests are counted whether or not a sound is loaded, so both players report 3.
    for (GameSoundPlayer* player : {&present, &missing}) {
        player->play(GameSound::Correct);
        player->play(GameSound::Incorrect);
        player->play(GameSound::Correct);
        EXPECT_EQ(player->requests(), 3);
    }
    // Without sound files nothing reaches an output.
    EXPECT_EQ(missing.started(), 0);
    // The file name for Incorrect is joined under whatever folder is given.
    EXPECT_EQ(GameSoundPlayer::soundFile("/r/Sounds", GameSound::Incorrect), "/r/Sounds/Cybrclf.wav");
}

} // namespace
} // namespace qor
