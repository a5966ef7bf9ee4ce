#include "games/SearchScanGame.h"

#include "base/Clock.h"
#include "base/Encoding.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

bool isLineBreak(std::string_view token)
{
    return !token.empty() && token[0] == '\r';
}

// A measure as a usable number: not negative, not NaN.
double measured(double v)
{
    return v >= 0 ? v : 0;
}

} // namespace

// --- layout, hits, the word to find ------------------------------------------------------

SearchScanMeasures measureSearchScanText(const std::vector<GameItem>& items, GameTextMeasurer& measurer)
{
    SearchScanMeasures out;
    out.widths.resize(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string_view token = items[i].slot(7);
        if (!isLineBreak(token))
            out.widths[i] = measured(measurer.textWidth(token));
    }
    out.lineHeight = measured(measurer.textHeight("Just a string"));
    return out;
}

SearchScanLayout layoutSearchScanText(const std::vector<GameItem>& items, const Rect& bounds,
                                      GameTextMeasurer& measurer)
{
    return layoutSearchScanText(items, measureSearchScanText(items, measurer), bounds);
}

SearchScanLayout layoutSearchScanText(const std::vector<GameItem>& items, const SearchScanMeasures& measures,
                                      const Rect& bounds)
{
    SearchScanLayout out;
    out.places.resize(items.size());
    const double usableWidth = std::trunc(bounds.width - 8);
    const double usableHeight = std::trunc(bounds.height - 8);
    const double lineHeight = std::max(1.0, std::trunc(measured(measures.lineHeight)));
    // A view too small for one line (not laid out yet, or shrunk) still
    // gets one line a page; it is laid out again when it grows.
    const double lines = usableHeight >= lineHeight ? std::floor(usableHeight / lineHeight) : 1;
    out.lineHeight = lineHeight;
    out.linesPerPage = static_cast<int>(std::min(lines, 100000.0));

    int page = 1;
    int line = 1;
    double x = 4;
    double y = 4;
    bool lineEmpty = true;
    int lastPage = 1;
    auto nextLine = [&] {
        if (++line > out.linesPerPage) {
            ++page;
            line = 1;
            y = 4;
        } else {
            y += lineHeight;
        }
        x = 4;
        lineEmpty = true;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string_view token = items[i].slot(7);
        if (isLineBreak(token)) {
            nextLine();
            continue;
        }
        const double w = i < measures.widths.size() ? measured(measures.widths[i]) : 0;
        // A token wider than the whole line stays on the line it starts:
        // moving it down would only leave an empty line behind.
        if (!lineEmpty && x + w > usableWidth)
            nextLine();
        TokenPlace& p = out.places[i];
        p.left = bounds.x + x;
        p.right = bounds.x + x + w;
        p.top = bounds.y + y;
        p.bottom = bounds.y + y + lineHeight;
        p.page = page;
        x = std::trunc(x + w);
        lineEmpty = false;
        lastPage = page;
    }
    // Line breaks after the last token start no page of their own.
    out.pages = lastPage;
    return out;
}

