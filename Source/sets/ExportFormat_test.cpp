/*
 * Exercises the export format from both sides: headers and streams are built with the same
 * encoders the exporter uses, then whole export files are fed to ExportReader and checked for what
 * it yields or for the fault key it stops with. Because streamOf and blockOf compose their input
 * from those encoders, each reading case is also a round trip. The cases cover the fixed header
 * layout, name escaping, the content rule that keeps a stream splittable, reading a block in
 * pieces, a table of malformed inputs with their keys, the look-ahead bounded by its block, and
 * header names read as set names.
 */
#include "sets/ExportFormat.h"

#include "base/Record.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace exportfmt;

// Escapes each name before appending it, as the exporter does, so cases can use names with "#" or
// "%" and expect them back unchanged.
std::string streamOf(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string s;
    for (const auto& [name, bytes] : files)
        appendStreamFile(s, escapeStreamName(name), bytes);
    return s;
}

// The header's data size always matches `data`, but `count` is written as given, so a case can
// declare a file count that the stream does not hold.
std::string blockOf(int32_t mark, std::string_view name, std::string_view data, int32_t count)
{
    return encodeBlockHeader({mark, count, std::string(name), static_cast<int32_t>(data.size())}) +
           std::string(data);
}

TEST(ExportHeader, IsLaidOutFieldByField)
{
    // Worked bytes: mark 20 is 0x14 at offset 0, the i16 1 at offset 4, one file at offset 8, and
    // 1384 = 0x0568 gives 68 05 00 00 at offset 112.
    const std::string h = encodeBlockHeader({kOptionSetMark, 1, "X.exp", 1384});
    ASSERT_EQ(h.size(), 316u);
    std::string expected(316, '\0');
    expected.replace(0, 4, std::string("\x14\0\0\0", 4));
    expected.replace(4, 2, std::string("\x01\0", 2));
    expected.replace(8, 4, std::string("\x01\0\0\0", 4));
    expected.replace(12, 5, "X.exp");
    expected.replace(112, 4, std::string("\x68\x05\0\0", 4));
    EXPECT_EQ(h, expected);
    // A name longer than 99 bytes is cut, and the field keeps its terminator.
    const std::string longName = encodeBlockHeader({kDrillTextSetMark, 0, std::string(150, 'n'), 0});
    // 150 bytes in, 99 kept: byte 111, the last of the field, stays zero.
    EXPECT_EQ(longName.substr(12, 100), std::string(99, 'n') + '\0');
}

TEST(StreamNames, EscapingRoundTripsAndLeavesNoHash)
{
    // "%23 is not a hash" is written as "%2523 is not a hash" and must read back as "%23", not
    // "#"; "a%2" and "ends in %2" end in an incomplete escape.
    for (const std::string name : {"Story #2.sty", "100% sure.tst", "%23 is not a hash", "#", "%", "%%##",
                                   "a%2", "plain.txt", "ends in %2"}) {
        const std::string written = escapeStreamName(name);
        EXPECT_EQ(written.find('#'), std::string::npos) << name;
        EXPECT_EQ(unescapeStreamName(written), name) << name;
    }
    // Another "%" sequence reads as it stands.
    EXPECT_EQ(unescapeStreamName("50%off%2x%"), "50%off%2x%");
}

TEST(StreamContent, RefusesWhatTheReaderWouldSplit)
{
    struct Case {
        std::string bytes;
        bool followed, safe;
    };
    // "ends in ##" passes because with the next marker it forms "#####File-Name###", whose first
    // marker begins exactly where the next file's marker begins; a lone "###" cannot complete one
    // either.
    const Case cases[] = {
        {"plain text", true, true},
        {"", true, true},
        {"ends in #", true, true},
        {"ends in ##", true, true},
        {"###", true, true},
        {"a ###File-Name### b", false, false},
        {"###File-Name###", true, false},
        // A tail the next file's marker completes into a marker.
        {"text ###File-Name", true, false},
        {"text ###File-Name#", true, false},
        {"text ###File-Name##", true, false},
        // The same as the last file of a block is safe: nothing follows.
        {"text ###File-Name##", false, true},
        {"##File-Name###", true, true},
    };
    // The stream operator prints the case on failure, since the table gives no names.
    for (const Case& c : cases)
        EXPECT_EQ(streamSafeContent(c.bytes, c.followed), c.safe) << c.bytes << " followed " << c.followed;
}

