// Traffic on the small road network of traffic.json: following and braking, the player's hit,
// junctions, red lights, the light cycles, populating roads and culling by distance.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/road/AITrafficSpline.h"
#include "game/road/SplineTrafficAI.h"
#include "game/road/TrafficController.h"
#include "game/road/TrafficLightController.h"
#include "game/road/TrafficLightNetwork.h"
#include "game/road/TrafficLightSystem.h"
#include "game/road/TrafficLightUI.h"
#include "game/road/TrafficObjectController.h"
#include "game/road/TweenLensFlare.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using spline::SplineFollowerComponent;

const std::filesystem::path kTraffic = SourceDir() / "tests/game/road/traffic.json";

// Each test gets a world of its own. Load fills it from the scene, Vehicle wakes the one vehicle a
// test needs, and time passes only when Frames or world.Frame is called. Tests that load again in
// a loop look their objects up afresh after Load and keep no references from the round before.
class TrafficTest : public ::testing::Test {
  protected:
    // The seed goes in before the scene, so random choices drawn from the world while the scene
    // loads depend on it too.
    void Load(uint32_t seed = 1) {
        world.Seed(seed);
        world.LoadSceneNow(kTraffic);
    }
    // The id must exist in the scene and carry a SplineTrafficAI, since neither pointer is checked
    // before it is followed.
    SplineTrafficAI& Vehicle(const char* id) {
        engine::GameObject* o = world.FindById(id);
        o->SetActive(true);
        return *o->GetComponent<SplineTrafficAI>();
    }
    static SplineFollowerComponent& Follower(SplineTrafficAI& v) {
        return *v.gameObject().GetComponent<SplineFollowerComponent>();
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    // True only when both lamps are on, so an EXPECT_FALSE on it also passes with a single lamp
    // lit.
    bool BrakeLampsLit(SplineTrafficAI& v) {
        return v.brakeLightsRight->enabled() && v.brakeLightLeft->enabled();
    }
    // The collision holds only the addresses of the car and its collider. The car belongs to the
    // world, so a test can keep the result and pass it to OnCollisionEnter more than once.
    engine::Collision PlayerContact() {
        engine::GameObject& car = world.CreateObject("PlayerCar");
        car.SetTag("Player");
        return engine::Collision{.collider = &car.AddComponent<engine::BoxCollider>(),
                                 .gameObject = &car};
    }

    engine::World world;
};

// The whole course runs at 60 and at 30 frames per second. Speed changes are stated per 1/60 s, so
// one frame at the lower rate has to change the speed by twice as much.
TEST_F(TrafficTest, BrakesBehindAStoppedVehicleAndSpeedsUpAgainAtTheSameRateAtAnyFrameRate) {
    for (const double dt : {1.0 / 60.0, 1.0 / 30.0}) {
        SCOPED_TRACE(dt);
        Load();
        SplineTrafficAI& leader = Vehicle("leader");
        SplineTrafficAI& follower = Vehicle("follower");
        SplineFollowerComponent& speed = Follower(follower);
        Frames(1, dt);
        ASSERT_EQ(follower.OriginalSpeed(), 10.0f);
        EXPECT_EQ(follower.carWheels.size(), 4u) << "filled from the template's wheel names";
        EXPECT_FALSE(follower.headLights->activeSelf());
        EXPECT_FALSE(BrakeLampsLit(follower));

        // The count bounds the wait to 600 frames, which is 10 s at 60 frames per second and 20 s
        // at 30. The loop ends on the first frame in which the follower has noticed something, so
        // the braking checks start from there.
        int frames = 0;
        while (!follower.HitAtleastOnce() && frames++ < 600) world.Frame(dt);
        const float gap = leader.transform().position().z - follower.transform().position().z;
        // The gap is measured between the two objects' positions, not between their bodies, so the
        // limit is 14.2 m: the 10 m of the rays plus 2.0 and 2.2.
        EXPECT_LT(gap, 2.0f + 10.0f + 2.2f) << "seen only within the rays' 10 m";
        const float before = speed.Speed();
        world.Frame(dt);
        // One frame takes off 0.15 at 1/60 s and 0.30 at 1/30 s.
        const float step = 0.15f * static_cast<float>(dt * 60.0);
        EXPECT_NEAR(speed.Speed(), before - step, 1e-4f) << "0.15 per 1/60 s";
        EXPECT_TRUE(BrakeLampsLit(follower));

        // Braking from 10 at 0.15 per 1/60 s takes about 67 steps, or 1.1 s, so after 3 s the
        // follower has long been standing.
        Frames(static_cast<int>(3.0 / dt), dt);
        EXPECT_EQ(speed.Speed(), 0.0f);
        const float stoppedGap =
            leader.transform().position().z - follower.transform().position().z;
        EXPECT_GT(stoppedGap, 4.0f) << "the follower stops short of the leader's body";

        leader.gameObject().SetActive(false);  // the road clears
        Frames(3, dt);
        EXPECT_GT(speed.Speed(), 0.0f);
        EXPECT_FALSE(BrakeLampsLit(follower));
        Frames(static_cast<int>(3.0 / dt), dt);
        EXPECT_GE(speed.Speed(), 10.0f);
        // The speed may pass 10 by one frame's gain at most: up to 10.2 at 60 frames per second
        // and 10.4 at 30. The last 1e-4 covers rounding.
        EXPECT_LE(speed.Speed(), 10.0f + 0.2f * static_cast<float>(dt * 60.0) + 1e-4f);
    }
}

// The place is read before the first frame and compared exactly, so even a tiny drift during the 2
// s would fail the test.
TEST_F(TrafficTest, AVehicleThatStartsStillNeverMovesByItself) {
    Load();
    SplineTrafficAI& leader = Vehicle("leader");
    const glm::vec3 start = leader.transform().position();
    Frames(120);
    EXPECT_EQ(Follower(leader).Speed(), 0.0f);
    EXPECT_EQ(leader.transform().position(), start);
}

// The five seconds count from the first hit. The second comes after 120 frames, and if it
// restarted the wait the car would stand until frame 420 instead of frame 300.
TEST_F(TrafficTest, APlayersHitStopsItFiveSecondsWithHeadlightsHoweverOftenItIsHit) {
    Load();
    SplineTrafficAI& car = Vehicle("follower");
    Frames(60);
    const engine::Collision hit = PlayerContact();
    engine::GameObject& wall = world.CreateObject("Wall");
    // The wall has no Player tag, so the same call that stops the car further down must leave its
    // speed alone here.
    car.OnCollisionEnter(engine::Collision{.collider = &wall.AddComponent<engine::BoxCollider>(),
                                           .gameObject = &wall});
    EXPECT_EQ(Follower(car).Speed(), 10.0f) << "only the player's car stops it";

    car.OnCollisionEnter(hit);
    EXPECT_EQ(Follower(car).Speed(), 0.0f);
    EXPECT_TRUE(car.headLights->activeSelf());
    Frames(120);
    car.OnCollisionEnter(hit);
    Frames(173);  // 4.9 s after the first hit
    EXPECT_EQ(Follower(car).Speed(), 0.0f);
    EXPECT_TRUE(car.RecentCollision());
    // This makes 305 frames, or 5.08 s, since the first hit. The wait has just run out, and the
    // few frames after it are enough for the speed to leave zero.
    Frames(12);
    EXPECT_FALSE(car.RecentCollision());
    EXPECT_FALSE(car.headLights->activeSelf());
    EXPECT_GT(Follower(car).Speed(), 0.0f) << "speeds up again on its clear road";
}

// Here nobody calls OnCollisionEnter by hand: the contact has to come out of the physics step
// inside world.Frame and reach the vehicle from there.
TEST_F(TrafficTest, APlayersCarDrivingIntoItsSideStopsItThroughThePhysicsContact) {
    Load();
    SplineTrafficAI& car = Vehicle("follower");
    Frames(30);
    const glm::vec3 at = car.transform().position();
    engine::GameObject& player = world.CreateObject("PlayerCar");
    player.SetTag("Player");
    // The player starts 4 m to the side and 3 m ahead, because the vehicle keeps moving while the
    // player closes in. At 10 m/s it covers those 3 m in 0.3 s, in which the player comes 2.4 m
    // nearer.
    player.transform().SetPosition(at + glm::vec3(4.0f, 1.0f, 3.0f));
    auto& body = player.AddComponent<engine::Rigidbody>();
    // Without gravity the body keeps its height on the way across, as nothing here is set up to
    // carry it.
    body.SetUseGravity(false);
    auto& box = player.AddComponent<engine::BoxCollider>();
    box.size = glm::vec3(1.8f, 1.2f, 4.0f);
    body.SetVelocity(glm::vec3(-8.0f, 0.0f, 0.0f));
    // The loop stops at the first contact, so the checks below fall within the five seconds of
    // standing. Without a contact it gives up after 1 s and the first check fails.
    for (int i = 0; i < 60 && !car.RecentCollision(); ++i) world.Frame(1.0 / 60.0);
    EXPECT_TRUE(car.RecentCollision());
    EXPECT_EQ(Follower(car).Speed(), 0.0f);
    EXPECT_TRUE(car.headLights->activeSelf());
}

// How far the vehicle's place is to the right of its travel, from the road's middle line.
float LaneOffset(SplineFollowerComponent& f) {
    const spline::SplineSample& s = f.Sample();
    // The sample's forward follows the spline, so it is turned round for a vehicle that drives the
    // spline backward.
    const glm::vec3 travel = s.forward * static_cast<float>(spline::Sign(f.Direction()));
    // A quarter turn in the ground plane: travel along +z, (0, 0, 1), gives (1, 0, 0), so right is
    // +x. For travel along -z it is -x.
    const glm::vec3 right(travel.z, 0.0f, -travel.x);
    return glm::dot(f.transform().position() - s.position, right);
}

// Two vehicles are run under 24 seeds, and the road on which each ends up is collected by name.
// The movement checks hold for every single run, while the sets are judged only after the last
// seed, because one run shows just one way.
TEST_F(TrafficTest, AtAJunctionItTakesARandomWayWithoutAJumpAndKeepsToItsSide) {
    std::set<std::string> ways, waysFromTheEnd;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        engine::LogCapture log;
        Load(seed);
        for (const char* id : {"turner", "endRunner"}) {
            SplineTrafficAI& v = Vehicle(id);
            SplineFollowerComponent& f = Follower(v);
            Frames(1);
            glm::vec3 last = v.transform().position();
            for (int i = 0; i < 150; ++i) {  // past the node, before the branches bend
                // The speed is read before the frame, as it is the speed at which this frame
                // should move the vehicle.
                const float speed = f.Speed();
                world.Frame(1.0 / 60.0);
                const glm::vec3 now = v.transform().position();
                // At 10 m/s a frame allows about 0.167 m plus 1 mm. A change of spline that put
                // the vehicle down elsewhere would exceed this in the frame where it happens.
                EXPECT_LE(glm::distance(now, last), speed / 60.0f + 1e-3f) << id << " frame " << i;
                last = now;
            }
            EXPECT_NEAR(LaneOffset(f), 2.5f, 1e-3f) << id;
            (std::string(id) == "turner" ? ways : waysFromTheEnd)
                .insert(f.CurrentSpline()->GetName());
            // The first vehicle is taken off the road so that it cannot hold up the second one.
            v.gameObject().SetActive(false);
        }
        // The capture is made anew for each seed, so both arrivals at the node must be logged in
        // every run and not just once in the whole test.
        EXPECT_TRUE(log.Contains("Reached node Cross connected at point 1"));
        EXPECT_TRUE(log.Contains("Reached node Cross connected at point 2"));
    }
    EXPECT_EQ(ways, (std::set<std::string>{"RoadA", "RoadB", "RoadC"}))
        << "straight on is a way too";
    EXPECT_EQ(waysFromTheEnd.count("RoadC"), 0u) << "at its road's end it always leaves";
    // With RoadC ruled out, the vehicle must still have taken two different roads over the 24
    // seeds, which shows that its way is drawn as well.
    EXPECT_EQ(waysFromTheEnd.size(), 2u);
}

