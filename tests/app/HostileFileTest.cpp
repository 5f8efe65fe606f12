/*
 * Gives the file loaders extreme input (numbers out of range, deep nesting, very long strings and
 * paths, devices and oversized files) and demands an engine::LoadError that points to the file,
 * never another exception. Most tests put a value into a loader's document, write it to a
 * temporary directory and read the refusal's reason through LoadFailure. Where the path itself is
 * the bad input, they call the loader directly and compare the error's File().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Scenario.h"
#include "engine/BuildList.h"
#include "engine/LoadContext.h"
#include "engine/SceneBuilder.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

namespace fs = std::filesystem;

// Every loader, each given a document in which VALUE stands where it reads a number or a path.
struct Loader {
    const char* name;
    const char* document;
    // Must let the LoadError escape; a normal return counts as a load that succeeded.
    std::function<void(const fs::path&)> load;
};

// Tests pick entries by index (0 scene, 2 build list, 4 scenario), so a new loader belongs at the
// end.
const Loader kLoaders[] = {
    {"scene", R"({"format":"trackside-scene/1","objects":[{"name":"A","position":[VALUE,0,0]}]})",
     [](const fs::path& f) { engine::World().LoadSceneNow(f); }},
    {"asset",
     R"({"format":"trackside-assets/1","assets":[{"type":"IntValue","name":"N","fields":{"value":VALUE}}]})",
     [](const fs::path& f) {
         engine::World scratch;
         engine::SceneBuilder(scratch, f).BuildAssetFile();
     }},
    {"build list", R"({"format":"trackside-build/1","scenes":[VALUE]})",
     [](const fs::path& f) { engine::LoadBuildList(f); }},
    {"settings", R"({"a": VALUE})", [](const fs::path& f) { engine::Settings().LoadFile(f); }},
    {"scenario", R"({"format":"trackside-scenario/1","scene":0,"frameTime":VALUE})",
     [](const fs::path& f) { app::LoadScenario(f, SourceDir() / "content"); }},
};

std::string Replace(std::string text, const std::string& value) {
    // 5 is the length of VALUE. A document without that word makes find return npos, and replace
    // then throws std::out_of_range.
    return text.replace(text.find("VALUE"), 5, value);
}

// The load must fail with a LoadError naming the file; any other exception (or a crash) fails.
std::string LoadFailure(const Loader& loader, const fs::path& file) {
    try {
        loader.load(file);
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos)
            << e.what();
        return e.Reason();
    }
    // Reached when nothing was thrown. The failure is recorded here because an empty reason would
    // satisfy a test that just limits its length.
    ADD_FAILURE() << loader.name << " loaded " << file;
    return {};
}

TEST(HostileFileTest, NumbersBeyondEveryRangeAreLoadErrorsWithTheirPosition) {
    TempDir dir;
    // A 1 with 400 zeros, past the largest double (about 1.8e308), written as a plain integer to
    // cover numbers without an exponent.
    const std::string huge = "1" + std::string(400, '0');
    for (const Loader& loader : kLoaders) {
        for (const std::string& value : {std::string("1e999"), std::string("-1e999"), huge}) {
            SCOPED_TRACE(std::string(loader.name) + " with " + value.substr(0, 8));
            const fs::path file = dir / "numbers.json";
            WriteFile(file, Replace(loader.document, value));
            const std::string reason = LoadFailure(loader, file);
            EXPECT_NE(reason.find("line 1, column"), std::string::npos) << reason;
        }
    }
}

TEST(HostileFileTest, DeepNestingIsRefusedAtTheLimitWithoutExhaustingTheStack) {
    TempDir dir;
    const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
    for (const Loader& loader : kLoaders) {
        SCOPED_TRACE(loader.name);
        WriteFile(dir / "deep.json", Replace(loader.document, deepValue));
        EXPECT_NE(LoadFailure(loader, dir / "deep.json").find("nested deeper than 256"),
                  std::string::npos);
    }
    // Objects nested through their children: within the limit they load, past it they are refused.
    auto nested = [](int levels) {
        std::string objects = R"({"name":"Leaf"})";
        // Each pass adds two JSON levels, an object and its children array. With the outer object,
        // its array and the leaf, 120 passes give 2 + 240 + 1 = 243 levels, just under 256; 50000
        // passes go far beyond it.
        for (int i = 0; i < levels; ++i) objects = R"({"name":"N","children":[)" + objects + "]}";
        return R"({"format":"trackside-scene/1","objects":[)" + objects + "]}";
    };
    WriteFile(dir / "children.json", nested(120));
    engine::World world;
    EXPECT_NO_THROW(world.LoadSceneNow(dir / "children.json"));
    WriteFile(dir / "children.json", nested(50000));
    EXPECT_NE(LoadFailure(kLoaders[0], dir / "children.json").find("nested deeper"),
              std::string::npos);
}

TEST(HostileFileTest, AWrongValueIsQuotedByABoundedPrefix) {
    TempDir dir;
    const std::string wide = "[" + std::string(1'000'000, '7') + "]";
    // The added quotes make the value one string of 1,000,002 characters instead of an array, so
    // it is refused for its type and the message has a huge value to quote.
    WriteFile(dir / "wide.json", Replace(kLoaders[0].document, "\"" + wide + "\""));
    const std::string reason = LoadFailure(kLoaders[0], dir / "wide.json");
    EXPECT_LT(reason.size(), 300u) << reason.substr(0, 300);
}

TEST(HostileFileTest, OverlongPathElementsAreReportedNotThrown) {
    TempDir dir;
    // The quotes are part of the text, so it can stand as a JSON string. A name of over 300
    // characters exceeds the usual 255-byte limit for one path element, so even asking the file
    // system about it gives an error.
    const std::string longName = "\"" + std::string(300, 'n') + ".json\"";
    const struct {
        const char* name;
        std::string document;
        std::function<void(const fs::path&)> load;
    } cases[] = {
        {"scene asset list",
         R"({"format":"trackside-scene/1","assets":[)" + longName + R"(],"objects":[]})",
         kLoaders[0].load},
        {"build list", Replace(kLoaders[2].document, longName), kLoaders[2].load},
        {"scenario scene", R"({"format":"trackside-scenario/1","scene":)" + longName + "}",
         kLoaders[4].load},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir / "long.json", c.document);
        // The document is already written, so this Loader leaves its own empty; LoadFailure uses
        // just the name and the load function.
        EXPECT_NE(
            LoadFailure(Loader{c.name, "", c.load}, dir / "long.json").find(std::string(300, 'n')),
            std::string::npos);
    }
    // The file itself named by an overlong path.
    const fs::path file = dir / std::string(300, 'f');
    for (const Loader& loader : kLoaders) {
        SCOPED_TRACE(loader.name);
        try {
            loader.load(file);
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.File(), file);
        }
    }
}

TEST(HostileFileTest, OnlyRegularFilesUpToTheSizeLimitAreRead) {
    TempDir dir;
    const fs::path tooLarge = dir / "large.json";
    WriteFile(tooLarge, "{}");
    // One byte more than 64 MiB. The reason checked below must be the size, so a parse error from
    // the zero bytes after {} would fail the test.
    fs::resize_file(tooLarge, 64u * 1024 * 1024 + 1);  // sparse: no disk used
    for (const Loader& loader : kLoaders) {
        SCOPED_TRACE(loader.name);
        // Reading /dev/zero never reaches an end, so a loader has to refuse it before trying to
        // read it whole.
        for (const fs::path& file : {fs::path("/dev/zero"), dir.Path(), tooLarge}) {
            try {
                loader.load(file);
                ADD_FAILURE() << "loaded " << file;
            } catch (const engine::LoadError& e) {
                EXPECT_EQ(e.File(), file);
                EXPECT_TRUE(e.Reason().find("not a regular file") != std::string::npos ||
                            e.Reason().find("larger than") != std::string::npos)
                    << e.what();
            }
        }
    }
    // Named from inside another file.
    WriteFile(dir / "scene.json",
              R"({"format":"trackside-scene/1","assets":["/dev/zero"],"objects":[]})");
    // The device is at fault, but LoadFailure also requires the message to name scene.json, the
    // file that lists it.
    EXPECT_NE(LoadFailure(kLoaders[0], dir / "scene.json").find("not a regular file"),
              std::string::npos);
}

}  // namespace
}  // namespace trackside::test
