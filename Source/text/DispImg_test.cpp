/*
 * Exercises DispImg end to end: parsing bytes held in memory, the placement table, recognising
 * image files on disk, bounded reading of long files, and a set of damaged files. A fake loader
 * answers only the picture sizes a test registers and records each path asked for, so the tests
 * can check which paths would have been opened. File tests write into a TempFolder laid out as
 * DrillText/<set>/<name>.txt. Some compare its listing before and after to show that reading
 * changes nothing.
 */
#include "text/DispImg.h"

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

namespace qor {
namespace {

class Picture : public SequenceImage {
public:
    Picture(int w, int h) : m_w(w), m_h(h) {}
    int width() const override { return m_w; }
    int height() const override { return m_h; }

private:
    int m_w, m_h;
};

// Answers pictures of known paths and records every path asked for.
class RecordingLoader : public ImageLoader {
public:
    std::shared_ptr<SequenceImage> load(const std::string& path) override
    {
        asked.push_back(path);
        auto it = sizes.find(path);
        if (it == sizes.end())
            return nullptr;
        return std::make_shared<Picture>(it->second.first, it->second.second);
    }
    std::map<std::string, std::pair<int, int>> sizes;
    std::vector<std::string> asked;
};

TEST(DispImg, TheSampleParses)
{
    RecordingLoader loader;
    loader.sizes["/ss/pics/a.png"] = {100, 40};
    DispImg list;
    // The two "//" lines are skipped and "0,0,0" is the background. The backslash path is turned
    // and joined to "/ss". Placing 100x40 with codes 5,5 in 640x480 centres it at 320 - 50 = 270
    // and 240 - 20 = 220.
    EXPECT_EQ(list.parse("// title\n// QUORLINTH IMAGE FILE\n0,0,0\npics\\a.png,1,5,5,2000,0\n", "/ss", loader), 0);
    ASSERT_EQ(list.count(), 1u);
    const ImgDef* d = list.getCurrentImage();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(loader.asked, std::vector<std::string>{"/ss/pics/a.png"});
    EXPECT_EQ(d->duration, 2000);
    EXPECT_EQ(d->field2, 1);
    EXPECT_EQ(d->width, 100);
    EXPECT_EQ(d->red + d->green + d->blue, 0);
    const ImgPoint p = list.getPt(640, 480);
    EXPECT_EQ(p.x, 270);
    EXPECT_EQ(p.y, 220);
    EXPECT_FALSE(list.incrementImage());
}

TEST(DispImg, PlacementTable)
{
    // View 640 and picture 100 give tenths of 64: code 2 is 64, 4 is 192, 6 is 384, 8 is 512, and
    // 10 is 640 - 100 = 540. Codes 9 (576) and 12 (768) are pulled back to 540, and 0 (-64) and -3
    // (-256) are held at 0.
    const std::pair<int, int> table[] = {{1, 0},   {2, 64},  {4, 192}, {5, 270}, {6, 384}, {8, 512},
                                         {10, 540}, {9, 540}, {12, 540}, {0, 0},  {-3, 0}};
    for (auto [code, x] : table)
        EXPECT_EQ(placeForCode(code, 640, 100), x) << code;
    EXPECT_EQ(placeForCode(5, 50, 100), 0);  // wider than the view
}

TEST(DispImg, ColoursLineEndsAndMalformedLines)
{
    RecordingLoader loader;
    DispImg list;
    const int dropped = list.parse(
        "/ x\r\n/ QUORLINTH IMAGE FILE\r\n255, 128, 0\r\n"
        "a.png,0,1,1,100,0\r\n"
        "short,1,2\r\n"                     // fields missing
        "b.png,0,1,1,100,\r\n"              // last field empty
        "../etc/passwd,0,1,1,100,0\r\n"     // climbs out
        "/abs/c.png,0,1,1,100,0\r\n"        // "/" starts a comment
        "\\abs\\d.png,0,1,1,100,0\r\n"      // absolute after the turn
        "pics/../../e.png,0,1,1,100,0\r\n"  // climbs out
        + std::string(310, 'x') + ",0,1,1,100,0\r\n"
        "f.png, 7 ,3,4,250 ,9  \r\n",
        "/ss", loader);
    // Six lines are dropped: the three-field line, the one with an empty last field, the three
    // with a ".." component or an absolute path after the backslash turn, and the 310-byte line.
    // "/abs/c.png" is read as a comment and not counted. Colours 255, 128 and 0 scale to 65535,
    // 32896 and 0, and the blanks around f.png's numbers are passed over.
    EXPECT_EQ(dropped, 6);
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list.backRed(), 65535);
    EXPECT_EQ(list.backGreen(), 32896);
    EXPECT_EQ(list.backBlue(), 0);
    const ImgDef& f = list.list()[1];
    EXPECT_EQ(f.path, "/ss/f.png");
    EXPECT_EQ(f.field2, 7);
    EXPECT_EQ(f.duration, 250);
    EXPECT_EQ(f.field6, 9);
    EXPECT_EQ(f.image, nullptr);  // not readable: background only
    for (const std::string& p : loader.asked)
        EXPECT_EQ(p.find(".."), std::string::npos) << p;

