// The reading widget offscreen: every mode and option drawn with the real
// font measurer; the pictures go to /tmp for looking at, and the ink must
// stay inside the text column.
#include "display/ui/MainViewWidget.h"

#include "display/BorderView.h"
#include "display/CurrentOptions.h"
#include "display/ui/BorderViewWidget.h"
#include "display/ui/QtImageLoader.h"
#include "display/ui/QtTextMeasurer.h"

#include "base/TempFolder.h"

#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qor {
namespace {

// Paragraphs end with a carriage return: the sample has three paragraphs, a tab-indented second
// one and an empty line before the third. It also has commas and a colon, so the line, sentence
// and phrase modes have breaks to find.
const char* kText =
    "The reader loads a text and the system presents it chunk by chunk at a controlled pace. "
    "Single words, groups of words, whole lines, sentences or phrases, or highlighted runs on a page.\r"
    "\tA second paragraph, indented by a tab; it has commas, colons: and more words to read.\r\r"
    "After a blank line the third paragraph ends the sample text.";

struct Mode {
    int mode, opt, num;
    const char* name;
};

TEST(MainViewWidget, EveryModeDrawsInsideTheColumn)
{
    QtTextMeasurer measurer;
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    OptionsRecord rec = holder.options();
    rec.font.size = 18;
    rec.font.margin = 400;
    holder.setOptions(rec);
    MainViewExpert view(measurer, holder, bus);
    view.optionsUpdate();
    MainViewWidget widget(view, measurer);
    widget.resize(560, 360);
    view.setViewSize(560, 360);
    view.initData(TextBuffer::fromBytes(kText, TextEncoding::Utf8));

    // Each row is mode, option, count and a label. The two rows with option 6 use count 0, and
    // every other row uses a count of 1 to 3.
    const Mode modes[] = {
        {0, 0, 3, "center-words"},    {0, 2, 2, "center-lines"},      {0, 3, 1, "center-sentence"},
        {0, 4, 1, "center-phrase-cr"}, {0, 5, 1, "center-phrase-punct"}, {1, 0, 3, "upperleft-words"},
        {1, 3, 1, "upperleft-sentence"}, {2, 0, 2, "eyetrainer-words"}, {2, 1, 3, "eyetrainer-fixations"},
        {2, 2, 2, "eyetrainer-lines"}, {3, 6, 0, "unformatted-page"}, {3, 7, 3, "unformatted-hl-words"},
        {3, 8, 3, "unformatted-hl-fixations"}, {3, 9, 2, "unformatted-hl-lines"}, {4, 6, 0, "formatted-page"},
        {4, 7, 3, "formatted-hl-words"}, {4, 8, 2, "formatted-hl-fixations"}, {4, 9, 2, "formatted-hl-lines"},
    };
    // Any pixel that differs from this exact page colour counts as ink, so antialiased edges count
    // too.
    const QColor page = paintColor(rec.font.backgroundColor);
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        // The record is stored first, and optionsUpdate then has the engine take it. Rewinding to
        // 0 makes every mode start from the same opening text.
        rec.displayMode = {m.mode, m.opt, m.num, 0};
        holder.setOptions(rec);
        view.optionsUpdate();
        view.setPosition(0);
        DelayCounts dc;
        int32_t delay = 0, chars = 0;
        // Four chunks are shown, so the picture is of the fourth chunk rather than the first. The
        // delay and character counts that come back are not checked.
        for (int i = 0; i < 4; ++i)
            view.displayTextBurst(dc, delay, chars, false);
        // grab() paints the widget into a pixmap without it being on screen. The picture is saved
        // whatever the checks below find.
        QImage img = widget.grab().toImage();
        img.save(QString("/tmp/qor-view-%1.png").arg(m.name));
        // The column runs from the margin start to that start plus the view width, both in widget
        // pixels.
        const float colStart = view.marginStart();
        const float colEnd = colStart + view.getViewWidth();
        int ink = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != page) {
                    ++ink;
                    // Slack of 2 pixels on the left and 6 on the right. For example, with colStart
                    // 100 a pixel at x 97 is outside, but one at x 98 is not.
                    if (x < colStart - 2 || x > colEnd + 6)
                        ++outside;
                }
        // At least 51 ink pixels are needed, so a mode that draws nothing fails instead of passing
        // with zero outside.
        EXPECT_GT(ink, 50);
        EXPECT_EQ(outside, 0);
    }
}

