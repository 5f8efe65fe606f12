// Level files: what the reader refuses (one broken file per rule, each named with its file and
// pointer), and what it lays for a good one.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/LoadContext.h"
#include "levels/LevelReader.h"
#include "levels/Relief.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kExample = SourceDir() / "content/levels/example-branch-line.json";

// A main line to a junction, a straight branch and a left one; the start on the main line and
// the destination on the straight branch.
json BaseLevel() {
    return json::parse(R"({
      "format": "trackside-level/1", "id": "t",
      "track": [
        {"id": "main", "start": {"position": [0, 0, 0], "heading": 0},
         "pieces": [{"straight": 200},
                    {"junction": "j", "branches": {"Straight": "a", "Left": "b"}}]},
        {"id": "a", "pieces": [{"straight": 100}]},
        {"id": "b", "pieces": [{"curve": 150, "angle": -30}]}],
      "start": {"on": "main", "at": 20},
      "destination": {"on": "a", "at": 50}})");
}

// Level files written beside the shipped templates, so that places can name them.
class LevelFiles {
  public:
    LevelFiles() {
        std::filesystem::create_directory_symlink(SourceDir() / "content/levels/templates",
                                                  dir_ / "templates");
    }
    std::filesystem::path Write(const json& level) {
        const auto file = dir_ / ("level" + std::to_string(count_++) + ".json");
        WriteFile(file, level.dump(1));
        return file;
    }

  private:
    TempDir dir_;
    int count_ = 0;
};

struct Broken {
    const char* rule;
    std::function<void(json&)> breakIt;
    const char* pointer;
    const char* message;
};

