/*
 * Writes scene and asset files into a temporary directory, loads them into a world and checks both
 * the loaded fields and the running result. The good scene goes on for two frames, so that
 * references, orbits, priority and noise are seen working together. The bad ones must throw a
 * LoadError that points at the faulty value.
 */
#include <gtest/gtest.h>

#include "engine/LoadContext.h"
#include "tests/support/TestSupport.h"
#include "tests/vcam/VcamTestSupport.h"
#include "vcam/FreeLookCamera.h"
#include "vcam/NoiseProfile.h"

namespace trackside::vcam::test {
namespace {

// Two rotation layers, so that the test can tell from the second one's frequency that list entries
// keep their order.
const char* kAssets = R"({ "format": "trackside-assets/1", "assets": [
  { "type": "NoiseProfile", "name": "Handheld", "fields": {
      "position": [ { "amplitude": [0.1, 0.05, 0], "frequency": [0.5, 0.7, 1] } ],
      "rotation": [ { "amplitude": [1, 1, 0.5], "frequency": [0.3, 0.4, 0.2] },
                    { "amplitude": [0.2, 0.2, 0], "frequency": [4, 5, 1] } ] } } ] })";

// "#train" refers to an object by its id and "@Handheld" to an asset by its name. The scene lists
// assets.json by a relative name, so both files go into the same directory. A blend time of 0 lets
// the scene camera jump to a newly chosen camera within one frame.
const char* kScene = R"({
  "format": "trackside-scene/1", "name": "cams", "assets": ["assets.json"],
  "objects": [
    { "name": "Main", "tag": "MainCamera",
      "components": [ { "type": "Camera" }, { "type": "CameraBrain", "fields": { "defaultBlendTime": 0 } } ] },
    { "id": "train", "name": "Train", "position": [0, 0, 20] },
    { "id": "orbit", "name": "Orbit", "components": [ { "type": "FreeLookCamera", "fields": {
        "priority": 10, "follow": "#train", "lookAt": "#train",
        "lens": { "FieldOfView": 50, "NearClipPlane": 0.5, "FarClipPlane": 800 },
        "topOrbit": { "height": 9, "radius": 2 }, "middleOrbit": { "height": 3, "radius": 7 },
        "bottomOrbit": { "height": 1, "radius": 3 },
        "xAxis": { "value": 0, "speed": 120, "inputAxisName": "Mouse X" },
        "yAxis": { "value": 0.5, "speed": 1, "inputAxisName": "Mouse Y" } } } ] },
    { "id": "station", "name": "Station", "components": [ { "type": "VirtualCamera", "fields": {
        "priority": 0, "follow": "#train", "lookAt": "#train", "followOffset": [4, 2, 0],
        "bindingMode": "WorldSpace", "damping": 0.5,
        "noise": { "profile": "@Handheld", "amplitudeGain": 2, "frequencyGain": 0.5 } } } ] }
  ] })";

class SceneFileTest : public ::testing::Test {
  protected:
    // Returns the full path, so that a call can be passed straight to LoadSceneNow.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        trackside::test::WriteFile(dir / name, text);
        return dir / name;
    }
    trackside::test::TempDir dir;
    engine::World world;
};

TEST_F(SceneFileTest, CamerasBrainAndNoiseProfilesLoadAndRun) {
    // The assets have to be on disk before the scene that names them is loaded.
    Write("assets.json", kAssets);
    world.LoadSceneNow(Write("cams.json", kScene));
    auto* orbit = world.FindById("orbit")->GetComponent<FreeLookCamera>();
    auto* station = world.FindById("station")->GetComponent<VirtualCamera>();
    auto* profile = world.Assets().Find<NoiseProfile>("Handheld");
    // Stops here if a lookup failed, as the lines below dereference all three.
    ASSERT_TRUE(orbit && station && profile);
    EXPECT_EQ(&*orbit->follow, &world.FindById("train")->transform());
    EXPECT_FLOAT_EQ(orbit->lens.FarClipPlane, 800.0f);
    EXPECT_FLOAT_EQ(orbit->topOrbit.height, 9.0f);
    EXPECT_FLOAT_EQ(orbit->bottomOrbit.radius, 3.0f);
    EXPECT_EQ(orbit->xAxis.inputAxisName, "Mouse X");
    EXPECT_FLOAT_EQ(orbit->yAxis.speed, 1.0f);
    EXPECT_EQ(station->bindingMode, BindingMode::WorldSpace);
    EXPECT_EQ(station->noise.profile.Get(), profile);
    EXPECT_FLOAT_EQ(station->noise.frequencyGain, 0.5f);
    ASSERT_EQ(profile->rotation.size(), 2u);
    EXPECT_FLOAT_EQ(profile->rotation[1].frequency.y, 5.0f);

    world.Frame(0.1);
    auto* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    // The orbit camera wins with priority 10 over 0. Its y axis at 0.5 picks the middle orbit,
    // height 3 and radius 7, and an x angle of 0 puts it behind the train at z = 20: 20 - 7 = 13.
    ExpectNear(main->transform().position(), {0, 3, 13});
    EXPECT_FLOAT_EQ(main->farClipPlane, 800.0f);

    // As a scene callback or a scenario step raises it.
    const auto* setPriority = station->GetType().FindMethod("SetPriority");
    ASSERT_NE(setPriority, nullptr);
    setPriority->invoke(*station, engine::Value(100));
    world.Frame(0.1);
    EXPECT_EQ(world.FindFirstObjectOfType<CameraBrain>()->ActiveVirtualCamera(), station);
    // The train at z = 20 plus the offset (4, 2, 0). With a gain of 2 the noise reaches at most
    // 0.2 in x and 0.1 in y, which the tolerance of 0.3 covers.
    ExpectNear(main->transform().position(), {4, 2, 20}, 0.3f);  // shaken about its place
}

TEST_F(SceneFileTest, ABadValueNamesTheFileAndThePlace) {
    Write("assets.json", R"({ "format": "trackside-assets/1", "assets": [
      { "type": "NoiseProfile", "name": "Bad", "fields": { "position": [ { "amplitude": 1 } ] } } ] })");
    try {
        world.LoadSceneNow(Write(
            "bad.json", R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":[]})"));
        // FAIL returns from the test, so the second load is tried only if the first one threw.
        FAIL() << "loaded";
    } catch (const engine::LoadError& e) {
        // The amplitude is a plain number where three are needed. The pointer counts from the root
        // of the asset file, not of the scene that was asked for, which is why the message has to
        // name the file as well.
        EXPECT_EQ(e.Pointer(), "/assets/0/fields/position/0/amplitude") << e.what();
        EXPECT_NE(std::string(e.what()).find("assets.json"), std::string::npos) << e.what();
    }
    try {
        world.LoadSceneNow(
            Write("cam.json", R"({"format":"trackside-scene/1","objects":[{"name":"C","components":[
          {"type":"VirtualCamera","fields":{"bindingMode":"Sideways"}}]}]})"));
        FAIL() << "loaded";
    } catch (const engine::LoadError& e) {
        // An unknown enum name is reported at its field, with the positions in the object and
        // component lists counted from 0.
        EXPECT_EQ(e.Pointer(), "/objects/0/components/0/fields/bindingMode") << e.what();
    }
}

}  // namespace
}  // namespace trackside::vcam::test
