/*
 * Finds the sentence around the words on screen and lays it out as wrapped lines with those words
 * marked. sentenceAround scans back from the first byte on screen and on from the last, at most
 * kContextReach bytes each way, for a sentence end or a line-end byte. contextLines splits the
 * span it returns into words at separators and packs them greedily into lines by measured width.
 */
#include "display/PauseContext.h"

#include "text/TextChars.h"

#include <algorithm>

namespace qor {

using namespace textchars;

namespace {

unsigned char byteAt(std::string_view text, int32_t i) { return static_cast<unsigned char>(text[static_cast<size_t>(i)]); }

// A sentence ends at i: a sentence mark followed by a follower or the end.
bool sentenceEndsAt(std::string_view text, int32_t i)
{
    const int32_t n = static_cast<int32_t>(text.size());
    return isSentenceMark(byteAt(text, i)) && (i + 1 == n || isSentenceFollower(byteAt(text, i + 1)));
}

}  // namespace

SentenceSpan sentenceAround(std::string_view text, int32_t from, int32_t to)
{
    const int32_t n = static_cast<int32_t>(text.size());
    // Clamping keeps every later index inside the text and turns an inverted range into an empty
    // one.
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    // The words on screen without the blanks after them.
    while (to > from && isSeparator(byteAt(text, to - 1)))
        --to;

    SentenceSpan s;
    const int32_t low = std::max(0, from - kContextReach);
    int32_t start = low;
    bool found = low == 0;
    // From the first byte on screen: the chunk may begin with the blank
    // that follows the sentence before.
    for (int32_t k = std::min(from, n - 1); k >= low; --k) {
        // For "quick" in "First one. The quick", the scan reaches the blank at 10 and finds that
        // the full stop at 9 ends a sentence, so the span starts at 11.
        if (byteAt(text, k) == kCR || (k > 0 && isSentenceFollower(byteAt(text, k)) && sentenceEndsAt(text, k - 1))) {
            start = k + 1;
            found = true;
            break;
        }
    }
    // With no boundary within reach, the span starts at the first separator at or after low, or at
    // from if there is none, so it never opens mid-word.
    if (!found) {
        // Cut at the first blank after the reach.
        while (start < from && !isSeparator(byteAt(text, start)))
            ++start;
    }
    while (start < n && isSeparator(byteAt(text, start)))
        ++start;

    const int32_t high = std::min(n, std::max(to, from) + kContextReach);
    int32_t end = high;
    found = high == n;
    // Starting at to - 1 lets the last word's own mark end the sentence, as in "jumps.".
    for (int32_t j = std::max(from, to - 1); j < high; ++j) {
        if (byteAt(text, j) == kCR) {
            end = j;
            found = true;
            break;
        }
        if (sentenceEndsAt(text, j)) {
            end = j + 1;
            found = true;
            break;
        }
    }
    if (!found) {
        while (end > to && !isSeparator(byteAt(text, end - 1)))
            --end;
    }
    while (end > start && isSeparator(byteAt(text, end - 1)))
        --end;
    // start can pass from when from sits on a line end or on blanks. Pulling it back keeps the
    // words on screen inside the span.
    s.start = std::min(start, from);
    s.end = std::max(end, s.start);
    // The blanks before the words on screen when the sentence starts there.
    while (s.start < s.end && isSeparator(byteAt(text, s.start)))
        ++s.start;
    return s;
}

std::vector<ContextLine> contextLines(std::string_view text, SentenceSpan span, int32_t from, int32_t to,
                                      float width, TextMeasurer& measurer)
{
    std::vector<ContextLine> lines;
    const int32_t n = static_cast<int32_t>(text.size());
    span.start = std::clamp(span.start, 0, n);
    span.end = std::clamp(span.end, span.start, n);
    ContextLine line;
    auto finish = [&] {
        if (!line.bytes.empty())
            lines.push_back(std::move(line));
        line = ContextLine{};
    };
    int32_t i = span.start;
    while (i < span.end) {
        while (i < span.end && isSeparator(byteAt(text, i)))
            ++i;
        if (i >= span.end)
            break;
        int32_t j = i;
        while (j < span.end && !isSeparator(byteAt(text, j)))
            ++j;
        const std::string_view word = text.substr(static_cast<size_t>(i), static_cast<size_t>(j - i));
        // Any overlap with [from, to) marks the whole word.
        const bool marked = i < to && j > from;
        if (!line.bytes.empty()) {
            std::string wider = line.bytes + " ";
            wider += word;
            // Only a line that already holds a word can break, so a word wider than width gets a
            // line of its own.
            if (measurer.stringWidth(wider) > width)
                finish();
        }
        if (!line.bytes.empty())
            line.bytes += ' ';
        const size_t at = line.bytes.size();
        line.bytes += word;
        // The mark runs from the line's first marked word to the end of its last, with the spaces
        // between them included.
        if (marked) {
            if (!line.marked())
                line.markFrom = at;
            line.markTo = line.bytes.size();
        }
        i = j;
    }
    finish();
    return lines;
}

}  // namespace qor