TEST(LevelReaderTest, EachBrokenRuleIsRefusedWithItsFileAndPointer) {
    const std::vector<Broken> cases{
        {"a chain that does not join",
         [](json& l) {
             l["track"].push_back(json::parse(R"({"id": "lost", "pieces": [{"straight": 50}]})"));
         },
         "/track/3", "does not join the network"},
        {"a branch naming no chain",
         [](json& l) { l["track"][0]["pieces"][1]["branches"]["Left"] = "nowhere"; },
         "/track/0/pieces/1/branches/Left", "which is not in the list"},
        {"pieces after a junction",
         [](json& l) { l["track"][0]["pieces"].push_back(json::parse(R"({"straight": 10})")); },
         "/track/0/pieces/2", "pieces after it do not join"},
        {"a junction with one branch",
         [](json& l) {
             l["track"][0]["pieces"][1]["branches"] = json::parse(R"({"Straight": "a"})");
         },
         "/track/0/pieces/1/branches", "needs at least two branches"},
        {"a branch that has a start of its own",
         [](json& l) { l["track"][1]["start"] = json::parse(R"({"position": [50, 0, 0]})"); },
         "/track/1/start", "has no start of its own"},
        {"a place off the network",
         [](json& l) {
             l["places"] = json::parse(R"([{"type": "station", "on": "nope", "at": 10}])");
         },
         "/places/0/on", "the place is off the network"},
        {"a place past its chain's end",
         [](json& l) {
             l["places"] = json::parse(R"([{"type": "station", "on": "a", "at": 150}])");
         },
         "/places/0/at", "past the end of chain \"a\""},
        {"a start past its chain's end", [](json& l) { l["start"]["at"] = 201; }, "/start/at",
         "past the end of chain \"main\""},
        {"a negative scenery seed",
         [](json& l) { l["scenery"] = json::parse(R"({"seed": -110})"); }, "/scenery/seed",
         "expected a whole number of at least 0"},
        {"overlapping track",
         [](json& l) {
             l["track"].push_back(json::parse(
                 R"({"id": "over", "start": {"position": [1, 0, 60]}, "pieces": [{"straight": 40}]})"));
         },
         "/track/0", "overlaps chain \"over\""},
        {"an unknown place template",
         [](json& l) {
             l["places"] = json::parse(R"([{"type": "space-elevator", "on": "a", "at": 10}])");
         },
         "/places/0/type", "unknown place type \"space-elevator\""},
        {"a place type that is a path",
         [](json& l) {
             l["places"] = json::parse(R"([{"type": "../../scenes/game", "on": "a", "at": 10}])");
         },
         "/places/0/type", "a plain name"},
        {"a parameter the template does not take",
         [](json& l) {
             l["places"] = json::parse(
                 R"([{"type": "fallen-tree", "on": "b", "at": 20, "params": {"height": 3}}])");
         },
         "/places/0/params/height", "has no parameter \"height\""},
        {"a parameter the template needs",
         [](json& l) {
             l["places"] = json::parse(R"([{"type": "event-sound", "on": "a", "at": 10}])");
         },
         "/places/0/params", "needs the parameter"},
        {"an unknown field of the level",
         [](json& l) { l["level"] = json::parse(R"({"colour": 1})"); }, "/level/colour",
         "unknown field \"colour\" of Level"},
        {"an unknown key of a piece", [](json& l) { l["track"][1]["pieces"][0]["bank"] = 3; },
         "/track/1/pieces/0/bank", "unknown key \"bank\""},
        {"a piece that is both a bridge and a tunnel",
         [](json& l) {
             l["track"][1]["pieces"][0]["bridge"] = true;
             l["track"][1]["pieces"][0]["tunnel"] = true;
         },
         "/track/1/pieces/0/tunnel", "a bridge or a tunnel, not both"},
        {"a bridge on a road",
         [](json& l) {
             l["roads"] = json::parse(
                 R"([{"id": "r", "start": {"position": [40, 0, 0]}, "pieces": [{"straight": 30, "bridge": true}]}])");
         },
         "/roads/0/pieces/0/bridge", "on track chains, not roads"},
        {"a scene field of a type that does not exist",
         [](json& l) {
             l["sceneFields"] = json::parse(R"([{"target": "#look:Nothing", "fields": {}}])");
         },
         "/sceneFields/0/target", "unknown component type \"Nothing\""},
        {"an unreachable destination",
         [](json& l) {
             l["track"].push_back(json::parse(
                 R"({"id": "island", "start": {"position": [300, 0, 0]}, "pieces": [{"straight": 100}]})"));
             l["destination"] = json::parse(R"({"on": "island", "at": 50})");
         },
         "/destination", "cannot be reached from the start"},
    };
    LevelFiles files;
    for (const Broken& c : cases) {
        json level = BaseLevel();
        c.breakIt(level);
        const auto file = files.Write(level);
        try {
            levels::ReadLevelFile(file);
            ADD_FAILURE() << c.rule << ": accepted";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.File(), file) << c.rule;
            EXPECT_EQ(e.Pointer(), c.pointer) << c.rule << ": " << e.what();
            EXPECT_NE(e.Reason().find(c.message), std::string::npos) << c.rule << ": " << e.what();
        }
    }
    // Reversing off a branch and onto the other is a way there: a destination on the left
    // branch is reachable from a start on the straight one.
    json across = BaseLevel();
    across["start"] = json::parse(R"({"on": "a", "at": 80})");
    across["destination"] = json::parse(R"({"on": "b", "at": 40})");
    EXPECT_NO_THROW(levels::ReadLevelFile(files.Write(across)));
}

const json* FindId(const json& objects, const std::string& id) {
    for (const json& o : objects) {
        if (o.value("id", "") == id) return &o;
        if (o.contains("children"))
            if (const json* found = FindId(o["children"], id)) return found;
    }
    return nullptr;
}

