#include "game/construction/SegmentedPickup.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/HeapSteps.h"
#include "game/construction/Quil_Controller.h"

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

// The heap's height is a share of the step count; a zone without steps counts as one step.
void SegmentedPickup::Awake() {
    CheckHeapSteps(scaleReductionSteps, "SegmentedPickup", GetName());
}

void SegmentedPickup::SetupController(Quil_Controller* machine) {
    controller = machine;
    isInitiated = true;
}

void SegmentedPickup::OnTriggerEnter(engine::Collider& other) {
    if (!isInitiated || tagOfClaw.empty() || !other.CompareTag(tagOfClaw)) return;
    Quil_Controller* machine = controller.Get();
    if (!machine) return;
    const bool dump = currentZone == Type::Drop;
    if (machine->segmentedPicked != dump) return;
    (dump ? onDrop : onPickup).Invoke();
    // The dump zone's model stands at the share scooped; the dig zone's sinks by half of it.
    const auto height = dump ? +[](float, float share) { return share; }
                             : +[](float current, float share) { return current - 0.5f * share; };
    if (CountScoop(counterSc, scaleReductionSteps, toScale.Get(), height)) OnComplete.Invoke();
}

}  // namespace trackside
