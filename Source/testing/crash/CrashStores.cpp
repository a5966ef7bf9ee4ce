/*
 * Builds the stores the crash test drives. Each CrashStore bundles a name, a prepare step, the
 * files it writes for a site, a save that changes those files as a function of the version v, and
 * a load check that returns an empty string when the application's reading path accepts the files;
 * some also add a recovery step or a count of temporaries. Each save builds its content only from
 * v and from what the files already hold. That lets runStore replay the announced versions on a
 * second site and expect the same bytes. useSite points the platform services and the
 * application's folders at one site and has to run before a store's calls on that site.
 */
#include "testing/crash/CrashStores.h"

#include "base/Files.h"
#include "controls/BookMarks.h"
#include "controls/KeyMapping.h"
#include "course/CourseLog.h"
#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "drills/DrillFiles.h"
#include "drills/DrillSessionFiles.h"
#include "games/GameDatabase.h"
#include "games/GameTextFiles.h"
#include "games/GameTextLoader.h"
#include "sets/CustomOptionsFiles.h"
#include "sets/ImportExport.h"
#include "sets/SetKinds.h"
#include "session/MaterialCommands.h"
#include "shell/NotificationBus.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "tests/CompTestQuiz.h"
#include "tests/FilterOptions.h"
#include "tests/ResultsText.h"
#include "tests/ScoresList.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"
#include "tests/UnpackTests.h"
#include "text/QorFile.h"
#include "users/Classes.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/QorEncryption.h"

#include <string_view>

namespace qor::crash {

namespace {

// Names shared by the prepare steps, saves and load checks. The loads can then find what prepare
// and save wrote under the same set, text and test names.
constexpr const char* kDrillSet = "Crash Drills";
constexpr const char* kOptionSet = "Crash Options";
constexpr const char* kTextSet = "Crash Texts";
constexpr const char* kTextName = "Crash Text";
constexpr const char* kTestSet = "Crash Tests";
constexpr const char* kTestName = "Crash Test";
constexpr const char* kGameTextName = "Crash Words";
// The game number used by both game text stores. Each store runs on its own temporary sites in
// runStore, so sharing the number never puts their files in one folder.
constexpr int kGameTextGame = 3;

// Text whose length and words change with the version, so that a save cut
// short or two saves mixed show in the bytes.
std::string filler(uint64_t v, size_t most)
{
    static const char* const kWords[] = {"quick", "amber", "river", "lamp", "orbit", "pine", "velvet", "stone"};
    std::string s;
    // Word count runs from 1 to most, so most must be positive. For example v=7 with most=4 gives
    // 1+3 = 4 words.
    const size_t words = 1 + v % most;
    for (size_t i = 0; i < words; ++i) {
        if (i)
            s += ' ';
        // Word index (v + 3i) mod 8. For v=7 the indices are 7, 2, 5 and 0, giving "stone river
        // pine quick". The next version starts on a different word, so neighbouring versions
        // differ in their bytes.
        s += kWords[(v + i * 3) % 8];
    }
    return s;
}

// Decimal text of v, used in names so that each version's entries differ.
std::string number(uint64_t v) { return std::to_string(v); }

// Prepare step of the reader stores: creates the user's folder before the first save writes into
// it.
void makeReader(const StoreSite& site) { fs::makeFolders(site.userFolder()); }

// Returns the bytes read and drops the status. The load checks use it to compare a file with what
// the application holds in memory after its load.
std::string fileBytes(const std::string& path)
{
    std::string bytes;
    fs::readFile(path, bytes, 64u << 20);
    return bytes;
}

// Default window options with three fields driven by v. For example v=805 gives speed 100+105 =
// 205, windowX 5 and hideProgress 1. Speed stays in 100..799 and windowX in 0..399.
OptionsRecord optionsOf(uint64_t v)
{
    OptionsRecord r;
    StandardOptions::defaultWindowOptions(r);
    r.speed = static_cast<int32_t>(100 + v % 700);
    r.windowX = static_cast<int32_t>(v % 400);
    r.hideProgress = static_cast<uint8_t>(v % 2);
    return r;
}

// Turns a condition into the load check's result: an empty string passes, and runStore reports any
// other string as "loading refused it".
std::string failIf(bool bad, const char* what) { return bad ? what : ""; }

// --- the reader's files --------------------------------------------------------------

CrashStore optionsStore()
{
    // Options go through CurrentOptions with its user folder pointed at the site. The load check
    // encodes the record in force and compares it with the file's bytes, so any difference between
    // them fails.
    return {"options", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + kOptionsFileName}; },
            [](const StoreSite& s, uint64_t v) {
                CurrentOptions options;
                options.setUserFolderSource([folder = s.userFolder()] { return folder; });
                // The save succeeds only when setOptions reports kNoErr.
                return options.setOptions(optionsOf(v)) == fs::kNoErr;
            },
            [](const StoreSite& s) {
                CurrentOptions options;
                options.setUserFolderSource([folder = s.userFolder()] { return folder; });
                if (!options.loadOptionsFile())
                    return std::string("the load failed");
                // A record the load refused leaves the defaults in force.
                return failIf(encodeOptionsRecord(options.record()) != fileBytes(options.optionsFilePath()),
                              "the record in force is not the file's");
            }};
}

