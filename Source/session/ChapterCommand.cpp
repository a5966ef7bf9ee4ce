/*
 * Go to Chapter: takes the e-book chapters that belong to the file the window is reading, asks a
 * chooser for one, and moves the window to that chapter's position. chapterRows formats the
 * chapters as indented lines for a chooser to list.
 */
#include "session/ChapterCommand.h"

#include "session/QorWindow.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "text/MaterialLoader.h"

namespace qor {

const std::vector<EpubChapter>& chaptersInWindow(const MaterialLoader& material, const QorWindow& window)
{
    // A static empty vector lets the function return a reference even when no chapters apply.
    static const std::vector<EpubChapter> kNone;
    // Chapters count only while the window's file name equals the path they were loaded from.
    // After clipboard text, for example, none are offered.
    if (material.chapters().empty() || material.chaptersPath() != window.fileName())
        return kNone;
    return material.chapters();
}

bool goToChapter(const MaterialLoader& material, QorWindow& window, const ChapterChooser& choose)
{
    const std::vector<EpubChapter>& chapters = chaptersInWindow(material, window);
    if (chapters.empty()) {
        QorAlert::message(MessageTables::localizedString("NoChapters", table::kError), kAlertOK,
                          kSeverityInformational);
        return false;
    }
    // The chooser is given the index of the chapter holding the reading position, from
    // chapterIndexAt.
    const int chosen = choose(chapters, chapterIndexAt(chapters, window.position()));
    // Rejects -1 and any index past the end. With three chapters, an answer of 3 returns false and
    // leaves the position as it was.
    if (chosen < 0 || static_cast<size_t>(chosen) >= chapters.size())
        return false;
    window.goToPosition(chapters[static_cast<size_t>(chosen)].position);
    return true;
}

std::vector<std::string> chapterRows(const std::vector<EpubChapter>& chapters)
{
    std::vector<std::string> rows;
    rows.reserve(chapters.size());
    for (const EpubChapter& c : chapters)
        rows.push_back(std::string(static_cast<size_t>(std::max(0, c.level)) * 4, ' ') + c.title);
    return rows;
}

} // namespace qor
