/*
 * Turns the frame's input into a list of fingers, then notifies gesture listeners and lets taps
 * change the selection. Process drives it all from the input phase: it drops fingers lifted last
 * frame, gathers contacts from real input, the Ctrl twin or the keys, and matches them to the
 * known fingers by id. The contacts are rebuilt each time, while the fingers and the keyboard's
 * drag and spread carry over between frames. Taps and Select share SelectWith and Deselect, which
 * keep selected_ and the object's own flag in step.
 */
#include "touch/Touch.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/ui/EventSystem.h"
#include "touch/TouchSelectable.h"

namespace trackside::touch {

namespace {

bool CtrlHeld(const engine::Input& input) {
    return input.GetKey("Left Ctrl") || input.GetKey("Right Ctrl");
}

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

// The ray from the camera through a screen pixel: vertical field of view, +Z forward.
std::optional<Ray> ScreenRay(const engine::Camera& camera, glm::ivec2 screen, glm::vec2 pixel) {
    const glm::vec4& r = camera.rect;
    const glm::vec2 viewport(screen.x * r.z, screen.y * r.w);
    // Both sizes are divisors below. The negated form also turns away NaN, which a plain "<= 0"
    // test would let through.
    if (!(viewport.x > 0.0f && viewport.y > 0.0f)) return std::nullopt;
    const glm::vec2 ndc =
        (pixel - glm::vec2(screen.x * r.x, screen.y * r.y)) / viewport * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Scaling x by the aspect ratio keeps the angle per pixel right on wide views. With a full 800
    // x 600 view and a 90 degree field, pixel (600, 300) gives ndc (0.5, 0), tanHalf 1 and a local
    // direction of about (0.67, 0, 1).
    const glm::vec3 local(ndc.x * tanHalf * viewport.x / viewport.y, ndc.y * tanHalf, 1.0f);
    const engine::Transform& t = camera.transform();
    return Ray{t.position(), glm::normalize(t.rotation() * local)};
}

// Climbs from the hit object to the root and takes the nearest usable selectable. A disabled one
// is passed over, so a parent further up can still receive the tap.
TouchSelectable* SelectableAt(engine::GameObject& hit) {
    for (engine::Transform* t = &hit.transform(); t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<TouchSelectable>(); s && s->isActiveAndEnabled())
            return s;
    return nullptr;
}

}  // namespace

Touch::Touch(engine::World& world) : world_(world), ui_(world.Service<engine::EventSystem>()) {
    // The event system is made first, so its input hook runs before ours.
    contacts_.reserve(10);
    fingers_.reserve(10);
    hook_ = world_.AddPhaseHook(engine::FramePhase::Input, [this] { Process(); });
}

Touch::~Touch() {
    // The hook captured this object, so it must be gone before the object is; the world therefore
    // has to outlive the touch layer.
    world_.RemovePhaseHook(hook_);
}

void Touch::GetFingers(std::vector<const Finger*>& out, bool ignoreIfStartedOverGui,
                       bool ignoreIfOverGui, int requiredFingerCount) const {
    out.clear();
    for (const Finger& f : fingers_) {
        if ((ignoreIfStartedOverGui && f.startedOverGui) || (ignoreIfOverGui && f.isOverGui))
            continue;
        // Points into fingers_, where Process erases and inserts, so the pointers must not be kept
        // past its next run.
        out.push_back(&f);
    }
    // The count is compared after filtering: with 2 required, three fingers of which one started
    // over UI still give the other two.
    if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
}

glm::vec2 Touch::ScreenCenter(std::span<const Finger* const> fingers) {
    if (fingers.empty()) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const Finger* f : fingers) sum += f->screenPosition;
    return sum / static_cast<float>(fingers.size());
}

glm::vec2 Touch::LastScreenCenter(std::span<const Finger* const> fingers) {
    if (fingers.empty()) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const Finger* f : fingers) sum += f->lastScreenPosition;
    return sum / static_cast<float>(fingers.size());
}

