#include "game/construction/BulldozerSegmentedPickup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/construction/BullDozerController.h"
#include "tween/WorldTweens.h"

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

namespace {
constexpr float kScoopTime = 1.0f;
}  // namespace

// A heap of no scoops would divide by zero; it counts as one.
void BulldozerSegmentedPickup::Awake() {
    if (!bullDozer)
        engine::Log::Warning("BulldozerSegmentedPickup on " + GetName() +
                             " has no bulldozer; the heap takes no scoops");
    if (scaleReductionSteps >= 1) return;
    engine::Log::Warning("BulldozerSegmentedPickup on " + GetName() + ": scaleReductionSteps " +
                         std::to_string(scaleReductionSteps) +
                         " is below 1; the heap counts 1 scoop");
    scaleReductionSteps = 1;
}

void BulldozerSegmentedPickup::OnTriggerEnter(engine::Collider& other) {
    if (tagOfClaw.empty() || !other.CompareTag(tagOfClaw)) return;
    BullDozerController* machine = bullDozer.Get();
    if (!machine) return;
    const bool dump = currentZone == Type::Drop;
    if (machine->segmentedPicked != dump) return;
    if (dump)
        machine->DroppedSegmented();
    else
        machine->PickedUpSegmented();
    ++counterSc;
    const float share = static_cast<float>(counterSc) / static_cast<float>(scaleReductionSteps);
    if (engine::GameObject* model = toScale.Get()) {
        const glm::vec3 s = model->transform().localScale();
        const float height = dump ? s.y + share : s.y - 0.5f * share;
        tween::ScaleTo(model->transform(), {s.x, height, s.z}, kScoopTime);
    }
    if (counterSc >= scaleReductionSteps) OnComplete.Invoke();
}

}  // namespace trackside
