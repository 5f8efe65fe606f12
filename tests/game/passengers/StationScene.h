#pragma once
// The station test scene (tests/game/passengers/station.json): an engine, its first wagon and a
// passenger coach on a straight track along z, the coach coupled as the train's passenger wagon
// through its wagon group. The coach has four door areas (left 1, left 2, right 1, right 2), ten
// seats and the figure template of the game's content. The stations start inactive; a test puts
// one over a vehicle to trigger it. Frames are 1/64 s, so that game time adds up exactly.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"
#include "game/passengers/TrainPassengerAnimationController.h"
#include "game/passengers/TrainPassengerController.h"
#include "game/train/TrainWagonSequence.h"
#include "game/train/Wagon.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"

namespace trackside::test {

// Counts the raises of a channel while it lives.
class Raises final : public IGameEventListener {
  public:
    explicit Raises(GameEvent& channel) : channel_(channel) { channel_.RegisterListener(this); }
    ~Raises() override { channel_.UnregisterListener(this); }
    void OnEventRaised() override { ++count; }
    int count = 0;

  private:
    GameEvent& channel_;
};

class StationScene {
  public:
    static constexpr double kFrame = 1.0 / 64.0;

    StationScene() {
        world.LoadSceneNow(SourceDir() / "tests/game/passengers/station.json");
        Frame();
    }

    engine::GameObject& Obj(std::string_view id) const { return ObjectById(world, id); }
    template <class T>
    T& Get(std::string_view id) const {
        return ComponentById<T>(world, id);
    }
    GameEvent& Channel(const char* name) { return *world.Assets().Find<GameEvent>(name); }
    TrainPassengerController& coach() const { return Get<TrainPassengerController>("coach"); }
    void CoupleTheCoach() {
        Get<TrainWagonSequence>("coachGroup").AttachWagons(&Get<Wagon>("wagon1"));
    }
    double Now() const { return world.time().time; }
    void Frame() { world.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    template <class F>
    bool RunUntil(double seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    // Puts an inactive station over a vehicle and activates it.
    void PlaceOver(std::string_view station, std::string_view vehicle) {
        engine::GameObject& o = Obj(station);
        o.transform().SetPosition(Obj(vehicle).transform().position());
        o.SetActive(true);
    }
    std::vector<TrainPassengerAnimationController*> Figures() const {
        return world.FindObjectsOfType<TrainPassengerAnimationController>();
    }

    InstalledPrefs prefs;
    engine::World world;
};

}  // namespace trackside::test
