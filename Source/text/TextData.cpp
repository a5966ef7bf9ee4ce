/*
 * Walks the owned text buffer with a byte cursor: reads words, single separators and lines, moves
 * by words or bytes, jumps to a percentage and finds the sentence that holds a word. Two offsets
 * are kept, m_current (the read cursor) and m_nStart (the block start, set by setPosition, setData
 * and setStart), while m_last records where the latest read began so undoLastRead can rewind. The
 * seek and move methods pass their result through clampOffset, and the readers call
 * cursorBeyondText first, so a cursor past the size is reported and pulled back to the end before
 * a byte is read. at() reads without bounds checks, so each loop tests its index against the size
 * first.
 */
#include "text/TextData.h"
#include "text/TextChars.h"

#include "base/Encoding.h"
#include "base/Log.h"

#include <cassert>
#include <cstring>
#include <optional>
#include <string>

namespace qor {

namespace {

using namespace textchars;

inline unsigned char foldAscii(unsigned char c)
{
    // Only ASCII A to Z are folded: 'Q' (81) becomes 'q' (113), while bytes above 127 stay as they
    // are.
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

} // namespace

// --- buffer -------------------------------------------------------------------

void TextData::init()
{
    m_data = TextBuffer();
    m_bufferSize = 0;
    m_current = 0;
    m_last = 0;
    m_nStart = 0;
}

void TextData::initData(TextBuffer block)
{
    m_data = std::move(block);
    // A null block counts as an empty text of size 0, so every reader sees the end at once.
    m_bufferSize = m_data ? m_data.size() : 0;
    m_current = 0;
    m_last = 0;
    m_nStart = 0;
    if (m_data)
        setData(0);
}

const char* TextData::bufferAndSize(int32_t& size) const
{
    size = m_bufferSize;
    return m_data.data();
}

// --- position -------------------------------------------------------------------

int32_t TextData::clampOffset(int64_t offset) const
{
    // The size itself is kept as the end of the text, but anything past it becomes the last byte:
    // with size 10, 10 stays 10 and 11 gives 9; an empty text gives 0.
    if (offset < 0)
        return 0;
    if (offset > m_bufferSize)
        return m_bufferSize > 0 ? m_bufferSize - 1 : 0;
    return static_cast<int32_t>(offset);
}

bool TextData::cursorBeyondText()
{
    // A cursor equal to the size is the legal end, not a fault.
    if (m_current <= m_bufferSize)
        return false;
    logLine("TextData: the cursor is beyond the end of the text");
    // The assert stops only debug builds; elsewhere the log line and the reset to the end remain.
    assert(!"TextData: the cursor is beyond the end of the text");
    m_current = m_bufferSize;
    return true;
}

void TextData::setCurrent(int32_t offset)
{
    m_current = clampOffset(offset);
}

void TextData::setPosition(int32_t offset)
{
    m_nStart = clampOffset(offset);
    m_current = clampOffset(offset);
}

void TextData::useStart()
{
    m_current = clampOffset(m_nStart);
}

const char* TextData::startWords() const
{
    return m_data ? m_data.data() + m_nStart : nullptr;
}

const char* TextData::currentWords() const
{
    return m_data ? m_data.data() + m_current : nullptr;
}

int32_t TextData::percent() const
{
    // Uses the block start, not the cursor: a start of 250 in 1000 bytes gives 25.
    if (m_current == m_bufferSize || m_bufferSize <= 0)
        return 100;
    return static_cast<int32_t>(static_cast<int64_t>(m_nStart) * 100 / m_bufferSize);
}

void TextData::setData(int32_t percent)
{
    if (percent < 0)
        percent = 0;
    if (percent > 100)
        percent = 100;
    int32_t cur = 0;
    if (m_bufferSize > 0 && percent > 0) {
        // Size 1001 at 50 percent: target 500; with a separator at 497 the cursor lands on 498. A
        // separator at the target itself gives target + 1, and none found above byte 0 leaves 0.
        int64_t target = static_cast<int64_t>(percent) * m_bufferSize / 100;
        if (target >= m_bufferSize)
            target = m_bufferSize - 1;
        // Back to the separator before the word at the target.
        for (auto i = static_cast<int32_t>(target); i > 0; --i) {
            if (isSeparator(at(i))) {
                cur = i + 1;
                break;
            }
        }
    }
    m_current = clampOffset(cur);
    m_nStart = m_current;
}

// --- reading ----------------------------------------------------------------------

const char* TextData::getNextWordAndLength(int32_t& length, int32_t& numOfSent, bool ignoreSeperator,
                                           char& seperator, bool& endWithCR)
{
    length = 0;
    numOfSent = 0;
    seperator = 0;
    endWithCR = false;
    if (m_current == m_bufferSize || cursorBeyondText())
        return nullptr;
    m_last = m_current;
    const int32_t n = m_bufferSize;
    int32_t i = m_current;
    if (ignoreSeperator) {
        // With ignoreSeperator set, a run of separators is passed and reported as one space.
        if (isSeparator(at(i))) {
            while (i < n && isSeparator(at(i)))
                ++i;
            seperator = ' ';
        }
    } else if (isSeparator(at(i))) {
        // Each separator is returned on its own: nullptr with seperator set, which tells it apart
        // from the end, where seperator stays 0.
        seperator = static_cast<char>(at(i));
        m_current = i + 1;
        return nullptr;
    }
    const int32_t first = i;
    while (i < n && !isSeparator(at(i)))
        ++i;
    m_current = i;
    const int32_t len = i - first;
    // Tested before the length, so separators running to the end still report one sentence with a
    // nullptr result.
    if (endsSentence(first, i))
        numOfSent = 1;
    if (len == 0)
        return nullptr;
    // Only spaces are passed before the CR test; a TAB before the CR leaves endWithCR clear.
    int32_t j = i;
    while (j < n && at(j) == kSpace)
        ++j;
    endWithCR = j < n && at(j) == kCR;
    length = len;
    return m_data.data() + first;
}

bool TextData::endsSentence(int32_t first, int32_t end) const
{
    // The end of the text always ends a sentence; otherwise at(end) is a separator, and a TAB is
    // no follower, so "end.\tNext" does not end one.
    return end == m_bufferSize || (end > first && isSentenceMark(at(end - 1)) && isSentenceFollower(at(end)));
}

int32_t TextData::blanksEnd(int32_t i) const
{
    while (i < m_bufferSize && isBlank(at(i)))
        ++i;
    return i;
}

FullWord TextData::getNextFullWord(bool formatted)
{
    FullWord w;
    if (cursorBeyondText())
        return w;
    m_last = m_current;
    const int32_t n = m_bufferSize;
    int32_t i = m_current;
    if (formatted) {
        // TABs are passed but not counted in spaces.
        for (; i < n && isBlank(at(i)); ++i)
            if (at(i) == kSpace)
                ++w.spaces;
        // The spaces met before the CR stay in w.spaces and the length stays 0.
        if (i < n && at(i) == kCR) {
            m_current = i + 1;
            w.offset = i;
            w.lineEnd = true;
            w.textEnd = m_current == n;
            return w;
        }
    } else {
        const int32_t first = i;
        while (i < n && isSeparator(at(i)))
            ++i;
        // Any run of separators, CRs included, becomes one space, so line ends are lost here.
        w.spaces = i > first ? 1 : 0;
    }
    const int32_t first = i;
    while (i < n && !isSeparator(at(i)))
        ++i;
    m_current = i;
    w.offset = first;
    w.length = i - first;
    // Unlike getNextWordAndLength, an empty read never counts a sentence.
    w.sentences = w.length > 0 && endsSentence(first, i) ? 1 : 0;
    w.textEnd = i == n;
    return w;
}

bool TextData::passLineEnd()
{
    const int32_t i = blanksEnd(m_current);
    if (i >= m_bufferSize || at(i) != kCR)
        return false;
    m_current = i + 1;
    return true;
}

const char* TextData::getNextFormattedLineAndLength(int32_t& length)
{
    length = 0;
    if (m_current == m_bufferSize || cursorBeyondText())
        return nullptr;
    const int32_t n = m_bufferSize;
    const int32_t first = m_current;
    int32_t i = first;
    // The length excludes the CR; the loop below then passes every CR after it, so empty lines are
    // never returned.
    while (i < n && at(i) != kCR)
        ++i;
    length = i - first;
    while (i < n && at(i) == kCR)
        ++i;
    m_current = clampOffset(i);
    return m_data.data() + first;
}

// --- moving -------------------------------------------------------------------------

void TextData::forwardWords(int32_t n)
{
    // At or past the end nothing is read; the cursor is only put back within the text.
    if (m_current >= m_bufferSize) {
        validateCurrent();
        return;
    }
    int32_t i = m_current;
    // Each step passes the rest of the current word and then its separators, so starting mid-word
    // counts that word as the first.
    for (int32_t k = 0; k < n && i < m_bufferSize; ++k) {
        while (i < m_bufferSize && !isSeparator(at(i)))
            ++i;
        while (i < m_bufferSize && isSeparator(at(i)))
            ++i;
    }
    m_current = clampOffset(i);
}

void TextData::backWords(int32_t n, bool keepSpace)
{
    if (m_current == 0)
        return;
    validateCurrent();
    int32_t cur = m_current;
    for (int32_t k = 0; k < n && cur > 0; ++k) {
        // Byte 0 is never looked at: a word there or at 1 leads to 0.
        int32_t i = cur - 1;
        while (i > 0 && isSeparator(at(i)))
            --i;
        while (i > 0 && !isSeparator(at(i)))
            --i;
        // For "ab cd" with the cursor at 5, the scan stops on the space at 2: the cursor goes to
        // 3, or to 2 with keepSpace.
        cur = i == 0 ? 0 : (keepSpace ? i : i + 1);
    }
    m_current = clampOffset(cur);
}

bool TextData::needToGoBack(int32_t n) const
{
    if (m_current <= 0 || n <= 0 || m_current > m_bufferSize)
        return false;
    int32_t i = m_current;
    for (int32_t k = 0; k < n; ++k) {
        if (i <= 0)
            return false;
        --i;
        while (i > 0 && isSeparator(at(i)))
            --i;
        while (i > 0 && !isSeparator(at(i)))
            --i;
    }
    return i > 0 && isSeparator(at(i));
}

void TextData::pointToNextWord()
{
    if (m_current >= m_bufferSize) {
        validateCurrent();
        return;
    }
    int32_t i = m_current;
    while (i < m_bufferSize && isSeparator(at(i)))
        ++i;
    m_current = clampOffset(i);
}

void TextData::forwardChars(int32_t n)
{
    int64_t to = static_cast<int64_t>(m_current) + n;
    // Reaching the size exactly gives the last byte, not the end; a negative n is clamped at 0.
    m_current = clampOffset(to < m_bufferSize ? to : static_cast<int64_t>(m_bufferSize) - 1);
}

// --- search ---------------------------------------------------------------------------

bool TextData::searchForSentence(const char* word)
{
    if (!word || !m_data)
        return false;
    // strnlen stops at 256, so a word of 256 bytes or more fails the length test below.
    const size_t len = ::strnlen(word, 256);
    if (len == 0 || len > 255)
        return false;
    // 255 bytes of key plus the terminator fill the 256 bytes.
    unsigned char key[256];
    for (size_t k = 0; k < len; ++k)
        key[k] = foldAscii(static_cast<unsigned char>(word[k]));
    key[len] = 0;

    const int64_t n = m_bufferSize;
    const int64_t last = n - static_cast<int64_t>(len); // a match must end before the end
    const unsigned char first = key[0];
    for (int64_t i = m_current; i < last; ++i) {
        if (foldAscii(at(static_cast<int32_t>(i))) != first)
            continue;
        size_t k = 1;
        while (k < len && foldAscii(at(static_cast<int32_t>(i + static_cast<int64_t>(k)))) == key[k])
            ++k;
        if (k < len)
            continue;
        const int64_t afterAt = i + static_cast<int64_t>(len); // < n
        const unsigned char after = at(static_cast<int32_t>(afterAt));
        bool accepted;
        // A match at offset 0 is taken only when a space follows it.
        if (i == 0) {
            accepted = after == kSpace;
        } else {
            const unsigned char before = at(static_cast<int32_t>(i - 1));
            // The end of the text is no sentence follower.
            accepted = ((before == kCR || before == kSpace) && after == kSpace) ||
                       (before == kSpace && isSentenceMark(after) && afterAt + 1 < n &&
                        isSentenceFollower(at(static_cast<int32_t>(afterAt + 1))));
        }
        if (!accepted)
            continue;
        // Back to the nearest sentence end before the match.
        int64_t cur = 0;
        // j + 1 stays below the byte before the match; with no sentence end found the cursor goes
        // to 0.
        for (int64_t j = i - 2; j >= 0; --j) {
            if (isSentenceMark(at(static_cast<int32_t>(j))) &&
                isSentenceFollower(at(static_cast<int32_t>(j + 1)))) {
                cur = j + 2;
                while (cur < i && isSeparator(at(static_cast<int32_t>(cur))))
                    ++cur;
                break;
            }
        }
        m_current = clampOffset(cur);
        return true;
    }
    return false;
}

bool TextData::searchForSentenceText(std::string_view utf8Word)
{
    std::string key;
    // UTF-8 buffers take the word as it is; others need it in Mac Roman, and a word that cannot be
    // converted is not searched.
    if (encoding() == TextEncoding::Utf8) {
        key.assign(utf8Word);
    } else {
        std::optional<std::string> roman = utf8ToMacRoman(utf8Word);
        if (!roman)
            return false;
        key = std::move(*roman);
    }
    // An embedded NUL would cut the key short at c_str(), so such a word is refused.
    if (key.empty() || key.size() > 255 || key.find('\0') != std::string::npos)
        return false;
    return searchForSentence(key.c_str());
}

} // namespace qor
