#pragma once
// The help's text: chapters kept as Markdown files in one folder
// ("01-getting-started.md", ...), read in the order of their names and
// joined into one document. The help window and the help PDF both show
// this one text.

#include <string>
#include <vector>

namespace qor::help {

// A chapter larger than this is refused: the help is a few pages a chapter.
inline constexpr size_t kMaxChapterBytes = 512 * 1024;

// The chapter files of a folder: its plain files whose names end in ".md",
// in name order. Empty when there are none or the folder cannot be listed.
std::vector<std::string> chapterFiles(const std::string& folder);

// The chapters joined, each starting on a block of its own (so a chapter
// that ends without a line break cannot run into the next one's heading).
// 0, or a negative status when the folder holds no chapter (fs::kFileNotFound) or a
// chapter cannot be read; out is then empty.
int readHelpText(const std::string& folder, std::string& out);

}  // namespace qor::help
