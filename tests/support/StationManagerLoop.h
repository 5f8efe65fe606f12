/*
 * Builds a ready-to-run world in its constructor: first the loop, then the bypass, then the two
 * junction nodes that join them, and last the trains. One frame runs with the trains active,
 * SetupTrain is called on each, and a second frame follows before the constructor returns. After
 * that the caller only has to call Frame, which advances the world by 1/60 s, and can read the
 * controllers and the bypass through the accessors.
 */
#pragma once
// Self-running station manager trains on one network, for the benchmark and the allocation test:
// a closed loop about 100 m of track per train, with a bypass beside four of its points that
// every train takes (a switch onto it and one back), and `trains` trains of `wagons` wagons
// spaced evenly round it, so they run for ever and never meet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stationmanager/JunctionSwitch.h"
#include "game/stationmanager/StationManagerTrainController.h"
#include "game/stationmanager/TrainEngine.h"
#include "game/train/Wagon.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineNodeComponent.h"
#include "spline/SplineTracerComponent.h"

namespace trackside::test {

class StationManagerLoop {
  public:
    static constexpr int kLoopPoints = 48;
    static constexpr float kWagonOffset = 9.6f;

    StationManagerLoop(int trains, int wagons) {
        // Circumference over 2 pi gives the radius. The 300 m floor holds up to 18 trains, so
        // small counts get more than 100 m each; 19 trains give about 302 m.
        const float radius = std::max(300.0f, 100.0f * static_cast<float>(trains) / 6.2831853f);
        loop_ = &world.CreateObject("Loop").AddComponent<spline::SplineComponent>();
        for (int i = 0; i < kLoopPoints; ++i) loop_->points.push_back({{Point(i, radius)}});
        // The last point, 47, joins back to point 0, so the first point is not repeated in the
        // list.
        loop_->closed = true;
        loop_->Rebuild();
        // The bypass lies on the loop's own points 10 to 14.
        auto& bypass = world.CreateObject("Bypass").AddComponent<spline::SplineComponent>();
        bypass_ = &bypass;
        for (int i = 10; i <= 14; ++i) bypass.points.push_back({{Point(i, radius)}});
        bypass.Rebuild();
        // The order within each pair matters, since the bridge runs from the first connection to
        // the second: loop point 10 to bypass point 0, then bypass point 4 to loop point 14.
        Junction("Off", {{loop_, 10}, {&bypass, 0}});
        Junction("Back", {{&bypass, 4}, {loop_, 14}});

        for (int t = 0; t < trains; ++t)
            AddTrain(static_cast<float>(t) / static_cast<float>(trains), wagons);
        world.Frame(1.0 / 60.0);
        for (StationManagerTrainController* train : trains_) train->SetupTrain();
        world.Frame(1.0 / 60.0);
    }

    void Frame() { world.Frame(1.0 / 60.0); }
    const std::vector<StationManagerTrainController*>& Trains() const { return trains_; }
    const spline::SplineComponent* Bypass() const { return bypass_; }

    engine::World world;

  private:
    // Point 0 lies on +Z and the points turn toward +X, 7.5 degrees apart.
    static glm::vec3 Point(int i, float radius) {
        const float angle = 6.2831853f * static_cast<float>(i) / kLoopPoints;
        return {radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
    }

    void Junction(const char* name, std::vector<spline::SplineNodeConnection> connections) {
        engine::GameObject& node = world.CreateObject(name);
        // Kept inactive until the connections and bridges are both filled in.
        node.SetActive(false);
        node.AddComponent<spline::SplineNodeComponent>().connections = std::move(connections);
        Bridge onward;
        // a and b are indices into the node's connections.
        onward.a = 0;
        onward.b = 1;
        onward.bDirection = Bridge::Direction::Forward;
        node.AddComponent<JunctionSwitch>().bridges = {onward};
        node.SetActive(true);
    }

    static void Vehicle(engine::GameObject& object, float length) {
        object.SetTag("Player");
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2.6f, 3.0f, length};
        // Raises the box by half its height, so it spans 0 to 3 m above the object's origin.
        box.center = {0.0f, 1.5f, 0.0f};
    }

    void AddTrain(float at, int wagons) {
        engine::GameObject& root = world.CreateObject("Train");
        engine::GameObject& head = world.CreateObject("Engine");
        head.SetActive(false);
        head.transform().SetParent(&root.transform());
        auto& follower = head.AddComponent<spline::SplineFollowerComponent>();
        follower.spline = loop_;
        follower.startPercent = at;
        follower.followSpeed = 15.0f;
        Wagon& engineWagon = head.AddComponent<Wagon>();
        engineWagon.isEngine = true;
        engineWagon.isAttached = true;
        head.AddComponent<TrainEngine>();
        auto& controller = head.AddComponent<StationManagerTrainController>();
        Vehicle(head, 8.0f);
        // The engine goes in first and the wagons follow in the order they are created.
        controller.allWagonsInSequence.push_back(&engineWagon);
        std::vector<engine::GameObject*> bodies;
        for (int i = 0; i < wagons; ++i) {
            engine::GameObject& car = world.CreateObject("Wagon");
            car.SetActive(false);
            car.transform().SetParent(&root.transform());
            car.AddComponent<spline::SplineTracerComponent>();
            Wagon& wagon = car.AddComponent<Wagon>();
            wagon.offset = kWagonOffset;
            wagon.isAttached = true;
            Vehicle(car, 8.4f);
            controller.allWagonsInSequence.push_back(&wagon);
            bodies.push_back(&car);
        }
        // The wagons are switched on before the head, so the whole sequence is filled and active
        // by the time the controller's object is.
        for (engine::GameObject* car : bodies) car->SetActive(true);
        head.SetActive(true);
        trains_.push_back(&controller);
    }

    // These pointers own nothing: what they point to was created in world and must not be used
    // after it is gone.
    spline::SplineComponent* loop_ = nullptr;
    spline::SplineComponent* bypass_ = nullptr;
    std::vector<StationManagerTrainController*> trains_;
};

}  // namespace trackside::test
