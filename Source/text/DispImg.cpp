/*
 * Reads image-sequence drill texts into a list of pictures and places the current picture in a
 * view. splitLines cuts the bytes into lines, and comment and blank lines are passed over. The
 * first remaining line becomes the background colour, and each later six-field line becomes a
 * picture, but only if cleanPicturePath accepts its path before the loader is asked. DispImg holds
 * a cursor that only incrementImage and skipPicturesLargerThan move, always forward, and getPt
 * turns the current picture's position codes into a corner through placeForCode. Numbers are read
 * leniently and held within 32 bits, so an odd numeric field gives a number instead of losing the
 * line.
 */
#include "text/DispImg.h"

#include "base/Files.h"
#include "base/NameRule.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Reads an optionally signed decimal number: blanks first, then digits up to
// the first other byte; no digits reads 0. Held within the 32-bit range.
int32_t readNumber(std::string_view f)
{
    size_t i = 0;
    while (i < f.size() && isBlank(f[i]))
        ++i;
    bool negative = false;
    if (i < f.size() && (f[i] == '-' || f[i] == '+')) {
        negative = f[i] == '-';
        ++i;
    }
    int64_t v = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        v = v * 10 + (f[i] - '0');
        // Saturating at 2^31 keeps the 64-bit value from overflowing however many digits follow.
        // The clamp below then makes a negative saturated value exactly INT32_MIN and a positive
        // one INT32_MAX, so "99999999999999999999" reads 2147483647.
        if (v > 2147483647)
            v = 2147483648LL;
        ++i;
    }
    if (negative)
        v = -v;
    return static_cast<int32_t>(std::clamp<int64_t>(v, -2147483647LL - 1, 2147483647LL));
}

std::string_view trimmed(std::string_view f)
{
    while (!f.empty() && (isBlank(f.front()) || f.front() == '\r'))
        f.remove_prefix(1);
    while (!f.empty() && (isBlank(f.back()) || f.back() == '\r'))
        f.remove_suffix(1);
    return f;
}

// Splits at commas; false unless exactly `n` fields, none empty.
bool splitFields(std::string_view line, size_t n, std::vector<std::string_view>& out)
{
    out.clear();
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        std::string_view f = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // A field of blanks counts as empty, so a trailing comma, as in "b.png,0,1,1,100,", fails
        // the whole line.
        if (trimmed(f).empty())
            return false;
        out.push_back(f);
        if (out.size() > n)
            return false;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return out.size() == n;
}

bool skippedLine(std::string_view line)
{
    return line.empty() || line[0] == '\n' || line[0] == '\r' || line[0] == '/';
}

// Cuts the bytes into lines (without their LF). A line of more than
// kImageLineMax bytes (its LF counted) comes back flagged.
struct Line {
    std::string_view text;
    bool tooLong;
};

std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        // The length is measured before the CR is removed and with the LF counted. With
        // kImageLineMax at 300, 299 bytes plus LF pass, but 299 bytes plus CRLF (301) are flagged.
        size_t withLf = end - pos + (lf == std::string_view::npos ? 0 : 1);
        std::string_view text = bytes.substr(pos, end - pos);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        lines.push_back({text, withLf > kImageLineMax});
        pos = lf == std::string_view::npos ? bytes.size() : lf + 1;
    }
    return lines;
}

uint16_t colorComponent(std::string_view f)
{
    int32_t v = std::clamp<int32_t>(readNumber(f), 0, 255);
    // 255 gives 65535 and 128 gives 32896.
    return static_cast<uint16_t>(v * 257);
}

std::string drillTextPath(const std::string& externalFolder, std::string_view set, std::string_view name)
{
    if (!isValidName(set) || !isValidName(name))
        return {};
    return fs::joinPath(fs::joinPath(fs::joinPath(externalFolder, "DrillText"), set), std::string(name) + ".txt");
}

}  // namespace

// Backslashes are turned before the checks, so "\abs\d.png" is refused as absolute. Components are
// compared whole, so "a..b" passes while "pics/../x" does not. A NUL byte anywhere also refuses
// the path.
std::string cleanPicturePath(std::string_view field)
{
    std::string p(trimmed(field));
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty() || p[0] == '/')
        return {};
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string_view part = std::string_view(p).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..")
            return {};
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (p.find('\0') != std::string::npos)
        return {};
    return p;
}

// Splits the view into tenths t and maps the code to a left edge: 1 is 0, 2..4 give 1t..3t, 5
// centres, 6..9 give 6t..9t, and 10 is flush with the far edge. Codes below 1 or above 10 follow
// the rule on their side. The picture is then pulled back to end inside the view and held at 0 or
// more. Example with view 640 and picture 100: code 9 gives 576, pulled back to 540; code 0 gives
// -64, held at 0.
int32_t placeForCode(int32_t code, int32_t view, int32_t picture)
{
    const int64_t t = view / 10;
    int64_t x;
    if (code == 1)
        x = 0;
    else if (code >= 2 && code <= 4)
        x = (code - 1) * t;
    else if (code == 5)
        x = view / 2 - picture / 2;
    else if (code >= 6 && code <= 9)
        x = code * t;
    else if (code == 10)
        x = view - picture;
    else if (code < 1)
        x = (static_cast<int64_t>(code) - 1) * t;
    else
        x = code * t;
    // A picture wider than the view goes negative here, and the floor below then puts it at 0.
    if (x + picture > view)
        x = static_cast<int64_t>(view) - picture;
    if (x < 0)
        x = 0;
    return static_cast<int32_t>(std::min<int64_t>(x, 2147483647));
}

