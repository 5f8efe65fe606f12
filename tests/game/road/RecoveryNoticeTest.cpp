// The notice of a vehicle put back on its wheels: shown when the player's car is righted,
// hidden again after its time, and not shown for what happened before a car became the
// player's.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/road/RecoveryNotice.h"
#include "tests/vehicle/VehicleFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

void TurnOver(vehicle::CarController& car) {
    const glm::vec3 at = car.transform().position();
    car.transform().SetPositionAndRotation(at + glm::vec3(0.0f, 1.0f, 0.0f),
                                           engine::EulerToQuat({0, 0, 180}));
}

TEST(RecoveryNoticeTest, ShownWhenThePlayersCarIsRightedUntilItsTimeIsUp) {
    engine::World world;
    vehicle::CarController& car = AddGroundAndCar(world);
    world.Service<vehicle::PlayerVehicle>().Register(car);
    auto& hud = world.CreateObject("CarHud");
    hud.SetActive(false);
    auto& message = world.CreateObject("Message", &hud.transform());
    auto& notice = hud.AddComponent<RecoveryNotice>();
    notice.notice = &message;
    hud.SetActive(true);
    EXPECT_FALSE(message.activeSelf()) << "hidden until needed";
    RunFor(world, 1.0f);

    TurnOver(car);
    RunFor(world, car.recoverDelay - 0.3f);
    EXPECT_FALSE(message.activeSelf());
    EXPECT_LT(car.transform().up().y, 0.0f) << "still on its roof";
    RunFor(world, 0.4f);
    EXPECT_GT(car.transform().up().y, 0.99f);
    EXPECT_TRUE(message.activeSelf());
    RunFor(world, notice.showTime - 0.4f);
    EXPECT_TRUE(message.activeSelf());
    RunFor(world, 0.4f);
    EXPECT_FALSE(message.activeSelf());

    // Righted while another car was the player's: nothing to tell when it becomes theirs.
    vehicle::CarController& other = AddCar(world, "Other", glm::vec3(10.0f, 0.6f, 0.0f));
    RunFor(world, 1.0f);
    TurnOver(other);
    RunFor(world, other.recoverDelay + 0.2f);
    ASSERT_EQ(other.recoveries(), 1);
    world.Service<vehicle::PlayerVehicle>().Register(other);
    RunFor(world, 0.2f);
    EXPECT_FALSE(message.activeSelf());
}

TEST(RecoveryNoticeTest, WithoutANoticeSaysSoOnce) {
    engine::World world;
    engine::LogCapture log;
    world.CreateObject("CarHud").AddComponent<RecoveryNotice>();
    RunFor(world, 0.1f);
    EXPECT_EQ(log.Count("RecoveryNotice on CarHud has no notice; recoveries are not told"), 1);
}

}  // namespace
}  // namespace trackside::test
