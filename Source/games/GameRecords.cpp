/*
 * Converts an options record, and a game's saved values record, to and from fixed-size byte
 * strings with every field at a fixed offset. The options block sits at offset 0 in both, so a
 * values record begins with a whole options record, followed by wins per level, answer counts and
 * the text index. Decoding options pads or cuts its input to the record size, while decoding
 * values rejects any other length.
 */
#include "games/GameRecords.h"

#include "base/Record.h"

namespace qor {

namespace {

// The text field takes offsets 0 to 255; bytes 258–259, 274–275, 282–283 and 294–295 are never
// written, because each 32-bit field starts at a multiple of four.
void writeOptions(RecordWriter& w, size_t base, const GameOptionsRecord& o)
{
    w.str(base + 0, kGameTextFileField, o.textFile);
    w.i16(base + 256, o.gamelevel);
    w.i32(base + 260, o.flashTime);
    w.i32(base + 264, o.colors);
    w.i32(base + 268, o.delayTime);
    w.i16(base + 272, o.numWordsToFlash);
    w.i32(base + 276, o.width);
    w.i16(base + 280, o.height);
    w.i32(base + 284, o.questionType);
    w.i32(base + 288, o.textPosition);
    w.u8(base + 292, o.repeatWrongAnswers);
    w.u8(base + 293, o.bEnableSound);
}

GameOptionsRecord readOptions(const RecordReader& r, size_t base)
{
    GameOptionsRecord o;
    o.textFile = r.str(base + 0, kGameTextFileField);
    o.gamelevel = r.i16(base + 256);
    o.flashTime = r.i32(base + 260);
    o.colors = r.i32(base + 264);
    o.delayTime = r.i32(base + 268);
    o.numWordsToFlash = r.i16(base + 272);
    o.width = r.i32(base + 276);
    o.height = r.i16(base + 280);
    o.questionType = r.i32(base + 284);
    o.textPosition = r.i32(base + 288);
    o.repeatWrongAnswers = r.u8(base + 292);
    o.bEnableSound = r.u8(base + 293);
    return o;
}

} // namespace

std::string encodeGameOptions(const GameOptionsRecord& options)
{
    RecordWriter w(kGameOptionsRecordSize);
    writeOptions(w, 0, options);
    return w.toString();
}

GameOptionsRecord decodeGameOptions(std::string_view bytes)
{
    // Short input is padded with zeros, so missing fields read as 0 and the name as empty; extra
    // bytes are ignored.
    std::string whole(bytes.substr(0, kGameOptionsRecordSize));
    whole.resize(kGameOptionsRecordSize, '\0');
    return readOptions(RecordReader(whole), 0);
}

std::string encodeGameValues(const GameValues& values)
{
    RecordWriter w(kGameValuesRecordSize);
    writeOptions(w, 0, values.options);
    for (int i = 0; i < kGameLevelCount; ++i)
        w.i16(296 + 2 * static_cast<size_t>(i), values.totalWins[static_cast<size_t>(i)]);
    w.i16(318, values.numIncorrect);
    w.i16(320, values.numCorrect);
    w.i32(324, values.currentTextIdx);
    return w.toString();
}

bool decodeGameValues(std::string_view bytes, GameValues& out)
{
    // Only an exact-length record is read; on failure, out is left untouched.
    if (bytes.size() != kGameValuesRecordSize)
        return false;
    RecordReader r(bytes);
    GameValues v;
    v.options = readOptions(r, 0);
    for (int i = 0; i < kGameLevelCount; ++i)
        v.totalWins[static_cast<size_t>(i)] = r.i16(296 + 2 * static_cast<size_t>(i));
    v.numIncorrect = r.i16(318);
    v.numCorrect = r.i16(320);
    v.currentTextIdx = r.i32(324);
    // Decoding into a local first means out is assigned only as a whole.
    out = v;
    return true;
}

} // namespace qor
