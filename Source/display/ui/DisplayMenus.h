#pragma once
// The reading options in the application: the option dialogs, the font
// and colour presets, the switches of the reading aids and the standard
// presets of the Options menu.

#include "shell/ui/AppModule.h"

#include <vector>

namespace qor {

// One family of standard presets as the Presets menu offers it: its menu
// tags, each turned into a preset code by the family's tag rule. Tag 0 is
// the family's own item, the code every other tag gives.
struct PresetFamily {
    const char* title;
    int (*codeOf)(int tag);
    std::vector<int> tags;
};
inline constexpr int kFamilyDefaultTag = 0;
const std::vector<PresetFamily>& presetFamilies();

// The menu item's title of a standard preset: its mode, option, count and
// speed.
std::string presetTitle(int code);

class DisplayMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "display"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    // The switches of the reading aids (the focus letter, the sentence on
    // pause).
    static void addReadingAids(MenuBuilder& menus);
};

} // namespace qor
