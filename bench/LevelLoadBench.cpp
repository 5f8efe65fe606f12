// Loading the game scene with many level files: the levels' own objects are built with the
// scene and the elements of the one that opens; building every level's elements, as a scene
// written out in full would, is measured beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchPrefs.h"
#include "engine/SceneBuilder.h"
#include "engine/World.h"
#include "levels/LevelReader.h"

namespace {

using namespace trackside;

const std::filesystem::path kContent(TRACKSIDE_CONTENT_DIR);

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A copy of the game scene listing `count` levels: the four career levels over and over, each
// copy with a level id of its own.
std::filesystem::path SceneWithLevels(int count) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("trackside-bench-levels-" + std::to_string(count));
    std::filesystem::create_directories(dir / "levels");
    std::error_code ec;
    std::filesystem::create_directory_symlink(kContent / "levels/templates",
                                              dir / "levels/templates", ec);
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::string source = "level" + std::to_string(i % 4);
        const std::string id = "bench" + std::to_string(i);
        std::string text = Read(kContent / "levels" / (source + ".json"));
        // The level's own ids start with its id ("level1", "level1Intro", "#level1:Level").
        Replace(text, "\"" + source, "\"" + id);
        Replace(text, "#" + source, "#" + id);
        std::ofstream(dir / "levels" / (id + ".json")) << text;
        list += std::string(i ? ", " : "") + "\"levels/" + id + ".json\"";
    }
    std::string scene = Read(kContent / "scenes/game.json");
    // Paths relative to the game scene point into the content folder from the copy.
    Replace(scene, "\"../", "\"" + kContent.string() + "/");
    const size_t from = scene.find("\"levels\": [");
    const size_t to = scene.find(']', from);
    scene.replace(from, to - from + 1, "\"levels\": [" + list + "]");
    std::ofstream(dir / "game.json") << scene;
    return dir / "game.json";
}

void BM_LoadGameSceneWithLevels(benchmark::State& state) {
    bench::BenchPrefs prefs("trackside-bench-level-prefs");
    const auto scene = SceneWithLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::World world;
        world.LoadSceneNow(scene, 1);
        benchmark::DoNotOptimize(world.ObjectCount());
    }
}
BENCHMARK(BM_LoadGameSceneWithLevels)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

// Every level's elements built, each in a world of its own, as if all were in the scene.
void BM_BuildEveryLevelsElements(benchmark::State& state) {
    bench::BenchPrefs prefs("trackside-bench-level-prefs");
    const auto scene = SceneWithLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::World world;
        engine::SceneBuilder builder(world, scene);
        builder.CheckDeferredParts();
        builder.BuildSceneFile();
        benchmark::DoNotOptimize(builder.SceneName());
    }
}
BENCHMARK(BM_BuildEveryLevelsElements)->Arg(20)->Unit(benchmark::kMillisecond);

// Reading and expanding one level file, without building anything.
void BM_ExpandLevelFile(benchmark::State& state) {
    const auto file = kContent / "levels/level10.json";
    for (auto _ : state) benchmark::DoNotOptimize(levels::ReadLevelFile(file).deferred.size());
}
BENCHMARK(BM_ExpandLevelFile)->Unit(benchmark::kMillisecond);

}  // namespace
