#pragma once
// The reading window's platform side, reduced to what a benchmark run
// needs: a fixed screen and frame, and nothing shown.

#include "session/WindowHost.h"

#include <string>

namespace qor::bench {

class BenchHost final : public WindowHost {
public:
    WindowRect visibleArea() const override { return {0, 0, 1280, 800}; }
    WindowRect frame() const override { return {0, 0, 800, 600}; }
    void setFrame(const WindowRect&) override {}
    void setTitle(const std::string&) override {}
    void setSliderStripHidden(bool, const std::string&) override {}
    void setControlStripHidden(bool, const std::string&) override {}
    void setTooltips(const std::string&, const std::string&, const std::string&) override {}
    std::string searchFieldText() const override { return {}; }
    void quit() override {}
};

}  // namespace qor::bench
