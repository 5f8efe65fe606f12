#pragma once
// The side-job machines' test scenes on a 1280x720 screen, stepped at the physics rate.
// CraneFixture: a tower crane with its joysticks and keys, three loads with their drop points, a
// wrong place, and a three-load mission. MachinesFixture: a forklift with two pallets, a rack and
// a one-load mission; a truck crane with its rope, hook, crate and pad; a bulldozer and an
// excavator with their heaps. Every machine has its own canvas, sticks and keys. The machines'
// bodies are kinematic, so a test moves a machine (and a crane's hook) by its transform.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/construction/MobileInputController.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

class MachineFixture : public ::testing::Test {
  protected:
    explicit MachineFixture(const char* scene) : scene_(scene) {}
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / scene_);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    engine::GameObject& Obj(std::string_view id) { return ObjectById(world, id); }
    engine::Transform& T(std::string_view id) { return Obj(id).transform(); }
    template <class T>
    T& Get(std::string_view id) {
        return ComponentById<T>(world, id);
    }
    MobileInputController& Stick(std::string_view id) { return Get<MobileInputController>(id); }
    // Holds the key for the frames, then lets go for one.
    void Hold(const char* key, int frames) {
        world.input().SetKey(key, true);
        Frames(frames);
        world.input().SetKey(key, false);
        Frames(1);
    }
    // A crane hangs the hook at the rope's end after every update, so the hook is moved by
    // moving the rope's top; one frame places it, the next frame's physics step sees it there.
    void HookTo(glm::vec3 at) {
        engine::Transform& rope = Obj("rope").transform();
        rope.SetPosition(rope.position() + at - rope.TransformPoint({0, -1, 0}));
        Frames(2);
    }
    // Over a load of the tower crane's scene (they lie at z = 10) or a drop point (z = 20), low
    // enough to touch it.
    static glm::vec3 AtLoad(float x) { return {x, 1, 10}; }
    static glm::vec3 AtDrop(float x) { return {x, 1, 20}; }

    engine::World world;

  private:
    const char* scene_;
};

class CraneFixture : public MachineFixture {
  protected:
    CraneFixture() : MachineFixture("tests/game/construction/crane.json") {}
};

class MachinesFixture : public MachineFixture {
  protected:
    MachinesFixture() : MachineFixture("tests/game/construction/machines.json") {}
};

}  // namespace trackside::test
