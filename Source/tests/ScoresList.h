#pragma once
// A reader's score store: the file "Testres3m.db" in the reader's folder, a
// property list whose root dictionary holds one array "Scores" of score
// dictionaries, oldest first. One object per use; each loads the file anew.
//
// A missing file is an empty store. A file that exists but does not parse,
// or parses into something other than a list of scores, is moved aside
// (kept under its own name and logged) and the store starts empty;
// loadStatus() then says so, so that the caller tells the reader before
// the first new score is written. One that cannot be moved aside is never
// written over. Every change rewrites the whole
// file atomically; a write that fails leaves the score in memory, so a
// later save() can still write it.

#include "users/GlobalOptions.h"
#include "users/ScoreRecord.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qor {

inline constexpr const char* kScoresFileName = "Testres3m.db";

// The base reading speed of these scores under the site's requirements: the
// speed of the most recent score that counts, 0 when none does. With
// bExcludeRepeatCancelled set only the first attempt at each story (by name
// and set, over every kind of score) is a candidate; a candidate must be
// self-paced, not cancelled, and pass the speed and percentage tests. Of
// the candidates in file order, one replaces the current choice only when
// its time is greater than the current choice's time truncated to whole
// seconds (so of equal times the earlier wins).
int baseReadingSpeed(const std::vector<ScoreRecord>& scores, const BrsRequirements& brs);

// The story of a score as the store compares stories (name and set, each
// cut as stored), for sets of stories already met; the views point into
// the score, which must outlive the key.
struct StoryKey {
    std::string_view name;
    std::string_view set;
    explicit StoryKey(const ScoreRecord& s);
    bool operator==(const StoryKey&) const = default;
};
struct StoryKeyHash {
    size_t operator()(const StoryKey& k) const noexcept;
};
using StorySet = std::unordered_set<StoryKey, StoryKeyHash>;

class ScoresList {
public:
    // The store of `user` in `externalFolder` (ending in "/").
    ScoresList(const std::string& externalFolder, std::string_view user);
    // The store in the file at `path`.
    explicit ScoresList(std::string path);

    // 0 after a normal load (an absent file included); kPlistUnreadable when
    // the file was no list of scores and was moved aside; another negative
    // file status when it could not be read, or not moved aside (it is then
    // never written: every change answers false).
    int loadStatus() const { return m_loadStatus; }
    const std::string& path() const { return m_path; }

    int count() const { return static_cast<int>(m_scores.size()); }
    const std::vector<ScoreRecord>& scores() const { return m_scores; }
    // The scores, moved out of a list that is done with.
    std::vector<ScoreRecord> takeScores() && { return std::move(m_scores); }
    bool score(ScoreRecord& out, int index) const;

    // Appends and saves. False when the file could not be written; the score
    // stays in the list.
    bool addScore(const ScoreRecord& score);
    // Appends several and saves once.
    bool addScores(const std::vector<ScoreRecord>& scores);
    bool removeScoreAtIndex(int index);
    // Removes every score: the file keeps an empty "Scores" array.
    bool removeAllScores();
    // Rewrites the file from the list.
    bool save();

    // Any score, of any result, has this story and set.
    bool isValidStory(std::string_view story, std::string_view set) const;
    static bool compTest(const ScoreRecord& a, const ScoreRecord& b);
    int getCurrentUserBRS(const BrsRequirements& brs) const { return baseReadingSpeed(m_scores, brs); }

private:
    void load();
    // The scores of a parsed file; false when it is no list of scores (not
    // a dictionary, or "Scores" missing beside other keys or no array).
    bool takeScores(const PlistValue& root);

    std::string m_path;
    std::vector<ScoreRecord> m_scores;
    int m_loadStatus = 0;
};

// The score store as the user store reaches it, over the files of one
// external folder (ObjUtils' when empty).
//
// A store file that was damaged is announced once ("ScoreFileDamaged": it
// was kept aside); one that cannot be read at all (a folder, a pipe or a
// link in its place) once per reader session ("ScoreFileUnreadable").
//
// A score that could not be written is announced ("ScoreNotSaved") and
// held here in front of the reader's file: it is listed and counted for
// the base reading speed, and written as soon as the reader's file next
// opens and can be written, at the latest at quit (writeHeldScores). A
// score that cannot be written even then is logged in full and announced.
class ScoresFileStore : public ScoreStore {
public:
    ScoresFileStore(std::string externalFolder, GlobalOptions& site)
        : m_external(std::move(externalFolder)), m_site(site)
    {
    }

    std::vector<ScoreRecord> scores(const std::string& user) override;
    bool addScore(const std::string& user, const ScoreRecord& score) override;
    int currentBRS(const std::string& user) override;

    // A reader logged on: an unreadable store file is told again.
    void startReaderSession() { m_toldUnreadable.clear(); }
    // Writes the scores held for every reader (at quit). False when some
    // could not be written: each is then logged and the reader told.
    bool writeHeldScores();
    int pendingCount(const std::string& user) const;

private:
    // The reader's file, announced as above, with the reader's held scores
    // written into it when it can be written.
    ScoresList open(const std::string& user);
    void announce(const ScoresList& list, const std::string& user);
    void writeHeld(ScoresList& list, const std::string& user);

    std::string m_external;
    GlobalOptions& m_site;
    std::vector<std::pair<std::string, ScoreRecord>> m_pending;
    std::unordered_set<std::string> m_toldUnreadable;
};

} // namespace qor