// The test switches the lights itself, so the moments of red and green do not depend on a cycle's
// random start.
TEST_F(TrafficTest, StopsAtRedAndGoesAtGreen) {
    Load();
    auto& crossing = *world.FindById("crossing")->GetComponent<TrafficLightNetwork>();
    crossing.RedLight();  // the parallel (northbound) group shows red
    SplineTrafficAI& car = Vehicle("redRunner");
    Frames(8 * 60);
    EXPECT_EQ(Follower(car).Speed(), 0.0f);
    // The vehicle's position lies 2 m behind its front. The front must come to rest before z = 95
    // but no more than 10 m short of it, so stopping far too early fails as well.
    const float front = car.transform().position().z + 2.0f;
    EXPECT_LT(front, 95.0f);
    EXPECT_GT(front, 95.0f - 10.0f);
    crossing.GreenLight();
    Frames(4 * 60);
    EXPECT_GT(car.transform().position().z, 100.0f);
}

// One letter per second of a light: G, Y or R.
char Colour(const TrafficLightSystem& light) {
    // The flags are tried in the order green, yellow, red, so the first one set decides. A light
    // that shows nothing yet gives a dash, which matches no expected string.
    return light.greenLightBool    ? 'G'
           : light.yellowLightBool ? 'Y'
           : light.redLightBool    ? 'R'
                                   : '-';
}

