/*
 * Parses score-file XML in one strict pass over the bytes, accepting only a narrow shape. That
 * shape is an optional prologue and doctype, a plist holding an empty dictionary or one Scores
 * key, and an array of score dictionaries with plain integer, real, string or boolean values.
 * Reader walks the bytes with take, text and element. score collects each known key into a slot,
 * then turns the slots into a ScoreRecord with the defaults the tests expect. Any deviation makes
 * readScoresXml return false and leaves the output untouched, so such input is left to the library
 * reader the comments refer to. Text is taken as views into the input bytes; names are copied out
 * in score.
 */
#include "tests/ScoresXml.h"

#include "base/Encoding.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace qor {

namespace {

// One value of a score dictionary, as the general reader would type it.
struct Value {
    // The kind tag says which one field holds the value; s points into the input, so it is valid
    // only while those bytes live.
    enum Kind : uint8_t { None, Integer, Real, Bool, String } kind = None;
    int64_t i = 0;
    double r = 0;
    bool b = false;
    // Set by text: true means no byte above 0x7F, so no UTF-8 conversion is needed.
    bool ascii = false;
    std::string_view s;
};

// kSlots sizes the per-score array; kOther marks keys that are parsed and then ignored.
enum Slot { kSpeed, kPercent, kSeconds, kName, kSetName, kOptionSet, kOption, kNormalMode, kSlots, kOther };

Slot slotOf(std::string_view key)
{
    static constexpr std::string_view keys[kSlots] = {
        scorekey::kSpeed,   scorekey::kPercent,   scorekey::kSeconds, scorekey::kName,
        scorekey::kSetName, scorekey::kOptionSet, scorekey::kOption,  scorekey::kNormalMode};
    for (int k = 0; k < kSlots; ++k)
        if (key == keys[k])
            return static_cast<Slot>(k);
    return kOther;
}

// What a text byte is: refused (a control byte, "&" or ">"), or above ASCII.
constexpr unsigned kRefused = 1;
constexpr unsigned kHigh = 2;
// Each text is classed by ORing these bits over its bytes, so one pass tells whether any refused
// or high byte occurred.
constexpr auto kClass = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c)
        t[c] = kRefused;
    t['&'] = kRefused;
    t['>'] = kRefused;
    for (int c = 0x80; c < 0x100; ++c)
        t[c] = kHigh;
    return t;
}();

class Reader {
public:
    // Holds raw pointers into the caller's bytes and owns nothing.
    explicit Reader(std::string_view bytes) : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool file(std::vector<ScoreRecord>& out);

private:
    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t' || *m_p == '\r'))
            ++m_p;
    }
    // Advances only on a full match, so a failed take leaves the position untouched for the next
    // alternative.
    bool take(std::string_view s)
    {
        if (static_cast<size_t>(m_end - m_p) < s.size() || std::memcmp(m_p, s.data(), s.size()) != 0)
            return false;
        m_p += s.size();
        return true;
    }
    // The characters up to the next "<": plain text only (no entity, no
    // control byte, valid UTF-8).
    bool text(std::string_view& out, bool* isAscii = nullptr)
    {
        const char* start = m_p;
        unsigned seen = 0;
        // Stops before "<", which the following take of a closing tag needs to see.
        while (m_p < m_end && *m_p != '<')
            seen |= kClass[static_cast<unsigned char>(*m_p++)];
        // Running off the end means no closing tag can follow.
        if (m_p == m_end || (seen & kRefused))
            return false;
        out = std::string_view(start, static_cast<size_t>(m_p - start));
        const bool ascii = !(seen & kHigh);
        if (isAscii)
            *isAscii = ascii;
        // A full UTF-8 check is paid only when a high byte was seen.
        return ascii || isValidUtf8(out);
    }
    bool element(std::string_view open, std::string_view close, std::string_view& content)
    {
        return take(open) && text(content) && take(close);
    }
    bool value(Value& v);
    bool score(ScoreRecord& out);

    const char* m_p;
    const char* m_end;
};

// "-?(0|[1-9][0-9]{0,17})": what the library reads as the same number.
bool integerText(std::string_view t, int64_t& out)
{
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    // At most 18 digits keeps v * 10 + digit below the int64 limit; a leading zero is refused, so
    // "0310" fails but "0" and "-0" pass.
    const size_t digits = t.size() - i;
    if (digits == 0 || digits > 18 || (digits > 1 && t[i] == '0'))
        return false;
    int64_t v = 0;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9')
            return false;
        v = v * 10 + (t[k] - '0');
    }
    out = i ? -v : v;
    return true;
}

// "-?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?" within the finite doubles.
bool realText(std::string_view t, double& out)
{
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    // Consumes a run of digits from i and reports whether it found at least one, so "1." and "1e"
    // both fail.
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    // The grammar check comes first because from_chars would also accept forms such as "inf" or
    // "nan".
    if (i != t.size() || t.size() > 64)
        return false;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return false;
    // A result that underflowed to a denormal or zero is left to the library.
    if (v != 0 && std::fabs(v) < 2.2250738585072014e-308)
        return false;
    out = v;
    return true;
}

