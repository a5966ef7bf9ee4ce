/*
 * Widget tests for the readability panels: the statistics panel's fields, its Fry Graph button,
 * the message for no text, the pixels the Fry view paints, and the File menu entry from end to
 * end. The panels run modally, so checks that need a panel open are queued to run inside its event
 * loop, by QTimer or ModalWatch, and those checks close the panel. Pictures are saved only when
 * QOR_PANEL_SHOTS names a folder.
 */
#include "readability/ui/FryGraphView.h"
#include "readability/ui/FryReadabilityGraphPanel.h"
#include "readability/ui/ReadabilityMenus.h"
#include "readability/ui/ReadabilityStatisticsPanel.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/NotificationBus.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "testing/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace qor {
namespace {

// Both lists hold only eight words, so most words of kText count as unfamiliar, and that fixes the
// expected Spache and Dale-Chall results.
std::shared_ptr<const WordLists> smallLists()
{
    auto l = std::make_shared<WordLists>();
    l->spache = {"A", "ATE", "CAT", "DOG", "HAT", "RAN", "SAT", "THE"};
    l->daleChall = {"A", "ATE", "CAT", "DOG", "HAT", "RAN", "SAT", "THE"};
    return l;
}

// Saves a picture of a widget for a person to look at, when asked to.
void shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString(dir) + "/" + name);
}

// Counts only exact pure-red pixels, bounds included. Antialiased edges blend with white and are
// missed, which is why the tests ask for minimums rather than exact totals.
int redPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

// The expected sentence count of 3 shows that the semicolon in the third sentence does not end a
// sentence.
const char* kText = "The cat sat on the mat with a hat. Then the dog ran to the gate, and the cat ran away "
                    "from the dog. A neighbor's goat ate the flowers; nobody noticed until evening.";

TEST(ReadabilityStatisticsPanel, ShowsTheFiguresOfTheText)
{
    ReadabilityStatisticsPanel panel;
    ASSERT_TRUE(panel.initialize(kText, TextEncoding::Utf8, smallLists()));
    // Each figure in its own field (the small word lists leave most words
    // unfamiliar, hence Dale-Chall 16+).
    const std::pair<const char*, std::string> fields[] = {
        {"mWordCountText", "34"},
        {"mCharacterCountText", "131"},
        {"mSentenceCountText", "3"},
        {"mAveCharactersPerWordText", "3.7"},
        {"mAveWordsPerSentenceText", "11.3"},
        {"mSpacheGradeLevelText", "5.8"},
        {"mDaleChallGradeLevelText", "16+"},
        {"mFleschReadingEasyText", "91.2"},
        {"mFleschDifficultyText", "Very Easy"},
        {"mFleschKincaidGradeLevelText", "2.6"},
    };
    // Each field is found by its object name and must hold the expected string and be read-only.
    for (const auto& [name, value] : fields) {
        auto* edit = child<QLineEdit>(&panel, name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), value) << name;
        EXPECT_FALSE(edit->text().isEmpty()) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
    }
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    shot(panel, "readability-statistics.png");
}

TEST(ReadabilityStatisticsPanel, TheFryGraphButtonShowsTheGraphOfTheLastText)
{
    ReadabilityStatisticsPanel panel;
    ASSERT_TRUE(panel.initialize(kText, TextEncoding::Utf8, smallLists()));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    FryReadabilityGraphPanel* graph = panel.graphPanel();
    bool shown = false;
    // singleShot(0) queues the check until the graph's modal loop is running. The lambda then
    // reads the fields while the graph is open and clicks OK, which lets exec return.
    QTimer::singleShot(0, graph, [&] {
        shown = graph->isVisible();
        EXPECT_EQ(child<QLineEdit>(graph, "mSyllables")->text().toStdString(),
                  oneDecimal(panel.statistics().figures().fry.syllablesPer100Words));
        EXPECT_EQ(child<QLineEdit>(graph, "mSentences")->text().toStdString(),
                  oneDecimal(panel.statistics().figures().fry.sentencesPer100Words));
        shot(*graph, "fry-graph.png");
        child<QPushButton>(graph, "okButton")->click();
    });
    // The click blocks inside exec until the queued lambda clicks OK. So afterwards the lambda has
    // run and the graph is hidden again.
    child<QPushButton>(&panel, "fryGraphButton")->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(graph->isVisible());
}

TEST(ReadabilityStatisticsPanel, NoTextShowsTheMessageInsteadOfThePanel)
{
    RecordingAlerts alerts;
    // Alerts go to the recorder for this call only; installPlatform({}) puts the platform back
    // before the assertions.
    installPlatform({.alerts = &alerts});
    runReadabilityStatistics(nullptr, "", TextEncoding::Utf8);
    installPlatform({});
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].severity, kSeverityInformational);
}

