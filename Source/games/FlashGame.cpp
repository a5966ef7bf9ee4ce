#include "games/FlashGame.h"

#include "base/Encoding.h"

#include <algorithm>

namespace qor {

namespace {

// The longest answer game 3 compares, in Mac OS Roman bytes.
constexpr size_t kAnswerMax = 255;

int wholePoints(double v)
{
    return static_cast<int>(std::clamp(v, 0.0, 1.0e6));
}

} // namespace

std::string tachistoscopeDescription(int flashTime, int questionType)
{
    const int wpm = 60000 / std::max(flashTime, 1);
    return "The last flash occurred at " + std::to_string(wpm) + " Words per Minute\n" +
           (questionType == 1 ? "Pick the text that just flashed on the screen"
                              : "Enter the text that just flashed on the screen, then press OK");
}

Rect flashTextBox(double viewWidth, double viewHeight, double textWidth, double textHeight, int textPosition,
                  const std::function<int()>& random)
{
    const int W = wholePoints(viewWidth);
    const int H = wholePoints(viewHeight);
    if (W < 1 || H < 1)
        return Rect{0, 0, textWidth, textHeight};
    // x from the left; y is the text's bottom edge, counted up from the
    // view's bottom.
    double x = 0, y = 0;
    if (textPosition == 1) {
        x = (W - textWidth) * 0.5;
        y = (H - textHeight) * 0.5;
    } else {
        x = random() % W;
        y = random() % H;
        if (y < 2)
            y = 2;
        if (x > W - (textWidth + 5))
            x = W - (textWidth + 5);
        if (y > H - textHeight)
            y = H - textHeight;
    }
    return Rect{x, H - y - textHeight, textWidth, textHeight};
}

FlashGame::FlashGame(int game, GameSetup setup, std::unique_ptr<GameTextMeasurer> measurer)
    : GameBase(game, std::move(setup)), m_measurer(std::move(measurer))
{
}

void FlashGame::setViewSize(double width, double height)
{
    m_viewWidth = width;
    m_viewHeight = height;
}

bool FlashGame::loadWords(std::vector<GameItem>& out)
{
    if (!loadGameText(getGameBaseNumber(), m_GameVals.options, textList(), out))
        return false;
    // A card kept for a repeat belongs to the text it came from.
    m_bRepeat = false;
    return true;
}

void FlashGame::resetView()
{
    m_board = FlashBoard{};
    m_bRepeat = false;
}

void FlashGame::clearScreen()
{
    m_board.state = 0;
    m_board.question = FlashQuestion::None;
    m_board.description.clear();
}

bool FlashGame::keyDown(GameKey key)
{
    const bool taken = GameBase::keyDown(key);
    // A question left up by a stop must never take an answer for the next
    // flash, so both starting and stopping clear the view.
    if (key == GameKey::Space)
        clearScreen();
    return taken;
}

void FlashGame::setFlashText(const std::string& text)
{
    m_board.flashText = text;
    m_board.state = 3;
    const double w = m_measurer ? m_measurer->textWidth(text) : 0;
    const double h = m_measurer ? m_measurer->textHeight(text) : 0;
    m_board.flashBox = flashTextBox(m_viewWidth, m_viewHeight, w, h, m_GameVals.options.textPosition,
                                    [this] { return random(); });
}

void FlashGame::drawNextWords()
{
    const GameItem* item = nextItem();
    if (!item)
        return;
    std::array<int, 4> order;
    if (getGameBaseNumber() == 3) {
        // The buttons list the line's texts in file order; the flash is
        // one of them at random.
        for (size_t k = 0; k < 4; ++k)
            m_Text[k] = std::string(item->slot(static_cast<int>(k) + 1));
        scrambleNums(4, order);
        m_FlashText = m_Text[static_cast<size_t>(order[0])];
        m_AnswerText = m_FlashText;
        m_DisplayText.clear();
    } else {
        m_FlashText = std::string(item->slot(1));
        m_DisplayText = std::string(item->slot(2));
        m_AnswerText = std::string(item->slot(3));
        // The right answer and the three others in a random order.
        scrambleNums(4, order);
        for (size_t k = 0; k < 4; ++k)
            m_Text[k] = std::string(item->slot(order[k] + 3));
    }
    setFlashText(m_FlashText);
}

void FlashGame::putUpQuestion()
{
    const GameOptionsRecord& o = m_GameVals.options;
    m_board.state = 0;
    m_board.description = getGameBaseNumber() == 3 ? tachistoscopeDescription(o.flashTime, o.questionType)
                                                   : displayText(m_DisplayText);
    if (o.questionType == 1) {
        m_board.question = FlashQuestion::Choices;
        m_board.choices = m_Text;
    } else {
        m_board.question = FlashQuestion::Typed;
    }
    ++m_board.questionNumber;
}

void FlashGame::turnTick(int state, bool entering, int64_t now)
{
    if (state != 3)
        return;
    if (entering) {
        if (getGameBaseNumber() == 4 && m_bRepeat)
            setFlashText(m_FlashText); // the same card, its choices where they were
        else
            drawNextWords();
        startDisplayTimer(now);
    } else if (displayTimerExpired(now)) {
        // Once a turn: the question stays up until its answer.
        putUpQuestion();
    }
}

bool FlashGame::isRight(const std::string& answer) const
{
    if (answer.empty())
        return false;
    // The answer as the player saw it on the view.
    const std::string shown = displayText(m_AnswerText);
    if (getGameBaseNumber() == 4)
        return equalIgnoringCase(answer, shown);
    // Game 3: exactly, letter case included. As bytes, an answer Mac OS
    // Roman cannot hold, or one too long to compare, is wrong.
    if (answer == shown)
        return true;
    const std::optional<std::string> bytes = utf8ToMacRoman(answer);
    return bytes && bytes->size() <= kAnswerMax && *bytes == m_AnswerText;
}

void FlashGame::questionAnswered(const std::string& text)
{
    // One answer per turn, and only to the question on the view.
    if (m_curState != 3 || m_board.question == FlashQuestion::None)
        return;
    buttonStartStop(0);
    clearScreen();
    GameValues& v = m_GameVals;
    const bool right = isRight(text);
    if (right) {
        playSound(GameSound::Correct);
        countAnswer(v.numCorrect);
    } else {
        playSound(GameSound::Incorrect);
        countAnswer(v.numIncorrect);
    }
    if (getGameBaseNumber() == 4)
        m_bRepeat = !right && v.options.repeatWrongAnswers != 0;
    updateScores();
    if (v.numCorrect >= v.numIncorrect + 10)
        wonGame();
}

} // namespace qor