int searchScanHit(const std::vector<TokenPlace>& places, int page, double x, double y)
{
    if (page < 1)
        return -1;
    for (size_t i = 0; i < places.size(); ++i) {
        const TokenPlace& p = places[i];
        if (p.page == page && x >= p.left && x < p.right && y >= p.top && y < p.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

int searchScanWordIndex(const std::vector<GameItem>& items, int64_t start)
{
    const int64_t count = static_cast<int64_t>(items.size());
    if (count == 0)
        return -1;
    const int64_t s = ((start % count) + count) % count;
    for (int64_t k = 0; k < count; ++k) {
        const int64_t i = (s + k) % count;
        if (isSearchScanWord(items[static_cast<size_t>(i)].slot(7)))
            return static_cast<int>(i);
    }
    return static_cast<int>(s);
}

// --- the game ----------------------------------------------------------------------------

SearchScanGame::SearchScanGame(GameSetup setup, std::unique_ptr<GameTextMeasurer> measurer)
    : GameBase(5, setup), m_measurer(std::move(measurer)), m_clock(setup.clock)
{
}

bool SearchScanGame::loadWords(std::vector<GameItem>& out)
{
    return loadGameText(5, m_GameVals.options, textList(), out);
}

void SearchScanGame::resetView()
{
    m_board = SearchScanBoard{};
    m_bAnsweredCorrect = false;
}

void SearchScanGame::itemsChanged()
{
    // Measured once a text: a resize only places the tokens again.
    m_measures = measureSearchScanText(m_pWordList, *m_measurer);
    mapWordsToScreen();
    displayQuestion();
}

std::string_view SearchScanGame::tokenText(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_pWordList.size())
        return {};
    return m_pWordList[static_cast<size_t>(index)].slot(7);
}

bool SearchScanGame::matchesSearchWord(std::string_view token) const
{
    if (m_SearchWord.empty())
        return false;
    // Letter case folded as the texts are shown: UTF-8 first, Mac OS Roman
    // second.
    return equalIgnoringCase(displayText(token), displayText(m_SearchWord));
}

void SearchScanGame::mapWordsToScreen()
{
    m_layout = layoutSearchScanText(m_pWordList, m_measures, m_bounds);
    m_board.curPage = std::min(m_board.curPage, m_layout.pages);
}

void SearchScanGame::setViewBounds(const Rect& bounds)
{
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    mapWordsToScreen();
    if (m_board.state == 3 && m_board.pageButtonsEnabled)
        pageImages();
}

void SearchScanGame::displayQuestion()
{
    m_board.curPage = 0;
    m_board.doingOutline = false;
    m_board.outlineIdx = -1;
    const int64_t ticks = m_clock ? m_clock->ticks() : 0;
    const int index = searchScanWordIndex(m_pWordList, ticks);
    m_SearchWord = std::string(tokenText(index));
    m_board.description =
        "You will be searching for \"" + m_SearchWord + "\".\nPress Space Bar when ready.";
    m_board.descriptionShown = true;
}

void SearchScanGame::startDisplay()
{
    m_board.curPage = 1;
    m_board.descriptionShown = false;
    m_board.state = 3;
}

void SearchScanGame::pageImages()
{
    m_board.upPossible = m_board.curPage >= 2;
    m_board.downPossible = m_board.curPage < m_layout.pages;
}

int SearchScanGame::incrementPage(int step)
{
    // Pages turn only while the turn runs: not once it is answered or out
    // of time, while the passage waits for its verdict.
    if (m_curState != 3 || m_board.state != 3)
        return m_board.curPage;
    m_board.curPage = std::clamp(m_board.curPage + step, 1, m_layout.pages);
    pageImages();
    return m_board.curPage;
}

bool SearchScanGame::keyDown(GameKey key)
{
    if (key != GameKey::Space)
        return GameBase::keyDown(key);
    if (m_curState == 0 && !m_pWordList.empty())
        buttonStartStop(1);
    return true;
}

bool SearchScanGame::click(double x, double y)
{
    // The first click while the passage shows is the answer; any later
    // one, before or after the verdict, changes nothing.
    if (m_curState != 3 || m_board.state != 3)
        return false;
    const int index = searchScanHit(m_layout.places, m_board.curPage, x, y);
    if (index < 0)
        return false;
    m_board.outlineIdx = index;
    m_board.doingOutline = true;
    m_bAnsweredCorrect = matchesSearchWord(tokenText(index));
    stopDisplayTimer();
    m_curState = 5;
    return true;
}

void SearchScanGame::turnTick(int state, bool entering, int64_t now)
{
    if (state == 3) {
        if (entering) {
            m_board.progressPercent = 0;
            m_board.progressShown = true;
            m_board.pageButtonsEnabled = true;
            startDisplay();
            startDisplayTimer(now);
            pageImages();
            return;
        }
        m_board.progressPercent = getDisplayPercent(now);
        if (displayTimerExpired(now)) {
            // Time up counts as a wrong answer.
            m_board.upPossible = m_board.downPossible = false;
            m_bAnsweredCorrect = false;
            m_curState = 5;
        }
        return;
    }
    // State 5: the tick that first sees it leaves the marked word on
    // screen; the next one judges.
    if (state != 5 || entering)
        return;
    m_board.upPossible = m_board.downPossible = false;
    if (m_bAnsweredCorrect) {
        playSound(GameSound::Correct);
        countAnswer(m_GameVals.numCorrect);
    } else {
        playSound(GameSound::Incorrect);
        countAnswer(m_GameVals.numIncorrect);
    }
    buttonStartStop(0);
    m_board.progressShown = false;
    m_board.pageButtonsEnabled = false;
    updateScores();
    if (m_GameVals.numCorrect >= m_GameVals.numIncorrect + 10)
        wonGame();
    idle();
    displayQuestion();
}

} // namespace qor
