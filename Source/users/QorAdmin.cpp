/*
 * Maps reader names onto folders under the external folder's "Users", and keeps each reader's
 * password file and logon lock there. It also answers score questions for the current reader. The
 * path builders turn a typed name into a path, using the spelling the folder already has and
 * refusing a link or file standing where a reader folder belongs; the file operations that follow
 * treat an empty path as a refusal. setTheUser moves the current name and the flock-held lock from
 * one reader to the next, and deleteLockFile or logoff gives the lock up. Score methods need
 * setScoreStore and a current name, otherwise they return false or 0.
 */
#include "users/QorAdmin.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "shell/QorDebug.h"
#include "users/GlobalOptions.h"
#include "users/QorEncryption.h"
#include "users/UsersUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qor {

namespace {

// Adds the slash that callers append names to; an empty path stays empty, so usersFolder can still
// tell that there is no external folder.
std::string withSlash(std::string p)
{
    if (!p.empty() && p.back() != '/')
        p.push_back('/');
    return p;
}

// A file name inside a reader's folder: one component, never "." or "..".
bool isFileName(std::string_view file)
{
    // Rejects anything that could leave the reader's folder, such as "a/b" or "..", and any
    // embedded zero byte, which would cut the path short once it is passed on as a C string.
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos &&
           file.find('\0') == std::string_view::npos;
}

// Compares the device and inode of the held descriptor with whatever the name points at now. lstat
// is used rather than stat, so a link put at the path never counts as the same file; if either
// call fails the answer is false.
bool sameFile(int fd, const std::string& path)
{
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace

QorAdmin& QorAdmin::instance()
{
    static QorAdmin admin;
    // This is set on every call, so only the shared object routes the debug log into its reader's
    // folder; objects built with a constructor never do.
    admin.m_bProcessWide = true;
    return admin;
}

// m_external stays empty, so externalFolder asks ObjUtils at each use and follows any change of
// the external path.
QorAdmin::QorAdmin() : m_edition(QorVersion::qorVersion()) {}

QorAdmin::QorAdmin(std::string externalFolder, int edition)
    : m_external(std::move(externalFolder)), m_edition(edition)
{
}

QorAdmin::~QorAdmin()
{
    // The file stays: the lock it stands for ends with the logon, not with
    // this object. Only the descriptor goes.
    releaseLock();
}

std::string QorAdmin::externalFolder() const
{
    return withSlash(m_external.empty() ? ObjUtils::externalPath() : m_external);
}

std::string QorAdmin::usersFolder() const
{
    std::string ext = externalFolder();
    // An empty or root external folder gives no "Users" path at all, so every path builder returns
    // empty and each caller refuses.
    if (ext.empty() || ext == "/")
        return {};
    return ext + kUsersFolderName + "/";
}

std::string QorAdmin::userFolderPath(std::string_view user) const
{
    std::string users = usersFolder();
    if (users.empty() || !UsersUtils::isReaderEntryName(user))
        return {};
    // The look-up ignores case: typing "bob" when the folder is "Bob" gives "Users/Bob/" rather
    // than a second folder.
    if (auto existing = UsersUtils::findExistingUser(users, user))
        return users + *existing + "/";
    // No reader of that name: the place is free, or taken by something
    // that is no reader folder (a link planted there, a file), which no
    // reader's files ever go through.
    std::string place = users + std::string(user);
    if (fs::exists(place) && !fs::isRealFolder(place))
        return {};
    return place + "/";
}

std::string QorAdmin::userFilePath(std::string_view file, std::string_view user) const
{
    if (!isFileName(file))
        return {};
    std::string folder = userFolderPath(user);
    return folder.empty() ? std::string() : folder + std::string(file);
}

// --- users and folders ---------------------------------------------------------------------

bool QorAdmin::usersDirectoryExists() const
{
    std::string users = usersFolder();
    return !users.empty() && fs::isFolder(users);
}

bool QorAdmin::createUsersDirectory()
{
    // Checked first so that an existing "Users" folder never raises the alert.
    if (usersDirectoryExists())
        return true;
    std::string users = usersFolder();
    if (!users.empty() && fs::makeFolder(users) == fs::kNoErr)
        return true;
    QorAlert::message(MessageTables::localizedString("UserDirectoryCreateErr", table::kError),
                      kAlertOK, kSeverityCritical);
    return false;
}

bool QorAdmin::createUserDirectory(const std::string& path)
{
    // A reader folder is a folder itself: a link there is refused like
    // any other thing in the way.
    if (fs::isRealFolder(path))
        return true;
    if (fs::makeFolder(path) == fs::kNoErr)
        return true;
    QorAlert::message(formatMessage("The directory \"%s\" could not be created.", {path}), kAlertOK,
                      kSeverityCritical);
    return false;
}

std::optional<std::string> QorAdmin::existingUserName(std::string_view typed) const
{
    std::string users = usersFolder();
    if (users.empty())
        return std::nullopt;
    return UsersUtils::findExistingUser(users, typed);
}

bool QorAdmin::doesUserExist(std::string_view user) const
{
    return existingUserName(user).has_value();
}

bool QorAdmin::createDirectoryForUser(std::string_view user)
{
    if (doesUserExist(user))
        return true;
    // An existing reader returns true above without this check, so the name rule only applies to
    // folders about to be made.
    NameProblem problem = UsersUtils::checkUserName(user);
    if (problem != NameProblem::None) {
        logLine("No reader folder for the name \"" + std::string(user) + "\": it " + describe(problem));
        return false;
    }
    if (!usersDirectoryExists())
        return false;
    // Built from the name as typed, since no folder of that name in any letter case exists yet.
    std::string path = usersFolder() + std::string(user);
    if (fs::exists(path) && !fs::isRealFolder(path)) {
        logLine("No reader folder for the name \"" + std::string(user) + "\": something else stands there");
        return false;
    }
    return createUserDirectory(path);
}

bool QorAdmin::getDirectoryPath(std::string& out, std::string_view user)
{
    out.clear();
    // Makes the folder when it is missing, then resolves the name again so that out carries the
    // folder's own spelling.
    if (!usersDirectoryExists() || !createDirectoryForUser(user))
        return false;
    out = userFolderPath(user);
    return !out.empty();
}

bool QorAdmin::doesFileExist(std::string_view file, std::string_view user) const
{
    std::string path = userFilePath(file, user);
    return !path.empty() && fs::exists(path);
}

bool QorAdmin::setTheUser(std::string_view user)
{
    if (!usersDirectoryExists() || !createDirectoryForUser(user))
        return false;
    auto name = existingUserName(user);
    if (!name)
        return false;
    // The old lock is dropped only once the new reader's folder is known to exist, so a refused
    // name leaves the current name and lock as they were.
    if (!mUserName.empty())
        deleteLockFile(mUserName);
    setCstrUserName(*name);
    if (m_bProcessWide)
        QorDebug::setReaderFolder(userFolderPath(*name));
    // A lock that cannot be made is only logged: the lock is advisory, so the logon still
    // succeeds.
    if (!setLockForUser(*name))
        logLine("The logon lock of \"" + *name + "\" could not be created");
    m_bCurrentUserValid = true;
    return true;
}

void QorAdmin::setCstrUserName(std::string_view user)
{
    mUserName = std::string(user);
    // Characters without a Mac OS Roman form are lost. The result is cut to one byte short of the
    // field, leaving room for a terminating zero.
    m_cUserName = utf8ToMacRomanLossy(user);
    if (m_cUserName.size() > UsersUtils::kUserNameField - 1)
        m_cUserName.resize(UsersUtils::kUserNameField - 1);
}

bool QorAdmin::isAdmin() const
{
    // In edition 1 every reader is an administrator; in other editions only the name "Admin", in
    // any letter case, is.
    return m_edition == 1 || equalIgnoringCase(mUserName, kAdminUserName);
}

bool QorAdmin::deleteTheUser(std::string_view user)
{
    // Checked on the typed name and again on the resolved spelling, so neither "admin" nor a
    // folder spelt "ADMIN" can be removed.
    if (!UsersUtils::isReaderEntryName(user) || equalIgnoringCase(user, kAdminUserName))
        return false;
    auto name = existingUserName(user);
    if (!name || equalIgnoringCase(*name, kAdminUserName))
        return false;
    std::string folder = usersFolder() + *name;
    // Closes our own lock descriptor first when it lies in that folder, so this process does not
    // keep holding a lock on the removed folder.
    if (m_lockFd >= 0 && m_lockPath == folder + "/" + kLockFileName)
        releaseLock();
    return ObjUtils::removeFolder(folder, false);
}

void QorAdmin::deleteFile(std::string_view file, std::string_view user)
{
    // The lock file goes through deleteLockFile, so a live lock held by another process is
    // respected.
    if (file == kLockFileName) {
        deleteLockFile(user);
        return;
    }
    std::string path = userFilePath(file, user);
    if (!path.empty())
        fs::removeFile(path);
}

// --- passwords -------------------------------------------------------------------------------

bool QorAdmin::setPassword(std::string_view stored, std::string_view user)
{
    std::string folder;
    if (!getDirectoryPath(folder, user))
        return false;
    // Cuts the form at its first zero byte and caps its length before passwordFileBytes builds the
    // file contents; an empty form still yields a single zero byte, as the tests show.
    std::string_view form = stored.substr(0, stored.find('\0'));
    form = form.substr(0, QorEncryption::kMaxPasswordBytes);
    // The atomic replace means a crash part-way through leaves the old password in place, never a
    // truncated file.
    return fs::writeFileAtomic(folder + kPasswordFileName, QorEncryption::passwordFileBytes(form),
                               fs::kFileMode) == fs::kNoErr;
}

PasswordRead QorAdmin::getPassword(std::string& stored, std::string_view user) const
{
    stored.clear();
    std::string path = userFilePath(kPasswordFileName, user);
    if (path.empty())
        return PasswordRead::None;
    // Never a link, and nothing that could make the logon wait.
    int fd = fs::openForReading(path, fs::Links::Refuse);
    if (fd < 0) {
        // Only a missing file means there is no password. Any other failure to open, such as a
        // folder or a link at the name, counts as Unreadable, so no logon proceeds on it.
        if (fd == fs::kFileNotFound)
            return PasswordRead::None;
        logLine("The password file " + path + " could not be opened (" + std::to_string(fd) + ")");
        return PasswordRead::Unreadable;
    }
    // Never more than the first 255 bytes.
    char buf[QorEncryption::kMaxPasswordFileBytes];
    size_t got = 0;
    // Loops because read may return fewer bytes than asked. EINTR retries, end of file stops the
    // loop, and the buffer size bounds the total: a 5000-byte file yields 255 bytes.
    while (got < sizeof buf) {
        ssize_t r = ::read(fd, buf + got, sizeof buf - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            ::close(fd);
            return PasswordRead::Unreadable;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    // An empty file counts as Unreadable, not as the empty password, since an empty password is
    // still stored as one zero byte.
    if (!QorEncryption::storedFormFromFile(std::string_view(buf, got), stored)) {
        logLine("The password file " + path + " is empty");
        return PasswordRead::Unreadable;
    }
    return PasswordRead::Read;
}

bool QorAdmin::doesPasswordExistForUser(std::string_view user) const
{
    return doesFileExist(kPasswordFileName, user);
}

// --- locks -----------------------------------------------------------------------------------

void QorAdmin::releaseLock()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);  // closing the only descriptor ends the flock
    m_lockFd = -1;
    m_lockPath.clear();
}

bool QorAdmin::setLockForUser(std::string_view user)
{
    std::string path = userFilePath(kLockFileName, user);
    // The lock is made only inside a reader folder that already exists; this method never creates
    // the folder.
    if (path.empty() || !fs::isFolder(fs::folderPart(path)))
        return false;
    // Any earlier lock is dropped first, so this object holds at most one lock descriptor.
    releaseLock();
    // O_NOFOLLOW refuses a link at the name, O_NONBLOCK keeps a named pipe from blocking the open,
    // and O_CLOEXEC keeps child processes from inheriting the descriptor and its flock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, fs::kFileMode);
    if (fd < 0)
        return false;
    struct stat st;
    // A pipe or device that the non-blocking open let through is refused here, before any flock.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        logLine("The logon lock " + path + " is no plain file");
        return false;
    }
    ::fchmod(fd, fs::kFileMode);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another process holds this very file; it stays theirs.
        ::close(fd);
        logLine("The logon lock " + path + " is held by another process");
        // Returns true anyway: the file exists, which is all isLockedUser checks, but this process
        // holds no flock and m_lockFd stays -1.
        return true;
    }
    m_lockFd = fd;
    m_lockPath = path;
    return true;
}

