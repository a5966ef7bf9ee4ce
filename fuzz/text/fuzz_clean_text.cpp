// Text intake: the cleaning of reading texts must equal the rules applied
// one step at a time (written out plainly below), the one-pass load must
// equal decode + clean + count, and the tokenizer's walks must stay inside
// the text, always move, and give back exactly the bytes they walk over.
#include "base/Encoding.h"
#include "text/QorFile.h"
#include "text/TextData.h"
#include "text/TextScan.h"
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using qor::QorFile;
using qor::TextBuffer;
using qor::TextData;
using qor::TextEncoding;

namespace {

// Tab, CR and space are the only separators; LF is not one, because cleaning turns every LF into
// CR before any separator test matters.
bool sep(unsigned char c)
{
    return c == 9 || c == 13 || c == 32;
}

// Letters and digits in ASCII only, with no locale, so bytes above 127 never count as
// alphanumeric.
bool alnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// --- the rules, one step at a time ---------------------------------------------

std::string referenceAtSigns(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char prev = i ? static_cast<unsigned char>(s[i - 1]) : 0;
        // An @ is dropped only when it opens a word (text start, or after tab, CR, space or double
        // quote) and an ASCII letter or digit follows. For example, "a @b" becomes "a b", while
        // "a@b" and a final "@" stay.
        bool drop = s[i] == '@' && i + 1 < s.size() && alnum(static_cast<unsigned char>(s[i + 1])) &&
                    (i == 0 || prev == 9 || prev == 13 || prev == 32 || prev == '"');
        if (!drop)
            out.push_back(s[i]);
    }
    return out;
}

std::string referenceClean(std::string b, bool removeAtSign)
{
    const size_t n = b.size();
    // Marking must come before the filter and the LF-to-CR step. Byte 3 is not kept by the filter,
    // so CR LF becomes one CR and spaces before a CR vanish: "x  \r\n" ends as "x\r". Without
    // marking, CR LF would become two CRs.
    for (size_t i = 0; i < n; ++i) { // marking
        if (b[i] != '\r')
            continue;
        if (i + 1 < n && b[i + 1] == '\n')
            b[i + 1] = 3;
        for (size_t j = i; j > 0 && b[j - 1] == ' '; --j)
            b[j - 1] = 3;
    }
    std::string k; // filter
    // Only tab, LF, CR and 32..254 are kept; NUL, the other control bytes, 127 and 255 are all
    // removed.
    for (unsigned char c : b)
        if (c == 9 || c == 10 || c == 13 || (c >= 32 && c <= 254))
            k.push_back(static_cast<char>(c));
    for (char& c : k) // LF to CR
        if (c == '\n')
            c = '\r';
    // Every 256th byte in a run of non-separators becomes a space and the run restarts, so no word
    // exceeds 255 bytes. For example, 300 'x' bytes give 255 'x', a space, then 44 'x'.
    int run = 0; // word cap
    for (char& c : k) {
        if (sep(static_cast<unsigned char>(c))) {
            run = 0;
        } else if (++run == 256) {
            c = ' ';
            run = 0;
        }
    }
    // Leading tabs and CRs are trimmed but leading spaces are kept, while the trailing trim takes
    // every separator.
    size_t lead = 0;
    while (lead < k.size() && (k[lead] == '\t' || k[lead] == '\r'))
        ++lead;
    k.erase(0, lead);
    while (!k.empty() && sep(static_cast<unsigned char>(k.back())))
        k.pop_back();
    // The @ rule runs last, on the trimmed text, so its "start of text" case means the first byte
    // left after trimming.
    return removeAtSign ? referenceAtSigns(k) : k;
}

int32_t referenceCount(const std::string& s)
{
    // Split at every CR and space; leading ones skipped; the last piece
    // always counts.
    size_t i = 0;
    while (i < s.size() && (s[i] == '\r' || s[i] == ' '))
        ++i;
    std::vector<std::string> pieces(1);
    for (; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == ' ')
            pieces.emplace_back();
        else
            pieces.back().push_back(s[i]);
    }
    int32_t count = 1;
    for (size_t p = 0; p + 1 < pieces.size(); ++p) {
        const std::string& w = pieces[p];
        if (w.size() >= 2 || (w.size() == 1 && (w[0] == 'A' || w[0] == 'I' || w[0] == 'a' || w[0] == 'i')))
            ++count;
    }
    return count;
}

std::string cleaned(const std::string& in, bool removeAtSign)
{
    std::string b = in;
    // The cleaning works in place and returns the new length; every byte past that length must be
    // zeroed.
    int32_t m = QorFile::cleanData(b.data(), static_cast<int32_t>(b.size()), removeAtSign);
    CHECK(m >= 0 && static_cast<size_t>(m) <= b.size());
    for (size_t i = static_cast<size_t>(m); i < b.size(); ++i)
        CHECK(b[i] == 0);
    b.resize(static_cast<size_t>(m));
    return b;
}

