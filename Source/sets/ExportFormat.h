#pragma once
// The export file that carries sets between sites: a sequence of blocks,
// each a 316-byte header followed by its data.
//
// Header (little-endian; every byte not listed is zero):
//
//     0  kind mark (i32)            4  1 (i16)        6  reserved (2)
//     8  number of files (i32)     12  name (100-byte field: Mac OS Roman,
//                                      at most 99 bytes, zero-terminated)
//   112  number of data bytes (i32)                 116  reserved (200)
//
// Marks: 20 a custom option set (data: the set file), 21 a drill text set
// (a file stream of its ".txt" files), 22 a drill set (the set file), 24 a
// comprehension test set (a file stream of its ".sty", then its ".tst"
// files). Reading also takes 30 for 20, 32 for 22 and 23 for 24.
//
// File stream, for each file: "###File-Name###", the file's name (Mac OS
// Roman, at most 255 bytes, no terminator), "###File-Contents###", the
// file's bytes. A file ends where "###File-Name###" begins the next one or
// where the block's data end.
//
// Writing keeps every stream readable: a "#" in a name is written as "%23"
// and a "%" as "%25" (reading turns both back; any other "%" stays), and a
// file whose bytes hold "###File-Name###", or end so that they would form
// it with the marker of the next file, is refused.
//
// Reading trusts nothing: a name field must be terminated within its 100
// bytes, a data size must lie between 0 and the bytes that remain, the
// look-ahead for a marker stays inside its block, a stream name is at most
// 255 bytes, must pass the name rule (no "/", no leading "."), must end in
// its block's extension (".txt"; ".sty" or ".tst") and may come only once
// in its block, letter case ignored (a site on a volume that ignores case
// could not hold both), and a file that ends inside a block is an error,
// not a success. Faults are "Error" keys: "ImportFileReadErr" (1 to 315
// bytes after the last block), "ImportReadErr" (the file ends inside a
// block's data), "ImportFileFormatErr" (anything malformed).

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

namespace exportfmt {

inline constexpr size_t kHeaderSize = 316;
inline constexpr size_t kNameOffset = 12;
inline constexpr size_t kNameField = 100; // at most 99 bytes of name
inline constexpr size_t kSizeOffset = 112;
inline constexpr size_t kStreamNameMax = 255;
inline constexpr std::string_view kFileNameMarker = "###File-Name###";
inline constexpr std::string_view kFileContentsMarker = "###File-Contents###";

inline constexpr int32_t kOptionSetMark = 20;
inline constexpr int32_t kDrillTextSetMark = 21;
inline constexpr int32_t kDrillSetMark = 22;
inline constexpr int32_t kTestSetMark = 24;

// The mark a block is read as: 30 as 20, 32 as 22, 23 as 24; others as
// they are.
int32_t canonicalMark(int32_t mark);
// A block whose data is a file stream (21, 23, 24).
bool isStreamMark(int32_t mark);
// The extensions of the files a stream block carries, in their stream
// order: "txt" for a drill text set, "sty" then "tst" for a test set.
std::vector<const char*> streamSuffixes(int32_t mark);
// Whether a file name ends in one of them (letter case ignored), after at
// least one byte of its own.
bool hasStreamSuffix(int32_t mark, std::string_view fileName);

} // namespace exportfmt

// What went wrong, for the message: an "Error" key and the set or file it
// concerns ("" when none). An empty key is no fault.
struct ExchangeFault {
    std::string faultKey;
    std::string name;
    bool any() const { return !faultKey.empty(); }
};

struct BlockHeader {
    int32_t mark = 0;
    int32_t fileCount = 0;
    std::string name; // Mac OS Roman; written cut to 99 bytes
    int32_t dataSize = 0;
};

// The 316 header bytes.
std::string encodeBlockHeader(const BlockHeader& header);

// A stream name as written ("#" to "%23", "%" to "%25") and as read back.
std::string escapeStreamName(std::string_view macRoman);
std::string unescapeStreamName(std::string_view written);

// Whether a file's bytes can stand in a stream: they do not hold the name
// marker, and when another file follows they do not end in a way that
// forms it with that file's marker.
bool streamSafeContent(std::string_view bytes, bool followed);

// Appends one file to a stream (the name already escaped Mac OS Roman).
void appendStreamFile(std::string& stream, std::string_view writtenName, std::string_view bytes);

// One file of a stream as read: its name (UTF-8, checked) and where its
// bytes lie in the export file.
struct StreamEntry {
    std::string name;
    size_t offset = 0;
    size_t size = 0;
};

// One block as read: its header, where its data lie, and for a stream
// block its files.
struct ExportBlock {
    BlockHeader header;
    bool nameTerminated = false; // the name field holds its terminator
    size_t dataOffset = 0;
    std::vector<StreamEntry> files;
};

// Reads the blocks of an export file one by one, checking each.
class ExportReader {
public:
    explicit ExportReader(std::string_view file) : m_file(file) {}

    // No byte remains after the last block read.
    bool atEnd() const { return m_pos == m_file.size(); }
    // Reads the next header's fields. False with "ImportFileReadErr" when
    // fewer than 316 bytes remain.
    bool readHeader(ExportBlock& block);
    // Checks the header read last and reads its data, the files of a
    // stream block a piece at a time: each call goes on over at least
    // `budget` bytes of the block, or to its end (all of it by default).
    // False with "ImportFileFormatErr" for a name without its terminator,
    // a negative size or a malformed stream, and with "ImportReadErr" for
    // data that run past the end of the file. Otherwise inBlock() tells
    // whether the block goes on (call again); once it has ended, the reader
    // stands at the next header.
    bool readData(ExportBlock& block, size_t budget = SIZE_MAX);
    bool inBlock() const { return m_inBlock; }
    // How far the reading has come, in bytes of the file.
    size_t position() const { return m_inBlock ? m_streamPos : m_pos; }

    const ExchangeFault& fault() const { return m_fault; }
    std::string_view bytes(size_t offset, size_t size) const { return m_file.substr(offset, size); }

private:
    bool setFault(const char* key, std::string name = {});
    bool startData(ExportBlock& block);
    bool readStreamFile(ExportBlock& block);
    bool endData(ExportBlock& block);

    std::string_view m_file;
    size_t m_pos = 0;
    // Inside a stream block: where it ends, where the next file begins, and
    // the names read so far with their letter case folded.
    bool m_inBlock = false;
    size_t m_blockEnd = 0;
    size_t m_streamPos = 0;
    std::set<std::string> m_foldedNames;
    ExchangeFault m_fault;
};

// The name of a block header as a set name (UTF-8), when it passes the name
// rule; "" otherwise.
std::string headerSetName(const BlockHeader& header);

} // namespace qor
