/*
 * Holds one options record for the process and moves it to and from the options file in the user
 * folder. The folder comes from a callback and counts only when it names an existing folder;
 * without one, loads return false and saves return kFolderNotFound. A speed of 0 marks a record
 * never initialised. setOptions validates and saves at once, while holdOptions only validates and
 * leaves saveOptionsFile for later.
 */
#include "display/CurrentOptions.h"

#include "base/Files.h"
#include "base/Log.h"
#include "display/StandardOptions.h"
#include "shell/QorAlert.h"


namespace qor {

namespace {

// Reads at most `limit` bytes of a file; false when it cannot be read (a
// pipe or a device is refused, never waited on).
bool readHead(const std::string& path, size_t limit, std::string& out)
{
    return fs::readFilePrefix(path, out, limit) == fs::kNoErr;
}

}  // namespace

CurrentOptions& CurrentOptions::instance()
{
    // Allocated once and never deleted, so no destructor runs at exit.
    static CurrentOptions* holder = new CurrentOptions;
    return *holder;
}

std::string CurrentOptions::userFolder() const
{
    if (!m_userFolder)
        return {};
    std::string folder = m_userFolder();
    if (folder.empty() || !fs::isFolder(folder))
        return {};
    return folder;
}

std::string CurrentOptions::optionsFilePath() const
{
    std::string folder = userFolder();
    return folder.empty() ? std::string() : fs::joinPath(folder, kOptionsFileName);
}

void CurrentOptions::getOptions(OptionsRecord& out)
{
    // Speed 0 marks a record never initialised, so the defaults are filled and written; the save's
    // status is not checked here.
    if (m_optRec.speed == 0) {
        StandardOptions::defaultWindowOptions(m_optRec);
        saveOptionsFile();
    }
    out = m_optRec;
}

int CurrentOptions::setOptions(const OptionsRecord& rec)
{
    m_optRec = rec;
    validateOptions(m_optRec);
    return saveOptionsFile();
}

void CurrentOptions::holdOptions(const OptionsRecord& rec)
{
    m_optRec = rec;
    validateOptions(m_optRec);
}

bool CurrentOptions::loadOptionsFile()
{
    // Defaults come first, so a failed load leaves them in force rather than an earlier reader's
    // record.
    StandardOptions::defaultWindowOptions(m_optRec);
    std::string path = optionsFilePath();
    if (path.empty())
        return false;
    // With no file, the defaults are written, and the result is whether that save worked.
    if (!fs::exists(path) && !fs::isLink(path))
        return saveOptionsFile() == fs::kNoErr;

    std::string bytes;
    OptionsRecord stored;
    // At most kOptionsRecordSize bytes are read; an unreadable or undecodable file gives the
    // defaults and stays on disk unchanged.
    if (!readHead(path, kOptionsRecordSize, bytes) || !decodeOptionsRecord(bytes, stored)) {
        logLine("CurrentOptions: \"" + path + "\" is unreadable or shorter than " +
                std::to_string(kOptionsRecordSize) + " bytes; the defaults are used");
        return true;
    }
    if (stored.speed == 0)
        return true;  // never initialised: the defaults stand
    // False means some values were pulled into range; the corrected record is still taken.
    if (!validateOptions(stored))
        logLine("CurrentOptions: \"" + path + "\" held values out of range; they were pulled in");
    m_optRec = std::move(stored);
    return true;
}

int CurrentOptions::saveOptionsFile()
{
    std::string path = optionsFilePath();
    if (path.empty())
        return fs::kFolderNotFound;
    return fs::writeFileAtomic(path, encodeOptionsRecord(m_optRec));
}

void alertOptionsNotSaved(int status)
{
    // 512: the platform's "could not be saved", for codes without a text.
    QorAlert::displayOSErr(status, 512);
}

}  // namespace qor
