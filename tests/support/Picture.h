#pragma once
// Screenshots of the real window, read back for loose checks: software rendering differs
// between Mesa versions and processors, so tests read broad features of a picture (spread of
// colours, mean colours of regions, shares of pixels), never exact pixels.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at a pixel, rows from the top, channels in [0, 1].
    std::array<float, 3> At(int x, int y) const;
    // Mean colour of a rectangle given in fractions of the picture, y from the top.
    std::array<float, 3> Mean(float x0, float y0, float x1, float y1) const;
    // The share of a rectangle's pixels (fractions, y from the top) for which `is` holds.
    float Share(float x0, float y0, float x1, float y1,
                const std::function<bool(const std::array<float, 3>&)>& is) const;
    // Different colours at 4 bits a channel.
    size_t Colours() const;
    float LuminanceDeviation() const;
};

bool ReadPng(const std::filesystem::path& file, Picture& out);

struct WindowRun {
    CommandResult command;
    Picture picture;  // empty when no screenshot was written
};

// Plays a scenario in the real window under a private virtual display for `after` seconds and
// reads the screenshot it takes then. `environment` is put before the command ("VAR=value ...").
WindowRun PlayInWindow(const std::filesystem::path& scenario, double after,
                       const std::filesystem::path& screenshot,
                       const std::string& environment = "");

}  // namespace trackside::test
