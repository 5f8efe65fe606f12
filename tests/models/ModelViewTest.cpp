#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "models/ModelMesh.h"
#include "models/ModelView.h"
#include "tests/support/TestSupport.h"

namespace trackside::models {
namespace {

// A scene beside its models folder, as content/scenes and content/models lie.
class ModelViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteFile(dir / "models/axle.json", R"({"format": "trackside-model/1",
          "bounds": [[-1, 0, -0.5], [1, 1, 0.5]], "wheelRadius": 0.5,
          "parts": [{"shape": "cylinder", "size": [1, 2, 1], "rotation": [0, 0, 90],
                     "position": [0, 0.5, 0], "turn": "wheel"}]})");
        test::WriteFile(dir / "scenes/scene.json", R"({"format": "trackside-scene/1", "objects": [
          {"id": "a", "name": "A", "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Generated"}},
            {"type": "ModelView", "fields": {"model": "axle"}}]},
          {"id": "b", "name": "B", "components": [{"type": "ModelView", "fields": {"model": "axle"}}]},
          {"id": "ghost", "name": "Ghost", "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Generated"}},
            {"type": "ModelView", "fields": {"model": "no-such-model"}}]}]})");
        world.LoadSceneNow(dir / "scenes/scene.json");
        world.Frame(1.0 / 60.0);
    }
    ModelView& View(const char* id) { return *world.FindById(id)->GetComponent<ModelView>(); }

    test::TempDir dir;
    engine::LogCapture log;
    engine::World world;
};

// Objects showing one model share its one mesh; wheels turn by the distance moved forward
// over the wheel radius, and back when the object backs.
TEST_F(ModelViewTest, SharesTheMeshAndTurnsTheWheelsWithTheDistance) {
    ASSERT_NE(View("a").Mesh(), nullptr);
    EXPECT_EQ(View("a").SharedMesh(), View("b").SharedMesh());
    EXPECT_EQ(View("a").RenderMesh().positions.size(), View("a").Mesh()->positions.size());

    engine::Transform& t = world.FindById("a")->transform();
    t.SetPosition({0, 0, 0.75f});
    world.Frame(1.0 / 60.0);
    EXPECT_NEAR(View("a").TurnAngle(), 1.5f, 1e-4f);
    t.SetPosition({0.4f, 0, 0.5f});  // backing 0.25 m; the sideways 0.4 m turns nothing
    world.Frame(1.0 / 60.0);
    EXPECT_NEAR(View("a").TurnAngle(), 1.0f, 1e-4f);
    EXPECT_EQ(View("b").TurnAngle(), 0.0f);
}

// A model that does not load leaves its object blank and says so once, naming the file.
TEST_F(ModelViewTest, AMissingModelShowsNothingAndSaysSoOnce) {
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60.0);
    EXPECT_EQ(View("ghost").Mesh(), nullptr);
    EXPECT_TRUE(View("ghost").RenderMesh().positions.empty());
    EXPECT_EQ(View("ghost").MeshVersion(), 0u);
    EXPECT_EQ(log.Count("no-such-model.json"), 1);
}

// A lamp's glowing parts light up when the scene is dark, one glow for each copy of the part
// where that copy sits; by day, and for a model without them, nothing is added.
TEST(ModelViewLampsTest, GlowingPartsLightUpOnlyInADarkScene) {
    struct Case {
        const char* ambient;
        int glows;
    };
    for (const Case c : {Case{"[0.14, 0.16, 0.26, 1]", 2}, Case{"[0.42, 0.45, 0.5, 1]", 0}}) {
        SCOPED_TRACE(c.ambient);
        test::TempDir dir;
        test::WriteFile(dir / "models/lamp.json", R"({"format": "trackside-model/1",
          "bounds": [[-1.2, 0, -0.2], [1.2, 3.2, 0.2]],
          "parts": [{"shape": "box", "size": [0.2, 3, 0.2], "position": [0, 1.5, 0]},
                    {"shape": "sphere", "size": [0.4, 0.4, 0.4], "position": [1, 3, 0],
                     "mirror": true, "color": [1, 0.9, 0.6], "glow": true}]})");
        test::WriteFile(dir / "scenes/scene.json",
                        std::string(R"({"format": "trackside-scene/1", "objects": [
          {"name": "Look", "components": [{"type": "RenderSettings", "fields": {"ambientColor": )") +
                            c.ambient + R"(}}]},
          {"id": "lamp", "name": "Lamp", "position": [5, 0, 0], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Generated"}},
            {"type": "ModelView", "fields": {"model": "lamp"}}]}]})");
        engine::World world;
        world.LoadSceneNow(dir / "scenes/scene.json");
        world.Frame(1.0 / 60.0);
        const engine::Transform& lamp = world.FindById("lamp")->transform();
        ASSERT_EQ(lamp.childCount(), c.glows);
        for (int i = 0; i < c.glows; ++i) {
            const engine::Transform& glow = *lamp.GetChild(i);
            EXPECT_NE(glow.gameObject().GetComponent<engine::LensFlare>(), nullptr);
            EXPECT_FLOAT_EQ(std::abs(glow.position().x - 5.0f), 1.0f);
            EXPECT_FLOAT_EQ(glow.position().y, 3.0f);
        }
    }
}

}  // namespace
}  // namespace trackside::models
