/*
 * Loads small JSON scenes into an engine world and checks the spline components by what they do
 * there. The fixture writes the shared scene to a temporary directory, loads it and keeps a
 * pointer to the car's follower. Its tests may then change fields or transforms and run frames of
 * a sixtieth of a second before they read positions, events or meshes. The load tests build their
 * own worlds: one expects the load to throw, the other needs a follower without a spline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "spline/PathMeshComponent.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineMeshComponent.h"
#include "spline/SplineNodeComponent.h"
#include "spline/SplinePositionerComponent.h"
#include "tests/support/TestSupport.h"

namespace trackside::spline {
namespace {

// Two straight tracks along +Z meeting at a node: A from z 0 to 100 (its object stands at x 10),
// B from z 100 to 150. A car follows A from its middle; a marker stands a quarter along A.
const char* kScene = R"({"format":"trackside-scene/1","objects":[
  {"id":"a","name":"TrackA","position":[10,0,0],"components":[
    {"type":"SplineComponent","fields":{"type":"Linear","points":[
      {"position":[0,0,0]},{"position":[0,0,50],"size":2},{"position":[0,0,100]}]}},
    {"type":"PathMeshComponent","fields":{"width":2,"rowSpacing":10}},
    {"type":"SplineMeshComponent","fields":{"channels":[{"count":4,"mesh":{
      "positions":[[-0.5,0,0],[0.5,0,0],[-0.5,0,1],[0.5,0,1]],"indices":[0,2,1,1,2,3]}}]}}]},
  {"id":"node","name":"Junction","components":[{"type":"SplineNodeComponent","fields":{"connections":[
    {"spline":"#a:SplineComponent","pointIndex":2},{"spline":"#b:SplineComponent","pointIndex":0}]}}]},
  {"id":"b","name":"TrackB","components":[
    {"type":"SplineComponent","fields":{"type":"Linear","points":[{"position":[10,0,100]},{"position":[10,0,150]}]}}]},
  {"id":"car","name":"Car","components":[{"type":"SplineFollowerComponent","fields":{
    "spline":"#a:SplineComponent","followSpeed":30,"startPercent":0.5,"motionOffset":[1,2]}}]},
  {"id":"marker","name":"Marker","components":[{"type":"SplinePositionerComponent","fields":{
    "spline":"#a:SplineComponent","position":0.25}}]}
]})";

// The world owns what car points to, and it is destroyed before dir, because members go in reverse
// order.
class SplineComponentsTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests use car without
    // checking it.
    void SetUp() override {
        test::WriteFile(dir / "scene.json", kScene);
        world.LoadSceneNow(dir / "scene.json");
        car = world.FindById("car")->GetComponent<SplineFollowerComponent>();
        ASSERT_NE(car, nullptr);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just below a whole
    // number loses none: 1.0 / 60.0 gives one frame, 0.5 gives 30.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60.0);
    }
    glm::vec3 Position(const char* id) { return world.FindById(id)->transform().position(); }

    test::TempDir dir;
    engine::World world;
    SplineFollowerComponent* car = nullptr;
};

void ExpectNear(glm::vec3 got, glm::vec3 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// No frame runs first, so the load alone must place the objects. The car starts at 0.5 of 100
// units, and the track's x 10 plus the offset [1,2] gives (11, 2, 50). The marker has no offset.
TEST_F(SplineComponentsTest, ObjectsStandWhereTheirFieldsPutThemInWorldSpace) {
    // The motion offset goes along the track's right (+X) and up.
    ExpectNear(Position("car"), {11, 2, 50});
    ExpectNear(Position("marker"), {10, 0, 25});
    ExpectNear(world.FindById("car")->transform().forward(), {0, 0, 1});
    EXPECT_NEAR(world.FindById("a")->GetComponent<SplineComponent>()->GetSpline().Length(), 100.0,
                1e-6);
}

// At 30 units a second the first run goes from z 50 to 80, short of the junction at 100. The
// second would reach 110 but stops at 100, where the node must be told before the end.
TEST_F(SplineComponentsTest, FollowerMovesInTheUpdatesAndReportsTheNodeComponentThenTheEnd) {
    std::vector<std::string> told;
    car->nodesPassed().AddListener([&](std::span<const SplineNodeLink> passed) {
        for (const SplineNodeLink& link : passed)
            told.push_back("node " + SplineNodeComponent::Of(link.node)->GetName());
    });
    car->endReached().AddListener(
        [&](double percent) { told.push_back("end " + std::to_string(percent)); });
    // Counting starts after the load, so the first run's 60 frames must give exactly 60.
    int steps = 0;
    car->motionApplied().AddListener([&] { ++steps; });

    Run(1.0);
    ExpectNear(Position("car"), {11, 2, 80});
    EXPECT_EQ(steps, 60);
    EXPECT_TRUE(told.empty());
    Run(1.0);
    ExpectNear(Position("car"), {11, 2, 100});
    EXPECT_EQ(told, (std::vector<std::string>{"node Junction", "end 1.000000"}));
    EXPECT_EQ(car->Speed(), 30.0f);
}

// The fields are written without a setter, so the step itself has to correct them: -5 becomes 0
// and the car waits at z 50. Were -5 used with Backward, the car would gain 2.5 units and finish
// at 42.5, not 40.
TEST_F(SplineComponentsTest, FieldsWrittenFromOutsideTakeEffectAtTheNextStep) {
    car->followSpeed = -5.0f;  // as a scenario step would write it
    car->direction = SplineDirection::Backward;
    Run(0.5);
    EXPECT_EQ(car->followSpeed, 0.0f);
    car->followSpeed = 10.0f;
    Run(1.0);
    ExpectNear(Position("car"), {11, 2, 40});
}

// Speed 0 keeps z at 50, so the new x comes from the track alone: 20 plus the offset 1.
TEST_F(SplineComponentsTest, MovingATrackCarriesWhatStandsOnIt) {
    world.FindById("a")->transform().SetPosition({20, 0, 0});
    car->followSpeed = 0.0f;
    Run(1.0 / 60.0);
    ExpectNear(Position("car"), {21, 2, 50});
}

TEST_F(SplineComponentsTest, MeshesFollowTheSplineTheyLieOn) {
    auto* object = world.FindById("a");
    auto* path = object->GetComponent<PathMeshComponent>();
    auto* rails = object->GetComponent<SplineMeshComponent>();
    ASSERT_FALSE(path->Mesh().positions.empty());
    // Two vertices across every row, the strip as wide as width times the points' size.
    EXPECT_NEAR(glm::distance(path->Mesh().positions[0], path->Mesh().positions[1]), 2.0f, 1e-4f);
    // Whole triangles, and at least 24 indices: four copies of a mesh that has six.
    EXPECT_EQ(rails->Mesh().indices.size() % 3, 0u);
    EXPECT_GE(rails->Mesh().indices.size(), 4u * 6u);

    const glm::vec3 firstRow = path->Mesh().positions[0];
    auto* spline = object->GetComponent<SplineComponent>();
    spline->points[0].position.x = -4.0f;
    // Rebuild is called on the spline alone; the path mesh has to follow without a call of its
    // own.
    spline->Rebuild();
    EXPECT_NE(path->Mesh().positions[0], firstRow);

    rails->channels[0].count = 0;
    rails->Rebuild();
    EXPECT_TRUE(rails->Mesh().positions.empty());
}

// Each case puts one faulty component into a scene with a single object, so the expected pointers
// begin at /objects/0/components/0. The pointer must match exactly, while the reason need only
// contain the given text.
TEST(SplineComponentsLoad, BadFieldsFailTheLoadNamingThePlace) {
    struct Case {
        std::string component, pointer, reason;
    };
    const Case cases[] = {
        {R"({"type":"SplineComponent","fields":{"points":[{"position":[0,0,0]},{"nromal":[0,1,0]}]}})",
         "/objects/0/components/0/fields/points/1/nromal", "unknown field"},
        {R"({"type":"SplineFollowerComponent","fields":{"direction":"Sideways"}})",
         "/objects/0/components/0/fields/direction", "Forward"},
        {R"({"type":"SplineMeshComponent","fields":{"channels":[{"mesh":{"indices":[0,-1]}}]}})",
         "/objects/0/components/0/fields/channels/0/mesh/indices/1", "vertex index"},
        {R"({"type":"SplineNodeComponent","fields":{"connections":[{"spline":"#nowhere:SplineComponent"}]}})",
         "/objects/0/components/0/fields/connections/0/spline", "nowhere"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        test::WriteFile(dir / "bad.json",
                        R"({"format":"trackside-scene/1","objects":[{"name":"X","components":[)" +
                            c.component + "]}]}");
        engine::World world;
        try {
            world.LoadSceneNow(dir / "bad.json");
            ADD_FAILURE() << c.component << " loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(SplineComponentsLoad, AFollowerWithoutASplineStaysPutAndSaysSoOnce) {
    test::TempDir dir;
    test::WriteFile(dir / "scene.json", R"({"format":"trackside-scene/1","objects":[
      {"id":"car","name":"Car","position":[1,2,3],"components":[{"type":"SplineFollowerComponent","fields":{"followSpeed":5}}]},
      {"id":"node","name":"Lonely","components":[{"type":"SplineNodeComponent","fields":{"connections":[{"spline":null}]}}]}]})");
    engine::LogCapture log;
    engine::World world;
    world.LoadSceneNow(dir / "scene.json");
    // Thirty frames at speed 5 would carry a moving car 2.5 units, and a message per frame would
    // push the count far past 2.
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.FindById("car")->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(log.Count("has no spline"),
              2);  // the follower once, the node's empty connection once
}

}  // namespace
}  // namespace trackside::spline
