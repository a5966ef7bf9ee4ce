/*
 * Finds every message key the sources look up, using only text scanning of comment-blanked code,
 * not a compiler. `parse` records each function, named lambda and call with its enclosing
 * definition, and `collectConstants` records `kName = "literal"` values. KeyScan then starts from
 * localizedString and localizedFormat (key at argument 0, table at argument 1) and, in
 * `findHelpers`, repeatedly makes a helper of any function whose parameter reaches a helper's key,
 * until a pass adds nothing. `checkCalls` follows each remaining key argument through `follow` to
 * literals; fields met on the way are gathered and checked last by `checkFields`. The constructor
 * runs these steps in this order, since each step reads what the one before collected.
 */
#pragma once
// Test support: follows message keys through the source code to the
// tables they are looked up in, for the test that every key has a text.
//
// A key reaches a table through MessageTables::localizedString or
// localizedFormat, either written there or passed on: through helpers
// (alertKey, showNamingError, a lambda `tip(key)`, ...), returned by a key
// function (checkKey, descriptionKey), held in a member (m_messageKey) or
// carried in a field (a table of buttons, a problem record). KeyScan
// finds the helpers itself, follows each path to the literal keys, and
// reports every look-up it cannot follow, so that a new path is taught here
// instead of passing unchecked. Included by tests only.

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qor::testing_messages {

struct SourceFile {
    std::string name;
    // Files sharing a stem (a header and its source) share member assignments, constants and the
    // scope of helpers.
    std::string stem; // the name without its extension
    // Blanking writes spaces over comments, keeping the length and every newline, so all offsets
    // stored by the scan are offsets into this text.
    std::string code; // comments blanked out, literals kept
    // A header that declares a function makes that function a helper seen from every file (see
    // scopeOf).
    bool header = false;
};

inline bool identChar(char c)
{
    // The cast keeps bytes above 127 from reaching isalnum as negative values, which it does not
    // accept.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

inline std::string trim(std::string_view s)
{
    // An empty or all-space input gives an empty string.
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

// Past a string or character literal that starts at i (raw strings too).
inline size_t skipLiteral(const std::string& s, size_t i)
{
    // A quote right after 'R' opens a raw string; its delimiter is the text between the quote and
    // '(', so R"x(a)x" ends at the text )x" and the returned index is just past it. Without an end
    // the rest of the text counts as the literal.
    if (s[i] == '"' && i > 0 && s[i - 1] == 'R') {
        const size_t open = s.find('(', i);
        const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
        const size_t end = s.find(close, open);
        return end == std::string::npos ? s.size() : end + close.size();
    }
    const char quote = s[i];
    size_t j = i + 1;
    // A backslash skips the character after it, so an escaped quote does not end the literal.
    while (j < s.size() && s[j] != quote)
        j += s[j] == '\\' ? 2 : 1;
    // An unterminated literal ends at the end of the text instead of past it.
    return std::min(j + 1, s.size());
}

inline std::string stripComments(const std::string& in)
{
    std::string out = in;
    for (size_t i = 0; i < in.size();) {
        // A quote right after a digit is a digit separator (1'000), not the start of a character
        // literal.
        if (in[i] == '"' ||
            (in[i] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(in[i - 1]))))) {
            i = skipLiteral(in, i);
        } else if (in.compare(i, 2, "//") == 0) {
            while (i < in.size() && in[i] != '\n')
                out[i++] = ' ';
        } else if (in.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(in.size(), in.find("*/", i + 2) + 2);
            for (; i < end; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// The index of the bracket that closes the one at `open`.
inline size_t matching(const std::string& s, size_t open)
{
    // All three bracket kinds share one depth counter and literals are skipped; for "f(a[1])" with
    // open at 1 the result is 6. An unclosed bracket gives s.size().
    int depth = 0;
    for (size_t i = open; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && --depth == 0)
            return i;
        ++i;
    }
    return s.size();
}

// The arguments between two brackets, split at the commas of their own
// level (template argument lists count as a level).
inline std::vector<std::string> splitArgs(const std::string& s, size_t begin, size_t end)
{
    std::vector<std::string> out;
    int depth = 0, angle = 0;
    size_t start = begin;
    for (size_t i = begin; i < end;) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if (c == '<' && i > 0 && (identChar(s[i - 1]) || s[i - 1] == ':'))
            ++angle;
        else if (c == '>' && angle > 0 && s[i - 1] != '-')
            --angle;
        else if (c == ',' && depth == 0 && angle == 0) {
            out.push_back(trim(std::string_view(s).substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    std::string last = trim(std::string_view(s).substr(start, end - start));
    // An empty range gives no arguments at all, yet "a," gives two: "a" and "".
    if (!last.empty() || !out.empty())
        out.push_back(last);
    return out;
}

inline bool isLiteral(const std::string& e)
{
    // Only an expression that starts and ends with a double quote counts; `table::kX` or `u8"x"`
    // do not.
    return e.size() >= 2 && e.front() == '"' && e.back() == '"';
}

inline std::string literalText(const std::string& e)
{
    std::string out;
    for (size_t i = 1; i + 1 < e.size(); ++i)
        out += e[i] == '\\' && i + 2 < e.size() ? e[++i] : e[i];
    return out;
}

// The last identifier of an expression or a declaration.
inline std::string lastIdent(const std::string& s)
{
    // Trailing non-identifier characters are skipped first: "const char* key" gives "key", "foo()"
    // gives "foo", and "f(x)" gives "x".
    size_t e = s.size();
    while (e > 0 && !identChar(s[e - 1]))
        --e;
    size_t b = e;
    while (b > 0 && identChar(s[b - 1]))
        --b;
    return s.substr(b, e - b);
}

// The field an expression reads (`info.tooltipKey`, `modeInfo(m)->key`),
// or "".
inline std::string fieldOf(const std::string& e)
{
    // Spaces, quotes and '?' mean an operator expression, a literal or a ternary, none of which is
    // a plain field read.
    if (e.find_first_of(" \"'?") != std::string::npos)
        return {};
    const size_t dot = e.rfind('.');
    const size_t arrow = e.rfind("->");
    size_t start = std::string::npos;
    if (dot != std::string::npos)
        start = dot + 1;
    // Whichever of '.' or '->' comes last picks the field, so `modeInfo(m)->key` gives "key".
    if (arrow != std::string::npos && (start == std::string::npos || arrow + 2 > start))
        start = arrow + 2;
    if (start == std::string::npos || start >= e.size())
        return {};
    const std::string field = e.substr(start);
    // A trailing call like `a.f()` leaves "f()", which is not all identifier characters, so it
    // gives "".
    return std::all_of(field.begin(), field.end(), identChar) ? field : std::string();
}

// An argument that declares a parameter ("const char* key") rather than
// passing a value: the "call" is a declaration.
inline bool declaresParameter(const std::string& arg)
{
    // Looks for a space with an identifier, '>' or pointer and reference marks before it and an
    // identifier after it: in "const char* key" the space before "key" follows '*' then 'r', so it
    // declares; "a + b" and "x" do not.
    for (size_t i = 1; i + 1 < arg.size(); ++i) {
        if (!std::isspace(static_cast<unsigned char>(arg[i])))
            continue;
        size_t b = i;
        while (b > 0 && (arg[b - 1] == '*' || arg[b - 1] == '&'))
            --b;
        size_t n = i;
        while (n < arg.size() && std::isspace(static_cast<unsigned char>(arg[n])))
            ++n;
        if (b > 0 && n < arg.size() && (identChar(arg[b - 1]) || arg[b - 1] == '>') && identChar(arg[n]))
            return true;
    }
    return false;
}

// A function or named lambda; bodyBegin and bodyEnd are the offsets of its '{' and matching '}' in
// file->code, and each parameter is kept as its last identifier with any default value cut off.
struct Def {
    const SourceFile* file;
    std::string name;
    std::vector<std::string> params;
    size_t bodyBegin, bodyEnd;
    // Lambdas stay local to their file and are never followed through their return statements.
    bool lambda;
    // Matches the whole expression only, so "key" finds a parameter but "key.c_str()" gives -1.
    int paramIndex(const std::string& expr) const
    {
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i] == expr)
                return static_cast<int>(i);
        return -1;
    }
};

// A call site; pos is the offset of the name, args the trimmed argument texts, and enclosing the
// innermost definition of the same file around it, or nullptr at file scope.
struct Call {
    const SourceFile* file;
    size_t pos;
    std::string name;
    std::vector<std::string> args;
    const Def* enclosing;
};

// Words that can stand before '(' without being a call, and whose '(' followed by '{' must not be
// taken for a function body.
inline const std::set<std::string> kNotCalls = {"if",       "for",     "while",    "switch",        "return",
                                                "sizeof",   "catch",   "decltype", "static_assert", "alignof",
                                                "noexcept", "defined", "operator"};

// Every definition (functions and named lambdas) and call of one file.
inline void parse(const SourceFile& f, std::deque<Def>& defs, std::vector<Call>& calls)
{
    const std::string& s = f.code;
    std::vector<Def> mine;
    std::vector<Call> myCalls;
    // Skips qualifiers and a trailing return type after ')' and returns the offset of the body's
    // '{', or npos when a ';' or anything else follows: `f(x) const override {` is a definition
    // and `f(x);` is not.
    auto bodyAfter = [&s](size_t i) -> size_t { // the '{' of a body after a parameter list
        for (;;) {
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
                ++i;
            size_t w = i;
            while (w < s.size() && identChar(s[w]))
                ++w;
            const std::string word = s.substr(i, w - i);
            if (word == "const" || word == "override" || word == "noexcept" || word == "final" ||
                word == "mutable") {
                i = w;
            } else if (s.compare(i, 2, "->") == 0) {
                // A trailing return type is skipped up to the body or whatever ends the
                // declaration.
                while (i < s.size() && s[i] != '{' && s[i] != ';' && s[i] != ')' && s[i] != ',')
                    ++i;
            } else {
                return i < s.size() && s[i] == '{' ? i : std::string::npos;
            }
        }
    };
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i);
            continue;
        }
        if (c == '[') {
            // auto name = [captures](params) { body }
            size_t b = i;
            while (b > 0 && std::isspace(static_cast<unsigned char>(s[b - 1])))
                --b;
            const size_t close = matching(s, i);
            size_t open = close + 1;
            while (open < s.size() && std::isspace(static_cast<unsigned char>(s[open])))
                ++open;
            // Only `= [captures](` is a named lambda; a lambda passed straight as an argument or
            // without a parameter list is not a definition.
            if (b > 0 && s[b - 1] == '=' && open < s.size() && s[open] == '(') {
                const std::string before =
                    trim(std::string_view(s).substr(b > 64 ? b - 64 : 0, b - 1 - (b > 64 ? b - 64 : 0)));
                const size_t paramsEnd = matching(s, open);
                const size_t body = bodyAfter(paramsEnd + 1);
                // "auto " must appear in that window, and "auto x" is the shortest text that can
                // hold it, hence the size check.
                if (before.size() > 5 && before.find("auto ") != std::string::npos &&
                    body != std::string::npos) {
                    Def d{&f, lastIdent(before), {}, body, matching(s, body), true};
                    for (const std::string& p : splitArgs(s, open + 1, paramsEnd))
                        d.params.push_back(lastIdent(trim(p.substr(0, p.find('=')))));
                    mine.push_back(d);
                }
            }
            // Steps one character only, so calls inside the captures and the lambda's body are
            // still scanned.
            ++i;
            continue;
        }
        // Only the first character of an identifier starts a word.
        if (!identChar(c) || (i > 0 && identChar(s[i - 1]))) {
            ++i;
            continue;
        }
        size_t w = i;
        while (w < s.size() && identChar(s[w]))
            ++w;
        size_t open = w;
        while (open < s.size() && std::isspace(static_cast<unsigned char>(s[open])))
            ++open;
        const std::string name = s.substr(i, w - i);
        // A name not followed by '(' is not a call, and a word starting with a digit is a number.
        if (open >= s.size() || s[open] != '(' || kNotCalls.count(name) ||
            std::isdigit(static_cast<unsigned char>(c))) {
            i = w;
            continue;
        }
        const size_t close = matching(s, open);
        std::vector<std::string> args = splitArgs(s, open + 1, close);
        // A name with a parameter list followed by a body is a definition, whose arguments become
        // its parameters.
        const size_t body = bodyAfter(close + 1);
        if (body != std::string::npos) {
            Def d{&f, name, {}, body, matching(s, body), false};
            for (const std::string& p : args)
                d.params.push_back(lastIdent(trim(p.substr(0, p.find('=')))));
            mine.push_back(d);
        } else if (std::none_of(args.begin(), args.end(), declaresParameter)) {
            myCalls.push_back({&f, i, name, std::move(args), nullptr});
        }
        // Resumes right after the name, so calls nested in the arguments are found too.
        i = w;
    }
    // A deque: the calls point at definitions that must not move.
    const size_t first = defs.size();
    for (const Def& d : mine)
        defs.push_back(d);
    for (Call& call : myCalls) {
        // Only this file's definitions are searched, and the smallest body around the call wins,
        // so a call inside a lambda inside a function gets the lambda.
        for (size_t d = first; d < defs.size(); ++d) {
            const Def& def = defs[d];
            if (def.bodyBegin < call.pos && call.pos < def.bodyEnd &&
                (!call.enclosing ||
                 def.bodyEnd - def.bodyBegin < call.enclosing->bodyEnd - call.enclosing->bodyBegin))
                call.enclosing = &def;
        }
        calls.push_back(std::move(call));
    }
}

// Where a name is assigned: `name = expr;` (after '.', '->' or at the start
// of a statement), with the definition around it.
struct Assignment {
    // The trimmed text between '=' and the next ';'; pos is the offset of the assigned name.
    std::string expr;
    size_t pos;
};
inline std::vector<Assignment> assignmentsTo(const std::string& s, const std::string& name, bool field)
{
    std::vector<Assignment> out;
    // With field set, only `.name =` or `->name =` count; otherwise only a bare name, which
    // includes declarations such as `const char* key = "X";`.
    for (size_t i = s.find(name); i != std::string::npos; i = s.find(name, i + 1)) {
        // Only whole-word matches count.
        if ((i > 0 && identChar(s[i - 1])) || (i + name.size() < s.size() && identChar(s[i + name.size()])))
            continue;
        const bool member = (i > 0 && s[i - 1] == '.') || (i > 1 && s.compare(i - 2, 2, "->") == 0);
        if (field != member)
            continue;
        size_t e = i + name.size();
        while (e < s.size() && s[e] == ' ')
            ++e;
        // Compound assignments and comparisons are rejected, since the first non-space character
        // after the name must be a single '='.
        if (e + 1 >= s.size() || s[e] != '=' || s[e + 1] == '=')
            continue;
        // Without a following ';' the expression runs to the end of the text.
        const size_t end = s.find(';', e);
        out.push_back({trim(std::string_view(s).substr(e + 1, end - e - 1)), i});
    }
    return out;
}

// The expressions of every `return expr;` of a body.
inline std::vector<std::string> returnsIn(const std::string& s, size_t begin, size_t end)
{
    std::vector<std::string> out;
    // Every whole-word "return" starting inside the range counts, including those of lambdas
    // nested in the body.
    for (size_t i = s.find("return", begin); i != std::string::npos && i < end; i = s.find("return", i + 6)) {
        if ((i > 0 && identChar(s[i - 1])) || identChar(s[i + 6]))
            continue;
        // A bare `return;` gives an empty expression.
        out.push_back(trim(std::string_view(s).substr(i + 6, s.find(';', i) - i - 6)));
    }
    return out;
}

// `a ? b : c` at the top level of an expression: {b, c}; else {}.
inline std::vector<std::string> ternaryBranches(const std::string& e)
{
    // Brackets nest and literals are skipped, so a '?' or ':' inside them is ignored; `ok ? "A" :
    // "B"` gives {"\"A\"", "\"B\""}.
    int depth = 0;
    size_t q = std::string::npos;
    for (size_t i = 0; i < e.size();) {
        if (e[i] == '"' || e[i] == '\'') {
            i = skipLiteral(e, i);
            continue;
        }
        if (e[i] == '(' || e[i] == '[' || e[i] == '{')
            ++depth;
        else if (e[i] == ')' || e[i] == ']' || e[i] == '}')
            --depth;
        else if (depth == 0 && e[i] == '?' && q == std::string::npos)
            q = i;
        else if (depth == 0 && e[i] == ':' && q != std::string::npos && e.compare(i, 2, "::") != 0 &&
                 (i == 0 || e[i - 1] != ':'))
            return {trim(e.substr(q + 1, i - q - 1)), trim(e.substr(i + 1))};
        ++i;
    }
    return {};
}

// A function whose argument at keyIndex is looked up as a key, with a fixed table or one named by
// the argument at tableIndex.
struct Helper {
    std::string name;
    const SourceFile* file; // nullptr: seen from every file
    // The position of the key among the call's arguments.
    int keyIndex;
    std::string table; // or, when empty, the argument at tableIndex names it
    // -1 for a fixed table; for a found helper it is the index of the parameter through which its
    // callers pass the table.
    int tableIndex;
};

// where names the file and the call, then each step taken with " <- ", or the constant with " = ".
struct KeyUse {
    std::string table, key, where;
};

// Does all of its work in the constructor; a test reads keys and unexplained afterwards.
class KeyScan {
public:
    // Only a reference to the files is kept, and definitions and calls point into them, so the
    // vector must outlive the scan.
    explicit KeyScan(const std::vector<SourceFile>& files) : m_files(files)
    {
        for (const SourceFile& f : files) {
            parse(f, m_defs, m_calls);
            collectConstants(f);
        }
        // The two seeds take the key at argument 0 and the table at argument 1 and are seen from
        // every file.
        m_helpers.push_back({"localizedString", nullptr, 0, "", 1});
        m_helpers.push_back({"localizedFormat", nullptr, 0, "", 1});
        findHelpers();
        checkCalls();
        checkFields();
    }

    // Every literal key reached, with its table and the path that led to it.
    std::vector<KeyUse> keys;
    // One line per look-up that could not be followed to literals, with the reason.
    std::vector<std::string> unexplained;
    // The seeds and every helper found, by name.
    std::set<std::string> helperNames() const
    {
        std::set<std::string> out;
        for (const Helper& h : m_helpers)
            out.insert(h.name);
        return out;
    }

private:
    // Records `kName = "literal"` under "stem:kName" for its file and under the bare name, where a
    // later file with the same name overwrites an earlier one.
    void collectConstants(const SourceFile& f)
    {
        const std::string& s = f.code;
        for (size_t i = 0; i + 2 < s.size(); ++i) {
            // A constant is a word starting with 'k' and a capital letter.
            if (s[i] != 'k' || !std::isupper(static_cast<unsigned char>(s[i + 1])) ||
                (i > 0 && identChar(s[i - 1])))
                continue;
            size_t w = i;
            while (w < s.size() && identChar(s[w]))
                ++w;
            size_t e = w;
            while (e < s.size() && s[e] == ' ')
                ++e;
            // Array declarations written `kName[]` are not recorded.
            if (s.compare(e, 2, "[]") == 0)
                continue;
            // The value runs to the first ';' or ','.
            if (e + 1 < s.size() && s[e] == '=' && s[e + 1] != '=') {
                const std::string value =
                    trim(std::string_view(s).substr(e + 1, s.find_first_of(";,", e) - e - 1));
                // Only literal values are recorded; `kA = kB` is not.
                if (isLiteral(value))
                    m_constants[f.stem + ":" + s.substr(i, w - i)] = m_constants[s.substr(i, w - i)] =
                        literalText(value);
            }
        }
    }

    // A helper bound to this very file wins at once; otherwise the last helper seen from every
    // file or from a file of the same stem is used, and nullptr when none matches.
    const Helper* helperFor(const std::string& name, const SourceFile* file) const
    {
        const Helper* global = nullptr;
        for (const Helper& h : m_helpers) {
            if (h.name != name)
                continue;
            if (h.file == file)
                return &h;
            if (!h.file || h.file->stem == file->stem)
                global = &h;
        }
        return global;
    }

    // The table a call of a helper looks its key up in: fixed, named by an
    // argument, or passed on from the caller's own parameter (`passed`).
    std::string tableOf(const Helper& h, const Call& c, int& passed) const
    {
        passed = -1;
        if (!h.table.empty())
            return h.table;
        // A tableIndex of -1, or one beyond the arguments, gives no table.
        if (h.tableIndex < 0 || static_cast<size_t>(h.tableIndex) >= c.args.size())
            return {};
        const std::string& arg = c.args[static_cast<size_t>(h.tableIndex)];
        if (arg.rfind("table::k", 0) == 0)
            return arg.substr(8); // table::kError names "Error"
        // Otherwise, when the argument is a parameter of the calling function, its index goes out
        // in `passed` so that function can become a helper whose own callers name the table.
        if (c.enclosing)
            passed = c.enclosing->paramIndex(arg);
        return {};
    }

    std::optional<std::string> constant(const std::string& name, const SourceFile& file) const
    {
        // Qualification is dropped up to the last ':', so `Menu::kTitle` is looked up as kTitle,
        // first for this file's stem and then under the bare name from any file.
        const std::string bare = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
        if (auto it = m_constants.find(file.stem + ":" + bare); it != m_constants.end())
            return it->second;
        if (auto it = m_constants.find(bare); it != m_constants.end())
            return it->second;
        return std::nullopt;
    }

    // A function whose parameter reaches a helper's key becomes a helper.
    void findHelpers()
    {
        // Repeats until a whole pass adds neither a helper nor a table to a key field; both only
        // grow, so the loop ends.
        for (bool changed = true; changed;) {
            changed = false;
            for (const Call& c : m_calls) {
                const Helper* h = helperFor(c.name, c.file);
                // A call at file scope has no parameters to pass on, and one with too few
                // arguments has no key.
                if (!h || static_cast<size_t>(h->keyIndex) >= c.args.size() || !c.enclosing)
                    continue;
                const Def& d = *c.enclosing;
                const std::string key = c.args[static_cast<size_t>(h->keyIndex)];
                int passed = -1;
                const std::string table = tableOf(*h, c, passed);
                if (table.empty() && passed < 0)
                    continue;
                // A field that carries keys: its assignments from a parameter
                // make helpers too (below).
                if (const std::string field = fieldOf(key); !field.empty() && !table.empty())
                    changed |= m_keyFields[field].insert(table).second;
                const int index = d.paramIndex(key);
                if (index < 0)
                    continue;
                // Example: `void alertKey(const char* key) { localizedString(key, table::kError);
                // }` makes alertKey a helper with key 0 and table "Error".
                changed |= addHelper({d.name, scopeOf(d), index, table, passed});
            }
            // A function that assigns one of its parameters to a key field, such as `r.key =
            // key;`, becomes a helper for every table of that field.
            for (const auto& [field, tables] : m_keyFields)
                for (const Def& d : m_defs)
                    for (const Assignment& a : assignmentsTo(d.file->code, field, true))
                        if (a.pos > d.bodyBegin && a.pos < d.bodyEnd && d.paramIndex(a.expr) >= 0)
                            for (const std::string& table : tables)
                                changed |= addHelper({d.name, scopeOf(d), d.paramIndex(a.expr), table, -1});
        }
    }

    const SourceFile* scopeOf(const Def& d) const
    {
        // A lambda is seen only in its own file.
        if (d.lambda)
            return d.file;
        // Declared in its own header: seen wherever that header is.
        for (const SourceFile& f : m_files)
            if (f.header && f.stem == d.file->stem && f.code.find(d.name + "(") != std::string::npos)
                return nullptr;
        return d.file;
    }

    const Def* enclosingDef(const SourceFile& f, size_t pos) const
    {
        // The innermost definition of file f around pos, found over all definitions, or nullptr at
        // file scope.
        const Def* best = nullptr;
        for (const Def& d : m_defs)
            if (d.file == &f && d.bodyBegin < pos && pos < d.bodyEnd &&
                (!best || d.bodyEnd - d.bodyBegin < best->bodyEnd - best->bodyBegin))
                best = &d;
        return best;
    }

    bool addHelper(const Helper& h)
    {
        // A helper with the same name, file and key index is a duplicate even when its table
        // differs, so the first table found stays; the result feeds the change flag of
        // findHelpers.
        for (const Helper& known : m_helpers)
            if (known.name == h.name && known.file == h.file && known.keyIndex == h.keyIndex)
                return false;
        m_helpers.push_back(h);
        return true;
    }

    void checkCalls()
    {
        // Runs after findHelpers, so every call of every helper found is checked.
        for (const Call& c : m_calls) {
            const Helper* h = helperFor(c.name, c.file);
            if (!h || static_cast<size_t>(h->keyIndex) >= c.args.size())
                continue;
            const std::string key = c.args[static_cast<size_t>(h->keyIndex)];
            int passed = -1;
            const std::string table = tableOf(*h, c, passed);
            // Such a function is a helper, and its own callers are checked instead.
            if (c.enclosing && c.enclosing->paramIndex(key) >= 0)
                continue; // the caller is a helper itself
            // For example "menu.cpp: alertKey(kTitle)".
            const std::string where = c.file->name + ": " + c.name + "(" + key + ")";
            if (table.empty()) {
                // Only a call with neither a table nor a table passed in through a parameter is
                // reported.
                if (passed < 0)
                    unexplained.push_back(where + ": no table");
                continue;
            }
            follow(key, table, *c.file, where, 0, c.enclosing);
        }
    }

    // Follows one key expression to its literal keys.
    void follow(const std::string& e, const std::string& table, const SourceFile& file,
                const std::string& where, int depth, const Def* scope = nullptr)
    {
        // Each step adds one to depth, so at most five levels are followed; this also stops a
        // value that leads back to itself.
        if (depth > 4) {
            unexplained.push_back(where + ": too deep");
            return;
        }
        if (isLiteral(e)) {
            // An empty literal is not a key and is not recorded.
            if (!literalText(e).empty())
                keys.push_back({table, literalText(e), where});
            return;
        }
        if (e == "{}" || e == "std::string()" || e == "nullptr")
            return; // no key: nothing is looked up
        // Each branch is followed with the same table, so `ok ? "A" : "B"` yields both keys.
        if (auto branches = ternaryBranches(e); !branches.empty()) {
            for (const std::string& b : branches)
                follow(b, table, file, where, depth + 1, scope);
            return;
        }
        const std::string last = lastIdent(e);
        // A whole expression of the form kName is read from the recorded constants.
        if (last == e && e.size() > 1 && e[0] == 'k' && std::isupper(static_cast<unsigned char>(e[1]))) {
            if (auto value = constant(e, file))
                keys.push_back({table, *value, where + " = " + e});
            else
                unexplained.push_back(where + ": constant " + e + " not found");
            return;
        }
        // A member is followed through its bare assignments in every file of the same stem; no
        // scope is passed on, so locals in those values are not followed.
        if (last == e && e.rfind("m_", 0) == 0) {
            bool any = false;
            for (const SourceFile& f : m_files)
                if (f.stem == file.stem)
                    for (const Assignment& a : assignmentsTo(f.code, e, false)) {
                        any = true;
                        follow(a.expr, table, f, where + " <- " + e, depth + 1);
                    }
            if (!any)
                unexplained.push_back(where + ": nothing assigns " + e);
            return;
        }
        if (!e.empty() && e.back() == ')') {
            const size_t open = e.find('(');
            const std::string name = lastIdent(e.substr(0, open));
            // A string wrapper is unwrapped and its argument followed: `std::string(kTitle)`
            // follows kTitle.
            if (name == "string" || name == "string_view" || name == "c_str") {
                follow(trim(e.substr(open + 1, e.size() - open - 2)), table, file, where, depth + 1, scope);
                return;
            }
            bool any = false;
            // Otherwise every non-lambda definition of that name counts, overloads included, and
            // each of its return expressions is followed in that definition's scope.
            for (const Def& d : m_defs)
                if (d.name == name && !d.lambda)
                    for (const std::string& r : returnsIn(d.file->code, d.bodyBegin, d.bodyEnd)) {
                        any = true;
                        follow(r, table, *d.file, where + " <- " + name + "()", depth + 1, &d);
                    }
            if (!any)
                unexplained.push_back(where + ": no definition of " + name + " returns a key");
            return;
        }
        if (const std::string field = fieldOf(e); !field.empty()) {
            // The field's values are followed later by checkFields with every table collected for
            // it.
            m_keyFields[field].insert(table);
            return; // checked with the field's values
        }
        // A bare name inside a function is a local: each assignment to it within that body is
        // followed.
        if (last == e && scope) {
            // A local variable: what it is given in its function.
            bool any = false;
            for (const Assignment& a : assignmentsTo(file.code, e, false))
                if (a.pos > scope->bodyBegin && a.pos < scope->bodyEnd) {
                    any = true;
                    follow(a.expr, table, file, where + " <- " + e, depth + 1, scope);
                }
            if (any)
                return;
        }
        unexplained.push_back(where + ": cannot follow " + e);
    }

    // The values of each key-carrying field: its assignments and the
    // aggregate tables of the structures that have it.
    void checkFields()
    {
        // Runs after checkCalls, so fields found by follow are included along with those from
        // findHelpers.
        for (const auto& [field, tables] : m_keyFields) {
            struct Value {
                std::string expr;
                const SourceFile* file;
                const Def* scope;
            };
            std::vector<Value> values;
            bool assigned = false;
            for (const SourceFile& f : m_files) {
                for (const Assignment& a : assignmentsTo(f.code, field, true)) {
                    assigned = true;
                    const Def* scope = enclosingDef(f, a.pos);
                    if (!scope || scope->paramIndex(a.expr) < 0) // a parameter: its function is a helper
                        values.push_back({a.expr, &f, scope});
                }
                for (auto& v : aggregateValues(f, field))
                    values.push_back({v, &f, nullptr});
            }
            // A field assigned only from parameters, and with no aggregate values, is not
            // reported.
            if (values.empty() && !assigned)
                unexplained.push_back("field " + field + ": no values found");
            // Every value is followed once for each table the field carries.
            for (const std::string& table : tables)
                for (const Value& v : values)
                    follow(v.expr, table, *v.file, v.file->name + ": ." + field, 0, v.scope);
        }
    }

    // In every `struct NAME { ... F ... };` of the sources, F's position
    // among the data members; then, in the brace initialisers that follow a
    // mention of NAME, the literal at that position of every group with
    // that many members.
    std::vector<std::string> aggregateValues(const SourceFile& file, const std::string& field) const
    {
        std::vector<std::string> out;
        for (const SourceFile& f : m_files) {
            const std::string& s = f.code;
            // Only `struct NAME {` with nothing but spaces between name and brace is read; `struct
            // X : Base {` and forward declarations are skipped.
            for (size_t i = s.find("struct "); i != std::string::npos; i = s.find("struct ", i + 7)) {
                size_t n = i + 7;
                while (n < s.size() && identChar(s[n]))
                    ++n;
                const std::string name = s.substr(i + 7, n - i - 7);
                size_t brace = n;
                while (brace < s.size() && s[brace] == ' ')
                    ++brace;
                if (name.empty() || brace >= s.size() || s[brace] != '{')
                    continue;
                const size_t end = matching(s, brace);
                std::vector<std::string> members;
                size_t start = brace + 1;
                // Brace and parenthesis groups are skipped whole, so `int a{3};` is one member and
                // semicolons inside them do not split members.
                for (size_t k = brace + 1; k < end; ++k) {
                    if (s[k] == '{' || s[k] == '(') {
                        k = matching(s, k);
                        continue;
                    }
                    if (s[k] != ';')
                        continue;
                    const std::string stmt = trim(std::string_view(s).substr(start, k - start));
                    start = k + 1;
                    // Members with a '(' and static, using or friend lines are left out, so the
                    // index counts data members only.
                    if (stmt.find('(') != std::string::npos || stmt.rfind("static", 0) == 0 ||
                        stmt.rfind("using", 0) == 0 || stmt.rfind("friend", 0) == 0)
                        continue;
                    const std::string decl = trim(stmt.substr(0, stmt.find_first_of("={")));
                    members.push_back(lastIdent(decl));
                }
                const auto at = std::find(members.begin(), members.end(), field);
                if (at == members.end())
                    continue;
                const size_t index = static_cast<size_t>(at - members.begin());
                // For `struct B { const char* label; const char* key; };` and field "key", index 1
                // of 2 members is searched for in this file's initialisers.
                collectInitialisers(file, name, members.size(), index, out);
            }
        }
        return out;
    }

    static void collectInitialisers(const SourceFile& f, const std::string& name, size_t count, size_t index,
                                    std::vector<std::string>& out)
    {
        const std::string& s = f.code;
        // A brace group with exactly count arguments gives its literal at index; nested groups are
        // searched too, so each row of `{ {"a", "A"}, {"b", "B"} }` counts.
        std::function<void(size_t)> group = [&](size_t open) {
            const size_t close = matching(s, open);
            const std::vector<std::string> args = splitArgs(s, open + 1, close);
            if (args.size() == count && isLiteral(args[index]))
                out.push_back(args[index]);
            for (size_t k = open + 1; k < close; ++k) {
                if (s[k] == '"') {
                    // Literals are skipped so braces inside them are not taken as groups.
                    k = skipLiteral(s, k) - 1;
                } else if (s[k] == '{') {
                    group(k);
                    k = matching(s, k);
                }
            }
        };
        for (size_t i = s.find(name); i != std::string::npos; i = s.find(name, i + 1)) {
            if ((i > 0 && identChar(s[i - 1])) || identChar(s[i + name.size()]))
                continue;
            // A whole-word mention of NAME counts only when a single '=' follows before the next
            // ';', as in `const B kButtons[] = { ... };`, and only a '{' right after it starts the
            // search.
            const size_t eq = s.find('=', i);
            const size_t semi = s.find(';', i);
            if (eq == std::string::npos || eq > semi || s[eq + 1] == '=')
                continue;
            size_t open = eq + 1;
            while (open < s.size() && std::isspace(static_cast<unsigned char>(s[open])))
                ++open;
            if (open < s.size() && s[open] == '{')
                group(open);
        }
    }

    const std::vector<SourceFile>& m_files;
    // A deque because calls and field values keep pointers to definitions, which must not move as
    // more files are parsed.
    std::deque<Def> m_defs;
    std::vector<Call> m_calls;
    // Keys are "stem:kName" and bare "kName".
    std::map<std::string, std::string> m_constants;
    // The two seeds first, then helpers in the order found; it only grows.
    std::vector<Helper> m_helpers;
    // Each key-carrying field with the tables it is looked up in; filled by findHelpers and
    // follow, read by checkFields.
    std::map<std::string, std::set<std::string>> m_keyFields;
};

} // namespace qor::testing_messages
