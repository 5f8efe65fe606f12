// A level file, next to the shipped place templates, read and expanded as its scene does.
#include "engine/LoadContext.h"
#include "fuzz/FuzzInput.h"
#include "levels/LevelReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = trackside::fuzz::WriteInput("level.json", data, size);
    try {
        trackside::levels::LevelOutline outline;
        trackside::levels::ReadLevelFile(file, &outline);
    } catch (const trackside::engine::LoadError&) {
    }
    return 0;
}