// Recent documents in the reader's preferences, written through CurrentPrefs on a QorAdmin for the
// site's external folder.
CrashStore prefsStore()
{
    return {"preferences", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + CurrentPrefs::kFileName}; },
            [](const StoreSite& s, uint64_t v) {
                QorAdmin admin(s.external, 3);
                CurrentPrefs prefs(admin);
                // The save reads the current file first, so each change builds on what the last
                // save left. Both sites hold the same state, so they write the same bytes.
                prefs.loadPrefsFileForUser(s.user);
                std::vector<std::string> recent;
                // From 1 to 6 entries. For example v=9 gives 1 + 9%6 = 4 paths, each built from
                // filler of a neighbouring version.
                for (uint64_t i = 0; i < 1 + v % 6; ++i)
                    recent.push_back("/docs/" + filler(v + i, 4) + ".txt");
                return prefs.setStringArrayValue(recent, "RecentDocuments");
            },
            [](const StoreSite& s) {
                QorAdmin admin(s.external, 3);
                CurrentPrefs prefs(admin);
                if (!prefs.loadPrefsFileForUser(s.user))
                    return std::string("the load failed");
                // Every save writes at least one path, so an empty array after a successful load
                // means the list was lost.
                return failIf(prefs.stringArrayValue("RecentDocuments").empty(), "the documents are missing");
            }};
}

// Changes one key binding per save through KeyMapping. The load check only asks that the user's
// file loads.
CrashStore keyMapStore()
{
    return {"key map", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + KeyMapping::kFileName}; },
            [](const StoreSite& s, uint64_t v) {
                NotificationBus bus;
                KeyMapping keys(bus, [folder = s.usersFolder()] { return folder; });
                keys.loadPrefsFileForUser(s.user);
                // Row v mod kDescriptionCount picks the key. The flags and the function index that
                // follow also vary with v, so each save changes a different spot.
                const int row = static_cast<int>(v % KeyMapping::kDescriptionCount);
                return keys.setKey(KeyMapping::keyValueFromIndex(row), v % 2, v % 3 == 0,
                                   static_cast<int>(v % KeyMapping::kFunctionCount));
            },
            [](const StoreSite& s) {
                NotificationBus bus;
                KeyMapping keys(bus, [folder = s.usersFolder()] { return folder; });
                return failIf(!keys.loadPrefsFileForUser(s.user), "the load failed");
            }};
}

// Bookmarks are read from the file when BookMarks is constructed. Each save then either adds one
// bookmark or removes the first.
CrashStore bookmarksStore()
{
    return {"bookmarks", makeReader,
            [](const StoreSite& s) {
                return std::vector<std::string>{BookMarks::filePathFor(s.usersFolder(), s.user)};
            },
            [](const StoreSite& s, uint64_t v) {
                BookMarks marks(BookMarks::filePathFor(s.usersFolder(), s.user));  // read as it is made
                // With six or more bookmarks, even versions remove the first and save. Otherwise a
                // bookmark is added. Alternating versions keep the count near six instead of
                // growing with every save.
                if (marks.count() >= 6 && v % 2 == 0)
                    return marks.removeBookMarkAtIndex(0) && marks.saveChanges();
                return marks.addBookMark("Mark " + number(v) + " " + filler(v, 5), "/docs/story.txt",
                                         static_cast<int32_t>(v * 7));
            },
            [](const StoreSite& s) {
                // The reading window's bookmarks, read as the store is made.
                const BookMarks marks(BookMarks::filePathFor(s.usersFolder(), s.user));
                // The four warm-up saves in runStore (v=1..4) all add, since the file holds fewer
                // than six then. So a store that loads holds at least one bookmark.
                return failIf(marks.count() == 0, "no bookmark was read");
            }};
}

// Score record driven by v: speed 150..949 and percent 0..100. Every third version is not normal
// mode and gains an option set and option. For example v=6 gives speed 156, percent 6 and option
// "velvet".
ScoreRecord scoreOf(uint64_t v)
{
    ScoreRecord r;
    r.speed = static_cast<int32_t>(150 + v % 800);
    r.percent = static_cast<int32_t>(v % 101);
    r.seconds = 7.0e8 + static_cast<double>(v) * 61.0;
    r.name = "Story " + number(v % 40);
    r.setName = "# Comprehension Test Set 1";
    r.normalMode = v % 3 != 0;
    if (!r.normalMode) {
        r.optionSet = "# Standard Options";
        r.option = filler(v, 3);
    }
    return r;
}

