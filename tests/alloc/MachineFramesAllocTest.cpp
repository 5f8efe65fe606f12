// A machine being worked must not touch the heap frame after frame: the truck crane winching its
// rope (redrawn as a line every frame) and luffing its boom, and the forklift running its forks
// up and down, with their sticks pushed by the keys.
#include <gtest/gtest.h>

#include "game/construction/ForkliftController.h"
#include "game/construction/MobileCraneController.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MachineFixture.h"

namespace trackside::test {
namespace {

class MachineFramesAllocTest : public MachinesFixture {
  protected:
    // Works the keys for a while unseen, then counts the allocations of the same work.
    long CountWhileWorking(const char* first, const char* second) {
        const long before = CountedAllocations();
        for (bool count : {false, true}) {
            SetCountingAllocations(count);
            for (const char* key : {first, second, first}) {
                world.input().SetKey(key, true);
                Frames(40);
                world.input().SetKey(key, false);
                Frames(1);
            }
            SetCountingAllocations(false);
        }
        return CountedAllocations() - before;
    }
};

TEST_F(MachineFramesAllocTest, AWorkingTruckCraneAndForkliftAllocateNothingPerFrame) {
    Get<MobileCraneController>("craneController").Inititate();
    EXPECT_EQ(CountWhileWorking("O", "I"), 0) << "winching the rope";
    EXPECT_EQ(CountWhileWorking("T", "G"), 0) << "luffing the boom";

    Get<ForkliftController>("forkliftController").Inititate();
    EXPECT_EQ(CountWhileWorking("T", "G"), 0) << "running the forks";
}

}  // namespace
}  // namespace trackside::test
