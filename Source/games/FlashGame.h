#pragma once
// The two games that flash one short text and then ask for it, as
// engines: Tachistoscope Flash and Recall (game 3), which flashes one of a
// line's four texts for a fraction of a second and asks which it was, and
// Flash Card (game 4), which flashes the front of a card, then shows its
// description and asks for the answer.
//
// A turn: Space, the flash for the level's flash time, the question (four
// answer buttons, or a field to type into), one answer, and the game
// stops until the next Space. Game 3 compares the answer with the flashed
// text exactly, letter case included: as Mac OS Roman bytes, or as the
// text is shown; game 4 ignores case and, when the options ask for it,
// brings a missed card back unchanged.
//
// Texts of the board are bytes as the game text holds them (shown by the
// display rule, UTF-8 first, Mac OS Roman second); the description is
// UTF-8. Places are in the view's points, y growing down.

#include "games/GameBase.h"
#include "games/GameTextMeasurer.h"
#include "shell/Platform.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace qor {

enum class FlashQuestion { None, Choices, Typed };

// What the view of games 3 and 4 shows.
struct FlashBoard {
    int state = 0;         // 3 while the flash is drawn, 0 otherwise
    std::string flashText; // the text being flashed
    Rect flashBox;         // where it stands: top-left corner, measured size
    FlashQuestion question = FlashQuestion::None;
    std::string description;            // the line above the question
    std::array<std::string, 4> choices; // the answer buttons, in their order
    // Counts the questions put up, so a view can tell a new one.
    int questionNumber = 0;
};

// The words-per-minute line of a Tachistoscope question for a flash time
// and question type; a flash time below 1 ms counts as 1 ms.
std::string tachistoscopeDescription(int flashTime, int questionType);

// Where a flash of the given size stands in a view of W x H points (cut to
// whole points), as the top-left corner of its box. Position 1 centres it;
// any other takes two random numbers, x = r1 mod W and a bottom edge of
// r2 mod H points above the view's bottom (at least 2), pulled back so
// that the text ends 5 points before the right edge and stays inside the
// top. A view without a size puts it at the top-left corner.
Rect flashTextBox(double viewWidth, double viewHeight, double textWidth, double textHeight, int textPosition,
                  const std::function<int()>& random);

class FlashGame : public GameBase {
public:
    // game 3 (Tachistoscope Flash and Recall) or 4 (Flash Card). The
    // measurer gives the flash's size in the view's font (nullptr: no size).
    FlashGame(int game, GameSetup setup, std::unique_ptr<GameTextMeasurer> measurer);

    const FlashBoard& board() const { return m_board; }
    // The view's size, for placing the flash; the view keeps it current.
    void setViewSize(double width, double height);

    // Space also clears the view, whether it starts or stops the game.
    bool keyDown(GameKey key) override;
    // The chosen button's text or the typed answer (UTF-8). Taken once
    // per turn, only while the question is up.
    void questionAnswered(const std::string& text) override;

    // The turn's texts: the right answer, and game 4's description.
    const std::string& answerText() const { return m_AnswerText; }
    const std::string& cardDescription() const { return m_DisplayText; }
    bool repeating() const { return m_bRepeat; }

protected:
    bool loadWords(std::vector<GameItem>& out) override;
    // State 0 clears the view; Space starts a turn at once (state 1 has
    // nothing to do); state 3 flashes on entry and puts the question up
    // when the flash time is over.
    void idle() override { clearScreen(); }
    void turnTick(int state, bool entering, int64_t nowMicros) override;
    void resetView() override;

private:
    // The next item's texts into the turn, and the flash onto the view.
    void drawNextWords();
    void setFlashText(const std::string& text);
    void putUpQuestion();
    void clearScreen();
    bool isRight(const std::string& answer) const;

    std::unique_ptr<GameTextMeasurer> m_measurer;
    double m_viewWidth = 0, m_viewHeight = 0;
    FlashBoard m_board;
    std::array<std::string, 4> m_Text; // the choices in button order
    std::string m_FlashText;
    std::string m_AnswerText;
    std::string m_DisplayText; // game 4: the card's description
    bool m_bRepeat = false;    // game 4: the next turn shows this card again
};

} // namespace qor
