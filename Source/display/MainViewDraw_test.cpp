// What the reading view draws besides text runs: pictures and the single
// character.
#include "display/MainViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using namespace testing_view;

// --- pictures -----------------------------------------------------------------------------------

class FakeImage : public SequenceImage {
public:
    // The image reports only the size it was given.
    FakeImage(int w, int h) : m_w(w), m_h(h) {}
    int width() const override { return m_w; }
    int height() const override { return m_h; }

private:
    int m_w, m_h;
};

class SizedLoader : public ImageLoader {
public:
    // A path containing "big" loads a 1000 by 1000 image, one containing "missing" fails to load,
    // and any other path loads a 100 by 50 image.
    std::shared_ptr<SequenceImage> load(const std::string& path) override
    {
        if (path.find("big") != std::string::npos)
            return std::make_shared<FakeImage>(1000, 1000);
        if (path.find("missing") != std::string::npos)
            return nullptr;
        return std::make_shared<FakeImage>(100, 50);
    }
};

TEST_F(ViewTest, PictureModeSkipsPicturesTooLargeInAnAdvanceStep)
{
    SizedLoader loader;
    auto list = std::make_unique<DispImg>();
    list->parse("// t\n// QUORLINTH IMAGE FILE\n10,20,30\nbig.png,0,5,5,100,0\na.png,0,5,5,100,0\n", "/ss", loader);
    view->setViewSize(640, 480);
    view->setGraphicsList(std::move(list));
    ASSERT_TRUE(view->isGraphics());
    // The big picture does not fit 640 by 480, so the list moves on to the second line, index 1.
    EXPECT_EQ(view->graphicsList()->currentIndex(), 1);
    DisplayFrame f;
    view->frame(f);
    ASSERT_NE(f.picture, nullptr);
    // The position is the 100 by 50 picture centred in the view: (640 - 100) / 2 = 270 and (480 -
    // 50) / 2 = 215.
    EXPECT_FLOAT_EQ(f.pictureX, 270);
    EXPECT_FLOAT_EQ(f.pictureY, 215);
    // The 8-bit colour 10 is widened to 16 bits by multiplying by 257.
    EXPECT_EQ(f.background.red, 10 * 257);
    view->frame(f);  // painting again moves nothing
    EXPECT_EQ(view->graphicsList()->currentIndex(), 1);
    EXPECT_FALSE(view->nextPicture());

    // No picture lines: the background only.
    auto empty = std::make_unique<DispImg>();
    // The list has only a colour line, so the frame shows that colour and no picture; blue 255
    // becomes 65535.
    empty->parse("// t\n// QUORLINTH IMAGE FILE\n0,0,255\n", "/ss", loader);
    view->setGraphicsList(std::move(empty));
    EXPECT_FALSE(view->advancePictures());
    view->frame(f);
    EXPECT_EQ(f.picture, nullptr);
    EXPECT_EQ(f.background.blue, 65535);
    EXPECT_FALSE(view->nextPicture());
}

TEST_F(ViewTest, SingleCharacterIsCentredAndASpaceClearsIt)
{
    configure(0, 0, 1, 105, 205, 213);
    load("one");
    view->displayChar('X');
    DisplayFrame f;
    view->frame(f);
    ASSERT_TRUE(f.singleChar);
    ASSERT_EQ(f.texts.size(), 1u);
    // The view is 205 wide, and the test's character is 10 wide.
    EXPECT_FLOAT_EQ(f.texts[0].x, 102.5f - 5);
    view->displayChar(' ');
    view->frame(f);
    EXPECT_FALSE(f.singleChar);
    // The space cleared the display lines, so no text runs are left.
    EXPECT_TRUE(f.texts.empty());
}

}  // namespace
}  // namespace qor
