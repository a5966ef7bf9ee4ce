#pragma once
// Drill sets: one file per set, "Drills/<set>.db", holding drills one after
// another, each a 284-byte header followed by its 548-byte sessions. No
// file header, no terminator; integers little-endian, the factor an IEEE
// double.
//
//   header   0  name (81, at most 79 bytes of text)   82  session count (i16)
//   session  0  drill text set (81)    81  drill text (81)
//          162  option set (81)       243  option (81)
//          324  speed type (i32; non-zero explicit, 0 relative to the BRS)
//          328  factor (f64)          336  force to characters (u8)
//          340  explicit speed (i32)  344  unit (i32: 0 WPM, 1 CPS, 2 CPM)
//          348  marker (i32, 99: the speech speed is valid)
//          352  speech speed (i32, 1-20)
//
// Bytes the format does not interpret are kept as read and written back.
// Reading trusts nothing: a negative count is 0, a file cut short keeps
// the sessions read whole (and its count says so), names end at their
// field's last byte at the latest. Writing replaces the file atomically.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

inline constexpr const char* kWarmupDrillSet = "# Warm-up";

struct DrillSession {
    static constexpr size_t kSize = 548;
    static constexpr size_t kNameField = 81;
    static constexpr int32_t kSpeechMarker = 99;
    static constexpr int32_t kDefaultSpeechSpeed = 8;  // when the marker is absent

    std::string textSet;    // Mac OS Roman, at most 79 bytes
    std::string text;       // drill text name, without ".txt"
    std::string optionSet;
    std::string option;
    int32_t speedType = 1;  // non-zero: explicit
    double factor = 1.0;
    bool forceToChars = false;
    int32_t speed = 250;
    int32_t unit = 0;
    int32_t speechSpeed = 11;
    std::string raw;        // the bytes as read (reserved parts kept); empty for a new session

    // A session as the drill editor makes it: explicit 250 WPM, factor 1.0,
    // speech speed 11.
    static DrillSession makeNew(std::string_view textSet, std::string_view text, std::string_view optionSet,
                                std::string_view option);

    std::string encode() const;  // 548 bytes, marker 99
    static DrillSession decode(std::string_view bytes);
};

struct Drill {
    static constexpr size_t kHeaderSize = 284;
    static constexpr size_t kNameField = 81;
    static constexpr size_t kMaxNameBytes = 79;
    static constexpr size_t kMaxSessions = 32767;

    std::string name;
    std::string rawHeader;  // as read; empty for a new drill
    std::vector<DrillSession> sessions;

    std::string encodeHeader() const;
};

// Drill names in order ignoring letter case (a real "less", so sorting is
// well defined; equal names keep their order when sorted stably).
bool drillNameLess(std::string_view a, std::string_view b);
// -1, 0 or 1 ignoring letter case.
int compareDrillNames(std::string_view a, std::string_view b);

// A typed (UTF-8) drill name as the list stores it: Mac OS Roman (a
// character it lacks becomes "?"), cut to 79 bytes.
std::string drillNameForStorage(std::string_view utf8Name);

// Parses a whole set file; `complete` is false when the bytes ended inside a
// header or a session (what was whole is kept).
std::vector<Drill> parseDrillSet(std::string_view bytes, bool* complete = nullptr);
std::string encodeDrillSet(const std::vector<Drill>& drills);

// The drills of one set, sorted by name.
class DrillSessionFilesList {
public:
    // Reads "Drills/<set>.db" of the external folder (ObjUtils' when empty).
    // The set name (UTF-8) goes through the name rule first: a refused name
    // shows "DrillSetNameInvalid". A link, or anything but a plain file, is
    // not followed: "DrillSetNotAFile". A missing file shows "The Drill "%s"
    // was not found."; a file that cannot be read shows its error. Each
    // leaves the list empty.
    explicit DrillSessionFilesList(std::string setName, std::string externalFolder = {});

    const std::string& getSetName() const { return m_setName; }
    // The set file's path; empty when the name rule refuses the set name.
    std::string path() const;
    bool loaded() const { return m_loaded; }
    // False when the file ended inside a drill: the list holds what was
    // read whole, and a save writes only that.
    bool complete() const { return m_complete; }
    int count() const { return static_cast<int>(m_drills.size()); }
    const std::vector<Drill>& drills() const { return m_drills; }

    const Drill* drillAtIndex(int index) const;
    const Drill* drillByName(std::string_view name) const;
    int indexOfEqualString(std::string_view name) const;
    std::string stringAtIndex(int index) const;
    // The drill's session count. With no drills: "DrillDataBaseInvalid" and
    // 0; with an index out of range: "DrillSessionInvalid" and 0.
    int sessionCountAtIndex(int index) const;

    // Names are converted to Mac OS Roman (lossily) and cut to 79 bytes.
    void addNewDrillFromSession(const DrillSession& session, std::string_view utf8Name);
    bool duplicateDrillAtIndex(int index, std::string_view utf8Name);
    bool removeDrillAtIndex(int index);
    bool addSession(const DrillSession& session, int drillIndex);
    bool updateSession(const DrillSession& session, int sessionIndex, int drillIndex);
    bool removeSessionIndex(int sessionIndex, int drillIndex);

    // Replaces the set file atomically (mode 0666). A missing set file is
    // not created: "The Drill "%s" was not found." and false. A refused set
    // name, or a link in the set file's place (which a save would replace),
    // is refused as on reading, with false. A failed write shows its error
    // and answers false.
    bool saveToFile();

    // For tests and tools: the list from bytes, without a file.
    void setDrills(std::vector<Drill> drills);

private:
    void sort();

    std::string m_setName;
    std::string m_external;
    std::vector<Drill> m_drills;
    bool m_loaded = false;
    bool m_complete = true;
};

// The distinct option set names (or drill text set names) the sessions of a
// drill set use, in the order of first use, the drills taken in the order
// of the drill list (sorted by name), whatever their order in `drills`.
std::vector<std::string> drillOptionSets(const std::vector<Drill>& drills);
std::vector<std::string> drillTextSets(const std::vector<Drill>& drills);

}  // namespace qor
