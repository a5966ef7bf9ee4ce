// qor_make_drill_sets SOURCE_FOLDER OUTPUT_FOLDER
//
// Writes one drill set file "{set}.db" into OUTPUT_FOLDER for each text
// form "*.txt" of SOURCE_FOLDER (see drills/DrillSetSource.h). Fails,
// writing nothing more, on the first text that does not parse.

#include "base/Files.h"
#include "drills/DrillSetSource.h"

#include <cstdio>

// Converts each drill set text in a source folder into an encoded drill set file in an output
// folder. It exits with 2 on a wrong argument count, and with 1 on the first failure to list,
// create, read, parse or write; files written before that failure stay. An existing output folder
// is accepted even when creating it reports an error. Only regular files ending in ".txt" with at
// least one character before it are read, each up to 1 MiB. Each is written as "{set name}.db"
// using the set name parsed from the text, not the file name, so two texts naming the same set
// write the same file.
int main(int argc, char** argv)
{
    using namespace qor;
    if (argc != 3) {
        std::fprintf(stderr, "usage: qor_make_drill_sets SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    std::vector<fs::Entry> entries;
    if (fs::listFolder(source, entries) != fs::kNoErr) {
        std::fprintf(stderr, "qor_make_drill_sets: cannot list %s\n", source.c_str());
        return 1;
    }
    if (fs::makeFolders(output) != fs::kNoErr && !fs::isFolder(output)) {
        std::fprintf(stderr, "qor_make_drill_sets: cannot make %s\n", output.c_str());
        return 1;
    }
    int written = 0;
    for (const fs::Entry& e : entries) {
        if (e.type != fs::EntryType::File || e.name.size() < 5 || e.name.compare(e.name.size() - 4, 4, ".txt") != 0)
            continue;
        std::string text;
        const std::string path = fs::joinPath(source, e.name);
        if (fs::readFile(path, text, 1u << 20) != fs::kNoErr) {
            std::fprintf(stderr, "qor_make_drill_sets: cannot read %s\n", path.c_str());
            return 1;
        }
        DrillSetSource set;
        std::string error;
        if (!parseDrillSetSource(text, set, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        const std::string target = fs::joinPath(output, set.setName + ".db");
        if (fs::writeFileAtomic(target, encodeDrillSetSource(set)) != fs::kNoErr) {
            std::fprintf(stderr, "qor_make_drill_sets: cannot write %s\n", target.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("qor_make_drill_sets: %d drill sets written to %s\n", written, output.c_str());
    return 0;
}
