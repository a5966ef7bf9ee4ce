/*
 * Holds the table of set kinds and the disk operations on the sets of one kind. Each kind's sets
 * live in its own folder under the external folder, either as files with the set suffix or as
 * folders. catalogueOf() lists them. SetStorage creates, duplicates and removes sets, reporting
 * file-system status codes that callers turn into alerts.
 */
#include "sets/SetKinds.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/NameRule.h"

namespace qor {

namespace {

// One row per kind: id, display name, folder, whether sets are files, and the error key used when
// a created name already exists.
const SetKind kKinds[] = {
    {SetKindId::CompTest, "Comprehension Test", kTestsFolderName, false, "CompTestSetExists"},
    {SetKindId::DrillText, "Drill Text", kDrillTextFolderName, false, "DuplicateDrillTextSet"},
    {SetKindId::Drill, "Drill", kDrillsFolderName, true, "DrillSetExists"},
    {SetKindId::CustomOptions, "Custom Options", kCustomOptionsFolderName, true, "DuplicatOptionSetName"},
    {SetKindId::Course, "Course", kCoursesFolderName, false, "DuplicateSetName"},
};

} // namespace

const SetKind& setKind(SetKindId id)
{
    for (const SetKind& k : kKinds)
        if (k.id == id)
            return k;
    // An id missing from the table falls back to the first kind, so a caller always gets a
    // reference to a static entry.
    return kKinds[0];
}

QorCat catalogueOf(const SetKind& kind, const std::string& externalFolder)
{
    QorCat cat;
    std::string folder = QorCat::kindFolder(externalFolder, kind.folderName);
    // File kinds list only files with the set suffix, while other kinds list the subfolders.
    if (kind.fileKind)
        cat.generateFileList(folder, kSetFileSuffix, true);
    else
        cat.generateDirectoryList(folder);
    return cat;
}

SetStorage::SetStorage(const SetKind& kind, std::string externalFolder)
    : m_kind(kind), m_external(std::move(externalFolder))
{
}

std::string SetStorage::parentFolder() const
{
    return QorCat::kindFolder(m_external, m_kind.folderName);
}

bool SetStorage::nameAllowed(std::string_view name) const
{
    if (!isValidName(name))
        return false;
    // The file name with its ".db" must fit the file system too.
    return !m_kind.fileKind || isValidName(std::string(name) + "." + kSetFileSuffix);
}

std::string SetStorage::setPath(std::string_view name) const
{
    if (!nameAllowed(name))
        return {};
    // An existing set's own reference is preferred, and a path is built only for new names. A name
    // that is not allowed gives an empty path.
    if (auto ref = catalogue().refForName(name))
        return *ref;
    std::string file(name);
    if (m_kind.fileKind)
        file += std::string(".") + kSetFileSuffix;
    return fs::joinPath(parentFolder(), file);
}

int SetStorage::create(std::string_view name) const
{
    // The checks run in a fixed order (parent folder, name, duplicate), so a missing folder is
    // reported even when the name is also bad.
    if (!fs::isFolder(parentFolder()))
        return fs::kFolderNotFound;
    if (!nameAllowed(name))
        return fs::kBadName;
    if (catalogue().isDuplicate(name))
        return fs::kDuplicateName;
    std::string path = setPath(name);
    return m_kind.fileKind ? fs::createFile(path) : fs::makeFolder(path);
}

int SetStorage::duplicate(std::string_view from, std::string_view to) const
{
    auto source = catalogue().refForName(from);
    if (!source)
        return fs::kFileNotFound;
    // The target is first created empty, which also checks its name and duplicates, and the source
    // is then copied onto it.
    if (int rc = create(to); rc != fs::kNoErr)
        return rc;
    std::string target = setPath(to);
    bool ok =
        m_kind.fileKind ? ObjUtils::copyFileFrom(*source, target) : ObjUtils::copyFolderFrom(*source, target);
    if (ok)
        return fs::kNoErr;
    // A copy cut short (a full disk) is no set: what was made of it goes.
    if (m_kind.fileKind ? fs::removeFile(target) != fs::kNoErr : !ObjUtils::removeFolder(target, false))
        logLine("The copy " + target + " of a set failed and could not be removed");
    return fs::kIoError;
}

int SetStorage::remove(std::string_view name) const
{
    if (ObjUtils::readOnlyName(name))
        return fs::kAccessDenied;
    if (!nameAllowed(name))
        return fs::kBadName;
    auto ref = catalogue().refForName(name);
    if (!ref)
        return fs::kFileNotFound;
    if (m_kind.fileKind)
        return fs::removeFile(*ref);
    // Folder removal reports only success or failure, so any failure becomes a generic I/O error.
    return ObjUtils::removeFolder(*ref, false) ? fs::kNoErr : fs::kIoError;
}

} // namespace qor