// A paced display paints only what changed; what is on screen afterwards is
// what a whole paint draws, chunk after chunk, in every kind of mode, with
// the single character between.
TEST(MainViewWidget, PaintingWhatChangedLeavesNothingBehind)
{
    QtTextMeasurer measurer;
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    OptionsRecord rec = holder.options();
    rec.font.size = 28;
    rec.font.margin = 420;
    holder.setOptions(rec);
    MainViewExpert view(measurer, holder, bus);
    view.optionsUpdate();
    MainViewWidget widget(view, measurer);
    widget.resize(520, 300);
    // This test compares against real screen pixels, so the widget must be shown and exposed
    // before grabWindow can read it back.
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    view.initData(TextBuffer::fromBytes(kText, TextEncoding::Utf8));
    // onScreen reads what partial paints left on the screen, and wholePaint repaints everything
    // through grab(). Both are converted to RGB32 so that operator== compares them pixel by pixel.
    auto onScreen = [&] { return widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    auto wholePaint = [&] { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); };

    const Mode modes[] = {{0, 0, 1, "center-word"},      {0, 2, 1, "center-line"},  {1, 0, 3, "upperleft-words"},
                          {2, 1, 2, "eyetrainer"},       {3, 7, 2, "page-hl-words"}, {4, 9, 1, "formatted-hl-lines"}};
    // Each display painted at once, and painted ahead into an image that
    // is then copied (once with the engine moving on after the image was
    // made, which must not show the image).
    for (const bool ahead : {false, true}) {
        for (const Mode& m : modes) {
            SCOPED_TRACE(std::string(m.name) + (ahead ? ", painted ahead" : ""));
            rec.displayMode = {m.mode, m.opt, m.num, 0};
            holder.setOptions(rec);
            view.optionsUpdate();
            view.setPosition(0);
            // Brings the screen up to date with position 0 before the loop, so the first partial
            // paint starts from a known picture.
            widget.paintNowIfNeeded();
            for (int i = 0; i < 6; ++i) {
                // Trace of the six displays: 0 and 1 are bursts; 2 is the lone character '3' with
                // no burst; 3 is a space character followed by a burst; 4 and 5 are bursts.
                if (i == 2)
                    view.displayChar('3');
                else if (i == 3)
                    view.displayChar(' ');
                DelayCounts dc;
                int32_t delay = 0, chars = 0;
                if (i != 2)
                    view.displayTextBurst(dc, delay, chars, false);
                if (ahead) {
                    // Each display must yield a prepared image, including the lone character.
                    widget.prepareNext();
                    ASSERT_TRUE(widget.hasPrepared()) << "display " << i;
                    if (i == 4)
                        view.displayTextBurst(dc, delay, chars, false);
                }
                widget.paintNowIfNeeded();
                EXPECT_FALSE(widget.hasPrepared()) << "an image is shown once at most";
                // ASSERT, so the first mismatch ends the test instead of piling up failures on
                // later displays.
                ASSERT_EQ(onScreen(), wholePaint()) << "after display " << i;
            }
        }
    }
}

