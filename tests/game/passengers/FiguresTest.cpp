/*
 * Checks the walking figures, the seats and icons that show who is aboard, and the stick that
 * turns a walker, all inside a StationScene stepped frame by frame. Spawn and Point set up a
 * figure and the points of its route, and the tests then advance the scene and read back
 * positions, clips, events and counts. Routes and listeners are attached before the next frame, so
 * nothing is missed. A figure removes itself at the end of its route, so references to it must not
 * be used after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Damping.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/construction/MobileInputController.h"
#include "game/passengers/CharacterMovement.h"
#include "game/passengers/SeatedPeopleController.h"
#include "game/passengers/TrainPassengerCanvas.h"
#include "tests/game/passengers/StationScene.h"

namespace trackside::test {
namespace {

// A figure of the game's template walking a route of the given points (world positions).
TrainPassengerAnimationController& Spawn(StationScene& s, const glm::vec3& at,
                                         std::vector<engine::Ptr<engine::Transform>> route) {
    // Uses the first template in the coach's list, which therefore must not be empty.
    const engine::Template& figureTemplate = *s.coach().allPassengersToSpawn.front();
    engine::GameObject* figure = s.world.Instantiate(figureTemplate);
    figure->transform().SetPosition(at);
    auto& walker = *figure->GetComponent<TrainPassengerAnimationController>();
    // The route is set after instantiation but before the figure's next frame. The points belong
    // to the world, and the figure only refers to them.
    walker.moveTowards = std::move(route);
    return walker;
}

engine::Transform& Point(StationScene& s, const glm::vec3& at) {
    engine::GameObject& p = s.world.CreateObject("RoutePoint");
    p.transform().SetPosition(at);
    return p.transform();
}

TEST(FiguresTest, FiguresWalkTheirRouteSwingingTheirLegsTellTheDoorAndTheEndAndRemoveThemselves) {
    StationScene s;
    const glm::vec3 start{20.0f, 0.0f, 0.0f};
    engine::Transform& door = Point(s, start + glm::vec3(0, 0, 4));
    engine::Transform& seat = Point(s, start + glm::vec3(3, 0, 4));
    auto& figure = Spawn(s, start, {&door, &seat});
    std::vector<std::string> heard;
    figure.onEnterDoor.AddListener([&] { heard.push_back("door"); });
    figure.onCompleteMovement.AddListener([&] { heard.push_back("end"); });
    // This pointer can be tested after the figure is destroyed, which the plain reference can't.
    engine::Ptr<engine::GameObject> alive = &figure.gameObject();
    engine::Transform& leg = *figure.transform().Find("Body/LeftLeg");
    s.Frame();
    // Copied because the timing check needs the speed later. Whether a figure runs is left to
    // chance, so the checks accept either pace with its matching clip.
    const float speed = figure.movementSpeed;
    EXPECT_FLOAT_EQ(speed, figure.IsRunning() ? 2.8f : 1.4f);
    EXPECT_TRUE(figure.theAnim->IsPlaying(figure.IsRunning() ? "run" : "walk"));

    // Both start outside the range of DeltaAngle, so the first sample replaces them. DeltaAngle
    // makes the angle signed: a leg at 340 degrees counts as -20, where the raw value would never
    // look like a backward swing.
    float lowest = 360.0f, highest = -360.0f;
    ASSERT_TRUE(s.RunUntil(10, [&] {
        const float x = engine::DeltaAngle(0.0f, leg.localEulerAngles().x);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        return !heard.empty();
    }));
    EXPECT_EQ(heard, std::vector<std::string>{"door"});
    EXPECT_NEAR(glm::distance(figure.transform().position(), door.position()), 0.0f, 1e-3f);
    EXPECT_LT(lowest, -15.0f) << "the leg swings back";
    EXPECT_GT(highest, 15.0f) << "and forward";
    // The next leg runs from (0, 0, 4) to (3, 0, 4) relative to the start, so the yaw is already
    // 90 when the door is reported.
    EXPECT_NEAR(figure.transform().eulerAngles().y, 90.0f, 1.0f) << "facing the seat (+x)";

    ASSERT_TRUE(s.RunUntil(10, [&] { return heard.size() == 2; }));
    // The route is 4 + 3 = 7 units long, which takes 5 s at 1.4 and 2.5 s at 2.8. A pause or a cut
    // corner at the door would fall outside the tolerance.
    EXPECT_NEAR(s.Now(), 1.0 / 64 + (4.0 + 3.0) / speed, 2.0 / 64) << "straight at its speed";
    s.Frame();
    EXPECT_FALSE(alive) << "gone at the end of its route";

    // A one-point route tells its end before its door.
    heard.clear();
    Spawn(s, start, {&door});
    // The front of the list is the new figure only because the first one has already gone.
    auto& second = *s.Figures().front();
    second.onEnterDoor.AddListener([&] { heard.push_back("door"); });
    second.onCompleteMovement.AddListener([&] { heard.push_back("end"); });
    ASSERT_TRUE(s.RunUntil(10, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "door"}));
}

TEST(FiguresTest, AboutOneFigureInFiveRunsAtTwiceTheSpeedAndClipsStartOutOfStep) {
    StationScene s;
    // Far enough away that no figure arrives and removes itself while the crowd is being counted.
    engine::Transform& far = Point(s, {0.0f, 0.0f, 1000.0f});
    std::vector<TrainPassengerAnimationController*> crowd;
    for (int i = 0; i < 400; ++i) crowd.push_back(&Spawn(s, {30.0f, 0.0f, i * 1.0f}, {&far}));
    s.Frame();
    int runners = 0;
    int startedAtZero = 0;
    for (const auto* figure : crowd) {
        runners += figure->IsRunning();
        EXPECT_FLOAT_EQ(figure->movementSpeed, figure->IsRunning() ? 2.8f : 1.4f);
        startedAtZero += figure->theAnim->time() < 0.05f;
    }
    // The expected count is 80 and 51 to 109 pass. With a chance of one in five the standard
    // deviation is sqrt(400 * 0.2 * 0.8) = 8, so a chance failure is very rare.
    EXPECT_GT(runners, 400 / 5 - 30);
    EXPECT_LT(runners, 400 / 5 + 30);
    // If clips all began at zero, a single frame would leave all 400 below 0.05.
    EXPECT_LT(startedAtZero, 40) << "clips start at random times";
}

TEST(FiguresTest, TenSeatsShowNineBoardersAndLeavingNeverGoesBelowTheFloor) {
    StationScene s;
    auto& seats = s.Get<SeatedPeopleController>("seats");
    auto& icons = s.Get<TrainPassengerCanvas>("passengerHud");
    icons.SetupCanvas(&s.coach());
    ASSERT_EQ(icons.IconCount(), 10);
    const auto shown = [&] {
        std::string out;
        for (int i = 0; i < 10; ++i)
            out += s.Obj("seat" + std::to_string(i)).activeSelf() ? 'x' : '.';
        return out;
    };
    const auto lit = [&] { return icons.LitCount(); };
    struct Step {
        int boardOrLeave;  // + boards, - leaves
        const char* seatsShown;
        int iconsLit;
    };
    // The steps build on each other. Nine boarders fill seats 1 to 9, and seat 0 stays empty. The
    // tenth is counted but not shown, so the first to leave changes nothing (10 to 9) and the
    // second clears seat 9. Twenty more leave when only eight remain, and the count stops at zero.
    for (const Step& step :
         {Step{9, ".xxxxxxxxx", 9}, Step{1, ".xxxxxxxxx", 9}, Step{-1, ".xxxxxxxxx", 9},
          Step{-1, ".xxxxxxxx.", 8}, Step{-20, "..........", 0}}) {
        for (int i = 0; i < std::abs(step.boardOrLeave); ++i) {
            if (step.boardOrLeave > 0) {
                seats.ShowOneMore();
                icons.ShowOneMore();
            } else {
                seats.HideOneMore();
                icons.HideOneMore();
            }
        }
        EXPECT_EQ(shown(), step.seatsShown) << step.boardOrLeave;
        EXPECT_EQ(lit(), step.iconsLit) << step.boardOrLeave;
    }
    EXPECT_EQ(seats.ShowingCount(), 0);
    // Had the count gone down to 8 - 20 = -12, this boarder would stay invisible; the floor makes
    // it take seat 1 at once.
    seats.ShowOneMore();
    icons.ShowOneMore();
    EXPECT_EQ(shown(), ".x........") << "the count starts again from the floor";
    EXPECT_EQ(icons.LitCount(), 1);
}

TEST(FiguresTest, TheHeadingStickTurnsTheWalkerSmoothlyOnlyWhenPushedOnBothAxes) {
    StationScene s;
    engine::GameObject& walker = s.world.CreateObject("Walker");
    walker.AddComponent<engine::CharacterController>();
    auto& move = walker.AddComponent<CharacterMovement>();
    auto& left = s.world.CreateObject("MoveStick").AddComponent<MobileInputController>();
    auto& right = s.world.CreateObject("HeadingStick").AddComponent<MobileInputController>();
    move.m_inpul_left = &left.gameObject();
    move.m_inpul_Right = &right.gameObject();
    s.Frame();
    // Straight up on the heading stick: no turn.
    const auto push = [&](glm::vec2 at) {
        // The three fields are kept in agreement, so the direction is the same whichever of them
        // the movement reads.
        right.PointPosition = at;
        right.Horizontal = at.x;
        right.Vertical = at.y;
    };
    push({0.0f, 1.0f});
    s.Frames(30);
    EXPECT_NEAR(walker.transform().eulerAngles().y, 0.0f, 1e-4f);
    push({1.0f, 1.0f});
    s.Frame();
    // Signed, so that a first step the wrong way, say to 350 degrees, reads as -10 and fails.
    const float firstStep = engine::DeltaAngle(0.0f, walker.transform().eulerAngles().y);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 45.0f) << "eased, not snapped";
    s.Frames(60);
    // Equal pushes on both axes point to 45 degrees. The yaw only eases towards that and gets a
    // tolerance, while rotAngle holds the target itself.
    EXPECT_NEAR(walker.transform().eulerAngles().y, 45.0f, 0.5f);
    EXPECT_FLOAT_EQ(move.rotAngle, 45.0f);
}

}  // namespace
}  // namespace trackside::test
