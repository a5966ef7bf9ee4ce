#include "tests/UnpackTests.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "base/Record.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"

#include <algorithm>

namespace qor {

namespace {

constexpr std::string_view kHeaderMark = "!!!";

bool startsWithMark(std::string_view s)
{
    return s.substr(0, kHeaderMark.size()) == kHeaderMark;
}

void showCritical(const char* key)
{
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, kSeverityCritical);
}

}  // namespace

bool writeTestPack(const std::vector<PackEntry>& entries, std::string& pack, std::string* problem)
{
    auto fail = [&](const std::string& why) {
        if (problem)
            *problem = why;
        pack.clear();
        return false;
    };
    if (entries.size() > 32767)
        return fail("more than 32767 files");
    RecordWriter header(4);
    header.i16(0, static_cast<int16_t>(entries.size()));
    pack = header.toString();
    for (const auto& e : entries) {
        if (e.name.empty() || e.name.find_first_of("\r\n/") != std::string::npos)
            return fail("bad file name \"" + e.name + "\"");
        pack += std::string(kHeaderMark) + e.name + "\r\n";
        std::string content = e.content;
        if (!content.empty() && content.back() != '\n')
            content.push_back('\n');
        size_t pos = 0;
        while (pos < content.size()) {
            size_t end = content.find('\n', pos) + 1;
            std::string_view line(content.data() + pos, end - pos);
            if (startsWithMark(line))
                return fail(e.name + ": a line begins with \"!!!\"");
            if (line.size() > kPackLineLimit)
                return fail(e.name + ": a line is longer than 10000 bytes");
            pos = end;
        }
        pack += content;
    }
    return true;
}

bool PackLineReader::next(std::string_view& line)
{
    m_header = false;
    if (m_pos >= m_bytes.size())
        return false;
    size_t limit = std::min(m_bytes.size(), m_pos + kPackLineLimit);
    size_t lf = m_bytes.find('\n', m_pos);
    size_t end;
    if (lf != std::string_view::npos && lf < limit)
        end = lf + 1;
    else if (limit - m_pos == kPackLineLimit)
        end = limit;  // a piece of a longer line
    else {
        m_pos = m_bytes.size();  // the end of the pack before an LF: no line
        return false;
    }
    line = m_bytes.substr(m_pos, end - m_pos);
    m_header = m_atLineStart && startsWithMark(line);
    m_atLineStart = line.back() == '\n';
    m_pos = end;
    return true;
}

std::string packEntryName(std::string_view headerLine)
{
    if (!startsWithMark(headerLine))
        return {};
    std::string_view rest = headerLine.substr(kHeaderMark.size());
    return std::string(rest.substr(0, rest.find_first_of("\r\n")));
}

std::vector<PackEntry> readTestPack(std::string_view pack)
{
    std::vector<PackEntry> out;
    if (pack.size() < 4)
        return out;
    int files = RecordReader(pack).i16(0);
    PackLineReader reader(pack);
    std::string_view line;
    bool have = reader.next(line);
    bool skip = true;
    bool continuation = false;
    int seen = 0;
    while (have) {
        if (reader.isHeader()) {
            if (seen++ >= files)
                break;
            PackEntry e;
            e.name = packEntryName(line);
            skip = !isValidName(macRomanToUtf8(e.name));
            if (!skip)
                out.push_back(std::move(e));
            continuation = line.back() != '\n';
        } else if (continuation) {
            continuation = line.back() != '\n';  // the rest of a long header line
        } else if (!skip) {
            out.back().content.append(line);
        }
        have = reader.next(line);
    }
    return out;
}

std::string packFingerprint(std::string_view pack)
{
    // FNV-1a, 64 bits: enough to tell one shipped pack from another.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : pack) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[static_cast<size_t>(i)] = digits[h & 15];
    return out;
}

