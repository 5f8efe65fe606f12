/*
 * Gives the camera tests one world to build in. The fixture's constructor sets up the scene camera
 * and brain, tests then add virtual cameras and run frames, and the helpers read back what the
 * scene camera shows. The pointers and references handed out refer to objects the world owns.
 */
#pragma once
// A world with a scene camera and its brain, and virtual cameras placed by hand.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "vcam/CameraBrain.h"
#include "vcam/VirtualCamera.h"

namespace trackside::vcam::test {

class BrainFixture : public ::testing::Test {
  protected:
    BrainFixture() {
        auto& main = world.CreateObject("Main");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        brain = &main.AddComponent<CameraBrain>();
    }

    // T has to be a component with SetPriority. The caller sets everything else on the returned
    // camera before running a frame.
    template <class T = VirtualCamera>
    T& AddCamera(const std::string& name, glm::vec3 position, int priority) {
        auto& go = world.CreateObject(name);
        go.transform().SetPosition(position);
        auto& cam = go.AddComponent<T>();
        cam.SetPriority(priority);
        return cam;
    }

    std::string ActiveName() const {
        const VirtualCamera* live = brain->ActiveVirtualCamera();
        return live ? live->GetName() : "none";
    }
    glm::vec3 ScenePosition() const { return camera->transform().position(); }

    engine::World world;
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

// Checks each component on its own, so one failure does not hide another. A tolerance of 0 asks
// for equal values.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace trackside::vcam::test