// Each spread is measured about its own frame's centre, so fingers that move together without
// changing their distances give 1. Two fingers going from 100 to 200 pixels off the centre give
// 100 / 200 = 0.5.
float Touch::PinchRatio(std::span<const Finger* const> fingers) {
    if (fingers.size() < 2) return 1.0f;
    const glm::vec2 centre = ScreenCenter(fingers);
    const glm::vec2 lastCentre = LastScreenCenter(fingers);
    float spread = 0.0f, lastSpread = 0.0f;
    for (const Finger* f : fingers) {
        spread += glm::distance(f->screenPosition, centre);
        lastSpread += glm::distance(f->lastScreenPosition, lastCentre);
    }
    // Fingers all at one point have no spread; the neutral 1 avoids a zero divisor or a zoom
    // factor of 0.
    return spread > 0.0f && lastSpread > 0.0f ? lastSpread / spread : 1.0f;
}

// Looks only at the object itself, whereas a tap also searches its parents.
bool Touch::Select(engine::GameObject& object) {
    auto* selectable = object.GetComponent<TouchSelectable>();
    if (!selectable || !selectable->isActiveAndEnabled()) return false;
    SelectWith(*selectable, 0);
    return true;
}

void Touch::Deselect() {
    TouchSelectable* old = selected_.Get();
    // Both records are cleared before the callback runs, so a handler sees nothing selected and
    // may select something else without this call undoing it.
    selected_ = nullptr;
    if (!old) return;
    old->selected_ = false;
    world_.Guard(old, "onDeselected", [&] { old->onDeselected.Invoke(); });
}

void Touch::SelectWith(TouchSelectable& selectable, int fingerId) {
    // Selecting the same object again skips onDeselected but still runs onSelected below.
    if (selected_.Get() != &selectable) Deselect();
    selected_ = &selectable;
    selectable.selected_ = true;
    world_.Guard(&selectable, "onSelected", [&] { selectable.onSelected.Invoke(fingerId); });
}

void Touch::GatherContacts() {
    contacts_.clear();
    const engine::Input& input = world_.input();
    for (const engine::Finger& f : input.Fingers())
        contacts_.push_back(
            {f.id, f.position, f.phase == engine::TouchPhase::Ended, ui_.IsPointerOverUI(f.id)});
    // The twin copies the real finger's ended flag, so the two lift in the same frame. On an 800 x
    // 600 screen a finger at (100, 200) gets its twin at (700, 400).
    if (contacts_.size() == 1 && CtrlHeld(input)) {
        const Contact real = contacts_[0];
        const glm::vec2 twin =
            glm::vec2(world_.device().screen) - real.position;  // mirrored about the centre
        contacts_.push_back({kPinchTwinId, twin, real.ended, ui_.Raycast(twin) != nullptr});
    }
    if (contacts_.empty()) GatherKeyContacts();
}

void Touch::GatherKeyContacts() {
    const engine::Input& input = world_.input();
    const glm::vec2 centre = glm::vec2(world_.device().screen) * 0.5f;
    // Unscaled time keeps the keys' speed independent of the game's time scale. At 600 pixels per
    // second a 0.02 s frame moves 12 pixels.
    const float step = keyDragPixelsPerSecond * world_.time().unscaledDeltaTime;
    const float look = (input.GetKey(".") ? 1.0f : 0.0f) - (input.GetKey(",") ? 1.0f : 0.0f);
    if (look != 0.0f) {
        keyDrag_ += look * step;
        const glm::vec2 at = centre + glm::vec2(keyDrag_, 0.0f);
        contacts_.push_back({kKeyLookId, at, false, ui_.Raycast(at) != nullptr});
    } else {
        // With neither key or both held, the contact is left out, which makes Process lift the
        // finger; the next press starts from the centre again.
        keyDrag_ = 0.0f;
    }
    const bool spread =
        input.GetKey("PageUp") || input.GetPadButton(engine::PadButton::RightShoulder);
    const bool close =
        input.GetKey("PageDown") || input.GetPadButton(engine::PadButton::LeftShoulder);
    const float pinch = (spread ? 1.0f : 0.0f) - (close ? 1.0f : 0.0f);
    if (pinch != 0.0f) {
        // Fingers start a quarter of the screen's height apart so that closing them has room.
        if (keySpread_ == 0.0f) keySpread_ = world_.device().screen.y * 0.25f;
        // The floor of 1 matters because 0 means that no pinch is running: reaching it would make
        // the fingers jump back to the starting distance. On a screen 800 high they start from
        // 200, and a step of 12 gives 212 or 188.
        keySpread_ = std::max(keySpread_ + pinch * step, 1.0f);
        const glm::vec2 half(keySpread_ * 0.5f, 0.0f);
        contacts_.push_back(
            {kKeyPinchId, centre - half, false, ui_.Raycast(centre - half) != nullptr});
        contacts_.push_back(
            {kKeyPinchId - 1, centre + half, false, ui_.Raycast(centre + half) != nullptr});
    } else {
        keySpread_ = 0.0f;
    }
}