bool isGraphicsFileFromSet(const std::string& externalFolder, std::string_view set, std::string_view name)
{
    const std::string path = drillTextPath(externalFolder, set, name);
    if (path.empty())
        return false;
    std::string bytes;
    // Two lines of at most 300 bytes each are all that is looked at,
    // however long the file.
    if (fs::readFilePrefix(path, bytes, 2 * kImageLineMax) < 0)
        return false;
    std::vector<Line> lines = splitLines(bytes);
    // The marker must be on the second line within the prefix, anywhere on it; a one-line file
    // without an LF is not taken.
    if (lines.size() < 2)
        return false;
    return lines[1].text.find(kImageFileMarker) != std::string_view::npos;
}

// True whenever the file could be read, even if no picture survives. Pictures are appended to any
// already held, and the cursor stays where it was.
bool DispImg::loadImgFromSet(const std::string& externalFolder, const std::string& sharedSupport,
                             std::string_view set, std::string_view name, ImageLoader& loader)
{
    const std::string path = drillTextPath(externalFolder, set, name);
    if (path.empty())
        return false;
    std::string bytes;
    bool more = false;
    if (fs::readFilePrefix(path, bytes, kMaxFileBytes, fs::Links::Follow, &more) < 0)
        return false;
    if (more) {
        // The bound cut the file: the line it cut goes with the rest.
        size_t lf = bytes.rfind('\n');
        bytes.resize(lf == std::string::npos ? 0 : lf + 1);
    }
    parse(bytes, sharedSupport, loader);
    return true;
}

// A line that fails as the background is dropped and the next one is tried. Once set, the
// background holds for later calls on this object, so another file's colour line would then be
// dropped as a short picture line.
int DispImg::parse(std::string_view bytes, const std::string& sharedSupport, ImageLoader& loader)
{
    if (bytes.size() > kMaxFileBytes)
        bytes = bytes.substr(0, kMaxFileBytes);
    int dropped = 0;
    std::vector<std::string_view> fields;
    for (const Line& line : splitLines(bytes)) {
        if (line.tooLong) {
            ++dropped;
            continue;
        }
        if (skippedLine(line.text))
            continue;
        if (!m_bHaveBackground) {
            if (!splitFields(line.text, 3, fields)) {
                ++dropped;
                continue;
            }
            m_red = colorComponent(fields[0]);
            m_green = colorComponent(fields[1]);
            m_blue = colorComponent(fields[2]);
            m_bHaveBackground = true;
            continue;
        }
        if (!splitFields(line.text, 6, fields)) {
            ++dropped;
            continue;
        }
        const std::string rel = cleanPicturePath(fields[0]);
        if (rel.empty()) {
            ++dropped;
            continue;
        }
        ImgDef def;
        def.path = fs::joinPath(sharedSupport, rel);
        // A picture the loader cannot read is kept with size 0, which fits any view.
        def.image = loader.load(def.path);
        if (def.image) {
            def.width = std::max(0, def.image->width());
            def.height = std::max(0, def.image->height());
        }
        def.field2 = readNumber(fields[1]);
        def.xCode = readNumber(fields[2]);
        def.yCode = readNumber(fields[3]);
        def.duration = readNumber(fields[4]);
        def.field6 = readNumber(fields[5]);
        def.red = m_red;
        def.green = m_green;
        def.blue = m_blue;
        m_ImgDefList.push_back(std::move(def));
    }
    return dropped;
}

const ImgDef* DispImg::getCurrentImage() const
{
    if (m_ImgDefList.empty())
        return nullptr;
    return &m_ImgDefList[static_cast<size_t>(m_currentImage)];
}

bool DispImg::incrementImage()
{
    if (m_currentImage + 1 >= static_cast<int>(m_ImgDefList.size()))
        return false;
    ++m_currentImage;
    return true;
}

bool DispImg::currentFits(float viewWidth, float viewHeight) const
{
    const ImgDef* d = getCurrentImage();
    if (!d)
        return false;
    return static_cast<float>(d->width) <= viewWidth && static_cast<float>(d->height) <= viewHeight;
}

bool DispImg::skipPicturesLargerThan(float viewWidth, float viewHeight)
{
    // On an empty list both the fit test and the step fail at once, giving false. Otherwise a
    // failing step leaves the last picture current.
    while (!currentFits(viewWidth, viewHeight)) {
        if (!incrementImage())
            return false;
    }
    return true;
}

ImgPoint DispImg::getPt(float viewWidth, float viewHeight) const
{
    const ImgDef* d = getCurrentImage();
    if (!d)
        return {};
    // Non-positive or NaN sizes give 0, sizes of 2^31 or more give INT32_MAX, and others are
    // truncated to whole points.
    auto whole = [](float v) { return v <= 0 || std::isnan(v) ? 0 : (v >= 2147483647.0f ? 2147483647 : static_cast<int32_t>(v)); };
    return {placeForCode(d->xCode, whole(viewWidth), d->width), placeForCode(d->yCode, whole(viewHeight), d->height)};
}

}  // namespace qor
