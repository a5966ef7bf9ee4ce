#pragma once
// The Go to Chapter panel: the contents of the book being read, one row a
// chapter, the chapter the reader is in chosen. Return or a double click
// goes to the chosen one; Escape changes nothing.

#include "text/EpubReader.h"

#include <vector>

class QWidget;

namespace qor {

// Runs the panel application-modally; the index picked, or -1.
int runChapterPanel(QWidget* parent, const std::vector<EpubChapter>& chapters, int current);

} // namespace qor