TEST(FryGraphView, DrawsTheDotAtThePointUnscaledOrTheOutOfRangeMessage)
{
    FryGraphView view;
    EXPECT_EQ(view.size(), QSize(FryGraphGeometry::kWidth, FryGraphGeometry::kHeight));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());

    // 150 syllables and 5 marks per 100 words: the dot's bottom-left corner
    // at (237, 184) from the top left.
    view.updateDisplay(150, 5, QPoint(237, 184));
    QImage image = view.grab().toImage();
    // (241, 180) lies four pixels inside the square that starts at (237, 176), away from the
    // antialiased rim, so it must be exactly red.
    EXPECT_EQ(image.pixelColor(241, 180), QColor(255, 0, 0));
    EXPECT_GE(redPixels(image, QRect(237, 176, 8, 8)), 30);
    // The strips left and right of the dot must stay free of red, so the dot is drawn once, at the
    // unscaled spot.
    EXPECT_EQ(redPixels(image, QRect(0, 0, 230, 350)), 0);
    EXPECT_EQ(redPixels(image, QRect(250, 0, 170, 350)), 0);

    // With no sentence marks, fryPlot reports the point out of range, so the view paints the
    // message in place of the dot.
    view.updateDisplay(150, 0, QPoint(237, 301)); // a text without marks
    image = view.grab().toImage();
    EXPECT_EQ(view.plot().message, "Plot Point is out of Range");
    const int centre = FryGraphGeometry::kHeight / 2;
    // The 28-pixel message must fill the band within 16 pixels of the vertical centre with red.
    // Nothing red may lie more than 24 pixels above or below the centre.
    EXPECT_GE(redPixels(image, QRect(0, centre - 16, FryGraphGeometry::kWidth, 32)), 200);
    EXPECT_EQ(redPixels(image, QRect(0, 0, FryGraphGeometry::kWidth, centre - 24)), 0);
    EXPECT_EQ(redPixels(image, QRect(0, centre + 24, FryGraphGeometry::kWidth, centre - 24)), 0);
}

// The File menu's entry counts the text in the reading window, with the
// word lists installed in the resources.
TEST(ReadabilityMenus, TheFileMenuEntryShowsTheStatisticsOfTheLoadedText)
{
    // The words file is copied as "wrds" into a temporary folder, which is set as the internal
    // folder. The saved folders are put back at the end.
    TempFolder tmp;
    const AppFolders saved = ObjUtils::folders();
    AppFolders folders = saved;
    folders.internal = tmp.path() + "/";
    ObjUtils::setFolders(folders);
    std::string words;
    ASSERT_EQ(fs::readFile(QOR_WORDS_FILE, words, 1 << 20), fs::kNoErr);
    ASSERT_EQ(fs::writeFileAtomic(tmp / "wrds", words), fs::kNoErr);

    QWidget window;
    QMenuBar bar;
    NotificationBus bus;
    // Eight words in three sentences, each sentence ending with a different mark; the panel must
    // show a word count of "8".
    std::string loaded = "The cat sat. The dog ran! Did it?";
    AppContext app;
    app.window = &window;
    app.bus = &bus;
    app.loadedText = [&loaded] { return std::string_view(loaded); };
    ReadabilityMenus module;
    MenuBuilder menus(&bar, bus);
    module.addMenuEntries(menus, app);
    QAction* entry = nullptr;
    for (QAction* a : menus.menu(MenuSection::FileSave)->actions())
        if (a->text() == "Readability...")
            entry = a;
    ASSERT_NE(entry, nullptr);

    QString words8;
    // ModalWatch records the title of each modal panel that opens, and reads the word-count field
    // while that panel is open.
    ModalWatch panels([&](QWidget* panel) { words8 = child<QLineEdit>(panel, "mWordCountText")->text(); });
    entry->trigger();
    EXPECT_EQ(panels.titles(), std::vector<QString>{"Readability Statistics"});
    EXPECT_EQ(words8, "8");

    // No text: the message, and no panel.
    RecordingAlerts alerts;
    installPlatform({.alerts = &alerts});
    // With the text cleared, the entry shows one alert and opens no second panel, so the list of
    // titles stays at one.
    loaded.clear();
    entry->trigger();
    installPlatform({});
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(panels.titles().size(), 1u);
    ObjUtils::setFolders(saved);
}

} // namespace
} // namespace qor