glm::vec3 Vec(const json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

TEST(LevelReaderTest, TheExampleLaysItsPiecesWhereTheyEndTheSameEachTime) {
    levels::LevelOutline outline;
    const engine::ExpandedLevel level = levels::ReadLevelFile(kExample, &outline);
    const engine::ExpandedLevel again = levels::ReadLevelFile(kExample);
    EXPECT_EQ(level.deferred.dump(), again.deferred.dump());
    EXPECT_EQ(level.object.dump(), again.object.dump());

    // 120 m straight, a 20 degree curve of radius 300 to the right, 60 m climbing 3 m.
    const double turn = 20.0 * 3.14159265358979 / 180.0;
    const glm::vec3 afterCurve(300.0 * (1.0 - std::cos(turn)), 0.0, 120.0 + 300.0 * std::sin(turn));
    const glm::vec3 junction =
        afterCurve + glm::vec3(std::sin(turn), 0.0, std::cos(turn)) * 60.0f + glm::vec3(0, 3, 0);
    const json* node = FindId(level.deferred, "millJunction");
    ASSERT_NE(node, nullptr);
    EXPECT_LT(glm::distance(Vec((*node)["position"]), junction), 0.01f);
    EXPECT_EQ((*node)["components"][1]["fields"]["Left"], "#toMill:SplineComponent");

    // The start point stands on the main line 30 m in; what it names in the elements waits.
    const json& start = level.object["children"][0];
    EXPECT_EQ(start["id"], "exampleLevelStart");
    EXPECT_LT(glm::distance(Vec(start["position"]), glm::vec3(0, 0, 30)), 0.01f);
    EXPECT_EQ(level.holderId, "exampleLevelElements");
    const json& levelBinding = level.bindings[0];
    EXPECT_EQ(levelBinding["target"], "#exampleLevel:Level");
    EXPECT_EQ(levelBinding["fields"]["startingSpline"], "#mainLine:SplineComponent");

    // Three wagons 14, 26 and 38 m behind their group's trigger on the mill branch.
    for (const char* id :
         {"millWagons", "millWagonsWagon1", "millWagonsWagon2", "millWagonsWagon3"})
        EXPECT_NE(FindId(level.deferred, id), nullptr) << id;
    EXPECT_EQ(FindId(level.deferred, "millWagonsWagon4"), nullptr);
}

// The distance from a point to a polyline, across the ground.
float FlatDistance(const glm::vec3& p, const json& points) {
    float best = 1e30f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec3 a = Vec(points[i]["position"]), b = Vec(points[i + 1]["position"]);
        a.y = b.y = 0.0f;
        const glm::vec3 q(p.x, 0.0f, p.z);
        const float t = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        best = std::min(best, glm::distance(q, a + (b - a) * t));
    }
    return best;
}

TEST(LevelReaderTest, ScatteredSceneryKeepsClearOfTrackAndRoadAndStandsOnTheGround) {
    const engine::ExpandedLevel level = levels::ReadLevelFile(kExample);
    std::vector<const json*> lines;
    const json* scenery = nullptr;
    for (const json& o : level.deferred) {
        if (o["name"] == "Scenery") scenery = &o;
        if (!o.contains("components")) continue;
        // Walked in place: the pointers kept must point into the level, not into a copy.
        for (const json& c : o["components"])
            if (c["type"] == "SplineComponent") lines.push_back(&c["fields"]["points"]);
    }
    ASSERT_EQ(lines.size(), 4u) << "three track chains and a road";
    ASSERT_NE(scenery, nullptr);
    EXPECT_GT((*scenery)["children"].size(), 100u);
    for (const json& thing : (*scenery)["children"]) {
        const glm::vec3 at = Vec(thing["position"]);
        EXPECT_GE(at.y, 0.0f);
        for (const json* line : lines)
            EXPECT_GE(FlatDistance(at, *line), 9.0f)
                << thing["name"] << " at " << thing["position"];
    }
}

// The relief a level's terrain is built from, as its expansion wrote it.
levels::Relief ReliefOf(const engine::ExpandedLevel& level) {
    const json* terrain = nullptr;
    for (const json& o : level.deferred)
        if (o["name"] == "Terrain") terrain = &o["components"][0]["fields"];
    levels::Relief relief;
    if (!terrain) {
        ADD_FAILURE() << "no terrain";
        return relief;
    }
    for (const json& h : (*terrain)["hills"]) {
        levels::ReliefHill hill;
        hill.center = {h["center"][0].get<float>(), h["center"][1].get<float>()};
        hill.radius = h["radius"];
        hill.height = h["height"];
        relief.hills.push_back(hill);
    }
    for (const json& c : (*terrain)["corridors"]) {
        levels::ReliefCorridor corridor;
        for (const json& p : c["points"]) corridor.points.push_back(Vec(p));
        corridor.halfWidth = c["halfWidth"];
        corridor.cover = c.value("cover", 0.0f);
        corridor.shapesGround = c.value("shapesGround", true);
        relief.corridors.push_back(corridor);
    }
    return relief;
}