TEST_F(TrafficTest, LightsCycleGreenYellowRedFromARandomStartAndCrossingsRunOppositePhases) {
    // One round is 20 + 4 + 20 = 44 letters, so 44 s, the same as the CycleTime checked below.
    const std::string round = std::string(20, 'G') + std::string(4, 'Y') + std::string(20, 'R');
    std::set<int> starts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Load(seed);
        auto* network = world.FindById("crossing")->GetComponent<TrafficLightNetwork>();
        auto* standalone = world.FindById("standalone")->GetComponent<TrafficLightSystem>();
        auto* north = world.FindById("northLight")->GetComponent<TrafficLightSystem>();
        auto* east = world.FindById("eastLight")->GetComponent<TrafficLightSystem>();
        world.FindById("crossing")->SetActive(true);
        std::string parallel, perpendicular;
        for (int s = 0; s < 88; ++s) {
            // Sampling half a second into each second keeps clear of the whole seconds at which
            // the colours change, so a change that falls a frame early or late does not alter the
            // string.
            Frames(30);
            parallel += Colour(*north);
            perpendicular += Colour(*east);
            Frames(30);
        }
        const int start = static_cast<int>(network->StartPhase());
        starts.insert(start);
        // The offset is the place in the round where the start phase begins: green at 0, yellow
        // after 20 letters, red after 24.
        const int offset = start == 0 ? 0 : start == 1 ? 20 : 24;
        const std::string twice = round + round;
        // The two rounds are rotated to the left by the offset. A start in yellow gives offset 20,
        // so the expected string opens with 4 Y, then 20 R, then 20 G, and so on for 88 letters.
        EXPECT_EQ(parallel, twice.substr(offset) + twice.substr(0, offset)) << "start " << start;
        std::string opposite = parallel;
        for (char& c : opposite) c = c == 'G' ? 'R' : c == 'R' ? 'G' : 'Y';
        EXPECT_EQ(perpendicular, opposite) << "both yellow together, else opposite";
        EXPECT_EQ(network->CycleTime(), 44);

        world.FindById("crossing")->SetActive(false);
        // The standalone light is switched on only now, so that its first sampled second is the
        // first of its own start phase. One round of 44 s is enough to compare.
        world.FindById("standalone")->SetActive(true);
        std::string alone;
        for (int s = 0; s < 44; ++s) {
            Frames(30);
            alone += Colour(*standalone);
            Frames(30);
        }
        const int aloneOffset = standalone->StartPhase() == TrafficLightCycle::Phase::Green    ? 0
                                : standalone->StartPhase() == TrafficLightCycle::Phase::Yellow ? 20
                                                                                               : 24;
        EXPECT_EQ(alone, round.substr(aloneOffset) + round.substr(0, aloneOffset));
    }
    // Over the 12 seeds each of the three phases must have come up as a start.
    EXPECT_EQ(starts.size(), 3u);
}