    DispImg clamped;
    // 300 and 256 are held at 255 (65535) and -4 at 0; with no picture line the list stays empty
    // and every cursor call fails.
    clamped.parse("/\n/ QUORLINTH IMAGE FILE\n300,-4,256\n", "/ss", loader);
    EXPECT_EQ(clamped.backRed(), 65535);
    EXPECT_EQ(clamped.backGreen(), 0);
    EXPECT_EQ(clamped.backBlue(), 65535);
    EXPECT_EQ(clamped.getCurrentImage(), nullptr);
    EXPECT_FALSE(clamped.incrementImage());
    EXPECT_FALSE(clamped.skipPicturesLargerThan(640, 480));
}

TEST(DispImg, TheMarkerOnTheSecondLineMakesAnImageFile)
{
    TempFolder tmp;
    const std::string set = tmp / "DrillText/Pics";
    ASSERT_EQ(fs::makeFolders(set), 0);
    ASSERT_EQ(fs::writeFileAtomic(set + "/yes.txt", "// t\n// QUORLINTH IMAGE FILE\n0,0,0\n"), 0);
    ASSERT_EQ(fs::writeFileAtomic(set + "/no.txt", "// QUORLINTH IMAGE FILE\n// t\n0,0,0\na.png,0,1,1,1,0\n"), 0);
    ASSERT_EQ(fs::writeFileAtomic(set + "/one.txt", "// QUORLINTH IMAGE FILE"), 0);
    // Only the first file has the marker on its second line; "one" has a single line with no LF,
    // and "missing" does not exist.
    EXPECT_TRUE(isGraphicsFileFromSet(tmp.path(), "Pics", "yes"));
    EXPECT_FALSE(isGraphicsFileFromSet(tmp.path(), "Pics", "no"));
    EXPECT_FALSE(isGraphicsFileFromSet(tmp.path(), "Pics", "one"));
    EXPECT_FALSE(isGraphicsFileFromSet(tmp.path(), "Pics", "missing"));
    EXPECT_FALSE(isGraphicsFileFromSet(tmp.path(), "..", "yes"));

    RecordingLoader loader;
    DispImg list;
    // A file with a background and no pictures still loads.
    EXPECT_TRUE(list.loadImgFromSet(tmp.path(), "/ss", "Pics", "yes", loader));
    EXPECT_TRUE(list.hasBackground());
    EXPECT_FALSE(list.loadImgFromSet(tmp.path(), "/ss", "Pics", "missing", loader));
}

TEST(DispImg, LongSequencesAreRecognisedAndReadUpToTheirBound)
{
    TempFolder tmp;
    const std::string set = tmp / "DrillText/Pics";
    ASSERT_EQ(fs::makeFolders(set), 0);
    const std::string head = "// A long sequence\n// QUORLINTH IMAGE FILE\n0,0,0\n";
    std::string pictures;
    for (int i = 0; i < 40; ++i)
        pictures += "pics/p" + std::to_string(i) + ".png,1,5,5,2000,0\n";
    ASSERT_EQ(fs::writeFileAtomic(set + "/forty.txt", head + pictures), 0);
    // Forty pictures push the file well past the 600-byte prefix the check reads, yet the marker
    // still lies within it.
    EXPECT_TRUE(isGraphicsFileFromSet(tmp.path(), "Pics", "forty")) << "a sequence longer than two lines";
    RecordingLoader loader;
    DispImg forty;
    EXPECT_TRUE(forty.loadImgFromSet(tmp.path(), "/ss", "Pics", "forty", loader));
    EXPECT_EQ(forty.count(), 40u);

    // Past the bound: the pictures before it are read, the line the bound
    // cuts and everything after it are not.
    std::string big = head + "pics/first.png,1,5,5,2000,0\n";
    const std::string filler = "// " + std::string(60, '-') + "\n";
    const std::string cut = "pics/cut.png,1,5,5,2000,123456\n";
    // Filler comment lines and one short "/" line pad the file so it ends about half a cut line
    // short of kMaxFileBytes. The asserts confirm that the cut line then straddles the bound, so
    // the read stops at the LF before it, and neither it nor the line after is parsed.
    while (big.size() + filler.size() < DispImg::kMaxFileBytes - cut.size() / 2)
        big += filler;
    big += std::string(DispImg::kMaxFileBytes - cut.size() / 2 - big.size(), '/') + "\n";
    ASSERT_LT(big.size(), DispImg::kMaxFileBytes);
    ASSERT_GT(big.size() + cut.size(), DispImg::kMaxFileBytes);
    big += cut + "pics/after.png,1,5,5,2000,0\n";
    ASSERT_EQ(fs::writeFileAtomic(set + "/big.txt", big), 0);
    EXPECT_TRUE(isGraphicsFileFromSet(tmp.path(), "Pics", "big"));
    DispImg list;
    EXPECT_TRUE(list.loadImgFromSet(tmp.path(), "/ss", "Pics", "big", loader));
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.list()[0].path, "/ss/pics/first.png");
}

