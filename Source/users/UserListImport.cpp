/*
 * Imports a list of readers from text converted from Mac Roman. The text is split into lines at
 * every CR or LF. Each line holds a name, a password and a class, split by the delimiter, with
 * leading blanks and delimiters trimmed from each field. parseUserList rejects the whole list at
 * the first bad line. importText then checks that every new name can become a folder, and only
 * then creates or updates readers one by one: it asks before replacing an existing reader, stores
 * passwords, and writes the classes once at the end. The Outcome counts added, replaced and
 * skipped readers, and complete is cleared when the run stops or the classes are not saved.
 */
#include "users/UserListImport.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/Classes.h"
#include "users/QorAdmin.h"
#include "users/QorEncryption.h"
#include "users/UsersUtils.h"

#include <memory>

namespace qor {

namespace {

// A list larger than this is no list of readers.
constexpr size_t kMaxListBytes = 16u << 20;

// Leading blanks, then leading delimiters, twice over; trailing blanks stay.
std::string_view cleanField(std::string_view field, char delimiter)
{
    // Narrows the view past every leading copy of c; nothing is copied.
    auto drop = [&field](char c) {
        size_t n = 0;
        while (n < field.size() && field[n] == c)
            ++n;
        field.remove_prefix(n);
    };
    // Two rounds handle interleaved blanks and delimiters: with ';', " ; ;x" becomes "x", while "
    // ; ; ;x" keeps " ;x".
    for (int round = 0; round < 2; ++round) {
        drop(' ');
        drop(delimiter);
    }
    return field;
}

std::string missingDelimiterKey(char delimiter)
{
    return delimiter == kTabDelimiter ? "MissingTabErr" : "MissingSemiColonErr";
}

std::string missingSecondDelimiterKey(char delimiter)
{
    return delimiter == kTabDelimiter ? "MissingTabAfterNameErr" : "MissingSemiColonAfterNameErr";
}

// Parses one line (without its terminator); "" or the fault's key.
std::string parseLine(std::string_view line, char delimiter, UserListLine& out)
{
    // Lines too long are refused before any search.
    if (line.size() >= kMaxImportLine)
        return "ImportLineLengthErr";
    // "Ann;pw;Owls" gives first 3 and second 6: the name is "Ann", the password is the 2 bytes
    // from 4 ("pw"), and the class is everything after 6, so only the class field can hold further
    // delimiters.
    size_t first = line.find(delimiter);
    if (first == std::string_view::npos)
        return missingDelimiterKey(delimiter);
    size_t second = line.find(delimiter, first + 1);
    if (second == std::string_view::npos)
        return missingSecondDelimiterKey(delimiter);
    // The fields are trimmed first and converted to UTF-8 afterwards.
    out.name = macRomanToUtf8(cleanField(line.substr(0, first), delimiter));
    out.password = macRomanToUtf8(cleanField(line.substr(first + 1, second - first - 1), delimiter));
    out.className = macRomanToUtf8(cleanField(line.substr(second + 1), delimiter));
    return {};
}

// Matched ignoring case, so "ADMIN" in a list counts as the administrator too.
bool isAdminName(std::string_view name)
{
    return equalIgnoringCase(name, kAdminUserName);
}

// A class that is empty or kImportNone means the reader joins no class.
bool hasClass(const UserListLine& line)
{
    return !line.className.empty() && line.className != kImportNone;
}

void showError(const std::string& text)
{
    QorAlert::message(text, kAlertOK, kSeverityCritical);
}

} // namespace

UserListParse parseUserList(std::string_view macRoman, char delimiter)
{
    UserListParse result;
    // On a fault, the lines parsed so far are dropped so none can be imported, and the 0-based
    // index becomes a 1-based line number.
    auto fail = [&result](const std::string& key, size_t lineIndex) {
        result.lines.clear();
        result.errorKey = key;
        result.errorLine = static_cast<int>(lineIndex + 1);
        return result;
    };
    if (macRoman.empty())
        return fail(missingDelimiterKey(delimiter), 0); // no line is no reader either
    size_t start = 0;
    size_t index = 0;
    while (start < macRoman.size()) {
        size_t end = macRoman.find_first_of("\n\r", start);
        const bool last = end == std::string_view::npos;
        std::string_view line = macRoman.substr(start, last ? std::string_view::npos : end - start);
        UserListLine parsed;
        if (std::string key = parseLine(line, delimiter, parsed); !key.empty())
            return fail(key, index);
        result.lines.push_back(std::move(parsed));
        ++index;
        // A final terminator ends the loop without an empty last line, because start then equals
        // the size.
        if (last)
            break;
        start = end + 1;
    }
    return result;
}

// Resets replace-all, reads at most kMaxListBytes, and on failure logs the error, shows it and
// returns an Outcome as constructed.
UserListImporter::Outcome UserListImporter::importFile(const std::string& path, char delimiter)
{
    m_bReplaceAll = false;
    std::string bytes;
    int rc = fs::readFile(path, bytes, kMaxListBytes);
    if (rc != fs::kNoErr) {
        logLine("The user list " + path + " could not be read (" + std::to_string(rc) + ")");
        QorAlert::displayOSErr(rc, rc == fs::kFileNotFound ? 260 : 256);
        return {};
    }
    return importText(bytes, delimiter);
}

// Once replace-all has been chosen, later existing readers in this run are replaced without
// asking; answer 3 sets it, 1 replaces only this one, and any other answer skips.
UserListImporter::Answer UserListImporter::askReplace(const std::string& user)
{
    if (m_bReplaceAll)
        return Answer::Replace;
    switch (QorAlert::message(localizedFormat("ImportUserExists", table::kError, {user}), kAlertReplace,
                              kSeverityWarning)) {
    case 1:
        return Answer::Replace;
    case 3:
        m_bReplaceAll = true;
        return Answer::Replace;
    default:
        return Answer::Skip;
    }
}

UserListImporter::Outcome UserListImporter::importText(std::string_view macRoman, char delimiter)
{
    // Cleared so that a replace-all from an earlier run never applies to this list.
    m_bReplaceAll = false;
    Outcome outcome;
    const UserListParse parse = parseUserList(macRoman, delimiter);
    if (!parse.ok()) {
        logLine("The user list stops at line " + std::to_string(parse.errorLine) + ": " + parse.errorKey);
        showError(MessageTables::localizedString(parse.errorKey, table::kError));
        return outcome;
    }
    // Every new name must be able to become a folder before anyone is added.
    for (const auto& line : parse.lines) {
        // Blank names, the administrator and existing readers create no folder, so only new names
        // are checked here.
        if (line.name.empty() || isAdminName(line.name) || m_admin.doesUserExist(line.name))
            continue;
        if (UsersUtils::checkUserName(line.name) != NameProblem::None) {
            showError(localizedFormat("UserNameInvalid", table::kError, {line.name}));
            return outcome;
        }
    }

    // The class file is read only when the first line with a class appears, so a list without
    // classes never reads or writes it.
    std::unique_ptr<Classes> classes;
    bool classesChanged = false;
    bool adminSkipped = false;
    // Set before the loop; a stop clears complete, but the counts so far and the readers already
    // made stay.
    outcome.imported = true;
    outcome.complete = true;
    for (const auto& line : parse.lines) {
        if (line.name.empty())
            continue;
        // The administrator's password and class are never the list's.
        if (isAdminName(line.name)) {
            adminSkipped = true;
            ++outcome.skipped;
            continue;
        }
        // For an existing reader, the name that existingUserName returns is used for the question
        // and every later step.
        const std::optional<std::string> existing = m_admin.existingUserName(line.name);
        if (existing && askReplace(*existing) == Answer::Skip) {
            ++outcome.skipped;
            continue;
        }
        const std::string user = existing ? *existing : line.name;
        // Only new readers get a folder; a failure stops the import at this line.
        if (!existing && !m_admin.createDirectoryForUser(user)) {
            showError(localizedFormat("ImportStopped", table::kError, {user}));
            outcome.complete = false;
            break;
        }
        // kImportNone leaves the password as it is; any other value, an empty one included, is
        // stored in its stored form.
        if (line.password != kImportNone) {
            auto stored = QorEncryption::storedFormOfTyped(line.password);
            if (!stored || !m_admin.setPassword(*stored, user)) {
                // A new reader without the password meant for it could be
                // claimed by anyone: it goes again.
                if (!existing)
                    m_admin.deleteTheUser(user);
                showError(localizedFormat("ImportStopped", table::kError, {user}));
                outcome.complete = false;
                break;
            }
        }
        if (hasClass(line)) {
            if (!classes) {
                classes = std::make_unique<Classes>(m_admin);
                classes->init();
            }
            // A class is created at its first mention, and every later line naming it adds to it.
            if (!classes->isDuplicateClass(line.className))
                classes->addClass(line.className);
            classes->addUser(user, line.className);
            classesChanged = true;
        }
        // An existing reader counts as replaced, a new one as added.
        ++(existing ? outcome.replaced : outcome.added);
    }
    // classes is never null here, since classesChanged is only set after it is made; a failed
    // write marks the import incomplete, but the readers stay.
    if (classesChanged && !classes->updateClasses()) {
        outcome.complete = false;
        showError(MessageTables::localizedString("ClassesNotSaved", table::kError));
    }
    // One note after the whole run, however many administrator lines the list had.
    if (adminSkipped)
        QorAlert::message(MessageTables::localizedString("ImportAdminSkipped", table::kError), kAlertOK,
                          kSeverityInformational);
    return outcome;
}

} // namespace qor
