// A scene file, with the shipped asset files beside it.
#include "engine/LoadContext.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = trackside::fuzz::WriteInput("scene.json", data, size);
    try {
        trackside::engine::World world;
        world.LoadSceneNow(file);
        // A scene that loads runs: its objects wake, start and take a few frames.
        for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60.0);
    } catch (const trackside::engine::LoadError&) {
    }
    return 0;
}
