/*
 * Converts score records to and from property-list dictionaries and decides whether a score counts
 * toward the base reading speed. Every name passes through scoreName when it is written, when it
 * is read back and when it is compared, so stored names and the names asked about are always in
 * the same cut form. Reading resets the record first and falls back to a default for each field,
 * so a damaged entry still gives a usable record.
 */
#include "users/ScoreRecord.h"

#include "base/Encoding.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace qor {

std::string_view scoreName(std::string_view macRoman)
{
    // find returns npos when there is no zero byte, and substr(0, npos) keeps the whole view. For
    // "Story" followed by a zero byte and "old", the result is "Story".
    std::string_view s = macRoman.substr(0, macRoman.find('\0'));
    return s.substr(0, ScoreRecord::kMaxNameBytes);
}

bool sameStory(const ScoreRecord& score, std::string_view story, std::string_view set)
{
    return scoreName(score.name) == scoreName(story) && scoreName(score.setName) == scoreName(set);
}

PlistValue scoreToPlist(const ScoreRecord& score)
{
    PlistValue d = PlistValue::dict();
    d.set(scorekey::kSpeed, PlistValue::integer(score.speed));
    d.set(scorekey::kPercent, PlistValue::integer(score.percent));
    d.set(scorekey::kSeconds, PlistValue::real(score.seconds));
    d.set(scorekey::kName, PlistValue::string(macRomanToUtf8(scoreName(score.name))));
    d.set(scorekey::kSetName, PlistValue::string(macRomanToUtf8(scoreName(score.setName))));
    d.set(scorekey::kOptionSet, PlistValue::string(macRomanToUtf8(scoreName(score.optionSet))));
    d.set(scorekey::kOption, PlistValue::string(macRomanToUtf8(scoreName(score.option))));
    d.set(scorekey::kNormalMode, PlistValue::boolean(score.normalMode));
    return d;
}

namespace {

std::string nameOf(const PlistValue& d, const char* key)
{
    const PlistValue* v = d.find(key);
    if (!v)
        return {};
    if (v->type() != PlistValue::Type::String)
        return {};
    // The name is converted first and cut afterwards. The 79-byte limit therefore applies to the
    // Mac OS Roman bytes, not to the UTF-8 text in the file.
    return std::string(scoreName(utf8ToMacRomanLossy(v->toString())));
}

int32_t int32Of(const PlistValue& d, const char* key, int32_t def)
{
    const PlistValue* v = d.find(key);
    if (!v || (v->type() != PlistValue::Type::Integer && v->type() != PlistValue::Type::Real))
        return def;
    double x = v->toReal(def);
    // The range test is written negated so that a NaN, which fails both comparisons, also falls
    // back to the default. A value of 3e9 exceeds INT32_MAX and falls back as well.
    if (!(x >= INT32_MIN && x <= INT32_MAX))
        return def;
    return static_cast<int32_t>(v->toInt(def));
}

}  // namespace

bool scoreFromPlist(const PlistValue& value, ScoreRecord& score)
{
    score = ScoreRecord{};
    if (!value.isDict())
        return false;
    score.speed = int32Of(value, scorekey::kSpeed, 0);
    score.percent = int32Of(value, scorekey::kPercent, -1);
    const PlistValue* secs = value.find(scorekey::kSeconds);
    if (secs && (secs->type() == PlistValue::Type::Real || secs->type() == PlistValue::Type::Integer
                 || secs->type() == PlistValue::Type::Date)) {
        double t = secs->type() == PlistValue::Type::Date ? secs->toDate(0.0) : secs->toReal(0.0);
        score.seconds = std::isfinite(t) ? t : 0.0;
    }
    score.name = nameOf(value, scorekey::kName);
    score.setName = nameOf(value, scorekey::kSetName);
    score.optionSet = nameOf(value, scorekey::kOptionSet);
    score.option = nameOf(value, scorekey::kOption);
    const PlistValue* mode = value.find(scorekey::kNormalMode);
    score.normalMode = mode && mode->type() == PlistValue::Type::Bool && mode->toBool(false);
    return true;
}

bool passesSpeedAndPercent(const ScoreRecord& score, const BrsRequirements& brs)
{
    // Negative values become huge unsigned ones. Speed -5 becomes 4294967291 and fails an enabled
    // high-speed limit, while percent -1 becomes 4294967295 and passes any required percentage.
    const auto speed = static_cast<uint32_t>(score.speed);
    const auto percent = static_cast<uint32_t>(score.percent);
    if (flagOn(brs.bExcludeLowSpeed) && speed < brs.lowSpeed)
        return false;
    if (flagOn(brs.bExcludeHighSpeed) && speed > brs.highSpeed)
        return false;
    return !(flagOn(brs.bRequirePercent) && percent < brs.requiredPercent);
}

bool isValidScore(const ScoreRecord& score, const BrsRequirements& brs)
{
    // The explicit -1 check is needed because the unsigned percentage test alone would let a
    // cancelled test through. normalMode is checked first, so a forced-speed score fails whatever
    // the requirements are.
    return score.normalMode && score.percent != -1 && passesSpeedAndPercent(score, brs);
}

}  // namespace qor
