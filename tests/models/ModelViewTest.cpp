#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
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

}  // namespace
}  // namespace trackside::models
