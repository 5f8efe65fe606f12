/*
 * Opens the game window and runs the game in real time until it quits or a requested output is
 * written. The window comes first, then the scenario's or the player's game, then the loop with
 * its renderer, hooks and first scene. Each pass feeds the window's events to the world's input,
 * advances the world by one frame, during which a hook draws the picture, and then presents it.
 * The exit code is 0 for a normal end, 2 for an exception, 3 when the window or renderer cannot
 * start, and 4 when an output file cannot be written.
 */
#include "app/DesktopGame.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/FrameTimes.h"
#include "app/GameHost.h"
#include "app/InputFeed.h"
#include "app/PngFile.h"
#include "app/Scenario.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioSteps.h"
#include "app/SessionRecorder.h"
#include "app/Window.h"
#include "audio/AudioOutput.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "render/Renderer.h"

namespace trackside::app {

namespace {
// The desktop's browser shows the page. No shell is involved: the address is one argument.
void OpenInBrowser(const std::string& address) {
    // Openers of earlier pages that have ended are collected here.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    // The argument list takes pointers to writable text, hence the local copies. The spawn does
    // not wait for the browser to end, so the game goes on at once.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        engine::Log::Warning("No browser could be started for " + address);
}

constexpr glm::ivec2 kWindowSize{1280, 720};
// A frame that took longer (a stall, a breakpoint) counts as this long, so that the game does
// not leap.
constexpr double kLongestFrame = 0.25;

void NoDisplay(std::ostream& err, const std::string& why) {
    err << "trackside: cannot open the game window: " << why << ".\n"
        << "Play headless instead: trackside scenario FILE (for example "
           "content/scenarios/first-run.json).\n";
}

// The game, started either as a scenario says or as a player's game at its first scene.
struct Game {
    // Members are destroyed in reverse order: the steps go before the game whose host they were
    // built on, and the scenario goes last.
    std::optional<Scenario> scenario;
    std::unique_ptr<ScenarioGame> scenarioGame;
    std::unique_ptr<GameHost> playerHost;
    std::unique_ptr<ScenarioSteps> steps;

    // Valid only once one of the two games has been created; RunDesktopGame does that before it
    // enters the loop.
    GameHost& host() { return scenarioGame ? scenarioGame->host() : *playerHost; }
};

int Loop(const PlayOptions& options, Window& window, Game& game, std::ostream& err) {
    engine::World& world = game.host().world();
    std::unique_ptr<render::Renderer> renderer;
    try {
        renderer = std::make_unique<render::Renderer>();
    } catch (const std::runtime_error& e) {
        NoDisplay(err, std::string("the renderer does not start: ") + e.what());
        return 3;
    }
    glm::ivec2 picture = window.DrawableSize();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameTimes times;
    if (!options.frameTimes.empty()) times.Reserve(options.after);
    double drawSeconds = 0.0;
    // Drawing happens inside world.Frame, so its time is kept apart here to be subtracted from the
    // frame's time later. The hook refers to locals of this function, so the world must not run a
    // frame after it returns.
    world.AddPhaseHook(engine::FramePhase::Render, [&] {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        renderer->Draw(world, picture);
        drawSeconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    });
    // Without a sound device the game runs silent; the output says so once.
    audio::AudioOutput sound(world);
    sound.Start();
    if (game.steps)
        world.AddPhaseHook(engine::FramePhase::FrameStart,
                           [&] { game.steps->RunDue(world.time().frameStartRealTime); });
    if (options.everyFrame)
        world.AddPhaseHook(engine::FramePhase::FrameStart, [&] { options.everyFrame(world); });

    std::unique_ptr<SessionRecorder> recorder;
    if (!options.record.empty())
        recorder = std::make_unique<SessionRecorder>(options.record, world, game.host().prefs(),
                                                     game.host().analytics(),
                                                     game.host().RemoteConfigFile());
    // Every way out of the session writes what it recorded.
    auto end = [&](int code) {
        // A recording that cannot be written replaces the code passed in: a normal quit with 0
        // then ends with 4.
        std::string error;
        if (recorder && !recorder->Finish(error)) {
            err << "trackside: cannot write the recording: " << error << "\n";
            return 4;
        }
        return code;
    };

    if (game.scenarioGame) {
        game.scenarioGame->LoadScene();
    } else {
        // Checked before the first entry is used; RunDesktopGame catches the error, prints it and
        // returns 2.
        if (world.BuildList().empty())
            throw engine::LoadError(options.contentDir / "build.json", "/scenes",
                                    "the build list has no scene");
        world.LoadSceneNow(world.BuildList()[0], 0);
    }

    world.application().SetUrlOpener(OpenInBrowser);

    InputFeed feed;
    std::vector<std::uint8_t> pixels;
    std::uint64_t last = SDL_GetPerformanceCounter();
    // The first frame has no earlier one to measure, so it counts as a sixtieth of a second.
    double delta = 1.0 / 60.0;
    for (long frame = 0;; ++frame) {
        if (recorder) recorder->BeginFrame(frame);
        // Events are fed in before world.Frame below, so a frame sees all the input polled in its
        // own pass.
        feed.BeginFrame(world.input());
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return end(0);
            // F11 is kept from the game. Repeats of a held key are dropped as well, or the window
            // would flip back and forth.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                if (e.key.repeat == 0) window.ToggleFullscreen();
                continue;
            }
            feed.Handle(e, world.input(), window.Size(), window.DrawableSize());
        }
        // Read after the events, which may have resized the window; the render hook and the game's
        // screen size then agree within the frame.
        picture = window.DrawableSize();
        world.device().screen = picture;
        // A vSyncCount of 0 still waits for one refresh; 2 waits for two, which is 30 frames a
        // second on a 60 Hz display.
        window.SetSwapInterval(std::max(1, world.quality().vSyncCount));
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        world.Frame(delta);
        if (world.application().QuitRequested()) return end(0);
        // A sum of many frame steps can land just under the limit, such as 0.9999999999 for 1; the
        // small allowance keeps that from costing another frame.
        if (recorder && options.recordSeconds > 0.0 &&
            world.time().unscaledTime >= options.recordSeconds - 1e-9)
            return end(0);
        const double frameSeconds =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;