namespace {

// The hidden siblings of a set: where a new copy is staged, and where the
// old one waits to be removed after the swap.
std::string stagingFolderFor(const std::string& setFolder, const char* suffix)
{
    std::string set = setFolder;
    while (set.size() > 1 && set.back() == '/')
        set.pop_back();
    return fs::joinPath(fs::folderPart(set), "." + fs::lastComponent(set) + suffix);
}

std::string readStamp(const std::string& setFolder)
{
    std::string stamp;
    if (fs::readFile(fs::joinPath(setFolder, kShippedStampName), stamp, 64) != fs::kNoErr)
        return {};
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r'))
        stamp.pop_back();
    return stamp;
}

// Finishes the swap of a shipped set that a killed unpack left. The swap is
// two renames, the set aside to ".replaced", then the staging folder to the
// set's place, and the rule is: the old set comes back. A set in its place is
// whole (the old one, or the new one once the second rename is done), so only
// the leftovers go. A place left empty between the two renames gets the old
// set back from ".replaced", and the staging folder, finished or not, goes:
// the next start-up unpacks the pack again. Only when there is no old set to
// put back does a finished staging folder (it holds the stamp, written after
// every file) take the empty place.
void recoverSetSwap(std::string setFolder)
{
    while (setFolder.size() > 1 && setFolder.back() == '/')
        setFolder.pop_back();
    const std::string staging = stagingFolderFor(setFolder, ".unpacking");
    const std::string old = stagingFolderFor(setFolder, ".replaced");
    if (!fs::exists(setFolder)) {
        if (fs::isFolder(old))
            fs::renameNoReplace(old, setFolder);
        else if (fs::isPlainFile(fs::joinPath(staging, kShippedStampName)))
            fs::renameNoReplace(staging, setFolder);
        fs::syncFolder(fs::folderPart(setFolder));
    }
    if (fs::exists(staging))
        ObjUtils::removeFolder(staging, false);
    if (fs::exists(old))
        ObjUtils::removeFolder(old, false);
}

}  // namespace

void recoverInterruptedUnpacks(const std::string& externalFolder)
{
    for (const char* set : {kFirstTestSet, kSatActTestSet}) {
        std::string setFolder;
        if (testSetFolderPath(externalFolder, set, setFolder))
            recoverSetSwap(setFolder);
    }
}

bool UnpackTests::startUnpacking(const std::string& packPath, const std::string& destFolder, int* status)
{
    m_bFinished = false;
    m_bError = false;
    m_refusedName = false;
    m_packCut = false;
    m_writeFailed = false;
    m_nAction = 0;
    m_nFileNum = 0;
    m_nCurrentFile = 0;
    m_nWritten = 0;
    m_currentName.clear();
    m_pack.clear();
    m_setFolder.clear();
    m_fingerprint.clear();
    int s = fs::readFile(packPath, m_pack, static_cast<size_t>(kMaxPackSize));
    if (s == fs::kNoErr && m_pack.size() < 4)
        s = fs::kEndOfFile;
    if (s == fs::kNoErr && !fs::isFolder(destFolder))
        s = fs::makeFolders(destFolder);
    if (status)
        *status = s;
    if (s != fs::kNoErr) {
        m_pack.clear();
        m_bFinished = true;
        return false;
    }
    m_extPath = destFolder.back() == '/' ? destFolder : destFolder + "/";
    // Every entry of a whole pack ends in LF: bytes after the last one are
    // a pack cut short.
    m_packCut = m_pack.back() != '\n';
    m_nFileNum = std::max<int>(0, RecordReader(m_pack).i16(0));
    m_reader = PackLineReader(m_pack);
    m_haveLine = m_reader.next(m_line);
    m_nAction = 1;
    return true;
}

bool UnpackTests::startUnpackingInto(const std::string& internalFolder, const std::string& externalFolder,
                                     std::string_view packName, std::string_view setName)
{
    if (internalFolder.empty() || externalFolder.empty()) {
        m_bFinished = true;
        return false;
    }
    std::string packPath = fs::joinPath(internalFolder, packName);
    if (!fs::isPlainFile(packPath)) {
        m_bFinished = true;
        showCritical("OpenAdditionalTestsErr");
        return false;
    }
    std::string dest;
    if (testSetFolderPath(externalFolder, setName, dest))
        recoverSetSwap(dest);  // before an empty place is made anew
    if (dest.empty() || (!fs::isFolder(dest) && fs::makeFolders(dest) != fs::kNoErr)
        || !fs::isFolder(dest)) {
        m_bFinished = true;
        showCritical("TestFolderNotFoundErr");
        return false;
    }
    std::string staging = stagingFolderFor(dest, ".unpacking");
    if (!startUnpacking(packPath, staging)) {
        showCritical("OpenAdditionalTestsErr");
        return false;
    }
    m_setFolder = dest;
    m_fingerprint = packFingerprint(m_pack);
    return true;
}

