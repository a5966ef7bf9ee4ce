/*
 * Keeps the site-wide settings (the requirements record and the miscellaneous options) together as
 * one property-list dictionary in a file in the external folder. loadOptionsPlist reads that file,
 * falling back to the defaults and alerting on damaged or unreadable files; a missing file is then
 * created from the defaults. The getters call it through ensureLoaded only until a load is marked
 * done. Each save method holds a folder lock, rereads the other half from the file so a concurrent
 * change to it survives, and writes both halves. A file that exists but cannot be opened is never
 * written over. BrsRequirements also has a fixed-size byte record form.
 */
#include "users/GlobalOptions.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Log.h"
#include "base/Record.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "shell/QorVersion.h"

#include <unistd.h>

namespace qor {

// --- the requirements record as bytes ------------------------------------------------

std::string BrsRequirements::encode() const
{
    // Seven 32-bit fields at offsets 0 to 24; the 40 reserved bytes after them are not written.
    RecordWriter w(kSize);
    w.u32(0, bExcludeRepeatCancelled);
    w.u32(4, bExcludeLowSpeed);
    w.u32(8, bExcludeHighSpeed);
    w.u32(12, bRequirePercent);
    w.u32(16, lowSpeed);
    w.u32(20, highSpeed);
    w.u32(24, requiredPercent);
    // reserved: 40 bytes, always zero
    return w.toString();
}

// Every field is assigned even when the bytes are short, so callers must check the result before
// trusting out.
bool BrsRequirements::decode(std::string_view bytes, BrsRequirements& out)
{
    RecordReader r(bytes);
    out.bExcludeRepeatCancelled = r.u32(0);
    out.bExcludeLowSpeed = r.u32(4);
    out.bExcludeHighSpeed = r.u32(8);
    out.bRequirePercent = r.u32(12);
    out.lowSpeed = r.u32(16);
    out.highSpeed = r.u32(20);
    out.requiredPercent = r.u32(24);
    out.reserved = {};
    // False when any read failed or the buffer is shorter than the full record, reserved bytes
    // included.
    return r.ok() && bytes.size() >= kSize;
}

// --- GlobalOptions ---------------------------------------------------------------------

GlobalOptions& GlobalOptions::instance()
{
    static GlobalOptions options;
    return options;
}

GlobalOptions::GlobalOptions() : m_edition(QorVersion::qorVersion()) {}

GlobalOptions::GlobalOptions(std::string externalFolder, int edition)
    : m_external(std::move(externalFolder)), m_edition(edition)
{
}

std::string GlobalOptions::externalFolder() const
{
    // An empty folder given to the constructor means the application's external path.
    return m_external.empty() ? ObjUtils::externalPath() : m_external;
}

std::string GlobalOptions::configPath() const
{
    return fs::joinPath(externalFolder(), kFileName);
}

namespace {

// A missing key reads as 0. The value passes through toInt with 0 as its fallback, then a cast to
// uint32_t.
uint32_t u32Of(const PlistValue& root, const char* key)
{
    const PlistValue* v = root.find(key);
    return v ? static_cast<uint32_t>(v->toInt(0)) : 0u;
}

}  // namespace

std::string GlobalOptions::fitFontName(std::string_view utf8)
{
    // The name must fit in one byte less than the record's field. For example, with a limit of 3,
    // "Ärial" becomes "Äri" on the Mac OS Roman path.
    constexpr size_t limit = MiscOptions::kFontNameField - 1;
    if (auto roman = utf8ToMacRoman(utf8)) {
        // One Mac OS Roman byte is one character.
        if (roman->size() > limit)
            roman->resize(limit);
        return macRomanToUtf8(*roman);
    }
    // A name Mac OS Roman cannot hold keeps its own bytes, cut on a
    // character boundary.
    std::string out;
    size_t pos = 0;
    // Only the valid leading UTF-8 is considered, so invalid trailing bytes are dropped.
    size_t valid = validUtf8Prefix(utf8);
    while (pos < valid) {
        size_t start = pos;
        decodeUtf8(utf8, pos);
        // Stops at the first character whose end would pass the limit. For example, with a limit
        // of 5, "日本" (3 bytes each) keeps "日": the second character would end at byte 6.
        if (pos > limit)
            break;
        out.append(utf8.substr(start, pos - start));
    }
    return out;
}

PlistValue GlobalOptions::toPlist(const BrsRequirements& brs, const MiscOptions& misc)
{
    PlistValue root = PlistValue::dict();
    auto put = [&](const char* key, uint32_t v) { root.set(key, PlistValue::integer(v)); };
    put(sitekey::kExcludeRepeatCancelled, brs.bExcludeRepeatCancelled);
    put(sitekey::kExcludeLowSpeed, brs.bExcludeLowSpeed);
    put(sitekey::kExcludeHighSpeed, brs.bExcludeHighSpeed);
    put(sitekey::kRequirePercent, brs.bRequirePercent);
    put(sitekey::kLowSpeed, brs.lowSpeed);
    put(sitekey::kHighSpeed, brs.highSpeed);
    put(sitekey::kRequiredPercent, brs.requiredPercent);
    put(sitekey::kLockoutCompStories, misc.lockoutCompStories);
    put(sitekey::kLockoutWizardScreen, misc.lockoutWizardScreen);
    put(sitekey::kAllowManualOverride, misc.allowManualOverride);
    put(sitekey::kForceUsersToLogon, misc.forceUsersToLogon);
    put(sitekey::kAddUserFromLogonScreen, misc.addUserFromLogonScreen);
    put(sitekey::kLockoutMenuMode, misc.lockoutMenuMode);
    put(sitekey::kLockoutExpertMode, misc.lockoutExpertMode);
    put(sitekey::kForceCourseInOrder, misc.forceCourseInOrder);
    put(sitekey::kForceCourseCompletion, misc.forceCourseCompletion);
    // fontSize is stored through the unsigned put and cast back to int32_t in fromPlist.
    put(sitekey::kFontSize, static_cast<uint32_t>(misc.fontSize));
    put(sitekey::kHideBackToQuizButton, misc.hideBackToQuizButton);
    root.set(sitekey::kFontName, PlistValue::string(fitFontName(misc.fontName)));
    return root;
}

void GlobalOptions::fromPlist(const PlistValue& root, BrsRequirements& brs, MiscOptions& misc)
{
    // Both structs are reset first, so fields not read here, such as reserved, are zero and keys
    // missing from the file read as 0.
    brs = BrsRequirements{};
    brs.bExcludeRepeatCancelled = u32Of(root, sitekey::kExcludeRepeatCancelled);
    brs.bExcludeLowSpeed = u32Of(root, sitekey::kExcludeLowSpeed);
    brs.bExcludeHighSpeed = u32Of(root, sitekey::kExcludeHighSpeed);
    brs.bRequirePercent = u32Of(root, sitekey::kRequirePercent);
    brs.lowSpeed = u32Of(root, sitekey::kLowSpeed);
    brs.highSpeed = u32Of(root, sitekey::kHighSpeed);
    brs.requiredPercent = u32Of(root, sitekey::kRequiredPercent);

    misc = MiscOptions{};
    misc.lockoutCompStories = u32Of(root, sitekey::kLockoutCompStories);
    misc.lockoutWizardScreen = u32Of(root, sitekey::kLockoutWizardScreen);
    misc.allowManualOverride = u32Of(root, sitekey::kAllowManualOverride);
    misc.forceUsersToLogon = u32Of(root, sitekey::kForceUsersToLogon);
    misc.addUserFromLogonScreen = u32Of(root, sitekey::kAddUserFromLogonScreen);
    misc.lockoutMenuMode = u32Of(root, sitekey::kLockoutMenuMode);
    misc.lockoutExpertMode = u32Of(root, sitekey::kLockoutExpertMode);
    misc.forceCourseInOrder = u32Of(root, sitekey::kForceCourseInOrder);
    misc.forceCourseCompletion = u32Of(root, sitekey::kForceCourseCompletion);
    misc.fontSize = static_cast<int32_t>(u32Of(root, sitekey::kFontSize));
    misc.hideBackToQuizButton = u32Of(root, sitekey::kHideBackToQuizButton);
    const PlistValue* font = root.find(sitekey::kFontName);
    misc.fontName = font ? fitFontName(font->toString()) : std::string();
}

int GlobalOptions::readFile(BrsRequirements& brs, MiscOptions& misc, std::string* movedTo) const
{
    std::string path = configPath();
    PlistValue root;
    int rc = readPlistFile(path, root, movedTo);
    if (rc != fs::kNoErr)
        return rc;
    // A dictionary root is required; an array root is treated as damage.
    if (!root.isDict()) {
        // A property list, but not ours: keep it aside like any damaged one.
        logLine("Site settings " + path + " hold no dictionary");
        std::string aside = moveAsideDamaged(path);
        if (movedTo)
            *movedTo = aside;
        // Reported as kPlistUnreadable, the same code a failed parse gives, so callers treat both
        // alike.
        return kPlistUnreadable;
    }
    fromPlist(root, brs, misc);
    return fs::kNoErr;
}

void GlobalOptions::reportReadProblem(int status, const std::string& movedTo)
{
    // A good read or a missing file clears the flag, so the next unreadable file is told again.
    if (status == fs::kNoErr || status == fs::kFileNotFound) {
        m_bUnreadableTold = false;
        return;
    }
    // A damaged file is alerted every time and names its aside copy when there is one.
    if (status == kPlistUnreadable) {
        m_bUnreadableTold = false;
        std::string kept = movedTo.empty() ? configPath() : movedTo;
        QorAlert::message(localizedFormat("SiteSettingsDamaged", table::kError, {kept}), kAlertOK,
                          kSeverityCritical);
        return;
    }
    // Any other read error is logged every time but alerted only once until a read succeeds or the
    // file is missing.
    logLine("Site settings " + configPath() + " could not be read (" + std::to_string(status) +
            "); the defaults are used and the file is left as it is");
    if (m_bUnreadableTold)
        return;
    m_bUnreadableTold = true;
    QorAlert::message(localizedFormat("SiteSettingsUnreadable", table::kError, {configPath()}), kAlertOK,
                      kSeverityCritical);
}

GlobalOptions::LoadResult GlobalOptions::loadOptionsPlist()
{
    // Marked before reading, so the getters do not retry a failing load on every call.
    m_bFileLoaded = true;
    BrsRequirements brs;
    MiscOptions misc;
    std::string aside;
    int rc = readFile(brs, misc, &aside);
    reportReadProblem(rc, aside);
    if (rc == fs::kNoErr) {
        m_brs = brs;
        m_misc = misc;
        return LoadResult::Read;
    }
    m_brs = getBRSDefaults();
    m_misc = getMiscDefaults();
    // Only a missing file is created here. A damaged one has already been moved aside, and an
    // unreadable one is left alone.
    if (rc == fs::kFileNotFound)
        return saveOptionsPlist() ? LoadResult::Created : LoadResult::NotCreated;
    if (rc == kPlistUnreadable)
        return LoadResult::Unparsable;
    return LoadResult::Unreadable;
}

bool GlobalOptions::placeTakenByUnreadable() const
{
    const std::string path = configPath();
    // A missing file returns false, so a save may create it.
    if (!fs::exists(path))
        return false;
    // Links are refused, so a link or anything that cannot be opened as a file counts as taken.
    int fd = fs::openForReading(path, fs::Links::Refuse);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

bool GlobalOptions::saveOptionsPlist()
{
    if (placeTakenByUnreadable()) {
        logLine("Site settings " + configPath() + " cannot be read, so they are not written over");
        return false;
    }
    return writePlistFile(configPath(), toPlist(m_brs, m_misc)) == fs::kNoErr;
}

void GlobalOptions::ensureLoaded()
{
    if (!m_bFileLoaded)
        loadOptionsPlist();
}

void GlobalOptions::getBRSValues(BrsRequirements& out)
{
    ensureLoaded();
    out = m_brs;
}

void GlobalOptions::getMiscValues(MiscOptions& out)
{
    ensureLoaded();
    // The edition 1 values are written into m_misc itself, so a later save stores them too.
    if (m_edition == 1) {
        m_misc.lockoutWizardScreen = 0;
        m_misc.lockoutMenuMode = 0;
        m_misc.lockoutExpertMode = 0;
        m_misc.allowManualOverride = 1;
    }
    out = m_misc;
}

BrsRequirements GlobalOptions::brsValues()
{
    BrsRequirements v;
    getBRSValues(v);
    return v;
}

MiscOptions GlobalOptions::miscValues()
{
    MiscOptions v;
    getMiscValues(v);
    return v;
}

// brsHalf true takes the requirements from the file, as saveMiscValues needs; false takes the misc
// options. If the read fails, the half in memory is kept.
void GlobalOptions::takeStoredHalf(bool brsHalf)
{
    // The other half may have been changed by another copy since it was
    // read: take it from the file as it stands before writing it back.
    BrsRequirements brs;
    MiscOptions misc;
    std::string aside;
    int rc = readFile(brs, misc, &aside);
    reportReadProblem(rc, aside);
    if (rc == fs::kNoErr) {
        if (brsHalf)
            m_brs = brs;
        else
            m_misc = misc;
    }
    // Marks the file loaded so ensureLoaded does not later replace the values with a fresh read.
    m_bFileLoaded = true;
}

bool GlobalOptions::saveBRSValues(const BrsRequirements& values)
{
    // Another process may save the other half at the same moment: the
    // read of that half and the write are one step for both.
    fs::FolderLock lock(externalFolder());
    takeStoredHalf(false);
    m_brs = values;
    m_brs.reserved = {};
    return saveOptionsPlist();
}

bool GlobalOptions::saveMiscValues(const MiscOptions& values)
{
    fs::FolderLock lock(externalFolder());
    takeStoredHalf(true);
    m_misc = values;
    m_misc.reserved = {};
    // The font name is cut here as well, so the name held in memory matches what is stored.
    m_misc.fontName = fitFontName(values.fontName);
    return saveOptionsPlist();
}

int GlobalOptions::effectiveFontSize(const MiscOptions& misc)
{
    // Zero or negative sizes fall back to kDefaultFontSize.
    return misc.fontSize > 0 ? misc.fontSize : MiscOptions::kDefaultFontSize;
}

}  // namespace qor