// The focus letter in the real view, painted with QPainter into an image
// with the real font: for ten words in a row its ink stands at one x (each
// glyph's own ink offset taken into account), in both single-word modes.
TEST(MainViewWidget, TheFocusLetterKeepsOneXForTenWordsInARow)
{
    QtTextMeasurer measurer;
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    OptionsRecord rec = holder.options();
    rec.font.size = 40;
    rec.font.margin = 520;
    rec.font.fontColor = colors::kYellow;
    rec.font.backgroundColor = colors::kBlack;
    holder.setOptions(rec);
    MainViewExpert view(measurer, holder, bus);
    ReadingAids aids;
    aids.focusLetter = true;
    aids.focusColor = colors::kRed;
    view.setReadingAids(aids);
    MainViewWidget widget(view, measurer);
    widget.resize(600, 200);
    view.setViewSize(600, 200);
    const char* text =
        "The quick readers practised comprehension daily, and \"everyone\" improved 1234567 remarkably.";
    // The letter expected to carry the accent in each of the ten words, in order; the digit run's
    // is 3.
    const char* letters[] = {"h", "u", "a", "a", "p", "a", "n", "e", "p", "3"};
    // Pictures of the first three words are saved only when QOR_SHOT_DIR is set.
    const char* shots = std::getenv("QOR_SHOT_DIR");
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        rec.displayMode = {mode, 0, 1, 0};
        holder.setOptions(rec);
        view.optionsUpdate();
        // The text is loaded again for each mode, so both modes show the same ten words from the
        // start.
        view.initData(TextBuffer::fromBytes(text, TextEncoding::Utf8));
        view.setPosition(0);
        // The anchor is read once, before any word is shown, and every word's focus letter must
        // land on it.
        const float anchor = view.focusAnchorX();
        std::vector<float> middles;
        for (int i = 0; i < 10; ++i) {
            if (i) {
                DelayCounts dc;
                int32_t delay = 0, chars = 0;
                // Each burst must show exactly one word, or the word index would no longer match
                // letters[i].
                ASSERT_EQ(view.displayTextBurst(dc, delay, chars, false), 1);
            }
            ASSERT_TRUE(view.focusLetterShown());
            QImage img(widget.size(), QImage::Format_RGB32);
            // render() paints the widget into the image with QPainter; nothing goes on screen.
            widget.render(&img);
            if (shots && i < 3)
                img.save(QString("%1/focus-letter-mode%2-word%3.png").arg(shots).arg(mode).arg(i));
            // The accent's ink: red well above green and blue (the yellow
            // text's edges have as much green as red).
            int left = img.width(), right = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // For example, (200, 60, 40) passes because 180 < 200 and 120 < 200. A yellow
                    // edge such as (120, 120, 0) fails, because 360 is not below 120.
                    if (c.red() > 80 && c.green() * 3 < c.red() && c.blue() * 3 < c.red()) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            ASSERT_GE(right, left) << "no accent in word " << i;
            const QString letter = QString::fromUtf8(letters[i]);
            const QRectF ink = measurer.metrics().boundingRect(letter);
            // The pen x of the letter: the middle of the red columns less the middle of the
            // glyph's own ink box. For example, left 300 and right 309 give 305.0, and an ink box
            // at 1 of width 8 has its middle at 5, so the origin is 300.
            const float origin = static_cast<float>((left + right + 1) / 2.0 - (ink.left() + ink.width() / 2));
            // The letter's middle is the pen x plus half its advance; that is the point compared
            // with the anchor.
            middles.push_back(origin + static_cast<float>(measurer.metrics().horizontalAdvance(letter)) / 2);
            EXPECT_NEAR(middles.back(), anchor, 1.5) << "word " << i;
        }
        // Besides each word's own 1.5-pixel check, the ten middles together may spread by at most
        // 2 pixels.
        const auto [lo, hi] = std::minmax_element(middles.begin(), middles.end());
        EXPECT_LE(*hi - *lo, 2.0f);
    }
}

// A font size of 0 must still give a line height of at least 1. The space width must equal the
// width measured for a lone space.
TEST(QtTextMeasurer, MeasuresMacRomanAsItsCharactersAndNeverZeroHigh)
{
    QtTextMeasurer m;
    FontTrait f;
    f.fontName = "ArialMT";
    f.size = 0;
    m.setFont(f);
    EXPECT_GE(m.lineHeight(), 1.0f);
    f.size = 24;
    m.setFont(f);
    // 0x8A is a-diaeresis in Mac OS Roman.
    EXPECT_FLOAT_EQ(m.stringWidth("\x8a"), m.stringWidth("\xc3\xa4"));
    EXPECT_GT(m.stringWidth("word"), m.stringWidth("w"));
    EXPECT_FLOAT_EQ(m.spaceWidth(), m.stringWidth(" "));
}

// A press and release at x 100 on a 600-wide bar gives margin 400. The value is held by the border
// view and also written to the stored options.
TEST(BorderViewWidget, DraggingAMarkerSetsTheColumn)
{
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    BorderView border(holder, bus, true);
    BorderViewWidget w(border);
    w.resize(600, 40);
    w.show();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(border.getMargin(), 400);
    EXPECT_EQ(holder.options().font.margin, 400);
}

// A 4 by 3 picture is written and read back. A FIFO named .png has no writer, so a loader that
// opened and read it would block the test; it must return null. A missing file also gives null.
TEST(QtImageLoader, ReadsPicturesAndRefusesAPipeWithoutWaiting)
{
    TempFolder dir;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(dir / "red.png")));
    QtImageLoader loader;
    auto picture = loader.load(dir / "red.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 3);
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0666), 0);
    EXPECT_EQ(loader.load(dir / "pipe.png"), nullptr) << "a pipe is refused, not waited on";
    EXPECT_EQ(loader.load(dir / "missing.png"), nullptr);
}

}  // namespace
}  // namespace qor
