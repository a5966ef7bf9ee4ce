#pragma once
// The eye fixation zones: the column cut into N equal zones, one chunk
// filling one zone. Zone k (1 to N) ends at column start + k x C / N, the
// last at the column's end. The line builder (option 1) and the highlight
// builder (option 8) decide differently whether an item still belongs in
// the zone; both rules live here.

#include <algorithm>
#include <cmath>
#include <optional>

namespace qor {

class FixationZones {
public:
    FixationZones(float colStart, float columnWidth, int count)
        : m_colStart(colStart), m_width(columnWidth), m_count(std::max(1, count))
    {
    }

    int count() const { return m_count; }
    bool isLast(int k) const { return k >= m_count; }

    // Where zone k ends; with `wholePoints` the zone width is cut to whole
    // points first.
    float end(int k, bool wholePoints) const
    {
        if (isLast(k))
            return m_colStart + m_width;
        const float zone = m_width / static_cast<float>(m_count);
        return m_colStart + (wholePoints ? std::trunc(zone) : zone) * static_cast<float>(k);
    }

    // Option 1: an item of `width` at `start` on a line (a space of `space`
    // follows every item).
    struct EyeFit {
        bool fits = false;
        bool endAfter = false;  // the line ends after the item
        // Whether the line keeps its trailing space, when the item decides it.
        std::optional<bool> trailing;
    };
    EyeFit fitEyeFixation(int k, float start, float width, float space, bool lineHasWords) const
    {
        EyeFit r;
        const float zEnd = end(k, false);
        r.fits = start + width + space <= zEnd;
        if (r.fits)
            return r;
        if (isLast(k)) {
            if (lineHasWords) {
                r.trailing = zEnd > start + space;
            } else {
                // Alone in the last zone: taken, without a trailing space.
                r.trailing = false;
                r.fits = true;
                r.endAfter = start + width > zEnd;
            }
        } else {
            // More than half of it inside the zone.
            r.fits = std::trunc(zEnd - start) > width / 2;
        }
        return r;
    }

    // Option 8: an item of `width` at `start`, no space after it. In a zone
    // but the last, an item is still taken when its leading blanks end
    // inside the zone and more than half of the rest lies inside; the
    // blanks are measured only then.
    template <class BlanksWidth>
    bool fitsHighlight(int k, float start, float width, BlanksWidth blanksWidth) const
    {
        const float zEnd = end(k, true);
        if (start + width <= zEnd)
            return true;
        if (isLast(k))
            return false;
        const float blanks = blanksWidth();
        const float bare = width - blanks;
        const float startBare = start + blanks;
        return startBare <= zEnd && (zEnd - startBare) > bare / 2;
    }

private:
    float m_colStart;
    float m_width;
    int m_count;
};

}  // namespace qor