TEST(ExportReader, ReadsStreamsFileByFile)
{
    // The contents hold "#" bytes that are not markers, and the third file is empty: it ends where
    // the block's data end and has size 0.
    const std::string data = streamOf({{"a #1.txt", "one # two #"}, {"b.txt", "#"}, {"c.txt", ""}});
    const std::string file = blockOf(kDrillTextSetMark, "Set", data, 3);
    ExportReader r(file);
    ExportBlock b;
    ASSERT_TRUE(r.readHeader(b));
    ASSERT_TRUE(r.readData(b)) << r.fault().faultKey;
    ASSERT_EQ(b.files.size(), 3u);
    EXPECT_EQ(b.files[0].name, "a #1.txt");
    EXPECT_EQ(r.bytes(b.files[0].offset, b.files[0].size), "one # two #");
    EXPECT_EQ(r.bytes(b.files[1].offset, b.files[1].size), "#");
    EXPECT_EQ(b.files[2].size, 0u);
    // A single block read whole leaves no byte over.
    EXPECT_TRUE(r.atEnd());
}

TEST(ExportReader, ReadsAStreamInPiecesAndTakesTheKindsExtensionsInAnyCase)
{
    const std::string data =
        streamOf({{"a.sty", "story a"}, {"b.STY", "story b"}, {"a.tst", "quiz a"}, {"b.Tst", "quiz b"}});
    // A plain option-set block follows the stream block, so the reader must stop at the block
    // boundary and then read a file block.
    const std::string file = blockOf(kTestSetMark, "Set", data, 4) + blockOf(kOptionSetMark, "Fast", "f", 1);
    ExportReader r(file);
    ExportBlock b;
    ASSERT_TRUE(r.readHeader(b));
    std::vector<size_t> filesAfterEachCall;
    // A budget of 1 byte still moves over at least one whole file, so each call adds one file; the
    // fifth call only finds the end of the block.
    do {
        ASSERT_TRUE(r.readData(b, 1)) << r.fault().faultKey;
        filesAfterEachCall.push_back(b.files.size());
    } while (r.inBlock());
    // One file per call, then the end of the block.
    EXPECT_EQ(filesAfterEachCall, (std::vector<size_t>{1, 2, 3, 4, 4}));
    EXPECT_EQ(r.bytes(b.files[3].offset, b.files[3].size), "quiz b");
    // Once the block has ended, position() is the next header's offset: 316 header bytes plus the
    // stream.
    EXPECT_EQ(r.position(), 316 + data.size());
    ExportBlock o;
    // A file block is read in one call whatever the budget.
    ASSERT_TRUE(r.readHeader(o) && r.readData(o, 1));
    EXPECT_FALSE(r.inBlock());
    EXPECT_TRUE(r.atEnd());
}

TEST(ExportReader, RefusesMalformedBlocksWithTheirKey)
{
    const std::string good = streamOf({{"t.txt", "text"}});
    auto withName = [](std::string file, std::string_view field) {
        // Pads the given field with zeros to 100 bytes and overwrites the header's name field; a
        // field of 100 'n' bytes has no terminator left.
        file.replace(12, 100, std::string(field).append(100 - field.size(), '\0').substr(0, 100));
        return file;
    };
    auto stream = [](std::string_view raw, int32_t count = 1) {
        return blockOf(kDrillTextSetMark, "Set", raw, count);
    };
    struct Case {
        const char* what;
        std::string file;
        const char* key;
    };
    // Boundary cases: 315 bytes is one short of a header; a size of 100 with fewer bytes after it
    // runs past the file; 256 bytes is one over the stream name limit; "txt" alone has no byte
    // before its extension; a header count of 2 over a one-file stream differs.
    const Case cases[] = {
        {"no header", "", "ImportFileReadErr"},
        {"a short header", std::string(315, '\0'), "ImportFileReadErr"},
        {"a name without terminator", withName(stream(good), std::string(100, 'n')), "ImportFileFormatErr"},
        {"a negative size", encodeBlockHeader({kDrillTextSetMark, 0, "Set", -1}), "ImportFileFormatErr"},
        {"a size beyond the end", encodeBlockHeader({kDrillTextSetMark, 1, "Set", 100}) + good,
         "ImportReadErr"},
        {"no name marker", stream("##File-Name###t.txt###File-Contents###x"), "ImportFileFormatErr"},
        {"no contents marker", stream("###File-Name###t.txt#x"), "ImportFileFormatErr"},
        {"an unterminated name", stream("###File-Name###t.txt"), "ImportFileFormatErr"},
        {"an empty name", stream("###File-Name######File-Contents###x"), "ImportFileFormatErr"},
        {"a name with a slash", stream("###File-Name###../x###File-Contents###x"), "ImportFileFormatErr"},
        {"a hidden name", stream("###File-Name###.x###File-Contents###x"), "ImportFileFormatErr"},
        {"a dot name", stream("###File-Name###..###File-Contents###x"), "ImportFileFormatErr"},
        {"a control byte", stream("###File-Name###a\tb###File-Contents###x"), "ImportFileFormatErr"},
        {"a 300-byte name", stream("###File-Name###" + std::string(300, 'n') + "###File-Contents###x"),
         "ImportFileFormatErr"},
        {"a 256-byte name", stream("###File-Name###" + std::string(256, 'n') + "###File-Contents###x"),
         "ImportFileFormatErr"},
        {"a name twice", stream(streamOf({{"t.txt", "1"}, {"t.txt", "2"}}), 2), "ImportFileFormatErr"},
        {"two names that differ in letter case only", stream(streamOf({{"A.txt", "1"}, {"a.TXT", "2"}}), 2),
         "ImportFileFormatErr"},
        {"a drill text that is no text", stream(streamOf({{"notes.rtf", "x"}})), "ImportFileFormatErr"},
        {"a database in a drill text set", stream(streamOf({{"x.db", "x"}})), "ImportFileFormatErr"},
        {"an extension alone", stream(streamOf({{"txt", "x"}})), "ImportFileFormatErr"},
        {"a text in a test set", blockOf(kTestSetMark, "Set", streamOf({{"a.txt", "x"}}), 1),
         "ImportFileFormatErr"},
        {"a story in a drill text set", stream(streamOf({{"a.sty", "x"}})), "ImportFileFormatErr"},
        {"a count that differs", stream(good, 2), "ImportFileFormatErr"},
        {"a negative count", stream("", -1), "ImportFileFormatErr"},
    };
    for (const Case& c : cases) {
        ExportReader r(c.file);
        ExportBlock b;
        // readData is called only after a header was read, so the key comes from whichever step
        // failed.
        const bool ok = r.readHeader(b) && r.readData(b);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(r.fault().faultKey, c.key) << c.what;
    }
}

