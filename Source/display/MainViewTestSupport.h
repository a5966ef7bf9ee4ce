#pragma once
// The reading view's test fixture: a view over a fixed-width measurer
// (every byte 10 points wide, every line 20 points high), options set per
// test, and the chunks it shows. With a column `margin` M the text column
// is M - 5 wide and starts at (view width - M) / 2; the usable height is
// the view height - 13. Included by the display tests only.

#include "display/CurrentOptions.h"
#include "display/MainView.h"
#include "shell/NotificationBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor::testing_view {

struct Chunk {
    int32_t words;
    std::string lines;  // the chunk's lines joined by "|"
    DelayCounts counts;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        holder.setUserFolderSource([] { return std::string(); });
        rec = holder.options();
        view = std::make_unique<MainViewExpert>(measurer, holder, bus);
    }

    void configure(int mode, int opt, int num, int margin, float viewWidth = 400, float viewHeight = 213,
                   bool combine = false)
    {
        rec.displayMode.mode = mode;
        rec.displayMode.modeOpt = opt;
        rec.displayMode.modeOptNum = num;
        rec.displayMode.modeOptCombineRes = combine ? 1 : 0;
        rec.font.margin = margin;
        holder.setOptions(rec);
        rec = holder.options();
        view->setViewSize(viewWidth, viewHeight);
    }

    void load(std::string_view text)
    {
        view->initData(TextBuffer::fromBytes(text, TextEncoding::Utf8));
        view->setPosition(0);
    }

    std::string shown() const
    {
        std::string s;
        for (int i = 0; i < view->lineCount(); ++i) {
            if (i)
                s += "|";
            s += view->line(i);
        }
        return s;
    }

    Chunk next(bool resetLine = false)
    {
        Chunk c;
        int32_t delay = 0, chars = 0;
        c.words = view->displayTextBurst(c.counts, delay, chars, resetLine);
        c.lines = shown();
        return c;
    }

    // The chunk on screen after loading, then every further one.
    std::vector<std::string> allChunks(int limit = 200)
    {
        std::vector<std::string> out{shown()};
        for (int i = 0; i < limit; ++i) {
            Chunk c = next();
            if (c.words == 0)
                break;
            out.push_back(c.lines);
        }
        return out;
    }

    FixedWidthMeasurer measurer{10, 20};
    NotificationBus bus;
    CurrentOptions holder;
    OptionsRecord rec;
    std::unique_ptr<MainViewExpert> view;
};

using Lines = std::vector<std::string>;

}  // namespace qor::testing_view
