/*
 * Turns trigger hits by the bucket into counted scoops at one zone of a heap. A hit must carry the
 * right tag and suit the bulldozer's segmentedPicked flag; then the machine fills or empties its
 * bucket, and CountScoop gets the counter and the heap model. Zones that serve the same bulldozer
 * share that flag, so digs and dumps have to alternate.
 */
#include "game/construction/BulldozerSegmentedPickup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/BullDozerController.h"
#include "game/construction/HeapSteps.h"

namespace trackside {

TRACKSIDE_TYPE(BulldozerSegmentedPickup, engine::Behaviour) {
    using B = BulldozerSegmentedPickup;
    t.Field("currentZone", &B::currentZone)
        .Doc("Pickup: a scoop is dug here; Drop: a scoop is dumped here");
    t.Field("bullDozer", &B::bullDozer).Doc("the bulldozer this zone serves").Required();
    t.Field("tagOfClaw", &B::tagOfClaw).Doc("tag of the bucket collider that counts");
    t.Field("toScale", &B::toScale).Doc("the model whose height shows the heap");
    t.Field("scaleReductionSteps", &B::scaleReductionSteps)
        .Doc("scoops that make up the heap")
        .Range(1, 1000);
    t.Field("OnComplete", &B::OnComplete)
        .Doc("run once the zone has counted scaleReductionSteps scoops, and on every later one");
}

void BulldozerSegmentedPickup::Awake() {
    if (!bullDozer)
        engine::Log::Warning("BulldozerSegmentedPickup on " + GetName() +
                             " has no bulldozer; the heap takes no scoops");
    CheckHeapSteps(scaleReductionSteps, "BulldozerSegmentedPickup", GetName());
}

void BulldozerSegmentedPickup::OnTriggerEnter(engine::Collider& other) {
    // An empty tagOfClaw switches the zone off instead of letting any collider count.
    if (tagOfClaw.empty() || !other.CompareTag(tagOfClaw)) return;
    BullDozerController* machine = bullDozer.Get();
    if (!machine) return;
    const bool dump = currentZone == Type::Drop;
    // A dig needs an empty bucket and a dump a full one. The call below flips the flag, so a
    // second bucket collider entering the same zone is not counted again.
    if (machine->segmentedPicked != dump) return;
    if (dump)
        machine->DroppedSegmented();
    else
        machine->PickedUpSegmented();
    // The pile grows by the share scooped so far; the heap sinks by half of it.
    const auto height = dump ? +[](float current, float share) { return current + share; }
                             : +[](float current, float share) { return current - 0.5f * share; };
    // From a current height of 1 and a share of 0.25, the height function gives 1.25 for a dump
    // and 0.875 for a dig.
    if (CountScoop(counterSc, scaleReductionSteps, toScale.Get(), height)) OnComplete.Invoke();
}

}  // namespace trackside
