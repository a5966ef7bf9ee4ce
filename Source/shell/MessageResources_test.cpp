// The shipped message tables: each parses cleanly, and every key the code
// can look up, directly or through its helpers, has a text in its table.
#include "base/Files.h"
#include "shell/Messages.h"
#include "testing/MessageKeyScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace qor {
namespace {

using namespace testing_messages;

TEST(ShippedMessages, EveryTableParsesWithoutProblems)
{
    for (const char* name :
         {table::kError, table::kDisplay, table::kTooltips, table::kWizard, table::kTips}) {
        std::string text;
        std::string path = std::string(QOR_RESOURCES_DIR) + "/Messages/" + name + ".txt";
        // Each file is read with a size cap of 4u << 20, that is 4,194,304 bytes.
        ASSERT_EQ(fs::readFile(path, text, 4u << 20), fs::kNoErr) << path;
        std::vector<std::string> problems;
        auto t = MessageTables::parse(text, &problems);
        // Only the first problem is printed, so one run shows one problem per table.
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems.front());
        EXPECT_FALSE(t.empty()) << path;
    }
}

TEST(ShippedMessages, AlertKeysAreThere)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    for (const char* key : {"OK", "Yes", "No", "Cancel", "Replace", "DoNotReplace", "ReplaceAll",
                            "AccessDenied", "Err021", "ImagePDF", "AdminOnly"})
        EXPECT_TRUE(MessageTables::has(key, table::kError)) << key;
    std::string denied = MessageTables::localizedString("AccessDenied", table::kError);
    // The AccessDenied text must keep its "%@" placeholder, which is filled in when the alert is
    // shown.
    EXPECT_NE(denied.find("%@"), std::string::npos);
    EXPECT_TRUE(MessageTables::has("tip00", table::kTips));
    MessageTables::setFolder("");
}

// Every key the code looks up by a literal name has a text in its table.
TEST(ShippedMessages, EveryKeyTheCodeNamesHasAText)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    // Captures the literal key and the table suffix. For example, localizedString("AdminOnly",
    // table::kError) gives "AdminOnly" and "Error". A key held in a variable does not match; the
    // scan below handles those.
    const std::regex lookup(R"re((?:localizedString|localizedFormat)\("([^"]+)",\s*table::k([A-Za-z]+))re");
    std::set<std::string> missing;
    size_t seen = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(QOR_SOURCE_DIR) + "/Source")) {
        std::string path = entry.path().string();
        // Only non-test .cpp files are searched. A lookup written in a header is not seen by this
        // regex.
        if (entry.path().extension() != ".cpp" || path.find("_test.cpp") != std::string::npos)
            continue;
        std::string code;
        ASSERT_EQ(fs::readFile(path, code, 8u << 20), fs::kNoErr) << path;
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
            ++seen;
            std::string key = (*it)[1];
            std::string tableName = (*it)[2];
            if (!MessageTables::has(key, tableName))
                missing.insert(tableName + ": " + key + " (" + entry.path().filename().string() + ")");
        }
    }
    // Fails if the regex matches nothing at all, which would otherwise let the test pass silently.
    EXPECT_GT(seen, 0u) << "the look-up pattern no longer matches the code";
    for (const auto& m : missing)
        ADD_FAILURE() << "no text for " << m;
    MessageTables::setFolder("");
}

std::vector<SourceFile> readSources()
{
    std::vector<SourceFile> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(QOR_SOURCE_DIR) + "/Source")) {
        const std::filesystem::path& p = entry.path();
        const std::string name = p.filename().string();
        // Headers are included here, while tests, test support, the files whose names begin with
        // "Messages." and anything under /testing/ are left out.
        if ((p.extension() != ".cpp" && p.extension() != ".h") || name.find("_test.") != std::string::npos ||
            name.find("TestSupport") != std::string::npos || name.rfind("Messages.", 0) == 0 ||
            p.string().find("/testing/") != std::string::npos)
            continue;
        std::string code;
        EXPECT_EQ(fs::readFile(p.string(), code, 8u << 20), fs::kNoErr) << p;
        // Each entry holds the path relative to Source, the stem, the code with comments stripped,
        // and whether the file is a header. Stripping keeps commented-out lookups from counting.
        files.push_back({p.lexically_relative(std::string(QOR_SOURCE_DIR) + "/Source").string(),
                         p.stem().string(), stripComments(code), p.extension() == ".h"});
    }
    return files;
}