bool QorAdmin::isLockedUser(std::string_view user) const
{
    return doesFileExist(kLockFileName, user);
}

LockState QorAdmin::lockState(std::string_view user) const
{
    std::string path = userFilePath(kLockFileName, user);
    if (path.empty() || !fs::exists(path))
        return LockState::None;
    // Own needs both the same path and the same inode, so a file another process put there after
    // ours was removed counts as theirs.
    if (m_lockFd >= 0 && m_lockPath == path && sameFile(m_lockFd, path))
        return LockState::Own;
    int fd = fs::openForReading(path, fs::Links::Refuse);
    // A lock file that cannot be opened (a link, no permission) is reported as held.
    if (fd < 0)
        return LockState::Live;
    LockState state = LockState::Live;
    // A shared non-blocking flock succeeds only when no process holds the exclusive one; it is
    // released at once, so the test leaves nothing held.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        state = LockState::Stale;
    }
    ::close(fd);
    return state;
}

void QorAdmin::deleteLockFile(std::string_view user)
{
    std::string path = userFilePath(kLockFileName, user);
    if (path.empty())
        return;
    bool current = !mUserName.empty() && equalIgnoringCase(user, mUserName);
    if (m_lockFd >= 0 && m_lockPath == path) {
        // Our own lock; a file another process has put in its place since
        // stays, as it stands for that process's logon.
        if (sameFile(m_lockFd, path))
            fs::removeFile(path);
        releaseLock();
        return;
    }
    // For the current reader with no lock of our own, a live lock belongs to another logon and
    // stays; a stale one is removed.
    if (current && m_lockFd < 0 && lockState(user) == LockState::Live)
        return;  // the current reader's lock held by another process's logon
    fs::removeFile(path);
}