// Scores for the reader through ScoresList. The constructor is given the site and user and is
// asked for loadStatus afterwards.
CrashStore scoresStore()
{
    return {"scores", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + kScoreFileName}; },
            [](const StoreSite& s, uint64_t v) {
                ScoresList scores(s.external, s.user);
                // Same cap as the bookmarks: at eight scores or more, even versions remove the
                // first instead of adding.
                if (scores.count() >= 8 && v % 2 == 0)
                    return scores.removeScoreAtIndex(0);
                return scores.addScore(scoreOf(v));
            },
            [](const StoreSite& s) {
                ScoresList scores(s.external, s.user);
                // A loadStatus of 0 means the score file was accepted.
                return failIf(scores.loadStatus() != 0, "the score file was refused");
            }};
}

// The results filter file "filter" in the user's folder, saved through FilterOptions with a view
// driven by v.
CrashStore filterStore()
{
    return {"filter", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + "filter"}; },
            [](const StoreSite& s, uint64_t v) {
                FilterOptions filter;
                // Loads the current file before saving the view, so the save carries on from the
                // stored records.
                filter.load(s.userFolder() + "filter");
                ResultsFilter f;
                // View option 1..3, and a name-part text from 1 to 12 words.
                f.viewOption = static_cast<int32_t>(1 + v % 3);
                f.partialNameSP = "Level " + filler(v, 12);
                BrsRequirements brs = GlobalOptions::getBRSDefaults();
                return filter.saveView(brs, f);
            },
            [](const StoreSite& s) {
                FilterOptions filter;
                filter.load(s.userFolder() + "filter");
                // The records loaded must encode back to exactly the file's bytes. A file cut
                // short or mixed from two saves fails this.
                return failIf(filter.encode() != fileBytes(s.userFolder() + "filter"),
                              "the records in force are not the file's");
            }};
}

// Course log for the reader: each save loads the log, makes a course current, then changes the
// current activity or resets.
CrashStore courseLogStore()
{
    return {"course log", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + kCourseLogFileName}; },
            [](const StoreSite& s, uint64_t v) {
                CourseLog log(s.userFolder());
                // A log that fails to load makes the save fail. runStore then sees the child end
                // by itself.
                if (!log.loadLog())
                    return false;
                // Making a course current saves what was there unchanged.
                if (!log.addActivityCourse("Course " + number(v % 3), "# Double Reading Speed", 40))
                    return false;
                // Every 37th version resets the log instead of setting an activity.
                if (v % 37 == 0)
                    return log.reset();
                // Activity index 0..39; for example v=45 sets index 5.
                return log.setActivityAtIndex(static_cast<int>(v % 40));
            },
            [](const StoreSite& s) {
                CourseLog log(s.userFolder());
                // A log opened read-only counts as refused, as does one that fails to load.
                if (!log.loadLog() || log.readOnly())
                    return std::string("the log was refused");
                // Records are fixed-size, so the file must be exactly count times kSize bytes. For
                // example 3 records need 3*kSize bytes, and a partial record at the end fails.
                return failIf(log.records().size() * CourseActivitiesInfo::kSize !=
                                  fileBytes(log.path()).size(),
                              "a record was left out");
            }};
}

// Five game record files, one per game 1..5. Each save changes only one of them, so the others
// must keep their bytes across a kill.
CrashStore gameRecordsStore()
{
    return {"game records",
            [](const StoreSite& s) {
                makeReader(s);
                // Prepare loads each game once after making the reader's folder, before any save.
                for (int game = 1; game <= 5; ++game) {
                    GameValues values;
                    GameDatabase::load(s.userFolder(), game, nullptr, values);
                }
            },
            [](const StoreSite& s) {
                std::vector<std::string> files;
                for (int game = 1; game <= 5; ++game)
                    files.push_back(GameDatabase::path(s.userFolder(), game));
                return files;
            },
            [](const StoreSite& s, uint64_t v) {
                // Game 1 + v mod 5 is the one file this save touches. For example v=7 changes game
                // 3.
                const int game = static_cast<int>(1 + v % 5);
                GameValues values;
                GameDatabase::load(s.userFolder(), game, nullptr, values);
                // numCorrect v mod 3000 and numIncorrect v mod 7 fit the int16 fields.
                values.numCorrect = static_cast<int16_t>(v % 3000);
                values.numIncorrect = static_cast<int16_t>(v % 7);
                // One totalWins slot, chosen by v modulo the array's size, gets v mod 100.
                values.totalWins[v % values.totalWins.size()] = static_cast<int16_t>(v % 100);
                values.options.textFile = filler(v, 8);
                return GameDatabase::save(s.userFolder(), game, values).status == 0;
            },
            [](const StoreSite& s) {
                for (int game = 1; game <= 5; ++game) {
                    GameValues values;
                    GameDatabaseResult r = GameDatabase::load(s.userFolder(), game, nullptr, values);
                    // Each game must load with status 0 and no error key, must not need repair,
                    // and must allow overwriting. The first game that fails is named.
                    if (r.status != 0 || !r.errorKey.empty() || r.repaired || !r.mayOverwrite)
                        return "game " + number(static_cast<uint64_t>(game)) + " was refused";
                }
                return std::string();
            }};
}

