/*
 * Runs both Eye-Span games on GameBase's ticks. starting draws a shrinking start line; turnTick,
 * in state 3, draws a flash, times it and judges the arrow or the miss. EyeSpanBoard holds
 * everything the view draws. Answer codes are 3 for the right arrow and 2 for the left, and
 * m_nUserAnswer 1 means no answer yet. eyeSpanTextPoints places the words separately, from
 * measured widths and the options' width, height and word count.
 */
#include "games/EyeSpanGame.h"

#include <algorithm>

namespace qor {

EyeSpanGame::EyeSpanGame(int game, GameSetup setup) : GameBase(game, std::move(setup)) {}

bool EyeSpanGame::loadWords(std::vector<GameItem>& out)
{
    return loadGameText(getGameBaseNumber(), m_GameVals.options, textList(), out);
}

void EyeSpanGame::drawStartLine(float percent)
{
    m_board.state = 1;
    m_board.linePercent = percent;
}

void EyeSpanGame::drawWords(const std::array<std::string, 4>& words)
{
    m_board.state = 3;
    m_board.words = words;
    m_board.oddRows = (random() & 1) != 0;
}

int EyeSpanGame::getAnswerAndWords(std::array<std::string, 4>& words)
{
    words = {};
    const GameItem* item = nextItem();
    // With no item left, the flash has four empty words and code 1.
    if (!item)
        return 1;
    // The low bit of this one draw picks the kind of flash: odd is the right-arrow case, code 3,
    // and even is the left-arrow case, code 2.
    const int c = random();
    if (getGameBaseNumber() == 1) {
        std::array<int, 4> order;
        if (c & 1) {
            // With d = 2, all four places hold slot 3, the line's third word.
            const int d = random() % 4;
            for (auto& w : words)
                w = std::string(item->slot(d + 1));
            return 3;
        }
        scrambleNums(4, order);
        for (size_t k = 0; k < 4; ++k)
            words[k] = std::string(item->slot(order[k] + 1));
        return 2;
    }
    // Game 2: the group is slots 2 to 5, the foreign word slot 1.
    std::array<int, 4> order;
    scrambleNums(4, order);
    for (size_t k = 0; k < 4; ++k)
        words[k] = std::string(item->slot(order[k] + 2));
    if (c & 1)
        return 3;
    const int n = m_GameVals.options.numWordsToFlash;
    // The foreign word replaces one of the first n places, which are the places the view flashes;
    // with any other n the group words stay as they are.
    if (n >= 2 && n <= 4) {
        std::array<int, 4> place;
        scrambleNums(n, place);
        words[static_cast<size_t>(place[0])] = std::string(item->slot(1));
    }
    return 2;
}

void EyeSpanGame::endOfTurn()
{
    idle();
    m_nUserAnswer = 1;
}

bool EyeSpanGame::starting(bool entering)
{
    // The start line runs down 4 percent a tick.
    if (entering)
        m_countDownPercent = 100;
    else
        m_countDownPercent -= 4;
    drawStartLine(m_countDownPercent);
    // This returns true on the 25th tick after entering, since 100 - 25 × 4 = 0.
    return m_countDownPercent <= 0;
}

void EyeSpanGame::turnTick(int state, bool entering, int64_t now)
{
    if (state != 3)
        return;
    if (entering) {
        std::array<std::string, 4> words;
        // Entering the state draws a fresh flash, keeps its code for judging and starts the flash
        // timer from now.
        m_nCorrectAnswer = getAnswerAndWords(words);
        drawWords(words);
        startDisplayTimer(now);
        // Only an arrow pressed while the words are up is an answer.
        m_nUserAnswer = 1;
        return;
    }
    // The miss is checked before any answer, so an arrow recorded on the tick the flash expires
    // counts as a miss.
    if (displayTimerExpired(now)) {
        ++m_nNoAnswer;
        countAnswer(m_GameVals.numIncorrect);
        playSound(GameSound::Incorrect);
        if (m_nNoAnswer >= 10)
            buttonStartStop(0); // ten missed flashes since Space stop the game
        else
            m_curState = 2;
        updateScores();
        endOfTurn();
        return;
    }
    if (m_nUserAnswer != 1) {
        stopDisplayTimer();
        if (m_nUserAnswer == m_nCorrectAnswer) {
            playSound(GameSound::Correct);
            countAnswer(m_GameVals.numCorrect);
        } else {
            playSound(GameSound::Incorrect);
            countAnswer(m_GameVals.numIncorrect);
        }
        updateScores();
        // A win needs a lead of ten: 10 right and 0 wrong wins, while 14 right and 5 wrong does
        // not.
        if (m_GameVals.numCorrect >= m_GameVals.numIncorrect + 10) {
            buttonStartStop(0);
            wonGame();
        } else {
            m_curState = 2;
        }
        endOfTurn();
        return;
    }
    m_nUserAnswer = 1;
}

// --- word places ---------------------------------------------------------------------

std::array<TextPoint, 4> eyeSpanTextPoints(const EyeSpanMetrics& m, const Rect& bounds, int width, int height,
                                           int numWords, bool oddRows)
{
    // Clamping keeps the kRows indices in range; for example, height 9 reads as 5 and 0 words as
    // 2.
    const int n = std::clamp(numWords, 2, 4);
    width = std::clamp(width, 1, 3);
    height = std::clamp(height, 1, 5);
    const auto& w = m.widths;
    const double s = m.space;
    const double W = bounds.width;
    const double C = W / 2;
    std::array<TextPoint, 4> p{};

    // Width 1 packs the words round the centre C, one space apart: with widths 30, 40, 20, 50,
    // space 10 and a 600-wide view, four words start at 215, 255, 305 and 335.
    if (width == 1) {
        if (n == 2) {
            p[0].x = C - s / 2 - w[0];
            p[1].x = C + s / 2;
        } else if (n == 3) {
            p[1].x = C - w[1] / 2;
            p[0].x = p[1].x - s - w[0];
            p[2].x = C + w[1] / 2 + s;
        } else {
            p[1].x = C - s / 2 - w[1];
            p[0].x = p[1].x - s - w[0];
            p[2].x = C + s / 2;
            p[3].x = p[2].x + w[2] + s;
        }
    } else if (width == 2) {
        double total = 0;
        for (int i = 0; i < n; ++i)
            total += w[static_cast<size_t>(i)];
        // Width 2 spreads n + 1 equal gaps across the view: four words totalling 140 in 600 give
        // gaps of 92.
        const double g = (W - total) / (n + 1);
        double x = g;
        for (int i = 0; i < n; ++i) {
            p[static_cast<size_t>(i)].x = x;
            x += w[static_cast<size_t>(i)] + g;
        }
    } else {
        // Width 3 pins the first word 5 from the left edge and the last word 5 from the right; a
        // third word is centred, and with four words the middle two split the width that the words
        // leave.
        p[0].x = 5;
        p[static_cast<size_t>(n - 1)].x = W - w[static_cast<size_t>(n - 1)] - 5;
        if (n == 3) {
            p[1].x = C - w[1] / 2;
        } else if (n == 4) {
            const double g = (W - (w[0] + w[1] + w[2] + w[3])) / 3;
            p[1].x = 5 + w[0] + g;
            p[2].x = p[1].x + w[1] + g;
        }
    }
    for (auto& pt : p)
        pt.x += bounds.x;

    // Rows sit at sixths of the view's height, moved up half a line: in a 300-high view with line
    // height 20, row k lies at 50k - 10.
    auto row = [&](int k) { return bounds.y + k * bounds.height / 6 - m.lineHeight / 2; };
    // Rows of words 1 to n, by height and number of words.
    static constexpr int kRows[5][3][4] = {
        {{3, 3}, {3, 3, 3}, {3, 3, 3, 3}}, {{2, 3}, {2, 2, 3}, {2, 2, 3, 3}},
        {{2, 4}, {2, 3, 4}, {2, 3, 3, 4}}, {{1, 4}, {1, 3, 4}, {1, 2, 3, 4}},
        {{1, 5}, {1, 3, 5}, {1, 2, 4, 5}},
    };
    const int* rows = kRows[height - 1][n - 2];
    for (int i = 0; i < n; ++i) {
        int r = rows[i];
        // The odd-rows draw moves the middle one of three words, from row 2 to row 3 at height 2
        // and from row 3 to row 2 at height 4.
        if (n == 3 && oddRows && height == 2 && i == 1)
            r = 3;
        if (n == 3 && oddRows && height == 4 && i == 1)
            r = 2;
        p[static_cast<size_t>(i)].y = row(r);
    }
    return p;
}

} // namespace qor