// Every key the code can look up has a text in its table, whichever way it
// gets there; and every look-up can be followed.
TEST(ShippedMessages, EveryKeyTheCodeLooksUpHasAText)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    const std::vector<SourceFile> files = readSources();
    KeyScan scan(files);
    // The scan finds the helpers of the code, not a list kept here.
    const std::set<std::string> helpers = scan.helperNames();
    // Checks that the scan still discovers these helpers from the code itself. If the scan loses
    // one, the keys passed through it would go unchecked.
    for (const char* known : {"alertError", "showNamingError", "alertKey", "stripTooltip", "problem"})
        EXPECT_TRUE(helpers.count(known)) << "the scan no longer finds the helper " << known;
    // More than 200 keys shows the scan still follows the code's lookups rather than finding
    // almost nothing.
    EXPECT_GT(scan.keys.size(), 200u) << "the scan no longer follows the code's look-ups";
    std::set<std::string> missing;
    for (const KeyUse& k : scan.keys)
        if (!MessageTables::has(k.key, k.table))
            missing.insert(k.table + ": \"" + k.key + "\" (" + k.where + ")");
    for (const std::string& m : missing)
        ADD_FAILURE() << "no text for " << m;
    // A lookup whose key the scan cannot trace fails the test instead of being skipped.
    for (const std::string& u : scan.unexplained)
        ADD_FAILURE() << "a look-up the scan cannot follow: " << u;
    MessageTables::setFolder("");
}

// The scan itself, on a small source that reaches its tables every way,
// with one look-up it cannot follow.
TEST(ShippedMessages, TheKeyScanFollowsEveryPath)
{
    // The sample reaches its tables in several ways: a literal, a constant passed through two
    // helpers, a ternary local, a lambda, a member, a function returning a key from a switch, a
    // struct field set by a helper, and an array of structs. One key, built from somethingElse +
    // 1, cannot be traced.
    const std::string code = R"src(
constexpr const char* kSavedKey = "Saved";
struct Info { int id; const char* tipKey; };
const Info kInfos[] = {{1, "TipOne"}, {2, "TipTwo"}};
struct Problem { std::string key; int line = 0; };
Problem problem(const char* key, int line) { Problem p; p.key = key; p.line = line; return p; }
void alertKey(const char* key);
void alertKey(const char* key) { QorAlert::message(MessageTables::localizedString(key, table::kError)); }
void alertTwice(int severity, const char* name) { alertKey(name); alertKey(name); }
std::string_view Model::checkKey(int c) { switch (c) { case 1: return "TooLow"; default: return {}; } }
void Model::run()
{
    alertKey("Direct");
    // alertKey("Commented");
    alertTwice(1, kSavedKey);
    std::string key = ok ? "LocalA" : "LocalB";
    alertKey(key);
    auto tip = [on](const char* key) { return on ? MessageTables::localizedString(key, table::kTooltips) : ""; };
    tip("FromLambda");
    m_message = "MemberKey";
    show(MessageTables::localizedString(m_message, table::kDisplay));
    show(MessageTables::localizedFormat(checkKey(c), table::kError, {1}));
    const Problem p = problem("ProblemKey", 3);
    show(MessageTables::localizedString(p.key, table::kError));
    for (const Info& i : kInfos) show(MessageTables::localizedString(i.tipKey, table::kTooltips));
    show(MessageTables::localizedString(somethingElse + 1, table::kError));
}
)src";
    std::vector<SourceFile> files = {{"Model.cpp", "Model", stripComments(code), false}};
    KeyScan scan(files);
    std::set<std::string> got;
    for (const KeyUse& k : scan.keys)
        got.insert(k.table + ":" + k.key);
    // "Commented" is absent because comments are stripped. Both branches of the ternary count, and
    // kSavedKey resolves to "Saved" through alertTwice and then alertKey.
    EXPECT_EQ(got,
              (std::set<std::string>{"Error:Direct", "Error:Saved", "Tooltips:FromLambda",
                                     "Display:MemberKey", "Error:TooLow", "Error:ProblemKey",
                                     "Tooltips:TipOne", "Tooltips:TipTwo", "Error:LocalA", "Error:LocalB"}));
    // Exactly one lookup is unexplained, the arithmetic on somethingElse.
    ASSERT_EQ(scan.unexplained.size(), 1u) << ::testing::PrintToString(scan.unexplained);
    EXPECT_NE(scan.unexplained[0].find("somethingElse"), std::string::npos);
}

} // namespace
} // namespace qor