// The reader's password file, set through QorAdmin with a stored form derived from a phrase that
// changes with v.
CrashStore passwordStore()
{
    return {"reader password", makeReader,
            [](const StoreSite& s) { return std::vector<std::string>{s.userFolder() + kPasswordFileName}; },
            [](const StoreSite& s, uint64_t v) {
                QorAdmin admin(s.external, 3);
                // The stored form is optional. A phrase it cannot convert fails the save before
                // anything is written.
                auto stored = QorEncryption::storedFormOfTyped("secret " + filler(v, 6));
                return stored && admin.setPassword(*stored, s.user);
            },
            [](const StoreSite& s) {
                QorAdmin admin(s.external, 3);
                std::string stored;
                // The password must read back as PasswordRead::Read and be non-empty.
                return failIf(admin.getPassword(stored, s.user) != PasswordRead::Read || stored.empty(),
                              "the password file is unusable");
            }};
}

// --- the site's files ------------------------------------------------------------------

CrashStore siteConfigStore()
{
    // Site-wide configuration through GlobalOptions. It needs no prepare step, and its file path
    // comes from configPath.
    return {"site configuration", [](const StoreSite&) {},
            [](const StoreSite& s) { return std::vector<std::string>{GlobalOptions(s.external, 3).configPath()}; },
            [](const StoreSite& s, uint64_t v) {
                GlobalOptions site(s.external, 3);
                // Every fourth version saves the BRS defaults with reserved cleared. The other
                // versions save miscellaneous values, so both kinds of write get killed.
                if (v % 4 == 0) {
                    BrsRequirements brs = GlobalOptions::getBRSDefaults();
                    brs.reserved = {};
                    return site.saveBRSValues(brs);
                }
                MiscOptions misc = GlobalOptions::getMiscDefaults();
                // Font size 9..38, lockout flag 0 or 1, and a font name from 1 to 6 words.
                misc.fontSize = static_cast<int32_t>(9 + v % 30);
                misc.lockoutExpertMode = static_cast<uint32_t>(v % 2);
                misc.fontName = filler(v, 6);
                return site.saveMiscValues(misc);
            },
            [](const StoreSite& s) {
                GlobalOptions site(s.external, 3);
                // The load check passes only when loadOptionsPlist returns Read.
                return failIf(site.loadOptionsPlist() != GlobalOptions::LoadResult::Read, "the file was refused");
            }};
}

// The site's "classes" file, changed through Classes one class or member per save.
CrashStore classesStore()
{
    return {"classes",
            [](const StoreSite& s) {
                makeReader(s);
                // A folder for a second user named Other, which addUser uses on even versions.
                fs::makeFolders(s.usersFolder() + "Other");
            },
            [](const StoreSite& s) { return std::vector<std::string>{s.external + "classes"}; },
            [](const StoreSite& s, uint64_t v) {
                QorAdmin admin(s.external, 3);
                Classes classes(admin);
                classes.readClassDB();
                // At five classes or more, v mod 3 == 0 deletes the first class. v mod 3 == 1 adds
                // a user to the last class. Otherwise a class is added. For example v=4 adds Other
                // to the last class.
                if (classes.count() >= 5 && v % 3 == 0)
                    classes.deleteClassAtIndex(0);
                else if (classes.count() > 0 && v % 3 == 1)
                    classes.addUser(v % 2 ? s.user : std::string("Other"), classes.count() - 1);
                else
                    classes.addClass("Class " + number(v) + " " + filler(v, 4));
                // Each branch's change reaches the file only through writeClassDB, whose result is
                // the save's result.
                return classes.writeClassDB();
            },
            [](const StoreSite& s) {
                QorAdmin admin(s.external, 3);
                Classes classes(admin);
                // init reads the file, and its fileState must be Read.
                classes.init();
                return failIf(classes.fileState() != Classes::FileState::Read, "the file was refused");
            }};
}

