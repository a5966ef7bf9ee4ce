#pragma once
// Importing a list of readers: a Mac OS Roman text file with one reader a
// line, "name;password;class" (or the three fields separated by tabs).
//
// A line ends at a line feed or a carriage return, each of them: a
// carriage return and a line feed end a line and then an empty one. The
// text after the last line end is a line when it is not empty. A line has
// fewer than 256 characters and at least two delimiters; the class is the
// rest of the line after the second, further delimiters included. Each
// field loses its leading blanks and delimiters (blanks, delimiters,
// blanks, delimiters); trailing blanks stay. A password or class of
// exactly "none" leaves the reader without (an existing reader keeps what
// it has); so does an empty class.
//
// The whole file is parsed and every name checked before any reader is
// added, so a bad line adds nobody.

#include <string>
#include <string_view>
#include <vector>

namespace qor {

class QorAdmin;

struct UserListLine {
    std::string name;      // UTF-8, cleaned
    std::string password;  // UTF-8, cleaned; "none": no password
    std::string className; // UTF-8, cleaned; "none" or empty: no class
    friend bool operator==(const UserListLine&, const UserListLine&) = default;
};

struct UserListParse {
    std::vector<UserListLine> lines;
    // The "Error" key of the first fault ("" when every line parsed), and
    // its line, counted from 1.
    std::string errorKey;
    int errorLine = 0;
    bool ok() const { return errorKey.empty(); }
};

// The longest line taken is one shorter than this.
inline constexpr size_t kMaxImportLine = 256;
inline constexpr char kSemicolonDelimiter = ';';
inline constexpr char kTabDelimiter = '\t';
// The word that stands for no password or no class.
inline constexpr const char* kImportNone = "none";

// Parses the bytes of a list. An empty list is a fault (the missing
// delimiter), as is any line without its two delimiters.
UserListParse parseUserList(std::string_view macRoman, char delimiter);

// The import itself: parses, checks the names, then adds the readers in
// file order, asking Replace / Do Not Replace / Replace All for a reader
// that exists. Every message goes through QorAlert.
class UserListImporter {
public:
    struct Outcome {
        int added = 0;         // new readers
        int replaced = 0;      // existing readers given the line's password and class
        int skipped = 0;       // Do Not Replace, and lines for the administrator
        bool imported = false; // the list parsed and the readers were gone through
        bool complete = false; // ... and every one of them was stored
    };

    explicit UserListImporter(QorAdmin& admin) : m_admin(admin) {}

    // Reads a file and imports it; a file that cannot be read shows the
    // platform's error and imports nothing.
    Outcome importFile(const std::string& path, char delimiter);
    // Imports a list's bytes. "Replace All" lasts for this import only.
    Outcome importText(std::string_view macRoman, char delimiter);

    // Set by "Replace All" during the import run last.
    bool replaceAll() const { return m_bReplaceAll; }

private:
    enum class Answer { Replace, Skip };
    Answer askReplace(const std::string& user);

    QorAdmin& m_admin;
    bool m_bReplaceAll = false;
};

} // namespace qor
