/*
 * Reads and writes an export file made of blocks. Each block has a fixed-size header (mark, file
 * count, name, data size) followed by its data. Blocks whose canonical mark is a stream mark hold
 * files written as name marker, escaped name, contents marker and bytes; other blocks are skipped
 * whole. ExportReader keeps a position in the file: readHeader decodes a header, then repeated
 * readData calls run startData once, readStreamFile for each file up to a byte budget, and endData
 * at the block's end. Each failure stores a fault key and set name, then returns false.
 */
#include "sets/ExportFormat.h"

#include "base/Encoding.h"
#include "base/NameRule.h"
#include "base/Record.h"

#include <algorithm>

namespace qor {

namespace exportfmt {

int32_t canonicalMark(int32_t mark)
{
    // Three other values stand for the option, drill and test set marks; every other mark passes
    // through unchanged.
    switch (mark) {
    case 30:
        return kOptionSetMark;
    case 32:
        return kDrillSetMark;
    case 23:
        return kTestSetMark;
    default:
        return mark;
    }
}

bool isStreamMark(int32_t mark)
{
    int32_t m = canonicalMark(mark);
    return m == kDrillTextSetMark || m == kTestSetMark;
}

std::vector<const char*> streamSuffixes(int32_t mark)
{
    switch (canonicalMark(mark)) {
    case kDrillTextSetMark:
        return {"txt"};
    case kTestSetMark:
        return {"sty", "tst"};
    default:
        return {};
    }
}

bool hasStreamSuffix(int32_t mark, std::string_view fileName)
{
    for (const char* suffix : streamSuffixes(mark)) {
        const std::string dotted = std::string(".") + suffix;
        // The size must be strictly greater, so a bare ".txt" does not count. The match ignores
        // case.
        if (fileName.size() > dotted.size() && endsWithIgnoringCase(fileName, dotted))
            return true;
    }
    return false;
}

} // namespace exportfmt

using namespace exportfmt;

std::string encodeBlockHeader(const BlockHeader& header)
{
    // Offset 4 is always written as 1, and readHeader never reads it.
    RecordWriter w(kHeaderSize);
    w.i32(0, header.mark);
    w.i16(4, 1);
    w.i32(8, header.fileCount);
    w.str(kNameOffset, kNameField, header.name);
    w.i32(kSizeOffset, header.dataSize);
    return w.toString();
}

// readStreamFile ends a name at its first '#', so '#' must be escaped. '%' is escaped too, so
// unescaping restores the name exactly.
std::string escapeStreamName(std::string_view macRoman)
{
    std::string out;
    out.reserve(macRoman.size());
    for (char c : macRoman) {
        if (c == '#')
            out += "%23";
        else if (c == '%')
            out += "%25";
        else
            out += c;
    }
    return out;
}

std::string unescapeStreamName(std::string_view written)
{
    std::string out;
    out.reserve(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        // Only %23 and %25 decode, so "a%23b" becomes "a#b". Every other '%' sequence passes
        // through as written.
        if (written[i] == '%' && i + 2 < written.size() && written[i + 1] == '2' &&
            (written[i + 2] == '3' || written[i + 2] == '5')) {
            out += written[i + 2] == '3' ? '#' : '%';
            i += 2;
        } else {
            out += written[i];
        }
    }
    return out;
}

bool streamSafeContent(std::string_view bytes, bool followed)
{
    // A marker anywhere in the bytes would split the file when it is read back.
    if (bytes.find(kFileNameMarker) != std::string_view::npos)
        return false;
    if (!followed)
        return true;
    // The reader ends a file at the first marker it meets: the tail of the
    // bytes must not begin one that the next file's marker completes.
    const size_t tail = std::min(bytes.size(), kFileNameMarker.size() - 1);
    // If the marker's first match in tail + marker is at position tail, no partial marker ends the
    // bytes.
    std::string joined(bytes.substr(bytes.size() - tail));
    joined += kFileNameMarker;
    return joined.find(kFileNameMarker) == tail;
}

void appendStreamFile(std::string& stream, std::string_view writtenName, std::string_view bytes)
{
    // The order must match what readStreamFile parses.
    stream += kFileNameMarker;
    stream += writtenName;
    stream += kFileContentsMarker;
    stream += bytes;
}

std::string headerSetName(const BlockHeader& header)
{
    std::string name = macRomanToUtf8(header.name);
    // A name that fails isValidName gives an empty string.
    return isValidName(name) ? name : std::string();
}

bool ExportReader::setFault(const char* key, std::string name)
{
    m_fault.faultKey = key;
    m_fault.name = std::move(name);
    return false;
}

bool ExportReader::readHeader(ExportBlock& block)
{
    // Reset first, so files from an earlier block do not carry over.
    block = ExportBlock();
    if (m_file.size() - m_pos < kHeaderSize)
        return setFault("ImportFileReadErr");
    const std::string_view raw = m_file.substr(m_pos, kHeaderSize);
    RecordReader r(raw);
    block.header.mark = r.i32(0);
    block.header.fileCount = r.i32(8);
    block.header.dataSize = r.i32(kSizeOffset);
    const std::string_view field = raw.substr(kNameOffset, kNameField);
    const size_t nul = field.find('\0');
    // An unterminated name is kept for now; startData rejects it.
    block.nameTerminated = nul != std::string_view::npos;
    block.header.name = std::string(field.substr(0, nul));
    m_pos += kHeaderSize;
    // Remembered so startData can check that no other read moved the position.
    block.dataOffset = m_pos;
    return true;
}

bool ExportReader::readData(ExportBlock& block, size_t budget)
{
    if (!m_inBlock) {
        if (!startData(block))
            return false;
        if (!m_inBlock)
            return true;
    }
    // The budget counts from this call's start and is checked only after a file ends. So at least
    // one file is read per call, and a file larger than the budget is still read whole.
    const size_t from = m_streamPos;
    while (m_streamPos < m_blockEnd) {
        if (!readStreamFile(block)) {
            m_inBlock = false;
            return false;
        }
        if (m_streamPos - from >= budget)
            return true;
    }
    // The block's data is used up; endData checks the file count.
    return endData(block);
}

bool ExportReader::startData(ExportBlock& block)
{
    const std::string name = macRomanToUtf8(block.header.name);
    // A different position means a header and its data were not read in order.
    if (block.dataOffset != m_pos)
        return setFault("ImportReadErr", name);
    if (!block.nameTerminated || block.header.dataSize < 0)
        return setFault("ImportFileFormatErr", name);
    // The declared size exceeds the bytes left in the file.
    if (static_cast<size_t>(block.header.dataSize) > m_file.size() - m_pos)
        return setFault("ImportReadErr", name);
    m_blockEnd = m_pos + static_cast<size_t>(block.header.dataSize);
    // A non-stream block is skipped whole. m_inBlock stays false, so readData returns true with no
    // files.
    if (!isStreamMark(block.header.mark)) {
        m_pos = m_blockEnd;
        return true;
    }
    m_inBlock = true;
    m_streamPos = m_pos;
    // Duplicate names are checked per block only.
    m_foldedNames.clear();
    return true;
}

bool ExportReader::readStreamFile(ExportBlock& block)
{
    const std::string setName = macRomanToUtf8(block.header.name);
    const size_t end = m_blockEnd;
    size_t p = m_streamPos;
    if (end - p < kFileNameMarker.size() || m_file.compare(p, kFileNameMarker.size(), kFileNameMarker) != 0)
        return setFault("ImportFileFormatErr", setName);
    p += kFileNameMarker.size();
    // The name runs up to the "#" that begins the contents marker: at most
    // 255 bytes, inside the block.
    const size_t limit = std::min(end, p + kStreamNameMax + 1);
    // Searching only up to limit means a '#' past the block end or past 255 name bytes is never
    // accepted.
    const size_t hash = m_file.substr(0, limit).find('#', p);
    if (hash == std::string_view::npos)
        return setFault("ImportFileFormatErr", setName);
    const std::string_view written = m_file.substr(p, hash - p);
    p = hash;
    if (end - p < kFileContentsMarker.size() ||
        m_file.compare(p, kFileContentsMarker.size(), kFileContentsMarker) != 0)
        return setFault("ImportFileFormatErr", setName);
    p += kFileContentsMarker.size();
    std::string name = macRomanToUtf8(unescapeStreamName(written));
    // A name must be valid, carry one of the mark's suffixes, and be unique within the block
    // ignoring case.
    if (!isValidName(name) || !hasStreamSuffix(block.header.mark, name) ||
        !m_foldedNames.insert(foldCaseUtf8(name)).second)
        return setFault("ImportFileFormatErr", name);
    // Contents run to the next name marker or to the block end, which is why streamSafeContent
    // forbids the marker inside contents.
    const size_t next = m_file.substr(0, end).find(kFileNameMarker, p);
    const size_t stop = next == std::string_view::npos ? end : next;
    block.files.push_back({std::move(name), p, stop - p});
    m_streamPos = stop;
    return true;
}

bool ExportReader::endData(ExportBlock& block)
{
    m_inBlock = false;
    // The file count declared in the header must equal the number of files found.
    if (block.header.fileCount < 0 || static_cast<size_t>(block.header.fileCount) != block.files.size())
        return setFault("ImportFileFormatErr", macRomanToUtf8(block.header.name));
    m_pos = m_blockEnd;
    return true;
}

} // namespace qor
