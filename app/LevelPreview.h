#pragma once
// `trackside level preview`: a level file drawn from above in the game window, the way it plays
// in its scene (track, roads, places, scenery), with the interface hidden; with the overview,
// the camera flies from the start to the destination.
#include <filesystem>
#include <iosfwd>

namespace trackside::app {

struct LevelPreviewOptions {
    std::filesystem::path level;
    std::filesystem::path contentDir;
    std::filesystem::path screenshot;  // empty: stay open until the window is closed
    bool overview = false;
};

// Exit codes as the game window's: 0, 2 a file that does not load, 3 no display, 4 no screenshot.
int RunLevelPreview(const LevelPreviewOptions& options, std::ostream& err);

}  // namespace trackside::app
