/*
 * Adapts the real MainView to the SessionView interface that the reading window uses, holding the
 * view by reference without owning it. Nearly every call is passed straight through. Three calls
 * do more: the text size is read through bufferAndSize, the encoding falls back to UTF-8 when the
 * view has no text data, and redraw runs the optional callback given at construction or through
 * setRedraw.
 */
#include "session/SessionView.h"

#include "display/MainView.h"
#include "text/TextData.h"

namespace qor {

void MainViewSession::initData(TextBuffer block) { m_view.initData(std::move(block)); }
bool MainViewSession::hasText() const { return m_view.hasText(); }

int32_t MainViewSession::textSize() const
{
    // Starts at 0, so the answer stays 0 if bufferAndSize leaves the out-parameter alone. Only
    // that out-parameter is used, not the returned pointer.
    int32_t size = 0;
    m_view.bufferAndSize(size);
    return size;
}

TextEncoding MainViewSession::encoding() const
{
    // textData is reached through a const_cast because encoding() is const. When there is no text
    // data, UTF-8 is reported.
    auto* data = const_cast<MainView&>(m_view).textData();
    return data ? data->encoding() : TextEncoding::Utf8;
}

void MainViewSession::setPosition(int32_t offset) { m_view.setPosition(offset); }

int32_t MainViewSession::displayTextBurst(DelayCounts& counts, int32_t& delayMs, int32_t& numChars, bool resetLine)
{
    return m_view.displayTextBurst(counts, delayMs, numChars, resetLine);
}

int32_t MainViewSession::getStart() const { return m_view.getStart(); }
int32_t MainViewSession::current() const { return m_view.current(); }
int32_t MainViewSession::getPercent() const { return m_view.getPercent(); }
void MainViewSession::setPercent(int32_t percent) { m_view.setPercent(percent); }
const char* MainViewSession::startWords() const { return m_view.startWords(); }
int32_t MainViewSession::startLen() const { return m_view.startLen(); }
bool MainViewSession::endOfText() const { return m_view.endOfText(); }
void MainViewSession::resetData() { m_view.resetData(); }
bool MainViewSession::backBlock(bool& highlightOnly) { return m_view.backBlock(highlightOnly); }
bool MainViewSession::backToPos(int32_t pos, bool& highlightOnly) { return m_view.backToPos(pos, highlightOnly); }
void MainViewSession::forwardOneWord() { m_view.forwardOneWord(); }
bool MainViewSession::searchString(std::string_view utf8) { return m_view.searchString(utf8); }
void MainViewSession::refreshDisplay() { m_view.refreshDisplay(); }
int32_t MainViewSession::longestLine() { return m_view.longestLine(); }
bool MainViewSession::doesXNumLinesFit(int n) { return m_view.doesXNumLinesFit(n); }
void MainViewSession::setFontAttribute(const FontTrait& font) { m_view.setFontAttribute(font); }
const char* MainViewSession::bufferAndSize(int32_t& size) const { return m_view.bufferAndSize(size); }

void MainViewSession::setPaused(bool paused) { m_view.setPaused(paused); }

void MainViewSession::redraw()
{
    // An empty callback makes redraw do nothing, so an adapter built without one never repaints.
    if (m_redraw)
        m_redraw();
}

}  // namespace qor
