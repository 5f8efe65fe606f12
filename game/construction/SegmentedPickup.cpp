#include "game/construction/SegmentedPickup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/Quil_Controller.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(SegmentedPickup, engine::Behaviour) {
    t.Field("currentZone", &SegmentedPickup::currentZone)
        .Doc("Pickup: a scoop is dug here; Drop: a scoop is dumped here");
    t.Field("tagOfClaw", &SegmentedPickup::tagOfClaw).Doc("tag of the tool collider that counts");
    t.Field("toScale", &SegmentedPickup::toScale).Doc("the model whose height shows the heap");
    t.Field("scaleReductionSteps", &SegmentedPickup::scaleReductionSteps)
        .Doc("scoops that make up the heap")
        .Range(1, 1000);
    t.Field("OnComplete", &SegmentedPickup::OnComplete)
        .Doc("run once the zone has counted scaleReductionSteps scoops, and on every later one");
    t.Field("onPickup", &SegmentedPickup::onPickup).Doc("run for each scoop dug here (dig zone)");
    t.Field("onDrop", &SegmentedPickup::onDrop).Doc("run for each scoop dumped here (dump zone)");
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