// A drill set file holding one drill whose first session names the Crash Texts set and Crash Text.
CrashStore drillSetStore()
{
    return {"drill sets",
            [](const StoreSite& s) {
                fs::makeFolders(s.external + "Drills");
                Drill drill;
                drill.name = "Warm Up";
                drill.sessions.resize(1);
                drill.sessions[0].textSet = kTextSet;
                drill.sessions[0].text = kTextName;
                // Prepare writes the starting set straight to its file, so the first save finds
                // one drill with one session.
                fs::writeFileAtomic(s.external + "Drills/" + kDrillSet + ".db", encodeDrillSet({drill}));
            },
            [](const StoreSite& s) { return std::vector<std::string>{s.external + "Drills/" + kDrillSet + ".db"}; },
            [](const StoreSite& s, uint64_t v) {
                DrillSessionFilesList list(kDrillSet, s.external);
                // A set without drills fails the save.
                if (list.count() < 1)
                    return false;
                // A copy of the first drill's first session is the template for the new or updated
                // session.
                DrillSession session = list.drillAtIndex(0)->sessions.front();
                session.speed = static_cast<int32_t>(100 + v % 900);
                session.text = "Text " + filler(v, 6);
                const int sessions = list.sessionCountAtIndex(0);
                // v mod 3 == 0 adds a session while there are fewer than 8, and v mod 3 == 1
                // removes one while there are more than 1. Otherwise the first session is updated.
                // The first drill thus keeps 1 to 8 sessions.
                if (v % 3 == 0 && sessions < 8)
                    list.addSession(session, 0);
                else if (v % 3 == 1 && sessions > 1)
                    list.removeSessionIndex(0, 0);
                else
                    list.updateSession(session, 0, 0);
                // Every 11th version also adds a drill named "Drill 0".."Drill 3" from the
                // session.
                if (v % 11 == 0)
                    list.addNewDrillFromSession(session, "Drill " + number(v % 4));
                return list.saveToFile();
            },
            [](const StoreSite& s) {
                // The catalogue must list exactly one set. The set must load complete with at
                // least one drill.
                if (const int sets = DrillSessionSets(s.external).count(); sets != 1)
                    return "the catalogue lists " + number(static_cast<uint64_t>(sets)) + " sets";
                DrillSessionFilesList list(kDrillSet, s.external);
                return failIf(!list.loaded() || !list.complete() || list.count() == 0, "the set was refused");
            }};
}

// Prepare for the two option set stores: makes the parent folder, then creates the empty Crash
// Options set.
void prepareOptionSet(const StoreSite& s)
{
    CustomOptionsFiles files(s.external);
    fs::makeFolders(files.getParentFolder());
    files.createOptionsSet(kOptionSet);
}

// Adds an option, or removes the first once there are five.
bool changeOptionSet(const StoreSite& s, uint64_t v)
{
    // Shared by the custom option and set export stores, so both change the set the same way.
    CustomOptionsFiles files(s.external);
    CustomOptionsFilesList list(kOptionSet, s.external, false);
    // At five options or more, even versions remove the first option by name.
    if (list.count() >= 5 && v % 2 == 0)
        return files.removeOption(list.options().front().name, kOptionSet) == fs::kNoErr;
    // "Option " plus v gives each added option its own name, with options from optionsOf(v).
    return files.addOption("Option " + number(v), kOptionSet, optionsOf(v)) == fs::kNoErr;
}

CrashStore customOptionsStore()
{
    return {"custom option sets",
            prepareOptionSet,
            [](const StoreSite& s) { return std::vector<std::string>{CustomOptionsFiles(s.external).getFilePath(kOptionSet)}; },
            changeOptionSet,
            [](const StoreSite& s) {
                // The catalogue must list exactly one set, and the set must load with status 0.
                if (const int sets = CustomOptionsSets(s.external).count(); sets != 1)
                    return "the catalogue lists " + number(static_cast<uint64_t>(sets)) + " sets";
                CustomOptionsFilesList list(kOptionSet, s.external, false);
                return failIf(list.loadStatus() != 0, "the set was refused");
            }};
}

CrashStore drillTextStore()
{
    // Prepare makes the text set's folder. The save writes one drill text file into it.
    return {"drill texts", [](const StoreSite& s) { fs::makeFolders(s.external + "DrillText/" + kTextSet); },
            [](const StoreSite& s) {
                return std::vector<std::string>{s.external + "DrillText/" + kTextSet + "/" + kTextName + ".txt"};
            },
            [](const StoreSite& s, uint64_t v) {
                std::string text;
                // 1 to 30 lines, each a filler sentence ended by "\r".
                for (uint64_t line = 0; line < 1 + v % 30; ++line)
                    text += filler(v + line, 12) + ".\r";
                return DrillFiles::saveDrillTextFile(s.external, kTextSet, kTextName, text) == fs::kNoErr;
            },
            [](const StoreSite& s) {
                DrillFilesList list(kTextSet, s.external);
                // The set must list exactly one text, and that text must be readable by set name.
                if (list.count() != 1)
                    return "the set lists " + number(static_cast<uint64_t>(list.count())) + " texts";
                return failIf(!DrillFiles::getDrillTextBySetName(s.external, kTextSet, kTextName),
                              "the text was refused");
            }};
}

