#pragma once
// The tower crane test scene: a crane with its joysticks and keys, three loads with their drop
// points, a wrong place, and a three-load mission.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

class CraneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "tests/game/construction/crane.json");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    engine::GameObject& Obj(std::string_view id) { return *world.FindById(id); }
    template <class T>
    T& Get(std::string_view id) {
        T* c = Obj(id).GetComponent<T>();
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    // The crane hangs the hook at the rope's end after every update, so the hook is moved by
    // moving the rope's top; one frame places it, the next frame's physics step sees it there.
    void HookTo(glm::vec3 at) {
        engine::Transform& rope = Obj("rope").transform();
        rope.SetPosition(rope.position() + at - rope.TransformPoint({0, -1, 0}));
        Frames(2);
    }
    // Over a load (they lie at z = 10) or a drop point (z = 20), low enough to touch it.
    static glm::vec3 AtLoad(float x) { return {x, 1, 10}; }
    static glm::vec3 AtDrop(float x) { return {x, 1, 20}; }

    engine::World world;
};

}  // namespace trackside::test
