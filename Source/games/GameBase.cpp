/*
 * Runs the part of a game that every game shares. initialize() builds the text list, reads the
 * reader's record and has the derived game load its items through loadWords(). Every reload after
 * that goes through changeConfiguration(), which keeps the old items and text name when a load
 * fails. Each tick runs myTimer(), which compares the current state with the one the previous tick
 * saw and calls the game's hook for it; the base itself runs only the pause of state 2. The two
 * timers keep microsecond start times and compare them with the options' millisecond times, while
 * updateScores() and wonGame() turn the record's counts into what the panel shows and into the
 * next level.
 */
#include "games/GameBase.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"

#include <algorithm>
#include <array>
#include <climits>

namespace qor {

// Any number is clamped into 1 to 5 before indexing, so 0 gets game 1's facts and 9 gets game 5's.
const GameInfo& gameInfo(int game)
{
    static const std::array<GameInfo, 5> kGames = {{
        {1, task::kEyeSpanGame, "Eye-Span Game - Text: %s", "EyeSpanLoadingErr", "smiley1.png"},
        {2, task::kEyeSpanCompGame, "Eye-Span Comprehension Game - Text: %s", "EyeSpanCompLoadingErr",
         "smiley2.png"},
        {3, task::kTachistoscopeGame, "Tachistoscope Flash & Recall Game - Text: %s",
         "TachistoscopeLoadingErr", "smiley3.png"},
        {4, task::kFlashCardGame, "Flash Card Game - Text: %s", "FlashCardLoadingErr", "smiley4.png"},
        {5, task::kSearchScanGame, "Search/Scan Game - Text: %s", "SearchScanLoadingErr", "smiley5.png"},
    }};
    return kGames[static_cast<size_t>(std::clamp(game, 1, 5) - 1)];
}

// m_random and m_list read m_setup after it has been moved in; this works because m_setup is
// declared before both of them.
GameBase::GameBase(int game, GameSetup setup)
    : m_gameNumber(game), m_setup(std::move(setup)), m_random(m_setup.random),
      m_list(game, m_setup.externalFolder)
{
    // Without a given random source the game owns a seeded one, seeded from the clock's ticks cut
    // to 32 bits, or from 1 without a clock; m_random points into m_ownRandom, which keeps it
    // alive for the object's life.
    if (!m_random) {
        uint32_t seed = m_setup.clock ? static_cast<uint32_t>(m_setup.clock->ticks()) : 1u;
        m_ownRandom = std::make_unique<SeededGameRandom>(seed);
        m_random = m_ownRandom.get();
    }
    // This fresh record stands until initialize() loads the stored one.
    m_GameVals = GameDatabase::freshRecord(game, nullptr);
}

GameBase::~GameBase() = default;

// --- a run ---------------------------------------------------------------------------

bool GameBase::initialize()
{
    // Every run starts stopped, with no answer (1) and the main buttons on; since m_prevState is
    // also 0, the first tick does not see state 0 as entered and idle() does not run then.
    m_bCompleted = false;
    m_bFromCourse = false;
    m_bBackToCourse = false;
    m_nsCorrect = m_nsIncorrect = m_nsGamesWon = 0;
    m_curState = 0;
    m_prevState = 0;
    m_bMainButtons = true;
    m_bDisplaying = false;
    m_nUserAnswer = 1;
    m_nNoAnswer = 0;
    resetView();

    // The list is built before the database load, which is given it.
    m_list.generateGameTextFileList();
    // Its result is not used here: the run goes on either way.
    loadDB();
    m_pWordList.clear();
    // Items load straight into m_pWordList here; on failure it is emptied again so that keyDown()
    // refuses to start a turn on whatever the failed load left.
    if (!loadWords(m_pWordList)) {
        m_pWordList.clear();
        showLoadingKey();
        return false;
    }
    // Reached only after a good load: the name is fixed, the game prepares its items, and the
    // shown scores come from the loaded record.
    nameThePlayedText();
    itemsChanged();
    updateScores();
    return true;
}

void GameBase::nameThePlayedText()
{
    // A stored text that has gone is played as the first one: the title and
    // the record name what is played.
    const int index = m_list.indexForTextFile(m_GameVals.options.textFile);
    // A text not in the list (index below 0) keeps its stored name.
    if (index >= 0)
        m_GameVals.options.textFile = m_list.fileNameAtIndex(index);
}

bool GameBase::loadDB()
{
    GameDatabaseResult r = GameDatabase::load(m_setup.userFolder, m_gameNumber, &m_list, m_GameVals);
    // Kept for doneButton(), which will not save over the record while this is false.
    m_mayOverwriteDB = r.mayOverwrite;
    if (!r.errorKey.empty())
        QorAlert::message(MessageTables::localizedString(r.errorKey, table::kError), kAlertOK,
                          kSeverityCritical);
    return r.status == 0;
}

void GameBase::showLoadingKey() const
{
    QorAlert::message(MessageTables::localizedString(gameInfo(m_gameNumber).loadingKey, table::kError),
                      kAlertOK, kSeverityInformational);
}

// The base loads nothing and still succeeds, so a game without its own loader has no items and
// Space never starts it.
bool GameBase::loadWords(std::vector<GameItem>& out)
{
    out.clear();
    return true;
}

bool GameBase::changeConfiguration()
{
    // Loaded into a local list so that a failure leaves m_pWordList as it was.
    std::vector<GameItem> items;
    if (loadWords(items)) {
        m_pWordList = std::move(items);
        nameThePlayedText();
        itemsChanged();
        return true;
    }
    showLoadingKey();
    // A failed reload also stops any running turn.
    buttonStartStop(0);
    // Keep playing what was loaded, under the name it was loaded from.
    return false;
}

void GameBase::setFromCourse()
{
    m_bFromCourse = true;
    // A course run starts from zero scores; the notice goes to the setup's bus, or to the
    // process-wide one when none was given.
    resetCurrentGame();
    (m_setup.bus ? *m_setup.bus : NotificationBus::instance()).post(note::kChangeGameButton);
}

bool GameBase::setGameOptionsTextFile(std::string_view textFile, int level, int color)
{
    GameOptionsRecord& o = m_GameVals.options;
    const std::string previousText = o.textFile;
    // The name is cut to kGameTextFileField − 1 bytes, and the level is clamped to 1 through
    // kCustomGameLevel before its values are filled in.
    o.textFile = std::string(textFile.substr(0, kGameTextFileField - 1));
    o.colors = color;
    GameOptions::getValuesForGame(m_gameNumber, std::clamp(level, 1, kCustomGameLevel), o, &m_list);
    resetCurrentGame();
    if (!changeConfiguration()) {
        // Only the name is put back: the colour and the level's values stay as set above.
        o.textFile = previousText;
        return false;
    }
    return true;
}

// --- turns -----------------------------------------------------------------------------

void GameBase::buttonStartStop(int state)
{
    // Any non-zero state starts a run: no answer yet (1), the countdown full and the main buttons
    // off. State 0 stops and turns the buttons back on.
    if (state != 0) {
        m_bCompleted = false;
        m_curState = state;
        m_countDownPercent = 100;
        m_bMainButtons = false;
        m_nNoAnswer = 0;
        m_nUserAnswer = 1;
    } else {
        m_curState = 0;
        m_bMainButtons = true;
    }
}

bool GameBase::keyDown(GameKey key)
{
    switch (key) {
    case GameKey::Space:
        // Space toggles, but a stopped game starts only when items are loaded.
        if (m_curState == 0) {
            if (!m_pWordList.empty())
                buttonStartStop(1);
        } else {
            buttonStartStop(0);
        }
        return true;
    case GameKey::Left:
        // The arrows are taken even outside a turn; answer() then stores no answer.
        answer(2);
        return true;
    case GameKey::Right:
        answer(3);
        return true;
    case GameKey::Other:
        return false;
    }
    return false;
}

void GameBase::answer(int code)
{
    // Outside state 3 the code is reset to 1, so an arrow pressed outside a turn leaves no answer
    // behind.
    m_nUserAnswer = m_curState == 3 ? code : 1;
}

void GameBase::tick(int64_t nowMicros)
{
    // A tick inside a tick, or any tick after a course win has asked to go back, does nothing.
    if (m_bInTick || m_bBackToCourse)
        return;
    m_bInTick = true;
    myTimer(nowMicros);
    m_bInTick = false;
}

void GameBase::myTimer(int64_t now)
{
    // The state seen is the one this tick starts in: a state entered during
    // the tick, or between ticks, does its entry work on the next one.
    const int state = m_curState;
    // Compared with the state the previous tick saw, so a state that is left and re-entered
    // between two ticks is not seen as entered.
    const bool entering = state != m_prevState;
    m_prevState = state;
    switch (state) {
    case 0:
        if (entering)
            idle();
        break;
    case 1:
        // When the start hook reports done, the state becomes 3, but state 3's entry work waits
        // for the next tick: Space, one tick, then the turn's first tick.
        if (starting(entering))
            m_curState = 3;
        break;
    case 2:
        // The first tick in state 2 starts the pause and later ticks test it: with delayTime 500
        // and the entry tick at t, the first tick at t + 500 ms or later moves to state 3.
        if (entering)
            startWaitTimer(now);
        else if (waitTimerExpired(now))
            m_curState = 3;
        break;
    default:
        turnTick(state, entering, now);
        break;
    }
}

void GameBase::tick()
{
    tick(nowMicros());
}

int64_t GameBase::nowMicros() const
{
    return m_setup.clock ? m_setup.clock->microseconds() : 0;
}

// --- timers ----------------------------------------------------------------------------

void GameBase::startDisplayTimer(int64_t nowMicros)
{
    m_nDisplayTimerStart = nowMicros;
    m_bDisplaying = true;
}

namespace {

int64_t micros(int32_t ms)
{
    // Negative times count as 0, and the product is taken in 64 bits, so even INT32_MAX
    // milliseconds fits.
    return static_cast<int64_t>(std::max(ms, 0)) * 1000;
}

} // namespace

bool GameBase::displayTimerExpired(int64_t nowMicros)
{
    if (!m_bDisplaying)
        return false;
    // Expiry is reported once: the flag drops, so later calls return false until the timer starts
    // again. With flashTime 250 started at 1 000 000 µs, a tick at 1 200 000 gets false and one at
    // 1 250 000 gets true.
    if (nowMicros - m_nDisplayTimerStart >= micros(m_GameVals.options.flashTime)) {
        m_bDisplaying = false;
        return true;
    }
    return false;
}

int GameBase::getDisplayPercent(int64_t nowMicros) const
{
    const int64_t span = micros(m_GameVals.options.flashTime);
    if (!m_bDisplaying || span <= 0)
        return 0;
    // A clock behind the start counts as 0 elapsed; the result is elapsed over span in whole
    // percent, so 125 ms of 250 gives 50, and past the end it goes beyond 100, limited only by
    // INT_MAX.
    const int64_t elapsed = std::max<int64_t>(nowMicros - m_nDisplayTimerStart, 0);
    return static_cast<int>(std::min<int64_t>(elapsed * 100 / span, INT_MAX));
}

bool GameBase::waitTimerExpired(int64_t nowMicros) const
{
    // Outside state 2 there is no pause to wait for.
    if (m_curState != 2)
        return true;
    return nowMicros - m_nWaitTimerStart >= micros(m_GameVals.options.delayTime);
}

int64_t GameBase::nextDueMicros() const
{
    // The flash's end is given first whenever the display timer runs.
    if (m_bDisplaying)
        return m_nDisplayTimerStart + micros(m_GameVals.options.flashTime);
    // The pause runs once the tick that entered state 2 has started it.
    if (m_curState == 2 && m_prevState == 2)
        return m_nWaitTimerStart + micros(m_GameVals.options.delayTime);
    return kNothingDue;
}

// --- scores ------------------------------------------------------------------------------

std::string GameBase::levelText() const
{
    int level = m_GameVals.options.gamelevel;
    // kCustomGameLevel reads "Challenge"; any other level reads as its number.
    return level == kCustomGameLevel ? "Challenge" : std::to_string(level);
}

std::string GameBase::windowTitle() const
{
    return formatMessage(gameInfo(m_gameNumber).titleFormat, {displayText(m_GameVals.options.textFile)});
}

void GameBase::updateScores()
{
    const GameValues& v = m_GameVals;
    m_nsCorrect = v.numCorrect;
    m_nsIncorrect = v.numIncorrect;
    // The level is clamped to the win table's range before indexing it.
    int level = std::clamp<int>(v.options.gamelevel, 1, kGameLevelCount);
    m_nsGamesWon = v.totalWins[static_cast<size_t>(level - 1)];
    // Smileys are correct minus incorrect, kept within 0 to 10: 7 right and 2 wrong give 5, while
    // 1 right and 4 wrong give 0.
    m_smileys = std::clamp(v.numCorrect - v.numIncorrect, 0, 10);
}

void GameBase::resetCurrentGame()
{
    m_GameVals.numCorrect = 0;
    m_GameVals.numIncorrect = 0;
    updateScores();
}

void GameBase::resetGamesWonButton()
{
    // A reply of 2 leaves the count as it is.
    if (QorAlert::message("Are you sure you want to reset Games Won score?", kAlertYesNo, kSeverityWarning) ==
        2)
        return;
    int level = std::clamp<int>(m_GameVals.options.gamelevel, 1, kGameLevelCount);
    m_GameVals.totalWins[static_cast<size_t>(level - 1)] = 0;
    updateScores();
}

void GameBase::applyOptions(const GameOptionsRecord& options)
{
    const std::string previousText = m_GameVals.options.textFile;
    // The whole options record is replaced; if the reload then fails, only the text name goes
    // back.
    m_GameVals.options = options;
    resetCurrentGame();
    if (!changeConfiguration())
        m_GameVals.options.textFile = previousText;
    updateScores();
}

bool GameBase::doneButton()
{
    GameDatabaseResult r;
    // A record that may not be overwritten is not saved: the not-saved key is shown and false is
    // returned.
    if (m_mayOverwriteDB)
        r = GameDatabase::save(m_setup.userFolder, m_gameNumber, m_GameVals);
    else
        r = {-1, "GameDataBaseNotSavedErr", false, false};
    if (!r.errorKey.empty())
        QorAlert::message(MessageTables::localizedString(r.errorKey, table::kError), kAlertOK,
                          kSeverityCritical);
    // The run stops whether or not the save worked.
    buttonStartStop(0);
    return r.status == 0;
}

void GameBase::wonGame()
{
    m_bCompleted = true;
    QorAlert::message(MessageTables::localizedString(
                          m_bFromCourse ? "GameFinishedFromCourse" : "GameCongratulations", table::kDisplay),
                      kAlertOK, kSeverityInformational);
    GameValues& v = m_GameVals;
    int level = std::clamp<int>(v.options.gamelevel, 1, kGameLevelCount);
    int16_t& wins = v.totalWins[static_cast<size_t>(level - 1)];
    // Win counts stop at INT16_MAX; the win is counted for the level won, before the level moves
    // on.
    if (wins < INT16_MAX)
        ++wins;
    v.numCorrect = 0;
    v.numIncorrect = 0;
    // Only levels up to 10 move on; a higher level is kept as it is.
    if (level <= 10) {
        ++level;
        v.options.gamelevel = static_cast<int16_t>(level);
        // A win at 9 moves to 10 keeping level 9's values; a win at 10
        // moves to the custom level with the same values.
        if (level <= 9)
            GameOptions::getValuesForGame(m_gameNumber, level, v.options, &m_list);
    }
    resetCurrentGame();
    // Reloads the items for the new options; if that fails, changeConfiguration() shows the key
    // and the win still stands.
    changeConfiguration();
    updateScores();
    if (m_bFromCourse) {
        buttonStartStop(0);
        // From a course the run stops, and this flag makes every later tick return at once.
        m_bBackToCourse = true;
    }
}

void GameBase::playSound(GameSound sound)
{
    if (soundOn() && m_setup.sounds)
        m_setup.sounds->play(sound);
}

void GameBase::scrambleNums(int n, std::array<int, 4>& out)
{
    // n is clamped to 2 to 4, and places from n on stay 0; `% n` relies on the source's
    // non-negative numbers. With n 4 and draws 3, 3, 1, 0: 3 is placed, the second 3 is taken and
    // redrawn as 1, then 0, and the leftover 2 fills the last place, giving {3, 1, 0, 2}.
    n = std::clamp(n, 2, 4);
    out = {0, 0, 0, 0};
    bool taken[4] = {false, false, false, false};
    for (int k = 0; k < n - 1; ++k) {
        int v = random() % n;
        // Drawn again until it is new; a source that keeps repeating itself
        // gets the first free number.
        for (int tries = 0; taken[v] && tries < 64; ++tries)
            v = random() % n;
        // After 64 repeats the first free number is taken; one is always free, since only n − 1
        // places are filled here.
        for (int f = 0; taken[v] && f < n; ++f)
            v = f;
        taken[v] = true;
        out[static_cast<size_t>(k)] = v;
    }
    for (int v = 0; v < n; ++v)
        if (!taken[v])
            out[static_cast<size_t>(n - 1)] = v;
}

const GameItem* GameBase::nextItem()
{
    const int count = static_cast<int>(m_pWordList.size());
    if (count == 0)
        return nullptr;
    // The index lives in the record: with 3 items, index 2 wraps to 0, index 0 goes to 1, and −1
    // or 40 start again at 0.
    int32_t& idx = m_GameVals.currentTextIdx;
    // Compared before adding, so a stored index near the top cannot overflow.
    idx = (idx < 0 || idx >= count - 1) ? 0 : idx + 1;
    return &m_pWordList[static_cast<size_t>(idx)];
}

} // namespace qor
