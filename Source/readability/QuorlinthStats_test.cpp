// The command-line tool quorlinth-stats, run as a program.

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace qor {
namespace {

// The status is the tool's exit code, or -1 when it did not exit normally.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

ToolRun runTool(const TempFolder& tmp, const std::string& tool, const std::vector<std::string>& args)
{
    // Each argument is wrapped in single quotes so that the shell passes paths with spaces
    // unchanged.
    std::string command = "'" + tool + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    // Output and errors go to files in the temp folder and are read back, up to 1 MiB each.
    command += " >'" + tmp / "out" + "' 2>'" + tmp / "err" + "'";
    ToolRun r;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    fs::readFile(tmp / "out", r.out, 1 << 20);
    fs::readFile(tmp / "err", r.err, 1 << 20);
    return r;
}

// The value of a key in the JSON output, for each object in order.
std::vector<std::string> values(const std::string& json, const std::string& key)
{
    std::vector<std::string> out;
    // A value is either a quoted string, quotes kept, or everything up to the next comma or brace:
    // "words": 7, gives 7, while a file name comes back as "/path", which is why the expected
    // names below are wrapped in quotes.
    std::regex re("\"" + key + "\": (\"[^\"]*\"|[^,}]*)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// Each test gets a fresh temp folder; write stores a file there and returns its path.
class StatsTool : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        EXPECT_EQ(fs::writeFileAtomic(tmp / name, bytes), fs::kNoErr);
        return tmp / name;
    }
    TempFolder tmp;
};

TEST_F(StatsTool, ReadsUtf8AndMacRomanTextsAlike)
{
    const std::string utf8 = write("utf8.txt", "Caf\xC3\xA9 na\xC3\xAFve, the cat sat. Did it?");
    const std::string bom = write("bom.txt", "\xEF\xBB\xBF"
                                             "Caf\xC3\xA9 na\xC3\xAFve, the cat sat. Did it?");
    // The same text with each accented letter as a single byte, so every figure must match the
    // UTF-8 copies.
    const std::string roman = write("roman.txt", "Caf\x8E na\x95ve, the cat sat. Did it?");
    ToolRun r = runTool(tmp, QOR_STATS_TOOL, {"--json", utf8, bom, roman});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(values(r.out, "file"),
              (std::vector<std::string>{'"' + utf8 + '"', '"' + bom + '"', '"' + roman + '"'}));
    for (const char* key : {"words", "characters", "syllables", "sentences", "fleschKincaidGrade"}) {
        std::vector<std::string> v = values(r.out, key);
        ASSERT_EQ(v.size(), 3u) << key;
        EXPECT_EQ(v[0], v[2]) << key;
        EXPECT_EQ(v[1], v[2]) << key;
    }
    EXPECT_EQ(values(r.out, "words")[0], "7");
    EXPECT_EQ(values(r.out, "characters")[0], "26");
    // The JSON output is an array with one object per file.
    EXPECT_EQ(r.out.substr(0, 2), "[\n");
    EXPECT_EQ(r.out.substr(r.out.size() - 4), "}\n]\n");
}

TEST_F(StatsTool, AFileThatCannotBeReadIsNamedAndTheOthersAreStillReported)
{
    const std::string a = write("a.txt", "The cat sat.");
    const std::string b = write("b.txt", "The dog ran. It did.");
    fs::makeFolder(tmp / "folder");
    // A named pipe is neither missing nor a folder; it must be refused as not a plain file.
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
    ToolRun r = runTool(tmp, QOR_STATS_TOOL, {"--json", a, tmp / "missing.txt", tmp / "folder", tmp / "pipe", b});
    // Any unreadable file makes the status 1, yet the two readable files are still counted, in
    // order.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(tmp / "missing.txt" + ": no such file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(tmp / "folder" + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(tmp / "pipe" + ": not a plain file"), std::string::npos) << r.err;
    EXPECT_EQ(values(r.out, "words"), (std::vector<std::string>{"3", "5"}));

    // The table names each file and every figure.
    r = runTool(tmp, QOR_STATS_TOOL, {a, tmp / "missing.txt"});
    EXPECT_EQ(r.status, 1);
    // The table starts with the first file's name on its own line; rfind from 0 checks that
    // prefix.
    EXPECT_EQ(r.out.rfind(a + "\n", 0), 0u) << r.out;
    for (const char* label : {"words", "Spache grade", "Dale-Chall grade", "Flesch reading ease",
                              "Flesch-Kincaid grade", "Fry graph: point", "automated readability index",
                              "Coleman-Liau index", "SMOG grade", "Gunning fog index"})
        EXPECT_NE(r.out.find(label), std::string::npos) << label;
}

TEST_F(StatsTool, WrongCommandLinesAndMissingWordListsStopWithStatus2)
{
    ToolRun r = runTool(tmp, QOR_STATS_TOOL, {});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: quorlinth-stats [--json] FILE..."), std::string::npos);
    r = runTool(tmp, QOR_STATS_TOOL, {"--xml", "a.txt"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown option --xml"), std::string::npos);

    // A copy of the tool with no Resources/ beside it.
    std::string tool;
    // The copy keeps mode 0755 so that it can still be run from the temp folder.
    ASSERT_EQ(fs::readFile(QOR_STATS_TOOL, tool, 64 << 20), fs::kNoErr);
    ASSERT_EQ(fs::writeFileAtomic(tmp / "quorlinth-stats", tool, 0755), fs::kNoErr);
    const std::string a = write("a.txt", "The cat sat.");
    r = runTool(tmp, tmp / "quorlinth-stats", {a});
    EXPECT_EQ(r.status, 2);
    // The word list is looked for in a Resources folder beside the tool, so the copy finds none
    // and stops before any output.
    EXPECT_NE(r.err.find("Resources/wrds: no such file"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");

    // An empty word-list file is a damaged installation, not a text full of
    // unfamiliar words.
    fs::makeFolder(tmp / "Resources");
    ASSERT_EQ(fs::writeFileAtomic(tmp / "Resources/wrds", ""), fs::kNoErr);
    r = runTool(tmp, tmp / "quorlinth-stats", {a});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("empty or damaged"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

// A saved test story is stored shifted; the tool counts it as the story,
// not as its stored bytes.
TEST_F(StatsTool, ASavedTestStoryIsCountedAsItsText)
{
    const std::string text = "The keeper lit the lamp. Ships passed in the night. He wrote their names.";
    // The stored form here is a fixed digit prefix followed by each byte of the text raised by
    // one.
    std::string shifted = "53472116963456146615";
    for (unsigned char c : text)
        shifted += static_cast<char>(c + 1);
    const std::string plain = write("plain.sty", text);
    const std::string saved = write("saved.sty", shifted);
    ToolRun r = runTool(tmp, QOR_STATS_TOOL, {"--json", plain, saved});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* key : {"words", "sentences", "syllables", "daleChallGrade"}) {
        std::vector<std::string> v = values(r.out, key);
        ASSERT_EQ(v.size(), 2u) << key;
        // The saved copy's figures must equal the plain story's for every key.
        EXPECT_EQ(v[1], v[0]) << key;
    }
    // The story has three sentences, each ending in a full stop.
    EXPECT_EQ(values(r.out, "sentences")[0], "3");
}

} // namespace
} // namespace qor
