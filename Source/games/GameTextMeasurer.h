#pragma once
// How the games measure a text as their views draw it (Helvetica-Bold 16,
// or the nearest installed sans-serif bold): the Search/Scan layout and the
// place of a flash in the Tachistoscope and Flash Card games. The views
// measure through QtGameTextMeasurer; tests use a fixed-width fake.

#include <string_view>

namespace qor {

class GameTextMeasurer {
public:
    virtual ~GameTextMeasurer() = default;
    virtual double textWidth(std::string_view bytes) = 0;
    virtual double textHeight(std::string_view bytes) = 0;
};

} // namespace qor
