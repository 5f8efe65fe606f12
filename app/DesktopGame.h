#pragma once
// The game in a window: the frame loop on real time with the renderer drawing each frame,
// SDL's input fed to the engine, F11 for fullscreen. With a scenario, the game starts as the
// scenario says (a fresh data folder with its preferences, device facts, settings and scene)
// and its steps run when their real time comes; its `until` and report are not used. With a
// screenshot file, the window's picture is written as PNG once `after` seconds of real time
// have passed, and the game ends.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/Scenario.h"

namespace trackside::engine {
class World;
}

namespace trackside::app {

struct PlayOptions {
    std::filesystem::path dataDir;  // saved progress (a scenario brings its own)
    std::filesystem::path contentDir;
    std::filesystem::path scenario;    // empty: the game starts at scene 0
    std::filesystem::path screenshot;  // empty: play until the window is closed
    double after = 1.0;                // seconds
    // Non-empty: time every frame (simulation and drawing apart) and, once `after` seconds of
    // real time have passed, write their median and 99th percentile to this file and end.
    std::filesystem::path frameTimes;
    // Set by the level preview: a scenario made in memory instead of one read from `scenario`,
    // and what it does at the start of every frame, after the scenario's steps.
    std::optional<Scenario> scenarioData;
    // Non-empty: the session is written to this file as a scenario that replays it
    // (app/SessionRecorder.h), which ends after `recordSeconds` when that is above 0.
    std::filesystem::path record;
    double recordSeconds = 0.0;
    std::function<void(engine::World&)> everyFrame;
};

// Exit codes: 0 when the window was closed or the screenshot written; 2 when a file does not
// load; 3 when there is no display (the message points at headless play); 4 when the
// screenshot cannot be written.
int RunDesktopGame(const PlayOptions& options, std::ostream& err);

}  // namespace trackside::app
