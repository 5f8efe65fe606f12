// Loads, the tool's socket and drop points, moved by the crane's hook.
#include "engine/graphics/MeshRenderer.h"
#include "game/construction/CloseChildMeshDrop.h"
#include "game/construction/CranePickable.h"
#include "game/construction/HookPickup.h"
#include "tests/support/MachineFixture.h"

namespace trackside::test {
namespace {

using PickAndDropTest = CraneFixture;

// The load's own flags, its parent, the hook's flag and the tags of both sides are checked after
// each stop, since a pick or a drop has to change all of them together.
TEST_F(PickAndDropTest, ALoadIsHeldUntilItReachesAPlaceWithItsDestinationTag) {
    engine::LogCapture log;
    auto& load = Get<CranePickable>("load1");
    auto& hook = Get<HookPickup>("hook");
    HookTo(AtLoad(0));
    EXPECT_TRUE(load.hasPickedObject);
    EXPECT_TRUE(hook.isPickingSomething);
    EXPECT_EQ(load.transform().parent(), &Obj("hook").transform());
    EXPECT_EQ(Obj("hook").tag(), "Untagged") << "a full hook picks nothing else";
    EXPECT_FALSE(Get<engine::MeshRenderer>("load1").enabled()) << "the load's marker goes";

    // The hook is full here, so a drop would be possible, but the tag "otherDrop" does not match
    // the load's destination. Both the load and the place must stay as they were.
    HookTo({0, 1, -10});  // the wrong place: another tag
    EXPECT_TRUE(load.hasPickedObject);
    EXPECT_EQ(Obj("wrongPlace").tag(), "otherDrop");

    HookTo(AtDrop(0));
    EXPECT_FALSE(load.hasPickedObject);
    EXPECT_TRUE(load.completedOperation);
    EXPECT_FALSE(hook.isPickingSomething);
    EXPECT_EQ(load.transform().parent(), &Obj("drop1").transform());
    EXPECT_EQ(Obj("drop1").tag(), "Untagged") << "the drop point takes no further load";
    EXPECT_FALSE(Get<engine::MeshRenderer>("drop1Marker").enabled());
    EXPECT_EQ(Obj("hook").tag(), "craneHook") << "the empty hook has its tag back";
    EXPECT_EQ(log.Count("Load1 Dropped at Drop1"), 1);

    // The values are local to drop1, the load's parent by now: 0.2 up and a quarter turn about the
    // vertical.
    Frames(60);  // settled at its placement on the drop point
    EXPECT_NEAR(load.transform().localPosition().y, 0.2f, 1e-4f);
    EXPECT_NEAR(load.transform().localEulerAngles().y, 90.0f, 1e-2f);

    // The hook already stands at the drop point, so it is lifted by 5 and lowered again to make a
    // fresh approach with its tag restored.
    HookTo(AtDrop(0) + glm::vec3(0, 5, 0));
    HookTo(AtDrop(0));
    EXPECT_FALSE(hook.isPickingSomething) << "a delivered load is never picked again";
}

TEST_F(PickAndDropTest, AUsedDropPointAndAFullHookTakeNothing) {
    HookTo(AtLoad(0));
    HookTo(AtDrop(0));
    auto& second = Get<CranePickable>("load2");
    HookTo(AtLoad(6));
    // An assertion rather than an expectation, because the steps below mean nothing unless load2
    // hangs on the hook.
    ASSERT_TRUE(second.hasPickedObject);

    HookTo(AtDrop(0));  // drop 1 is used ("Untagged")
    EXPECT_TRUE(second.hasPickedObject);

    // load3 is free and within reach, so the load already carried is what prevents the pick.
    HookTo(AtLoad(-6));  // the hook is full
    EXPECT_FALSE(Get<CranePickable>("load3").hasPickedObject);
    EXPECT_EQ(second.transform().parent(), &Obj("hook").transform());

    HookTo(AtDrop(6));
    EXPECT_TRUE(second.completedOperation);
    HookTo(AtLoad(-6) + glm::vec3(0, 5, 0));
    HookTo(AtLoad(-6));
    EXPECT_TRUE(Get<CranePickable>("load3").hasPickedObject) << "the hook is free again at once";
}

}  // namespace
}  // namespace trackside::test