void UnpackTests::commitSet()
{
    std::string setFolder = std::move(m_setFolder);
    m_setFolder.clear();
    std::string staging = stagingFolderFor(setFolder, ".unpacking");
    // A pack that gave no file, fewer files than it counts, an entry whose
    // name was refused, or bytes cut short is damaged: the set it would
    // replace is kept as it is.
    const bool damaged =
        !m_writeFailed && (m_nWritten == 0 || m_nWritten < m_nFileNum || m_packCut || m_refusedName);
    if (m_bError || damaged) {
        m_bError = true;
        ObjUtils::removeFolder(staging, false);
        if (m_writeFailed)
            showCritical("TestUnpackWriteErr");
        else if (damaged)
            showCritical("TestPackDamagedErr");
        return;
    }
    std::string old = stagingFolderFor(setFolder, ".replaced");
    if (fs::exists(old))
        ObjUtils::removeFolder(old, false);
    if (fs::writeFileAtomic(fs::joinPath(staging, kShippedStampName), m_fingerprint, fs::kFileMode) != fs::kNoErr
        || (fs::exists(setFolder) && fs::renamePath(setFolder, old) != fs::kNoErr)) {
        m_bError = true;
        ObjUtils::removeFolder(staging, false);
        showCritical("TestUnpackWriteErr");
        return;
    }
    if (fs::renamePath(staging, setFolder) != fs::kNoErr) {
        m_bError = true;
        fs::renamePath(old, setFolder);  // put the old set back
        ObjUtils::removeFolder(staging, false);
        showCritical("TestUnpackWriteErr");
        return;
    }
    ObjUtils::removeFolder(old, false);
}

bool UnpackTests::step()
{
    if (m_bFinished)
        return false;
    if (m_nAction == 1)
        openNextFile();
    else if (m_nAction == 2)
        copyLines();
    if (m_bFinished && !m_setFolder.empty())
        commitSet();
    return !m_bFinished;
}

void UnpackTests::runToEnd()
{
    while (step()) {
    }
}

void UnpackTests::openNextFile()
{
    m_nAction = 0;
    // Anything before a header line belongs to no file.
    while (m_haveLine && !m_reader.isHeader())
        m_haveLine = m_reader.next(m_line);
    if (m_nCurrentFile >= m_nFileNum || !m_haveLine) {
        m_pack.clear();
        finish(true);
        return;
    }
    std::string name = packEntryName(m_line);
    bool longHeader = m_line.back() != '\n';
    m_haveLine = m_reader.next(m_line);
    while (longHeader && m_haveLine) {  // the rest of an overlong header line
        longHeader = m_line.back() != '\n';
        m_haveLine = m_reader.next(m_line);
    }
    m_currentName = macRomanToUtf8(name);
    m_skipEntry = !isValidName(m_currentName);
    if (m_skipEntry) {
        m_bError = true;
        m_refusedName = true;
    }
    m_currentPath = m_extPath + m_currentName;
    ++m_nCurrentFile;
    if (m_progress)
        m_progress(m_nCurrentFile, m_nFileNum, m_currentName);
    m_nAction = 2;
}

void UnpackTests::copyLines()
{
    std::string content;
    while (m_haveLine && !m_reader.isHeader()) {
        if (!m_skipEntry)
            content.append(m_line);
        m_haveLine = m_reader.next(m_line);
    }
    m_nAction = 1;
    if (m_skipEntry)
        return;
    if (fs::writeFileAtomic(m_currentPath, content, fs::kFileMode) != fs::kNoErr) {
        m_bError = true;
        m_writeFailed = true;
        m_pack.clear();
        finish(true);
        return;
    }
    ++m_nWritten;
}

std::vector<TestPackJob> testPacksToUnpack(const std::string& externalFolder, int edition,
                                           const std::string& internalFolder)
{
    recoverInterruptedUnpacks(externalFolder);
    bool tooFew = TestFilesList(kFirstTestSet, externalFolder).count() < kTestsBeforeUnpacking;
    std::vector<TestPackJob> all{{kFirstTestPack, kFirstTestSet}};
    if (edition != 1)
        all.push_back({kSatActTestPack, kSatActTestSet});
    std::vector<TestPackJob> jobs;
    for (const TestPackJob& job : all) {
        bool outdated = false;
        std::string pack, setFolder;
        if (!internalFolder.empty()
            && fs::readFile(fs::joinPath(internalFolder, job.pack), pack, static_cast<size_t>(kMaxPackSize)) == fs::kNoErr
            && testSetFolderPath(externalFolder, job.set, setFolder))
            outdated = readStamp(setFolder) != packFingerprint(pack);
        if (tooFew || outdated)
            jobs.push_back(job);
    }
    return jobs;
}

int unpackShippedTests(const std::string& internalFolder, const std::string& externalFolder, int edition)
{
    int done = 0;
    for (const TestPackJob& job : testPacksToUnpack(externalFolder, edition, internalFolder)) {
        UnpackTests unpacker;
        if (!unpacker.startUnpackingInto(internalFolder, externalFolder, job.pack, job.set))
            continue;
        unpacker.runToEnd();
        done += unpacker.hadError() ? 0 : 1;
    }
    return done;
}

}  // namespace qor
