/*
 * Places the device in a memory tier and adjusts the scene to it in Start. Decorative animations
 * go first on any device; then a low-end device loses sounds and objects and drops to quality
 * level 0, while others get at least level 1. The tier answers live in the preference store, and
 * other components can ask for them through the static queries.
 */
#include "game/core/OptimizationsANR.h"

#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(OptimizationsANR, engine::Behaviour) {
    t.Field("allAnimations", &OptimizationsANR::allAnimations)
        .Doc("decorative tween animations removed at scene start on every device");
    t.Field("audioSources", &OptimizationsANR::audioSources)
        .Doc("sound sources silenced on a low-end device");
    t.Field("toDestroy", &OptimizationsANR::toDestroy).Doc("not used");
    t.Field("disableInLowEnd", &OptimizationsANR::disableInLowEnd)
        .Doc("objects deactivated on a low-end device");
    t.Field("testingEditor", &OptimizationsANR::testingEditor)
        .Doc("treat this device as low end, and store that for every later run");
    t.Field("dontDestroyLayer", &OptimizationsANR::dontDestroyLayer).Doc("not used (a layer mask)");
    t.Method("DestroyAllObjects", &OptimizationsANR::DestroyAllObjects);
}

namespace {

int MemoryMB() {
    if (engine::World* w = engine::World::TryCurrent()) return w->device().memoryMB;
    return engine::ReadSystemMemoryMB();
}

// The measurement counts only while the key is missing. A device first measured at 900 MB stores
// "LowEnd" = 1 and keeps that answer even if a later run measures more.
bool TierTest(const char* key, bool measured) {
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, measured ? 1 : 0);
    return engine::Prefs::GetInt(key) == 1;
}

}  // namespace

bool OptimizationsANR::IsLowEnd() {
    return TierTest("LowEnd", MemoryMB() < 1024);
}

// 4024, not 4096: the threshold the tiers were tuned with.
bool OptimizationsANR::IsHighEnd() {
    return TierTest("HighEnd", MemoryMB() > 4024);
}

void OptimizationsANR::Start() {
    // Stored before IsLowEnd is asked below, so that the query finds the forced 1.
    if (testingEditor) engine::Prefs::SetInt("LowEnd", 1);
    // Decorative animations are removed on every device; the animation layer's companion
    // component goes with each.
    for (auto& a : allAnimations) {
        if (!a) continue;
        if (auto* companion = a->gameObject().GetComponent<tween::TweenVisualManager>())
            world().Destroy(companion);
        a->Kill();
        world().Destroy(a.Get());
    }
    auto& quality = world().quality();
    if (IsLowEnd() || testingEditor) {
        for (auto& s : audioSources)
            if (s) s->SetEnabled(false);
        for (auto& o : disableInLowEnd)
            if (o) o->SetActive(false);
        if (quality.level != 0) quality.level = 0;
        return;
    }
    // Only level 0 is raised; a higher level stays as it is. Devices from 1024 to 4024 MB are in
    // neither tier and stop after this step.
    if (quality.level == 0) quality.level = 1;
    if (IsHighEnd()) {
        quality.shadows = engine::ShadowQuality::HardOnly;
        quality.vSyncCount = 1;
    }
}

}  // namespace trackside