// A story (.sty) and a quiz (.tst) saved together by CompTestQuiz. The step after the load check
// rebuilds the set's catalogue before each check. The trailing 3 lets one kill leave up to three
// temporaries, which runStore compares with its count of new ".qtmp" names.
CrashStore testStore()
{
    return {"test stories and quizzes", [](const StoreSite& s) { fs::makeFolders(s.external + "Tests/" + kTestSet); },
            [](const StoreSite& s) {
                const std::string base = s.external + "Tests/" + kTestSet + "/" + kTestName;
                return std::vector<std::string>{base + ".sty", base + ".tst"};
            },
            [](const StoreSite& s, uint64_t v) {
                CompTestQuiz quiz;
                // 2 to 21 story lines, each ended by "\r".
                for (uint64_t line = 0; line < 2 + v % 20; ++line)
                    quiz.story() += filler(v + line, 10) + ".\r";
                // 1 to 5 questions, each with two choices.
                const int questions = static_cast<int>(1 + v % 5);
                for (int q = 0; q < questions; ++q) {
                    quiz.setQuestion(q, "Question " + number(static_cast<uint64_t>(q)) + " of " + number(v) + "?");
                    quiz.setChoice(q, 0, "yes " + filler(v + static_cast<uint64_t>(q), 3));
                    quiz.setChoice(q, 1, "no");
                    // The correct choice alternates between 0 and 1 with v+q, so neighbouring
                    // versions differ in the answers too.
                    quiz.setCorrect(q, static_cast<int>((v + static_cast<uint64_t>(q)) % 2));
                }
                return quiz.saveTheStoryAndQuiz(s.external, kTestName, kTestSet) == fs::kNoErr;
            },
            [](const StoreSite& s) {
                TestFilesList list(kTestSet, s.external);
                if (list.count() != 1)
                    return "the set lists " + number(static_cast<uint64_t>(list.count())) + " tests";
                const std::string base = s.external + "Tests/" + kTestSet + "/" + kTestName;
                // Story and quiz are read from their paths. Either one failing to read fails the
                // check before the quiz is parsed.
                TextBuffer story = TestFiles::getStoryFileFromURL(base + ".sty", false, false);
                TextBuffer text = TestFiles::getQuizFileFromURL(base + ".tst");
                CompTestQuiz quiz;
                if (!story || !text)
                    return std::string("the story or the quiz was refused");
                // The quiz text must parse to at least one question.
                return failIf(quiz.readQuiz(text.view()) == 0, "the quiz has no question");
            },
            // The catalogue of the set, as the chooser and the editor make
            // it before they read a test.
            [](const StoreSite& s) { TestFilesList list(kTestSet, s.external); },
            3};
}

// The shipped tests: a pack of two tests whose words change with the
// version, unpacked over the first shipped set, which the unpack replaces
// whole. Its set folder is swapped by two renames, so the recovery start-up
// runs (the old set back) comes before any read.
constexpr const char* kShippedTests[] = {"Level 03 Story 1 Crash", "Level 03 Story 2 Crash"};

// Folder of the first shipped test set, under the site's Tests folder.
std::string shippedSetFolder(const StoreSite& s) { return s.external + "Tests/" + kFirstTestSet + "/"; }

CrashStore shippedTestsStore()
{
    return {"shipped tests",
            [](const StoreSite& s) {
                // The pack is written into Quorlinth/Resources, the internal folder useSite sets
                // for the site.
                fs::makeFolders(s.external + "Quorlinth/Resources");
                fs::makeFolders(shippedSetFolder(s));
            },
            [](const StoreSite& s) {
                std::vector<std::string> files;
                for (const char* test : kShippedTests)
                    for (const char* ext : {".sty", ".tst"})
                        files.push_back(shippedSetFolder(s) + test + ext);
                // The stamp file in the set folder is checked along with the four test files.
                files.push_back(shippedSetFolder(s) + kShippedStampName);
                return files;
            },
            [](const StoreSite& s, uint64_t v) {
                std::vector<PackEntry> entries;
                for (uint64_t t = 0; t < 2; ++t) {
                    std::string story;
                    // Each test's story has 1 to 30 lines, and t shifts the count. For example
                    // v=29 gives 30 lines for the first test and 1 for the second.
                    for (uint64_t line = 0; line < 1 + (v + t) % 30; ++line)
                        story += filler(v + t + line, 12) + ".\r\n";
                    entries.push_back({std::string(kShippedTests[t]) + ".sty", story});
                    // A one-question quiz whose first choice is marked with an asterisk.
                    entries.push_back({std::string(kShippedTests[t]) + ".tst",
                                       "1. Question " + number(v + t) + "?\r\n  *A. " + filler(v, 3) + "\r\n   B. no\r\n"});
                }
                std::string pack;
                const std::string resources = s.external + "Quorlinth/Resources/";
                // The pack is written atomically. A failed pack build or write fails the save
                // before the unpack starts.
                if (!writeTestPack(entries, pack) ||
                    fs::writeFileAtomic(resources + kFirstTestPack, pack, fs::kFileMode) != fs::kNoErr)
                    return false;
                UnpackTests unpacker;
                // The unpack takes the pack from Resources and replaces the first test set under
                // the external folder.
                if (!unpacker.startUnpackingInto(resources, s.external, kFirstTestPack, kFirstTestSet))
                    return false;
                // Runs the unpack to its end. Its error flag decides the save's result.
                unpacker.runToEnd();
                return !unpacker.hadError();
            },
            [](const StoreSite& s) {
                TestFilesList list(kFirstTestSet, s.external);
                // The set must hold exactly the two packed tests.
                if (list.count() != 2)
                    return "the set lists " + number(static_cast<uint64_t>(list.count())) + " tests";
                std::vector<fs::Entry> entries;
                // Nothing may remain in Tests beside the set itself. So a folder left by an
                // interrupted swap fails the check unless recovery has removed it.
                fs::listFolder(s.external + "Tests", entries);
                for (const fs::Entry& e : entries)
                    if (e.name != kFirstTestSet)
                        return "left " + e.name + " beside the set";
                return std::string();
            },
            // Start-up, before it counts the tests.
            [](const StoreSite& s) { recoverInterruptedUnpacks(s.external); }};
}

