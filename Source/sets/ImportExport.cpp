#include "sets/ImportExport.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "sets/QorCat.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

using namespace exportfmt;

namespace {

// How each kind travels: its mark, and its faults.
struct KindExchange {
    SetKindId kind;
    int32_t mark;
    const char* wrongFileKey; // the file is not an export of this kind
    const char* createKey;    // the set's file (or a file of its folder) cannot be made
    const char* writeKey;     // writing it failed
};

const KindExchange kKindExchange[] = {
    {SetKindId::CustomOptions, kOptionSetMark, "CustomOptImportErr", "CustomOptSetCreateErr",
     "CustomOptSetWriteErr"},
    {SetKindId::DrillText, kDrillTextSetMark, "DrillTextImportFileErr", "FileCreateErr",
     "DestinationWriteErr"},
    {SetKindId::CompTest, kTestSetMark, "CompTestFileErr", "FileCreateErr", "DestinationWriteErr"},
    {SetKindId::Drill, kDrillSetMark, "DrillImportFileErr", "DrillSetCreateErr", "DrillSetWriteErr"},
};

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

} // namespace

std::string importExportFolder(const std::string& externalFolder)
{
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

bool SetExport::setFault(const char* key, std::string name)
{
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    m_finished = true;
    return false;
}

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

bool SetExport::addFileBlock(int32_t mark, std::string_view setName, std::string_view headerName,
                             const std::string& path, SourceKind kind)
{
    Block b;
    b.header.mark = mark;
    b.header.fileCount = 1;
    b.header.name = macRoman(headerName);
    m_sources.push_back({path, {}, std::string(setName), kind, m_blocks.size(), true});
    m_blocks.push_back(std::move(b));
    return true;
}

bool SetExport::addFolderBlock(int32_t mark, std::string_view setName, const std::string& folder,
                               std::initializer_list<const char*> suffixes)
{
    Block b;
    b.header.mark = mark;
    b.header.name = macRoman(setName);
    const size_t block = m_blocks.size();
    std::vector<Source> files;
    for (const char* suffix : suffixes) {
        QorCat list;
        if (!list.generateFileList(folder, suffix, false))
            return setFault("SourceFileReadErr", std::string(setName));
        for (int i = 0; i < list.count(); ++i) {
            const std::string& name = list.getStringAtIndex(i);
            // Listed names pass the name rule, so they have a Mac OS Roman form.
            std::string written = escapeStreamName(macRoman(name));
            if (written.size() > kStreamNameMax)
                return setFault("ExportNameTooLongErr", name);
            files.push_back(
                {list.getFSRefAtIndex(i), std::move(written), name, SourceKind::StreamFile, block, false});
        }
    }
    if (!files.empty())
        files.back().last = true;
    b.header.fileCount = static_cast<int32_t>(files.size());
    m_blocks.push_back(std::move(b));
    m_sources.insert(m_sources.end(), files.begin(), files.end());
    return true;
}

bool SetExport::begin(std::string_view setName, std::string exportPath)
{
    m_blocks.clear();
    m_sources.clear();
    m_next = 0;
    m_done = 0;
    m_current.clear();
    m_fault = ExchangeFault();
    m_path = std::move(exportPath);
    if (m_path.empty() || !ObjUtils::checkOutSide(m_path))
        return setFault("InvalidExport", fs::lastComponent(m_path));

    const QorCat sets = catalogueOf(setKind(m_kind), m_external);
    const auto ref = sets.refForName(setName);
    const std::string name = sets.realName(setName).value_or(std::string(setName));
    bool planned = false;
    switch (m_kind) {
    case SetKindId::CustomOptions:
        if (!ref)
            return setFault("OpenCustomOptErr", name);
        planned = addFileBlock(kOptionSetMark, name, fs::lastComponent(m_path), *ref, SourceKind::OptionSet);
        break;
    case SetKindId::DrillText:
        if (!ref)
            return setFault("SourceFileReadErr", name);
        planned = addFolderBlock(kDrillTextSetMark, name, *ref, {"txt"});
        break;
    case SetKindId::CompTest:
        if (!ref)
            return setFault("SourceFileReadErr", name);
        planned = addFolderBlock(kTestSetMark, name, *ref, {"sty", "tst"});
        break;
    case SetKindId::Drill: {
        // The drill set's sessions say which other sets travel with it.
        std::string file;
        std::vector<std::string> optionSets, textSets;
        if (!ref || !m_links ||
            fs::readFile(*ref, file, kMaxExportedFileBytes, fs::Links::Refuse) != fs::kNoErr ||
            !m_links->usedSets(file, optionSets, textSets))
            return setFault("DrillSetOpenErr", name);
        planned = addFileBlock(kDrillSetMark, name, name, *ref, SourceKind::DrillSet);
        const QorCat options = catalogueOf(setKind(SetKindId::CustomOptions), m_external);
        for (const std::string& o : optionSets) {
            const auto path = options.refForName(o);
            if (!path)
                return setFault("OpenCustomOptErr", o);
            const std::string real = *options.realName(o);
            planned = planned && addFileBlock(kOptionSetMark, real, real, *path, SourceKind::OptionSet);
        }
        const QorCat texts = catalogueOf(setKind(SetKindId::DrillText), m_external);
        for (const std::string& t : textSets) {
            const auto folder = texts.refForName(t);
            if (!folder)
                return setFault("ExportDrillTextSetErr", t);
            planned = planned && addFolderBlock(kDrillTextSetMark, *texts.realName(t), *folder, {"txt"});
        }
        break;
    }
    case SetKindId::Course:
        break;
    }
    if (!planned)
        return m_fault.any() ? false : setFault("ExportCreateErr", name);
    m_finished = false;
    return true;
}

bool SetExport::step()
{
    if (m_finished)
        return false;
    if (m_next < m_sources.size()) {
        readSource(m_sources[m_next++]);
        ++m_done;
        return !m_finished;
    }
    writeExport();
    ++m_done;
    m_finished = true;
    return false;
}

void SetExport::readSource(const Source& source)
{
    m_current = source.shownName;
    std::string bytes;
    const int rc = fs::readFile(source.path, bytes, kMaxExportedFileBytes, fs::Links::Refuse);
    if (rc == fs::kMemFull) {
        setFault("ExportTooLargeErr", source.shownName);
        return;
    }
    if (rc != fs::kNoErr) {
        const bool missing = rc == fs::kFileNotFound || rc == fs::kNotAFile || rc == fs::kAccessDenied ||
                             rc == fs::kWritePermission;
        setFault(sourceFaultKey(source.kind, missing), source.shownName);
        return;
    }
    Block& block = m_blocks[source.block];
    if (source.writtenName.empty()) {
        block.data = std::move(bytes);
    } else {
        if (!streamSafeContent(bytes, !source.last)) {
            setFault("ExportMarkerInFileErr", source.shownName);
            return;
        }
        appendStreamFile(block.data, source.writtenName, bytes);
    }
    size_t total = 0;
    for (const Block& b : m_blocks)
        total += kHeaderSize + b.data.size();
    if (total > kMaxExportFileBytes)
        setFault("ExportTooLargeErr", macRomanToUtf8(block.header.name));
}

void SetExport::writeExport()
{
    m_current = fs::lastComponent(m_path);
    std::string out;
    for (Block& b : m_blocks) {
        b.header.dataSize = static_cast<int32_t>(b.data.size());
        out += encodeBlockHeader(b.header);
        out += b.data;
    }
    const int rc = fs::writeFileAtomic(m_path, out, fs::kFileMode);
    if (rc != fs::kNoErr)
        setFault(createFailure(rc) ? "ExportCreateErr" : "ExportWriteErr", m_current);
}

// --- import: reading and checking ------------------------------------------------------------

SetImport::SetImport(SetKindId kind, std::string externalFolder, const DrillSetLinks* links)
    : m_kind(kind), m_external(std::move(externalFolder)), m_links(links)
{
}

SetImport::~SetImport()
{
    cleanUp();
}

bool SetImport::setFault(const char* key, std::string name)
{
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    m_finished = true;
    return false;
}

bool SetImport::load(const std::string& exportPath)
{
    std::string bytes;
    const int rc = fs::readFile(exportPath, bytes, kMaxExportFileBytes);
    if (rc == fs::kMemFull)
        return setFault("ImportFileTooLargeErr", fs::lastComponent(exportPath));
    if (rc != fs::kNoErr)
        return setFault("ImportFileOpenErr", fs::lastComponent(exportPath));
    return loadBytes(std::move(bytes));
}

bool SetImport::loadBytes(std::string bytes)
{
    cleanUp();
    m_bytes = std::move(bytes);
    m_blocks.clear();
    m_incoming.clear();
    m_conflicts.clear();
    m_conflictOf.clear();
    m_targets.clear();
    m_steps.clear();
    m_loaded = false;
    m_finished = true;
    m_fault = ExchangeFault();
    if (!exchangeOf(m_kind))
        return setFault("ImportFileFormatErr");
    if (!readBlocks() || !checkIncoming())
        return false;
    findConflicts();
    m_loaded = true;
    return true;
}

bool SetImport::readBlocks()
{
    const KindExchange& k = *exchangeOf(m_kind);
    ExportReader reader(m_bytes);
    int32_t previous = 0;
    for (size_t i = 0;; ++i) {
        if (i > 0 && reader.atEnd())
            return true;
        ExportBlock block;
        if (!reader.readHeader(block)) {
            m_fault = reader.fault();
            return false;
        }
        // One block of the kind; a drill set's followed by its option sets,
        // then only its drill text sets.
        const int32_t mark = canonicalMark(block.header.mark);
        bool expected = false;
        if (i == 0)
            expected = mark == k.mark;
        else if (m_kind == SetKindId::Drill)
            expected = mark == kDrillTextSetMark || (mark == kOptionSetMark && previous != kDrillTextSetMark);
        if (!expected)
            return setFault(k.wrongFileKey, macRomanToUtf8(block.header.name));
        if (!reader.readData(block)) {
            m_fault = reader.fault();
            return false;
        }
        previous = mark;
        m_blocks.push_back(std::move(block));
    }
}

bool SetImport::checkIncoming()
{
    if (m_kind != SetKindId::Drill)
        return true;
    const ExportBlock& drillSet = m_blocks.front();
    std::vector<std::string> optionSets, textSets;
    if (!m_links ||
        !m_links->usedSets(std::string_view(m_bytes).substr(drillSet.dataOffset,
                                                            static_cast<size_t>(drillSet.header.dataSize)),
                           optionSets, textSets))
        return setFault("DrillImportFileErr", macRomanToUtf8(drillSet.header.name));
    // The names of the sets that travel with it become set names here:
    // each must pass the name rule, and each may come only once.
    for (size_t i = 1; i < m_blocks.size(); ++i) {
        const BlockHeader& h = m_blocks[i].header;
        const SetKindId kind =
            canonicalMark(h.mark) == kOptionSetMark ? SetKindId::CustomOptions : SetKindId::DrillText;
        const std::string name = headerSetName(h);
        if (name.empty() || !SetStorage(setKind(kind), m_external).nameAllowed(name))
            return setFault("ImportFileFormatErr", macRomanToUtf8(h.name));
        for (const Incoming& in : m_incoming)
            if (in.kind == kind && equalIgnoringCase(in.name, name))
                return setFault("ImportFileFormatErr", name);
        m_incoming.push_back({kind, i, name, {}, ObjUtils::readOnlyName(name), false});
    }
    return true;
}

void SetImport::findConflicts()
{
    const QorCat options = catalogueOf(setKind(SetKindId::CustomOptions), m_external);
    const QorCat texts = catalogueOf(setKind(SetKindId::DrillText), m_external);
    for (size_t i = 0; i < m_incoming.size(); ++i) {
        Incoming& in = m_incoming[i];
        const QorCat& sets = in.kind == SetKindId::CustomOptions ? options : texts;
        std::string existingName;
        if (auto ref = sets.refForName(in.name)) {
            in.existing = *ref;
            existingName = *sets.realName(in.name);
        }
        if (in.readOnly) {
            if (!in.existing.empty() && sameAsSite(in)) {
                in.useExisting = true;
                continue;
            }
        } else if (in.existing.empty()) {
            continue;
        }
        m_conflicts.push_back({in.kind, in.name, existingName, in.readOnly, {}});
        m_conflictOf.push_back(i);
    }
}

bool SetImport::sameAsSite(const Incoming& in) const
{
    const ExportBlock& b = m_blocks[in.block];
    const std::string_view data =
        std::string_view(m_bytes).substr(b.dataOffset, static_cast<size_t>(b.header.dataSize));
    if (in.kind == SetKindId::CustomOptions) {
        std::string site;
        return fs::readFile(in.existing, site, kMaxExportedFileBytes, fs::Links::Refuse) == fs::kNoErr &&
               site == data;
    }
    QorCat list;
    if (!list.generateFileList(in.existing, "txt", false) ||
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

std::string SetImport::conflictText(size_t limit) const
{
    std::string text;
    auto section = [&](SetKindId kind, bool readOnly, const char* heading) {
        bool first = true;
        for (const ImportConflict& c : m_conflicts) {
            if (c.kind != kind || c.readOnly != readOnly)
                continue;
            if (first)
                text += std::string(heading) + "\n";
            first = false;
            text += "   " + (c.existing.empty() ? c.name : c.existing) + "\n";
        }
    };
    section(SetKindId::CustomOptions, false, "Custom Option Sets:");
    section(SetKindId::DrillText, false, "Drill Text Sets:");
    section(SetKindId::CustomOptions, true, "Shipped Custom Option Sets (kept; copies you name):");
    section(SetKindId::DrillText, true, "Shipped Drill Text Sets (kept; copies you name):");
    if (text.size() > limit) {
        const std::string more = "...";
        size_t cut = limit > more.size() ? text.rfind('\n', limit - more.size() - 1) : std::string::npos;
        text.resize(cut == std::string::npos ? 0 : cut + 1);
        text += more;
    }
    return text;
}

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
        !isValidName(name, kDrillSetReferenceField) ||
        !SetStorage(setKind(c.kind), m_external).nameAllowed(name) ||
        catalogueOf(setKind(c.kind), m_external).isDuplicate(name))
        return false;
    c.newName.clear();
    for (const std::string& taken : incomingNames(c.kind))
        if (equalIgnoringCase(taken, name))
            return false;
    c.newName = name;
    return true;
}

// --- import: writing ---------------------------------------------------------------------------

bool SetImport::begin(std::string_view newSetName)
{
    if (!m_loaded || !m_targets.empty())
        return setFault("ImportFileOpenErr");
    m_fault = ExchangeFault();
    m_next = 0;
    m_done = 0;
    const SetKind& kind = setKind(m_kind);
    const std::string name(newSetName);
    if (ObjUtils::readOnlyName(name))
        return setFault("SetImport", name);
    if (!SetStorage(kind, m_external).nameAllowed(name) || !isValidName(name, kImportedSetNameField))
        return setFault("BadSetName", name);
    if (catalogueOf(kind, m_external).isDuplicate(name))
        return setFault(kind.existsKey, name);
    if (!planTarget(m_kind, 0, name, {}))
        return false;
    for (size_t i = 0; i < m_incoming.size(); ++i) {
        const Incoming& in = m_incoming[i];
        if (in.useExisting)
            continue;
        if (!in.readOnly) {
            if (!planTarget(in.kind, in.block, in.name, in.existing))
                return false;
            continue;
        }
        const auto at = std::find(m_conflictOf.begin(), m_conflictOf.end(), i);
        const std::string copy = at == m_conflictOf.end()
                                     ? std::string()
                                     : m_conflicts[static_cast<size_t>(at - m_conflictOf.begin())].newName;
        if (copy.empty())
            return setFault("SetImport", in.name);
        if (!planTarget(in.kind, in.block, copy, {}))
            return false;
        // The drill set uses the copy.
        Target& drillSet = m_targets.front();
        if (!drillSet.ownData) {
            const ExportBlock& b = m_blocks.front();
            drillSet.data = m_bytes.substr(b.dataOffset, static_cast<size_t>(b.header.dataSize));
            drillSet.ownData = true;
        }
        if (!m_links || !m_links->renameUses(drillSet.data, in.kind, in.name, copy))
            return setFault("DrillImportFileErr", in.name);
    }
    m_finished = false;
    return true;
}

bool SetImport::planTarget(SetKindId kind, size_t block, const std::string& name, const std::string& existing)
{
    Target t;
    t.kind = kind;
    t.block = block;
    t.name = name;
    if (!existing.empty()) {
        t.finalPath = existing;
        t.replace = true;
    } else {
        t.finalPath = SetStorage(setKind(kind), m_external).setPath(name);
        if (t.finalPath.empty())
            return setFault("ImportFileFormatErr", name);
    }
    const size_t index = m_targets.size();
    m_targets.push_back(std::move(t));
    m_steps.push_back({index, -1});
    if (!setKind(kind).fileKind)
        for (size_t f = 0; f < m_blocks[block].files.size(); ++f)
            m_steps.push_back({index, static_cast<int>(f)});
    return true;
}

std::string SetImport::stagingFolder(SetKindId kind)
{
    const std::string folder = kindFolderOf(kind, m_external);
    if (auto it = m_staging.find(folder); it != m_staging.end())
        return it->second;
    if (!fs::isFolder(folder) && fs::makeFolder(folder) != fs::kNoErr)
        return {};
    // Hidden, so no catalogue lists it.
    std::string staging = folder + ".qimpXXXXXX";
    if (!::mkdtemp(staging.data()))
        return {};
    m_staging[folder] = staging;
    return staging;
}

bool SetImport::step()
{
    if (m_finished)
        return false;
    if (m_next < m_steps.size()) {
        writeStep(m_steps[m_next++]);
        ++m_done;
        if (m_fault.any())
            cleanUp();
        return !m_finished;
    }
    swapAll();
    ++m_done;
    m_finished = true;
    cleanUp();
    return false;
}

void SetImport::writeStep(const Step& s)
{
    Target& t = m_targets[s.target];
    const ExportBlock& b = m_blocks[t.block];
    const KindExchange& k = *exchangeOf(t.kind);
    m_current = t.name;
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
        const std::string_view data =
            t.ownData
                ? std::string_view(t.data)
                : std::string_view(m_bytes).substr(b.dataOffset, static_cast<size_t>(b.header.dataSize));
        if (int rc = fs::writeFileAtomic(t.staged, data, fs::kFileMode); rc != fs::kNoErr)
            setFault(createFailure(rc) ? k.createKey : k.writeKey, t.name);
        return;
    }
    const StreamEntry& f = b.files[static_cast<size_t>(s.file)];
    m_current = f.name;
    const int rc = fs::writeFileAtomic(fs::joinPath(t.staged, f.name),
                                       std::string_view(m_bytes).substr(f.offset, f.size), fs::kFileMode);
    if (rc != fs::kNoErr)
        setFault(createFailure(rc) ? k.createKey : k.writeKey, f.name);
}