// The ground stays flat where a place needs the room: the car job's road and parking marker
// lie well off the track in level 10, among its hills.
TEST(LevelReaderTest, HillsKeepOffThePlacesAndTheirRoads) {
    const levels::Relief relief =
        ReliefOf(levels::ReadLevelFile(SourceDir() / "content/levels/level10.json"));
    ASSERT_GT(relief.hills.size(), 5u);
    // The car's start, the bend of its road, its parking marker (world positions).
    for (const glm::vec2 at : {glm::vec2(10, 203), glm::vec2(50, 211), glm::vec2(66, 255)})
        EXPECT_NEAR(relief.Height(at.x, at.y), levels::Relief::kFlat, 0.01f)
            << at.x << ", " << at.y;
}

// A line that climbs an embankment onto a bridge over flat land, comes down, and runs through
// a tunnel under a hill that is lower than the tunnel needs: the piers stand on the ground and
// carry the deck, the ground over the tunnel covers its arch, and both mouths stay open.
TEST(LevelReaderTest, BridgePiersReachTheGroundAndTheGroundCoversTunnels) {
    json l = json::parse(R"({
      "format": "trackside-level/1", "id": "t",
      "track": [{"id": "main", "start": {"position": [0, 0, 0], "heading": 0},
                 "pieces": [{"straight": 100}, {"straight": 60, "rise": 8},
                            {"straight": 80, "bridge": true}, {"curve": 200, "angle": 20, "bridge": true},
                            {"straight": 60, "rise": -8}, {"straight": 40},
                            {"straight": 120, "tunnel": true}, {"straight": 60}]}],
      "start": {"on": "main", "at": 20}, "destination": {"on": "main", "at": 580},
      "scenery": {"seed": 3, "hills": {"count": 0}}})");
    LevelFiles files;
    const engine::ExpandedLevel level = levels::ReadLevelFile(files.Write(l));
    const levels::Relief relief = ReliefOf(level);
    const json* piers = nullptr;
    for (const json& o : level.deferred)
        if (o["name"] == "BridgePiers") piers = &o["children"];
    ASSERT_NE(piers, nullptr);
    ASSERT_GE(piers->size(), 5u) << "a pier every 20 m or so between the embankments";
    for (const json& pier : *piers) {
        const glm::vec3 foot = Vec(pier["position"]);
        const float top = foot.y + pier["scale"][1].get<float>();
        EXPECT_NEAR(foot.y, relief.Height(foot.x, foot.z), 0.01f) << pier.dump();
        EXPECT_NEAR(top, 8.0f - 0.75f, 0.05f) << "under the deck: " << pier.dump();
    }

    const json* main = FindId(level.deferred, "main");
    ASSERT_NE(main, nullptr);
    int portals = 0;
    for (const json& child : (*main)["children"]) portals += child["name"] == "TunnelPortal";
    EXPECT_EQ(portals, 2);
    // The tunnel runs from 100 + 60 + 80 + 69.8 + 60 + 40 = 409.8 m to 529.8 m along the
    // straight heading 20 degrees right; its arch is 6.6 m high.
    const double turn = 20.0 * 3.14159265358979 / 180.0;
    const glm::vec3 curveEnd(200.0 * (1.0 - std::cos(turn)), 0.0, 240.0 + 200.0 * std::sin(turn));
    const glm::vec3 heading(std::sin(turn), 0.0, std::cos(turn));
    const glm::vec3 mouth = curveEnd + heading * 100.0f;
    for (float in = 2.0f; in <= 118.0f; in += 4.0f)
        for (float across : {-3.0f, 0.0f, 3.0f}) {
            const glm::vec3 p = mouth + heading * in + glm::vec3(heading.z, 0, -heading.x) * across;
            EXPECT_GT(relief.Height(p.x, p.z), 6.6f + 0.5f) << in << " m in, " << across;
        }
    for (float out : {-3.0f, 123.0f}) {
        const glm::vec3 p = mouth + heading * out;
        EXPECT_LT(relief.Height(p.x, p.z), 0.0f) << "the way in is open " << out;
    }
}

}  // namespace
}  // namespace trackside::test
