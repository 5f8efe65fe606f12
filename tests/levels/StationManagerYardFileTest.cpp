// Station manager yards as level files: what the reader refuses (each named with its file and
// pointer), and what it lays for a good one: the level object with its trains, and junctions
// whose switch sends trains the default way until the marker diverts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/LoadContext.h"
#include "levels/LevelReader.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

// A line to a junction with a straight and a left branch, and a second line across them.
json BaseYard() {
    return json::parse(R"({
      "format": "trackside-level/1", "id": "y",
      "stationManager": {
        "trains": [{"train": "smFreight", "on": "main"},
                   {"train": "smExpress", "on": "cross", "release": 5}],
        "camera": {"position": [0, 80, -60], "rotation": [45, 0, 0]}},
      "track": [
        {"id": "main", "start": {"position": [0, 0, 0], "heading": 0},
         "pieces": [{"straight": 100},
                    {"junction": "j", "branches": {"Straight": "a", "Left": "b"}}]},
        {"id": "a", "pieces": [{"straight": 100}]},
        {"id": "b", "pieces": [{"curve": 150, "angle": -30}]},
        {"id": "cross", "start": {"position": [-60, 0, 150], "heading": 90},
         "pieces": [{"straight": 120}]}]})");
}

std::filesystem::path Write(const TempDir& dir, const json& yard, int n) {
    const auto file = dir / ("yard" + std::to_string(n) + ".json");
    WriteFile(file, yard.dump(1));
    return file;
}

TEST(StationManagerYardFileTest, EachBrokenRuleIsRefusedWithItsFileAndPointer) {
    struct Broken {
        const char* rule;
        std::function<void(json&)> breakIt;
        const char* pointer;
        const char* message;
    };
    const std::vector<Broken> cases{
        {"a career start", [](json& y) { y["start"] = json::parse(R"({"on": "main", "at": 5})"); },
         "/start", "a station manager yard has no \"start\""},
        {"no trains", [](json& y) { y["stationManager"].erase("trains"); }, "/stationManager",
         "needs its \"trains\""},
        {"an empty train list", [](json& y) { y["stationManager"]["trains"] = json::array(); },
         "/stationManager/trains", "at least one train"},
        {"a train on no chain", [](json& y) { y["stationManager"]["trains"][1]["on"] = "nowhere"; },
         "/stationManager/trains/1/on", "there is no track chain \"nowhere\""},
        {"a release before the level opens",
         [](json& y) { y["stationManager"]["trains"][1]["release"] = -1; },
         "/stationManager/trains/1/release", "at 0 s or later"},
        {"a junction of three branches",
         [](json& y) {
             y["track"][0]["pieces"][1]["branches"]["Right"] = "c";
             y["track"].push_back(
                 json::parse(R"({"id": "c", "pieces": [{"curve": 150, "angle": 30}]})"));
         },
         "/track/0/pieces/1", "has two branches"},
        {"a field the file sets itself",
         [](json& y) { y["level"] = json::parse(R"({"allTracksInLevel": []})"); },
         "/level/allTracksInLevel", "sets allTracksInLevel itself"},
        {"a camera without its rotation",
         [](json& y) { y["stationManager"]["camera"].erase("rotation"); }, "/stationManager/camera",
         "\"position\" and \"rotation\""},
    };
    TempDir dir;
    int n = 0;
    for (const Broken& c : cases) {
        json yard = BaseYard();
        c.breakIt(yard);
        const auto file = Write(dir, yard, n++);
        try {
            levels::ReadLevelFile(file);
            ADD_FAILURE() << c.rule << ": accepted";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.File(), file) << c.rule;
            EXPECT_EQ(e.Pointer(), c.pointer) << c.rule << ": " << e.what();
            EXPECT_NE(e.Reason().find(c.message), std::string::npos) << c.rule << ": " << e.what();
        }
    }
}

const json* FindId(const json& objects, const std::string& id) {
    for (const json& o : objects) {
        if (o.value("id", "") == id) return &o;
        if (o.contains("children"))
            if (const json* found = FindId(o["children"], id)) return found;
    }
    return nullptr;
}

const json* FindComponent(const json& object, const std::string& type) {
    for (const json& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

TEST(StationManagerYardFileTest, AYardBecomesItsLevelItsTrainsAndJunctionsThatObeyTheMarker) {
    TempDir dir;
    // Its tracks cross at grade: the career's overlap check would refuse that.
    const engine::ExpandedLevel yard = levels::ReadLevelFile(Write(dir, BaseYard(), 0));
    const json* level = FindComponent(yard.object, "StationManagerLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["fields"]["levelElements"], "#yElements");
    EXPECT_EQ((*level)["fields"]["startingCameraPosition"], "#yCamera");
    EXPECT_EQ(FindComponent(yard.object, "Level"), nullptr) << "no career level";
    EXPECT_EQ(yard.holderId, "yElements");
    // The trains name splines of the deferred part: they are bound once it is built.
    ASSERT_EQ(yard.bindings.size(), 1u);
    EXPECT_EQ(yard.bindings[0]["target"], "#y:StationManagerLevel");
    EXPECT_EQ(yard.bindings[0]["fields"]["allTracksInLevel"], json::parse(R"([
        {"trainTemplate": "$smFreight", "toFollow": "#main:SplineComponent", "timeToSpawnAfter": 0},
        {"trainTemplate": "$smExpress", "toFollow": "#cross:SplineComponent", "timeToSpawnAfter": 5}])"));

    // Connections: the trunk, then the branches Left ("b") and Straight ("a"). The first bridge,
    // the marker's, goes to the branch that is not the default; the second to the default.
    const json* junction = FindId(yard.deferred, "j");
    ASSERT_NE(junction, nullptr);
    const json* node = FindComponent(*junction, "SplineNodeComponent");
    EXPECT_EQ((*node)["fields"]["connections"][1]["spline"], "#b:SplineComponent");
    const json* switched = FindComponent(*junction, "JunctionSwitch");
    ASSERT_NE(switched, nullptr);
    EXPECT_EQ((*switched)["fields"]["bridges"], json::parse(R"([
        {"active": false, "a": 0, "b": 1, "bDirection": "Forward", "aDirection": "None"},
        {"active": true, "a": 0, "b": 2, "bDirection": "Forward", "aDirection": "None"}])"));
}

}  // namespace
}  // namespace trackside::test
