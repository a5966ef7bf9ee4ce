#include "drills/DrillFiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "text/QorFile.h"

#include <optional>

namespace qor {

bool drillTextSetFolderPath(const std::string& externalFolder, std::string_view setName, std::string& out)
{
    out.clear();
    if (externalFolder.empty() || !isValidName(setName, kDrillSetNameField))
        return false;
    out = fs::joinPath(fs::joinPath(externalFolder, kDrillTextFolderName), setName) + "/";
    return true;
}

bool DrillFiles::getFolderPath(const std::string& externalFolder, std::string_view setName, std::string& out)
{
    if (!drillTextSetFolderPath(externalFolder, setName, out))
        return false;
    if (fs::isFolder(out))
        return true;
    std::optional<std::string> real = DrillTextSets(externalFolder).realName(setName);
    if (!real || !drillTextSetFolderPath(externalFolder, *real, out)) {
        out.clear();
        return false;
    }
    return true;
}

int DrillFiles::getParentRef(const std::string& externalFolder, std::string& out)
{
    out.clear();
    if (externalFolder.empty())
        return fs::kUnresolvedFolder;
    std::string root = QorCat::kindFolder(externalFolder, kDrillTextFolderName);
    if (!fs::isFolder(root))
        return fs::kFolderNotFound;
    out = root;
    return fs::kNoErr;
}

namespace {

// The path of a text of an existing set folder: the exact spelling when it
// exists, else the listed one that equals it ignoring letter case.
std::string textPath(const std::string& folder, std::string_view textName)
{
    std::string exact = folder + std::string(textName) + kDrillTextExt;
    if (fs::isPlainFile(exact))
        return exact;
    QorCat texts;
    texts.generateFileList(folder, "txt", true);
    return texts.refForName(textName).value_or(std::string());
}

}  // namespace

TextBuffer DrillFiles::getDrillTextBySetName(const std::string& externalFolder, std::string_view setName,
                                             std::string_view fileName)
{
    std::string folder;
    if (!isValidName(fileName) || !getFolderPath(externalFolder, setName, folder))
        return {};
    std::string_view stem = fileName;
    std::string_view ext(kDrillTextExt);
    if (stem.size() > ext.size() && equalIgnoringCase(stem.substr(stem.size() - ext.size()), ext))
        stem.remove_suffix(ext.size());
    // A link planted in a shared set could show any file the reader may
    // read, and a pipe could hold the drill: the catalogue never lists
    // either, and a drill never reads one.
    const std::string exact = folder + std::string(stem) + kDrillTextExt;
    std::string path = textPath(folder, stem);
    if (path.empty())
        path = fs::exists(exact) ? exact : folder + std::string(fileName);  // the loader says it cannot be found
    if (fs::isLink(path) || (fs::exists(path) && !fs::isPlainFile(path))) {
        QorFile::showReadFailure(fs::kNotAFile);
        return {};
    }
    return QorFile::loadFileFromPath(path);
}

int DrillFiles::saveDrillTextFile(const std::string& externalFolder, std::string_view setName,
                                  std::string_view textName, std::string_view bytes)
{
    if (!isValidName(textName, kDrillTextNameField) || !isValidName(std::string(textName) + kDrillTextExt))
        return fs::kBadName;
    std::string folder;
    if (!getFolderPath(externalFolder, setName, folder))
        return fs::kFolderNotFound;
    std::string path = textPath(folder, textName);
    if (path.empty())
        path = folder + std::string(textName) + kDrillTextExt;
    // A write renames over whatever is there: never over a link or a
    // special file.
    if (fs::isLink(path) || (fs::exists(path) && !fs::isPlainFile(path)))
        return fs::kNotAFile;
    return fs::writeFileAtomic(path, bytes, fs::kFileMode);
}

DrillTextSets::DrillTextSets(const std::string& externalFolder)
{
    if (!externalFolder.empty())
        generateDirectoryList(kindFolder(externalFolder, kDrillTextFolderName));
}

DrillFilesList::DrillFilesList(std::string setName, const std::string& externalFolder)
    : m_setName(std::move(setName))
{
    std::string folder;
    if (DrillFiles::getFolderPath(externalFolder, m_setName, folder))
        generateFileList(folder, "txt", true);
}

}  // namespace qor
