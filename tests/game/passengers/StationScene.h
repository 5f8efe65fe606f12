#pragma once
// The station test scene (tests/game/passengers/station.json): an engine, its first wagon and a
// passenger coach on a straight track along z, the coach coupled as the train's passenger wagon
// through its wagon group. The coach has four door areas (left 1, left 2, right 1, right 2), ten
// seats and the figure template of the game's content. The stations start inactive; a test puts
// one over a vehicle to trigger it.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/passengers/TrainPassengerAnimationController.h"
#include "game/passengers/TrainPassengerController.h"
#include "game/train/TrainWagonSequence.h"
#include "game/train/Wagon.h"
#include "tests/support/GameScene.h"

namespace trackside::test {

class StationScene : public GameScene {
  public:
    StationScene() : GameScene(SourceDir() / "tests/game/passengers/station.json") {}

    TrainPassengerController& coach() const { return Get<TrainPassengerController>("coach"); }
    void CoupleTheCoach() {
        Get<TrainWagonSequence>("coachGroup").AttachWagons(&Get<Wagon>("wagon1"));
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
};

}  // namespace trackside::test
