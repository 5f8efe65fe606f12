// Meshes from generators on the renderer's object, drawn one by one and merged when static,
// uploaded again when their version changes. Needs a display (see OnDisplay.h).
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MeshSource.h"
#include "render/StaticBatches.h"
#include "tests/render/OnDisplay.h"

namespace trackside::test {
namespace {

// A square facing -Z, 4 m across, in world space, centred at `centre`.
class SquareGenerator final : public engine::Component, public engine::MeshSource {
    // MeshVersion and RenderMesh are the two calls the renderer draws this from. The tests change
    // `centre`, `indices` and `version` by hand, so they can move the shape without announcing it,
    // or announce it without moving it.
    TRACKSIDE_REFLECTED(SquareGenerator)
  public:
    std::uint64_t MeshVersion() override { return version; }
    // Works the corners out afresh from `centre` at each call, whatever `version` says. A new
    // centre therefore shows only once the renderer asks again.
    engine::MeshView RenderMesh() override {
        positions = {centre + glm::vec3(-2, -2, 0), centre + glm::vec3(-2, 2, 0),
                     centre + glm::vec3(2, 2, 0), centre + glm::vec3(2, -2, 0)};
        engine::MeshView v;
        v.positions = positions;
        v.indices = indices;
        v.worldSpace = true;
        return v;
    }
    glm::vec3 centre{0.0f};
    std::uint64_t version = 1;
    // Two triangles sharing the diagonal from corner 0 to corner 2. With four corners, valid
    // indices run from 0 to 3.
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};

  private:
    std::vector<glm::vec3> positions;
};

TRACKSIDE_TYPE(SquareGenerator, engine::Component) {}

class GeneratedMeshTest : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Without a display the base SetUp has made no window or renderer, and the test body only
        // starts itself again under one, so no scene is needed.
        if (!OnDisplay()) return;
        engine::GameObject& camera = world.CreateObject("Camera");
        camera.transform().SetPosition({0, 0, -6});
        camera.AddComponent<engine::Camera>();
        red.color = {1, 0, 0, 1};
    }
    // MeshRenderers are given a pointer to this, so it has to outlive the frames they are drawn
    // in.
    engine::Material red;
};

TEST_F(GeneratedMeshTest, AGeneratorsMeshIsDrawnAndFollowsItsVersionMovingOrStill) {
    if (!OnDisplay()) return RunOnDisplay();
    engine::GameObject& track = world.CreateObject("Track");
    auto& generator = track.AddComponent<SquareGenerator>();
    auto& mesh = track.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::MeshShape::Generated;
    mesh.material = &red;
    EXPECT_TRUE(Red(Middle()));

    // Moved without a new version: the uploaded mesh stays.
    generator.centre = {10, 0, 0};
    EXPECT_TRUE(Red(Middle()));
    // The square now spans x from 8 to 12, clear of the middle, and the new version makes the next
    // draw fetch it.
    generator.version = 2;
    EXPECT_FALSE(Red(Middle()));

    // From here the same object goes through the static batches. The centre and the version change
    // together, so the square is back in the middle.
    mesh.isStatic = true;
    generator.centre = {0, 0, 0};
    generator.version = 3;
    EXPECT_TRUE(Red(Middle()));
    // Read after a draw, so the build for version 3 is already counted. An unchanged frame must
    // add nothing, and version 4 must add exactly one rebuild although the corners are the same:
    // the version decides, not the content.
    const int rebuilds = renderer->staticBatches().rebuildCount();
    Middle();
    EXPECT_EQ(renderer->staticBatches().rebuildCount(), rebuilds);
    generator.version = 4;
    Middle();
    EXPECT_EQ(renderer->staticBatches().rebuildCount(), rebuilds + 1);
}

TEST_F(GeneratedMeshTest, MissingAndBrokenMeshesDrawNothingAndAreSaidOnce) {
    if (!OnDisplay()) return RunOnDisplay();
    engine::LogCapture log;
    engine::GameObject& lonely = world.CreateObject("Lonely");
    auto& orphan = lonely.AddComponent<engine::MeshRenderer>();
    orphan.mesh = engine::MeshShape::Generated;
    engine::GameObject& broken = world.CreateObject("Broken");
    auto& generator = broken.AddComponent<SquareGenerator>();
    // One whole triangle, but its last index, 9, is past the four corners.
    generator.indices = {0, 1, 9};
    broken.AddComponent<engine::MeshRenderer>().mesh = engine::MeshShape::Generated;
    // Two frames drawn one by one, then two as static. Each message is still expected once over
    // the four frames, so neither a new frame nor the switch may repeat it.
    for (bool still : {false, true}) {
        orphan.isStatic = still;
        broken.GetComponent<engine::MeshRenderer>()->isStatic = still;
        EXPECT_FALSE(Red(Middle()));
        Middle();
    }
    EXPECT_EQ(log.Count("MeshRenderer on Lonely draws nothing: its mesh is Generated but no mesh "
                        "generator is on the object"),
              1);
    EXPECT_EQ(log.Count("MeshRenderer on Broken draws nothing: its generated mesh is broken: an "
                        "index beyond the 4 positions"),
              1);
}

}  // namespace
}  // namespace trackside::test
