#pragma once
// The quick reading of a score file in the plain form the store writes it:
// an XML property list whose root dictionary holds only "Scores", an array
// of dictionaries of strings, integers, reals and booleans. A site's
// results panels read every reader's file, and the property-list library
// takes some ten times as long as reading the bytes; this reader takes one
// pass over them.
//
// It answers only for what it is sure of: anything else (a binary list,
// another prologue than the store's, an entity or a control byte in a text,
// a comment, a nested container, a date, a number in a form the library
// would read differently, a key given twice, trailing bytes) makes it
// decline, and the general reader decides as before. What it answers is what the general reader gives for the
// same bytes, score for score (a fuzz target holds the two to that).

#include "users/ScoreRecord.h"

#include <string_view>
#include <vector>

namespace qor {

// True, with the scores in file order, when the bytes are a score file in
// the plain form; false (and `out` untouched) otherwise.
bool readScoresXml(std::string_view bytes, std::vector<ScoreRecord>& out);

} // namespace qor
