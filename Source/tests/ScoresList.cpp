/*
 * Loads, saves and queries a reader's score file, and works out the base reading speed from a list
 * of scores. ScoresList reads the file on construction, first by a direct XML pass, then through
 * the general property-list reader. It moves a malformed file aside and records a load status that
 * save() checks before any rewrite. ScoresFileStore opens a fresh ScoresList for each request,
 * announces problems with the file, and keeps scores that could not be written in m_pending. It
 * writes them out on a later open or at quit.
 */
#include "tests/ScoresList.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/PropertyList.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorAlert.h"
#include "tests/ScoresXml.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace qor {

StoryKey::StoryKey(const ScoreRecord& s) : name(scoreName(s.name)), set(scoreName(s.setName)) {}

// Combines the two hashes with shifted copies of the name's hash, so the order of name and set
// matters and "A"/"B" and "B"/"A" need not collide.
size_t StoryKeyHash::operator()(const StoryKey& k) const noexcept
{
    const size_t a = std::hash<std::string_view>()(k.name);
    return a ^ (std::hash<std::string_view>()(k.set) + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
}

int baseReadingSpeed(const std::vector<ScoreRecord>& scores, const BrsRequirements& brs)
{
    // The keys are views into the elements of `scores`, which outlive `taken` for the whole loop.
    StorySet taken;
    taken.reserve(scores.size());
    const ScoreRecord* chosen = nullptr;
    for (const ScoreRecord& s : scores) {
        // Every score marks its story before validity is checked, so a cancelled or slow first
        // attempt still shuts out later attempts at the same story.
        if (flagOn(brs.bExcludeRepeatCancelled) && !taken.insert(StoryKey(s)).second)
            continue;
        if (!isValidScore(s, brs))
            continue;
        // The comparison is with the current choice's time truncated to whole seconds. Times 100
        // then 100 keep the first, since 100 > 100 is false, while 100.2 then 100.5 take the
        // second, since 100.5 > 100.
        if (!chosen || s.seconds > std::trunc(chosen->seconds))
            chosen = &s;
    }
    return chosen ? chosen->speed : 0;
}

ScoresList::ScoresList(const std::string& externalFolder, std::string_view user)
    : m_path(fs::joinPath(fs::joinPath(fs::joinPath(externalFolder, "Users"), user), kScoresFileName))
{
    load();
}

ScoresList::ScoresList(std::string path) : m_path(std::move(path))
{
    load();
}

// The XML pass reads the file without following links. Any failure there falls through to
// readPlistFile, which decides what the file is and may move it aside, reporting the new name in
// `aside`.
void ScoresList::load()
{
    m_scores.clear();
    // The usual file in one quick pass; anything else as the property-list
    // reader decides.
    std::string bytes;
    if (fs::readFile(m_path, bytes, kMaxPlistBytes, fs::Links::Refuse) == fs::kNoErr &&
        readScoresXml(bytes, m_scores)) {
        m_loadStatus = 0;
        return;
    }
    PlistValue root;
    std::string aside;
    int status = readPlistFile(m_path, root, &aside);
    // A missing file is no error: the store starts empty and can be written.
    if (status == fs::kFileNotFound) {
        m_loadStatus = 0;
        return;
    }
    if (status == fs::kNoErr && !takeScores(root)) {
        // It parses, but into something the store would not keep: kept
        // aside like a file that does not parse, before anything is written.
        logLine("The score file " + m_path + " holds no list of scores");
        aside = moveAsideDamaged(m_path);
        status = kPlistUnreadable;
    }
    // A damaged file that could not be moved aside stays where it is, and
    // nothing is ever written over it.
    m_loadStatus = status == kPlistUnreadable && aside.empty() ? fs::kIoError : status;
}

bool ScoresList::takeScores(const PlistValue& root)
{
    if (!root.isDict())
        return false;
    const PlistValue* array = root.find(scorekey::kScores);
    if (!array)
        return root.entries().empty();  // an empty dictionary is an empty store
    if (!array->isArray())
        return false;
    m_scores.reserve(array->items().size());
    // An item that scoreFromPlist rejects is skipped; the rest are still kept, and the file still
    // counts as a list of scores.
    for (const PlistValue& item : array->items()) {
        ScoreRecord r;
        if (scoreFromPlist(item, r))
            m_scores.push_back(std::move(r));
    }
    return true;
}

bool ScoresList::score(ScoreRecord& out, int index) const
{
    if (index < 0 || index >= count())
        return false;
    out = m_scores[static_cast<size_t>(index)];
    return true;
}

bool ScoresList::save()
{
    // A file that exists but could not be read is never replaced.
    if (m_loadStatus != 0 && m_loadStatus != kPlistUnreadable)
        return false;
    PlistValue list = PlistValue::array();
    list.items().reserve(m_scores.size());
    for (const ScoreRecord& s : m_scores)
        list.append(scoreToPlist(s));
    PlistValue root = PlistValue::dict();
    root.set(scorekey::kScores, std::move(list));
    if (writePlistFile(m_path, root) != fs::kNoErr)
        return false;
    // Once written, the file is good again, and later saves need no moved-aside state.
    m_loadStatus = 0;
    return true;
}

bool ScoresList::addScore(const ScoreRecord& score)
{
    m_scores.push_back(score);
    return save();
}

bool ScoresList::addScores(const std::vector<ScoreRecord>& scores)
{
    m_scores.insert(m_scores.end(), scores.begin(), scores.end());
    return save();
}

bool ScoresList::removeScoreAtIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    // The erase happens before the save, so a failed save leaves memory without the score while
    // the file still has it.
    m_scores.erase(m_scores.begin() + index);
    return save();
}

