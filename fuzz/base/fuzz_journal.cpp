// A journal of a change of several files, as a crash or another program
// may leave one in a folder: finishing it only ever renames the folder's
// own temporaries onto names of that folder, or removes one of its files,
// and the journal is gone afterwards.
#include "FuzzCheck.h"
#include "base/Files.h"

#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

const std::string& root()
{
    static const std::string path = [] {
        char tmpl[] = "/tmp/quorlinth-fuzz-journal-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        if (!made)
            std::abort();
        std::string r(made);
        qor::fs::makeFolder(r + "/set");
        qor::fs::makeFolder(r + "/outside");
        return r;
    }();
    return path;
}

std::map<std::string, std::string> filesIn(const std::string& folder)
{
    std::map<std::string, std::string> out;
    DIR* d = ::opendir(folder.c_str());
    CHECK(d != nullptr);
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        std::string bytes;
        qor::fs::readFile(folder + "/" + name, bytes, 1 << 16);
        out[name] = bytes;
    }
    ::closedir(d);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string set = root() + "/set", outside = root() + "/outside";
    for (const auto& [name, bytes] : filesIn(set))
        ::unlink((set + "/" + name).c_str());
    const std::map<std::string, std::string> start = {
        {"test.tst", "quiz"}, {"test.sty", "story"}, {".qtmpAAAAAA", "new quiz"}, {".qtmpBBBBBB", "new story"}};
    for (const auto& [name, bytes] : start)
        CHECK(writeInputFile(set + "/" + name, bytes));
    CHECK(writeInputFile(outside + "/kept", "outside"));
    CHECK(writeInputFile(set + "/.qjrnJJJJJJ", std::string(reinterpret_cast<const char*>(data), size)));

    qor::fs::finishInterruptedWrites(set + "/");

    const auto after = filesIn(set);
    CHECK(after.count(".qjrnJJJJJJ") == 0);
    std::set<std::string> contents;
    for (const auto& [name, bytes] : start)
        contents.insert(bytes);
    for (const auto& [name, bytes] : after) {
        CHECK(name.find('/') == std::string::npos);
        CHECK(contents.count(bytes) == 1);
    }
    CHECK(after.size() <= start.size());
    CHECK(filesIn(outside) == (std::map<std::string, std::string>{{"kept", "outside"}}));
    return 0;
}
