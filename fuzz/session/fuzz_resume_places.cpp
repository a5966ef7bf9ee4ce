// The reader's places as stored in the preferences: any property list
// gives at most 200 well-formed places, one for each file, and what is
// written back reads again the same.
#include "session/ResumePlaces.h"

#include <cstdlib>
#include <set>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qor::PlistValue v;
    if (!qor::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size), v))
        return 0;
    const qor::ResumePlaces places = qor::ResumePlaces::decode(v);
    if (places.places().size() > qor::ResumePlaces::kMaxFiles)
        std::abort();
    std::set<std::pair<std::string, int64_t>> seen;
    for (const qor::ResumePlaces::Place& p : places.places())
        if (!p.file.valid() || p.position < 0 || !seen.insert({p.file.path, p.file.size}).second)
            std::abort();
    if (!(qor::ResumePlaces::decode(places.encode()).encode() == places.encode()))
        std::abort();
    return 0;
}
