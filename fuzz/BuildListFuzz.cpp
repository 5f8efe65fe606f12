// A build list, next to the shipped scenes.
#include "engine/BuildList.h"
#include "engine/LoadContext.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = trackside::fuzz::WriteInput("build.json", data, size);
    try {
        trackside::engine::LoadBuildList(file);
    } catch (const trackside::engine::LoadError&) {
    }
    return 0;
}
