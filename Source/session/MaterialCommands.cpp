/*
 * Turns a path into a request for the material entry, sorting stories by suffix and PDFs by the
 * PDF rule, and decides whether a dropped file is readable. It keeps the recent-documents list in
 * one preference, newest first, trimmed and free of duplicates; openDocument adds to it only after
 * a load succeeds. Save As checks the bytes before writing anything. setSpeaking stores the speech
 * switch and then posts the speed unit, the limits and the speed, in that order, and menuChecks
 * derives each pair of check marks from one stored value.
 */
#include "session/MaterialCommands.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "controls/BookmarkDialogs.h"
#include "display/OptionsRecord.h"
#include "shell/NotificationBus.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"
#include "text/EpubReader.h"
#include "text/MaterialLoader.h"
#include "text/PdfReader.h"
#include "text/ReadingWindowTarget.h"
#include "users/CurrentPrefs.h"

#include <algorithm>

namespace qor {

namespace {

// The one preference key under which every function here reads and writes the recent list.
constexpr const char* kRecentKey = "RecentDocuments";

}  // namespace

MaterialRequest openDocumentRequest(const std::string& path)
{
    MaterialRequest r;
    r.path = path;
    r.position = kLastReadPosition;
    r.isStory = isStoryPath(path);
    // The story test comes first, so a story suffix wins and the PDF rule is not even consulted
    // for it.
    r.isPdf = !r.isStory && isPdfDocument(path);
    return r;
}

MaterialRequest bookmarkRequest(const std::string& path, int32_t position)
{
    // A bookmark's position is a byte offset into the text as it was read
    // when the bookmark was set: a PDF is read through its text layer again.
    MaterialRequest r = openDocumentRequest(path);
    // A negative position is clamped to 0; for example, -1 becomes the start of the text.
    r.position = std::max<int32_t>(0, position);
    return r;
}

bool isReadableDocument(const std::string& path)
{
    // A folder or a missing path stops here, before any suffix rule is tried.
    if (!fs::isPlainFile(path))
        return false;
    // Stories, PDFs and e-books are taken on their own rules even though they may hold zero bytes.
    if (isStoryPath(path) || isPdfDocument(path) || isEpubDocument(path))
        return true;
    std::string head;
    // Only up to 4096 bytes are read; a file that cannot be read counts as unreadable.
    if (fs::readFilePrefix(path, head, 4096) != fs::kNoErr)
        return false;
    // An empty file gives an empty prefix, which has no zero byte, so it counts as text.
    return head.find('\0') == std::string::npos;
}

bool openDocument(MaterialLoader& material, CurrentPrefs& prefs, const std::string& path)
{
    const MaterialRequest r = openDocumentRequest(path);
    // The material entry gets the whole request; on failure it returns false and nothing joins the
    // recent list.
    if (!material.loadMaterialFromFileName(r.path, r.position, r.isStory, r.isPdf))
        return false;
    addRecentDocument(prefs, path);
    return true;
}

std::vector<std::string> recentDocuments(const CurrentPrefs& prefs)
{
    std::vector<std::string> list = prefs.stringArrayValue(kRecentKey);
    // A stored list longer than kMaxRecent is cut on reading, so callers never see more than ten
    // entries.
    if (list.size() > static_cast<size_t>(kMaxRecent))
        list.resize(kMaxRecent);
    return list;
}

void addRecentDocument(CurrentPrefs& prefs, const std::string& path)
{
    std::vector<std::string> list = recentDocuments(prefs);
    // Any earlier copy is removed before the path is put in front. Example: after twelve adds
    // holding 11 down to 2, adding 5 again gives 5, 11, 10, 9, 8, 7, 6, 4, 3, 2.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    // Inserting can make eleven entries; the oldest one is dropped.
    if (list.size() > static_cast<size_t>(kMaxRecent))
        list.resize(kMaxRecent);
    prefs.setStringArrayValue(list, kRecentKey);
}

void clearRecentDocuments(CurrentPrefs& prefs) { prefs.setStringArrayValue({}, kRecentKey); }

bool saveTextAs(const char* bytes, int32_t size, const std::string& path)
{
    // A null buffer, a negative size or an empty path is refused without touching the disk.
    if (!bytes || size < 0 || path.empty())
        return false;
    // The copy ends at the first zero byte, as a terminated string would.
    std::string_view text(bytes, static_cast<size_t>(size));
    if (size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    // The check runs before the write, so refused bytes never create or change the file.
    if (!isValidUtf8(text))
        return false;
    return fs::writeFileAtomic(path, text) == fs::kNoErr;
}

bool saveTextAsCommand(const char* bytes, int32_t size, const std::string& path)
{
    // On failure the reader is shown the localized "SaveFileError" message with one OK button.
    if (saveTextAs(bytes, size, path))
        return true;
    QorAlert::message(MessageTables::localizedString("SaveFileError", table::kError), kAlertOK,
                      kSeverityInformational);
    return false;
}

void setSpeaking(bool on, CurrentPrefs& prefs, const OptionsRecord& options, NotificationBus& bus)
{
    // The preference is written only when it is absent or differs, so repeated switches do not
    // rewrite an equal value.
    if (prefs.boolValue(prefkey::kSpeakingOn) != on || !prefs.hasValue(prefkey::kSpeakingOn))
        prefs.setBOOLValue(on, prefkey::kSpeakingOn);
    // The unit is posted first, before the limits and the speed, so both of those are announced
    // under the new unit.
    bus.post(note::kTargetSpeedUnit, on ? kBusUnitSpeech : static_cast<int>(options.unit));
    bus.post(note::kTargetSpeedLimits);
    bus.post(note::kUpdateTargetSpeed);
}

MenuChecks menuChecks(const CurrentPrefs& prefs, const OptionsRecord& options)
{
    // Each pair is the negation of one stored value, so exactly one item of each pair is checked.
    MenuChecks c;
    c.speechOn = prefs.boolValue(prefkey::kSpeakingOn);
    c.speechOff = !c.speechOn;
    c.hideSlider = options.hideProgress != 0;
    c.showSlider = !c.hideSlider;
    c.hideControl = options.hideControls != 0;
    c.showControl = !c.hideControl;
    return c;
}

}  // namespace qor
