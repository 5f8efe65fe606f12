#pragma once
// The kit's settings for every car of a world: how the player steers and the gearbox modes
// the player picks.

namespace trackside::engine {
class World;
}

namespace trackside::vehicle {

enum class SteeringMode { Buttons = 0, Tilt = 1, SteeringWheel = 2 };

class GlobalSettings {
  public:
    explicit GlobalSettings(engine::World&) {}

    SteeringMode steeringMode = SteeringMode::Buttons;
    // The car picks its gears; the game hides its manual gear controls meanwhile.
    bool automaticGears = true;
    // At a standstill, holding the brake selects reverse (the brake pedal then drives backward
    // and the throttle brakes) and holding the throttle the first gear.
    bool automaticReverse = true;
};

}  // namespace trackside::vehicle
