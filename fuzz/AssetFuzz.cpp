// An asset file on its own.
#include "engine/LoadContext.h"
#include "engine/SceneBuilder.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"

// Builds the asset file into a fresh world, then commits it. A LoadError counts as a normal
// rejection; any other exception escapes and fails the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = trackside::fuzz::WriteInput("assets.json", data, size);
    try {
        trackside::engine::World world;
        trackside::engine::SceneBuilder builder(world, file);
        builder.BuildAssetFile();
        builder.Commit(nullptr);
    } catch (const trackside::engine::LoadError&) {
    }
    return 0;
}
