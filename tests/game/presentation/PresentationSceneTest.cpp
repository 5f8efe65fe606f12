/*
 * Loads one scene text that holds the presentation components together, with their fields and
 * callbacks given as data, and lets it run for three seconds. It guards the names that scenes
 * depend on: component types, fields and callback methods have to resolve as written. The test
 * writes both texts to a temporary folder, loads the scene and then reads the end state of some
 * objects. Two results come through callbacks: the changed look from the enable event, and the
 * camera noise from the end of the text sequence.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "tests/game/presentation/PresentationTestSupport.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

// The names here are what the scene's "@" references look up, so renaming an asset means changing
// the scene text too. The raw string ends at the first closing bracket followed by a double quote,
// so that pair must not occur inside the JSON.
const char* kAssets = R"({ "format": "trackside-assets/1", "assets": [
  { "type": "Material", "name": "Grass" }, { "type": "Material", "name": "Snow" },
  { "type": "Material", "name": "NightSky" }, { "type": "NoiseProfile", "name": "Handheld" } ] })";

// Every effect as the scene editor sets it up; the level's start callbacks change the look.
const char* kScene = R"({ "format": "trackside-scene/1", "assets": ["assets.json"], "objects": [
  { "name": "Look", "components": [ { "type": "RenderSettings" } ] },
  { "id": "ground", "name": "Ground", "components": [ { "type": "MeshRenderer", "fields": { "material": "@Grass" } } ] },
  { "name": "Surfaces", "components": [ { "type": "SurfaceLookController", "fields": { "ground": "#ground:MeshRenderer" } } ] },
  { "id": "winter", "name": "WinterLook", "components": [
      { "type": "SurfaceLookOverride", "fields": { "overrideGround": true, "enableGround": true, "groundMat": "@Snow",
                                                   "overrideSkyBox": true, "skyMat": "@NightSky" } },
      { "type": "SurfaceMatChange", "fields": { "material": "@Snow", "mesh": "#ground:MeshRenderer" } } ] },
  { "name": "LevelStart", "components": [ { "type": "OnEnableEvent", "fields": { "toDo": [
      { "target": "#winter:SurfaceLookOverride", "method": "ChangeLook" } ] } } ] },
  { "id": "goal", "name": "Goal", "position": [40, 0, 0], "components": [ { "type": "InstantiationPoint" } ] },
  { "id": "arrow", "name": "Arrow", "components": [
      { "type": "ArrowLookAt", "fields": { "Target": "#goal", "smooth": false, "damping": 3 } },
      { "type": "MeshRenderer" } ] },
  { "id": "cam", "name": "GoalCam", "components": [
      { "type": "VirtualCamera", "fields": { "priority": 200 } },
      { "type": "Deprioritize", "fields": { "delayTime": 1.5 } },
      { "type": "CameraNoiseEnabler", "fields": { "settings": "@Handheld" } } ] },
  { "id": "dolly", "name": "Dolly" },
  { "name": "ArrivalCamera", "components": [ { "type": "ModificationCameraPreview", "fields": {
      "dollyPosition": "#dolly", "virtualCamera": "#cam:VirtualCamera", "offset": [0, 2, -6] } } ] },
  { "id": "label", "name": "Intro", "components": [ { "type": "Text" },
      { "type": "TweenTextSequence", "fields": { "toShow": ["Drive"], "toAnimateText": "#label:Text",
                                                 "multiplier": 0.05, "delayBetween": 1,
                                                 "onCompleteSequence": [ { "target": "#cam:CameraNoiseEnabler", "method": "StartNoise" } ] } } ] },
  { "name": "Carousel", "components": [ { "type": "Image" },
      { "type": "SpriteChangeTween", "fields": { "image": "Carousel:Image", "allSprites": ["truck", "crane"], "randomOrder": true } } ] },
  { "name": "Button", "components": [ { "type": "Image" }, { "type": "Animator" },
      { "type": "toggle_color", "fields": { "color1": [1, 0, 0], "color2": [0, 1, 0, 1], "modifyColor": false } } ] },
  { "name": "Sky", "components": [ { "type": "SkyRotate", "fields": { "speed": 2 } }, { "type": "WindRotate" } ] },
  { "name": "Sign", "components": [ { "type": "LookAtCameraBehaviour", "fields": { "cameraLookAt": "#cam" } },
                                    { "type": "SimpleLookAt", "fields": { "lookAtTarget": "#goal" } },
                                    { "type": "fixedPosition", "fields": { "toFollowObject": "#dolly" } },
                                    { "type": "TransformUtil" } ] },
  { "name": "MainCamera", "components": [ { "type": "Camera" },
      { "type": "BannerCameraAdjustment", "fields": { "thisCamera": "MainCamera:Camera", "rect": [0, 0, 1, 0.85] } } ] } ] })";

TEST(PresentationSceneTest, EveryEffectLoadsFromTheSceneAndRunsFromCallbacks) {
    InstalledPrefs prefs;
    TempDir dir;
    // The scene lists "assets.json" by bare name, so both texts go into the same folder under
    // these names, and before the scene is loaded.
    WriteFile(dir / "assets.json", kAssets);
    // The scene text refers to things in several ways: "@Snow" is an asset, "#goal" an object by
    // its id, "#ground:MeshRenderer" a component on such an object, and "Carousel:Image" a
    // component by object name.
    WriteFile(dir / "scene.json", kScene);
    engine::World world;
    world.LoadSceneNow(dir / "scene.json");
    // Long enough for the slowest effect checked below. The priority drops after 1.5 s, and the
    // text needs about 5 x 0.05 = 0.25 s for "Drive" plus a pause of 1 s before its completion
    // callback.
    RunFor(world, 3.0);

    auto* ground = world.FindByPath("Ground")->GetComponent<engine::MeshRenderer>();
    // The ground is loaded with Grass. Snow arrives through LevelStart, whose enable event calls
    // ChangeLook on the winter object.
    EXPECT_EQ(ground->material->GetName(), "Snow");
    auto* look = world.FindFirstObjectOfType<engine::RenderSettings>();
    // An ASSERT, because the next line goes through the pointer and a null one would crash the
    // test instead of failing it.
    ASSERT_NE(look->skybox.Get(), nullptr);
    EXPECT_EQ(look->skybox->GetName(), "NightSky");
    auto* cam = world.FindByPath("GoalCam")->GetComponent<vcam::VirtualCamera>();
    EXPECT_EQ(cam->Priority(), 0);
    ASSERT_NE(cam->noise.profile.Get(), nullptr);  // the typewriter finished and started the shake
    // The goal stands at x 40, a squared distance of 1600, and smooth is off, so the arrow points
    // straight along +x.
    EXPECT_NEAR(world.FindByPath("Arrow")->transform().forward().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace trackside::test
