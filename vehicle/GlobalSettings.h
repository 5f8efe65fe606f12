#pragma once
// The kit's settings for every car of a world: the gearbox modes the player picks.

namespace trackside::engine {
class World;
}

namespace trackside::vehicle {

class GlobalSettings {
  public:
    explicit GlobalSettings(engine::World&) {}

    // The car picks its gears; the game hides its manual gear controls meanwhile.
    bool automaticGears = true;
    // At a standstill, holding the brake selects reverse and holding the throttle the first gear.
    bool automaticReverse = true;
};

}  // namespace trackside::vehicle
