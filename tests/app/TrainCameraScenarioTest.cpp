// The train's cameras in the game scene, driven through the camera scenarios of level 0 (full
// speed with the wagon group coupled, the camera key pressed 0 to 3 times): each camera of the
// cycle shows the train from where its purpose needs, on the model of every garage train; and
// looking around and zooming reach the follow camera in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using nlohmann::json;

const std::filesystem::path kContent = SourceDir() / "content/scenarios";
constexpr const char* kModels[] = {"#starterModel", "#expressModel", "#freightModel",
                                   "#mountainModel"};

glm::vec3 Vec(const json& a) {
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

// Forward of Euler degrees (pitch about X, then yaw about Y; +Z forward, positive pitch down).
glm::vec3 Forward(const json& euler) {
    const float pitch = glm::radians(euler[0].get<float>());
    const float yaw = glm::radians(euler[1].get<float>());
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(
        std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

struct View {
    glm::vec3 camera, look;      // the scene camera's position and forward
    glm::vec3 engine, ahead;     // the engine's position and heading
    float along, across, above;  // the camera relative to the engine
    float engineOffView;         // degrees from the view's centre to the engine's middle
};

class TrainCameraScenarioTest : public ::testing::Test {
  protected:
    // Runs a camera scenario with the given garage train and reports how the camera sees it.
    json Run(const std::string& scenario, int vehicle) {
        json s = json::parse(ReadFile(kContent / scenario));
        s["prefs"]["SelectedVehicle"] = vehicle;
        s["report"]["objects"] = json::array({"#engine", "#camera"});
        for (const char* model : kModels) s["report"]["objects"].push_back(model);
        const auto file = dir / ("v" + std::to_string(vehicle) + "-" + scenario);
        WriteFile(file, s.dump());
        return RunScenarioFile(file);
    }
    static View ViewOf(const json& report) {
        const json& cam = report["objects"]["#camera"];
        const json& engine = report["objects"]["#engine"];
        View v;
        v.camera = Vec(cam["position"]);
        v.look = Forward(cam["rotation"]);
        v.engine = Vec(engine["position"]);
        v.ahead = Forward(engine["rotation"]);
        const glm::vec3 offset = v.camera - v.engine;
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), v.ahead));
        v.along = glm::dot(offset, v.ahead);
        v.across = glm::dot(offset, side);
        v.above = offset.y;
        v.engineOffView = DegreesBetween(v.look, v.engine + glm::vec3(0, 2.5f, 0) - v.camera);
        return v;
    }
    TempDir dir;
};

TEST_F(TrainCameraScenarioTest, EveryCameraOfTheCycleFramesTheTrainForItsPurposeOnEveryModel) {
    for (int vehicle = 0; vehicle < 4; ++vehicle) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        {
            // Chase: well above and behind, looking down the track at the engine ahead.
            const json report = Run("camera-chase.json", vehicle);
            const View v = ViewOf(report);
            EXPECT_LT(v.along, -15.0f);
            EXPECT_GT(v.above, 6.0f);
            EXPECT_LT(std::abs(v.across), 1.0f);
            EXPECT_LT(DegreesBetween({v.look.x, 0, v.look.z}, v.ahead), 5.0f);
            EXPECT_LT(v.engineOffView, 15.0f);
            // The one engine model shown is the chosen train's.
            for (int m = 0; m < 4; ++m)
                EXPECT_EQ(report["objects"][kModels[m]]["active"], m == vehicle) << kModels[m];
            // Follow, cab, side, and the wagons' camera added at coupling.
            EXPECT_EQ(report["fields"]["#rig:TrainCameraSystem.allCameras"].size(), 4u);
        }
        {
            // Cab: on the engine, at a driver's height, looking along the rails.
            const View v = ViewOf(Run("camera-cab.json", vehicle));
            EXPECT_LT(std::abs(v.along), 6.0f);
            EXPECT_LT(std::abs(v.across), 1.5f);
            EXPECT_GT(v.above, 3.0f);
            EXPECT_LT(v.above, 5.0f);
            EXPECT_LT(DegreesBetween(v.look, v.ahead), 8.0f);
        }
        {
            // Side: off the track beside the engine, which is in the picture.
            const View v = ViewOf(Run("camera-side.json", vehicle));
            EXPECT_GT(std::abs(v.across), 8.0f);
            EXPECT_LT(v.engineOffView, 35.0f);
        }
        {
            // Wagons: at the back of the coupled wagons, looking forward along them to the engine.
            const View v = ViewOf(Run("camera-wagons.json", vehicle));
            EXPECT_LT(v.along, -30.0f);
            EXPECT_LT(DegreesBetween({v.look.x, 0, v.look.z}, v.ahead), 10.0f);
            EXPECT_LT(v.engineOffView, 10.0f);
        }
    }
}

// A mouse drag, the look keys and the zoom keys reach the follow camera while the level plays.
TEST_F(TrainCameraScenarioTest, DraggingTheLookKeysAndTheZoomKeysMoveTheFollowCamera) {
    const auto play = [&](const std::string& name, const json& steps) {
        json s = json::parse(ReadFile(kContent / "camera-chase.json"));
        s["steps"] = steps;
        s["until"] = json{{"time", 8}};
        s["report"] =
            json{{"fields", {"#orbit:FreeLookCamera.xAxis", "#orbit:FreeLookCamera.middleOrbit"}}};
        WriteFile(dir / name, s.dump());
        return RunScenarioFile(dir / name)["fields"];
    };
    const json still = play("still.json", json::array());
    EXPECT_EQ(still["#orbit:FreeLookCamera.xAxis"]["value"], 0);
    EXPECT_EQ(still["#orbit:FreeLookCamera.middleOrbit"]["radius"], 22);

    // Once the level's opening overview has handed over to the follow camera; over the picture,
    // clear of the controls (y from the bottom).
    const json dragged = play("drag.json", json::parse(R"([
        {"at": 6.0, "pointer": {"phase": "down", "x": 500, "y": 560}},
        {"at": 6.1, "pointer": {"phase": "drag", "x": 560, "y": 560}},
        {"at": 6.2, "pointer": {"phase": "drag", "x": 620, "y": 560}},
        {"at": 6.3, "pointer": {"phase": "up", "x": 620, "y": 560}}])"));
    const float draggedTo = dragged["#orbit:FreeLookCamera.xAxis"]["value"];
    EXPECT_GT(draggedTo, 180.0f);  // turned the other way round from 0, by some tens of degrees
    EXPECT_LT(draggedTo, 350.0f);

    const json looked = play("look.json", json::parse(R"([
        {"at": 6.0, "key": ",", "down": true}, {"at": 6.5, "key": ",", "down": false}])"));
    const float lookedTo = looked["#orbit:FreeLookCamera.xAxis"]["value"];
    EXPECT_GT(lookedTo, 20.0f);
    EXPECT_LT(lookedTo, 180.0f);

    // Zooming out from the inner limit the first touch sets.
    const json zoomed = play("zoom.json", json::parse(R"([
        {"at": 6.0, "key": "PageDown", "down": true}, {"at": 7.0, "key": "PageDown", "down": false}])"));
    EXPECT_GT(zoomed["#orbit:FreeLookCamera.middleOrbit"]["radius"].get<float>(), 16.5f);
    EXPECT_LE(zoomed["#orbit:FreeLookCamera.middleOrbit"]["radius"].get<float>(), 40.0f);
}

}  // namespace
}  // namespace trackside::test
