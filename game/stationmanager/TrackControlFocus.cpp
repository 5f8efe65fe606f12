/*
 * Lets the keyboard pick and tap the track controls of the open level. On each press of Space,
 * Cycle rebuilds the list of controls by walking the level's objects with Gather and moves the
 * focus one step from where it was. Update then drops a focus that has become inactive, places the
 * marker over what remains and passes Enter to the touch service, so the control reacts through
 * its usual selection.
 */
#include "game/stationmanager/TrackControlFocus.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/stationmanager/StationManagerLevel.h"
#include "game/stationmanager/StationManagerLevelController.h"
#include "game/stationmanager/StationManagerTrainDivert.h"
#include "game/stationmanager/StationManagerTrainStop.h"
#include "touch/Touch.h"
#include "touch/TouchSelectable.h"

namespace trackside {

TRACKSIDE_TYPE(TrackControlFocus, engine::Behaviour) {
    using F = TrackControlFocus;
    t.Field("levels", &F::levels)
        .Doc("the level controller whose open level's markers and signals take the focus")
        .Required();
    t.Field("focusMarker", &F::focusMarker).Doc("shown above the focused marker or signal");
    t.Field("markerHeight", &F::markerHeight)
        .Doc("height of the focus marker above the focused control, m")
        .Range(0, 100);
}

void TrackControlFocus::Update() {
    const engine::Input& in = world().input();
    if (in.GetKeyDown("Space")) Cycle(in.GetKey("Left Shift") || in.GetKey("Right Shift") ? -1 : 1);
    touch::TouchSelectable* focused = focused_.Get();
    // The focused control can be switched off between presses; without this, the marker would stay
    // above it and Enter would still select it.
    if (focused && !focused->gameObject().activeInHierarchy()) {
        focused_ = nullptr;
        focused = nullptr;
    }
    if (engine::GameObject* marker = focusMarker.Get()) {
        // SetActive is called only when the state has to change, not every frame.
        if (marker->activeSelf() != (focused != nullptr)) marker->SetActive(focused != nullptr);
        if (focused)
            marker->transform().SetPosition(focused->transform().position() +
                                            glm::vec3{0.0f, markerHeight, 0.0f});
    }
    const bool enter = in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter");
    // Enter acts on a control only if no user interface element is focused, so one key press does
    // not do two things.
    if (enter && focused && !world().Service<engine::EventSystem>().focused())
        world().Service<touch::Touch>().Select(focused->gameObject());
}

void TrackControlFocus::Cycle(int step) {
    // Rebuilt on each press, so the list follows the level now open and the controls now active.
    controls_.clear();
    const StationManagerLevelController* controller = levels.Get();
    const StationManagerLevel* open = controller ? controller->SelectedLevel() : nullptr;
    if (engine::GameObject* elements = open ? open->levelElements.Get() : nullptr)
        Gather(*elements);
    if (controls_.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(controls_.begin(), controls_.end(), focused_);
    const int count = static_cast<int>(controls_.size());
    // With 3 controls, a step of 1 from index 2 gives 3 % 3 = 0. A step of -1 from index 0 gives
    // -1 % 3 = -1 in C++, so 3 is added and the remainder taken again, giving 2. With no focus in
    // the list, forward starts at 0 and backward at 2.
    const int index =
        at == controls_.end()
            ? (step > 0 ? 0 : count - 1)
            : ((static_cast<int>(at - controls_.begin()) + step) % count + count) % count;
    focused_ = controls_[static_cast<size_t>(index)];
}

// In the order of the level's objects, markers and signals alike.
void TrackControlFocus::Gather(engine::GameObject& object) {
    // An inactive object ends the walk here, together with everything below it.
    if (!object.activeInHierarchy()) return;
    // Being tappable is not enough: the object must also be a junction marker or a signal.
    auto* selectable = object.GetComponent<touch::TouchSelectable>();
    if (selectable && (object.GetComponent<StationManagerTrainDivert>() ||
                       object.GetComponent<StationManagerTrainStop>()))
        controls_.push_back(selectable);
    for (engine::Transform* child : object.transform().Children()) Gather(child->gameObject());
}

}  // namespace trackside
