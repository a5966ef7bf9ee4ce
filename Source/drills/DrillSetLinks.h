#pragma once
// What the export and import of sets need of a drill set file
// (sets/ImportExport.h): the custom option sets and drill text sets its
// sessions use, and a set renamed in every session that uses it.

#include "sets/ImportExport.h"

namespace qor {

class DrillSetFileLinks final : public DrillSetLinks {
public:
    static const DrillSetFileLinks& instance();

    // False for a file that ends inside a drill or a session.
    bool usedSets(std::string_view drillSetFile, std::vector<std::string>& optionSets,
                  std::vector<std::string>& textSets) const override;
    // False as well when the new name has no Mac OS Roman form or is longer
    // than a session's field holds (79 bytes).
    bool renameUses(std::string& drillSetFile, SetKindId kind, std::string_view from,
                    std::string_view to) const override;
    // Re-encoded only when the file ends inside a drill or a session.
    std::string readablePart(std::string_view drillSetFile) const override;
};

} // namespace qor
