/*
 * Encodes custom option records to and from a fixed-size byte record at fixed offsets, and reads,
 * appends to and rewrites the set files that hold those records back to back. Names are stored in
 * Mac OS Roman in a fixed field, so UTF-8 names are converted on the way in and out. Lists and
 * rewritten files are ordered by the unsigned byte order of the stored name. addOption and
 * removeOption hold a folder lock around their read-modify-write, and sets flagged by readOnlyName
 * are refused before any file access. CustomOptionsFilesList loads one set into decoded records
 * sorted by name, keeps the raw records beside them, and reloads itself after a removal.
 */
#include "sets/CustomOptionsFiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Record.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>
#include <numeric>

namespace qor {

namespace {

// The largest value the signed 16-bit minutes field can hold.
constexpr int kMaxTimerMinutes = 32767;

void putColor(RecordWriter& w, size_t off, const QorColor& c)
{
    // Each component takes 4 bytes, so a colour spans 12 bytes from off.
    w.i32(off, c.red);
    w.i32(off + 4, c.green);
    w.i32(off + 8, c.blue);
}

QorColor getColor(const RecordReader& r, size_t off)
{
    // Alpha is not stored and is set to kMaxColorComponent on read.
    return QorColor{r.i32(off), r.i32(off + 4), r.i32(off + 8), kMaxColorComponent};
}

uint8_t flag(const RecordReader& r, size_t off)
{
    // Flags are written as 32-bit values, but only the low byte is kept, so 0x00000101 reads as 1.
    return static_cast<uint8_t>(r.u32(off) & 0xFF);
}

// The delays that can be switched on and off: a 32-bit switch and the
// 32-bit amount after it.
struct SwitchedDelay {
    size_t offset;
    uint8_t DelayOptions::*on;
    int32_t DelayOptions::*amount;
};
// Each entry is a switch at offset and its amount at offset+4; for example, the sentence delay
// uses 156 and 160.
constexpr SwitchedDelay kSwitchedDelays[] = {
    {144, &DelayOptions::bLongWordDelay, &DelayOptions::longWordDelay},
    {156, &DelayOptions::bSentenceDelay, &DelayOptions::sentenceDelay},
    {164, &DelayOptions::bPuctuationDelay, &DelayOptions::punctuationDelay},
    {464, &DelayOptions::bBeginningOfLineDelay, &DelayOptions::beginningOfLineDelay},
    {472, &DelayOptions::bBeginningOfPageDelay, &DelayOptions::beginningOfPageDelay},
    {480, &DelayOptions::bMinimumDelay, &DelayOptions::minimumDelay},
};

void putDelays(RecordWriter& w, const DelayOptions& d)
{
    for (const SwitchedDelay& s : kSwitchedDelays) {
        w.u32(s.offset, d.*s.on);
        w.i32(s.offset + 4, d.*s.amount);
    }
    // wordLength sits at 152, between the long-word and sentence entries, so it is handled outside
    // the table.
    w.i32(152, d.wordLength);
    w.u32(172, d.bFixed);
}

void getDelays(const RecordReader& r, DelayOptions& d)
{
    for (const SwitchedDelay& s : kSwitchedDelays) {
        d.*s.on = flag(r, s.offset);
        d.*s.amount = r.i32(s.offset + 4);
    }
    d.wordLength = r.i32(152);
    d.bFixed = flag(r, 172);
}

// The window's frame: x, y, width and height, 32 bits each.
void putFrame(RecordWriter& w, size_t off, const OptionsRecord& o)
{
    w.i32(off, o.windowX);
    w.i32(off + 4, o.windowY);
    w.i32(off + 8, o.windowWidth);
    w.i32(off + 12, o.windowHeight);
}

void getFrame(const RecordReader& r, size_t off, OptionsRecord& o)
{
    o.windowX = r.i32(off);
    o.windowY = r.i32(off + 4);
    o.windowWidth = r.i32(off + 8);
    o.windowHeight = r.i32(off + 12);
}

// Unsigned byte order of two names; a prefix sorts first.
bool nameLess(const std::string& a, const std::string& b)
{
    // Comparing as uint8_t sorts bytes above 127 after ASCII, whatever the signedness of char.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
}

std::string wholeRecords(const std::string& data)
{
    // Drops a trailing partial record, so an append starts on a record boundary.
    return data.substr(0, data.size() / kStoredOptionSize * kStoredOptionSize);
}

int readSetFile(const std::string& path, std::string& data)
{
    if (path.empty())
        return fs::kBadName;
    // A path that is not a plain file, such as a directory, is reported as not found instead of
    // being read.
    if (!fs::isPlainFile(path))
        return fs::kFileNotFound;
    // The cap is the set limit plus one record, and a file larger than this is not read.
    return fs::readFile(path, data, kMaxOptionSetBytes + kStoredOptionSize);
}

// Rewrites a set file with the given stored records, sorted by name.
int rewriteSorted(const std::string& path, std::vector<std::string> raw)
{
    // stable_sort keeps records with equal names in their file order.
    std::stable_sort(raw.begin(), raw.end(), [](const std::string& a, const std::string& b) {
        return nameLess(CustomOptionsFiles::storedName(a), CustomOptionsFiles::storedName(b));
    });
    std::string data;
    for (const std::string& r : raw)
        data += r;
    // Written atomically, so a failed write leaves the previous file whole.
    return fs::writeFileAtomic(path, data);
}

} // namespace

std::string missingOptionSetMessage(std::string_view setName)
{
    return formatMessage("The Custom Option file \"%s\" could not be found", {setName});
}

// --- the stored record ------------------------------------------------------------------

std::string CustomOptionsFiles::convertToPCRec(const OptionFileRec& rec)
{
    const OptionsRecord& o = rec.options;
    const FontTrait& f = o.font;
    RecordWriter w(kStoredOptionSize);
    // The name field comes first, and storedName reads the same field back.
    w.str(0, kOptionNameField, rec.name);
    w.i32(84, o.speed);
    putColor(w, 92, f.backgroundColor);
    w.i32(108, o.displayMode.mode);
    w.i32(112, o.displayMode.modeOptNum);
    w.i32(116, o.displayMode.modeOptNum);
    w.i32(120, o.burst.burstType);
    w.i32(132, o.lowSpeed);
    w.i32(136, o.highSpeed);
    w.u32(140, o.unit);
    putDelays(w, o.delay);
    w.str(176, kStoredFontNameField, f.fontName);
    putColor(w, 260, f.fontColor);
    // Style bit 1 is stored as 3 at 288, bits 4 and 8 as 1 at 292 and 296, and bit 2 as a byte at
    // 414. convertFromPCRec rebuilds the style from these.
    w.i32(288, (f.style & 1) ? 3 : 0);
    w.i32(292, (f.style & 4) ? 1 : 0);
    w.i32(296, (f.style & 8) ? 1 : 0);
    w.i32(300, f.size);
    putFrame(w, 308, o);
    w.i32(324, f.margin);
    // Stored inverted: a strip that is shown (0) is written as 1.
    w.u8(328, o.hideProgress == 0 ? 1 : 0);
    w.u8(329, o.hideControls == 0 ? 1 : 0);
    // Minutes beyond a signed 16-bit field are held at its largest value.
    uint32_t minutes = o.timer / 60;
    if (minutes > kMaxTimerMinutes)
        w.i16(330, kMaxTimerMinutes), w.i16(332, 59);
    else
        w.i16(330, static_cast<int16_t>(minutes)), w.i16(332, static_cast<int16_t>(o.timer % 60));
    w.u8(414, (f.style & 2) ? 1 : 0);
    // Reading takes mode, modeOpt and modeOptNum from here, not from offsets 108 to 116.
    w.i32(416, o.displayMode.mode);
    w.i32(420, o.displayMode.modeOpt);
    w.i32(424, o.displayMode.modeOptNum);
    w.u8(428, o.displayMode.modeOptCombineRes & 1);
    putColor(w, 436, f.highlightBackgroundColor);
    putColor(w, 452, f.highlightFontColor);
    w.i32(488, o.burst.burstNum);
    w.i32(552, o.speechSpeed);
    return w.toString();
}

bool CustomOptionsFiles::convertFromPCRec(std::string_view stored, OptionFileRec& out)
{
    // Reset first, so a short input leaves a default record behind the false result.
    out = OptionFileRec{};
    if (stored.size() < kStoredOptionSize)
        return false;
    // Bytes beyond one record are ignored.
    RecordReader r(stored.substr(0, kStoredOptionSize));
    OptionsRecord& o = out.options;
    FontTrait& f = o.font;
    out.name = r.str(0, kOptionNameField);
    o.speed = r.i32(84);
    f.backgroundColor = getColor(r, 92);
    o.burst.burstType = r.i32(120);
    o.lowSpeed = r.i32(132);
    o.highSpeed = r.i32(136);
    // Only the low 16 bits of the 32-bit unit are kept.
    o.unit = static_cast<uint16_t>(r.u32(140) & 0xFFFF);
    getDelays(r, o.delay);
    f.fontColor = getColor(r, 260);
    f.size = r.i32(300);
    getFrame(r, 308, o);
    f.margin = r.i32(324);
    o.hideProgress = r.u8(328) == 0 ? 1 : 0;
    o.hideControls = r.u8(329) == 0 ? 1 : 0;
    // Minutes and seconds are signed, and a negative total clamps to 0; for example, -1 and 30
    // gives -30, stored as 0.
    int32_t timer = int32_t(r.i16(330)) * 60 + int32_t(r.i16(332));
    o.timer = timer < 0 ? 0u : static_cast<uint32_t>(timer);
    o.displayMode.mode = r.i32(416);
    o.displayMode.modeOpt = r.i32(420);
    o.displayMode.modeOptNum = r.i32(424);
    o.displayMode.modeOptCombineRes = r.u8(428) != 0 ? 1 : 0;
    f.highlightBackgroundColor = getColor(r, 436);
    f.highlightFontColor = getColor(r, 452);
    o.burst.burstNum = r.i32(488);
    o.speechSpeed = r.i32(552);
    // bold is kept separately because mapFontName needs it below.
    const bool bold = r.i32(288) == 3;
    f.style = 0;
    if (r.i32(292) != 0)
        f.style += 4;
    if (bold)
        f.style += 1;
    if (r.i32(296) != 0)
        f.style += 8;
    if (r.u8(414) != 0)
        f.style += 2;
    // The font name is read last so that mapFontName can use bold.
    f.fontName = r.str(176, kStoredFontNameField);
    mapFontName(f.fontName, bold);
    return true;
}

std::string& CustomOptionsFiles::mapFontName(std::string& fontName, bool bold)
{
    struct Map {
        const char* from;
        const char* plain;
        const char* boldName;
    };
    static const Map kMaps[] = {
        {"Times New Roman", "TimesNewRomanPSMT", "TimesNewRomanPS-BoldMT"},
        {"Arial", "ArialMT", "Arial-BoldMT"},
        {"Courier New", "CourierNewPSMT", "CourierNewPS-BoldMT"},
    };
    // Only exact, case-sensitive matches are mapped; any other name comes back unchanged.
    for (const Map& m : kMaps)
        if (fontName == m.from) {
            fontName = bold ? m.boldName : m.plain;
            break;
        }
    return fontName;
}

std::string CustomOptionsFiles::storedName(std::string_view stored)
{
    return RecordReader(stored).str(0, kOptionNameField);
}

std::vector<std::string> CustomOptionsFiles::splitRecords(std::string_view file)
{
    std::vector<std::string> out;
    // A trailing partial record is skipped, and an empty file gives no records.
    for (size_t off = 0; off + kStoredOptionSize <= file.size(); off += kStoredOptionSize)
        out.emplace_back(file.substr(off, kStoredOptionSize));
    return out;
}

// --- sets ------------------------------------------------------------------------------------

CustomOptionsFiles::CustomOptionsFiles(std::string externalFolder) : m_external(std::move(externalFolder)) {}

namespace {
SetStorage storageFor(const std::string& external)
{
    // Built anew on each call from the CustomOptions kind and the external folder; nothing is
    // cached.
    return SetStorage(setKind(SetKindId::CustomOptions), external);
}
} // namespace

std::string CustomOptionsFiles::getParentFolder() const
{
    return storageFor(m_external).parentFolder();
}
std::string CustomOptionsFiles::getFilePath(std::string_view setName) const
{
    return storageFor(m_external).setPath(setName);
}
int CustomOptionsFiles::createOptionsSet(std::string_view setName) const
{
    return storageFor(m_external).create(setName);
}
int CustomOptionsFiles::duplicateOptionsSet(std::string_view from, std::string_view to) const
{
    return storageFor(m_external).duplicate(from, to);
}
int CustomOptionsFiles::removeOptionsSet(std::string_view setName) const
{
    return storageFor(m_external).remove(setName);
}

// --- options ------------------------------------------------------------------------------------

int CustomOptionsFiles::addOption(std::string_view optionName, std::string_view setName,
                                  const OptionsRecord& options) const
{
    // Checked before conversion and file access, so such a set returns kAccessDenied even for a
    // bad name.
    if (ObjUtils::readOnlyName(setName))
        return fs::kAccessDenied;
    // A name that cannot be converted, or converts to nothing, is kBadName.
    auto bytes = utf8ToMacRoman(optionName);
    if (!bytes || bytes->empty())
        return fs::kBadName;
    // Cut to kOptionNameField - 1 bytes to leave room for the field's terminator.
    OptionFileRec rec{bytes->substr(0, kOptionNameField - 1), options};
    // A name the field cannot terminate (NUL inside) would read back shorter.
    rec.name = rec.name.substr(0, rec.name.find('\0'));
    if (rec.name.empty())
        return fs::kBadName;
    std::string path = getFilePath(setName);
    // Another process adding or removing an option waits: neither change
    // is lost.
    fs::FolderLock lock(fs::folderPart(path));
    std::string data;
    // A missing set file gives kFileNotFound, and no file is created.
    if (int rc = readSetFile(path, data); rc != fs::kNoErr)
        return rc;
    data = wholeRecords(data);
    // Duplicates are matched on the exact stored bytes, so the match is case-sensitive.
    for (const std::string& raw : splitRecords(data))
        if (storedName(raw) == rec.name)
            return fs::kDuplicateName;
    // Appended without sorting. Lists sort when they load, and removeOption rewrites the file
    // sorted.
    data += convertToPCRec(rec);
    return fs::writeFileAtomic(path, data);
}

int CustomOptionsFiles::removeOption(std::string_view optionName, std::string_view setName) const
{
    if (ObjUtils::readOnlyName(setName))
        return fs::kAccessDenied;
    std::string path = getFilePath(setName);
    fs::FolderLock lock(fs::folderPart(path));
    std::string data;
    if (int rc = readSetFile(path, data); rc != fs::kNoErr)
        return rc;
    std::vector<std::string> raw = splitRecords(data);
    auto it = std::find_if(raw.begin(), raw.end(),
                           [&](const std::string& r) { return storedName(r) == optionName; });
    // An option that is already gone is not an error.
    if (it == raw.end())
        return fs::kNoErr;
    raw.erase(it);
    // Only the first match is removed. The rest are rewritten sorted, which also drops a trailing
    // partial record.
    return rewriteSorted(path, std::move(raw));
}

bool CustomOptionsFiles::getOptions(OptionFileRec& out, std::string_view setName,
                                    std::string_view optionName) const
{
    // With report false, a missing or unreadable set yields false here without an alert.
    CustomOptionsFilesList list(setName, m_external, false);
    if (list.count() == 0)
        return false;
    int i = list.indexOfStoredName(optionName);
    // A missing option falls back to the first option in name order.
    out = *list.optionFileRecFromIndex(i < 0 ? 0 : i);
    if (ObjUtils::readOnlyName(setName)) {
        // Read-only sets get the largest int32 value for both window dimensions instead of their
        // stored size.
        out.options.windowWidth = 0x7FFFFFFF;
        out.options.windowHeight = 0x7FFFFFFF;
    }
    return true;
}

// --- the list ----------------------------------------------------------------------------------------

CustomOptionsFilesList::CustomOptionsFilesList(std::string_view setName, std::string externalFolder,
                                               bool report)
    : m_setName(setName), m_external(std::move(externalFolder))
{
    std::string path = CustomOptionsFiles(m_external).getFilePath(setName);
    std::string data;
    m_loadStatus = readSetFile(path, data);
    if (m_loadStatus != fs::kNoErr) {
        // Without report, a failed load silently leaves an empty list, and m_loadStatus keeps the
        // code.
        if (!report)
            return;
        // A blank path and a missing file share the "could not be found" message.
        if (m_loadStatus == fs::kFileNotFound || m_loadStatus == fs::kBadName)
            QorAlert::message(missingOptionSetMessage(setName), kAlertOK, kSeverityWarning);
        else
            QorAlert::displayOSErr(m_loadStatus, 256);
        return;
    }
    std::vector<std::string> raw = CustomOptionsFiles::splitRecords(data);
    std::vector<OptionFileRec> recs(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        CustomOptionsFiles::convertFromPCRec(raw[i], recs[i]);
    // An index permutation sorts the decoded and raw records together, so they stay aligned at the
    // same positions.
    std::vector<size_t> order(raw.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return nameLess(recs[a].name, recs[b].name); });
    for (size_t i : order) {
        m_pOptionsArray.push_back(std::move(recs[i]));
        m_raw.push_back(std::move(raw[i]));
    }
}

int CustomOptionsFilesList::indexOfStoredName(std::string_view macRomanName) const
{
    for (size_t i = 0; i < m_pOptionsArray.size(); ++i)
        if (m_pOptionsArray[i].name == macRomanName)
            return static_cast<int>(i);
    return -1;
}

int CustomOptionsFilesList::indexOfEqualString(std::string_view utf8Name) const
{
    auto bytes = utf8ToMacRoman(utf8Name);
    if (!bytes)
        return -1;
    // A failed conversion gives -1. Otherwise the name is cut to 255 bytes and compared exactly.
    return indexOfStoredName(bytes->substr(0, 255));
}

std::string CustomOptionsFilesList::stringAtIndex(int index) const
{
    // An index out of range gives an empty string.
    return validIndex(index) ? macRomanToUtf8(m_pOptionsArray[size_t(index)].name) : std::string();
}

std::string CustomOptionsFilesList::getCString(int index, size_t size) const
{
    if (size == 0 || !validIndex(index))
        return {};
    // size counts a terminator, so size 1 gives an empty name and size 0 gives nothing.
    return m_pOptionsArray[size_t(index)].name.substr(0, size - 1);
}

const OptionFileRec* CustomOptionsFilesList::optionFileRecFromIndex(int index) const
{
    return validIndex(index) ? &m_pOptionsArray[size_t(index)] : nullptr;
}

int CustomOptionsFilesList::removeOptionAtIndex(int index)
{
    // An out-of-range index returns success and changes nothing.
    if (!validIndex(index))
        return fs::kNoErr;
    if (ObjUtils::readOnlyName(m_setName))
        return fs::kAccessDenied;
    const CustomOptionsFiles files(m_external);
    std::string path = files.getFilePath(m_setName);
    // Checking the file first means a vanished set shows the missing-set message instead of a
    // generic error.
    if (path.empty() || !fs::isPlainFile(path)) {
        QorAlert::message(missingOptionSetMessage(m_setName), kAlertOK, kSeverityWarning);
        return fs::kFileNotFound;
    }
    // Removed from the file as it is now, so that an option another process
    // added since this list was read stays; the list then shows the file.
    int rc = files.removeOption(m_pOptionsArray[size_t(index)].name, m_setName);
    if (rc != fs::kNoErr) {
        QorAlert::displayOSErr(rc, 256);
        return rc;
    }
    *this = CustomOptionsFilesList(m_setName, m_external, false);
    return fs::kNoErr;
}

} // namespace qor