TEST(ExportReader, TheLookAheadStaysInsideItsBlock)
{
    // The first block's text ends in "#" and the next block's data begins
    // with the name marker: the text keeps its "#", the next block is read
    // as a block.
    const std::string first = blockOf(kDrillTextSetMark, "One", streamOf({{"a.txt", "ends in #"}}), 1);
    // The second block's data begin with the name marker, right after the first block's trailing
    // "#".
    const std::string second = blockOf(kDrillTextSetMark, "Two", streamOf({{"b.txt", "##"}}), 1);
    const std::string file = first + second;
    ExportReader r(file);
    ExportBlock a, b;
    ASSERT_TRUE(r.readHeader(a) && r.readData(a));
    ASSERT_EQ(a.files.size(), 1u);
    EXPECT_EQ(r.bytes(a.files[0].offset, a.files[0].size), "ends in #");
    ASSERT_TRUE(r.readHeader(b) && r.readData(b));
    EXPECT_EQ(r.bytes(b.files[0].offset, b.files[0].size), "##");
    EXPECT_TRUE(r.atEnd());

    // Even when the bytes after the block would complete a marker.
    const std::string crafted = first + "##File-Name###x.txt###File-Contents###" + std::string(278, 'x');
    // The tail after the first block is 38 marker and name bytes plus 278 'x', 316 bytes in all, a
    // full header's length; its leading "##" would turn the first file's trailing "#" into a
    // marker if the look-ahead crossed the block end.
    ExportReader c(crafted);
    ExportBlock d;
    ASSERT_TRUE(c.readHeader(d) && c.readData(d));
    ASSERT_EQ(d.files.size(), 1u);
    EXPECT_EQ(c.bytes(d.files[0].offset, d.files[0].size), "ends in #");
}

TEST(ExportReader, AFileBlockIsOpaqueAndAHeaderNameIsCheckedAsASetName)
{
    // The data hold the name marker and a zero byte, yet a mark-20 block's data are not parsed as
    // a stream; its header name "../Users" fails the name rule.
    const std::string data = std::string("###File-Name###x", 16) + std::string(1, '\0');
    const std::string file = blockOf(kOptionSetMark, "../Users", data, 1);
    ExportReader r(file);
    ExportBlock b;
    ASSERT_TRUE(r.readHeader(b) && r.readData(b));
    EXPECT_TRUE(b.files.empty());
    EXPECT_EQ(headerSetName(b.header), "");
    // The Mac OS Roman byte 0xA5 comes back as its three-byte UTF-8 form.
    EXPECT_EQ(headerSetName({kOptionSetMark, 1, "Fast \xA5", 0}), "Fast \xE2\x80\xA2");
    // Empty, dot and hidden names, a leading blank and a slash all yield "".
    for (const char* bad : {"", ".", "..", ".hidden", " lead", "a/b"})
        EXPECT_EQ(headerSetName({kOptionSetMark, 1, bad, 0}), "") << bad;
}

} // namespace
} // namespace qor
