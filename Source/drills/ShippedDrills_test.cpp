// Every shipped drill must run on a fresh site: its drill texts, option
// sets and options ship too, and the pictures of its picture sequences are
// drawn by the build and fit the view a picture session gets.

#include "base/Encoding.h"
#include "base/Files.h"
#include "drills/DrillRunner.h"
#include "drills/DrillSetSource.h"
#include "sets/OptionSetSource.h"
#include "text/DispImg.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qor {
namespace {

// Checks that every shipped drill can run, using the real content folder and the pictures the
// build produced. A shared index, built once, parses every drill set text and every option set
// text. The first test walks each session of each drill and checks that its drill text file exists
// and that its option set and option are known. For texts whose second line holds the image
// marker, it also parses the picture list with a loader that reads only PNG sizes. The second test
// checks the warm-up set's mix of picture drills and the speed type of the speed drills.
const std::string kContent = std::string(QOR_RESOURCES_DIR) + "/content/";
const std::string kPictures = std::string(QOR_SHARED_SUPPORT_BUILD_DIR) + "/";

// Only regular files whose name is longer than four characters and ends in ".txt" are kept, so a
// file named just ".txt" is skipped; the paths come back joined to the folder.
std::vector<std::string> textFiles(const std::string& folder)
{
    std::vector<fs::Entry> entries;
    fs::listFolder(folder, entries);
    std::vector<std::string> out;
    for (const fs::Entry& e : entries)
        if (e.type == fs::EntryType::File && e.name.size() > 4 && e.name.ends_with(".txt"))
            out.push_back(fs::joinPath(folder, e.name));
    return out;
}

std::string readAll(const std::string& path)
{
    std::string out;
    // Reads at most 4 MiB (1 << 22 bytes). The return code is ignored, so callers treat an empty
    // result as a missing or unreadable file.
    fs::readFile(path, out, 1u << 22);
    return out;
}

// A PNG's size from its header; null for anything else.
struct PngImage : SequenceImage {
    int w, h;
    PngImage(int w_, int h_) : w(w_), h(h_) {}
    int width() const override { return w; }
    int height() const override { return h; }
};
// Loads only a PNG's size. Of the file it reads, it uses just the first 24 bytes: the PNG
// signature, the first chunk's length and type, and the IHDR width and height. The test can check
// picture sizes without decoding any pixels.
struct PngSizes : ImageLoader {
    std::shared_ptr<SequenceImage> load(const std::string& path) override
    {
        std::string b = readAll(path);
        // Gives null for anything shorter than the 24 bytes that reach the height, for a file
        // without the PNG signature, and for one whose first chunk is not IHDR; the test reports
        // that as a missing picture.
        if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
            return nullptr;
        // Reads a big-endian 32-bit value; for example, the bytes 00 00 01 E0 at offset 16 give a
        // width of 480.
        auto be32 = [&](size_t at) {
            return int((unsigned char)b[at]) << 24 | int((unsigned char)b[at + 1]) << 16
                   | int((unsigned char)b[at + 2]) << 8 | int((unsigned char)b[at + 3]);
        };
        return std::make_shared<PngImage>(be32(16), be32(20));
    }
};

struct Shipped {
    std::map<std::string, DrillSetSource> drillSets;          // by set name
    std::map<std::string, std::set<std::string>> optionSets;  // option names by set, UTF-8
};

const Shipped& shipped()
{
    // Built once on first use and shared by both tests. A text that fails to parse is reported,
    // but whatever it parsed into is still stored. Two texts with the same set name leave only the
    // later one.
    static const Shipped s = [] {
        Shipped out;
        for (const std::string& path : textFiles(kContent + "drills")) {
            DrillSetSource set;
            std::string error;
            EXPECT_TRUE(parseDrillSetSource(readAll(path), set, error)) << path << ": " << error;
            out.drillSets[set.setName] = set;
        }
        for (const std::string& path : textFiles(kContent + "options")) {
            OptionSetSource set;
            std::string error;
            EXPECT_TRUE(parseOptionSetSource(readAll(path), set, error)) << path << ": " << error;
            for (const OptionFileRec& o : set.options)
                out.optionSets[set.setName].insert(o.name);
        }
        return out;
    }();
    return s;
}

bool isPictureSequence(const std::string& bytes)
{
    // The marker must be on the second line. A text with no newline has no second line and is not
    // a picture sequence. If no newline follows the second line, the rest of the text counts as
    // that line.
    size_t first = bytes.find('\n');
    if (first == std::string::npos)
        return false;
    std::string_view second = std::string_view(bytes).substr(first + 1);
    return second.substr(0, second.find('\n')).find(kImageFileMarker) != std::string_view::npos;
}

TEST(ShippedDrills, EverySessionResolves)
{
    ASSERT_FALSE(shipped().drillSets.empty());
    for (const auto& [setName, set] : shipped().drillSets)
        for (const Drill& d : set.drills)
            for (const DrillSession& s : d.sessions) {
                const std::string where = setName + " / " + macRomanToUtf8(d.name) + ": ";
                const std::string textSet = macRomanToUtf8(s.textSet);
                const std::string text = macRomanToUtf8(s.text);
                // Session names are stored in Mac Roman and converted to UTF-8 to form the path
                // content/drilltext/{text set}/{text}.txt.
                const std::string bytes = readAll(kContent + "drilltext/" + textSet + "/" + text + ".txt");
                // This ASSERT stops the whole test at the first missing text. A missing option
                // below is only an EXPECT, so the walk goes on.
                ASSERT_FALSE(bytes.empty()) << where << "no drill text " << textSet << "/" << text;
                auto options = shipped().optionSets.find(macRomanToUtf8(s.optionSet));
                ASSERT_NE(options, shipped().optionSets.end()) << where << "no option set " << s.optionSet;
                EXPECT_TRUE(options->second.count(macRomanToUtf8(s.option))) << where << "no option " << s.option;
                if (!isPictureSequence(bytes))
                    continue;
                DispImg pictures;
                PngSizes loader;
                // The parse result is expected to be zero; its message reads that value as the
                // count of lines dropped. Picture paths resolve against the build's shared support
                // folder.
                EXPECT_EQ(pictures.parse(bytes, kPictures, loader), 0) << where << text << ": lines dropped";
                EXPECT_FALSE(pictures.empty()) << where << text;
                for (const ImgDef& p : pictures.list()) {
                    // A null image means the loader found no readable PNG at that path, and this
                    // stops the test before the size checks.
                    ASSERT_TRUE(p.image) << where << "no picture " << p.path;
                    EXPECT_LE(p.width, kPictureViewWidth) << p.path;
                    EXPECT_LE(p.height, kPictureViewHeight) << p.path;
                    EXPECT_GT(p.duration, 0) << p.path;
                }
            }
}

TEST(ShippedDrills, WarmUpsWithPictureDrillsAndGradedSpeedDrills)
{
    auto warmup = shipped().drillSets.find(kWarmupDrillSet);
    ASSERT_NE(warmup, shipped().drillSets.end());
    int pictureDrills = 0;
    for (const Drill& d : warmup->second.drills) {
        bool allPictures = true;
        // A drill counts as a picture drill only if every session is a picture sequence. A drill
        // with no sessions counts too, since allPictures starts true.
        for (const DrillSession& s : d.sessions)
            allPictures = allPictures
                          && isPictureSequence(readAll(kContent + "drilltext/" + macRomanToUtf8(s.textSet) + "/"
                                                       + macRomanToUtf8(s.text) + ".txt"));
        pictureDrills += allPictures;
    }
    EXPECT_GE(warmup->second.drills.size(), 4u);
    EXPECT_GE(pictureDrills, 2) << "picture drills run without a base reading speed";

    // Every session of the speed set must have speed type 0.
    auto speed = shipped().drillSets.find("# Speed Drills");
    ASSERT_NE(speed, shipped().drillSets.end());
    for (const Drill& d : speed->second.drills)
        for (const DrillSession& s : d.sessions)
            EXPECT_EQ(s.speedType, 0) << d.name << ": speed drills follow the reader's base reading speed";
}

}  // namespace
}  // namespace qor
