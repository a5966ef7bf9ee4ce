#pragma once
// The core every game shares: the reader's game database, the level, the
// turn state and its two timers, the answers, the scores and smileys, the
// won game, the options and the start from a course activity. A game
// derives from it, loads its items and does its turns' work in the hooks
// of the turn engine; its Qt panel calls tick() every 50 ms and again at
// the moment a timer falls due (nextDueMicros), forwards keys and buttons,
// and paints what the game says.
//
// Turn states: 0 stopped, 1 starting, 2 pausing between turns, 3 showing
// a turn and waiting for the answer; a game may add states of its own
// above 3. The engine keeps the state it saw at the previous tick, so each
// state does its entry work on the first tick that sees it. Answer codes:
// 1 none yet, 2 the left arrow, 3 the right arrow.
//
// Platform services come in through GameSetup: the clock, the random
// source (rand()-like: non-negative numbers) and the sound player. Alerts
// go through QorAlert; "ChangeGameButtonNotification" through the bus.

#include "games/GameRecords.h"
#include "games/GameTextFiles.h"
#include "games/GameTextLoader.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qor {

class Clock;
class NotificationBus;

enum class GameSound { Correct, Incorrect };

// Plays a game's two sounds. play() returns at once; a machine without
// sound plays nothing.
class GameSounds {
public:
    virtual ~GameSounds() = default;
    virtual void play(GameSound sound) = 0;
};

// Random numbers as the games draw them: non-negative, like rand().
class GameRandom {
public:
    virtual ~GameRandom() = default;
    virtual int next() = 0;
};

// The random source of a game run, seeded once when it starts.
class SeededGameRandom final : public GameRandom {
public:
    explicit SeededGameRandom(uint32_t seed) : m_gen(seed == 0 ? 1 : seed) {}
    int next() override { return static_cast<int>(m_gen() & 0x7fffffff); }

private:
    std::minstd_rand m_gen;
};

struct GameSetup {
    std::string externalFolder; // the game texts are below it
    std::string userFolder;     // the reader's folder: the database is there
    const Clock* clock = nullptr;
    GameRandom* random = nullptr;
    GameSounds* sounds = nullptr;   // nullptr: silence
    NotificationBus* bus = nullptr; // nullptr: the process-wide bus
};

// The fixed facts of each game.
struct GameInfo {
    int number;
    int menuTask;
    const char* titleFormat; // %s: the game text's name
    const char* loadingKey;  // "Error" table
    const char* smileyImage;
};
const GameInfo& gameInfo(int game);

enum class GameKey { Space, Left, Right, Other };

class GameBase {
public:
    GameBase(int game, GameSetup setup);
    virtual ~GameBase();
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;

    int getGameBaseNumber() const { return m_gameNumber; }

    // --- a run ---
    // Resets the run, lists the game's texts, loads the reader's database
    // (its failures are shown and the game goes on with a fresh record) and
    // the items. False, after the game's loading key was shown, when the
    // text cannot be played: the panel does not open.
    bool initialize();
    // A course activity runs the game: posts "ChangeGameButtonNotification".
    void setFromCourse();
    // The course's text (Mac OS Roman), level and colour, with that level's
    // values. False, after the loading key, when the text cannot be played.
    bool setGameOptionsTextFile(std::string_view textFile, int level, int color);
    bool fromCourse() const { return m_bFromCourse; }
    bool completed() const { return m_bCompleted; }
    // A game won from a course ends the run at once (without saving).
    bool backToCourseRequested() const { return m_bBackToCourse; }

    // --- turns ---
    void buttonStartStop(int state);
    // Space starts a stopped game and stops a running one; the arrows
    // answer. False for a key the game does not take. A stopped game
    // without items does not start.
    virtual bool keyDown(GameKey key);
    // An answer code: kept while a turn is shown (state 3), else no answer.
    void answer(int code);
    // A typed answer or a chosen button's text, from the panel's own view;
    // the games answered with the arrows ignore it.
    virtual void questionAnswered(const std::string& text) {}
    // The turn engine, called every 50 ms and when a timer falls due. A
    // tick that arrives while one is running (an alert shown from a tick
    // runs the event loop) is ignored.
    void tick(int64_t nowMicros);
    void tick();
    // The clock's microseconds (0 without a clock).
    int64_t nowMicros() const;

    // --- the panel's buttons ---
    void resetCurrentGame();
    // Asks, then clears the current level's win count.
    void resetGamesWonButton();
    // OK of the options dialog: the new options, the current game reset,
    // the items reloaded.
    void applyOptions(const GameOptionsRecord& options);
    // Done (and Cancel from a course): saves the database. False when the
    // save failed (its message shown).
    bool doneButton();

