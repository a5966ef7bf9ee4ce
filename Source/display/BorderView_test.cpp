// The margin strip: markers, dragging, and the maximize request.
#include "display/BorderView.h"

#include "base/WriteFaults.h"
#include "display/CurrentOptions.h"
#include "display/DisplayTestSupport.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(BorderView, MarginTable)
{
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    BorderView border(holder, bus, true);
    border.setStripWidth(400);
    struct Press {
        float x;
        bool starts;
        int margin;
    };
    const Press presses[] = {
        {10, false, -1},  // within 16 points of the edge
        {395, false, -1},
        {190, true, 40},  // near the centre: a 40-point column
        {100, true, 200},
        {350, true, 300},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.x);
        const int before = border.getMargin();
        EXPECT_EQ(border.mouseDown(p.x, 5), p.starts);
        EXPECT_EQ(border.getMargin(), p.margin < 0 ? before : p.margin);
        border.mouseUp();
    }
    EXPECT_FALSE(border.mouseDown(100, 30));  // below the marker band
    // Dragging stops 24 points from the edges and ignores the centre.
    ASSERT_TRUE(border.mouseDown(100, 5));
    border.mouseDragged(2);
    EXPECT_EQ(border.getMargin(), 400 - 48);
    border.mouseDragged(205);
    EXPECT_EQ(border.getMargin(), 400 - 48);
    border.mouseUp();
    EXPECT_FLOAT_EQ(border.leftMarkerCentre(), 24 - 3);
    EXPECT_FLOAT_EQ(border.rightMarkerCentre(), 376 + 3);
    // A narrower strip narrows the column on resize, never below 40.
    border.setStripWidth(200);
    EXPECT_EQ(border.getMargin(), 160);
    border.setStripWidth(30);
    EXPECT_EQ(border.getMargin(), 40);
    EXPECT_GT(holder.options().font.margin, 0);
}

// A drag stores the margin once, at the release, and a store that fails is
// told once; the margin stays in force.
TEST(BorderView, ADragIsStoredOnceAtTheRelease)
{
    testing::ReaderFixture r;
    r.store(r.defaults());
    BorderView border(r.options, r.bus, true);
    border.setStripWidth(400);
    for (bool diskFull : {false, true}) {
        SCOPED_TRACE(diskFull);
        r.alerts.shown.clear();
        fs::ScopedWriteFaults faults;
        if (diskFull)
            faults.faults.failAt(fs::WriteStep::Write, 1, ENOSPC);
        ASSERT_TRUE(border.mouseDown(100, 5));
        const float last = diskFull ? 50 : 60;
        for (float x : {90.f, 80.f, 70.f, last})
            border.mouseDragged(x);
        EXPECT_EQ(faults.faults.count(fs::WriteStep::Rename) + faults.faults.count(fs::WriteStep::Create), 0)
            << "nothing is written while the margin moves";
        const std::string before = r.fileBytes();
        border.mouseUp();
        EXPECT_EQ(faults.faults.count(fs::WriteStep::Create), 1);
        EXPECT_EQ(r.options.options().font.margin, 400 - 2 * static_cast<int>(last));
        EXPECT_EQ(r.alerts.shown.size(), diskFull ? 1u : 0u);
        EXPECT_EQ(r.fileBytes() == before, diskFull) << "a failed store leaves the margin stored before";
    }
}

TEST(BorderView, OnlyTheReadingWindowsStripMaximizes)
{
    NotificationBus bus;
    CurrentOptions holder;
    holder.setUserFolderSource([] { return std::string(); });
    BorderView reading(holder, bus, true);
    BorderView panel(holder, bus, false);
    panel.setManualMargin(100);
    reading.setStripWidth(500);
    panel.setStripWidth(500);
    EXPECT_EQ(bus.observerCount(note::kMaximizeMargins), 1u);
    bus.post(note::kMaximizeMargins);
    EXPECT_EQ(reading.getMargin(), 500 - 44);
    EXPECT_EQ(panel.getMargin(), 100);
}

}  // namespace
}  // namespace qor