void SetImport::swapAll()
{
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& t = m_targets[i];
        m_current = t.name;
        if (t.replace) {
            // The old set waits in the staging folder until every set stands.
            t.old = m_staging[kindFolderOf(t.kind, m_external)] + "/o" + std::to_string(i);
            if (fs::renamePath(t.finalPath, t.old) != fs::kNoErr) {
                unswap(i);
                setFault("ImportReplaceErr", t.name);
                return;
            }
        }
        const int rc =
            t.replace ? fs::renamePath(t.staged, t.finalPath) : fs::renameNoReplace(t.staged, t.finalPath);
        if (rc != fs::kNoErr) {
            if (t.replace && fs::renamePath(t.old, t.finalPath) != fs::kNoErr)
                m_keepStaging = true;
            unswap(i);
            setFault(t.replace ? "ImportReplaceErr" : "CreateNewSetErr", t.name);
            return;
        }
        t.swapped = true;
    }
}

void SetImport::unswap(size_t upTo)
{
    for (size_t i = upTo; i-- > 0;) {
        Target& t = m_targets[i];
        if (!t.swapped)
            continue;
        if (fs::renamePath(t.finalPath, t.staged) != fs::kNoErr ||
            (t.replace && fs::renamePath(t.old, t.finalPath) != fs::kNoErr))
            m_keepStaging = true;
        t.swapped = false;
    }
}

void SetImport::cleanUp()
{
    if (!m_keepStaging)
        for (const auto& [folder, staging] : m_staging)
            ObjUtils::removeFolder(staging, false);
    m_staging.clear();
}

} // namespace qor
