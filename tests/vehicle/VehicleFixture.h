/*
 * Builds small physics scenes for the vehicle tests and steps them at a fixed rate.
 * AddGroundAndCar lays the ground and then calls AddCar, which can be called again for more
 * vehicles. The returned references point into the given world, so they must not outlive it.
 */
#pragma once
// A flat ground and a four-wheeled car on it, facing +Z, rear-wheel drive, front steering.
// Objects are built inactive: colliders take their shape when they are enabled.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/Wheel.h"

namespace trackside::test {

inline vehicle::CarController& AddCar(engine::World& world, const char* name, glm::vec3 position) {
    auto& object = world.CreateObject(name);
    object.SetActive(false);
    object.transform().SetPosition(position);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(1000.0f);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = glm::vec3(1.8f, 0.6f, 4.0f);
    // The box spans 0.15 to 0.75 above the car's origin, which keeps the body clear of the ground
    // below the wheel mounts.
    box.center = glm::vec3(0.0f, 0.45f, 0.0f);
    auto& car = object.AddComponent<vehicle::CarController>();
    const glm::vec3 mounts[] = {
        {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        auto& w = world.CreateObject("Wheel" + std::to_string(i), &object.transform());
        w.transform().SetLocalPosition(mounts[i]);
        auto& wheel = w.AddComponent<vehicle::Wheel>();
        // Follows the order of mounts: 0 and 1 are the front pair at z = 1.3, 2 and 3 the rear
        // pair.
        wheel.steers = i < 2;
        wheel.drives = i >= 2;
        wheel.handbrake = i >= 2;
        car.wheels.push_back(&wheel);
    }
    object.SetActive(true);
    return car;
}

inline vehicle::CarController& AddGroundAndCar(engine::World& world) {
    auto& ground = world.CreateObject("Ground");
    ground.SetActive(false);
    // Half the box's height of 1 below zero, which puts the top face at y = 0.
    ground.transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::BoxCollider>().size = glm::vec3(1000.0f, 1.0f, 1000.0f);
    ground.SetActive(true);
    return AddCar(world, "Car", glm::vec3(0.0f, 0.6f, 0.0f));
}

inline void RunFor(engine::World& world, float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so 0.1 s gives 5 frames even if the float
    // division lands just below 5.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Frame(0.02);
}

}  // namespace trackside::test
