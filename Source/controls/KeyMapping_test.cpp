/*
 * Tests the key map and its key dialog model against a temporary "Users" folder. The checks cover
 * lookups and posts under the default map, the function and key tables, and how loading repairs,
 * ignores or sets aside stored maps. They also cover save failures and the dialog's refusal of
 * duplicate strokes. Each test builds its own KeyMapFixture, so map, bus, folder and alert
 * recorder are fresh each time. Most tests call loadPrefsFileForUser("Ann") first, since the map
 * learns its file only then. Stored maps are written through the entry and fileOf helpers and read
 * back with stored and storedEntry, to check what a save wrote.
 */
#include "controls/ChangeKeyMapModel.h"
#include "controls/KeyMapping.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/PropertyList.h"
#include "base/TempFolder.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace qor {
namespace {

// A reader "Ann" with a folder of her own, a bus and recorded alerts.
struct KeyMapFixture {
    // Creates Ann's folder and installs a copy of the current platform services whose alerts go to
    // the recorder, so a failed save's alert can be counted; the destructor reinstalls the saved
    // services so later tests see the platform as before.
    KeyMapFixture()
    {
        fs::makeFolders(tmp / "Users/Ann");
        saved = platform();
        PlatformServices s = saved;
        s.alerts = &alerts;
        installPlatform(s);
    }
    ~KeyMapFixture() { installPlatform(saved); }

    // The path the map reads and writes for Ann, given the users folder the map is built with
    // below.
    std::string file() const { return tmp / "Users/Ann/keyPrefs"; }
    // ASSERT_EQ inside this helper returns from the helper only, not from the calling test.
    void store(const PlistValue& v) const { ASSERT_EQ(writePlistFile(file(), v), 0); }
    PlistValue stored() const
    {
        // A failed read is recorded as a test failure and gives back an empty PlistValue.
        PlistValue v;
        EXPECT_EQ(readPlistFile(file(), v), 0);
        return v;
    }
    // The stored entry of a function.
    PlistValue storedEntry(int index) const
    {
        PlistValue v = stored();
        const PlistValue* list = v.find("KeyMapping");
        // An index past the stored list, or a file without "KeyMapping", gives a default
        // PlistValue instead of reading past the list.
        return list && static_cast<size_t>(index) < list->items().size() ? list->items()[static_cast<size_t>(index)]
                                                                        : PlistValue();
    }
    // With Ann's folder gone every later save fails, which the save-failure tests rely on.
    void breakFolder() { std::filesystem::remove_all(tmp / "Users/Ann"); }

