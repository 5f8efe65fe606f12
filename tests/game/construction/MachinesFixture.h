#pragma once
// The mobile machines' test scene: a forklift with two pallets, a rack and a one-load mission;
// a truck crane with its rope, hook, crate and pad; a bulldozer and an excavator with their
// heaps. Every machine has its own canvas, sticks and keys. The machines' bodies are kinematic,
// so a test moves a machine (and the crane's hook) by its transform.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/construction/MobileInputController.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

class MachinesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "tests/game/construction/machines.json");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    engine::GameObject& Obj(std::string_view id) { return *world.FindById(id); }
    engine::Transform& T(std::string_view id) { return Obj(id).transform(); }
    template <class T>
    T& Get(std::string_view id) {
        T* c = Obj(id).GetComponent<T>();
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    MobileInputController& Stick(std::string_view id) { return Get<MobileInputController>(id); }
    // Holds the key for the frames, then lets go for one.
    void Hold(const char* key, int frames) {
        world.input().SetKey(key, true);
        Frames(frames);
        world.input().SetKey(key, false);
        Frames(1);
    }

    engine::World world;
};

}  // namespace trackside::test
