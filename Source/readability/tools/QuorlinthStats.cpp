// quorlinth-stats [--json] FILE...: the text statistics and readability
// figures of text files (UTF-8 or Mac OS Roman, and the text of PDFs), read
// the way the application reads documents and counted by its engine. A
// saved test story or quiz (stored shifted) is counted as the test editor
// shows it. Names marked with "@" count as the editors count them; the
// reading window loses those marks when it loads a text, so its figures
// for such a text can differ.
//
// The word lists come from "Resources/wrds" beside the executable. A file
// that cannot be read is named on standard error with the reason; the
// others are still reported, and the exit status is then 1. Without word
// lists nothing is counted and the exit status is 2, as for a wrong
// command line.

#include "base/Files.h"
#include "base/Plugins.h"
#include "readability/ReadabilityStatistics.h"
#include "text/PdfReader.h"
#include "tests/TestFiles.h"
#include "text/QorFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace qor;

namespace {

const char* kUsage = "usage: quorlinth-stats [--json] FILE...\n"
                     "Prints the counts and readability figures of each text file,\n"
                     "as a table or, with --json, as a JSON array of one object per file.\n";

std::string executableFolder()
{
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return "./";
    path.resize(static_cast<size_t>(n));
    return fs::folderPart(path);
}

std::string readFailure(int status)
{
    switch (status) {
    case fs::kFileNotFound:
        return "no such file";
    case fs::kFolderNotFound:
        return "no such folder";
    case fs::kAccessDenied:
    case fs::kWritePermission:
        return "permission denied";
    case fs::kParamError:
        return "not a file that can be read (a folder?)";
    case fs::kMemFull:
        return "too large to read";
    case fs::kNotAFile:
        return "not a plain file (a pipe or a device?)";
    case fs::kIoError:
        return "could not be read (an input/output error, or a link that leads round in a loop)";
    default:
        return "could not be read (status " + std::to_string(status) + ")";
    }
}

std::string pdfFailure(PdfStatus status)
{
    switch (status) {
    case PdfStatus::Locked:
        return "the PDF is locked";
    case PdfStatus::TooLarge:
        return "the PDF's text is too large";
    default:
        return "the PDF holds no text";
    }
}

// Reads a document as the application does; an empty string and the reason
// in `error` when it cannot.
bool readDocument(const std::string& path, TextBuffer& text, std::string& error)
{
    if (fs::isPlainFile(path) && isPdfDocument(path)) {
        PdfStatus status = QorFile::readPdfFile(path, text, standardPdfReader());
        if (status != PdfStatus::Text) {
            error = pdfFailure(status);
            return false;
        }
        return true;
    }
    int status = QorFile::readTextFile(path, text);
    if (status != fs::kNoErr) {
        error = readFailure(status);
        return false;
    }
    if (std::string_view(text.data(), static_cast<size_t>(text.size())).starts_with(kShiftMarker)) {
        text = TestFiles::getStoryFileFromURL(path, true, false);
        if (!text) {
            error = "a saved test story that could not be read";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bool json = false;
    std::vector<std::string> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (options && a == "--") {
            options = false;
        } else if (options && a == "--json") {
            json = true;
        } else if (options && (a == "--help" || a == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (options && a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "quorlinth-stats: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    const std::string folder = executableFolder();
    setPluginFolder(folder);
    const std::string wordsPath = folder + "Resources/wrds";
    auto lists = std::make_shared<WordLists>();
    if (int status = loadWordListFile(wordsPath, *lists); status != fs::kNoErr) {
        std::fprintf(stderr, "quorlinth-stats: the word lists %s: %s; the installation is incomplete\n",
                     wordsPath.c_str(), readFailure(status).c_str());
        return 2;
    }
    if (lists->spache.empty() || lists->daleChall.empty()) {
        std::fprintf(stderr, "quorlinth-stats: the word lists %s are empty or damaged; the installation is incomplete\n",
                     wordsPath.c_str());
        return 2;
    }

    int rc = 0;
    bool first = true;
    if (json)
        std::fputs("[\n", stdout);
    for (const std::string& path : files) {
        TextBuffer text;
        std::string error;
        if (!readDocument(path, text, error)) {
            std::fprintf(stderr, "quorlinth-stats: %s: %s\n", path.c_str(), error.c_str());
            rc = 1;
            continue;
        }
        const size_t size = toStatisticsBytes(text.data(), static_cast<size_t>(text.size()), text.encoding());
        TextStats stats;
        stats.analyze(std::string_view(text.data(), size), lists);
        text = TextBuffer();
        const ReadabilityFigures figures = readabilityFigures(stats);
        if (json) {
            std::printf("%s  %s", first ? "" : ",\n", figuresJson(path, figures).c_str());
        } else {
            std::printf("%s%s", first ? "" : "\n", figuresTable(path, figures).c_str());
        }
        first = false;
        std::fflush(stdout);
    }
    if (json)
        std::fputs(first ? "]\n" : "\n]\n", stdout);
    return rc;
}
