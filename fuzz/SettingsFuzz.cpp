// A settings file, read as the game reads its keys.
#include <string>

#include "engine/LoadContext.h"
#include "engine/Settings.h"
#include "fuzz/FuzzInput.h"

// Writes the fuzzer's bytes to a file, loads it into a fresh Settings and asks for a fixed list of
// keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = trackside::fuzz::WriteInput("settings.json", data, size);
    // A LoadError ends the run quietly as a normal result; another exception type would escape and
    // stop the fuzzer.
    try {
        trackside::engine::Settings settings;
        settings.LoadFile(file);
        for (const char* key : {"device.memoryMB", "quality.level", "remoteConfig.path",
                                "remoteConfig.pollSeconds", "ads.latency.init", "ads.fillRate",
                                "ads.seed", "ads.reward.amount", "store.appPage"}) {
            // Each key goes through all four getters, so a value also meets the types it was not
            // written as.
            settings.GetInt(key, 0);
            settings.GetNumber(key, 0.0);
            settings.GetString(key, "");
            settings.GetBool(key, false);
        }
    } catch (const trackside::engine::LoadError&) {
    }
    return 0;
}
