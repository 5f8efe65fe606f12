/*
 * Loads a small scene from JSON and checks that colliders and rigidbodies on game objects turn
 * physics results into messages on behaviours. The scene has a trigger gate, a kinematic cart that
 * tests move through it, and a dynamic ball above a ground box. Tests change transforms or
 * component fields, run frames so that physics picks the changes up, then read the counts kept by
 * ContactProbe.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

// Counts the physics messages its object receives.
class ContactProbe final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ContactProbe)
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        lastOther = other.GetName();
    }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    void OnCollisionEnter(const engine::Collision& c) override {
        ++hits;
        contacts = c.contacts.size();
        // contactY keeps its old value when a collision arrives without contacts.
        if (!c.contacts.empty()) contactY = c.contacts[0].point.y;
    }
    int enters = 0, exits = 0, hits = 0;
    size_t contacts = 0;
    float contactY = 0.0f;
    std::string lastOther;
};

TRACKSIDE_TYPE(ContactProbe, engine::Behaviour) {}

namespace {

// Sizes are full extents. The gate spans z 9.5 to 10.5 and y -2 to 2, the cart is 2 long in z, and
// the ground's top lies at y = 0. The gate carries two probes, so a test can see that both get
// each message.
const char* kScene = R"({"format":"trackside-scene/1","objects":[
  {"id":"gate","name":"Gate","position":[0,0,10],"components":[
      {"type":"BoxCollider","fields":{"isTrigger":true,"size":[4,4,1]}},
      {"type":"ContactProbe"},{"type":"ContactProbe"}]},
  {"id":"cart","name":"Cart","position":[0,0,0],"components":[
      {"type":"Rigidbody","fields":{"isKinematic":true}},
      {"type":"BoxCollider","fields":{"size":[1,1,2]}},
      {"type":"ContactProbe"}]},
  {"id":"ground","name":"Ground","position":[0,-0.5,30],"components":[
      {"type":"BoxCollider","fields":{"size":[10,1,10]}}]},
  {"id":"ball","name":"Ball","position":[0,3,30],"components":[
      {"type":"Rigidbody","fields":{"mass":2}},
      {"type":"SphereCollider","fields":{"radius":0.5}},
      {"type":"ContactProbe"}]}
]})";

class PhysicsComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(dir / "scene.json", kScene);
        world.LoadSceneNow(dir / "scene.json");
    }
    void Run(int frames) {
        // 0.02 s per frame, the length of one fixed step.
        for (int i = 0; i < frames; ++i) world.Frame(0.02);
    }
    engine::GameObject& Obj(const char* id) { return ObjectById(world, id); }
    // Declared before world, so the directory is destroyed after it.
    TempDir dir;
    engine::World world;
};

// A trigger put onto a moving body travels with it (a load lifted onto a machine's tool);
// moved within the body or resized by its field, it is where and as big as it now is.
TEST_F(PhysicsComponentsTest, AColliderParentedOntoABodyRidesWithItAndFollowsItsOwnMovesAndSize) {
    engine::GameObject& load = world.CreateObject("Load");
    // Starts far from the cart and the gate, so these first frames bring no contact with either.
    load.transform().SetPosition({0, 0, -20});
    auto& trigger = load.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.2f, 0.2f, 0.2f};
    Run(2);
    // Passing false keeps the local pose, which would leave the load 20 m behind the cart; the
    // next line brings it to the cart's origin.
    load.transform().SetParent(&Obj("cart").transform(), false);
    load.transform().SetLocalPosition({0, 0, 0});
    auto& cart = Obj("cart").transform();
    // Moves the cart 0.5 m per frame until it reaches the given z. The small load overlaps the
    // gate only within 0.6 m of z = 10, so it is caught at 9.5, 10 and 10.5; much larger steps
    // could jump over it.
    const auto drive = [&](float to) {
        while (cart.position().z < to) {
            cart.SetPosition(cart.position() + glm::vec3(0, 0, 0.5f));
            world.Frame(0.02);
        }
    };
    drive(14.0f);
    auto* gate = Obj("gate").GetComponent<ContactProbe>();
    EXPECT_EQ(gate->enters, 2);  // the cart and the load on it
    EXPECT_EQ(gate->exits, 2);

    // Lifted 6 m within the cart, it passes over the gate; grown 20 m tall it reaches down.
    load.transform().SetLocalPosition({0, 6, 0});
    // The cart left the gate before this jump, and the jump back across it adds no enter to the
    // counts below.
    cart.SetPosition({0, 0, 0});
    drive(14.0f);
    EXPECT_EQ(gate->enters, 3) << "the cart only, not the lifted load";
    // Centred at y = 6, the load now reaches from -4 to 16 and so overlaps the gate's height.
    trigger.size = {0.2f, 20.0f, 0.2f};
    cart.SetPosition({0, 0, 0});
    drive(14.0f);
    EXPECT_EQ(gate->enters, 5) << "the cart again and the tall load";
}

TEST_F(PhysicsComponentsTest, AKinematicBodyMovedByItsTransformEntersAndLeavesATriggerOnce) {
    Run(2);
    auto& cart = Obj("cart").transform();
    // 40 moves of 0.5 m end at z = 20, beyond the gate but short of the ground box, which starts
    // at z = 25.
    for (int i = 0; i < 40; ++i) {
        cart.SetPosition(cart.position() + glm::vec3(0, 0, 0.5f));
        world.Frame(0.02);
    }
    auto gate = Obj("gate").GetComponents<ContactProbe>();
    ASSERT_EQ(gate.size(), 2u);
    for (ContactProbe* p : gate) {  // every behaviour on the object hears it
        EXPECT_EQ(p->enters, 1);
        EXPECT_EQ(p->exits, 1);
        EXPECT_EQ(p->lastOther, "Cart");
    }
    // The cart's probe counts one enter for the gate's collider, even though the gate has two
    // probes.
    EXPECT_EQ(Obj("cart").GetComponent<ContactProbe>()->enters, 1);
}

TEST_F(PhysicsComponentsTest, ADynamicBodyFallsOntoGroundAndReportsTheContact) {
    // Two seconds; the ball needs about 0.7 s to fall the 2.5 m to the ground, and the rest shows
    // that lying there sends no second hit.
    Run(100);
    auto& ball = Obj("ball");
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    auto* probe = ball.GetComponent<ContactProbe>();
    EXPECT_EQ(probe->hits, 1);
    EXPECT_GE(probe->contacts, 1u);
    EXPECT_NEAR(probe->contactY, 0.0f,
                0.1f);  // on the ground's top face, give or take the step's overlap
}

TEST_F(PhysicsComponentsTest, DisablingAColliderInsideATriggerSendsTheExit) {
    // Puts the cart in the middle of the gate, so the exit below can come only from switching the
    // collider off.
    Obj("cart").transform().SetPosition({0, 0, 10});
    Run(2);
    auto* gate = Obj("gate").GetComponent<ContactProbe>();
    EXPECT_EQ(gate->enters, 1);
    Obj("cart").GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Run(2);
    EXPECT_EQ(gate->exits, 1);
}

TEST_F(PhysicsComponentsTest, IgnoredPairsNamedBeforeRegistrationNeverMeet) {
    auto* gateBox = Obj("gate").GetComponent<engine::BoxCollider>();
    auto* cartBox = Obj("cart").GetComponent<engine::BoxCollider>();
    cartBox->SetEnabled(false);
    // The pair is named while the cart's box is disabled, and must still hold once the box is
    // enabled again.
    engine::Physics::IgnoreCollision(gateBox, cartBox);
    cartBox->SetEnabled(true);
    Obj("cart").transform().SetPosition({0, 0, 10});
    Run(3);
    EXPECT_EQ(Obj("gate").GetComponent<ContactProbe>()->enters, 0);
}

TEST_F(PhysicsComponentsTest, RaycastsNameTheColliderComponent) {
    Run(1);
    // The last argument leaves triggers out. The cart's rear face is at z = -1, 4 m from the
    // origin of the ray.
    auto hit = engine::Physics::Raycast({0, 0, -5}, {0, 0, 1}, 100.0f, engine::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, Obj("cart").GetComponent<engine::BoxCollider>());
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    // By default triggers are hit too: coming from z = 15, the ray meets the gate at 10.5 before
    // the cart.
    auto withTriggers = engine::Physics::Raycast({0, 0, 15}, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider, Obj("gate").GetComponent<engine::BoxCollider>());
}

}  // namespace
}  // namespace trackside::test
