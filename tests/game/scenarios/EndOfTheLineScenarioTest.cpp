// Career level 12 off its autoplay's route: the obstacles on the two wrong branches put the train
// back on the track, and the terminus will not clear the level without the siding's wagons.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kAutoplay =
    SourceDir() / "content/scenarios/levels/level12-end-of-the-line.json";

double GroundDistance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

struct Detour {
    const char* what;
    double keepUntil;    // the autoplay's steps up to this time are kept
    const char* more;    // steps added after them
    double stopAt;       // when the run ends
    const char* points;  // the junction the train ends up near
    double fromPoints, within;
    bool refused;  // the goal turned the train away
};

TEST(EndOfTheLineScenarioTest, TheWrongBranchesPutTheTrainBackAndTheGoalWaitsForTheWagons) {
    for (const Detour& d :
         {// The autoplay's own detour: the fallen tree puts the coupled train 20 m before the
          // yard points, on the siding it came from.
          Detour{"fallen tree on the quarry branch", 31.7, "[]", 62, "#yardPoints", 20, 2, false},
          // Left at the terminus points: the rockfall puts it back to 5 % of the spur, just
          // past the points.
          Detour{
              "rockfall on the disused platform", 22.0,
              R"([{"at": 29.0, "key": "A", "down": true}, {"at": 29.1, "key": "A", "down": false},
                        {"at": 29.2, "key": "W", "down": true}, {"at": 31.7, "key": "W", "down": false}])",
              80, "#terminusPoints", 7, 3, false},
          // Straight on from the start without the wagons: the goal refuses the train, which
          // runs on to the buffer at the end of the line.
          Detour{
              "terminus without the wagons", 0.0,
              R"([{"at": 1.8, "key": "W", "down": true}, {"at": 4.3, "key": "W", "down": false}])",
              90, "#terminusPoints", 274, 3, true}}) {
        SCOPED_TRACE(d.what);
        json scenario = json::parse(ReadFile(kAutoplay));
        json steps = json::array();
        for (const json& step : scenario["steps"])
            if (step["at"].get<double>() <= d.keepUntil) steps.push_back(step);
        for (const json& step : json::parse(d.more)) steps.push_back(step);
        scenario["steps"] = steps;
        scenario["until"] = {{"time", d.stopAt}};
        scenario["report"] =
            json::parse(R"({"fields": ["#session:GameControllerScript.currentState",
            "#engine:TrainEngineControllable._engineOn"], "objects": ["#engine", "#yardPoints", "#terminusPoints"]})");
        TempDir dir;
        WriteFile(dir / "detour.json", scenario.dump());
        const json report = RunScenarioFile(dir / "detour.json");
        EXPECT_EQ(report["fields"]["#session:GameControllerScript.currentState"], "isGamePlay");
        EXPECT_EQ(report["fields"]["#engine:TrainEngineControllable._engineOn"], true);
        EXPECT_NEAR(GroundDistance(report["objects"]["#engine"]["position"],
                                   report["objects"][d.points]["position"]),
                    d.fromPoints, d.within);
        EXPECT_EQ(ReportLogCount(report, "The goal waits for the level's wagons"),
                  d.refused ? 1 : 0);
    }
}

}  // namespace
}  // namespace trackside::test
