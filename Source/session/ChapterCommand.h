#pragma once
// Go to Chapter: the contents of the e-book in the reading window, and the
// move to the start of the chapter the reader picks.

#include "text/EpubReader.h"

#include <functional>
#include <string>
#include <vector>

namespace qor {

class MaterialLoader;
class QorWindow;

// The chapters of the text in the window: the material entry's, while the
// window reads the book they came with; none otherwise.
const std::vector<EpubChapter>& chaptersInWindow(const MaterialLoader& material, const QorWindow& window);

// Asks for a chapter (given the chapters and the index of the one the
// reading position is in, or -1) and moves the window to its start; the
// chooser answers an index, or -1 to leave things as they are. Without
// chapters it shows "NoChapters" instead. True when the position moved.
using ChapterChooser = std::function<int(const std::vector<EpubChapter>& chapters, int current)>;
bool goToChapter(const MaterialLoader& material, QorWindow& window, const ChapterChooser& choose);

// The rows a chooser lists: each title indented by four spaces a level.
std::vector<std::string> chapterRows(const std::vector<EpubChapter>& chapters);

} // namespace qor
