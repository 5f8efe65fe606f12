// Heaps moved scoop by scoop: the dig and dump zones and the scoop mission over them, driven by
// a bucket that fills and empties as the digging machines' controllers do.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/Quil_Controller.h"
#include "game/construction/Quil_SegmentedMissionSequence.h"
#include "game/construction/SegmentedPickup.h"
#include "game/road/ShiftToCar.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {

// The scoop state of a digging machine, without the machine.
class BucketController final : public Quil_Controller {
    TRACKSIDE_REFLECTED(BucketController)
  public:
    using Quil_Controller::Inititate;
    // Initiating also starts the machine, so one call from the mission leaves the bucket ready to
    // work. The using-declaration above keeps base overloads of this name visible, which the
    // override would otherwise hide.
    void Inititate() override {
        Quil_Controller::Inititate();
        StartMachine();
    }
    // This flag is the whole state of the bucket: true from a dig until the next dump. The tests
    // read it to see whether a zone accepted the visit.
    void PickedUpSegmented() override { segmentedPicked = true; }
    void DroppedSegmented() override { segmentedPicked = false; }
};

TRACKSIDE_TYPE(BucketController, Quil_Controller) {}

namespace {

// Builds one digger, a dig zone and a dump zone of three steps each, and the mission that joins
// them. The zones lie 10 and more units away from the bucket's resting place, so the bucket
// touches a zone only when Scoop puts it there.
class ScoopMissionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        bucket = &Trigger("Bucket", kAway);
        bucket->SetTag("bucket");
        engine::GameObject& digger = world.CreateObject("Digger");
        digger.AddComponent<engine::Rigidbody>();
        digger.AddComponent<vehicle::CarController>();
        machine = &digger.AddComponent<BucketController>();
        dig = &Zone("Dig", SegmentedPickup::Type::Pickup, kDig, 3);
        dump = &Zone("Dump", SegmentedPickup::Type::Drop, kDump, 3);
        mission = &world.CreateObject("Mission").AddComponent<Quil_SegmentedMissionSequence>();
        // The mission's references are wired before the first frame runs, so its start-up finds
        // them set. The two frames at the end let the new components start before a test acts.
        mission->quil_Controller = machine;
        mission->excavatorObjPick = dig;
        mission->excavatorObjDrop = dump;
        mission->csCar = &digger.AddComponent<ShiftToCar>();
        mission->toDoOnCompleteSequence.AddListener([this] { ++completions; });
        Frames(2);
    }
    // A trigger box, made a trigger before the physics sees it.
    engine::GameObject& Trigger(const char* name, glm::vec3 at) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetActive(false);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        object.SetActive(true);
        return object;
    }
    // The heap model is a child of the zone and is the object that gets scaled. The trigger box
    // sits on the parent, so a shrinking heap does not shrink the area the bucket has to reach.
    SegmentedPickup& Zone(const char* name, SegmentedPickup::Type type, glm::vec3 at, int steps) {
        engine::GameObject& zone = Trigger(name, at);
        engine::GameObject& model =
            world.CreateObject(std::string(name) + "Model", &zone.transform());
        auto& pickup = zone.AddComponent<SegmentedPickup>();
        pickup.currentZone = type;
        pickup.tagOfClaw = "bucket";
        pickup.toScale = &model;
        pickup.scaleReductionSteps = steps;
        pickup.OnComplete.AddListener(
            [this, type] { ++(type == SegmentedPickup::Type::Pickup ? digDone : dumpDone); });
        return pickup;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    // The bucket dips into the zone and comes out again; the zone's tween has a second to run.
    void Scoop(glm::vec3 at) {
        // Two frames inside let the physics notice the bucket. It then leaves before the long
        // wait, so one call is one visit; 60 frames of 0.02 are 1.2 seconds.
        bucket->transform().SetPosition(at);
        Frames(2);
        bucket->transform().SetPosition(kAway);
        Frames(60);
    }
    float Height(SegmentedPickup& zone) { return zone.toScale->transform().localScale().y; }

    static constexpr glm::vec3 kDig{0, 0, 0};
    static constexpr glm::vec3 kDump{10, 0, 0};
    static constexpr glm::vec3 kAway{-20, 0, 0};
    // The world owns the objects and components behind the raw pointers below, so they stay valid
    // for the length of a test.
    engine::World world;
    engine::GameObject* bucket = nullptr;
    BucketController* machine = nullptr;
    SegmentedPickup* dig = nullptr;
    SegmentedPickup* dump = nullptr;
    Quil_SegmentedMissionSequence* mission = nullptr;
    int completions = 0, digDone = 0, dumpDone = 0;
};

