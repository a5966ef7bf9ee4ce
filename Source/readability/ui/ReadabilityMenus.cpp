#include "readability/ui/ReadabilityMenus.h"

#include "base/Encoding.h"
#include "readability/ui/ReadabilityStatisticsPanel.h"

#include <QMenu>

namespace qor {

void ReadabilityMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addCommand(MenuSection::FileSave, QMenu::tr("Readability..."), [app] {
        const std::string_view text = app.loadedText ? app.loadedText() : std::string_view();
        // The loaded bytes are read as they are shown: UTF-8 first.
        runReadabilityStatistics(app.window, text,
                                 isValidUtf8(text) ? TextEncoding::Utf8 : TextEncoding::MacRoman);
    });
}

} // namespace qor
