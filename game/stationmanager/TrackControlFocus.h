#pragma once
// The keyboard's way to the open level's junction markers and signals: Space focuses the next
// one (Shift+Space the previous), a marker above it shows which, and Enter taps it as a finger
// would. Enter is left to the user interface while one of its buttons has the focus.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace trackside {

namespace touch {
class TouchSelectable;
}

class StationManagerLevelController;

class TrackControlFocus final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrackControlFocus)
  public:
    void Update() override;

    touch::TouchSelectable* Focused() const { return focused_.Get(); }

    engine::Ptr<StationManagerLevelController> levels;
    // Shown above the focused control while there is one.
    engine::Ptr<engine::GameObject> focusMarker;
    // Metres above the focused control.
    float markerHeight = 4.0f;

  private:
    void Cycle(int step);
    void Gather(engine::GameObject& object);

    std::vector<engine::Ptr<touch::TouchSelectable>> controls_;
    engine::Ptr<touch::TouchSelectable> focused_;
};

}  // namespace trackside