TEST_F(TrafficTest, ClosingLightsByIndexListStopsThoseCrossingsOnly) {
    Load();
    engine::World& w = world;
    std::vector<engine::GameObject*> networks;
    auto& controller = w.CreateObject("Lights").AddComponent<TrafficLightController>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = w.CreateObject("Net" + std::to_string(i));
        // The index used in CloseLights is the place in this list, so Net0 to Net2 have the
        // indices 0 to 2.
        controller.allLights.emplace_back(&o.AddComponent<TrafficLightNetwork>());
        networks.push_back(&o);
    }
    engine::LogCapture log;
    // The 0 is a valid index, yet it must not take effect: the list counts as a whole, and one bad
    // piece stops it.
    controller.CloseLights("0,x");
    EXPECT_TRUE(networks[0]->activeSelf()) << "nothing closes when a piece is not a number";
    // The blank after the comma is accepted, and the indices need not be in rising order.
    controller.CloseLights("2, 0");
    EXPECT_FALSE(networks[0]->activeSelf());
    EXPECT_TRUE(networks[1]->activeSelf());
    EXPECT_FALSE(networks[2]->activeSelf());
    // Only the indices 0 to 2 exist. One outside the list is reported in the log.
    controller.CloseLights(7);
    EXPECT_TRUE(log.Contains("has no light 7"));
}