// Game text of 1 to 25 lines, each with four quoted forms of one phrase. For example v=1 begins
// with "amber orbit" "amber orbits" "amber orbited" "reamber orbit".
std::string gameTextOf(uint64_t v)
{
    std::string text;
    for (uint64_t line = 0; line < 1 + v % 25; ++line) {
        const std::string a = filler(v + line, 2);
        text += "\"" + a + "\" \"" + a + "s\" \"" + a + "ed\" \"re" + a + "\"\r\n";
    }
    return text;
}

CrashStore gameTextStore()
{
    // Prepare makes the folder for game kGameTextGame. The single file is the named text inside
    // it.
    return {"game texts",
            [](const StoreSite& s) { fs::makeFolders(GameTextFileUtils::gameFolder(s.external, kGameTextGame)); },
            [](const StoreSite& s) {
                return std::vector<std::string>{
                    fs::joinPath(GameTextFileUtils::gameFolder(s.external, kGameTextGame), kGameTextName)};
            },
            [](const StoreSite& s, uint64_t v) {
                // The save succeeds only when writeGameText reports kNoErr.
                return GameTextFileUtils::writeGameText(s.external, kGameTextGame, kGameTextName, gameTextOf(v)) ==
                       fs::kNoErr;
            },
            [](const StoreSite& s) {
                // The list is regenerated from the folder and must count exactly one text. That
                // text's bytes must then parse as Ok.
                GameTextFileList list(kGameTextGame, s.external);
                list.generateGameTextFileList();
                if (list.getListCount() != 1)
                    return "the game lists " + number(static_cast<uint64_t>(list.getListCount())) + " texts";
                std::vector<GameItem> items;
                const std::string bytes = fileBytes(
                    fs::joinPath(GameTextFileUtils::gameFolder(s.external, kGameTextGame), kGameTextName));
                return failIf(parseGameText(kGameTextGame, bytes, items) != GameTextParse::Ok, "the text was refused");
            }};
}

// --- files written for other places ----------------------------------------------------

CrashStore resultsExportStore()
{
    // An exported results file outside the application's folders, with no prepare step.
    return {"results export", [](const StoreSite&) {},
            [](const StoreSite& s) { return std::vector<std::string>{s.outside + "results.txt"}; },
            [](const StoreSite& s, uint64_t v) {
                // A header line, then 1 to 40 rows ended by "\r"; for example v=2 gives 3 rows.
                std::string bytes = "Name;Speed;Comprehension\r";
                for (uint64_t i = 0; i < 1 + v % 40; ++i)
                    bytes += "Story " + number(v + i) + ";" + number(150 + (v + i) % 700) + ";" + number(i % 101) + "\r";
                // Only the Written outcome counts as a save.
                return writeResultsExport(s.outside + "results.txt", bytes, s.external).outcome ==
                       ExportOutcome::Written;
            },
            [](const StoreSite& s) {
                const std::string bytes = fileBytes(s.outside + "results.txt");
                // A whole export starts with the header and ends with "\r". A file cut inside a
                // row fails the check.
                return failIf(bytes.rfind("Name;", 0) != 0 || bytes.back() != '\r', "the export is not whole");
            }};
}