// --- the tokenizer -------------------------------------------------------------------

void walkStore(const std::string& text, const std::string& probe)
{
    TextData store;
    store.initData(TextBuffer::fromBytes(text, TextEncoding::Utf8));
    int32_t size = 0;
    const char* base = store.bufferAndSize(size);
    CHECK(size == static_cast<int32_t>(text.size()));

    // Separators one at a time: words and separators give back the text.
    std::string rebuilt;
    std::vector<int32_t> starts;
    int32_t len, sent;
    char sepOut;
    bool cr;
    // Each call has to advance at least one byte, so a text of size bytes can take no more than
    // size+1 rounds.
    for (int guard = 0; !store.endOfText(); ++guard) {
        CHECK(guard <= size);
        int32_t before = store.current();
        const char* w = store.getNextWordAndLength(len, sent, false, sepOut, cr);
        CHECK(store.current() > before && store.current() <= size);
        if (w) {
            CHECK(w == base + before && len == store.current() - before);
            starts.push_back(before);
            rebuilt.append(w, static_cast<size_t>(len));
        } else {
            // With skipping off, a null word means one separator was read: sepOut holds it and the
            // position moved by exactly one.
            CHECK(sep(static_cast<unsigned char>(sepOut)) && store.current() == before + 1);
            rebuilt.push_back(sepOut);
        }
    }
    CHECK(rebuilt == text);

    // Separators skipped: the same words.
    store.setPosition(0);
    size_t wordIndex = 0;
    for (int guard = 0; !store.endOfText(); ++guard) {
        CHECK(guard <= size);
        const char* w = store.getNextWordAndLength(len, sent, true, sepOut, cr);
        if (!w)
            break;
        // With skipping on, the same word starts must come back in the same order, with none
        // missing or added.
        CHECK(wordIndex < starts.size() && w == base + starts[wordIndex]);
        ++wordIndex;
    }
    CHECK(wordIndex == starts.size());

    // Lines hold no CR and move on.
    store.setPosition(0);
    for (int guard = 0; !store.endOfText(); ++guard) {
        CHECK(guard <= size);
        int32_t before = store.current();
        const char* line = store.getNextFormattedLineAndLength(len);
        CHECK(line == base + before && store.current() > before && store.current() <= size);
        CHECK(std::memchr(line, '\r', static_cast<size_t>(len)) == nullptr);
    }

    // Word moves, checked against the word starts.
    auto startOf = [&](size_t k) { return starts[k]; };
    // The pass where k equals starts.size() stands for the end of text, placed after the last
    // word.
    for (size_t k = 0; k <= starts.size(); ++k) {
        int32_t at = k < starts.size() ? startOf(k) : size;
        if (at == 0)
            continue;
        store.setCurrent(at);
        for (int32_t n = 1; n <= 3; ++n) {
            // needToGoBack(n) must be true only when n earlier words exist and the n-th one back
            // starts at 2 or later. It must also leave the position unchanged.
            bool expect = k >= static_cast<size_t>(n) && startOf(k - static_cast<size_t>(n)) >= 2;
            CHECK(store.needToGoBack(n) == expect);
            CHECK(store.current() == at);
        }
        if (k >= 1) {
            int32_t prev = startOf(k - 1);
            store.backWords(1, false);
            // One word back lands on the previous start, or on 0 when that start is 0 or 1. With
            // the flag set it lands one byte earlier: a start of 5 gives 5, or 4 with the flag.
            CHECK(store.current() == (prev <= 1 ? 0 : prev));
            store.setCurrent(at);
            store.backWords(1, true);
            CHECK(store.current() == (prev <= 1 ? 0 : prev - 1));
        }
        if (k + 1 < starts.size()) {
            store.setCurrent(at);
            store.forwardWords(1);
            CHECK(store.current() == startOf(k + 1));
        }
    }

    // Positions below zero and past the end must be clamped, and then moved to the text start or
    // just after a separator.
    for (int32_t p : {-5, 0, 1, 33, 50, 99, 100, 250}) {
        store.setData(p);
        int32_t c = store.current();
        CHECK(c >= 0 && c <= size && store.start() == c);
        CHECK(c == 0 || sep(static_cast<unsigned char>(text[static_cast<size_t>(c - 1)])));
        CHECK(store.percent() >= 0 && store.percent() <= 100);
    }
    // Negative and huge counts must keep the position inside the text, and strictly before its end
    // unless the text is empty.
    for (int32_t n : {-3, 0, 1, 7, 1 << 30}) {
        store.setCurrent(size / 2);
        store.forwardChars(n);
        CHECK(store.current() >= 0 && store.current() <= size);
        CHECK(size == 0 || store.current() < size);
    }

    store.setCurrent(0);
    // A match is only possible for a probe of 1 to 255 bytes.
    if (store.searchForSentence(probe.c_str())) {
        CHECK(!probe.empty() && probe.size() <= 255);
        CHECK(store.current() >= 0 && store.current() <= size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 64 KiB are skipped to keep each run short.
    if (size > 1 << 16)
        return 0;
    const std::string raw(reinterpret_cast<const char*>(data), size);

    // The vector byte classes equal the plain ones.
    namespace ts = qor::textscan;
    // Each 16-byte window is compared, stepping by 7, so windows overlap and start at every
    // alignment.
    for (size_t at = 0; at + 16 <= size; at += 7) {
        const unsigned char* p = data + at;
        CHECK(ts::active::equalMask(p, ' ') == ts::plain::equalMask(p, ' '));
        CHECK(ts::active::equalMask(p, '\r') == ts::plain::equalMask(p, '\r'));
        CHECK(ts::active::controlMask(p) == ts::plain::controlMask(p));
        CHECK(ts::active::highMask(p) == ts::plain::highMask(p));
        CHECK(ts::active::continuationMask(p) == ts::plain::continuationMask(p));
        CHECK(ts::active::lead2Mask(p) == ts::plain::lead2Mask(p));
    }
    CHECK(QorFile::getWordCount(raw.data(), static_cast<int32_t>(raw.size())) == referenceCount(raw));

    // The plain cleaning equals the rules one step at a time.
    const std::string withAt = cleaned(raw, true);
    CHECK(withAt == referenceClean(raw, true));
    const std::string withoutAt = cleaned(raw, false);
    CHECK(withoutAt == referenceClean(raw, false));
    CHECK(QorFile::getWordCount(withAt.data(), static_cast<int32_t>(withAt.size())) ==
          referenceCount(withAt));
    // Cleaning leaves no LF, NUL, 255 or other control byte other than tab and CR.
    for (unsigned char c : withoutAt)
        CHECK(c == 9 || c == 13 || (c >= 32 && c <= 254));

    // The one-pass load equals decode + clean + count.
    bool utf8 = qor::isValidUtf8(raw);
    // The byte order mark is removed only when the whole input is valid UTF-8. Otherwise the raw
    // bytes are cleaned as they are and the block reports MacRoman.
    std::string decoded = raw;
    if (utf8 && decoded.compare(0, 3, "\xEF\xBB\xBF") == 0)
        decoded.erase(0, 3);
    const std::string expected = referenceClean(decoded, true);
    TextBuffer block = TextBuffer::fromBytes(raw, TextEncoding::Utf8);
    CHECK(block);
    int32_t words = QorFile::decodeAndClean(block);
    CHECK(block.view() == expected);
    // The buffer must hold a NUL just past its last byte.
    CHECK(block.data()[block.size()] == 0);
    CHECK(words == referenceCount(expected));
    CHECK(block.encoding() == (utf8 ? TextEncoding::Utf8 : TextEncoding::MacRoman));

    // UTF-16 in either byte order decodes to valid UTF-8, at most three
    // bytes for each two read (four for a pair of four).
    for (bool bigEndian : {false, true}) {
        const std::string wide = qor::utf16ToUtf8(raw, bigEndian);
        CHECK(qor::isValidUtf8(wide));
        // Each 2-byte unit yields at most 3 bytes, plus 3 for an odd tail; 10 input bytes allow at
        // most 18.
        CHECK(wide.size() <= raw.size() / 2 * 3 + 3);
    }

    // Stories: one line of single-spaced words of at most 254 bytes.
    std::string story = raw;
    int32_t m = QorFile::cleanTest(story.data(), static_cast<int32_t>(story.size()), false, false);
    CHECK(m >= 0 && static_cast<size_t>(m) <= story.size());
    int run = 0;
    for (int32_t i = 0; i < m; ++i) {
        unsigned char c = static_cast<unsigned char>(story[static_cast<size_t>(i)]);
        // Stories may hold no byte below 32, so there are no tabs or CRs, only spaces between
        // words.
        CHECK(c > 32 || c == 32);
        run = c == 32 ? 0 : run + 1;
        CHECK(run <= 254);
    }

    // The tokenizer over the cleaned text and over the raw bytes.
    std::string probe = raw.substr(0, std::min<size_t>(raw.size(), 6));
    // The probe is cut at its first NUL, so its c_str() view matches its size.
    probe = probe.substr(0, std::strlen(probe.c_str()));
    walkStore(withAt, probe);
    // Raw bytes are walked as well, so the tokenizer is also tested on input cleaning never
    // produced.
    walkStore(raw, probe);
    return 0;
}
