#pragma once
// A scenario's timed steps, run on a game: the headless runner and the window's play mode
// both apply them at the start of a frame, each once, in file order, when its time has come.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Scenario.h"

namespace trackside::engine {
class GameObject;
class Object;
class PrefStore;
class World;
}  // namespace trackside::engine

namespace trackside::app {

class GameHost;

struct MemberTarget {
    engine::Object* object = nullptr;
    std::string member;
};

// "#id:Type.member" or "@Asset.member": the part after the last dot names the member. Throws
// when the reference does not resolve.
MemberTarget ResolveMemberPath(engine::World& world, const std::string& path);
engine::GameObject* ResolveObjectRef(engine::World& world, const std::string& ref);
// Scenario preferences: JSON integers as ints, other numbers as floats, strings as strings.
void WritePrefs(engine::PrefStore& store, const nlohmann::json& prefs);
void WriteRemote(const std::filesystem::path& file, const nlohmann::json& values);

class ScenarioSteps {
  public:
    ScenarioSteps(const Scenario& scenario, GameHost& host);

    // Runs every step not yet run whose time is at most `now` (seconds since the first
    // frame). A step that fails is logged as an error and the run goes on.
    void RunDue(double now);

  private:
    void RunStep(const ScenarioStep& step);

    const Scenario& s_;
    GameHost& host_;
    engine::World& world_;
    nlohmann::json remote_;
    size_t nextStep_ = 0;
};

}  // namespace trackside::app