void QorAdmin::removeLockFile(std::string_view user)
{
    std::string path = userFilePath(kLockFileName, user);
    if (path.empty())
        return;
    // Removes the file whoever holds it; our descriptor is closed only when it belongs to this
    // path.
    fs::removeFile(path);
    if (m_lockFd >= 0 && m_lockPath == path)
        releaseLock();
}

void QorAdmin::logoff()
{
    // The name and m_bCurrentUserValid are kept; only the lock goes.
    if (!mUserName.empty())
        deleteLockFile(mUserName);
}

// --- the current reader's scores --------------------------------------------------------------

GlobalOptions& QorAdmin::site() const
{
    // Falls back to the global options when no site has been set.
    return m_site ? *m_site : GlobalOptions::instance();
}

bool QorAdmin::isValidScore(const ScoreRecord& score)
{
    return qor::isValidScore(score, site().brsValues());
}

bool QorAdmin::testTaken(std::string_view story, std::string_view set)
{
    if (!m_scores || mUserName.empty())
        return false;
    // Looks only at the current reader's records; sameStory decides what counts as a match.
    for (const auto& s : m_scores->scores(mUserName))
        if (sameStory(s, story, set))
            return true;
    return false;
}

bool QorAdmin::isValidFromPartial(std::string_view text, std::string_view set)
{
    if (!m_scores || mUserName.empty())
        return false;
    BrsRequirements brs = site().brsValues();
    // A score matches when its normalized set name equals the given set and its normalized name
    // contains the text. It must also pass the site's BRS requirements.
    const std::string_view part = scoreName(text);
    for (const auto& s : m_scores->scores(mUserName))
        if (scoreName(s.setName) == scoreName(set) && scoreName(s.name).find(part) != std::string_view::npos &&
            qor::isValidScore(s, brs))
            return true;
    return false;
}

