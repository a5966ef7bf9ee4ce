// The quick score-file reader against the property-list reader: whatever
// bytes the quick reader takes, the general one takes too and gives the
// same scores.
#include "base/PropertyList.h"
#include "tests/ScoresXml.h"
#include "users/ScoreRecord.h"
#include "FuzzCheck.h"

#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<qor::ScoreRecord> quick;
    if (!qor::readScoresXml(bytes, quick))
        return 0;
    qor::PlistValue root;
    // Taken quickly, it is taken by the library too ...
    CHECK(qor::parsePlist(bytes, root));
    std::vector<qor::ScoreRecord> general;
    if (const qor::PlistValue* array = root.find(qor::scorekey::kScores))
        for (const qor::PlistValue& item : array->items()) {
            qor::ScoreRecord r;
            if (qor::scoreFromPlist(item, r))
                general.push_back(r);
        }
    // ... and read the same way.
    CHECK(general == quick);
    return 0;
}
