#pragma once
// Measures texts in the games' font, as the game views draw them.

#include "games/GameTextMeasurer.h"

namespace qor {

class QtGameTextMeasurer final : public GameTextMeasurer {
public:
    double textWidth(std::string_view bytes) override;
    double textHeight(std::string_view bytes) override;
};

} // namespace qor
