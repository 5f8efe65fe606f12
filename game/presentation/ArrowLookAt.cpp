/*
 * Turns an arrow toward a goal on each update, either at once or by a smooth turn about the
 * vertical. Target, set in the scene or through ChangeTarget, steers Update; CheckPlayerDirection
 * separately hides or shows the mesh.
 */
#include "game/presentation/ArrowLookAt.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/core/PrefsManager.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(ArrowLookAt, engine::Behaviour) {
    t.Field("Target", &ArrowLookAt::Target)
        .Doc("the goal the arrow turns toward; empty: the arrow holds still");
    t.Field("smooth", &ArrowLookAt::smooth)
        .Doc("turn smoothly about the vertical only; clear: look straight at the goal");
    t.Field("damping", &ArrowLookAt::damping)
        .Doc("pace of the smooth turn: share of the gap closed per second")
        .Range(0, 100);
    t.Method("ChangeTarget", &ArrowLookAt::ChangeTarget);
    t.Method("CheckPlayerDirection", &ArrowLookAt::CheckPlayerDirection);
}

// In free roam the whole object is switched off, not only its mesh.
void ArrowLookAt::Start() {
    if (PrefsManager::IsFreeRoam()) gameObject().SetActive(false);
}

void ArrowLookAt::Update() {
    engine::Transform* target = Target.Get();
    if (!target) return;
    engine::Transform& self = transform();
    const glm::vec3 toTarget = target->position() - self.position();
    // The squared distance is compared, so furthestDist is in squared units: a value of 9 holds
    // the arrow still within 3 units of the goal.
    if (glm::dot(toTarget, toTarget) <= static_cast<float>(furthestDist)) return;
    if (!smooth) {
        self.LookAt(target->position());
        return;
    }
    const glm::vec3 level(toTarget.x, 0.0f, toTarget.z);
    // A goal straight above or below gives no heading to turn to.
    if (glm::dot(level, level) < 1e-8f) return;
    // With damping 5 and a frame of 0.02 seconds the arrow closes 0.1 of the remaining angle. The
    // clamp keeps a long frame from turning it past the goal.
    const float step = std::clamp(world().time().deltaTime * damping, 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.rotation(), engine::LookRotation(level), step));
}

void ArrowLookAt::ChangeTarget(engine::Transform* target) {
    Target = target;
}

// Reversing, the player drives away from the goal on purpose: the arrow would only distract.
void ArrowLookAt::CheckPlayerDirection() {
    auto* arrow = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!arrow) {
        engine::Log::Info("ArrowLookAt: no arrow mesh under " + gameObject().GetName());
        return;
    }
    const vehicle::CarController* car = world().Service<vehicle::PlayerVehicle>().Active();
    // With no active car the arrow stays visible; only a direction of -1 hides it.
    arrow->SetEnabled(!car || car->Direction() != -1);
}

}  // namespace trackside