    TempFolder tmp;
    NotificationBus bus;
    // Declared after tmp and bus so both exist when the map is built; the map asks for the users
    // folder through this lambda.
    KeyMapping map{bus, [this] { return tmp / "Users"; }};
    RecordingAlerts alerts;
    PlatformServices saved;
};

// Builds one stored entry. A null shift or control is left out of the dictionary. The name and
// notification are fixed values, which the map must ignore because it takes both from its function
// table.
PlistValue entry(PlistValue value, PlistValue shift, PlistValue control)
{
    PlistValue d = PlistValue::dict();
    d.set("KeyName", PlistValue::string("whatever"));
    d.set("value", std::move(value));
    if (!shift.isNull())
        d.set("shift", std::move(shift));
    if (!control.isNull())
        d.set("control", std::move(control));
    d.set("notification", PlistValue::string("QuitNotification"));
    return d;
}

// Wraps the entries under "KeyMapping", the top key the map reads.
PlistValue fileOf(PlistValue::Array entries)
{
    PlistValue top = PlistValue::dict();
    top.set("KeyMapping", PlistValue::array(std::move(entries)));
    return top;
}

// On the default map, keyPressed and notificationFromKey must agree. Matching is exact, so "Shift
// S" (code 1, shift) does not fall back to the plain S binding, and F5 (code 96) is unbound.
TEST(KeyMapping, DefaultLookUps)
{
    KeyMapFixture f;
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    struct Case {
        const char* stroke;
        int code;
        bool shift, control;
        std::string_view posted;  // "" when the key is passed on
    } cases[] = {
        {"Shift Period", 47, true, false, note::kPageForward},
        {"Period", 47, false, false, note::kBurstForward},
        {"Shift Control B", 11, true, true, note::kGotoBookMark},
        {"Control B", 11, false, true, note::kSetBookMark},
        {"S", 1, false, false, note::kSentenceSearch},
        {"Shift S", 1, true, false, ""},
        {"Control D", 2, false, true, note::kToggleSliderView},
        {"Shift Control D", 2, true, true, note::kToggleControlView},
        {"D alone", 2, false, false, ""},
        {"SpaceBar", 49, false, false, note::kToggleStopPlay},
        {"Control Up Arrow", 126, false, true, note::kFasterSpeedOneUnit},
        {"Shift Left Arrow", 123, true, false, note::kManualBack},
        {"F5", 96, false, false, ""},
        {"F", 3, false, false, note::kToggleFocusLetter},
        {"Shift F", 3, true, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> all;
        std::vector<Subscription> subs;
        // A fresh subscription to every bindable notification for each case records all posts, so
        // a case can check that exactly one notification, or none, was posted.
        for (std::string_view name : note::kKeyMapBindable)
            subs.push_back(f.bus.subscribe(name, [&all](const Notification& n) { all.emplace_back(n.name); }));
        // keyPressed answers true exactly when something was posted; an unmatched press is passed
        // on.
        EXPECT_EQ(f.map.keyPressed(c.code, c.shift, c.control), !c.posted.empty()) << c.stroke;
        if (c.posted.empty()) {
            EXPECT_TRUE(all.empty()) << c.stroke;
        } else {
            EXPECT_EQ(all, std::vector<std::string>{std::string(c.posted)}) << c.stroke;
        }
        EXPECT_EQ(f.map.notificationFromKey(c.code, c.shift, c.control), std::string(c.posted)) << c.stroke;
    }
}

// Sorting both lists and comparing them shows that each bindable notification is in the function
// table exactly once. Out-of-range indices on either side give "".
TEST(KeyMapping, FunctionTableBindsEveryBindableNotificationOnce)
{
    std::vector<std::string> names;
    for (int i = 0; i < KeyMapping::functionCount(); ++i)
        names.push_back(KeyMapping::notificationByIndex(i));
    std::vector<std::string> bindable(note::kKeyMapBindable.begin(), note::kKeyMapBindable.end());
    std::sort(names.begin(), names.end());
    std::sort(bindable.begin(), bindable.end());
    EXPECT_EQ(names, bindable);
    EXPECT_EQ(KeyMapping::functionByIndex(KeyMapping::functionCount()), "");
    EXPECT_EQ(KeyMapping::notificationByIndex(-1), "");
}

TEST(KeyMapping, KeyTableRowsAndCodes)
{
    struct Case {
        int row;
        const char* description;
        int code;
    } cases[] = {{0, "A", 0}, {1, "B", 11}, {18, "S", 1}, {26, "Period", 47}, {27, "Comma", 43},
                 {28, "SpaceBar", 49}, {33, "F5", 96}, {40, "Up Arrow", 126}, {41, "", -1}, {-1, "", -1}};
    // Each listed row must map to its code and, for rows inside the table, back again; rows 41 and
    // -1 are outside and give "" and -1.
    for (const Case& c : cases) {
        EXPECT_EQ(KeyMapping::descriptionByIndex(c.row), c.description) << c.row;
        EXPECT_EQ(KeyMapping::keyValueFromIndex(c.row), c.code) << c.row;
        if (c.code >= 0) {
            EXPECT_EQ(KeyMapping::indexFromKeyValue(c.code), c.row) << c.row;
        }
    }
    EXPECT_EQ(KeyMapping::indexFromKeyValue(50), 0);  // not listed: "A"
}

// Ann has no keyPrefs, so loading writes the defaults at once. Entry 0 is stored with value 2 and
// with shift and control as integers (control 1), the form KeyMapEntry uses for defaults.
TEST(KeyMapping, MissingFileGivesDefaultsWrittenWithIntegers)
{
    KeyMapFixture f;
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    PlistValue e0 = f.storedEntry(0);
    EXPECT_EQ(e0.find("KeyName")->toString(), "Hide/Show Top Controls Toggle");
    EXPECT_EQ(e0.find("value")->toInt(), 2);
    EXPECT_EQ(e0.find("shift")->type(), PlistValue::Type::Integer);
    EXPECT_EQ(e0.find("control")->type(), PlistValue::Type::Integer);
    EXPECT_EQ(e0.find("control")->toInt(), 1);
    EXPECT_EQ(e0.find("notification")->toString(), "ToggleSliderViewNotification");
    // All nineteen entries are written even though nothing was stored before.
    EXPECT_EQ(f.stored().find("KeyMapping")->items().size(), 19u);
    EXPECT_EQ(f.map.keyStrokeByIndex(0), "Control D");
    EXPECT_EQ(f.map.keyStrokeByIndex(12), "Shift Control B");
}

TEST(KeyMapping, CorruptStoredMapStillGivesEveryEntry)
{
    // Entry 0 takes F5 from the file; entry 1 has a key code that is text;
    // entry 2 is no dictionary; entry 3 a code out of range; entry 4 a
    // modifier that is text; only five entries are stored at all.
    KeyMapFixture f;
    // Of these five entries only the first has a numeric code and usable modifiers. Entries 1 to 4
    // are each unusable for a different reason, and entries 5 to 18 are missing, so all of those
    // fall back to their defaults.
    f.store(fileOf({entry(PlistValue::integer(96), PlistValue::boolean(true), PlistValue::boolean(false)),
                    entry(PlistValue::string("11"), PlistValue::integer(0), PlistValue::integer(1)),
                    PlistValue::string("junk"),
                    entry(PlistValue::integer(70000), PlistValue::integer(0), PlistValue::integer(0)),
                    entry(PlistValue::integer(0), PlistValue::string("yes"), PlistValue::integer(0))}));
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    for (int i = 0; i < KeyMapping::functionCount(); ++i) {
        SCOPED_TRACE(i);
        KeyMapEntry e = f.map.dictAtIndex(i);
        if (i == 0) {
            // The fourth field is true because the file's shift and control were booleans; the
            // entry keeps that so a save writes it the same way.
            EXPECT_EQ(e, (KeyMapEntry{96, true, false, true}));
        } else {
            EXPECT_EQ(e.value, KeyMapping::valueByIndex(i));
            EXPECT_EQ(e.shift, KeyMapping::shiftByIndex(i));
            EXPECT_EQ(e.control, KeyMapping::controlByIndex(i));
        }
        // Every entry, repaired or not, has a printable stroke.
        EXPECT_FALSE(f.map.keyStrokeByIndex(i).empty());
    }
    EXPECT_EQ(f.map.keyStrokeByIndex(0), "Shift F5");
    // The stored name and notification are never used.
    EXPECT_EQ(f.map.notificationFromKey(96, true, false), "ToggleSliderViewNotification");
    // The next save writes all nineteen, names from the table.
    ASSERT_TRUE(f.map.savePrefs());
    EXPECT_EQ(f.stored().find("KeyMapping")->items().size(), 19u);
    EXPECT_EQ(f.storedEntry(0).find("KeyName")->toString(), "Hide/Show Top Controls Toggle");
    EXPECT_EQ(f.storedEntry(0).find("notification")->toString(), "ToggleSliderViewNotification");
}

// A file that is no key map gives the default keys, written in its place;
// its bytes are kept aside, and nothing else of the site changes.
TEST(KeyMapping, UnusableFilesGiveDefaultsAndAreKeptAside)
{
    // Three hand-written unusable files; further cases are derived from the valid default file
    // below.
    std::vector<malformed::BadInput> cases = {
        {"not a property list", "this is no plist"},
        {"no key list", plistToXml(PlistValue::dict({{"Other", PlistValue::integer(1)}})), true},
        {"key list of another type", plistToXml(PlistValue::dict({{"KeyMapping", PlistValue::string("x")}})), true},
    };
    std::string valid;
    {
        // A throwaway fixture's default load gives the bytes of a default keyPrefs. These bytes
        // are the base for the derived bad inputs and also the content expected after each
        // rewrite.
        KeyMapFixture f;
        ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
        ASSERT_EQ(fs::readFile(f.file(), valid, 1 << 20), 0);
    }
    for (malformed::BadInput& c : malformed::propertyLists(valid))
        cases.push_back(std::move(c));
    for (const malformed::BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        KeyMapFixture f;
        // Bob's keyPrefs and Ann's other prefs file are bystanders. The listing taken below must
        // stay the same apart from the two allowed paths, so loading must touch nothing but Ann's
        // keyPrefs and its ".bad" copy.
        fs::makeFolders(f.tmp / "Users/Bob");
        fs::writeFileAtomic(f.tmp / "Users/Bob/keyPrefs", valid);
        fs::writeFileAtomic(f.tmp / "Users/Ann/prefs", "<plist><dict/></plist>");
        ASSERT_EQ(fs::writeFileAtomic(f.file(), c.bytes), 0);
        const std::set<std::string> allowed = {"Users/Ann/keyPrefs", "Users/Ann/keyPrefs.bad"};
        const std::string before = treeListing(f.tmp.path(), allowed);
        // Loading still answers true, since the defaults are written at once and memory then
        // matches disk.
        EXPECT_TRUE(f.map.loadPrefsFileForUser("Ann"));
        // Entry 17 defaults to code 123 and entry 6 to SpaceBar (49), showing the defaults are in
        // force.
        EXPECT_EQ(f.map.dictAtIndex(17).value, 123);
        EXPECT_EQ(f.map.keyStrokeByIndex(6), "SpaceBar");
        EXPECT_TRUE(f.map.keyPressed(49, false, false));
        std::string kept;
        // The rejected bytes must be kept unchanged beside the file with ".bad" appended.
        EXPECT_EQ(fs::readFile(f.file() + ".bad", kept, 1 << 20), 0);
        EXPECT_EQ(kept, c.bytes);
        std::string now;
        EXPECT_EQ(fs::readFile(f.file(), now, 1 << 20), 0);
        EXPECT_EQ(now, valid) << "the default keys stand in its place";
        EXPECT_EQ(treeListing(f.tmp.path(), allowed), before);
        // An unusable file is handled without any alert to the reader.
        EXPECT_TRUE(f.alerts.shown.empty());
    }
}

TEST(KeyMapping, ExtraStoredEntriesAreIgnored)
{
    KeyMapFixture f;
    PlistValue::Array many;
    // Thirty entries. The first nineteen hold the default codes in reverse order, all without
    // modifiers, and the other eleven hold F5 (96).
    for (int i = 0; i < 30; ++i)
        many.push_back(entry(PlistValue::integer(i < KeyMapping::kFunctionCount
                                                     ? KeyMapping::valueByIndex(KeyMapping::kFunctionCount - 1 - i)
                                                     : 96),
                             PlistValue::integer(0), PlistValue::integer(0)));
    f.store(fileOf(many));
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    // Entry 0 takes the last function's default code, the stroke stored first. The entries past
    // nineteen are dropped, so F5 stays unbound.
    EXPECT_EQ(f.map.dictAtIndex(0).value, KeyMapping::valueByIndex(KeyMapping::kFunctionCount - 1));
    EXPECT_EQ(f.map.notificationFromKey(96, false, false), "");
}

TEST(KeyMapping, StoredBooleansAndIntegersReadAlike)
{
    KeyMapFixture f;
    PlistValue::Array entries;
    // Shifted functions store shift as the integer 5 and control as a boolean. Both forms read as
    // set, which the Go To Bookmark lookup (code 11, shift and control) checks.
    for (int i = 0; i < 18; ++i)
        entries.push_back(entry(PlistValue::integer(KeyMapping::valueByIndex(i)),
                                PlistValue::integer(KeyMapping::shiftByIndex(i) ? 5 : 0),
                                PlistValue::boolean(KeyMapping::controlByIndex(i))));
    f.store(fileOf(entries));
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    EXPECT_EQ(f.map.notificationFromKey(11, true, true), "GotoBookMarkNotification");
    EXPECT_EQ(f.map.notificationFromKey(2, false, true), "ToggleSliderViewNotification");
}

TEST(KeyMapping, AMapStoredBeforeTheFocusLetterKeepsItsKeysAndGainsF)
{
    // Eighteen entries, as written before the focus letter had a key; one
    // reader gave F to Sentence Search, another left it free.
    for (bool fTaken : {false, true}) {
        SCOPED_TRACE(fTaken);
        KeyMapFixture f;
        PlistValue::Array entries;
        // With fTaken, entry 13 (Sentence Search) stores code 3, the F key, with its default
        // modifiers (none).
        for (int i = 0; i < 18; ++i)
            entries.push_back(entry(PlistValue::integer(fTaken && i == 13 ? 3 : KeyMapping::valueByIndex(i)),
                                    PlistValue::integer(KeyMapping::shiftByIndex(i)),
                                    PlistValue::integer(KeyMapping::controlByIndex(i))));
        f.store(fileOf(entries));
        ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
        // Function 18 is not in the eighteen stored entries, so it gets its default, plain F.
        EXPECT_EQ(f.map.functionByIndex(18), "Focus Letter Toggle");
        EXPECT_EQ(f.map.keyStrokeByIndex(18), "F");
        // When F is taken, entries 13 and 18 share the stroke, and the first in map order wins, so
        // F gives Sentence Search; otherwise it gives the focus letter toggle.
        EXPECT_EQ(f.map.notificationFromKey(3, false, false),
                  fTaken ? "SentenceSearchNotification" : "ToggleFocusLetterNotification");
        EXPECT_EQ(f.map.notificationFromKey(11, true, true), "GotoBookMarkNotification");
    }
}

TEST(KeyMapping, HandEditedDuplicateFirstEntryWins)
{
    KeyMapFixture f;
    PlistValue::Array entries;
    // Entry 5 is stored as plain SpaceBar (49), the same stroke entry 6 has by default.
    for (int i = 0; i < 18; ++i)
        entries.push_back(entry(PlistValue::integer(i == 5 ? 49 : KeyMapping::valueByIndex(i)),
                                PlistValue::integer(i == 5 ? 0 : KeyMapping::shiftByIndex(i)),
                                PlistValue::integer(i == 5 ? 0 : KeyMapping::controlByIndex(i))));
    f.store(fileOf(entries));
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    // Entry 5 comes first, so SpaceBar gives its notification, not entry 6's Stop/Play toggle.
    EXPECT_EQ(f.map.notificationFromKey(49, false, false), "SlowerSpeedOneUnitNotification");
}

TEST(KeyMapping, SaveReportsFailure)
{
    KeyMapFixture f;
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    EXPECT_TRUE(f.map.savePrefs());
    // After the folder is removed every save fails, including the ones inside defaultValues and
    // setKey.
    f.breakFolder();
    EXPECT_FALSE(f.map.savePrefs());
    EXPECT_FALSE(f.map.defaultValues());
    EXPECT_FALSE(f.map.setKey(96, false, false, 13));
    // Still in force for this session.
    EXPECT_EQ(f.map.notificationFromKey(96, false, false), "SentenceSearchNotification");

    // A second map over the same bus and folder, used only for a reader name with "../".
    KeyMapping nobody(f.bus, [&f] { return f.tmp / "Users"; });
    // Loading answers false for this name, a save without a loaded reader answers false, and the
    // defaults stay in memory.
    EXPECT_FALSE(nobody.loadPrefsFileForUser("../Ann"));
    EXPECT_FALSE(nobody.savePrefs());
    EXPECT_EQ(nobody.dictAtIndex(6).value, 49);  // defaults in memory
}

TEST(KeyMapping, ResetWritesDefaults)
{
    KeyMapFixture f;
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    // setKey stores entry 0 with booleans; defaultValues then brings back the whole default map,
    // stored with integers.
    ASSERT_TRUE(f.map.setKey(96, false, false, 0));
    EXPECT_EQ(f.map.keyStrokeByIndex(0), "F5");
    ASSERT_TRUE(f.map.defaultValues());
    EXPECT_EQ(f.map.keyStrokeByIndex(0), "Control D");
    EXPECT_EQ(f.storedEntry(0).find("value")->toInt(), 2);
    EXPECT_EQ(f.storedEntry(0).find("shift")->type(), PlistValue::Type::Integer);
}

TEST(KeyMapping, UnlistedCodeShowsAsA)
{
    KeyMapFixture f;
    // Code 50 is not in the key table, so the stroke shows as "Shift A". The dialog selects row 0
    // and keeps the stored shift.
    PlistValue::Array entries{entry(PlistValue::integer(50), PlistValue::integer(1), PlistValue::integer(0))};
    f.store(fileOf(entries));
    f.map.loadPrefsFileForUser("Ann");
    EXPECT_EQ(f.map.keyStrokeByIndex(0), "Shift A");
    ChangeKeyMapModel dialog(f.map);
    dialog.initializeWithIndex(0);
    EXPECT_EQ(dialog.selectedRow(), 0);
    EXPECT_TRUE(dialog.shift());
}

TEST(ChangeKeyMapModel, DuplicatesAreRefusedAndNewKeysStoredAsBooleans)
{
    KeyMapFixture f;
    ASSERT_TRUE(f.map.loadPrefsFileForUser("Ann"));
    ChangeKeyMapModel dialog(f.map);
    // Function 13 is Sentence Search with plain S (row 18), so the dialog opens on that row
    // without modifiers.
    dialog.initializeWithIndex(13);  // Sentence Search
    EXPECT_EQ(dialog.functionName(), "Sentence Search");
    EXPECT_EQ(dialog.selectedRow(), 18);  // S
    EXPECT_FALSE(dialog.shift());
    EXPECT_FALSE(dialog.control());

    struct Case {
        const char* what;
        int row;
        bool shift;
        ChangeKeyMapModel::OkResult result;
    } cases[] = {
        {"Comma: Burst Repeat has it", 27, false, ChangeKeyMapModel::OkResult::Duplicate},
        {"Shift Comma: Page Back has it", 27, true, ChangeKeyMapModel::OkResult::Duplicate},
        {"F5 is free", 33, false, ChangeKeyMapModel::OkResult::Stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.selectRow(c.row);
        dialog.setShift(c.shift);
        // The previous case's duplicate message has already been hidden by the row and modifier
        // changes above.
        EXPECT_FALSE(dialog.errorVisible());
        EXPECT_EQ(dialog.ok(), c.result);
        EXPECT_EQ(dialog.errorVisible(), c.result == ChangeKeyMapModel::OkResult::Duplicate);
    }
    // After F5 is stored, it gives Sentence Search and S is no longer bound.
    EXPECT_EQ(f.map.notificationFromKey(96, false, false), "SentenceSearchNotification");
    EXPECT_EQ(f.map.notificationFromKey(1, false, false), "");
    PlistValue stored = f.storedEntry(13);
    EXPECT_EQ(stored.find("value")->toInt(), 96);
    // Only the changed entry is rewritten with booleans; its neighbour, entry 14, keeps its
    // integers.
    EXPECT_EQ(stored.find("shift")->type(), PlistValue::Type::Bool);
    EXPECT_EQ(stored.find("control")->type(), PlistValue::Type::Bool);
    EXPECT_EQ(f.storedEntry(14).find("shift")->type(), PlistValue::Type::Integer);
    EXPECT_EQ(ChangeKeyMapModel::errorText(), MessageTables::localizedString("DuplicateKey", "Error"));
}

TEST(ChangeKeyMapModel, ChangesHideTheMessage)
{
    KeyMapFixture f;
    f.map.loadPrefsFileForUser("Ann");
    ChangeKeyMapModel dialog(f.map);
    dialog.initializeWithIndex(13);
    const std::function<void()> changes[] = {[&] { dialog.setShift(true); }, [&] { dialog.setControl(true); },
                                             [&] { dialog.selectRow(2); }};
    // Each pass first returns to plain Comma (row 27) and gets Duplicate, then makes exactly one
    // change. Each kind of change must hide the message on its own.
    for (const auto& change : changes) {
        dialog.setShift(false);
        dialog.setControl(false);
        dialog.selectRow(27);
        ASSERT_EQ(dialog.ok(), ChangeKeyMapModel::OkResult::Duplicate);
        change();
        EXPECT_FALSE(dialog.errorVisible());
    }
}

TEST(ChangeKeyMapModel, NoRowOrNoFunctionDoesNothing)
{
    KeyMapFixture f;
    f.map.loadPrefsFileForUser("Ann");
    ChangeKeyMapModel dialog(f.map);
    dialog.initializeWithIndex(3);
    // Row -1 means no row is chosen. ok answers NoRow without showing the error, and function 3
    // keeps its default code 125.
    dialog.selectRow(-1);
    EXPECT_EQ(dialog.selectedRow(), -1);
    EXPECT_EQ(dialog.ok(), ChangeKeyMapModel::OkResult::NoRow);
    EXPECT_FALSE(dialog.errorVisible());
    EXPECT_EQ(f.map.dictAtIndex(3).value, 125);

    // An index one past the table leaves the dialog with no function, so even with row 33 (F5)
    // chosen, ok answers NoRow and F5 stays unbound.
    dialog.initializeWithIndex(KeyMapping::kFunctionCount);
    dialog.selectRow(33);
    EXPECT_EQ(dialog.ok(), ChangeKeyMapModel::OkResult::NoRow);
    EXPECT_EQ(f.map.notificationFromKey(96, false, false), "");
}

TEST(ChangeKeyMapModel, FailedSaveIsShown)
{
    KeyMapFixture f;
    f.map.loadPrefsFileForUser("Ann");
    // The folder is removed after loading, so the dialog's store reaches setKey and only the save
    // fails.
    f.breakFolder();
    ChangeKeyMapModel dialog(f.map);
    dialog.initializeWithIndex(13);
    dialog.selectRow(33);
    // A failed save gives NotSaved and shows exactly one alert, with the "KeyMapNotSaved" error
    // text, through the recorder the fixture installed.
    EXPECT_EQ(dialog.ok(), ChangeKeyMapModel::OkResult::NotSaved);
    ASSERT_EQ(f.alerts.shown.size(), 1u);
    EXPECT_EQ(f.alerts.shown[0].message, MessageTables::localizedString("KeyMapNotSaved", "Error"));
}

}  // namespace
}  // namespace qor
