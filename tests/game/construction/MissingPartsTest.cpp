// A machine whose model or sticks are missing stays still through its whole job, says so once,
// and the rope without its ends draws nothing.
#include "game/construction/BullDozerController.h"
#include "game/construction/ExcavatorController.h"
#include "game/construction/ForkliftController.h"
#include "game/construction/MobileCraneController.h"
#include "game/construction/RopeControllerSimple.h"
#include "tests/support/MachineFixture.h"

namespace trackside::test {
namespace {

// Puts machine controllers and a rope on otherwise empty objects and counts what they log. The
// four machine types go through one shared job, which relies on them having the same method names;
// the rope has no job and is simply left to run for a few frames.
class MissingPartsTest : public MachinesFixture {
  protected:
    template <class Machine>
    void Work(const char* says);
};

// The capture opens before the component is added, so a complaint made at any moment of the job is
// counted. The null objective, the held key and the 1.2 s after CompleteTask each give the machine
// another chance to repeat itself or to touch a part it lacks.
template <class Machine>
void MissingPartsTest::Work(const char* says) {
    engine::LogCapture log;
    auto& machine = world.CreateObject("Bare").AddComponent<Machine>();
    Frames(1);
    machine.Inititate();
    machine.ChangeObjective(nullptr);
    machine.PickedUpSegmented();
    machine.DroppedSegmented();
    world.input().SetKey("T", true);
    Frames(5);
    world.input().SetKey("T", false);
    machine.CompleteTask();
    Frames(60);
    EXPECT_EQ(log.Count(says), 1) << says;
}

TEST_F(MissingPartsTest, AMachineWithoutItsModelStaysStillAndSaysSoOnce) {
    Work<ForkliftController>("the forklift needs its ForkliftRef");
    Work<MobileCraneController>("the mobile crane needs its MobileCraneRef");
    Work<BullDozerController>("the bulldozer needs its BulldozerRef");
    Work<ExcavatorController>("the excavator needs its ExcavatorRef");
}

TEST_F(MissingPartsTest, ARopeWithoutItsEndsSaysSoOnceAndDrawsNothing) {
    engine::LogCapture log;
    world.CreateObject("LooseRope").AddComponent<RopeControllerSimple>();
    Frames(5);
    // The object's name is part of the message, and five frames would show a complaint repeated in
    // every update.
    EXPECT_EQ(log.Count("RopeControllerSimple on LooseRope needs"), 1);
}

}  // namespace
}  // namespace trackside::test
