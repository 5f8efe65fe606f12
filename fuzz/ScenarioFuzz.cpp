// A scenario file: checked as `check` and `scenario` check it, and when it passes, its game is
// set up, its scene loaded and every step applied at once over a few frames.
#include <limits>

#include "app/GameHost.h"
#include "app/Scenario.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioSteps.h"
#include "engine/LoadContext.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trackside;
    const auto file = fuzz::WriteInput("scenario.json", data, size);
    try {
        const app::Scenario scenario = app::LoadScenario(file, fuzz::ContentDir());
        app::ScenarioGame game(scenario, fuzz::ContentDir());
        app::ScenarioSteps steps(scenario, game.host());
        game.LoadScene();
        engine::World& world = game.host().world();
        for (int i = 0; i < 3; ++i) {
            steps.RunDue(std::numeric_limits<double>::infinity());
            world.Frame(scenario.frameTime);
        }
    } catch (const engine::LoadError&) {
    }
    return 0;
}
