/*
 * Fills a catalogue from one folder's listing. Each accepted entry keeps its stored name in
 * m_pStringArray and its position in the shared listing in m_entryIndex; these are parallel
 * vectors of equal length. Both generate methods clear first, so a catalogue holds one folder at a
 * time. Name look-ups scan linearly, ignoring case. File references are rebuilt from m_folder plus
 * the listing's on-disk name, so a cut suffix comes back.
 */
#include "sets/QorCat.h"

#include "base/Encoding.h"
#include "base/NameRule.h"

#include <algorithm>

namespace qor {

namespace {

// Gives getStringAtIndex a lasting empty string to return by reference for out-of-range indices.
const std::string kNone;

bool endsWithIgnoringAsciiCase(std::string_view s, std::string_view tail)
{
    if (s.size() < tail.size())
        return false;
    // Only the last tail.size() characters are compared; only ASCII A–Z are folded, so other bytes
    // must match exactly.
    s.remove_prefix(s.size() - tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(s[i]) != lower(tail[i]))
            return false;
    }
    return true;
}

} // namespace

std::string QorCat::kindFolder(const std::string& externalFolder, std::string_view kind)
{
    return fs::joinPath(externalFolder, kind) + "/";
}

void QorCat::clear()
{
    m_pStringArray.clear();
    m_entryIndex.clear();
    m_listing.reset();
}

bool QorCat::generateFileList(const std::string& folder, std::string_view suffix, bool removeSuffix)
{
    clear();
    m_folder = folder;
    m_listing = fs::sharedListing(folder);
    if (!m_listing)
        return false;
    const std::vector<fs::Entry>& entries = *m_listing;
    // An empty suffix leaves dotSuffix empty, which turns off both the suffix filter and the cut.
    const std::string dotSuffix = suffix.empty() ? std::string() : "." + std::string(suffix);
    // listFolder delivers the listing order; cutting a common suffix keeps it.
    for (size_t i = 0; i < entries.size(); ++i) {
        const fs::Entry& e = entries[i];
        if (e.type != fs::EntryType::File || e.name.empty() || e.name.front() == '.')
            continue;
        std::string stored = e.name;
        if (!dotSuffix.empty()) {
            // The strict size test requires a non-empty stem, so a file named exactly ".db" is
            // refused for suffix "db".
            if (e.name.size() <= dotSuffix.size() || !endsWithIgnoringAsciiCase(e.name, dotSuffix))
                continue;
            if (removeSuffix)
                stored.resize(e.name.size() - dotSuffix.size());
        }
        // The name rule must accept both the cut name and the whole name, since the whole name is
        // what the path is rebuilt from.
        if (!isValidName(stored) || !isValidName(e.name) || !acceptEntry(e, stored))
            continue;
        m_pStringArray.push_back(std::move(stored));
        // The listing position, not the stored name, is what lets getFSRefAtIndex find the on-disk
        // spelling.
        m_entryIndex.push_back(uint32_t(i));
    }
    // Cut names can order differently from whole ones ("a b.db" / "a.db");
    // most often they are in order already, which one pass tells.
    if (std::is_sorted(m_pStringArray.begin(), m_pStringArray.end(),
                       [](const std::string& a, const std::string& b) { return listingLess(a, b); }))
        return true;
    // Indices are sorted rather than names so that each name stays paired with its listing
    // position when both vectors are rebuilt.
    std::vector<size_t> order(m_pStringArray.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return listingLess(m_pStringArray[a], m_pStringArray[b]);
    });
    std::vector<std::string> names;
    std::vector<uint32_t> places;
    for (size_t i : order) {
        names.push_back(std::move(m_pStringArray[i]));
        places.push_back(m_entryIndex[i]);
    }
    m_pStringArray = std::move(names);
    m_entryIndex = std::move(places);
    return true;
}

bool QorCat::generateDirectoryList(const std::string& folder)
{
    clear();
    m_folder = folder;
    m_listing = fs::sharedListing(folder);
    if (!m_listing)
        return false;
    const std::vector<fs::Entry>& entries = *m_listing;
    for (size_t i = 0; i < entries.size(); ++i) {
        const fs::Entry& e = entries[i];
        if (e.type != fs::EntryType::Folder || !isValidName(e.name) || !acceptEntry(e, e.name))
            continue;
        m_pStringArray.push_back(e.name);
        m_entryIndex.push_back(uint32_t(i));
    }
    return true;
}

const std::string& QorCat::getStringAtIndex(int index) const
{
    return validIndex(index) ? m_pStringArray[size_t(index)] : kNone;
}

FileRef QorCat::getFSRefAtIndex(int index) const
{
    if (!validIndex(index))
        return {};
    // The listing's name is used instead of the stored one, so "Slow.DB" listed as "Slow" yields
    // the path ending in "Slow.DB".
    return fs::joinPath(m_folder, (*m_listing)[m_entryIndex[size_t(index)]].name);
}

std::string QorCat::getCString(size_t capacity, int index) const
{
    if (capacity == 0 || !validIndex(index))
        return {};
    // The name is converted before truncating, so the limit counts Mac OS Roman bytes. With
    // capacity 5, "Cafés" gives "Caf" plus é's single byte.
    std::string bytes = utf8ToMacRomanLossy(m_pStringArray[size_t(index)]);
    if (bytes.size() > capacity - 1)
        bytes.resize(capacity - 1);
    return bytes;
}

int QorCat::indexOfEqualString(std::string_view name) const
{
    // The first match in listing order wins when several names differ only in case.
    for (size_t i = 0; i < m_pStringArray.size(); ++i)
        if (equalIgnoringCase(m_pStringArray[i], name))
            return static_cast<int>(i);
    return -1;
}

std::optional<std::string> QorCat::realName(std::string_view name) const
{
    int i = indexOfEqualString(name);
    if (i < 0)
        return std::nullopt;
    return m_pStringArray[size_t(i)];
}

std::optional<FileRef> QorCat::refForName(std::string_view name) const
{
    int i = indexOfEqualString(name);
    if (i < 0)
        return std::nullopt;
    return getFSRefAtIndex(i);
}

bool QorCat::deleteItemAtIndex(int index)
{
    if (!validIndex(index))
        return false;
    // Both vectors are erased at the same index to keep them parallel. m_listing is untouched, so
    // the remaining positions stay valid.
    m_pStringArray.erase(m_pStringArray.begin() + index);
    m_entryIndex.erase(m_entryIndex.begin() + index);
    return true;
}

void QorCat::deleteItemWithName(std::string_view name)
{
    // An unknown name gives -1, which deleteItemAtIndex refuses, so nothing changes.
    deleteItemAtIndex(indexOfEqualString(name));
}

} // namespace qor
