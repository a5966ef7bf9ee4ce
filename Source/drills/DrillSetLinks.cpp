/*
 * Serves set export and import with what they need from a drill set file: the option and text sets
 * its sessions use, a set renamed in every session, and the part of the file that parses. Each
 * method parses the whole file with parseDrillSet. usedSets and renameUses refuse a file that ends
 * inside a drill or session, while readablePart encodes again what did parse. Names are stored in
 * Mac OS Roman and are compared as UTF-8 ignoring case. instance hands out one shared object.
 */
#include "drills/DrillSetLinks.h"

#include "base/Encoding.h"
#include "drills/DrillSessionFiles.h"

#include <algorithm>

namespace qor {

namespace {

// The names a list of stored (Mac OS Roman) names gives, as UTF-8, without
// empty ones, each once whatever its letter case: the catalogues find a set
// ignoring case, so "Opt" and "opt" are one set to export.
std::vector<std::string> distinctNames(const std::vector<std::string>& stored)
{
    std::vector<std::string> out;
    for (const std::string& s : stored) {
        std::string name = macRomanToUtf8(s);
        // Empty names are dropped, and a later spelling differing only in case is skipped, so
        // "Fast" then "fast" gives only "Fast".
        if (name.empty() || std::any_of(out.begin(), out.end(),
                                        [&](const std::string& o) { return equalIgnoringCase(o, name); }))
            continue;
        out.push_back(std::move(name));
    }
    return out;
}

} // namespace

const DrillSetFileLinks& DrillSetFileLinks::instance()
{
    // Built on the first call and shared after that.
    static const DrillSetFileLinks links;
    return links;
}

bool DrillSetFileLinks::usedSets(std::string_view drillSetFile, std::vector<std::string>& optionSets,
                                 std::vector<std::string>& textSets) const
{
    bool complete = false;
    const std::vector<Drill> drills = parseDrillSet(drillSetFile, &complete);
    // On an incomplete file the output vectors are left untouched.
    if (!complete)
        return false;
    optionSets = distinctNames(drillOptionSets(drills));
    textSets = distinctNames(drillTextSets(drills));
    return true;
}

bool DrillSetFileLinks::renameUses(std::string& drillSetFile, SetKindId kind, std::string_view from,
                                   std::string_view to) const
{
    const auto stored = utf8ToMacRoman(to);
    // The new name is checked before parsing, so a name that is refused leaves the file exactly as
    // it was.
    if (!stored || stored->empty() || stored->size() > Drill::kMaxNameBytes)
        return false;
    bool complete = false;
    std::vector<Drill> drills = parseDrillSet(drillSetFile, &complete);
    if (!complete)
        return false;
    std::string DrillSession::*field =
        kind == SetKindId::CustomOptions ? &DrillSession::optionSet : &DrillSession::textSet;
    for (Drill& d : drills)
        for (DrillSession& s : d.sessions)
            if (equalIgnoringCase(macRomanToUtf8(s.*field), from))
                s.*field = *stored;
    // Encoded again even when no session matched.
    drillSetFile = encodeDrillSet(drills);
    return true;
}

std::string DrillSetFileLinks::readablePart(std::string_view drillSetFile) const
{
    bool complete = false;
    const std::vector<Drill> drills = parseDrillSet(drillSetFile, &complete);
    // A complete file comes back byte for byte. Otherwise only the drills that parsed are encoded
    // again.
    return complete ? std::string(drillSetFile) : encodeDrillSet(drills);
}

} // namespace qor
