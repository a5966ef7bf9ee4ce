/*
 * Reads the line-based drill set text into a DrillSetSource, and writes a source back out as
 * set-file bytes. parseDrillSetSource walks the text one line at a time and keeps a line counter
 * that every failure message carries. A "[name]" line opens a drill, "set =" names the set once,
 * and "session =" lines go through parseSession, which splits on '|', checks the four names with
 * fieldName and the speed with parseSpeed. The first problem stops the parse. encodeDrillSetSource
 * sorts a copy of the drills with drillNameLess before handing them to encodeDrillSet.
 */
#include "drills/DrillSetSource.h"

#include "base/Encoding.h"
#include "base/NameRule.h"
#include "display/OptionsRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace qor {

namespace {

// Strips spaces and tabs at both ends but a carriage return only at the end, so CRLF text reads
// like LF text.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Always yields at least one piece, and keeps empty ones: "a||b" gives "a", "", "b", so an empty
// session field reaches fieldName and is reported as empty instead of vanishing.
std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> out;
    for (;;) {
        size_t at = s.find(sep);
        out.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos)
            return out;
        s.remove_prefix(at + 1);
    }
}

std::vector<std::string> words(std::string_view s)
{
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Succeeds only when from_chars consumes every character, so "250x", "" and a value outside int's
// range all fail.
bool toInt(std::string_view s, int& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Whatever the locale: "1.25".
bool toFactor(std::string_view s, double& out)
{
    // from_chars reads "nan" and "inf" as numbers, so isfinite is what refuses them; "1,5" stops
    // at the comma and fails the full-length check.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A name for a 79-byte field, as Mac OS Roman.
bool fieldName(std::string_view utf8, std::string& macRoman, std::string& why)
{
    if (utf8.empty()) {
        why = "a name is empty";
        return false;
    }
    std::optional<std::string> converted = utf8ToMacRoman(utf8);
    if (!converted) {
        why = "\"" + std::string(utf8) + "\" has a character Mac OS Roman lacks";
        return false;
    }
    // The limit counts the converted Mac OS Roman bytes, not the UTF-8 input.
    if (converted->size() > Drill::kMaxNameBytes) {
        why = "\"" + std::string(utf8) + "\" is longer than 79 bytes";
        return false;
    }
    macRoman = *converted;
    return true;
}

bool parseSpeed(std::string_view field, DrillSession& s, std::string& why)
{
    std::vector<std::string> w = words(field);
    // The relative form is exactly two words, or three with "characters" last; w[1] is read only
    // after the size check proves it exists.
    if (!w.empty() && w[0] == "relative" && (w.size() == 2 || (w.size() == 3 && w[2] == "characters"))) {
        double factor = 0;
        // Refuses 0 and below, anything above 10, and non-finite values; 10 itself passes.
        if (!toFactor(w[1], factor) || factor <= 0 || factor > 10) {
            why = "the factor \"" + w[1] + "\" is not a number above 0 and at most 10";
            return false;
        }
        // speedType 0 marks a relative speed and 1 an explicit one; each branch sets only its own
        // fields and leaves the other form's fields as makeNew left them.
        s.speedType = 0;
        s.factor = factor;
        s.forceToChars = w.size() == 3;
        return true;
    }
    if (w.size() == 3 && w[0] == "explicit") {
        static const char* const units[] = {"wpm", "cps", "cpm"};
        auto unit = std::find(std::begin(units), std::end(units), w[2]);
        int speed = 0;
        if (unit == std::end(units) || !toInt(w[1], speed) || speed < kMinSpeed || speed > kMaxSpeed) {
            why = "\"" + std::string(field) + "\" is no explicit speed (\"explicit 250 wpm\", cps or cpm)";
            return false;
        }
        s.speedType = 1;
        s.speed = speed;
        // The unit is the index into units, so "explicit 20 cps" stores 1.
        s.unit = static_cast<int32_t>(unit - std::begin(units));
        return true;
    }
    why = "\"" + std::string(field) + "\" is no speed (\"relative 1.2\", \"relative 1.2 characters\", "
                                      "\"explicit 250 wpm\")";
    return false;
}

bool parseSession(std::string_view value, DrillSession& s, std::string& why)
{
    // The pipe count alone decides whether a speech field is present.
    std::vector<std::string_view> f = split(value, '|');
    if (f.size() != 5 && f.size() != 6) {
        why = "a session is TEXT SET | TEXT | OPTION SET | OPTION | SPEED [| speech N]";
        return false;
    }
    std::string names[4];
    for (int i = 0; i < 4; ++i)
        if (!fieldName(f[static_cast<size_t>(i)], names[i], why))
            return false;
    // makeNew runs first so the speed and speech fields below overwrite its defaults; without a
    // sixth field the speech speed stays as makeNew set it.
    s = DrillSession::makeNew(names[0], names[1], names[2], names[3]);
    if (!parseSpeed(f[4], s, why))
        return false;
    if (f.size() == 6) {
        std::vector<std::string> w = words(f[5]);
        int speech = 0;
        if (w.size() != 2 || w[0] != "speech" || !toInt(w[1], speech) || speech < 1 || speech > 20) {
            why = "the last field is \"speech N\" with N from 1 to 20";
            return false;
        }
        s.speechSpeed = speech;
    }
    return true;
}

}  // namespace

bool parseDrillSetSource(std::string_view text, DrillSetSource& out, std::string& error)
{
    // Reset first so earlier contents never mix in; on failure out holds what was read up to the
    // bad line.
    out = {};
    int lineNo = 0;
    // Captures lineNo by reference, so each message names the line being read; at the end-of-text
    // checks that is the last line read.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    // True when no drill is open or the open drill has a session; checking it at each new header
    // and at the end makes every drill hold a session.
    auto lastDrillOk = [&] {
        return out.drills.empty() || !out.drills.back().sessions.empty();
    };
    while (!text.empty()) {
        ++lineNo;
        size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // With no newline left, the rest of the text is the last line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Only a leading ';' marks a comment; a ';' later in a line stays part of the value.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                return fail("a drill name is written [like this]");
            if (out.setName.empty())
                return fail("\"set = NAME\" comes before the first drill");
            if (!lastDrillOk())
                return fail("the drill before this one has no session");
            Drill d;
            std::string why;
            if (!fieldName(trim(line.substr(1, line.size() - 2)), d.name, why))
                return fail(why);
            // Compares against every earlier drill with compareDrillNames on the converted names;
            // the message converts the name back to UTF-8.
            for (const Drill& other : out.drills)
                if (compareDrillNames(other.name, d.name) == 0)
                    return fail("a second drill named \"" + macRomanToUtf8(d.name) + "\"");
            out.drills.push_back(std::move(d));
            continue;
        }
        // Splits at the first '=', so a value may itself contain '='.
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return fail("expected \"key = value\", \"[drill]\" or a comment");
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        if (key == "set") {
            if (!out.setName.empty())
                return fail("a second \"set\" line");
            // Unlike drill names, the set name stays UTF-8 and is checked by checkName against the
            // drill name field instead of by fieldName.
            if (NameProblem p = checkName(value, Drill::kNameField); p != NameProblem::None)
                return fail("the set name \"" + std::string(value) + "\": " + describe(p));
            out.setName = std::string(value);
            continue;
        }
        if (key == "session") {
            if (out.drills.empty())
                return fail("a session comes after its drill's [name]");
            // The limit is checked before parsing, so the line past it fails even when it is well
            // formed.
            if (out.drills.back().sessions.size() >= Drill::kMaxSessions)
                return fail("a drill holds at most 32767 sessions");
            DrillSession s;
            std::string why;
            if (!parseSession(value, s, why))
                return fail(why);
            out.drills.back().sessions.push_back(std::move(s));
            continue;
        }
        return fail("unknown key \"" + std::string(key) + "\"");
    }
    // A text with neither a set line nor drills reports the missing set line.
    if (out.setName.empty())
        return fail("no \"set = NAME\" line");
    if (out.drills.empty())
        return fail("the set holds no drill");
    if (!lastDrillOk())
        return fail("the last drill has no session");
    return true;
}

std::string encodeDrillSetSource(const DrillSetSource& set)
{
    // Sorts a copy so the source keeps its written order; stable_sort keeps written order among
    // names drillNameLess ranks equal.
    std::vector<Drill> drills = set.drills;
    std::stable_sort(drills.begin(), drills.end(),
                     [](const Drill& a, const Drill& b) { return drillNameLess(a.name, b.name); });
    return encodeDrillSet(drills);
}

}  // namespace qor
