/*
 * Keeps a most-recent-first list of reading positions, each keyed by a file's resolved path and
 * byte size, and converts it to and from the preferences' plist form. resumeKeyOf builds the key
 * from the file as it is now. resumePosition and rememberPosition decode the whole stored array on
 * every call and query or update it through ResumePlaces; rememberPosition then encodes it back.
 * Because decode and remember both skip invalid keys, drop repeats and cap the length, the
 * in-memory list holds only valid, distinct keys and at most kMaxFiles entries.
 */
#include "session/ResumePlaces.h"

#include "base/Files.h"
#include "users/CurrentPrefs.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace qor {

namespace {

constexpr const char* kPath = "Path";
constexpr const char* kSize = "Size";
constexpr const char* kPosition = "Position";

bool isInteger(const PlistValue* v) { return v && v->type() == PlistValue::Type::Integer; }

}  // namespace

ResumeKey resumeKeyOf(const std::string& path)
{
    if (path.empty() || !fs::isPlainFile(path))
        return {};
    std::error_code ec;
    // Making the path absolute and then weakly canonical gives "dir/./notes.txt" and a symlink to
    // notes.txt the same string, so both produce one key.
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec)
        return {};
    // The size is part of the key: rewriting a 12-byte file to 13 bytes gives a new key, so its
    // old place no longer matches.
    return {p.string(), fs::fileSize(path)};
}

ResumePlaces ResumePlaces::decode(const PlistValue& stored)
{
    ResumePlaces out;
    if (!stored.isArray())
        return out;
    for (const PlistValue& item : stored.items()) {
        // The cap counts only entries already kept, so skipped malformed ones use up no slots.
        // With 5000 valid entries ahead of a file's own entry, that entry is never reached.
        if (out.m_places.size() >= kMaxFiles)
            break;
        const PlistValue* path = item.find(kPath);
        const PlistValue* size = item.find(kSize);
        const PlistValue* position = item.find(kPosition);
        if (!path || path->type() != PlistValue::Type::String || !isInteger(size) || !isInteger(position))
            continue;
        Place p;
        p.file = {path->toString(), size->toInt(-1)};
        const int64_t pos = position->toInt(-1);
        // A position outside int32 range, such as 2^40, is dropped rather than narrowed. Among
        // repeated keys the first, most recent one wins, while the same path with another size
        // counts as a separate key.
        if (!p.file.valid() || pos < 0 || pos > std::numeric_limits<int32_t>::max() || out.find(p.file))
            continue;
        p.position = static_cast<int32_t>(pos);
        out.m_places.push_back(std::move(p));
    }
    return out;
}

PlistValue ResumePlaces::encode() const
{
    PlistValue list = PlistValue::array();
    for (const Place& p : m_places) {
        PlistValue d = PlistValue::dict();
        d.set(kPath, PlistValue::string(p.file.path));
        d.set(kSize, PlistValue::integer(p.file.size));
        d.set(kPosition, PlistValue::integer(p.position));
        list.append(std::move(d));
    }
    return list;
}

std::optional<int32_t> ResumePlaces::find(const ResumeKey& key) const
{
    for (const Place& p : m_places)
        if (p.file == key)
            return p.position;
    return std::nullopt;
}

void ResumePlaces::remember(const ResumeKey& key, int32_t position)
{
    if (!key.valid() || position < 0)
        return;
    // Removing any earlier entry for the key first keeps keys unique, so remembering a file again
    // moves it to the front instead of adding a second copy.
    m_places.erase(std::remove_if(m_places.begin(), m_places.end(), [&](const Place& p) { return p.file == key; }),
                   m_places.end());
    m_places.insert(m_places.begin(), Place{key, position});
    // Only one entry was added, so at most the single oldest is cut off.
    if (m_places.size() > kMaxFiles)
        m_places.resize(kMaxFiles);
}

std::optional<int32_t> resumePosition(const CurrentPrefs& prefs, const ResumeKey& key)
{
    if (!key.valid())
        return std::nullopt;
    const PlistValue* stored = prefs.value(prefkey::kResumePlaces);
    return stored ? ResumePlaces::decode(*stored).find(key) : std::nullopt;
}

bool rememberPosition(CurrentPrefs& prefs, const ResumeKey& key, int32_t position)
{
    // With no user name, nothing is stored and false is returned.
    if (!key.valid() || position < 0 || prefs.userName().empty())
        return false;
    const PlistValue* stored = prefs.value(prefkey::kResumePlaces);
    ResumePlaces places = stored ? ResumePlaces::decode(*stored) : ResumePlaces{};
    // Nothing to write when the file is the most recent one already, where it was.
    if (!places.places().empty() && places.places().front().file == key &&
        places.places().front().position == position)
        return true;
    places.remember(key, position);
    // Any rewrite also leaves out whatever decode skipped, so damaged stored data is replaced by a
    // well-formed list.
    return prefs.setValue(places.encode(), prefkey::kResumePlaces);
}

}  // namespace qor
