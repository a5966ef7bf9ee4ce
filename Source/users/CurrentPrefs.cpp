/*
 * Keeps one reader's preferences as a property-list dictionary in memory, backed by a file in that
 * reader's folder. A table of defaults both fills a fresh dictionary and gives each typed getter
 * its fallback. loadPrefsFileForUser has to run first, because it sets the file path that every
 * save needs. It sets a damaged file aside, and for a file it cannot read it holds all saves so
 * that file is never written over. Each setter changes the dictionary and then writes the whole
 * file at once; a failing save alerts once until a save succeeds again.
 */
#include "users/CurrentPrefs.h"

#include "base/Files.h"
#include "base/Log.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/QorAdmin.h"

#include <climits>
#include <cmath>

namespace qor {

namespace {

// One-line builders that keep each defaults entry on a single short line.
PlistValue I(int64_t v) { return PlistValue::integer(v); }
PlistValue B(bool v) { return PlistValue::boolean(v); }
PlistValue R(double v) { return PlistValue::real(v); }
PlistValue S(const char* v) { return PlistValue::string(v); }

}  // namespace

CurrentPrefs& CurrentPrefs::instance()
{
    // A function-local static: built on the first call over the shared QorAdmin and kept until the
    // program exits.
    static CurrentPrefs prefs(QorAdmin::instance());
    return prefs;
}

CurrentPrefs::CurrentPrefs(QorAdmin& admin) : m_admin(admin)
{
    // Built before any voice provider is set, so the voice entries start from the built-in
    // constants.
    m_defaults = defaultsTable();
}

void CurrentPrefs::setVoiceDefaults(VoiceDefaults provider)
{
    m_voiceDefaults = std::move(provider);
    // Only the table is rebuilt. Values already in the dictionary stay; the new voice defaults
    // apply to fallbacks and to the next defaultValues.
    m_defaults = defaultsTable();
}

std::vector<PrefDefault> CurrentPrefs::defaultsTable() const
{
    // The provider gets the built-in voice values and may change them before they go into the
    // table.
    int creator = kDefaultVoiceCreator;
    int voice = kDefaultVoiceID;
    if (m_voiceDefaults)
        m_voiceDefaults(creator, voice);
    using namespace prefkey;
    // defaultOf scans this table in order and takes the first entry with a matching key.
    return {
        {kTipNumber, I(1)},
        {kTipStartup, B(true)},
        {kTooltips, B(true)},
        {kMenuSound, B(true)},
        {kAveTotalWords, I(0)},
        {kAveTotalTime, I(0)},
        {kReadTime, I(0)},
        {kWizardScreen, B(true)},
        {kTabLabel, S("Course Mode")},
        {kLastAdminMode, I(0)},
        {"LastTestSetSavedInEditor", S("")},
        {"LastTestSavedInEditor", S("")},
        {"LastDrillTextInEditor", S("")},
        {"LastDrillSetInEditor", S("")},
        {"LastDrillInEditor", S("")},
        {"LastDrillTextSet", S("")},
        {"LastDrillText", S("")},
        {"LastDrillTextSetForLoading", S("")},
        {"LastDrillTextForLoading", S("")},
        {"LastDrillSet", S("")},
        {"LastDrill", S("")},
        {"LastWarmupDrill", S("")},
        {"LastCompTestSet", S("")},
        {"LastCompTest", S("")},
        {"LastCompTestSetForLoading", S("")},
        {"LastCompTestForLoading", S("")},
        {"LastCustOptSet", S("")},
        {"LastCustOption", S("")},
        {"LastForcedOptionSet", S("")},
        {"LastCourseSet", S("")},
        {"LastCourse", S("")},
        {kCurActivity, I(0)},
        {kLastCompSpeed, I(400)},
        {"ScreenX", I(-1)},
        {"ScreenY", I(-1)},
        {kSpeakingOn, B(false)},
        {kVoiceCreator, I(creator)},
        {kVoiceID, I(voice)},
        {"BackgroundColorR", I(15073)},
        {"BackgroundColorG", I(21626)},
        {"BackgroundColorB", I(22282)},
        {kOverrideRelativeType, B(false)},
        {kOverrideSpeedFactor, R(1.5)},
        {kOverrideForceToChar, B(true)},
        {kOverrideCustomSpeed, I(200)},
        {kOverrideSpeedType, I(0)},
        {kOverrideIgnoreFineTune, B(false)},
        {kForcedSpeedRelativeType, B(false)},
        {kForcedSpeedSpeedFactor, R(1.5)},
        {kForcedSpeedForceToChar, B(true)},
        {kForcedSpeedCustomSpeed, I(200)},
        {kForcedSpeedSpeedType, I(0)},
        {kForcedSpeedIgnoreFineTune, B(false)},
        {kFocusLetter, B(false)},
        {kFocusLetterRed, I(62000)},
        {kFocusLetterGreen, I(12000)},
        {kFocusLetterBlue, I(12000)},
        {kSentenceOnPause, B(true)},
    };
}

void CurrentPrefs::defaultValues()
{
    // Replaces the whole dictionary, so any value set before is lost.
    PlistValue d = PlistValue::dict();
    for (const auto& entry : m_defaults)
        d.set(entry.key, entry.value);
    m_pPrefs = std::move(d);
}

std::string CurrentPrefs::prefsPath() const
{
    return m_path;
}

bool CurrentPrefs::loadPrefsFileForUser(std::string_view user)
{
    m_userName = std::string(user);
    // Both flags belong to one reader's file and are reset so the previous reader's hold or alert
    // state does not carry over.
    m_bSaveHeld = false;
    m_bToldNotSaved = false;
    m_defaults = defaultsTable();  // the voice default may be known by now
    // Cleared first, so that when no folder is found savePrefsFile refuses for lack of a path.
    m_path.clear();
    std::string folder;
    if (!m_admin.getDirectoryPath(folder, user)) {
        logLine("No folder for the preferences of \"" + m_userName + "\"; the defaults are used");
        defaultValues();
        return false;
    }
    m_path = folder + kFileName;
    PlistValue root;
    std::string aside;
    // When the file does not parse, aside receives the name it was moved to; it stays empty if the
    // move failed.
    int rc = readPlistFile(m_path, root, &aside);
    if (rc == fs::kNoErr && root.isDict()) {
        m_pPrefs = std::move(root);
        return true;
    }
    if (rc == fs::kNoErr) {
        // A property list, but no dictionary: set it aside like one that
        // does not parse.
        logLine("Preferences " + m_path + " hold no dictionary");
        aside = moveAsideDamaged(m_path);
        rc = kPlistUnreadable;
    }
    defaultValues();
    // Set aside: the reader is told where it went, and the defaults are written as a new file.
    // When the move failed, aside is empty and the next branch holds saves instead.
    if (rc == kPlistUnreadable && !aside.empty()) {
        QorAlert::message(localizedFormat("PrefsDamaged", table::kError, {aside}), kAlertOK, kSeverityWarning);
        return savePrefsFile();
    }
    // Any status other than "not found" means something is still at the path, so saves are held
    // until the next load.
    if (rc != fs::kFileNotFound) {
        // Still there and not read: nothing is written over it.
        logLine("Preferences " + m_path + " could not be read (" + std::to_string(rc) +
                "); the defaults are used and the file is left as it is");
        m_bSaveHeld = true;
        QorAlert::message(localizedFormat("PrefsUnreadable", table::kError, {m_path}), kAlertOK,
                          kSeverityWarning);
        return false;
    }
    // No file yet: the defaults become the first file. The result is whether that write succeeded.
    return savePrefsFile();
}

bool CurrentPrefs::savePrefsFile()
{
    // Refused when no path is known, while saves are held, or when the value in memory is no
    // dictionary.
    if (m_path.empty() || m_bSaveHeld || !m_pPrefs.isDict())
        return false;
    int rc = writePlistFile(m_path, m_pPrefs);
    if (rc != fs::kNoErr) {
        logLine("Preferences " + m_path + " could not be written (" + std::to_string(rc) + ")");
        // Most changes are saved as they are made, several in a row: the
        // reader hears of it once until a save succeeds again.
        if (!m_bToldNotSaved)
            QorAlert::message(localizedFormat("PrefsNotSaved", table::kError, {}), kAlertOK, kSeverityWarning);
        m_bToldNotSaved = true;
        return false;
    }
    m_bToldNotSaved = false;
    return true;
}

// --- readers -------------------------------------------------------------------------------

const PlistValue* CurrentPrefs::defaultOf(std::string_view key) const
{
    // A linear scan of the table; a key with no default gives null.
    for (const auto& entry : m_defaults)
        if (entry.key == key)
            return &entry.value;
    return nullptr;
}

const PlistValue* CurrentPrefs::lookup(std::string_view key) const
{
    return m_pPrefs.find(std::string(key));
}

bool CurrentPrefs::hasValue(std::string_view key) const
{
    return lookup(key) != nullptr;
}

std::string CurrentPrefs::stringValue(std::string_view key) const
{
    const PlistValue* def = defaultOf(key);
    std::string fallback = def ? def->toString() : std::string();
    const PlistValue* v = lookup(key);
    // A stored value of another type falls back to the default string, or "" when the key has
    // none.
    if (!v || v->type() != PlistValue::Type::String)
        return fallback;
    return v->toString();
}

int64_t CurrentPrefs::int64Value(std::string_view key) const
{
    const PlistValue* def = defaultOf(key);
    int64_t fallback = def ? def->toInt(0) : 0;
    const PlistValue* v = lookup(key);
    // Conversion is left to toInt, with the default (or 0) given as its fallback.
    return v ? v->toInt(fallback) : fallback;
}

int CurrentPrefs::intValue(std::string_view key) const
{
    const PlistValue* def = defaultOf(key);
    int64_t fallback = def ? def->toInt(0) : 0;
    const PlistValue* v = lookup(key);
    int64_t n = v ? v->toInt(fallback) : fallback;
    // Clamped rather than truncated: a stored 3000000000 gives INT_MAX (2147483647).
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

bool CurrentPrefs::boolValue(std::string_view key) const
{
    const PlistValue* def = defaultOf(key);
    bool fallback = def ? def->toBool(false) : false;
    const PlistValue* v = lookup(key);
    return v ? v->toBool(fallback) : fallback;
}

double CurrentPrefs::doubleValue(std::string_view key) const
{
    const PlistValue* def = defaultOf(key);
    double fallback = def ? def->toReal(0.0) : 0.0;
    const PlistValue* v = lookup(key);
    return v ? v->toReal(fallback) : fallback;
}

int CurrentPrefs::speedValue(std::string_view key) const
{
    int v = intValue(key);
    // A speed is never below 1: a stored 0 or -5 gives 1.
    return v < 1 ? 1 : v;
}

double CurrentPrefs::factorValue(std::string_view key) const
{
    double v = doubleValue(key);
    // A NaN, infinite, zero or negative factor uses the default instead. For example, a stored -2
    // for kOverrideSpeedFactor gives 1.5, and a key whose default is missing or not positive gives
    // 1.0.
    if (std::isfinite(v) && v > 0)
        return v;
    const PlistValue* def = defaultOf(key);
    double d = def ? def->toReal(1.0) : 1.0;
    return d > 0 ? d : 1.0;
}

// --- writers -------------------------------------------------------------------------------

bool CurrentPrefs::set(std::string_view key, PlistValue v)
{
    // Before any load the dictionary is filled with defaults. With no path yet, the save that
    // follows fails, so the value is kept in memory only.
    if (!m_pPrefs.isDict())
        defaultValues();
    m_pPrefs.set(std::string(key), std::move(v));
    return savePrefsFile();
}

bool CurrentPrefs::setStringValue(std::string_view value, std::string_view key)
{
    return set(key, PlistValue::string(std::string(value)));
}

bool CurrentPrefs::setIntValue(int value, std::string_view key)
{
    return set(key, PlistValue::integer(value));
}

bool CurrentPrefs::setInt64Value(int64_t value, std::string_view key)
{
    return set(key, PlistValue::integer(value));
}

std::vector<std::string> CurrentPrefs::stringArrayValue(std::string_view key) const
{
    std::vector<std::string> out;
    const PlistValue* v = lookup(key);
    // There is no default for arrays: a missing key or a value that is not an array gives an empty
    // list, and items that are not strings are skipped.
    if (v && v->isArray())
        for (const PlistValue& item : v->items())
            if (item.type() == PlistValue::Type::String)
                out.push_back(item.toString());
    return out;
}

bool CurrentPrefs::setStringArrayValue(const std::vector<std::string>& values, std::string_view key)
{
    PlistValue::Array items;
    for (const std::string& s : values)
        items.push_back(PlistValue::string(s));
    return set(key, PlistValue::array(std::move(items)));
}

bool CurrentPrefs::setValue(PlistValue value, std::string_view key)
{
    return set(key, std::move(value));
}

bool CurrentPrefs::setInt64Values(std::initializer_list<std::pair<std::string_view, int64_t>> values)
{
    // All the pairs go in before a single save, so the file is written once rather than once per
    // key.
    if (!m_pPrefs.isDict())
        defaultValues();
    for (const auto& [key, value] : values)
        m_pPrefs.set(std::string(key), PlistValue::integer(value));
    return savePrefsFile();
}

bool CurrentPrefs::setBOOLValue(bool value, std::string_view key)
{
    return set(key, PlistValue::boolean(value));
}

bool CurrentPrefs::setDoubleValue(double value, std::string_view key)
{
    return set(key, PlistValue::real(value));
}

}  // namespace qor
