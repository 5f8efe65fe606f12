#pragma once
// `trackside soak`: random input over every scene of the build list, headless, for a while, to
// find what no scripted scenario reaches. Each round opens the next scene (every scene at least
// once, however short the time) with random progress
// (level, train, mode, tutorial due) and plays it with random keys, pointer strokes, pad moves and
// clicks on the buttons on screen. The report counts exceptions (thrown out of a frame or caught
// at a behaviour's boundary), error lines and the memory the process holds after each round; a
// crash names the round, its scene and the seed.
#include <filesystem>
#include <iosfwd>

namespace trackside::app {

struct SoakOptions {
    double minutes = 1.0;
    unsigned seed = 1;
    std::filesystem::path contentDir;
};

// Writes a JSON report to `out`. Returns 0 when nothing threw and memory did not keep growing,
// 1 otherwise, 2 when the content does not load or no run folder can be made (message on `err`).
int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err);

}  // namespace trackside::app
