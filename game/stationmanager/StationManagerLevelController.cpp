/*
 * Chooses which station manager level the scene plays. Awake settles the list and closes every
 * level in it; Start then picks one by the stored number, opens it and hands it to the session.
 * The closing must come first, since it reverses what Open does to levelElements, the toClose
 * objects and currentLevel.
 */
#include "game/stationmanager/StationManagerLevelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/core/PrefsManager.h"
#include "game/stationmanager/StationManagerGameController.h"
#include "game/stationmanager/StationManagerLevel.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerLevelController, engine::Behaviour) {
    using C = StationManagerLevelController;
    t.Field("allLevels", &C::allLevels)
        .Doc(
            "the station manager levels; the index is the level number; left empty, every "
            "station manager level of the scene in the order it lists them");
    t.Field("gameController", &C::gameController)
        .Doc("the station manager session, told which level is open");
    t.Method("CloseAllLevels", &C::CloseAllLevels);
}

void StationManagerLevelController::Awake() {
    // Without a list the scene's station manager levels count in the order the scene lists them.
    if (allLevels.empty())
        for (StationManagerLevel* level : world().FindObjectsOfType<StationManagerLevel>())
            allLevels.emplace_back(level);
    CloseAllLevels();
}

void StationManagerLevelController::CloseAllLevels() {
    for (const engine::Ptr<StationManagerLevel>& entry : allLevels) {
        StationManagerLevel* level = entry.Get();
        if (!level) continue;
        level->currentLevel = false;
        if (engine::GameObject* elements = level->levelElements.Get()) elements->SetActive(false);
        // Brings back what a level hides while open. All levels are handled before one opens, so
        // an object shared by several lists still ends up hidden if the chosen level lists it.
        for (const auto& object : level->toClose)
            if (object) object->SetActive(true);
    }
}

// Opened before the first frame, once every level object of the scene is awake, so that the
// level's release routines can run on it.
void StationManagerLevelController::Start() {
    const int index = PrefsManager::GetSelectedSMLevel();
    const size_t count = allLevels.size();
    StationManagerLevel* chosen = nullptr;
    // The sign is tested before the cast, which would turn a negative number into a huge one. With
    // ten levels, 4 opens level 4, while 10 or -1 opens level 0; an empty entry at a valid number
    // is not replaced by the first.
    if (index >= 0 && static_cast<size_t>(index) < count)
        chosen = allLevels[static_cast<size_t>(index)].Get();
    else if (count > 0)
        chosen = allLevels.front().Get();
    if (!chosen) {
        engine::Log::Warning("StationManagerLevelController on " + GetName() +
                             " has no level to open for station manager level " +
                             std::to_string(index) + "; no level is opened");
        return;
    }
    selectedLevel = chosen;
    chosen->Open();
    // Told after Open has returned, so the session gets a level whose trains are already created.
    if (StationManagerGameController* session = gameController.Get()) session->LevelStarted(chosen);
}

}  // namespace trackside