TEST(TrafficLightUITest, ThePanelLightsOnlyTheColourTheLightShowsWhileShown) {
    engine::World world;
    engine::GameObject& lightObject = world.CreateObject("Light");
    // The object is kept inactive until controlledByNetwork is set, so the light already has the
    // flag when it becomes active.
    lightObject.SetActive(false);
    auto& light = lightObject.AddComponent<TrafficLightSystem>();
    light.controlledByNetwork = true;
    lightObject.SetActive(true);
    engine::GameObject& panel = world.CreateObject("Panel");
    auto& ui = panel.AddComponent<TrafficLightUI>();
    ui.trafficLightUIPanel = &panel;
    ui.redLight = &world.CreateObject("Red").AddComponent<engine::Image>();
    ui.yellowLight = &world.CreateObject("Yellow").AddComponent<engine::Image>();
    ui.greenLight = &world.CreateObject("Green").AddComponent<engine::Image>();
    // Puts the enabled images into one string in the order red, yellow, green, so a single
    // comparison also catches a second image left on.
    auto lit = [&] {
        return std::string(ui.redLight->enabled() ? "R" : "") +
               (ui.yellowLight->enabled() ? "Y" : "") + (ui.greenLight->enabled() ? "G" : "");
    };
    world.Frame(0.02);
    ui.ToggleLights(true, &light);
    world.Frame(0.02);
    EXPECT_EQ(lit(), "RYG") << "no colour shown yet: the images stay as they are";
    light.OrangeLight();
    world.Frame(0.02);
    EXPECT_EQ(lit(), "Y");
    light.GreenLight();
    world.Frame(0.02);
    EXPECT_EQ(lit(), "G");
    ui.ToggleLights(false, &light);
    EXPECT_FALSE(panel.activeSelf());
    light.RedLight();
    world.Frame(0.02);
    // The light has gone to red, but the panel was switched off before that, so the images keep
    // the green from the last update.
    EXPECT_EQ(lit(), "G") << "hidden, it follows nothing";
}

