#pragma once
// Search/Scan (game 5) as an engine: the game names one word of a passage,
// the player presses Space, the passage is shown in pages, and the player
// clicks the word before the passage's time runs out.
//
// The passage is the game text read as tokens (words, runs of spaces,
// line breaks; GameTextLoader.h). The layout gives every token but a line
// break a box and a page from the widths the injected measurer reports,
// measured once per text; it runs again whenever the view changes size. A turn: the word is
// announced (state 0); Space (state 1); the passage shows from page 1 while
// the time bar fills (state 3); the first click on a token, or the end of
// the time, ends the turn (state 5); the tick after next judges it and the
// next word is announced. One answer per turn: only a click while the
// passage shows and nothing has been clicked counts.
//
// Boxes are in the view's coordinates, y growing downwards, and hold a
// point when left <= x < right and top <= y < bottom.

#include "games/GameBase.h"
#include "games/GameTextMeasurer.h"
#include "shell/Platform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Where a token stands. Page 0: nowhere (a line break), never drawn and
// never hit.
struct TokenPlace {
    double left = 0, top = 0, right = 0, bottom = 0;
    int page = 0;
    bool operator==(const TokenPlace&) const = default;
};

struct SearchScanLayout {
    std::vector<TokenPlace> places; // one per item
    int pages = 1;                  // the last page that holds a token; 1 at least
    int linesPerPage = 1;
    double lineHeight = 1;
};

// What the layout needs measured, once a text: each token's width (0 for
// a line break) and the height of the sample "Just a string".
struct SearchScanMeasures {
    std::vector<double> widths; // one per item
    double lineHeight = 1;
};
SearchScanMeasures measureSearchScanText(const std::vector<GameItem>& items, GameTextMeasurer& measurer);

// Lays the tokens out in a view of the given bounds: lines from 4 points
// below the top, each token at x from 4 on, a token that would end past
// the usable width (width - 8) starting the next line unless it is the
// line's first, a line break always starting one, a new page after
// (height - 8) / line height lines. The line height is whole points, at
// least 1; a page holds one line at least, however small the view.
SearchScanLayout layoutSearchScanText(const std::vector<GameItem>& items, const SearchScanMeasures& measures,
                                      const Rect& bounds);
// The same, measuring first.
SearchScanLayout layoutSearchScanText(const std::vector<GameItem>& items, const Rect& bounds,
                                      GameTextMeasurer& measurer);

// The first item, in list order, on `page` whose box holds the point; -1
// for none.
int searchScanHit(const std::vector<TokenPlace>& places, int page, double x, double y);

// The word to find: from item start % count forward, wrapping, the first
// token that is a word (isSearchScanWord: neither a run of spaces nor a
// line break); -1 without items (the item at start % count when none is a
// word).
int searchScanWordIndex(const std::vector<GameItem>& items, int64_t start);

// What the view and the controls around it show.
struct SearchScanBoard {
    int state = 0;               // 3 while the passage shows, else 0
    int curPage = 0;             // the page shown
    int outlineIdx = -1;         // the clicked token, marked when doingOutline
    bool doingOutline = false;
    std::string description;     // the announcement of the word (Mac OS Roman)
    bool descriptionShown = true;
    int progressPercent = 0;     // the time bar
    bool progressShown = false;
    bool pageButtonsEnabled = false;
    bool upPossible = false;     // the images of the page buttons
    bool downPossible = false;
};

class SearchScanGame : public GameBase {
public:
    SearchScanGame(GameSetup setup, std::unique_ptr<GameTextMeasurer> measurer);

    const SearchScanBoard& board() const { return m_board; }
    const std::vector<TokenPlace>& places() const { return m_layout.places; }
    int pageCount() const { return m_layout.pages; }
    int linesPerPage() const { return m_layout.linesPerPage; }
    // The word to find (Mac OS Roman, at most kSearchTokenMax bytes).
    const std::string& searchWord() const { return m_SearchWord; }
    // Whether a token's text is the word to find, ignoring case as the
    // texts are shown (UTF-8 first, Mac OS Roman second).
    bool matchesSearchWord(std::string_view token) const;
    std::string_view tokenText(int index) const;

    // The view's bounds: the passage is laid out again when they change.
    void setViewBounds(const Rect& bounds);
    // A click at a point of the view. True when it was taken as the
    // turn's answer.
    bool click(double x, double y);
    // Page up (-1) or down (+1), held to the first and last page, while a
    // turn runs; once it is answered or out of time, nothing.
    int incrementPage(int step);

    // Space starts a stopped game and does nothing while a turn runs.
    bool keyDown(GameKey key) override;

protected:
    bool loadWords(std::vector<GameItem>& out) override;
    void idle() override { m_board.state = 0; }
    // State 3 shows the passage and runs its time; state 5 (answered or
    // out of time) is judged by the tick after the one that saw it first.
    void turnTick(int state, bool entering, int64_t nowMicros) override;
    void resetView() override;
    void itemsChanged() override;

private:
    void mapWordsToScreen();
    void displayQuestion();
    void startDisplay();
    void pageImages();

    std::unique_ptr<GameTextMeasurer> m_measurer;
    const Clock* m_clock;
    Rect m_bounds;
    SearchScanMeasures m_measures;
    SearchScanLayout m_layout;
    SearchScanBoard m_board;
    std::string m_SearchWord;
    bool m_bAnsweredCorrect = false;
};

} // namespace qor
