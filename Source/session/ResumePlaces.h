#pragma once
// Where the reader left each file: a text (or book) opened from a file
// reopens at the reading position it had when the reader last left it.
//
// A file is known by its path (made absolute, links resolved) and its size
// in bytes, so a file that was changed since is a new file and starts at
// its beginning. The places are kept in the reader's preferences under
// "ResumePlaces", most recent first, at most kMaxFiles of them; the oldest
// is dropped when another comes. Bookmarks are a store of their own and
// are not touched.
//
// The stored form is an array of dictionaries { "Path": string, "Size":
// integer, "Position": integer }; an entry that is not of that shape (or
// repeats a file met before it) is left out when read.

#include "base/PropertyList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qor {

class CurrentPrefs;

// How a file is known.
struct ResumeKey {
    std::string path;
    int64_t size = -1;
    bool valid() const { return !path.empty() && size >= 0; }
    bool operator==(const ResumeKey&) const = default;
};

// The key of a file as it is now; not valid when it cannot be looked at.
ResumeKey resumeKeyOf(const std::string& path);

class ResumePlaces {
public:
    static constexpr size_t kMaxFiles = 200;

    struct Place {
        ResumeKey file;
        int32_t position = 0;
    };

    // The places of a stored form; anything unusable is left out.
    static ResumePlaces decode(const PlistValue& stored);
    PlistValue encode() const;

    // The position kept for a file, if any.
    std::optional<int32_t> find(const ResumeKey& key) const;
    // Keeps a file's position as the most recent place, dropping the
    // oldest beyond kMaxFiles. An invalid key or a negative position is
    // ignored.
    void remember(const ResumeKey& key, int32_t position);

    const std::vector<Place>& places() const { return m_places; }

private:
    std::vector<Place> m_places;  // most recent first
};

// The same over the reader's preferences.
std::optional<int32_t> resumePosition(const CurrentPrefs& prefs, const ResumeKey& key);
// False when the preferences could not be saved.
bool rememberPosition(CurrentPrefs& prefs, const ResumeKey& key, int32_t position);

}  // namespace qor