// Damaged sequences through the drill's loading path: a file that is no
// sequence is not taken for one, a damaged one shows the pictures it holds
// whole, and nothing of the site changes.
TEST(DispImg, MalformedSequencesShowThePicturesTheyHoldWholeAndChangeNothing)
{
    const std::string valid = "// Two\n// QUORLINTH IMAGE FILE\n10,20,30\npics/a.png,1,5,5,2000,0\npics/b.png,1,5,5,2000,0\n";
    // Each byte is followed by a NUL, so the marker is no longer contiguous and the file is not
    // recognised. The NUL inside every picture path also makes cleanPicturePath refuse it, leaving
    // no pictures.
    std::string utf16;
    for (char c : valid) {
        utf16 += c;
        utf16 += '\0';
    }
    struct Case {
        std::string what;
        std::string bytes;
        bool sequence;   // taken for an image sequence
        size_t pictures; // read whole
    };
    // A file cut inside the second picture leaves "pics/b.png,1,5", three fields, which is
    // dropped. A file cut just before its final LF still parses its last line whole. The lying
    // duration saturates at INT32_MAX, which stays non-negative.
    const std::vector<Case> cases = {
        {"whole", valid, true, 2},
        {"empty", "", false, 0},
        {"cut inside the marker", valid.substr(0, 20), false, 0},
        {"cut inside the second picture", valid.substr(0, valid.size() - 10), true, 1},
        {"cut before its last LF", valid.substr(0, valid.size() - 1), true, 2},
        {"UTF-16", utf16, false, 0},
        {"a duration that lies", "/\n/ QUORLINTH IMAGE FILE\n0,0,0\npics/a.png,1,5,5,99999999999999999999,0\n", true, 1},
        {"a picture above the shared folder", "/\n/ QUORLINTH IMAGE FILE\n0,0,0\n../../Users/Ann/prefs,1,5,5,100,0\n", true, 0},
        {"larger than any sequence", "huge", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const std::string file = tmp / "DrillText/Pics/seq.txt";
        ASSERT_EQ(fs::makeFolders(tmp / "DrillText/Pics"), 0);
        ASSERT_EQ(fs::writeFileAtomic(file, c.bytes == "huge" ? valid : c.bytes), 0);
        if (c.bytes == "huge") {
            // Extends the file with zero bytes to four times the bound. The prefix read stops at
            // kMaxFileBytes, and with no LF among the zeros the cut falls at the end of the valid
            // text, so both pictures are still read.
            ASSERT_EQ(::truncate(file.c_str(), off_t(DispImg::kMaxFileBytes) * 4), 0);
        }
        const std::string before = treeListing(tmp.path());
        EXPECT_EQ(isGraphicsFileFromSet(tmp.path(), "Pics", "seq"), c.sequence);
        RecordingLoader loader;
        DispImg list;
        list.loadImgFromSet(tmp.path(), "/ss", "Pics", "seq", loader);
        EXPECT_EQ(list.count(), c.pictures);
        for (const ImgDef& d : list.list())
            EXPECT_GE(d.duration, 0);
        // Every path the loader saw lies below the shared folder's pics folder.
        for (const std::string& p : loader.asked)
            EXPECT_EQ(p.rfind("/ss/pics/", 0), 0u) << p;
        // Reading leaves the folder's listing unchanged.
        EXPECT_EQ(treeListing(tmp.path()), before);
    }
}

}  // namespace
}  // namespace qor