bool Reader::value(Value& v)
{
    std::string_view t;
    if (take("<string>")) {
        if (!text(t, &v.ascii) || !take("</string>"))
            return false;
        v.kind = Value::String;
        v.s = t;
        return true;
    }
    // An empty string has no bytes, so it counts as ASCII.
    if (take("<string/>")) {
        v.kind = Value::String;
        v.ascii = true;
        v.s = {};
        return true;
    }
    // The kind is set before parsing, but a failed parse returns false, so the value is never
    // used.
    if (take("<integer>")) {
        v.kind = Value::Integer;
        return text(t) && take("</integer>") && integerText(t, v.i);
    }
    if (take("<real>")) {
        v.kind = Value::Real;
        return text(t) && take("</real>") && realText(t, v.r);
    }
    if (take("<true/>")) {
        v.kind = Value::Bool;
        v.b = true;
        return true;
    }
    if (take("<false/>")) {
        v.kind = Value::Bool;
        v.b = false;
        return true;
    }
    return false;
}

// A score from its values as the general reader takes them: a number of the
// wrong type or range reads as its default, a name as Mac OS Roman cut to
// its field.
int32_t int32Of(const Value& v, int32_t def)
{
    if (v.kind == Value::Integer) {
        // The range is tested in double, since int64 values outside int32 must fall back to def.
        const double x = static_cast<double>(v.i);
        return x >= INT32_MIN && x <= INT32_MAX ? static_cast<int32_t>(v.i) : def;
    }
    if (v.kind == Value::Real) {
        if (!(v.r >= INT32_MIN && v.r <= INT32_MAX))
            return def;
        // Truncates toward zero: 3.9 gives 3 and -3.9 gives -3. A NaN fails the range test above
        // and gives def.
        return static_cast<int32_t>(static_cast<int64_t>(v.r));
    }
    return def;
}

std::string nameOf(const Value& v)
{
    if (v.kind != Value::String)
        return {};
    // ASCII is its own Mac OS Roman.
    if (v.ascii)
        return std::string(scoreName(v.s));
    return std::string(scoreName(utf8ToMacRomanLossy(v.s)));
}

bool Reader::score(ScoreRecord& out)
{
    // Every slot starts as None, which later reads as that field's default.
    Value values[kSlots];
    space();
    if (take("<dict/>")) {
        out = ScoreRecord{};
        return true;
    }
    if (!take("<dict>"))
        return false;
    for (;;) {
        space();
        if (take("</dict>"))
            break;
        std::string_view key;
        if (!element("<key>", "</key>", key))
            return false;
        space();
        Value v;
        if (!value(v))
            return false;
        const Slot slot = slotOf(key);
        // An unknown key still needs a well-formed value above, or the whole file is refused.
        if (slot == kOther)
            continue;
        if (values[slot].kind != Value::None)
            return false; // a key given twice: the library decides which counts
        values[slot] = v;
    }
    out = ScoreRecord{};
    // A missing or mistyped speed reads 0 and percentage -1. Seconds keep the record's default
    // unless an integer or real is given.
    out.speed = int32Of(values[kSpeed], 0);
    out.percent = int32Of(values[kPercent], -1);
    const Value& t = values[kSeconds];
    if (t.kind == Value::Integer)
        out.seconds = static_cast<double>(t.i);
    else if (t.kind == Value::Real)
        out.seconds = t.r;
    out.name = nameOf(values[kName]);
    out.setName = nameOf(values[kSetName]);
    out.optionSet = nameOf(values[kOptionSet]);
    out.option = nameOf(values[kOption]);
    // Only a boolean true is self-paced; an integer 1 is not.
    out.normalMode = values[kNormalMode].kind == Value::Bool && values[kNormalMode].b;
    return true;
}

bool Reader::file(std::vector<ScoreRecord>& out)
{
    // The prologue exactly as the store writes it (each part may be left out).
    space();
    take("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    space();
    take("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">");
    space();
    if (!take("<plist version=\"1.0\">"))
        return false;
    space();
    std::vector<ScoreRecord> scores;
    // An empty root dictionary gives zero scores. Otherwise Scores must be its only key, or the
    // whole file fails.
    if (!take("<dict/>")) {
        if (!take("<dict>"))
            return false;
        space();
        if (!take("</dict>")) {
            std::string_view key;
            if (!element("<key>", "</key>", key) || key != scorekey::kScores)
                return false;
            space();
            if (!take("<array/>")) {
                if (!take("<array>"))
                    return false;
                for (;;) {
                    space();
                    if (take("</array>"))
                        break;
                    ScoreRecord s;
                    if (!score(s))
                        return false;
                    scores.push_back(std::move(s));
                }
            }
            space();
            if (!take("</dict>"))
                return false;
        }
    }
    space();
    if (!take("</plist>"))
        return false;
    space();
    // Only whitespace may follow the closing plist tag.
    if (m_p != m_end)
        return false;
    // The output is replaced only after the whole file parsed.
    out = std::move(scores);
    return true;
}

} // namespace

bool readScoresXml(std::string_view bytes, std::vector<ScoreRecord>& out)
{
    // No text of ours holds a zero byte; the library refuses such a file.
    if (std::memchr(bytes.data(), '\0', bytes.size()))
        return false;
    return Reader(bytes).file(out);
}

} // namespace qor