    // --- what the panel shows ---
    const GameValues& values() const { return m_GameVals; }
    const GameOptionsRecord& options() const { return m_GameVals.options; }
    int state() const { return m_curState; }
    int userAnswer() const { return m_nUserAnswer; }
    std::string levelText() const; // "Challenge" for the custom level
    int shownCorrect() const { return m_nsCorrect; }
    int shownIncorrect() const { return m_nsIncorrect; }
    int shownGamesWon() const { return m_nsGamesWon; }
    // Places 1 to this number show the smiley (0 to 10).
    int smileyCount() const { return m_smileys; }
    std::string windowTitle() const;
    bool resetCurrentGameEnabled() const { return m_bMainButtons; }
    bool doneEnabled() const { return m_bFromCourse || m_bMainButtons; }
    bool optionsEnabled() const { return !m_bFromCourse && m_bMainButtons; }
    bool resetGamesWonEnabled() const { return optionsEnabled(); }
    // "Done", or "Cancel" from a course.
    std::string doneButtonTitle() const { return m_bFromCourse ? "Cancel" : "Done"; }
    GameTextFileList& textList() { return m_list; }
    const std::vector<GameItem>& items() const { return m_pWordList; }

    // --- the turn timers ---
    // The times are whole milliseconds; the clock is compared with them in
    // microseconds, so a flash ends at its time and not up to a
    // millisecond early or late.
    void startDisplayTimer(int64_t nowMicros);
    void stopDisplayTimer() { m_bDisplaying = false; }
    bool displayTimerExpired(int64_t nowMicros);
    int getDisplayPercent(int64_t nowMicros) const;
    void startWaitTimer(int64_t nowMicros) { m_nWaitTimerStart = nowMicros; }
    bool waitTimerExpired(int64_t nowMicros) const;
    // The moment the running timer falls due: the end of what is on
    // display, or of the pause between turns; kNothingDue when none runs.
    // A tick at that moment ends it.
    static constexpr int64_t kNothingDue = INT64_MAX;
    int64_t nextDueMicros() const;

    // Distinct random numbers 0 to n-1 (n 2 to 4) in the first n places of
    // `out`: each drawn again until it is new, the last the one left over.
    void scrambleNums(int n, std::array<int, 4>& out);

protected:
    // Parses the game's text into `out`; false when it cannot be played
    // (messages of the text shown). The base has nothing to load.
    virtual bool loadWords(std::vector<GameItem>& out);

    // The turn engine's hooks, called by tick() for the current state.
    // State 0, on entry: the view idles.
    virtual void idle() {}
    // State 1, every tick: the game's start sequence (`entering` on its
    // first tick); true when it is over, and the next tick enters state 3.
    virtual bool starting(bool entering) { return true; }
    // State 2 is the base's: the pause of delayTime, then state 3.
    // State 3 and the game's own states, every tick.
    virtual void turnTick(int state, bool entering, int64_t nowMicros) = 0;

    // The view's state when the run starts.
    virtual void resetView() {}
    // After a successful load has replaced the items (at the start of a
    // run and at every reload): a game that works on the whole list
    // prepares it here.
    virtual void itemsChanged() {}

    // Reloads the items. On failure the loading key is shown, the game
    // stops, and the items and text in use stay as they were.
    bool changeConfiguration();
    void updateScores();
    void wonGame();
    void playSound(GameSound sound);
    bool soundOn() const { return m_GameVals.options.bEnableSound != 0; }
    // Next item in file order, round and round; nullptr without items.
    const GameItem* nextItem();
    int random() { return m_random ? m_random->next() : 0; }
    void showLoadingKey() const;
    void nameThePlayedText();

    GameValues m_GameVals;
    bool m_mayOverwriteDB = true; // false while the record found is left as it was
    int m_curState = 0;
    float m_countDownPercent = 100;
    int m_nUserAnswer = 1;
    int m_nCorrectAnswer = 0;
    int m_nNoAnswer = 0;
    std::vector<GameItem> m_pWordList;

private:
    bool loadDB();
    // One tick of the turn engine: the current state's hook.
    void myTimer(int64_t nowMicros);

    int m_gameNumber;
    int m_prevState = 0; // the state the previous tick saw
    GameSetup m_setup;
    GameRandom* m_random;
    GameTextFileList m_list;
    bool m_bDisplaying = false;
    int64_t m_nWaitTimerStart = 0;
    int64_t m_nDisplayTimerStart = 0;
    int m_nsCorrect = 0, m_nsIncorrect = 0, m_nsGamesWon = 0;
    int m_smileys = 0;
    bool m_bMainButtons = true;
    bool m_bFromCourse = false;
    bool m_bCompleted = false;
    bool m_bBackToCourse = false;
    bool m_bInTick = false;
    std::unique_ptr<GameRandom> m_ownRandom;
};

} // namespace qor
