/*
 * Reads and writes drill set files as back-to-back fixed-size records, each drill's header
 * followed by its sessions, and keeps one set's drills as an editable list. DrillSession and Drill
 * build their records with RecordWriter over the bytes they were read from, so anything the format
 * does not interpret is written back unchanged. parseDrillSet walks the bytes header by header and
 * stops at the first record cut short; encodeDrillSet concatenates the records again, capping each
 * drill at kMaxSessions. DrillSessionFilesList loads its file in the constructor, re-sorts by name
 * after each load or added drill, edits by index, and saveToFile writes the whole list back in one
 * atomic replace.
 */
#include "drills/DrillSessionFiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "base/Record.h"
#include "drills/DrillFiles.h"
#include "sets/QorCat.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"

#include <algorithm>

namespace qor {

namespace {

// Upper bound handed to fs::readFile for one set file: 64 << 20 is 67,108,864 bytes (64 MiB).
constexpr size_t kMaxSetFileBytes = 64u << 20;

// Folds only A to Z; bytes 0x80 and above pass unchanged, so accented Mac OS Roman letters still
// compare by case.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Keeps the text before the first NUL, then at most kMaxNameBytes (79) bytes: "ab\0cd" gives "ab",
// and a 100-byte name keeps its first 79 bytes.
std::string cutName(std::string_view macRoman)
{
    std::string s(macRoman.substr(0, macRoman.find('\0')));
    if (s.size() > Drill::kMaxNameBytes)
        s.resize(Drill::kMaxNameBytes);
    return s;
}

// The order of a drill list: by name ignoring letter case, drills of
// equal names in the order they came (sorted stably).
bool inListOrder(const Drill& a, const Drill& b)
{
    return drillNameLess(a.name, b.name);
}

void showDrillNotFound(const std::string& setName)
{
    // Formats literal English text, unlike showRefused, which looks its key up in the error table.
    QorAlert::message(formatMessage("The Drill \"%s\" was not found.", {setName}), kAlertOK, kSeverityWarning);
}

void showRefused(const char* key, const std::string& setName)
{
    QorAlert::message(localizedFormat(key, table::kError, {setName}), kAlertOK, kSeverityWarning);
}

}  // namespace

// --- records ---------------------------------------------------------------------------------

DrillSession DrillSession::makeNew(std::string_view textSet, std::string_view text, std::string_view optionSet,
                                   std::string_view option)
{
    // raw stays empty, so encode starts from a fresh record; the fields not set here keep the
    // struct defaults (speed type 1, speed 250, unit 0, speech speed 11).
    DrillSession s;
    s.textSet = cutName(textSet);
    s.text = cutName(text);
    s.optionSet = cutName(optionSet);
    s.option = cutName(option);
    return s;
}

std::string DrillSession::encode() const
{
    RecordWriter w(kSize);
    // The raw bytes are laid down first and the fields after, so edited fields win while reserved
    // bytes (such as 337 to 339 and 356 to 547) survive; a raw of any other length is ignored.
    if (raw.size() == kSize)
        w.bytes(0, raw);  // keep what the format does not interpret
    // Names are cut to 79 bytes, so the 81-byte field always ends in at least two zero bytes.
    w.str(0, kNameField, cutName(textSet));
    w.str(81, kNameField, cutName(text));
    w.str(162, kNameField, cutName(optionSet));
    w.str(243, kNameField, cutName(option));
    w.i32(324, speedType);
    w.f64(328, factor);
    w.u8(336, forceToChars ? 1 : 0);
    w.i32(340, speed);
    w.i32(344, unit);
    // The marker is always written, so a session read without it carries its speech speed from the
    // next save on.
    w.i32(348, kSpeechMarker);
    w.i32(352, speechSpeed);
    return w.toString();
}

DrillSession DrillSession::decode(std::string_view bytes)
{
    RecordReader r(bytes);
    DrillSession s;
    s.raw = std::string(bytes.substr(0, kSize));
    s.textSet = r.str(0, kNameField);
    s.text = r.str(81, kNameField);
    s.optionSet = r.str(162, kNameField);
    s.option = r.str(243, kNameField);
    s.speedType = r.i32(324);
    s.factor = r.f64(328);
    s.forceToChars = r.u8(336) != 0;
    s.speed = r.i32(340);
    s.unit = r.i32(344);
    // Without marker 99 at 348, the value at 352 is ignored and kDefaultSpeechSpeed (8) is used.
    s.speechSpeed = r.i32(348) == kSpeechMarker ? r.i32(352) : kDefaultSpeechSpeed;
    return s;
}

std::string Drill::encodeHeader() const
{
    RecordWriter w(kHeaderSize);
    if (rawHeader.size() == kHeaderSize)
        w.bytes(0, rawHeader);
    w.str(0, kNameField, cutName(name));
    // The count comes from the sessions actually held, not the count read, and is capped at 32767
    // so the int16 cannot wrap; encodeDrillSet writes exactly that many sessions after it.
    w.i16(82, static_cast<int16_t>(std::min(sessions.size(), kMaxSessions)));
    return w.toString();
}

int compareDrillNames(std::string_view a, std::string_view b)
{
    // Compares byte by byte after case folding, as unsigned, so bytes above 0x7F sort after ASCII;
    // when one name is a prefix of the other the shorter comes first: "Alpha" vs "alpha2" gives
    // -1, "Alpha" vs "alpha" gives 0.
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(lowerAscii(a[i]));
        unsigned char y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string drillNameForStorage(std::string_view utf8Name)
{
    // Conversion comes first and the cut second, so the 79-byte limit counts Mac OS Roman bytes,
    // not UTF-8 bytes.
    return cutName(utf8ToMacRomanLossy(utf8Name));
}

bool drillNameLess(std::string_view a, std::string_view b)
{
    return compareDrillNames(a, b) < 0;
}

std::vector<Drill> parseDrillSet(std::string_view bytes, bool* complete)
{
    std::vector<Drill> drills;
    size_t pos = 0;
    bool whole = true;
    // Every drill needs its whole 284-byte header; a negative count is read as 0 sessions.
    while (pos < bytes.size()) {
        if (bytes.size() - pos < Drill::kHeaderSize) {
            whole = false;
            break;
        }
        Drill d;
        d.rawHeader = std::string(bytes.substr(pos, Drill::kHeaderSize));
        RecordReader h(d.rawHeader);
        d.name = h.str(0, Drill::kNameField);
        int count = std::max<int>(0, h.i16(82));
        pos += Drill::kHeaderSize;
        for (int i = 0; i < count; ++i) {
            // A count larger than the bytes left marks the set incomplete but still keeps the
            // drill with the sessions read whole: a header saying 30000 followed by one session
            // gives one drill with one session.
            if (bytes.size() - pos < DrillSession::kSize) {
                whole = false;
                break;
            }
            d.sessions.push_back(DrillSession::decode(bytes.substr(pos, DrillSession::kSize)));
            pos += DrillSession::kSize;
        }
        drills.push_back(std::move(d));
        // Nothing after a cut record is read, so every drill returned was parsed from correctly
        // aligned bytes.
        if (!whole)
            break;
    }
    // complete may be null for callers that do not need it.
    if (complete)
        *complete = whole;
    return drills;
}

std::string encodeDrillSet(const std::vector<Drill>& drills)
{
    std::string out;
    for (const Drill& d : drills) {
        out += d.encodeHeader();
        // The same cap as encodeHeader, so the written count always matches the sessions that
        // follow it.
        size_t n = std::min(d.sessions.size(), Drill::kMaxSessions);
        for (size_t i = 0; i < n; ++i)
            out += d.sessions[i].encode();
    }
    return out;
}

// --- the list of one set ---------------------------------------------------------------------

DrillSessionFilesList::DrillSessionFilesList(std::string setName, std::string externalFolder)
    : m_setName(std::move(setName)), m_external(std::move(externalFolder))
{
    // An empty path means the name rule refused the set name; each early return leaves the list
    // empty with loaded() false.
    const std::string file = path();
    if (file.empty()) {
        showRefused("DrillSetNameInvalid", m_setName);
        return;
    }
    std::string bytes;
    // The size cap and Links::Refuse are passed to the read, whose status separates a missing file
    // from something that is not a plain file.
    int status = fs::readFile(file, bytes, kMaxSetFileBytes, fs::Links::Refuse);
    if (status == fs::kFileNotFound) {
        showDrillNotFound(m_setName);
        return;
    }
    if (status == fs::kNotAFile) {
        showRefused("DrillSetNotAFile", m_setName);
        return;
    }
    if (status != fs::kNoErr) {
        QorAlert::displayOSErr(status, 256);
        return;
    }
    // A file cut short still loads: what was whole is kept, m_complete reports the cut, and the
    // sort makes every index refer to name order.
    m_drills = parseDrillSet(bytes, &m_complete);
    m_loaded = true;
    sort();
}

std::string DrillSessionFilesList::path() const
{
    if (!isValidName(m_setName, kDrillSetNameField))
        return {};
    // An empty external folder falls back to ObjUtils::externalPath() each time the path is built.
    std::string external = m_external.empty() ? ObjUtils::externalPath() : m_external;
    return fs::joinPath(QorCat::kindFolder(external, kDrillsFolderName), m_setName + "." + kSetFileSuffix);
}

void DrillSessionFilesList::setDrills(std::vector<Drill> drills)
{
    m_drills = std::move(drills);
    sort();
}

void DrillSessionFilesList::sort()
{
    // The stable sort keeps drills of equal names in the order they came.
    std::stable_sort(m_drills.begin(), m_drills.end(), inListOrder);
}

const Drill* DrillSessionFilesList::drillAtIndex(int index) const
{
    // This range check guards every method that takes a drill index.
    if (index < 0 || index >= count())
        return nullptr;
    return &m_drills[static_cast<size_t>(index)];
}

const Drill* DrillSessionFilesList::drillByName(std::string_view name) const
{
    int i = indexOfEqualString(name);
    return i < 0 ? nullptr : &m_drills[static_cast<size_t>(i)];
}

int DrillSessionFilesList::indexOfEqualString(std::string_view name) const
{
    // Matches exactly, with case, on at most the first 254 bytes of each name, unlike the
    // case-blind sort; the first match in list order wins.
    std::string_view wanted = name.substr(0, 254);
    for (size_t i = 0; i < m_drills.size(); ++i)
        if (std::string_view(m_drills[i].name).substr(0, 254) == wanted)
            return static_cast<int>(i);
    return -1;
}

std::string DrillSessionFilesList::stringAtIndex(int index) const
{
    const Drill* d = drillAtIndex(index);
    return d ? d->name : std::string();
}

int DrillSessionFilesList::sessionCountAtIndex(int index) const
{
    // An empty list gets its own message, whatever the index.
    if (m_drills.empty()) {
        QorAlert::message(MessageTables::localizedString("DrillDataBaseInvalid", table::kError), kAlertOK,
                          kSeverityInformational);
        return 0;
    }
    const Drill* d = drillAtIndex(index);
    if (!d) {
        QorAlert::message(MessageTables::localizedString("DrillSessionInvalid", table::kError), kAlertOK,
                          kSeverityInformational);
        return 0;
    }
    return static_cast<int>(d->sessions.size());
}

void DrillSessionFilesList::addNewDrillFromSession(const DrillSession& session, std::string_view utf8Name)
{
    Drill d;
    // The new drill has no rawHeader, so its reserved header bytes are written as zeros; after the
    // sort it is found by name, not at the end.
    d.name = drillNameForStorage(utf8Name);
    d.sessions.push_back(session);
    m_drills.push_back(std::move(d));
    sort();
}

bool DrillSessionFilesList::duplicateDrillAtIndex(int index, std::string_view utf8Name)
{
    const Drill* from = drillAtIndex(index);
    if (!from)
        return false;
    // The copy also keeps the original's rawHeader, so its reserved header bytes are written with
    // it.
    Drill copy = *from;  // sessions are values: the copy shares nothing
    copy.name = drillNameForStorage(utf8Name);
    m_drills.push_back(std::move(copy));
    sort();
    return true;
}

bool DrillSessionFilesList::removeDrillAtIndex(int index)
{
    if (!drillAtIndex(index))
        return false;
    // Erasing keeps the remaining drills in order, so no re-sort is needed.
    m_drills.erase(m_drills.begin() + index);
    return true;
}

bool DrillSessionFilesList::addSession(const DrillSession& session, int drillIndex)
{
    // Refuses at kMaxSessions so the header count still fits in an int16.
    if (!drillAtIndex(drillIndex) || m_drills[static_cast<size_t>(drillIndex)].sessions.size() >= Drill::kMaxSessions)
        return false;
    m_drills[static_cast<size_t>(drillIndex)].sessions.push_back(session);
    return true;
}

bool DrillSessionFilesList::updateSession(const DrillSession& session, int sessionIndex, int drillIndex)
{
    if (!drillAtIndex(drillIndex))
        return false;
    auto& sessions = m_drills[static_cast<size_t>(drillIndex)].sessions;
    if (sessionIndex < 0 || sessionIndex >= static_cast<int>(sessions.size()))
        return false;
    // The whole session is replaced, raw included; a session copied from the list keeps its
    // reserved bytes.
    sessions[static_cast<size_t>(sessionIndex)] = session;
    return true;
}

bool DrillSessionFilesList::removeSessionIndex(int sessionIndex, int drillIndex)
{
    if (!drillAtIndex(drillIndex))
        return false;
    auto& sessions = m_drills[static_cast<size_t>(drillIndex)].sessions;
    if (sessionIndex < 0 || sessionIndex >= static_cast<int>(sessions.size()))
        return false;
    sessions.erase(sessions.begin() + sessionIndex);
    return true;
}

bool DrillSessionFilesList::saveToFile()
{
    const std::string file = path();
    if (file.empty()) {
        showRefused("DrillSetNameInvalid", m_setName);
        return false;
    }
    // The link test comes before the plain-file test so a link gets "DrillSetNotAFile" rather than
    // "not found"; a missing file is never created by a save.
    if (fs::isLink(file)) {
        showRefused("DrillSetNotAFile", m_setName);
        return false;
    }
    if (!fs::isPlainFile(file)) {
        showDrillNotFound(m_setName);
        return false;
    }
    // Only the drills held are written, so bytes dropped from a cut file are gone from disk after
    // a save.
    int status = fs::writeFileAtomic(file, encodeDrillSet(m_drills), fs::kFileMode);
    if (status != fs::kNoErr) {
        QorAlert::displayOSErr(status, 256);
        return false;
    }
    return true;
}

// --- dependencies ----------------------------------------------------------------------------

namespace {

// The drills are walked as a drill list holds them, whatever their order
// in the file.
std::vector<std::string> distinct(const std::vector<Drill>& drills, std::string DrillSession::*field)
{
    // Pointers are sorted, not drills, so nothing is copied; the same stable order as the list
    // puts equal names in input order.
    std::vector<const Drill*> listed;
    for (const Drill& d : drills)
        listed.push_back(&d);
    std::stable_sort(listed.begin(), listed.end(), [](const Drill* a, const Drill* b) { return inListOrder(*a, *b); });
    std::vector<std::string> out;
    for (const Drill* d : listed)
        for (const DrillSession& s : d->sessions) {
            // Names are compared on at most 254 bytes; the linear find keeps the first use and
            // costs time quadratic in the number of distinct names.
            std::string_view name = std::string_view(s.*field).substr(0, 254);
            if (std::find(out.begin(), out.end(), name) == out.end())
                out.emplace_back(name);
        }
    return out;
}

}  // namespace

std::vector<std::string> drillOptionSets(const std::vector<Drill>& drills)
{
    return distinct(drills, &DrillSession::optionSet);
}

std::vector<std::string> drillTextSets(const std::vector<Drill>& drills)
{
    return distinct(drills, &DrillSession::textSet);
}

}  // namespace qor
