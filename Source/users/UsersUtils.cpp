#include "users/UsersUtils.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "users/QorAdmin.h"

namespace qor {

namespace {

// A name as the case-blind comparison sees it: its characters folded.
std::u32string caselessKey(std::string_view name)
{
    std::u32string key;
    size_t pos = 0;
    while (pos < name.size())
        key.push_back(foldCase(decodeUtf8(name, pos)));
    return key;
}

}  // namespace

ReaderNames::ReaderNames(std::vector<std::string> folders) : m_names(std::move(folders))
{
    for (size_t i = 0; i < m_names.size(); ++i) {
        m_exact.emplace(m_names[i], i);
        m_caseless.emplace(caselessKey(m_names[i]), i);  // keeps the first
    }
}

std::optional<ReaderNames> ReaderNames::list(const std::string& usersFolder)
{
    auto folders = UsersUtils::readerFolders(usersFolder);
    if (!folders)
        return std::nullopt;
    return ReaderNames(std::move(*folders));
}

std::optional<std::string> ReaderNames::find(std::string_view typed) const
{
    if (!UsersUtils::isReaderEntryName(typed))
        return std::nullopt;
    if (auto it = m_exact.find(std::string(typed)); it != m_exact.end())
        return m_names[it->second];
    if (auto it = m_caseless.find(caselessKey(typed)); it != m_caseless.end())
        return m_names[it->second];
    return std::nullopt;
}

NameProblem UsersUtils::checkUserName(std::string_view utf8Name)
{
    return checkName(utf8Name, kUserNameField);
}

bool UsersUtils::isReaderEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::optional<std::vector<std::string>> UsersUtils::readerFolders(const std::string& usersFolder)
{
    std::vector<fs::Entry> entries;
    if (usersFolder.empty() || fs::listFolder(usersFolder, entries) != fs::kNoErr)
        return std::nullopt;
    std::vector<std::string> names;
    for (auto& e : entries)
        if (e.type == fs::EntryType::Folder && isReaderEntryName(e.name))
            names.push_back(std::move(e.name));
    return names;
}

std::optional<std::string> UsersUtils::findExistingUser(const std::string& usersFolder,
                                                        std::string_view typed)
{
    if (!isReaderEntryName(typed))
        return std::nullopt;
    auto readers = ReaderNames::list(usersFolder);
    if (!readers)
        return std::nullopt;
    return readers->find(typed);
}

std::optional<std::vector<std::string>> UsersUtils::getUserListFromType(int type, bool includeAdmin,
                                                                       const QorAdmin& admin)
{
    std::string users = admin.usersFolder();
    auto folders = readerFolders(users);
    if (!folders)
        return std::nullopt;
    const char* required = nullptr;
    switch (type) {
    case kUsersWithPassword: required = kPasswordFileName; break;
    case kLoggedOnUsers: required = kLockFileName; break;
    case kUsersWithScores: required = kScoreFileName; break;
    default: break;
    }
    std::vector<std::string> out;
    for (auto& name : *folders) {
        if (!includeAdmin && equalIgnoringCase(name, kAdminUserName))
            continue;
        if (required && !fs::exists(fs::joinPath(fs::joinPath(users, name), required)))
            continue;
        out.push_back(std::move(name));
    }
    return out;
}

std::optional<std::vector<std::string>> UsersUtils::getUserListFromType(int type, bool includeAdmin)
{
    return getUserListFromType(type, includeAdmin, QorAdmin::instance());
}

bool UsersUtils::removeAllUsersFromDisk(QorAdmin& admin)
{
    auto users = getUserListFromType(kAllUsers, false, admin);
    if (!users)
        return false;
    bool ok = true;
    for (const auto& name : *users)
        ok = admin.deleteTheUser(name) && ok;
    return ok;
}

bool UsersUtils::removeAllUsersFromDisk()
{
    return removeAllUsersFromDisk(QorAdmin::instance());
}

}  // namespace qor