        if (!options.screenshot.empty() && world.time().unscaledTime >= options.after - 1e-9) {
            // Read before the window is presented, because the back buffer's contents are not
            // dependable after a swap.
            renderer->ReadPixels(picture, pixels);
            std::string error;
            if (!WritePng(options.screenshot, picture.x, picture.y, pixels, error)) {
                err << "trackside: cannot write the screenshot: " << error << "\n";
                return end(4);
            }
            return end(0);
        }
        const std::uint64_t swapStart = SDL_GetPerformanceCounter();
        window.Present();
        // The swap waits for the drawing to finish: it is part of the drawing's time.
        const double swapSeconds =
            static_cast<double>(SDL_GetPerformanceCounter() - swapStart) / frequency;

        if (!options.frameTimes.empty()) {
            const render::Renderer::FrameStats& drawn = renderer->lastFrame();
            // Splits the pass into game and drawing: a 10 ms frame with 4 ms of drawing and a 3 ms
            // swap is recorded as 6 ms and 7 ms.
            times.Add(frameSeconds - drawSeconds, drawSeconds + swapSeconds, drawn.drawCalls,
                      drawn.triangles);
            if (world.time().unscaledTime >= options.after - 1e-9) {
                std::string error;
                if (!times.Write(options.frameTimes, picture, error)) {
                    err << "trackside: cannot write the frame times: " << error << "\n";
                    return end(4);
                }
                return end(0);
            }
        }
        // Taken at the end of the pass, so the next step also covers events and the swap. A stall
        // of 0.4 seconds advances the game by only 0.25.
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // A recorded session runs on the scenario's fixed frames.
        delta = recorder ? SessionRecorder::kFrameTime
                         : std::min(static_cast<double>(now - last) / frequency, kLongestFrame);
        last = now;
    }
}

}  // namespace

int RunDesktopGame(const PlayOptions& options, std::ostream& err) {
    try {
        Game game;
        glm::ivec2 size = kWindowSize;
        // Scenario data handed over in memory takes precedence over a scenario file.
        if (options.scenarioData || !options.scenario.empty()) {
            game.scenario = options.scenarioData
                                ? *options.scenarioData
                                : LoadScenario(options.scenario, options.contentDir);
            // A missing or malformed size leaves the default window size. Each side is at least
            // 64, so [40, 900] opens as 64 by 900.
            const nlohmann::json& screen = game.scenario->device.value("screen", nlohmann::json());
            if (screen.is_array() && screen.size() == 2 && screen[0].is_number_integer() &&
                screen[1].is_number_integer())
                size = {std::max(64, screen[0].get<int>()), std::max(64, screen[1].get<int>())};
        }
        std::string why;
        // Opened before any game is built, so without a display the function returns 3 and no host
        // has been created.
        std::unique_ptr<Window> window = Window::Open("Trackside", size, why);
        if (!window) {
            NoDisplay(err, why);
            return 3;
        }
        if (game.scenario) {
            game.scenarioGame = std::make_unique<ScenarioGame>(*game.scenario, options.contentDir);
            // The steps act on the scenario game's host, so that game has to exist first.
            game.steps = std::make_unique<ScenarioSteps>(*game.scenario, game.scenarioGame->host());
        } else {
            HostOptions host;
            host.dataDir = options.dataDir;
            host.contentDir = options.contentDir;
            game.playerHost = std::make_unique<GameHost>(host);
        }
        return Loop(options, *window, game, err);
    } catch (const engine::LoadError& e) {
        // Handlers are tried in order; this one stands first so that a load error prints its own
        // text without the program's prefix.
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // What surrounds the game failed (a scenario's temporary folder, say); the player's game
        // itself starts without its data folder (see GameHost).
        err << "trackside: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace trackside::app
