// Static scenery merged by squares of ground: a mesh larger than a square is cut into squares
// that the camera can skip, each with its coarser far copy when its generator allows one.
// Needs a display (see OnDisplay.h).
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MeshSource.h"
#include "render/StaticBatches.h"
#include "tests/render/OnDisplay.h"

namespace trackside::test {
namespace {

// A flat ground `size` metres square from the origin, a grid of 4 m steps, in world space.
class GroundGenerator final : public engine::Component, public engine::MeshSource {
    TRACKSIDE_REFLECTED(GroundGenerator)
  public:
    std::uint64_t MeshVersion() override { return 1; }
    engine::MeshView RenderMesh() override {
        positions.clear();
        indices.clear();
        const int n = static_cast<int>(size / 4.0f) + 1;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const float x = 4.0f * static_cast<float>(i), z = 4.0f * static_cast<float>(j);
                positions.emplace_back(x, 0.0f, z);
            }
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                const auto a = static_cast<std::uint32_t>(j * n + i);
                const auto b = a + 1, c = a + static_cast<std::uint32_t>(n), d = c + 1;
                indices.insert(indices.end(), {a, c, d, a, d, b});
            }
        engine::MeshView v;
        v.positions = positions;
        v.indices = indices;
        v.worldSpace = true;
        return v;
    }
    float FarDetail() const override { return farDetail; }
    float size = 384.0f;
    float farDetail = 0.0f;

  private:
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
};

TRACKSIDE_TYPE(GroundGenerator, engine::Component) {}

class StaticBatchesTest : public DisplayTest {};

TEST_F(StaticBatchesTest, AGroundLargerThanASquareIsCutIntoSquaresWithTheirFarCopies) {
    if (!OnDisplay()) return RunOnDisplay();
    world.CreateObject("Camera").AddComponent<engine::Camera>();
    engine::GameObject& object = world.CreateObject("Ground");
    auto& ground = object.AddComponent<GroundGenerator>();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::MeshShape::Generated;
    renderer.isStatic = true;
    // With and without detail to lose far away.
    for (const float detail : {0.0f, 12.0f}) {
        SCOPED_TRACE(detail);
        ground.farDetail = detail;
        object.SetActive(false);
        this->renderer->Draw(world, window->DrawableSize());
        object.SetActive(true);
        this->renderer->Draw(world, window->DrawableSize());
        const auto& batches = this->renderer->staticBatches().batches();
        // 384 m square: four squares of 96 m each way.
        ASSERT_EQ(batches.size(), 16u);
        int triangles = 0;
        for (const auto& b : batches) {
            triangles += b.mesh.indexCount() / 3;
            EXPECT_LT(b.mesh.bounds().radius, 75.0f);
            EXPECT_FALSE(b.castShadows) << "a mesh as large as the ground casts no shadow";
            if (detail == 0.0f) {
                EXPECT_TRUE(b.far.empty());
                continue;
            }
            EXPECT_LT(b.far.indexCount(), b.mesh.indexCount() / 2);
            // The far square keeps its border, where it meets its neighbours: it covers the
            // same ground.
            EXPECT_EQ(b.far.bounds().centre, b.mesh.bounds().centre);
            EXPECT_EQ(b.far.bounds().radius, b.mesh.bounds().radius);
        }
        EXPECT_EQ(triangles, 96 * 96 * 2);
    }
}

}  // namespace
}  // namespace trackside::test
