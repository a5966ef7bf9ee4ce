/*
 * Lists a folder's Markdown chapters and joins them into one help text. readHelpText takes its
 * files and their order from chapterFiles, and it fails as a whole on any chapter it cannot read.
 */
#include "help/HelpText.h"

#include "base/Files.h"

namespace qor::help {

namespace {

bool isChapterName(const std::string& name)
{
    // Needs at least one character before ".md" and skips names that start with a dot, so neither
    // ".md" nor ".03-draft.md" is a chapter.
    return name.size() > 3 && name.compare(name.size() - 3, 3, ".md") == 0 && name[0] != '.';
}

}  // namespace

std::vector<std::string> chapterFiles(const std::string& folder)
{
    std::vector<fs::Entry> entries;
    std::vector<std::string> out;
    // A negative listing status gives an empty list, which readHelpText reports as kFileNotFound.
    if (fs::listFolder(folder, entries) < 0)
        return out;
    for (const fs::Entry& e : entries)
        if (e.type == fs::EntryType::File && isChapterName(e.name))
            out.push_back(fs::joinPath(folder, e.name));
    return out;
}

int readHelpText(const std::string& folder, std::string& out)
{
    out.clear();
    const std::vector<std::string> files = chapterFiles(folder);
    if (files.empty())
        return fs::kFileNotFound;
    std::string text;
    for (const std::string& file : files) {
        std::string chapter;
        if (int rc = fs::readFile(file, chapter, kMaxChapterBytes); rc < 0)
            return rc;
        if (!text.empty()) {
            // A blank line ends whatever block the chapter before ended in.
            if (text.back() != '\n')
                text += '\n';
            text += '\n';
        }
        text += chapter;
    }
    // out is set only after every chapter has been read, so any failure leaves it cleared.
    out = std::move(text);
    return 0;
}

}  // namespace qor::help
