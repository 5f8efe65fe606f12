#pragma once
// A test scene file loaded into a world with its own preference store, run in frames of 1/64 s
// so that game time adds up exactly, with its objects and channels found by id and name.
#include <filesystem>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"

namespace trackside::test {

// Counts the raises of a channel while it lives.
class RaiseCount final : public IGameEventListener {
  public:
    explicit RaiseCount(GameEvent& channel) : channel_(channel) { channel_.RegisterListener(this); }
    ~RaiseCount() override { channel_.UnregisterListener(this); }
    void OnEventRaised() override { ++count; }
    int count = 0;

  private:
    GameEvent& channel_;
};

class GameScene {
  public:
    static constexpr double kFrame = 1.0 / 64.0;

    explicit GameScene(const std::filesystem::path& scene) {
        world.LoadSceneNow(scene);
        Frame();
    }

    engine::GameObject& Obj(std::string_view id) const { return ObjectById(world, id); }
    template <class T>
    T& Get(std::string_view id) const {
        return ComponentById<T>(world, id);
    }
    GameEvent& Channel(const char* name) { return *world.Assets().Find<GameEvent>(name); }
    double Now() const { return world.time().time; }
    void Frame() { world.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the condition holds, at most `seconds`; false on timeout.
    template <class F>
    bool RunUntil(double seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    InstalledPrefs prefs;
    engine::World world;
};

}  // namespace trackside::test
