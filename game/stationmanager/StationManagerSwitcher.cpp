/*
 * Splits one shared scene between two modes as it wakes. A single read of the mode preference
 * drives both object lists in opposite directions, and in station manager mode the sky material
 * then replaces the skybox of the scene's render settings.
 */
#include "game/stationmanager/StationManagerSwitcher.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/RenderSettings.h"
#include "game/core/PrefsManager.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerSwitcher, engine::Behaviour) {
    using S = StationManagerSwitcher;
    t.Field("allSTNManagerStuff", &S::allSTNManagerStuff)
        .Doc("objects active only in station manager mode");
    t.Field("allNormalStuff", &S::allNormalStuff).Doc("objects active only in career mode");
    t.Field("skyMatSTN", &S::skyMatSTN).Doc("the sky box of station manager mode");
}

void StationManagerSwitcher::Awake() {
    const bool stationManager = PrefsManager::GetStationManagerMode();
    // Null entries are skipped, so an empty slot in either list does no harm.
    for (const auto& object : allSTNManagerStuff)
        if (object) object->SetActive(stationManager);
    for (const auto& object : allNormalStuff)
        if (object) object->SetActive(!stationManager);
    // Career mode leaves the scene's sky as it is, as does a missing sky material.
    if (!stationManager || !skyMatSTN) return;
    if (auto* look = world().FindFirstObjectOfType<engine::RenderSettings>())
        look->skybox = skyMatSTN;
    else
        engine::Log::Info(
            "StationManagerSwitcher: the scene has no render settings to put the "
            "station manager sky on");
}

}  // namespace trackside