// The game text is rewritten and then exported outside, so a kill can land in either of the two
// writes.
CrashStore gameTextExportStore()
{
    return {"game text export",
            [](const StoreSite& s) {
                fs::makeFolders(GameTextFileUtils::gameFolder(s.external, kGameTextGame));
            },
            [](const StoreSite& s) {
                return std::vector<std::string>{
                    fs::joinPath(GameTextFileUtils::gameFolder(s.external, kGameTextGame), kGameTextName),
                    s.outside + "words.export"};
            },
            [](const StoreSite& s, uint64_t v) {
                // A failed text write fails the save before the export.
                if (GameTextFileUtils::writeGameText(s.external, kGameTextGame, kGameTextName, gameTextOf(v)) !=
                    fs::kNoErr)
                    return false;
                return GameTextFileUtils::exportGameTextFile(s.external, kGameTextGame, kGameTextName,
                                                             s.outside + "words.export")
                    .ok;
            },
            [](const StoreSite& s) {
                // The import is where an export is read.
                const GameTextTransfer in = GameTextFileUtils::importGameTextFile(
                    s.outside + "words.export", kGameTextGame, "Imported Words", s.external);
                // The imported copy is deleted again, so the check leaves no extra text beside the
                // store's file in the game folder.
                GameTextFileUtils::deleteGameTextFile(s.external, kGameTextGame, "Imported Words");
                // A failed import returns its message as the reason.
                return in.ok ? std::string() : "the import refused it: " + in.message;
            }};
}

CrashStore setExportStore()
{
    // The option set is changed before each export, so its file and the export both move with each
    // save.
    return {"set export", prepareOptionSet,
            // The set changes before each export: its file is checked too.
            [](const StoreSite& s) {
                return std::vector<std::string>{CustomOptionsFiles(s.external).getFilePath(kOptionSet),
                                                s.outside + "options.exp"};
            },
            [](const StoreSite& s, uint64_t v) {
                // Changes the option set as the custom options store does, before the export.
                if (!changeOptionSet(s, v))
                    return false;
                SetExport job(SetKindId::CustomOptions, s.external);
                // begin takes the set's name and the destination. The export only runs when begin
                // succeeds.
                if (!job.begin(kOptionSet, s.outside + "options.exp"))
                    return false;
                // Runs the export job to its end. Its failure flag decides the save's result.
                job.runToEnd();
                return !job.failed();
            },
            [](const StoreSite& s) {
                // The import is where an export is read: checked whole.
                SetImport job(SetKindId::CustomOptions, s.external);
                // The export must load whole through SetImport. Otherwise the fault key becomes
                // the reason.
                return job.load(s.outside + "options.exp") ? std::string()
                                                           : "the import refused it: " + job.fault().faultKey;
            }};
}

// A text document saved outside through saveTextAs, then read back through the application's file
// loader.
CrashStore savedDocumentStore()
{
    return {"saved document", [](const StoreSite&) {},
            [](const StoreSite& s) { return std::vector<std::string>{s.outside + "notes.txt"}; },
            [](const StoreSite& s, uint64_t v) {
                std::string text;
                // 1 to 60 lines ended by "\n"; for example v=61 gives 2 lines.
                for (uint64_t line = 0; line < 1 + v % 60; ++line)
                    text += filler(v + line, 14) + ".\n";
                // The length is passed as int32, so the text is kept far below that limit.
                return saveTextAs(text.data(), static_cast<int32_t>(text.size()), s.outside + "notes.txt");
            },
            [](const StoreSite& s) {
                TextBuffer text = QorFile::loadFileFromPath(s.outside + "notes.txt");
                // The loaded text must exist and be non-empty.
                return failIf(!text || text.view().empty(), "the document was refused");
            }};
}

}  // namespace

// Installs platform services whose alerts are recorded, and sets the application's folders for one
// site. runStore calls this before each step on a site, because both stay in force until the next
// call.
void useSite(const StoreSite& site)
{
    // One recorder lives for the whole run. Clearing its list on each switch leaves only alerts
    // raised since then.
    static RecordingAlerts alerts;
    alerts.shown.clear();
    PlatformServices services;
    services.alerts = &alerts;
    installPlatform(services);
    AppFolders folders;
    folders.external = site.external;
    // The internal and shared support folders lie under the site's external folder in Quorlinth,
    // where the shipped tests store writes its pack.
    folders.internal = site.external + "Quorlinth/Resources/";
    folders.sharedSupport = site.external + "Quorlinth/SharedSupport/";
    ObjUtils::setFolders(folders);
    // Both the users' folder and the outside folder exist after every switch, so stores without a
    // prepare step can write straight away.
    fs::makeFolders(site.usersFolder());
    fs::makeFolders(site.outside);
}

const std::vector<CrashStore>& crashStores()
{
    // Built on the first call and kept. The order is the order crash_stores runs and lists the
    // stores, and run seeds each store from its index. Moving an entry therefore changes the draws
    // that store gets for a given --seed.
    static const std::vector<CrashStore> stores = {
        optionsStore(),       prefsStore(),         keyMapStore(),       bookmarksStore(),
        siteConfigStore(),    classesStore(),       scoresStore(),       filterStore(),
        courseLogStore(),     gameRecordsStore(),   drillSetStore(),     customOptionsStore(),
        drillTextStore(),     testStore(),          gameTextStore(),     passwordStore(),
        resultsExportStore(), gameTextExportStore(), setExportStore(),     savedDocumentStore(),
        shippedTestsStore(),
    };
    return stores;
}

}  // namespace qor::crash
