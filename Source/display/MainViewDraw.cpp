// What to draw: the chunk (over the page text in the highlight options),
// the single character, or the picture; the reading aids are added by
// MainViewAids.cpp.
#include "display/MainView.h"

#include <algorithm>

namespace qor {

void MainView::displayChar(char c)
{
    // Any character other than a space is drawn alone by frame. A space clears every display line
    // and width and returns to the top of the page, so nothing is drawn until the next chunk.
    m_cChar = c;
    if (c == ' ') {
        for (DisplayLine& l : m_line)
            l.clear();
        m_lineWidth.fill(0);
        resetToTopOfPage();
    }
    m_bNeedsDisplay = true;
}

// Fills the frame from scratch on each call; background and accent colours are always made fully
// opaque. In picture mode, black is the default. The list's background colour replaces it, and the
// current picture's colours replace that when the picture fits the view. A position is set only
// when the picture has an image.
void MainView::frame(DisplayFrame& out)
{
    out.texts.clear();
    out.picture = nullptr;
    out.singleChar = false;
    out.background = m_font.backgroundColor;
    out.background.alpha = 65535;
    out.accent = m_aids.focusColor;
    out.accent.alpha = 65535;
    if (m_bGraphics) {
        out.background = {0, 0, 0, 65535};
        if (!m_pDispImg)
            return;
        if (m_pDispImg->hasBackground())
            out.background = {m_pDispImg->backRed(), m_pDispImg->backGreen(), m_pDispImg->backBlue(), 65535};
        const ImgDef* d = m_pDispImg->getCurrentImage();
        if (d && m_pDispImg->currentFits(m_viewWidth, m_viewHeight)) {
            out.background = {d->red, d->green, d->blue, 65535};
            if (d->image) {
                const ImgPoint p = m_pDispImg->getPt(m_viewWidth, m_viewHeight);
                out.picture = d;
                out.pictureX = static_cast<float>(p.x);
                out.pictureY = static_cast<float>(p.y);
            }
        }
        return;
    }
    const float h = std::max(1.0f, m_measurer.lineHeight());
    const bool highlight = highlightOption();
    if (m_cChar != ' ') {
        const std::string s(1, m_cChar);
        const float w = stringWidth(s);
        out.singleChar = true;
        // The character is centred both ways. Example: a view 205 wide and a character 10 wide
        // give x = 102.5 - 5.
        out.texts.push_back({m_viewWidth / 2 - w / 2, getViewHeight() / 2 - h / 2, s, highlight});
        return;
    }
    if (m_nLines <= 0)
        return;
    // The page text is drawn from the margin, starting at the top, one line height apart. Blanks
    // are stripped from the front of each chunk line, and its x moves right by that many space
    // widths, so the highlighted words sit over the same words in the page text.
    if (highlight) {
        const float colStart = marginStart();
        const float S = m_measurer.spaceWidth();
        for (int i = 0; i < m_nBackgroundLines && i < kMaxChunkLines; ++i) {
            std::string_view bl = m_backgroundLine[static_cast<size_t>(i)].view();
            if (!bl.empty())
                out.texts.push_back({colStart, static_cast<float>(i) * h, std::string(bl), false});
        }
        for (int i = 0; i < m_nLines && i < kMaxChunkLines; ++i) {
            std::string_view l = m_line[static_cast<size_t>(i)].view();
            // One trailing space is dropped from the line; the check stops an empty view from
            // being trimmed.
            if (!l.empty() && l.back() == ' ')
                l.remove_suffix(1);
            size_t n = 0;
            while (n < l.size() && l[n] == ' ')
                ++n;
            l.remove_prefix(n);
            if (!l.empty())
                out.texts.push_back({m_sX + static_cast<float>(n) * S, m_sY + static_cast<float>(i) * h, std::string(l), true});
        }
        return;
    }
    const bool focus = focusLetterShown();
    for (int i = 0; i < m_nLines && i < kMaxChunkLines; ++i) {
        std::string_view l = m_line[static_cast<size_t>(i)].view();
        if (!l.empty() && l.back() == ' ')
            l.remove_suffix(1);
        if (l.empty())
            continue;
        // With the focus letter shown, drawFocusWord places the line itself; otherwise the line
        // starts at the chunk's x.
        if (focus)
            drawFocusWord(out, l, m_sY + static_cast<float>(i) * h);
        else
            out.texts.push_back({m_sX, m_sY + static_cast<float>(i) * h, std::string(l), false});
    }
    if (pauseContextShown())
        drawPauseContext(out);
}

}  // namespace qor