// The bucket has the right tag and enters the dig zone, but InitiateSeq has not run, so the zone
// must neither shrink its heap nor fill the bucket.
TEST_F(ScoopMissionTest, ZonesIgnoreTheBucketUntilTheMissionHandsThemTheMachine) {
    Scoop(kDig);
    EXPECT_FLOAT_EQ(Height(*dig), 1.0f);
    EXPECT_FALSE(machine->segmentedPicked);
}

TEST_F(ScoopMissionTest, ThreeScoopsDugAndDumpedCompleteTheJobOnceAtTheThirdDump) {
    mission->InitiateSeq();
    Frames(1);
    EXPECT_TRUE(machine->isInitiated);
    // toPickup names the zone to visit next. It begins at the dig zone and moves to the dump zone
    // once the bucket is full.
    EXPECT_EQ(machine->toPickup.Get(), &dig->gameObject());
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(),
              machine->gameObject().GetComponent<vehicle::CarController>())
        << "the digger is driven from now on";

    Scoop(kDump);  // an empty bucket dumps nothing
    EXPECT_FLOAT_EQ(Height(*dump), 1.0f);

    // The dig steps are uneven: 0.5, 1 and 1.5 thirds, which add up to the whole heap. The heights
    // are therefore about 0.833, 0.5 and 0. The dump grows by even thirds to 1; its height of 1
    // before the first load does not count towards them.
    const float digHeights[] = {1.0f - 0.5f / 3, 1.0f - 0.5f / 3 - 1.0f / 3,
                                1.0f - 0.5f / 3 - 1.0f / 3 - 1.5f / 3};
    const float dumpHeights[] = {1.0f / 3, 2.0f / 3, 1.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Scoop(kDig);
        EXPECT_TRUE(machine->segmentedPicked);
        EXPECT_EQ(machine->toPickup.Get(), &dump->gameObject());
        EXPECT_NEAR(Height(*dig), digHeights[i], 1e-4f);
        Scoop(kDig);  // a full bucket takes no second scoop
        EXPECT_NEAR(Height(*dig), digHeights[i], 1e-4f);
        Scoop(kDump);
        EXPECT_FALSE(machine->segmentedPicked);
        EXPECT_NEAR(Height(*dump), dumpHeights[i], 1e-4f);
        // The third dig has already emptied the heap by this point, yet the job counts as complete
        // only when that last load is dumped.
        EXPECT_EQ(completions, i == 2 ? 1 : 0);
    }
    EXPECT_EQ(digDone, 1);
    EXPECT_EQ(dumpDone, 1);
    EXPECT_FALSE(machine->IsControlled()) << "the job ended";

    // The third dump left the bucket empty, so this dig is accepted. It raises the zone's
    // OnComplete once more, while the mission's own count stays at 1.
    Scoop(kDig);  // after the end the zones go on counting, the mission does not
    EXPECT_EQ(digDone, 2);
    EXPECT_EQ(completions, 1);
}

// Each scoop takes a larger slice (0.5 x share): from the fourth scoop on the slices add up to
// more than the heap, which then lies flat instead of growing upside down.
TEST_F(ScoopMissionTest, ADugAwayHeapLiesFlatAndNeverGoesBelowNothing) {
    SegmentedPickup& heap = Zone("Heap", SegmentedPickup::Type::Pickup, {0, 0, 30}, 4);
    heap.SetupController(machine);
    const float heights[] = {1.0f - 0.125f, 1.0f - 0.125f - 0.25f, 1.0f - 0.125f - 0.25f - 0.375f,
                             0.0f, 0.0f};
    for (float expected : heights) {
        Scoop({0, 0, 30});
        EXPECT_NEAR(Height(heap), expected, 1e-4f);
    }
}

}  // namespace
}  // namespace trackside::test
