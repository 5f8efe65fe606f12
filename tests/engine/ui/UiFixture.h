#pragma once
// A world with a UI scene loaded from JSON objects, and a finger to press, move and lift.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

class UiFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // `objects` is the JSON array of the scene's objects.
    void Load(const std::string& objects) {
        WriteFile(dir / "ui.json", R"({"format":"trackside-scene/1","objects":)" + objects + "}");
        world.LoadSceneNow(dir / "ui.json");
    }
    engine::GameObject& Obj(std::string_view id) { return ObjectById(world, id); }
    template <class T>
    T& Get(std::string_view id) {
        return ComponentById<T>(world, id);
    }

    void Finger(engine::TouchPhase phase, glm::vec2 at) {
        world.input().SetFinger(0, phase, at);
        world.Frame(kFrame);
    }
    void Down(glm::vec2 at) { Finger(engine::TouchPhase::Began, at); }
    void MoveTo(glm::vec2 at) { Finger(engine::TouchPhase::Moved, at); }
    void Up(glm::vec2 at) { Finger(engine::TouchPhase::Ended, at); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }

    TempDir dir;
    engine::World world;
};

}  // namespace trackside::test
