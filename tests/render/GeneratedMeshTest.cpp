// Meshes from generators on the renderer's object, drawn one by one and merged when static,
// uploaded again when their version changes. Needs a display (see OnDisplay.h).
#include <gtest/gtest.h>

#include <vector>

#include "app/Window.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MeshSource.h"
#include "render/Renderer.h"
#include "tests/render/OnDisplay.h"

namespace trackside::test {
namespace {

// A square facing -Z, 4 m across, in world space, centred at `centre`.
class SquareGenerator final : public engine::Component, public engine::MeshSource {
    TRACKSIDE_REFLECTED(SquareGenerator)
public:
    std::uint64_t MeshVersion() override { return version; }
    engine::MeshView RenderMesh() override {
        positions = {centre + glm::vec3(-2, -2, 0), centre + glm::vec3(-2, 2, 0), centre + glm::vec3(2, 2, 0),
                     centre + glm::vec3(2, -2, 0)};
        engine::MeshView v;
        v.positions = positions;
        v.indices = indices;
        v.worldSpace = true;
        return v;
    }
    glm::vec3 centre{0.0f};
    std::uint64_t version = 1;
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};

private:
    std::vector<glm::vec3> positions;
};

TRACKSIDE_TYPE(SquareGenerator, engine::Component) {}

class GeneratedMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnDisplay()) return;
        std::string why;
        window = app::Window::Open("generated", {160, 90}, why);
        ASSERT_NE(window, nullptr) << why;
        renderer = std::make_unique<render::Renderer>();
        engine::GameObject& camera = world.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -6});
        camera.AddComponent<engine::Camera>();
        red.color = {1, 0, 0, 1};
    }
    // The colour at the middle of the picture after a frame.
    glm::vec3 Middle() {
        const glm::ivec2 size = window->DrawableSize();
        renderer->Draw(world, size);
        renderer->ReadPixels(size, pixels);
        const size_t i = (static_cast<size_t>(size.y / 2) * static_cast<size_t>(size.x) + static_cast<size_t>(size.x / 2)) * 4;
        return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    static bool Red(glm::vec3 c) { return c.r > 0.4f && c.g < 0.15f && c.b < 0.15f; }

    engine::World world;
    std::unique_ptr<app::Window> window;
    std::unique_ptr<render::Renderer> renderer;
    engine::Material red;
    std::vector<std::uint8_t> pixels;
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
    generator.version = 2;
    EXPECT_FALSE(Red(Middle()));

    mesh.isStatic = true;
    generator.centre = {0, 0, 0};
    generator.version = 3;
    EXPECT_TRUE(Red(Middle()));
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
    generator.indices = {0, 1, 9};
    broken.AddComponent<engine::MeshRenderer>().mesh = engine::MeshShape::Generated;
    for (bool still : {false, true}) {
        orphan.isStatic = still;
        broken.GetComponent<engine::MeshRenderer>()->isStatic = still;
        EXPECT_FALSE(Red(Middle()));
        Middle();
    }
    EXPECT_EQ(log.Count("MeshRenderer on Lonely draws nothing: its mesh is Generated but no mesh generator is on the object"), 1);
    EXPECT_EQ(log.Count("MeshRenderer on Broken draws nothing: its generated mesh is broken: an index beyond the 4 positions"), 1);
}

}  // namespace
}  // namespace trackside::test
