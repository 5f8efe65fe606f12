#pragma once
// The wagon test scene (tests/game/train/wagons.json): an engine and its first wagon on track A,
// which runs straight along z into a junction at z 300 and on as track B, so that z is the
// distance along the route. A group of two uncoupled wagons stands at the start of track A. The
// level objects (wagon point, track end, obstacles, arrival trigger, level crossing) start
// inactive; a test places and activates the ones it needs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainUIController.h"
#include "game/train/Wagon.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/GameScene.h"

namespace trackside::test {

class WagonScene : public GameScene {
  public:
    WagonScene() : GameScene(SourceDir() / "tests/game/train/wagons.json") {}

    TrainEngineControllable& engine() const { return Get<TrainEngineControllable>("engine"); }
    spline::SplineFollowerComponent& follower() const { return *engine().Follower(); }
    spline::SplineComponent* Track(const char* id) const {
        return &Get<spline::SplineComponent>(id);
    }
    // Where an object stands along the route.
    double Z(std::string_view id) const { return Obj(id).transform().position().z; }

    // Full throttle forward or in reverse, through the controls.
    void Drive(bool forward) {
        Get<TrainUIController>("hud").ChangeDirectionToggle(forward);
        Get<engine::Slider>("lever").SetValue(1.0f);
    }
    // Puts an inactive level object on the route at z and activates it.
    void PlaceAndActivate(std::string_view id, double z) {
        engine::GameObject& o = Obj(id);
        o.transform().SetPosition({0.0f, 0.0f, static_cast<float>(z)});
        o.SetActive(true);
    }
    // Each vehicle stands its offset behind the one before it in the list.
    void ExpectSpacing(std::initializer_list<const char*> train, const std::string& when) const {
        const char* ahead = nullptr;
        for (const char* id : train) {
            if (ahead) {
                EXPECT_NEAR(Z(ahead) - Z(id), Get<Wagon>(id).offset, 1e-3) << id << " " << when;
            }
            ahead = id;
        }
    }
};

}  // namespace trackside::test
