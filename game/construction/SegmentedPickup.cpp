#include "game/construction/SegmentedPickup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/Quil_Controller.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(SegmentedPickup, engine::Behaviour) {
    t.Field("currentZone", &SegmentedPickup::currentZone);
    t.Field("tagOfClaw", &SegmentedPickup::tagOfClaw);
    t.Field("toScale", &SegmentedPickup::toScale);
    t.Field("scaleReductionSteps", &SegmentedPickup::scaleReductionSteps);
    t.Field("OnComplete", &SegmentedPickup::OnComplete);
    t.Field("onPickup", &SegmentedPickup::onPickup);
    t.Field("onDrop", &SegmentedPickup::onDrop);
    t.Method("SetupController", &SegmentedPickup::SetupController);
}

namespace {
constexpr float kScoopTime = 1.0f;
}  // namespace

// The heap's height is a share of the step count; a zone without steps counts as one step.
void SegmentedPickup::Awake() {
    if (scaleReductionSteps >= 1) return;
    engine::Log::Warning("SegmentedPickup on " + GetName() + ": scaleReductionSteps " +
                         std::to_string(scaleReductionSteps) +
                         " is below 1; the heap counts 1 scoop");
    scaleReductionSteps = 1;
}

void SegmentedPickup::SetupController(Quil_Controller* machine) {
    controller = machine;
    isInitiated = true;
}

void SegmentedPickup::OnTriggerEnter(engine::Collider& other) {
    if (!isInitiated || tagOfClaw.empty() || !other.CompareTag(tagOfClaw)) return;
    Quil_Controller* machine = controller.Get();
    if (!machine) return;
    if (currentZone == Type::Drop) {
        if (!machine->segmentedPicked) return;
        onDrop.Invoke();
        ++counterSc;
        const float share = static_cast<float>(counterSc) / static_cast<float>(scaleReductionSteps);
        if (engine::GameObject* model = toScale.Get()) {
            const glm::vec3 s = model->transform().localScale();
            tween::ScaleTo(model->transform(), {s.x, share, s.z}, kScoopTime);
        }
    } else {
        if (machine->segmentedPicked) return;
        onPickup.Invoke();
        ++counterSc;
        const float share = static_cast<float>(counterSc) / static_cast<float>(scaleReductionSteps);
        if (engine::GameObject* model = toScale.Get()) {
            const glm::vec3 s = model->transform().localScale();
            tween::ScaleTo(model->transform(), {s.x, s.y - 0.5f * share, s.z}, kScoopTime);
        }
    }
    if (counterSc >= scaleReductionSteps) OnComplete.Invoke();
}

}  // namespace trackside
