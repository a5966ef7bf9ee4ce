#pragma once
// Reading an EPUB's structure over an archive and an XML parser: the
// container names the package; the package lists the documents (manifest)
// and their reading order (spine); the contents come from the EPUB 3
// navigation document, else from the EPUB 2 NCX, else one entry for each
// document of the reading order, named by its first heading.
//
// Bounded throughout: the archive's own limits, at most kMaxChapters
// entries of contents and kMaxLevel levels, a title of at most
// kMaxTitleBytes, and the text limit given. Paths in the book are resolved
// inside the archive only: a reference that climbs above its root ("../"
// too many), is absolute or names another scheme is a reference to nothing.

#include "text/BookArchive.h"
#include "text/EpubReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor {

inline constexpr int kMaxChapters = 10000;
inline constexpr int kMaxLevel = 8;
inline constexpr size_t kMaxTitleBytes = 200;

EpubContent readEpubBook(BookArchive& archive, XmlParseFn parse, size_t textLimit);

// A reference (an href, or a src) from the document at `base` (an entry
// name), as an entry name: the fragment and query dropped, %XX decoded,
// "." and ".." resolved. Nothing when it leaves the archive.
std::optional<std::string> resolveBookPath(std::string_view base, std::string_view href);

} // namespace qor