TEST_F(TrafficTest, PopulatingARoadSpacesVehiclesEvenlyInTheLanesOfTheirDirection) {
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Load(seed);
        auto& traffic = *world.FindById("traffic")->GetComponent<TrafficController>();
        auto& road = *world.FindById("populator")->GetComponent<TrafficObjectController>();
        // Even seeds fill both directions and odd ones only the forward one, so the ten seeds try
        // each setting five times.
        road.Both = seed % 2 == 0;
        traffic.PopulateRoads();
        EXPECT_EQ(road.gameObject().GetName(),
                  road.Both ? "Traffic_RoadA_Both" : "Traffic_RoadA_Forward");
        ASSERT_EQ(road.splines.size(), 4u);
        ASSERT_EQ(traffic.AllVehicles.size(), 4u);
        EXPECT_EQ(traffic.TotalCars(), 4);
        for (size_t i = 0; i < 4; ++i) {
            SplineFollowerComponent& f = *road.splines[i];
            // Four vehicles share the road evenly: they stand at 0, 0.25, 0.5 and 0.75 of its
            // length.
            EXPECT_NEAR(f.Percent(), 0.25 * static_cast<double>(i), 1e-9);
            EXPECT_FLOAT_EQ(road.allPositionsSet[i], 0.25f * static_cast<float>(i));
            // The offset is measured across the spline, so its sign depends on the direction of
            // travel. Multiplying by that sign turns -2.5 for a backward vehicle into 2.5, and
            // both directions can be checked against the same two lanes.
            const float lane = f.motionOffset.x * static_cast<float>(spline::Sign(f.Direction()));
            EXPECT_TRUE(lane == 2.5f || lane == 7.0f) << lane;
            if (!road.Both) {
                EXPECT_EQ(f.Direction(), spline::SplineDirection::Forward);
            }
            EXPECT_EQ(&f.transform().parent()->gameObject(), &road.gameObject());
            // The vehicles are told apart by collider length: one longer than 6 m counts as the
            // truck.
            drawn.insert(f.gameObject().GetComponent<engine::BoxCollider>()->size.z > 6.0f
                             ? "truck"
                             : "other");
        }
        // The children and the list must be gone as soon as the call returns, as no frame runs
        // before the checks.
        road.DeleteAllCars();
        EXPECT_EQ(road.transform().childCount(), 0);
        EXPECT_TRUE(road.splines.empty());
    }
    EXPECT_EQ(drawn.count("truck"), 0u) << "the list's last template is never drawn";
}

TEST(TrafficCullingTest, OnlyVehiclesWithinTheSquaredDistanceStayActive) {
    engine::World world;
    engine::GameObject& player = world.CreateObject("Player");
    auto& traffic = world.CreateObject("Traffic").AddComponent<TrafficController>();
    traffic.player = &player;
    // The limit is a squared distance: 10000 stands for 100 m.
    traffic.FarDistanceOfTraffic = 10000;
    traffic.toInstantiateTraffic = true;
    traffic.toReduceTraffic = true;
    engine::GameObject* cars[2];
    for (int i = 0; i < 2; ++i) {
        cars[i] = &world.CreateObject("Car" + std::to_string(i));
        // The cars stand 99 m and 100 m from the player at the origin. Squared that is 9801, below
        // the limit, and 10000, which is equal to it and so already too far.
        cars[i]->transform().SetPosition(glm::vec3(99.0f + static_cast<float>(i), 0, 0));
        traffic.AllVehicles.emplace_back(&cars[i]->AddComponent<SplineTrafficAI>());
    }
    world.Frame(0.02);
    traffic.InstantiateTraffic();
    for (int i = 0; i < 245; ++i) world.Frame(0.02);  // 4.9 s
    EXPECT_TRUE(cars[1]->activeSelf());
    // This brings the time to 5.1 s. The far car was still active at 4.9 s, so the distances are
    // first applied about 5 s after the call.
    for (int i = 0; i < 10; ++i) world.Frame(0.02);
    EXPECT_TRUE(cars[0]->activeSelf());
    EXPECT_FALSE(cars[1]->activeSelf()) << "100 m away: 10000 is not below the limit";
    // At 50 m the square is 2500, so the next pass has to switch the car on again. Culling thus
    // works both ways, and 250 frames of 0.02 s cover one wait of 5 s.
    cars[1]->transform().SetPosition(glm::vec3(0, 0, 50));
    for (int i = 0; i < 250; ++i) world.Frame(0.02);
    EXPECT_TRUE(cars[1]->activeSelf());

    traffic.player = nullptr;
    cars[0]->transform().SetPosition(glm::vec3(0, 0, 500));
    for (int i = 0; i < 250; ++i) world.Frame(0.02);
    EXPECT_TRUE(cars[0]->activeSelf()) << "without a player nothing changes";

    // With the switch off, the call itself turns the vehicles off. It waits for no pass and needs
    // no player, which is still null here.
    traffic.toInstantiateTraffic = false;
    traffic.InstantiateTraffic();
    EXPECT_FALSE(cars[0]->activeSelf());
    EXPECT_FALSE(cars[1]->activeSelf());
}