bool QorAdmin::lastScoreValid()
{
    if (!m_scores || mUserName.empty())
        return false;
    auto all = m_scores->scores(mUserName);
    // Uses the last record in the order the store returns them; an empty history gives false.
    return !all.empty() && isValidScore(all.back());
}

bool QorAdmin::logScore(ScoreRecord score)
{
    if (!m_scores || mUserName.empty())
        return false;
    const Clock& clock = m_clock ? *m_clock : SystemClock::instance();
    // The time is always stamped here, overriding any value the caller set; a clock set with
    // setClock makes it predictable.
    score.seconds = clock.secondsSince2001();
    // Each text field is normalized through scoreName before it is stored, the same form the
    // queries compare against.
    for (std::string* name : {&score.name, &score.setName, &score.optionSet, &score.option})
        *name = std::string(scoreName(*name));
    return m_scores->addScore(mUserName, score);
}

bool QorAdmin::logSelfScorePercent(int percent, int speed, std::string_view set, std::string_view story)
{
    // Apart from the options, the only difference from logForcedScorePercent is the final flag:
    // true here and false there.
    return logScore({speed, percent, 0.0, std::string(story), std::string(set), {}, {}, true});
}

bool QorAdmin::logForcedScorePercent(int percent, int speed, std::string_view set,
                                     std::string_view story, std::string_view optionSet,
                                     std::string_view option)
{
    return logScore({speed, percent, 0.0, std::string(story), std::string(set),
                     std::string(optionSet), std::string(option), false});
}

int QorAdmin::getCurrentBRS()
{
    return getCurrentBRSFromUser(mUserName);
}

int QorAdmin::getCurrentBRSFromUser(std::string_view user)
{
    // With no store or no name the answer is 0, and the store is not asked.
    if (!m_scores || user.empty())
        return 0;
    return m_scores->currentBRS(std::string(user));
}

}  // namespace qor
