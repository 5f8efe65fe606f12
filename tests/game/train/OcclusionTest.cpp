/*
 * Moves a camera with a trigger volume into a tree and out again, and follows the tree's material
 * from Bark to Transparent and back. The scene and its two materials are written to a temporary
 * directory, so the test needs no project assets. Each move is followed by one frame, in which the
 * overlap is noticed and the material changed.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/train/CameraOcclude.h"
#include "game/train/OccludeWhenPointed.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(OcclusionTest, SceneryInsideTheCameraVolumeTurnsSeeThroughOnceAndIsRestoredOnLeaving) {
    TempDir dir;
    WriteFile(
        dir / "a.json",
        R"({"format":"trackside-assets/1","assets":[{"type":"Material","name":"Transparent","fields":{"transparent":true}},{"type":"Material","name":"Bark"}]})");
    // The camera's box has sides of 2 and starts at the origin, ten units from the tree, so the
    // first frame finds no overlap. No object refers to the Transparent material; it is merely in
    // the listed assets.
    WriteFile(dir / "s.json", R"({"format":"trackside-scene/1","assets":["a.json"],"objects":[
      {"id":"tree","name":"Tree","position":[0,0,10],"components":[{"type":"MeshRenderer","fields":{"material":"@Bark"}},
        {"type":"BoxCollider"},{"type":"OccludeWhenPointed"}]},
      {"id":"cam","name":"CarCamera","components":[{"type":"Rigidbody","fields":{"isKinematic":true}},
        {"type":"BoxCollider","fields":{"isTrigger":true,"size":[2,2,2]}},{"type":"CameraOcclude"}]}]})");
    engine::World world;
    world.LoadSceneNow(dir / "s.json");
    world.Frame(0.02);
    auto* renderer = world.FindById("tree")->GetComponent<engine::MeshRenderer>();
    auto* occluder = world.FindById("tree")->GetComponent<OccludeWhenPointed>();
    auto& cam = world.FindById("cam")->transform();
    cam.SetPosition({0, 0, 10});
    world.Frame(0.02);
    EXPECT_TRUE(occluder->m_Switched);
    EXPECT_EQ(renderer->material->GetName(), "Transparent");
    EXPECT_FLOAT_EQ(occluder->_Timer, 0.1f);
    // A second switch could record Transparent as the material to restore. The Bark check at the
    // end would then fail.
    occluder->MakeTransparent();  // already see-through: not switched again
    EXPECT_EQ(renderer->material->GetName(), "Transparent");
    cam.SetPosition({0, 0, 30});
    world.Frame(0.02);
    EXPECT_FALSE(occluder->m_Switched);
    EXPECT_EQ(renderer->material->GetName(), "Bark");
}

}  // namespace
}  // namespace trackside::test
