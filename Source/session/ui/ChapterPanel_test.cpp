/*
 * Tests the chapter panel with real key clicks. runWithKeys queues a zero-delay timer before
 * runChapterPanel enters its modal loop, so the lambda runs once the dialog is up. It finds the
 * dialog as the active modal widget and the list by its object name, records the rows and the
 * starting row, then types the keys.
 */
#include "session/ui/ChapterPanel.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

const std::vector<EpubChapter> kChapters = {
    {"Part One", 0, 0}, {"Arrival", 0, 1}, {"Caf\xC3\xA9 Nights", 120, 1}, {"Part Two", 400, 0}};

// Runs the panel with the keys typed into it once it is up; the rows it
// showed and the answer.
int runWithKeys(int current, std::vector<Qt::Key> keys, QStringList* rows = nullptr, int* startRow = nullptr)
{
    // Every key list used here ends with Return, Enter or Escape, so the dialog closes and
    // runChapterPanel returns.
    QTimer::singleShot(0, [=] {
        auto* panel = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(panel, nullptr);
        auto* list = panel->findChild<QListWidget*>("chapters");
        ASSERT_NE(list, nullptr);
        if (rows)
            for (int i = 0; i < list->count(); ++i)
                *rows << list->item(i)->text();
        if (startRow)
            *startRow = list->currentRow();
        for (Qt::Key key : keys)
            QTest::keyClick(panel->focusWidget(), key);
    });
    return runChapterPanel(nullptr, kChapters, current);
}

TEST(ChapterPanel, ListsTheContentsAndGoesWhereTheKeysChoose)
{
    QStringList rows;
    int start = -1;
    // From row 2, Down reaches row 3 and Return accepts it, giving 3.
    EXPECT_EQ(runWithKeys(2, {Qt::Key_Down, Qt::Key_Return}, &rows, &start), 3);
    // The rows whose third field is 1 are expected to be indented by four spaces.
    EXPECT_EQ(rows, (QStringList{"Part One", "    Arrival", QString::fromUtf8("    Caf\xC3\xA9 Nights"),
                                 "Part Two"}));
    EXPECT_EQ(start, 2) << "the chapter the reader is in";

    EXPECT_EQ(runWithKeys(-1, {Qt::Key_Return}, nullptr, &start), 0);
    EXPECT_EQ(start, 0);
    // From row 3, two presses of Up reach row 1, and Enter accepts just as Return does.
    EXPECT_EQ(runWithKeys(3, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter}), 1);
    EXPECT_EQ(runWithKeys(1, {Qt::Key_Down, Qt::Key_Escape}), -1) << "Escape changes nothing";
}

} // namespace
} // namespace qor
