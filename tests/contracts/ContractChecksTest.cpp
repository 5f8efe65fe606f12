/*
 * Loads one scene whose components break their declared field contracts and expects the same four
 * messages by two routes: the command line's check, and a running World. ProbeStop and
 * ContractProbe declare the contracts when they register their fields, kScene breaks them, and
 * ExpectedProblems gives the lines that both tests look for. The command must turn those lines
 * into warnings or errors and an exit code. The world must log them and carry on.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "app/Cli.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

// An element of ContractProbe's list, so a check has to go into each entry to find an empty
// reference; the second entry is then reported as stops[1].at.
struct ProbeStop {
    TRACKSIDE_RECORD(ProbeStop)
  public:
    engine::Ptr<engine::GameObject> at;
};

class ContractProbe final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ContractProbe)
  public:
    void Update() override { ++updates; }
    engine::Ptr<engine::GameObject> target;
    float volume = 1.0f;
    std::vector<ProbeStop> stops;
    engine::Ptr<engine::Template> spare;
    int updates = 0;
};

TRACKSIDE_TYPE(ProbeStop, void) {
    t.Field("at", &ProbeStop::at).Required();
}

TRACKSIDE_TYPE(ContractProbe, engine::Behaviour) {
    // Crane leaves this out and is reported. X gives a path and the template an id, so neither
    // adds a line.
    t.Field("target", &ContractProbe::target).Doc("what it follows").Required();
    // Both bounds are allowed: X keeps the default 1 and clean.json uses 0, and neither is
    // reported, while 1.5 and -1 are.
    t.Field("volume", &ContractProbe::volume).Doc("loudness").Range(0, 1);
    t.Field("stops", &ContractProbe::stops);
    // Not required, so the objects that leave it empty add no problem.
    t.Field("spare", &ContractProbe::spare);
}

namespace {

// A required reference left empty and a number out of range on a scene object, a required
// reference inside a list of records, and a number out of range inside a template.
const char* kScene = R"({ "format": "trackside-scene/1",
  "objects": [
    { "name": "Yard", "children": [ { "name": "Crane", "components": [ { "type": "ContractProbe",
        "fields": { "volume": 1.5, "stops": [ { "at": "#x" }, {} ] } } ] } ] },
    { "id": "x", "name": "X", "components": [ { "type": "ContractProbe", "fields": { "target": "Yard", "spare": "$spare" } } ] } ],
  "templates": [ { "id": "spare", "name": "Spare",
    "components": [ { "type": "ContractProbe", "fields": { "target": "#x", "volume": -1 } } ] } ] })";

// Each line holds the file, the object path, then the component type and field path. A template's
// path starts with $ and its id. The tests search for the whole text, so a change of wording in
// the engine must be made here too.
std::vector<std::string> ExpectedProblems(const std::filesystem::path& file) {
    const std::string f = file.string();
    return {f + ": Yard/Crane (ContractProbe.target): required reference is empty",
            f + ": Yard/Crane (ContractProbe.volume): value 1.5 is outside 0..1",
            f + ": Yard/Crane (ContractProbe.stops[1].at): required reference is empty",
            f + ": $spare/Spare (ContractProbe.volume): value -1 is outside 0..1"};
}

struct CliRun {
    int code;
    std::string out, err;
};

CliRun RunCli(std::vector<std::string> args) {
    // Fills the place of argv[0]. It must come before the pointers are collected, because an
    // insert moves the strings.
    args.insert(args.begin(), "trackside");
    std::vector<char*> argv;
    // The pointers lead into the strings held by args, so the loop takes references; pointers into
    // copies would dangle.
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int code = app::RunCli(static_cast<int>(argv.size()), argv.data());
    // The global streams outlive out and err, so they get their own buffers back before those two
    // are destroyed.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
}

TEST(ContractChecksTest, CheckNamesEachBrokenContractAndStrictFails) {
    TempDir dir;
    WriteFile(dir / "yard.json", kScene);
    const auto file = dir / "yard.json";

    const CliRun lenient = RunCli({"check", file.string()});
    EXPECT_EQ(lenient.code, 0) << lenient.err;
    for (const std::string& line : ExpectedProblems(file))
        EXPECT_NE(lenient.err.find("warning: " + line + "\n"), std::string::npos) << line << "\n"
                                                                                  << lenient.err;

    const CliRun strict = RunCli({"check", "--strict", file.string()});
    EXPECT_EQ(strict.code, 2);
    for (const std::string& line : ExpectedProblems(file))
        EXPECT_NE(strict.err.find("error: " + line + "\n"), std::string::npos) << line << "\n"
                                                                               << strict.err;

    WriteFile(dir / "clean.json",
              R"({ "format": "trackside-scene/1", "objects": [ { "id": "x", "name": "X",
        "components": [ { "type": "ContractProbe", "fields": { "target": "#x", "volume": 0 } } ] } ] })");
    const CliRun clean = RunCli({"check", "--strict", (dir / "clean.json").string()});
    EXPECT_EQ(clean.code, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
}

TEST(ContractChecksTest, TheGameLogsEachProblemOnceAndGoesOn) {
    TempDir dir;
    WriteFile(dir / "yard.json", kScene);
    // Created before the load, so that messages logged while loading are counted as well.
    engine::LogCapture log;
    engine::World world;
    world.LoadSceneNow(dir / "yard.json");
    for (int i = 0; i < 3; ++i) world.Frame(0.02);
    const engine::Template* spare = world.FindById("x")->GetComponent<ContractProbe>()->spare.Get();
    ASSERT_NE(spare, nullptr);
    // Two copies carry the template's volume of -1, yet its line may appear only once in the log.
    world.Instantiate(*spare);
    world.Instantiate(*spare);
    world.Frame(0.02);

    for (const std::string& line : ExpectedProblems(dir / "yard.json")) {
        EXPECT_EQ(log.Count(line), 1) << line;
        for (const auto& l : log.Lines()) {
            if (l.line == line) {
                EXPECT_EQ(l.level, engine::LogLevel::Warning) << line;
            }
        }
    }
    auto* crane = world.FindByPath("Yard/Crane")->GetComponent<ContractProbe>();
    // Three frames before the copies and one after make 4 updates.
    EXPECT_EQ(crane->updates, 4) << "the broken behaviour still runs";
}

}  // namespace
}  // namespace trackside::test