bool ScoresList::removeAllScores()
{
    m_scores.clear();
    return save();
}

bool ScoresList::isValidStory(std::string_view story, std::string_view set) const
{
    for (const ScoreRecord& s : m_scores)
        if (sameStory(s, story, set))
            return true;
    return false;
}

bool ScoresList::compTest(const ScoreRecord& a, const ScoreRecord& b)
{
    return sameStory(a, b.name, b.setName);
}

// --- the store the user store asks ---------------------------------------------------------

ScoresList ScoresFileStore::open(const std::string& user)
{
    // A fresh list each time, so changes made by others to the file since the last call are seen.
    ScoresList list(m_external.empty() ? ObjUtils::externalPath() : m_external, user);
    // The announcement comes before the held scores are written, so the reader hears of a damaged
    // file before anything replaces it.
    announce(list, user);
    writeHeld(list, user);
    return list;
}

void ScoresFileStore::announce(const ScoresList& list, const std::string& user)
{
    // A good load clears the reader's mark, so a later unreadable file is announced again.
    if (list.loadStatus() == 0) {
        m_toldUnreadable.erase(user);
        return;
    }
    if (list.loadStatus() == kPlistUnreadable) {
        // Kept aside: the next open finds no file, so this is told once.
        logLine("The score file " + list.path() + " was damaged and was kept aside.");
        QorAlert::message(MessageTables::localizedString("ScoreFileDamaged", table::kError), kAlertOK,
                          kSeverityWarning);
        return;
    }
    // Other read failures are announced once per reader until the mark is cleared here or by
    // startReaderSession.
    if (!m_toldUnreadable.insert(user).second)
        return;
    logLine("The score file " + list.path() + " could not be read (" + std::to_string(list.loadStatus()) + ").");
    QorAlert::message(MessageTables::localizedString("ScoreFileUnreadable", table::kError), kAlertOK,
                      kSeverityWarning);
}

void ScoresFileStore::writeHeld(ScoresList& list, const std::string& user)
{
    std::vector<ScoreRecord> held;
    for (const auto& [who, s] : m_pending)
        if (who == user)
            held.push_back(s);
    if (held.empty())
        return;
    // On a copy: a list that could not be written must not list them twice.
    ScoresList written = list;
    // A list whose load status forbids saving fails here too, and the scores stay held.
    if (!written.addScores(held))
        return;
    list = std::move(written);
    // Held scores are removed only after the write succeeds.
    std::erase_if(m_pending, [&](const auto& p) { return p.first == user; });
}

std::vector<ScoreRecord> ScoresFileStore::scores(const std::string& user)
{
    // open() has already tried to write the held scores; those still pending are appended so that
    // they are listed and counted as well.
    std::vector<ScoreRecord> all = open(user).takeScores();
    for (const auto& [who, s] : m_pending)
        if (who == user)
            all.push_back(s);
    return all;
}

bool ScoresFileStore::addScore(const std::string& user, const ScoreRecord& score)
{
    // The score is held first and written by open(). A pending count of zero afterwards means it,
    // and any older held score, reached the file.
    m_pending.emplace_back(user, score);
    open(user);
    if (pendingCount(user) == 0)
        return true;
    QorAlert::message(MessageTables::localizedString("ScoreNotSaved", table::kError), kAlertOK,
                      kSeverityWarning);
    return false;
}

bool ScoresFileStore::writeHeldScores()
{
    // Each reader is opened once, in the order their held scores were first added.
    std::vector<std::string> readers;
    for (const auto& p : m_pending)
        if (std::find(readers.begin(), readers.end(), p.first) == readers.end())
            readers.push_back(p.first);
    for (const std::string& user : readers)
        open(user);
    if (m_pending.empty())
        return true;
    // The last chance: the log keeps every figure of the score.
    for (const auto& [who, s] : m_pending)
        logLine("A score could not be saved: reader \"" + who + "\", story \"" + macRomanToUtf8(s.name) +
                "\", set \"" + macRomanToUtf8(s.setName) + "\", " + std::to_string(s.speed) + " WPM, " +
                std::to_string(s.percent) + " percent, " + (s.normalMode ? "self-paced" : "forced-speed") +
                ", option set \"" + macRomanToUtf8(s.optionSet) + "\", option \"" + macRomanToUtf8(s.option) +
                "\", logged at " + std::to_string(s.seconds) + " s");
    QorAlert::message(localizedFormat("HeldScoresLost", table::kError, {static_cast<int>(m_pending.size())}),
                      kAlertOK, kSeverityWarning);
    return false;
}

int ScoresFileStore::pendingCount(const std::string& user) const
{
    int n = 0;
    for (const auto& p : m_pending)
        n += p.first == user ? 1 : 0;
    return n;
}

int ScoresFileStore::currentBRS(const std::string& user)
{
    // Goes through scores(), so held scores count toward the base reading speed.
    return baseReadingSpeed(scores(user), m_site.brsValues());
}

} // namespace qor