void Touch::Process() {
    // Has to come before the matching below, so that an id touching again becomes a new finger
    // instead of reviving the lifted one.
    std::erase_if(fingers_, [](const Finger& f) { return f.up; });
    const float dt = world_.time().unscaledDeltaTime;
    for (Finger& f : fingers_) {
        f.lastScreenPosition = f.screenPosition;
        f.down = f.tap = false;
        f.age += dt;
    }

    GatherContacts();
    const auto lift = [this](Finger& f) {
        f.up = true;
        // Ids above -2 are the real fingers and the Ctrl twin; the keyboard's -2, -3 and -4 are
        // ruled out.
        f.tap = f.id > kKeyLookId && f.age <= tapSeconds &&
                glm::distance(f.screenPosition, f.startScreenPosition) <= tapPixels;
    };
    for (const Contact& c : contacts_) {
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == c.id; });
        if (it == fingers_.end()) {
            Finger f;
            f.id = c.id;
            // Equal positions make the first frame's movement zero, so a new finger causes no jump
            // in drags or pinches.
            f.screenPosition = f.lastScreenPosition = f.startScreenPosition = c.position;
            f.down = true;
            f.startedOverGui = c.overGui;
            it = fingers_.insert(fingers_.end(), f);
        }
        it->screenPosition = c.position;
        it->isOverGui = c.overGui;
        // A contact may begin and end within one frame; its finger is then both down and up, with
        // age 0, and can count as a tap.
        if (c.ended) lift(*it);
    }
    // A finger gone from the input without ending (or the Ctrl twin after Ctrl) is lifted.
    for (Finger& f : fingers_) {
        const bool present = std::any_of(contacts_.begin(), contacts_.end(),
                                         [&](const Contact& c) { return c.id == f.id; });
        if (!present && !f.up) lift(f);
    }

    // Listeners run before the taps are handled, so they still see the selection from before this
    // frame's taps.
    if (!fingers_.empty()) world_.Guard(nullptr, "onGesture", [this] { onGesture.Invoke(); });
    for (size_t i = 0; i < fingers_.size(); ++i) {
        // A copy, because TapSelect runs selection callbacks and should not depend on a reference
        // into the list meanwhile.
        const Finger f = fingers_[i];
        if (f.tap && !f.startedOverGui) TapSelect(f);
    }
}

void Touch::TapSelect(const Finger& finger) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the current selection stays. A missing ray or physics scene further down
    // counts as a miss instead and clears it.
    if (!camera) {
        noCamera_.Warning("Tap selection needs a main camera; taps select nothing");
        return;
    }
    TouchSelectable* tapped = nullptr;
    const auto* physics = world_.FindService<engine::PhysicsScene>();
    if (const auto ray = ScreenRay(*camera, world_.device().screen, finger.screenPosition);
        ray && physics) {
        const auto hit = physics->Raycast(ray->origin, ray->direction, camera->farClipPlane,
                                          engine::kAllLayers, true);
        if (hit && hit->collider) tapped = SelectableAt(hit->collider->gameObject());
    }
    if (tapped)
        SelectWith(*tapped, finger.id);
    else
        Deselect();
}

}  // namespace trackside::touch
