/*
 * Turns claw contacts with a heap zone into counted scoops. SetupController arms the zone; after
 * that OnTriggerEnter filters contacts by tag and by the machine's segmentedPicked, runs the
 * callbacks and has CountScoop update the count and the model. The flag is only read here, so the
 * controller's side has to switch it between digging and dumping.
 */
#include "game/construction/SegmentedPickup.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/HeapSteps.h"
#include "game/construction/Quil_Controller.h"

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

// The heap's height is a share of the step count; a zone without steps counts as one step.
void SegmentedPickup::Awake() {
    CheckHeapSteps(scaleReductionSteps, "SegmentedPickup", GetName());
}

void SegmentedPickup::SetupController(Quil_Controller* machine) {
    // A null machine still marks the zone as initiated; the controller test in OnTriggerEnter then
    // keeps it idle.
    controller = machine;
    isInitiated = true;
}

void SegmentedPickup::OnTriggerEnter(engine::Collider& other) {
    if (!isInitiated || tagOfClaw.empty() || !other.CompareTag(tagOfClaw)) return;
    Quil_Controller* machine = controller.Get();
    if (!machine) return;
    const bool dump = currentZone == Type::Drop;
    // False lets a dig zone through and true a dump zone, so a second touch of the same zone
    // counts only after the flag has changed.
    if (machine->segmentedPicked != dump) return;
    (dump ? onDrop : onPickup).Invoke();
    // The dump zone's model stands at the share scooped; the dig zone's sinks by half of it.
    const auto height = dump ? +[](float, float share) { return share; }
                             : +[](float current, float share) { return current - 0.5f * share; };
    // For a share of 0.25, a dump zone's height becomes 0.25, while a dig zone at height 1 sinks
    // to 0.875.
    if (CountScoop(counterSc, scaleReductionSteps, toScale.Get(), height)) OnComplete.Invoke();
}

}  // namespace trackside
