/*
 * Plays station stops frame by frame in the station scene: the engine reaching a station stops the
 * train, figures walk between the coach's doors and the platform, and the station then lets the
 * train go. The tests put a station over a vehicle, run until a channel is raised or figures
 * appear or vanish, and then read the seats, the icons, the door animation, the camera and the
 * log. Expected doors are worked out from the targets and positions of each walk. The coach must
 * be coupled before a station is placed wherever figures are expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/passengers/SeatedPeopleController.h"
#include "game/passengers/TrainPassengerCanvas.h"
#include "game/passengers/TrainStationPassengerMovementArea.h"
#include "game/train/TrainEngineControllable.h"
#include "tests/game/passengers/StationScene.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

// Scene ids that double as the result of DoorOf, so a failed comparison prints a door's name and
// not an address.
const char* const kAllDoors[] = {"doorL1", "doorL2", "doorR1", "doorR2"};

// The door nearest to a point among the open ones (the first of equally near ones).
std::string NearestOpenDoor(const StationScene& s, const glm::vec3& from,
                            std::initializer_list<const char*> open) {
    std::string best;
    // Starts at the largest float so that the first door measured becomes the best; with an empty
    // list the result stays an empty string.
    float bestDistance = std::numeric_limits<float>::max();
    for (const char* door : open) {
        const float d = glm::distance(s.Obj(door).transform().position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = door;
        }
    }
    return best;
}

// Boarding figures walk on from the door along the aisle; alighting ones to a platform spot.
bool Boards(const TrainPassengerAnimationController* figure) {
    // The size is tested first because index 1 would be out of range for a shorter walk.
    return figure->moveTowards.size() == 2 &&
           figure->moveTowards[1]->gameObject().GetName().starts_with("Aisle");
}

std::string DoorOf(const StationScene& s, const TrainPassengerAnimationController& figure) {
    // Doors are told apart by the address of their transform. The walk needs at least one target,
    // as front() is not allowed on an empty list.
    const engine::Transform* door = figure.moveTowards.front().Get();
    for (const char* id : kAllDoors)
        if (door == &s.Obj(id).transform()) return id;
    return "not a door";
}

TEST(StationTest, BothAlightsThroughTheNearestDoorsThenBoardsAndEndsWithTheLastSeatedFigure) {
    StationScene s;
    auto& registry = Kel_SceneManager::Instance();
    auto& seats = s.Get<SeatedPeopleController>("seats");
    auto& icons = s.Get<TrainPassengerCanvas>("passengerHud");
    auto& camera = s.Get<vcam::VirtualCamera>("stationCam");
    auto& doors = s.Get<engine::Animation>("coach");
    RaiseCount started(s.Channel("StationStarted")), done(s.Channel("StationDone"));

    // Stations wait for a coupled passenger wagon, and only the engine sets them off.
    s.PlaceOver("bothStation", "engine");
    s.Frames(2);
    EXPECT_EQ(started.count, 0) << "no passenger wagon yet";
    // Switched off between placings, so that PlaceOver moves it while inactive and its
    // SetActive(true) is a real activation over the new vehicle.
    s.Obj("bothStation").SetActive(false);
    EXPECT_FALSE(registry.HasPassengerController());
    s.CoupleTheCoach();
    ASSERT_TRUE(registry.HasPassengerController());
    EXPECT_EQ(icons.train.Get(), &s.coach());
    s.PlaceOver("bothStation", "coach");
    s.Frames(2);
    EXPECT_EQ(started.count, 0) << "a wagon does not set a station off";
    s.Obj("bothStation").SetActive(false);

    s.PlaceOver("bothStation", "engine");
    ASSERT_TRUE(s.RunUntil(1, [&] { return started.count == 1; }));
    // Time of the frame that raised StationStarted, the base for the one second until the walks
    // start.
    const double entered = s.Now();
    EXPECT_FALSE(s.Get<TrainEngineControllable>("engine")._engineOn) << "stopping";
    EXPECT_TRUE(s.Get<engine::Canvas>("passengerHud").enabled());
    EXPECT_EQ(icons.IconCount(), seats.SeatCount());
    EXPECT_TRUE(s.Figures().empty()) << "the walks start a second later";

    ASSERT_TRUE(s.RunUntil(2, [&] { return !s.Figures().empty(); }));
    EXPECT_DOUBLE_EQ(s.Now() - entered, 1.0);
    EXPECT_EQ(camera.Priority(), 100);
    const auto alighting = s.Figures();
    ASSERT_EQ(alighting.size(), 3u);
    for (const TrainPassengerAnimationController* figure : alighting) {
        ASSERT_EQ(figure->moveTowards.size(), 2u) << "the door, then a platform spot";
        // The figures appeared in this very frame, so their positions are still the ones their
        // doors were chosen from.
        EXPECT_EQ(DoorOf(s, *figure), NearestOpenDoor(s, figure->transform().position(),
                                                      {"doorL1", "doorL2", "doorR1"}))
            << "R2 is closed here";
    }
    EXPECT_TRUE(doors.IsPlaying(TrainPassengerController::kOpenDoorsClip));

    // The boarding starts in the frame the last alighting figure stands on the platform.
    ASSERT_TRUE(s.RunUntil(30, [&] {
        // Fetched anew in each pass, because figures vanish when their walk ends. The empty test
        // is needed since all_of is true for an empty list and would end the wait with nobody
        // boarding.
        const auto figures = s.Figures();
        return !figures.empty() && std::all_of(figures.begin(), figures.end(), Boards);
    }));
    auto boarding = s.Figures();
    ASSERT_EQ(boarding.size(), 3u) << "all three alighting figures are gone, three board";
    EXPECT_EQ(seats.ShowingCount(), 0) << "alighting from an empty wagon leaves it empty";
    // Boarding figures are held only to the open doors here, not to the nearest one.
    for (auto* f : boarding) EXPECT_NE(DoorOf(s, *f), "doorR2");
    EXPECT_EQ(done.count, 0);

    // Doors close 1 s after the third passes them; the station ends with the third walk's end.
    ASSERT_TRUE(s.RunUntil(30, [&] { return seats.ShowingCount() == 3; }));
    // A seat shows its figure once the walker is through the door, so the third seat marks the
    // third passing and starts the second until the doors close.
    const double lastDoor = s.Now();
    EXPECT_EQ(icons.LitCount(), 3);
    EXPECT_EQ(done.count, 0) << "passing the door is not the end of the walk";
    ASSERT_TRUE(
        s.RunUntil(2, [&] { return doors.IsPlaying(TrainPassengerController::kCloseDoorsClip); }));
    EXPECT_NEAR(s.Now() - lastDoor, 1.0, 1e-9);
    ASSERT_TRUE(s.RunUntil(30, [&] { return done.count == 1; }));
    EXPECT_TRUE(s.Figures().empty()) << "the last figure ended its walk in this frame";
    EXPECT_TRUE(s.Get<TrainEngineControllable>("engine")._engineOn);
    EXPECT_EQ(camera.Priority(), 0);
    EXPECT_FALSE(s.Get<engine::Canvas>("passengerHud").enabled());

    // Once only.
    s.Obj("bothStation").SetActive(false);
    s.PlaceOver("bothStation", "engine");
    s.Frames(3 * 64);
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(s.Figures().empty());

    // A second station on the same wagon counts its own figures and ends only itself.
    s.Obj("bothStation").SetActive(false);
    s.PlaceOver("boardStation", "engine");
    ASSERT_TRUE(s.RunUntil(2, [&] { return !s.Figures().empty(); }));
    ASSERT_EQ(s.Figures().size(), 2u);
    for (auto* f : s.Figures()) EXPECT_EQ(DoorOf(s, *f), "doorR2");
    ASSERT_TRUE(s.RunUntil(30, [&] { return done.count == 2; }));
    s.Frames(3 * 64);
    // The count runs over both stations, so 2 is one raise from each; a repeated end of the first
    // would make it 3.
    EXPECT_EQ(done.count, 2) << "the first station's end does not run again";
    EXPECT_EQ(started.count, 2);
    // The seats add up over the stops: 3 from the first station and 2 from this one.
    EXPECT_EQ(seats.ShowingCount(), 5);
    EXPECT_EQ(icons.LitCount(), 5);
}

TEST(StationTest, ACoachLeftStandingIsNotServedAndTheTrainPassesTheStation) {
    StationScene s;
    s.CoupleTheCoach();
    // Coupled and then detached, unlike the never coupled coach at the start of the test above: an
    // earlier coupling must not count.
    s.Get<TrainWagonSequence>("coachGroup").DetachWagon();
    RaiseCount started(s.Channel("StationStarted"));
    engine::LogCapture log;
    s.PlaceOver("boardStation", "engine");
    s.Frames(3 * 64);
    EXPECT_EQ(started.count, 0);
    EXPECT_TRUE(s.Figures().empty());
    EXPECT_TRUE(s.Get<TrainEngineControllable>("engine")._engineOn);
    // Once over all the frames run, so the message is not repeated while the engine stays in the
    // station.
    EXPECT_EQ(log.Count("no passenger wagon is coupled"), 1);
}

TEST(StationTest, AStationThatMovesNobodyEndsAtOnceWithOneWarning) {
    for (const char* station : {"emptyStation", "closedStation"}) {
        SCOPED_TRACE(station);
        // A new scene for each station, so the engine starts out running and nothing carries over
        // from the station before.
        StationScene s;
        s.CoupleTheCoach();
        RaiseCount done(s.Channel("StationDone"));
        engine::LogCapture log;
        s.PlaceOver(station, "engine");
        ASSERT_TRUE(s.RunUntil(1, [&] { return done.count == 1; }));
        EXPECT_EQ(log.Count("the station ends at once"), 1);
        EXPECT_TRUE(s.Get<TrainEngineControllable>("engine")._engineOn);
        // Runs on well past the second after which walks would start, so that a late figure or a
        // second end would show.
        s.Frames(3 * 64);
        EXPECT_TRUE(s.Figures().empty());
        EXPECT_EQ(done.count, 1);
    }
}

}  // namespace
}  // namespace trackside::test
