/*
 * Moves sets between sites through export files, as step-by-step jobs that a caller drives with
 * repeated step() calls while stepCount and stepsDone report progress. SetExport plans its blocks
 * and sources in begin(), then each step reads one source and appends it, writing each block's
 * header before the block's first file and rewriting every header with its final sizes before
 * committing. SetImport reads the file a piece at a time, checks it block by block with
 * ExportReader, and finds which sets that travel with a drill set clash with the site. After
 * begin() it writes each new set into a hidden staging folder, then renames them all into place,
 * putting moved-aside sets back when a rename fails. recoverInterruptedImports empties the staging
 * folders that no running import holds.
 */
#include "sets/ImportExport.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "sets/QorCat.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdlib>

namespace qor {

using namespace exportfmt;

namespace {

// How each kind travels: its mark, and its faults.
struct KindExchange {
    SetKindId kind;
    // The mark written on this kind's own block, and the one the first block of an import must
    // carry.
    int32_t mark;
    const char* wrongFileKey; // the file is not an export of this kind
    const char* createKey;    // the set's file (or a file of its folder) cannot be made
    const char* writeKey;     // writing it failed
};

// One entry for each kind that can be exported or imported; exchangeOf finds a kind's entry here,
// and recoverInterruptedImports looks at these kinds' folders only.
const KindExchange kKindExchange[] = {
    {SetKindId::CustomOptions, kOptionSetMark, "CustomOptImportErr", "CustomOptSetCreateErr",
     "CustomOptSetWriteErr"},
    {SetKindId::DrillText, kDrillTextSetMark, "DrillTextImportFileErr", "FileCreateErr",
     "DestinationWriteErr"},
    {SetKindId::CompTest, kTestSetMark, "CompTestFileErr", "FileCreateErr", "DestinationWriteErr"},
    {SetKindId::Drill, kDrillSetMark, "DrillImportFileErr", "DrillSetCreateErr", "DrillSetWriteErr"},
};

// Linear search; nullptr for a kind without an entry, which begin and startLoad turn into a fault.
const KindExchange* exchangeOf(SetKindId kind)
{
    for (const KindExchange& k : kKindExchange)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

std::string macRoman(std::string_view utf8)
{
    return utf8ToMacRomanLossy(utf8);
}

// A failure to make a file rather than to fill it.
bool createFailure(int status)
{
    // Statuses about permission, location, name, volume lock or parameters pick a kind's "create"
    // key; every other status picks its "write" key.
    switch (status) {
    case fs::kWritePermission:
    case fs::kAccessDenied:
    case fs::kFolderNotFound:
    case fs::kFileNotFound:
    case fs::kBadName:
    case fs::kVolumeLocked:
    case fs::kDuplicateName:
    case fs::kUnresolvedFolder:
    case fs::kNotAFile:
    case fs::kParamError:
        return true;
    default:
        return false;
    }
}

std::string kindFolderOf(SetKindId kind, const std::string& external)
{
    return QorCat::kindFolder(external, setKind(kind).folderName);
}

// Trailing slashes are dropped so the path names the entry itself, e.g. "a/b//" becomes "a/b"; a
// lone "/" is kept.
std::string withoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// How much of the export file a step reads, or checks.
constexpr size_t kPieceBytes = size_t{8} << 20;

// The hidden staging folders of imports, in their kind's folder; in each,
// the file "held", which the import holds a lock on while it runs, "n<i>"
// for the new sets, and "o<i>/<name>" for the sets a swap moved aside.
constexpr std::string_view kStagingPrefix = ".qimp";
constexpr const char* kStagingLock = "/held";

// Takes the lock of a staging folder: its descriptor, or -1 when a running
// import holds it or the lock cannot be told (a volume without locks):
// such a folder is left alone. A folder without its lock file is taken.
int claimStaging(const std::string& staging, bool& claimed)
{
    // claimed tells the caller whether to clean the folder; the return is only the descriptor to
    // close, so "claimed with -1" means a folder without its lock file.
    claimed = false;
    const int fd = ::open((staging + kStagingLock).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // No lock file means no import ever held this folder; any other open error leaves it
        // alone.
        claimed = errno == ENOENT;
        return -1;
    }
    // Non-blocking, so a lock held by a running import fails at once instead of waiting for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    claimed = true;
    return fd;
}

// Puts back the sets a swap moved aside into a staging folder whose place
// in the kind's folder is still empty; the number put back.
int restoreAside(const std::string& staging, const std::string& kindFolder)
{
    // Only "o" folders hold moved-aside sets; "n" folders hold staged new sets, which are dropped
    // with the folder.
    int restored = 0;
    std::vector<fs::Entry> entries;
    fs::listFolder(staging, entries);
    for (const fs::Entry& e : entries) {
        if (e.type != fs::EntryType::Folder || e.name.front() != 'o')
            continue;
        const std::string aside = fs::joinPath(staging, e.name);
        std::vector<fs::Entry> sets;
        fs::listFolder(aside, sets);
        for (const fs::Entry& set : sets) {
            const std::string place = fs::joinPath(kindFolder, set.name);
            // A name that was taken again since is left as it is: the check and renameNoReplace
            // both keep the present set from being overwritten.
            if (!fs::exists(place) && fs::renameNoReplace(fs::joinPath(aside, set.name), place) == fs::kNoErr)
                ++restored;
        }
    }
    // Syncs the kind's folder so the restored entries are on disk before the staging folder is
    // removed.
    if (restored > 0)
        fs::syncFolder(kindFolder);
    return restored;
}

} // namespace

std::string importExportFolder(const std::string& externalFolder)
{
    // The result of makeFolder is not looked at; the path is returned either way.
    const std::string folder = QorCat::kindFolder(externalFolder, kImportExportFolderName);
    if (!fs::isFolder(folder))
        fs::makeFolder(folder);
    return folder;
}

// --- export ---------------------------------------------------------------------------

SetExport::SetExport(SetKindId kind, std::string externalFolder, const DrillSetLinks* links)
    : m_kind(kind), m_external(std::move(externalFolder)), m_links(links)
{
}

// Marks the job finished and abandons the output, so step() returns false from here on and the
// export file is not committed.
bool SetExport::setFault(const char* key, std::string name)
{
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    m_finished = true;
    m_out.abandon();
    return false;
}

// Only option sets tell a missing file from an unreadable one; a drill set always gets
// "DrillSetOpenErr" and a stream file "SourceFileReadErr".
const char* SetExport::sourceFaultKey(SourceKind kind, bool missing)
{
    switch (kind) {
    case SourceKind::OptionSet:
        return missing ? "OpenCustomOptErr" : "ReadCustomOptionErr";
    case SourceKind::DrillSet:
        return "DrillSetOpenErr";
    case SourceKind::StreamFile:
        break;
    }
    return "SourceFileReadErr";
}

// A set that is one file: a block of count 1 and one source with no written name, so exportSource
// writes no stream markers, and with last set. The header name may differ from the set name: an
// option set exported alone carries the export file's name.
void SetExport::planSetFile(int32_t mark, std::string_view setName, std::string_view headerName,
                            const std::string& path, SourceKind kind)
{
    Block b;
    b.header.mark = mark;
    b.header.fileCount = 1;
    b.header.name = macRoman(headerName);
    m_sources.push_back({path, {}, std::string(setName), kind, m_blocks.size(), true});
    m_blocks.push_back(std::move(b));
}

// A set that is a folder: the listed files in stream order, each with its escaped name. The
// block's index is taken before the block is pushed, since every source of this block refers to
// it. A fault leaves both lists as they were.
bool SetExport::planSetFolder(int32_t mark, std::string_view setName, const std::string& folder)
{
    Block b;
    b.header.mark = mark;
    b.header.name = macRoman(setName);
    const size_t block = m_blocks.size();
    std::vector<Source> files;
    for (const char* suffix : streamSuffixes(mark)) {
        QorCat list;
        if (!list.generateFileList(folder, suffix, false))
            return setFault("SourceFileReadErr", std::string(setName));
        for (int i = 0; i < list.count(); ++i) {
            const std::string& name = list.getStringAtIndex(i);
            // Listed names pass the name rule, so they have a Mac OS Roman form.
            std::string written = escapeStreamName(macRoman(name));
            // Escaping can lengthen a name, as each "#" or "%" becomes three bytes, so the limit
            // is checked on the written form.
            if (written.size() > kStreamNameMax)
                return setFault("ExportNameTooLongErr", name);
            files.push_back(
                {list.getFSRefAtIndex(i), std::move(written), name, SourceKind::StreamFile, block, false});
        }
    }
    // Records the files left out before `files` is handed over.
    noteLeftOut(mark, setName, folder, files);
    if (!files.empty())
        files.back().last = true;
    b.header.fileCount = static_cast<int32_t>(files.size());
    m_blocks.push_back(std::move(b));
    m_sources.insert(m_sources.end(), files.begin(), files.end());
    return true;
}

// Collects for the message each file of the folder with the block's extension that is not hidden
// and not among the taken sources (compared by path), as "set/name" with control bytes replaced by
// "?".
void SetExport::noteLeftOut(int32_t mark, std::string_view setName, const std::string& folder,
                            const std::vector<Source>& taken)
{
    std::vector<fs::Entry> entries;
    fs::listFolder(folder, entries);
    for (const fs::Entry& e : entries) {
        if (e.type == fs::EntryType::Folder || e.name.empty() || e.name.front() == '.' ||
            !hasStreamSuffix(mark, e.name))
            continue;
        const std::string path = fs::joinPath(folder, e.name);
        if (std::any_of(taken.begin(), taken.end(), [&](const Source& s) { return s.path == path; }))
            continue;
        std::string shown = displayText(e.name);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                c = '?';
        m_leftOut.push_back(std::string(setName) + "/" + shown);
    }
}

// Fault keys name the set that failed: the drill set itself, a missing option set or a missing
// drill text set.
bool SetExport::planDrillSet(const std::string& name, const std::string& path)
{
    // The drill set travels as the application reads it, and its sessions
    // say which other sets travel with it.
    std::string file;
    std::vector<std::string> optionSets, textSets;
    if (!m_links || fs::readFile(path, file, kMaxExportedFileBytes, fs::Links::Refuse) != fs::kNoErr)
        return setFault("DrillSetOpenErr", name);
    // The bytes the links were read from are kept and exported as they are; readSource hands them
    // over instead of reading the file again.
    m_drillSetFile = m_links->readablePart(file);
    if (!m_links->usedSets(m_drillSetFile, optionSets, textSets))
        return setFault("DrillSetOpenErr", name);
    // Block order is the drill set, then all its option sets, then all its drill text sets, the
    // order expectedMark accepts on import.
    planSetFile(kDrillSetMark, name, name, path, SourceKind::DrillSet);
    const QorCat options = catalogueOf(setKind(SetKindId::CustomOptions), m_external);
    for (const std::string& o : optionSets) {
        const auto optionPath = options.refForName(o);
        if (!optionPath)
            return setFault("OpenCustomOptErr", o);
        // The catalogue's spelling of the name becomes the block's name.
        const std::string real = *options.realName(o);
        planSetFile(kOptionSetMark, real, real, *optionPath, SourceKind::OptionSet);
    }
    const QorCat texts = catalogueOf(setKind(SetKindId::DrillText), m_external);
    for (const std::string& t : textSets) {
        const auto folder = texts.refForName(t);
        if (!folder)
            return setFault("ExportDrillTextSetErr", t);
        if (!planSetFolder(kDrillTextSetMark, *texts.realName(t), *folder))
            return false;
    }
    return true;
}

bool SetExport::begin(std::string_view setName, std::string exportPath)
{
    // Every field is reset, so one SetExport can run several exports in turn.
    m_blocks.clear();
    m_sources.clear();
    m_drillSetFile.clear();
    m_leftOut.clear();
    m_out.abandon();
    m_headersWritten = 0;
    m_next = 0;
    m_done = 0;
    m_current.clear();
    m_fault = ExchangeFault();
    m_path = std::move(exportPath);
    const KindExchange* k = exchangeOf(m_kind);
    if (!k)
        return setFault("ExportCreateErr", std::string(setName));
    if (m_path.empty() || !ObjUtils::checkOutSide(m_path))
        return setFault("InvalidExport", fs::lastComponent(m_path));

    const QorCat sets = catalogueOf(setKind(m_kind), m_external);
    const auto ref = sets.refForName(setName);
    // The catalogue's spelling when the set exists; otherwise the asked name, for the message.
    const std::string name = sets.realName(setName).value_or(std::string(setName));
    if (!ref)
        return setFault(m_kind == SetKindId::CustomOptions ? "OpenCustomOptErr"
                        : m_kind == SetKindId::Drill       ? "DrillSetOpenErr"
                                                           : "SourceFileReadErr",
                        name);
    if (m_kind == SetKindId::CustomOptions)
        planSetFile(k->mark, name, fs::lastComponent(m_path), *ref, SourceKind::OptionSet);
    else if (m_kind == SetKindId::Drill ? !planDrillSet(name, *ref) : !planSetFolder(k->mark, name, *ref))
        return false;

    // The export file's place is looked at now, before anything is read.
    if (const int rc = m_out.open(m_path, fs::kFileMode, fs::Replace::PlainFileOnly); rc != fs::kNoErr)
        return setFault(createFailure(rc) ? "ExportCreateErr" : "ExportWriteErr", fs::lastComponent(m_path));
    // Only a begin() that succeeded clears m_finished; a fault during planning leaves the job
    // finished.
    m_finished = false;
    return true;
}

bool SetExport::step()
{
    // Each call exports one source; one more call after the last source runs finish(). m_done
    // counts both, so a job takes sources + 1 steps.
    if (m_finished)
        return false;
    if (m_next < m_sources.size()) {
        exportSource(m_sources[m_next++]);
        ++m_done;
        // False once exporting the source set a fault.
        return !m_finished;
    }
    finish();
    ++m_done;
    m_finished = true;
    return false;
}

bool SetExport::readSource(const Source& source, std::string& bytes)
{
    // The drill set's bytes are moved out; only one DrillSet source is planned, so they are taken
    // once.
    if (source.kind == SourceKind::DrillSet) {
        bytes = std::move(m_drillSetFile);
        return true;
    }
    const int rc = fs::readFile(source.path, bytes, kMaxExportedFileBytes, fs::Links::Refuse);
    // kMemFull stands for a file above kMaxExportedFileBytes here, so it is reported as too large.
    if (rc == fs::kMemFull)
        return setFault("ExportTooLargeErr", source.shownName);
    if (rc != fs::kNoErr) {
        // Statuses that mean the source is gone or cannot be opened count as missing; for option
        // sets this changes the key.
        const bool missing = rc == fs::kFileNotFound || rc == fs::kNotAFile || rc == fs::kAccessDenied ||
                             rc == fs::kWritePermission;
        return setFault(sourceFaultKey(source.kind, missing), source.shownName);
    }
    return true;
}

bool SetExport::append(std::string_view bytes)
{
    // Checked before writing, so the export file never grows past kMaxExportFileBytes; m_current
    // names the set whose file would cross it.
    if (m_out.size() + bytes.size() > kMaxExportFileBytes)
        return setFault("ExportTooLargeErr", m_current);
    if (const int rc = m_out.append(bytes); rc != fs::kNoErr)
        return setFault("ExportWriteErr", fs::lastComponent(m_path));
    return true;
}

bool SetExport::writeHeadersThrough(size_t block)
{
    // A header goes before its block's first file; its sizes are filled in
    // at the end.
    for (; m_headersWritten <= block; ++m_headersWritten) {
        Block& b = m_blocks[m_headersWritten];
        b.offset = m_out.size();
        if (!append(encodeBlockHeader(b.header)))
            return false;
    }
    return true;
}

void SetExport::exportSource(const Source& source)
{
    m_current = source.shownName;
    std::string bytes;
    if (!readSource(source, bytes))
        return;
    std::string lead;
    // Only stream files have a written name; their lead is the name marker, the name and the
    // contents marker, built by appending a file with no bytes, so the contents are appended
    // without copying them into the stream.
    if (!source.writtenName.empty()) {
        // A file followed by another in its block must also not end in bytes the next marker would
        // complete.
        if (!streamSafeContent(bytes, !source.last)) {
            setFault("ExportMarkerInFileErr", source.shownName);
            return;
        }
        appendStreamFile(lead, source.writtenName, {});
    }
    // A failed append has already set the fault; the data size is left as it was.
    if (!writeHeadersThrough(source.block) || !append(lead) || !append(bytes))
        return;
    // Within 32 bits: the whole file is held below kMaxExportFileBytes.
    m_blocks[source.block].header.dataSize += static_cast<int32_t>(lead.size() + bytes.size());
}

void SetExport::finish()
{
    // The export file's name is what a fault here concerns.
    m_current = fs::lastComponent(m_path);
    // Writes the headers of trailing blocks without sources; without a block this would index
    // below zero, but begin() always plans one.
    if (!writeHeadersThrough(m_blocks.size() - 1))
        return;
    // Rewrites each header in place with its final data size; encodeBlockHeader always yields 316
    // bytes, so nothing after the header moves.
    for (const Block& b : m_blocks)
        if (m_out.writeAt(b.offset, encodeBlockHeader(b.header)) != fs::kNoErr) {
            setFault("ExportWriteErr", m_current);
            return;
        }
    // Nothing reaches the export path until commit; a failed commit is sorted into create or write
    // like the open in begin().
    if (const int rc = m_out.commit(); rc != fs::kNoErr)
        setFault(createFailure(rc) ? "ExportCreateErr" : "ExportWriteErr", m_current);
}

// --- import: reading and checking ------------------------------------------------------------

SetImport::SetImport(SetKindId kind, std::string externalFolder, const DrillSetLinks* links)
    : m_kind(kind), m_external(std::move(externalFolder)), m_links(links)
{
}

SetImport::~SetImport()
{
    // Removes any staging folder, unless a moved-aside set must wait for recovery, and closes the
    // export file if still open.
    cleanUp();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SetImport::setFault(const char* key, std::string name)
{
    // Ends the job and closes the export file; staging folders are cleaned up by step() or the
    // destructor, not here.
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    m_phase = Phase::Done;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    return false;
}

void SetImport::reset()
{
    // Cleans up staging before clearing, so a reused job leaves no folder of a previous one
    // behind.
    cleanUp();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_phase = Phase::Idle;
    m_reader.reset();
    m_bytes.clear();
    m_fileSize = 0;
    m_piecesRead = 0;
    m_blocks.clear();
    m_incoming.clear();
    m_conflicts.clear();
    m_conflictOf.clear();
    m_targets.clear();
    m_steps.clear();
    m_next = 0;
    m_done = 0;
    m_keepStaging = false;
    m_current.clear();
    m_fault = ExchangeFault();
}

bool SetImport::startLoad(const std::string& exportPath)
{
    reset();
    const std::string shown = fs::lastComponent(exportPath);
    m_current = shown;
    if (!exchangeOf(m_kind))
        return setFault("ImportFileFormatErr", shown);
    if (!ObjUtils::checkOutSide(exportPath))
        return setFault("InvalidImport", shown);
    // The descriptor is kept in m_fd at once so every later fault closes it.
    const int fd = fs::openForReading(exportPath);
    if (fd < 0)
        return setFault("ImportFileOpenErr", shown);
    m_fd = fd;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return setFault("ImportFileOpenErr", shown);
    // The size when opened is only an estimate: readPiece reads until the file ends and checks the
    // limit again.
    if (static_cast<uint64_t>(st.st_size) > kMaxExportFileBytes)
        return setFault("ImportFileTooLargeErr", shown);
    m_fileSize = static_cast<size_t>(st.st_size);
    // One byte beyond the size, for readPiece's probe of the end.
    m_bytes.reserve(m_fileSize + 1);
    m_phase = Phase::Reading;
    return true;
}

// The whole job at once: reading, checking and conflicts, without stepping.
bool SetImport::load(const std::string& exportPath)
{
    if (startLoad(exportPath))
        runToEnd();
    return loaded();
}

// Bytes already in memory skip the reading phase and go straight to checking.
bool SetImport::loadBytes(std::string bytes)
{
    reset();
    if (!exchangeOf(m_kind))
        return setFault("ImportFileFormatErr");
    m_bytes = std::move(bytes);
    m_fileSize = m_bytes.size();
    m_reader = std::make_unique<ExportReader>(m_bytes);
    m_phase = Phase::Checking;
    runToEnd();
    return loaded();
}

void SetImport::readPiece()
{
    // Up to one byte past the size the file had when opened, so its end
    // shows without the buffer growing, and past the limit, to tell a file
    // that grew too large.
    const size_t start = m_bytes.size();
    const size_t expected = m_fileSize > start ? m_fileSize - start : 0;
    // Worked sizes: a 20 MiB file is read as 8 MiB, 8 MiB, then min(8 MiB, 4 MiB + 1) and gets 4
    // MiB, a short piece that ends reading. A file of exactly 8 MiB takes a full first piece and a
    // second asking 1 byte and getting none. The last term stops a read one byte past
    // kMaxExportFileBytes.
    const size_t want = std::min({kPieceBytes, expected + 1, kMaxExportFileBytes + 1 - start});
    m_bytes.resize(start + want);
    size_t got = 0;
    while (got < want) {
        // Reading goes on until the piece is full or the file ends; a read cut short by a signal
        // is retried.
        const ssize_t r = ::read(m_fd, &m_bytes[start + got], want - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            m_bytes.resize(start + got);
            setFault("ImportReadErr", m_current);
            return;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    m_bytes.resize(start + got);
    ++m_piecesRead;
    if (m_bytes.size() > kMaxExportFileBytes) {
        setFault("ImportFileTooLargeErr", m_current);
        return;
    }
    // A full piece means more may follow; only a short one shows the end.
    if (got == want)
        return;
    ::close(m_fd);
    m_fd = -1;
    // The size read replaces the size when opened, in case the file changed in between.
    m_fileSize = m_bytes.size();
    // The reader is made only once m_bytes will not be resized again, as it keeps a view of its
    // bytes.
    m_reader = std::make_unique<ExportReader>(m_bytes);
    m_phase = Phase::Checking;
}

void SetImport::failAsReader()
{
    // The reader's own fault; the file was read whole and is closed.
    m_fault = m_reader->fault();
    m_phase = Phase::Done;
}

// Worked marks for a drill set: after [22], a 20 or a 21 may come; after [22, 21], only a 21; a
// second 22 never. A kind other than drill takes exactly one block.
bool SetImport::expectedMark(int32_t mark) const
{
    // One block of the kind; a drill set's followed by its option sets,
    // then only its drill text sets.
    if (m_blocks.empty())
        return mark == exchangeOf(m_kind)->mark;
    if (m_kind != SetKindId::Drill)
        return false;
    const int32_t previous = canonicalMark(m_blocks.back().header.mark);
    return mark == kDrillTextSetMark || (mark == kOptionSetMark && previous != kDrillTextSetMark);
}

void SetImport::checkPiece()
{
    ExportReader& reader = *m_reader;
    // Each call either reads the next header and a first piece of its data, or goes on with the
    // block held in m_block.
    if (!reader.inBlock()) {
        // The end is reached only after at least one block; an empty file goes on to readHeader
        // and fails with "ImportFileReadErr".
        if (!m_blocks.empty() && reader.atEnd()) {
            if (checkIncoming()) {
                findConflicts();
                m_phase = Phase::Loaded;
            }
            return;
        }
        m_block = ExportBlock();
        if (!reader.readHeader(m_block)) {
            failAsReader();
            return;
        }
        // A wrong mark is reported with the kind's own key and the block's name.
        if (!expectedMark(canonicalMark(m_block.header.mark))) {
            setFault(exchangeOf(m_kind)->wrongFileKey, macRomanToUtf8(m_block.header.name));
            return;
        }
    }
    if (!reader.readData(m_block, kPieceBytes)) {
        failAsReader();
        return;
    }
    // A block is kept only once all its data have been read and checked.
    if (!reader.inBlock())
        m_blocks.push_back(std::move(m_block));
}

std::string_view SetImport::blockData(size_t block) const
{
    const ExportBlock& b = m_blocks[block];
    // dataSize was checked by the reader to be non-negative and inside the file.
    return std::string_view(m_bytes).substr(b.dataOffset, static_cast<size_t>(b.header.dataSize));
}

bool SetImport::checkIncoming()
{
    // Only a drill set carries other sets; block 0 is the drill set, since expectedMark requires
    // its mark first.
    if (m_kind != SetKindId::Drill)
        return true;
    std::vector<std::string> optionSets, textSets;
    if (!m_links || !m_links->usedSets(blockData(0), optionSets, textSets))
        return setFault("DrillImportFileErr", macRomanToUtf8(m_blocks.front().header.name));
    // The names of the sets that travel with it become set names here:
    // each must pass the name rule, and each may come only once.
    for (size_t i = 1; i < m_blocks.size(); ++i) {
        const BlockHeader& h = m_blocks[i].header;
        const SetKindId kind =
            canonicalMark(h.mark) == kOptionSetMark ? SetKindId::CustomOptions : SetKindId::DrillText;
        const std::string name = headerSetName(h);
        // A name that passes the header rule can still be refused by the kind's storage rules.
        if (name.empty() || !SetStorage(setKind(kind), m_external).nameAllowed(name))
            return setFault("ImportFileFormatErr", macRomanToUtf8(h.name));
        // Two option sets, or two drill text sets, with names that differ only in letter case are
        // refused; an option set and a text set may share a name.
        for (const Incoming& in : m_incoming)
            if (in.kind == kind && equalIgnoringCase(in.name, name))
                return setFault("ImportFileFormatErr", name);
        m_incoming.push_back({kind, i, name, {}, ObjUtils::readOnlyName(name), false});
    }
    return true;
}

// Cases: a shipped (read-only) name that exists with the same content is used as it stands; any
// other shipped name is a conflict that needs a copy name; an unshipped name that is absent is
// simply created; one that exists is a conflict and will be replaced. siteName keeps the site's
// spelling for the message.
void SetImport::findConflicts()
{
    const QorCat options = catalogueOf(setKind(SetKindId::CustomOptions), m_external);
    const QorCat texts = catalogueOf(setKind(SetKindId::DrillText), m_external);
    for (size_t i = 0; i < m_incoming.size(); ++i) {
        Incoming& in = m_incoming[i];
        const QorCat& sets = in.kind == SetKindId::CustomOptions ? options : texts;
        std::string siteName;
        if (auto ref = sets.refForName(in.name)) {
            in.existingPath = *ref;
            siteName = *sets.realName(in.name);
        }
        if (in.readOnly) {
            if (!in.existingPath.empty() && sameAsSite(in)) {
                in.useExisting = true;
                continue;
            }
        } else if (in.existingPath.empty()) {
            continue;
        }
        m_conflicts.push_back({in.kind, in.name, siteName, in.readOnly, {}});
        m_conflictOf.push_back(i);
    }
}

// A text set is the same when the site's folder holds exactly as many ".txt" files as the block
// and each block file is found by its exact name with equal bytes; as the block's names are
// unique, equal counts then mean equal sets.
bool SetImport::sameAsSite(const Incoming& in) const
{
    if (in.kind == SetKindId::CustomOptions) {
        std::string site;
        return fs::readFile(in.existingPath, site, kMaxExportedFileBytes, fs::Links::Refuse) == fs::kNoErr &&
               site == blockData(in.block);
    }
    const ExportBlock& b = m_blocks[in.block];
    QorCat list;
    if (!list.generateFileList(in.existingPath, "txt", false) ||
        static_cast<size_t>(list.count()) != b.files.size())
        return false;
    for (const StreamEntry& f : b.files) {
        const auto& names = list.names();
        const auto at = std::find(names.begin(), names.end(), f.name);
        if (at == names.end())
            return false;
        std::string site;
        if (fs::readFile(list.getFSRefAtIndex(static_cast<int>(at - names.begin())), site,
                         kMaxExportedFileBytes, fs::Links::Refuse) != fs::kNoErr ||
            site != std::string_view(m_bytes).substr(f.offset, f.size))
            return false;
    }
    return true;
}

bool SetImport::replacesSets() const
{
    // Any unshipped conflict means a set on the site will be replaced.
    return std::any_of(m_conflicts.begin(), m_conflicts.end(), [](const ImportConflict& c) { return !c.readOnly; });
}

bool SetImport::copiesShippedSets() const
{
    // Any shipped conflict needs a copy name before begin() can plan.
    return std::any_of(m_conflicts.begin(), m_conflicts.end(), [](const ImportConflict& c) { return c.readOnly; });
}

std::string SetImport::conflictText(size_t limit) const
{
    std::string text;
    // Lists the conflicts in four sections, each heading shown only when it has an entry, lines
    // ended by "\r", using the site's spelling when known.
    auto section = [&](SetKindId kind, bool readOnly, const char* heading) {
        bool first = true;
        for (const ImportConflict& c : m_conflicts) {
            if (c.kind != kind || c.readOnly != readOnly)
                continue;
            if (first)
                text += std::string(heading) + "\r";
            first = false;
            text += "   " + (c.siteName.empty() ? c.name : c.siteName) + "\r";
        }
    };
    section(SetKindId::CustomOptions, false, "Custom Option Sets:");
    section(SetKindId::DrillText, false, "Drill Text Sets:");
    section(SetKindId::CustomOptions, true, "Shipped Custom Option Sets (kept; copies you name):");
    section(SetKindId::DrillText, true, "Shipped Drill Text Sets (kept; copies you name):");
    if (text.size() > limit) {
        const std::string more = "...";
        // Cuts at a line end that leaves room for "...": with limit 20 the last "\r" at or before
        // index 16 is kept and "..." added, so the text stays within 20; if no line fits, or limit
        // is 3 or less, only "..." remains.
        size_t cut = limit > more.size() ? text.rfind('\r', limit - more.size() - 1) : std::string::npos;
        text.resize(cut == std::string::npos ? 0 : cut + 1);
        text += more;
    }
    return text;
}

// The names this import will create for a kind: its unshipped sets and the copy names chosen so
// far.
std::vector<std::string> SetImport::incomingNames(SetKindId kind) const
{
    std::vector<std::string> out;
    for (const Incoming& in : m_incoming)
        if (in.kind == kind && !in.readOnly)
            out.push_back(in.name);
    for (const ImportConflict& c : m_conflicts)
        if (c.kind == kind && c.readOnly && !c.newName.empty())
            out.push_back(c.newName);
    return out;
}

bool SetImport::nameCopy(size_t conflict, std::string_view newName)
{
    if (conflict >= m_conflicts.size() || !m_conflicts[conflict].readOnly)
        return false;
    ImportConflict& c = m_conflicts[conflict];
    const std::string name(newName);
    if (ObjUtils::readOnlyName(name) || ObjUtils::startsWithBlank(name) ||
        !isValidName(name, kDrillSessionSetNameMax + 1) ||
        !SetStorage(setKind(c.kind), m_external).nameAllowed(name) ||
        catalogueOf(setKind(c.kind), m_external).isDuplicate(name))
        return false;
    // The conflict's own earlier copy name is cleared first, so naming it again alike is not
    // refused as taken by itself; a refused name leaves it cleared.
    c.newName.clear();
    for (const std::string& taken : incomingNames(c.kind))
        if (equalIgnoringCase(taken, name))
            return false;
    c.newName = name;
    return true;
}

int SetImport::stepCount() const
{
    // Once writing is planned: each write step plus the final sync and swap step.
    if (!m_targets.empty())
        return static_cast<int>(m_steps.size()) + 1;
    // Reading the file and checking it, a piece each, then the conflicts.
    const size_t pieces = std::max<size_t>(1, (m_fileSize + kPieceBytes - 1) / kPieceBytes);
    return static_cast<int>(2 * pieces + 1);
}

int SetImport::stepsDone() const
{
    if (!m_targets.empty())
        return m_done;
    if (m_phase == Phase::Loaded)
        return stepCount();
    const size_t pieces = std::max<size_t>(1, (m_fileSize + kPieceBytes - 1) / kPieceBytes);
    // Checking progress is measured by how far the reader has come, capped at the number of
    // pieces.
    const size_t checked = m_reader ? std::min(pieces, m_reader->position() / kPieceBytes) : 0;
    return static_cast<int>(std::min(pieces, m_piecesRead) + checked);
}

// --- import: writing ---------------------------------------------------------------------------

bool SetImport::begin(std::string_view newSetName)
{
    // A fault from a refused name earlier is cleared below, as the job stays loaded.
    assert(m_phase != Phase::Idle && "begin() follows a load");
    if (m_phase != Phase::Loaded) {
        // Only after a load that succeeded; after one that failed, its fault stands.
        if (!m_fault.any())
            setFault("ImportFileReadErr");
        return false;
    }
    m_fault = ExchangeFault();
    m_next = 0;
    m_done = 0;
    // A refused name leaves the job loaded, to begin again with another.
    if (!planWriting(std::string(newSetName))) {
        m_targets.clear();
        m_steps.clear();
        return false;
    }
    m_phase = Phase::Writing;
    return true;
}

// Records a fault without ending the job, unlike setFault: planning refusals leave the job loaded.
bool SetImport::refuse(const char* key, std::string name)
{
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    return false;
}

bool SetImport::planWriting(const std::string& name)
{
    const SetKind& kind = setKind(m_kind);
    // Shipped names are refused before any other check.
    if (ObjUtils::readOnlyName(name))
        return refuse("SetImport", name);
    if (!SetStorage(kind, m_external).nameAllowed(name) || !isValidName(name, kImportedSetNameField))
        return refuse("BadSetName", name);
    if (catalogueOf(kind, m_external).isDuplicate(name))
        return refuse(kind.existsKey, name);
    // Target 0 is the set being imported, from block 0, so m_targets.front() is always it.
    if (!planTarget(m_kind, 0, name, {}))
        return false;
    for (size_t i = 0; i < m_incoming.size(); ++i) {
        const Incoming& in = m_incoming[i];
        if (in.useExisting)
            continue;
        if (!in.readOnly) {
            if (!planTarget(in.kind, in.block, in.name, in.existingPath))
                return false;
            continue;
        }
        const auto at = std::find(m_conflictOf.begin(), m_conflictOf.end(), i);
        const std::string copy = at == m_conflictOf.end()
                                     ? std::string()
                                     : m_conflicts[static_cast<size_t>(at - m_conflictOf.begin())].newName;
        // A shipped set without a copy name cannot be imported.
        if (copy.empty())
            return refuse("SetImport", in.name);
        if (!planTarget(in.kind, in.block, copy, {}))
            return false;
        // The drill set uses the copy.
        Target& drillSet = m_targets.front();
        // The drill set gets its own copy of its data once, and every renamed use is written into
        // that copy.
        if (!drillSet.ownData) {
            drillSet.data = std::string(blockData(0));
            drillSet.ownData = true;
        }
        if (!m_links || !m_links->renameUses(drillSet.data, in.kind, in.name, copy))
            return refuse("DrillImportFileErr", in.name);
    }
    return true;
}

bool SetImport::planTarget(SetKindId kind, size_t block, const std::string& name, const std::string& existingPath)
{
    Target t;
    t.kind = kind;
    t.block = block;
    t.name = name;
    // A set that exists is replaced at its present path; a new one goes to the storage's path for
    // its name.
    if (!existingPath.empty()) {
        t.finalPath = withoutSlash(existingPath);
        t.replace = true;
    } else {
        t.finalPath = withoutSlash(SetStorage(setKind(kind), m_external).setPath(name));
        if (t.finalPath.empty())
            return refuse("ImportFileFormatErr", name);
    }
    const size_t index = m_targets.size();
    m_targets.push_back(std::move(t));
    // Step -1 makes the set: the whole file for a file kind, the empty folder otherwise; a folder
    // kind then gets one step per file of its block.
    m_steps.push_back({index, -1});
    if (!setKind(kind).fileKind)
        for (size_t f = 0; f < m_blocks[block].files.size(); ++f)
            m_steps.push_back({index, static_cast<int>(f)});
    return true;
}

std::string SetImport::stagingFolder(SetKindId kind)
{
    const std::string folder = kindFolderOf(kind, m_external);
    // One staging folder per kind folder, made on first use and reused for every target of that
    // kind.
    if (auto it = m_staging.find(folder); it != m_staging.end())
        return it->second.path;
    if (!fs::isFolder(folder) && fs::makeFolder(folder) != fs::kNoErr)
        return {};
    // Hidden, so no catalogue lists it; open to every reader of a shared
    // site, whose start-up may have to clean it up.
    std::string staging = folder + std::string(kStagingPrefix) + "XXXXXX";
    if (!::mkdtemp(staging.data()))
        return {};
    Staging s{staging, -1};
    // The folder is recorded before the lock is made, so cleanUp removes it even if the lock file
    // cannot be created.
    m_staging[folder] = s;
    ::chmod(staging.c_str(), fs::kFolderMode);
    // The lock tells the clean-up that this import runs. A volume without
    // locks has an import without one, and its folder is never cleaned up
    // by another process.
    const int fd = ::open((staging + kStagingLock).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          fs::kFileMode);
    if (fd < 0)
        return {};
    m_staging[folder].lockFd = fd;
    ::flock(fd, LOCK_EX | LOCK_NB);
    return staging;
}

bool SetImport::step()
{
    switch (m_phase) {
    case Phase::Reading:
        readPiece();
        break;
    case Phase::Checking:
        checkPiece();
        break;
    case Phase::Writing:
        // Each call runs one write step; the call after the last one syncs and swaps every set at
        // once.
        if (m_next < m_steps.size()) {
            writeStep(m_steps[m_next++]);
        } else {
            if (syncStaged())
                swapAll();
            if (!m_fault.any())
                m_phase = Phase::Done;
        }
        ++m_done;
        // A fault in any step also ends in Done, so the staging folders are cleaned up in the same
        // call.
        if (m_phase == Phase::Done)
            cleanUp();
        break;
    case Phase::Idle:
    case Phase::Loaded:
    case Phase::Done:
        return false;
    }
    // True while another call has work to do.
    return m_phase == Phase::Reading || m_phase == Phase::Checking || m_phase == Phase::Writing;
}

void SetImport::writeStep(const Step& s)
{
    Target& t = m_targets[s.target];
    const KindExchange& k = *exchangeOf(t.kind);
    m_current = t.name;
    // Step -1 also fixes the target's staged path, "n" and its index, which the file steps and the
    // swap use.
    if (s.file < 0) {
        const std::string staging = stagingFolder(t.kind);
        if (staging.empty()) {
            setFault("CreateNewSetErr", t.name);
            return;
        }
        t.staged = staging + "/n" + std::to_string(s.target);
        if (!setKind(t.kind).fileKind) {
            if (fs::makeFolder(t.staged) != fs::kNoErr)
                setFault("CreateNewSetErr", t.name);
            return;
        }
        // A drill set whose uses were renamed is written from its own copy.
        const std::string_view data = t.ownData ? std::string_view(t.data) : blockData(t.block);
        if (const int rc = fs::writeNewFile(t.staged, data); rc != fs::kNoErr)
            setFault(createFailure(rc) ? k.createKey : k.writeKey, t.name);
        return;
    }
    const StreamEntry& f = m_blocks[t.block].files[static_cast<size_t>(s.file)];
    m_current = f.name;
    // Synced once: nothing sees it before its set's folder takes its place.
    const int rc =
        fs::writeNewFile(fs::joinPath(t.staged, f.name), std::string_view(m_bytes).substr(f.offset, f.size));
    if (rc != fs::kNoErr)
        setFault(createFailure(rc) ? k.createKey : k.writeKey, f.name);
}

// Syncs each staged set folder, then each staging folder, so every new entry is on disk before any
// rename makes it visible.
bool SetImport::syncStaged()
{
    // The staged sets' entries reach the disk before any of them takes its place.
    for (const Target& t : m_targets)
        if (!setKind(t.kind).fileKind && fs::syncFolder(t.staged) != fs::kNoErr)
            return setFault(exchangeOf(t.kind)->writeKey, t.name);
    for (const auto& [folder, staging] : m_staging)
        if (fs::syncFolder(staging.path) != fs::kNoErr)
            return setFault("CreateNewSetErr", m_targets.front().name);
    return true;
}

void SetImport::swapAll()
{
    // Targets are swapped in order; a failure undoes the ones before it, so either every set
    // stands or none does.
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& t = m_targets[i];
        m_current = t.name;
        if (t.replace) {
            // The old set waits in the staging folder, under its own name,
            // until every set stands.
            const std::string aside = m_staging[kindFolderOf(t.kind, m_external)].path + "/o" + std::to_string(i);
            t.old = fs::joinPath(aside, fs::lastComponent(t.finalPath));
            if (fs::makeFolder(aside) != fs::kNoErr || fs::renameNoReplace(t.finalPath, t.old) != fs::kNoErr) {
                // The failing target's old set was not moved, so only earlier targets are undone.
                unswap(i);
                setFault("ImportReplaceErr", t.name);
                return;
            }
        }
        if (fs::renameNoReplace(t.staged, t.finalPath) != fs::kNoErr) {
            // The new set did not take the place, so the old set is put back first; when that
            // fails, staging is kept so recovery can restore it.
            if (t.replace && fs::renameNoReplace(t.old, t.finalPath) != fs::kNoErr)
                m_keepStaging = true;
            unswap(i);
            setFault(t.replace ? "ImportReplaceErr" : "CreateNewSetErr", t.name);
            return;
        }
        t.swapped = true;
    }
    // Syncs each kind's folder so the renames are on disk; failures here no longer undo the swap.
    for (const auto& [folder, staging] : m_staging)
        fs::syncFolder(folder);
}

void SetImport::unswap(size_t upTo)
{
    // Goes backwards from the target before `upTo`, moving each new set back to its staged path
    // and its old set back into place; any failed rename keeps the staging folders for recovery.
    for (size_t i = upTo; i-- > 0;) {
        Target& t = m_targets[i];
        if (!t.swapped)
            continue;
        if (fs::renameNoReplace(t.finalPath, t.staged) != fs::kNoErr ||
            (t.replace && fs::renameNoReplace(t.old, t.finalPath) != fs::kNoErr))
            m_keepStaging = true;
        t.swapped = false;
    }
}

void SetImport::cleanUp()
{
    for (const auto& [folder, staging] : m_staging) {
        // An old set that could not be put back waits there for
        // recoverInterruptedImports.
        if (!m_keepStaging)
            ObjUtils::removeFolder(staging.path, false);
        if (staging.lockFd >= 0)
            ::close(staging.lockFd);
    }
    m_staging.clear();
}

// --- after an interrupted import ---------------------------------------------------------------

int recoverInterruptedImports(const std::string& externalFolder)
{
    // Returns the number of moved-aside sets put back across all kinds.
    int restored = 0;
    for (const KindExchange& k : kKindExchange) {
        const std::string folder = kindFolderOf(k.kind, externalFolder);
        const fs::Listing entries = fs::sharedListing(folder);
        if (!entries)
            continue;
        for (const fs::Entry& e : *entries) {
            // Only hidden folders with the staging prefix are looked at.
            if (e.type != fs::EntryType::Folder || e.name.rfind(kStagingPrefix, 0) != 0)
                continue;
            // The kind folder's path is joined by concatenation, as stagingFolder builds it.
            const std::string staging = folder + e.name;
            bool claimed = false;
            const int lock = claimStaging(staging, claimed);
            // A folder held by a running import, or whose lock cannot be told, is left alone.
            if (!claimed)
                continue;
            // Sets are put back before the folder is removed, so a moved-aside set is not lost
            // with its staging folder.
            restored += restoreAside(staging, folder);
            ObjUtils::removeFolder(staging, false);
            if (lock >= 0)
                ::close(lock);
        }
    }
    return restored;
}

} // namespace qor
