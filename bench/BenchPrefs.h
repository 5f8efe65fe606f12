#pragma once
// The preference store that scene benchmarks' behaviours read, in a folder of its own, with the
// log kept quiet.
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Prefs.h"

namespace trackside::bench {

struct BenchPrefs {
    explicit BenchPrefs(const std::string& folder = "trackside-bench-prefs")
        : dir(std::filesystem::temp_directory_path() / folder),
          store((std::filesystem::create_directories(dir), dir / "prefs.sqlite")) {
        engine::Prefs::Install(&store);
        engine::Log::SetEcho(false);
    }
    ~BenchPrefs() { engine::Prefs::Install(nullptr); }
    std::filesystem::path dir;
    engine::PrefStore store;
};

}  // namespace trackside::bench