TEST(TweenLensFlareTest, BlinksOnceASecondAndFadesOutFromWhereItStands) {
    engine::World world;
    engine::GameObject& lampObject = world.CreateObject("Lamp");
    auto& flare = lampObject.AddComponent<engine::LensFlare>();
    flare.brightness = 0.0f;
    auto& blink = lampObject.AddComponent<TweenLensFlare>();
    // The blink is held off for the first frame, so that its time starts with the SetEnabled below
    // and the quarter seconds can be counted from there.
    blink.SetEnabled(false);
    world.Frame(0.01);
    blink.SetEnabled(true);
    // The brightness changes by 10 per second: 0.25 s gives 2.5 and 0.5 s gives the peak of 5. The
    // next half second leads back to 0.
    for (int i = 0; i < 25; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 2.5f, 0.05f);
    for (int i = 0; i < 25; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 5.0f, 0.05f);
    for (int i = 0; i < 50; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 0.0f, 0.05f);
    for (int i = 0; i < 50; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 5.0f, 0.05f) << "the blink repeats";
    // The blink is switched off at its peak. The fade still runs while the component is disabled,
    // at the same pace: 2.5 after 0.25 s and nothing left after 0.55 s.
    blink.SetEnabled(false);
    for (int i = 0; i < 25; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 2.5f, 0.05f);
    for (int i = 0; i < 30; ++i) world.Frame(0.01);
    EXPECT_NEAR(flare.brightness, 0.0f, 1e-4f);
}

TEST(AITrafficSplineTest, StopsForVehiclesAheadOrThePlayerAndDrivesOnWhenOneLeaves) {
    engine::World world;
    auto& road = world.CreateObject("Road").AddComponent<spline::SplineComponent>();
    road.points = {{}, {}};
    road.points[1].position = glm::vec3(0, 0, 100);
    // Two points 100 m apart on a straight line make the percent easy to read: 0.01 is 1 m. The
    // vehicles below stand at 48, 50, 52 and 54 m.
    road.type = spline::SplineType::Linear;
    auto vehicle = [&](const char* name, float percent) -> AITrafficSpline& {
        engine::GameObject& o = world.CreateObject(name);
        o.SetTag("Traffic");
        auto& f = o.AddComponent<SplineFollowerComponent>();
        f.SetSpline(&road);
        f.SetPercent(percent);
        f.SetSpeed(5.0f);
        o.AddComponent<engine::BoxCollider>();
        return o.AddComponent<AITrafficSpline>();
    };
    AITrafficSpline& me = vehicle("Me", 0.5f);
    AITrafficSpline& ahead1 = vehicle("Ahead1", 0.52f);
    AITrafficSpline& ahead2 = vehicle("Ahead2", 0.54f);
    AITrafficSpline& behind = vehicle("Behind", 0.48f);
    // One frame runs before the triggers, so the vehicles have started up by the time their
    // follower is used.
    world.Frame(0.02);
    auto collider = [](AITrafficSpline& v) -> engine::Collider& {
        return *v.gameObject().GetComponent<engine::BoxCollider>();
    };
    auto speed = [](AITrafficSpline& v) { return v.follower->Speed(); };
    // The trigger calls are made by hand, so which vehicle enters or leaves, and in what order,
    // does not depend on the colliders' sizes.
    me.OnTriggerEnter(collider(behind));
    EXPECT_EQ(speed(me), 5.0f) << "a vehicle further back does not stop it";
    me.OnTriggerEnter(collider(ahead1));
    me.OnTriggerEnter(collider(ahead2));
    EXPECT_EQ(speed(me), 0.0f);
    me.OnTriggerExit(collider(ahead1));
    EXPECT_EQ(speed(me), 5.0f) << "drives on when the first leaves, though the second is there";

    me.StopMovement();
    // After 4.9 s it still stands. The ten frames further down bring the time to 5.1 s, and by
    // then it drives at its old speed again.
    for (int i = 0; i < 245; ++i) world.Frame(0.02);
    EXPECT_EQ(speed(me), 0.0f);
    for (int i = 0; i < 10; ++i) world.Frame(0.02);
    EXPECT_EQ(speed(me), 5.0f);
    me.CloseObject();
    EXPECT_FALSE(me.gameObject().activeSelf());
    me.OpenObject();
    EXPECT_TRUE(me.gameObject().activeSelf());
    EXPECT_TRUE(me.follower->enabled());
}

}  // namespace
}  // namespace trackside::test
