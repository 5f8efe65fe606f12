// The train lesson teaches on a copy of the game's train HUD: each of its controls must draw
// what the game's draws (a lever without its handle cannot show where it is set).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

nlohmann::json TrainHud(const char* scene) {
    std::ifstream in(SourceDir() / "content/scenes" / scene);
    const nlohmann::json file = nlohmann::json::parse(in);
    for (const nlohmann::json& object : file["objects"])
        if (object.value("id", "") == "hud") return object;
    ADD_FAILURE() << scene << " has no train HUD";
    return {};
}

// The entries of a list field of a scene object (none when it has no such field).
const nlohmann::json& List(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto it = object.find(key);
    return it != object.end() ? *it : kNone;
}

const nlohmann::json* Child(const nlohmann::json& parent, const std::string& name) {
    for (const nlohmann::json& child : List(parent, "children"))
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

const nlohmann::json* Component(const nlohmann::json& object, const std::string& type) {
    for (const nlohmann::json& component : List(object, "components"))
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

std::set<std::string> ChildNames(const nlohmann::json& object) {
    std::set<std::string> names;
    for (const nlohmann::json& child : List(object, "children"))
        names.insert(child.value("name", ""));
    return names;
}

TEST(TutorialHudTest, TheLessonsControlsDrawWhatTheGamesDraw) {
    const nlohmann::json game = TrainHud("game.json");
    const nlohmann::json lesson = TrainHud("tutorial.json");
    int controls = 0;
    for (const nlohmann::json& control : List(game, "children")) {
        if (!Component(control, "Slider") && !Component(control, "Toggle")) continue;
        ++controls;
        const std::string name = control.value("name", "");
        SCOPED_TRACE(name);
        const nlohmann::json* copy = Child(lesson, name);
        ASSERT_NE(copy, nullptr) << "the lesson's HUD has no " << name;
        EXPECT_EQ(ChildNames(*copy), ChildNames(control));
        if (const nlohmann::json* slider = Component(control, "Slider")) {
            const nlohmann::json* copied = Component(*copy, "Slider");
            ASSERT_NE(copied, nullptr);
            EXPECT_EQ(copied->at("fields").contains("handleRect"),
                      slider->at("fields").contains("handleRect"));
        }
    }
    EXPECT_GT(controls, 0) << "the game's train HUD has no lever or toggle";
}

}  // namespace
}  // namespace trackside::test
