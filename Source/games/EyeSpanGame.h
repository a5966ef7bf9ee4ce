#pragma once
// The two Eye-Span games as engines: Eye-Span (game 1), where the player
// tells whether the flashed words are copies of one word (right arrow) or
// different words of the line (left arrow), and Eye-Span Comprehension
// (game 2), where the player tells whether the flash holds only words of
// the line's group (right arrow) or its foreign first word (left arrow).
//
// A turn: Space, a start line shrinking for 25 ticks, the words until an
// answer or the flash time, an empty view for the pause, the next words.
// Ten flashes left unanswered since Space stop the game.

#include "games/GameBase.h"
#include "shell/Platform.h"

#include <array>
#include <string>

namespace qor {

// What the Eye-Span view draws.
struct EyeSpanBoard {
    int state = 0;                    // 0 empty, 1 start line, 3 words
    float linePercent = 0;            // start line length, 100 down to 0
    std::array<std::string, 4> words; // the flash, Mac OS Roman
    // The random draw that picks one of the two row patterns of three
    // words at heights 2 and 4.
    bool oddRows = false;
};

struct TextPoint {
    double x = 0, y = 0;
    bool operator==(const TextPoint&) const = default;
};

// The measures of one flash in the view's font.
struct EyeSpanMetrics {
    std::array<double, 4> widths{};
    double space = 0;
    double lineHeight = 0; // of word 1
};

// The top-left corners of the four words in a view of the given bounds
// for the options' width (1 to 3), height (1 to 5) and number of words (2
// to 4); values outside are held to those ranges.
std::array<TextPoint, 4> eyeSpanTextPoints(const EyeSpanMetrics& m, const Rect& bounds, int width, int height,
                                           int numWords, bool oddRows);

class EyeSpanGame : public GameBase {
public:
    // game 1 (Eye-Span) or 2 (Eye-Span Comprehension).
    EyeSpanGame(int game, GameSetup setup);

    const EyeSpanBoard& board() const { return m_board; }
    int correctAnswer() const { return m_nCorrectAnswer; }

    // The next flash: the words into `words` (four places), the right
    // answer code returned.
    int getAnswerAndWords(std::array<std::string, 4>& words);

protected:
    bool loadWords(std::vector<GameItem>& out) override;
    void idle() override { m_board.state = 0; }
    // State 1 runs the start line down; state 3 flashes the words and
    // judges the arrow pressed while they are up, or the miss.
    bool starting(bool entering) override;
    void turnTick(int state, bool entering, int64_t nowMicros) override;
    void resetView() override { m_board = EyeSpanBoard{}; }

private:
    void drawStartLine(float percent);
    void drawWords(const std::array<std::string, 4>& words);
    // The end of a turn shown: judged or missed.
    void endOfTurn();

    EyeSpanBoard m_board;
};

} // namespace qor
