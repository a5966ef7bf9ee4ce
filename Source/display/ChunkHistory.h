#pragma once
// The starts of the highlighted chunks shown, latest last: the state a
// chunk was built from, so that a step back shows it again exactly as it
// was shown. Only the latest kKeptChunkStarts are kept (about 40 bytes
// each); a step back beyond them lays its page out again, as after a jump.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace qor {

inline constexpr size_t kKeptChunkStarts = 4096;

struct ChunkStart {
    int32_t blockStart;
    int32_t nLines;
    int32_t fixation;
    int32_t bgPos;  // where the page text behind starts; -1: none was built
    int32_t bgLine;
    float sX;
    float sY;
    float line0Width;
    bool resetLine;
};

class ChunkHistory {
public:
    void clear() { m_starts.clear(); }
    size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    const ChunkStart& latest() const { return m_starts.back(); }

    void push(const ChunkStart& s)
    {
        m_starts.push_back(s);
        if (m_starts.size() > kKeptChunkStarts)
            m_starts.pop_front();
    }

    // The start of the chunk before the one on screen; both are removed
    // (showing it again keeps it anew). Nothing when fewer than two are kept.
    std::optional<ChunkStart> takePrevious()
    {
        if (m_starts.size() < 2)
            return std::nullopt;
        m_starts.pop_back();
        const ChunkStart s = m_starts.back();
        m_starts.pop_back();
        return s;
    }

    // The latest start at or before `offset`, removed with every later one.
    std::optional<ChunkStart> takeLatestAtOrBefore(int32_t offset)
    {
        for (size_t i = m_starts.size(); i-- > 0;) {
            if (m_starts[i].blockStart <= offset) {
                const ChunkStart s = m_starts[i];
                m_starts.resize(i);
                return s;
            }
        }
        return std::nullopt;
    }

private:
    std::deque<ChunkStart> m_starts;
};

}  // namespace qor
