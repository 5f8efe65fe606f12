/*
 * Opens one level in two steps that share instPoint, destPoint and selectedLevel. Awake closes the
 * listed levels, picks one by the stored index, builds its elements, places the goal and then
 * hands the level to the train and the session. Start reads the three shared members to pose the
 * overview cameras, so Awake has to fill them first. If Awake finds no first level, selectedLevel
 * stays empty and Start leaves the cameras alone.
 */
#include "game/flow/LevelController.h"

#include <algorithm>
#include <random>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/core/PrefsManager.h"
#include "game/flow/GameControllerScript.h"
#include "game/flow/Level.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ParkingFinalDestination.h"
#include "game/train/TrainEngineControllable.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(LevelController, engine::Behaviour) {
    t.Field("theTrain", &LevelController::theTrain)
        .Doc("the player's train engine, put on the open level's starting spline");
    t.Field("allLevels", &LevelController::allLevels)
        .Doc(
            "career levels by index; the one under \"SelectedLevel\" opens, else the first; "
            "left empty, every level of the scene in the order it lists them");
    t.Field("instCamera", &LevelController::instCamera).Doc("overview camera of the start");
    t.Field("destCamera", &LevelController::destCamera).Doc("overview camera of the destination");
    t.Field("LevelCompleteParking", &LevelController::LevelCompleteParking)
        .Doc("the level goal, moved to the open level's destination and switched on");
    t.Field("levelController", &LevelController::levelController)
        .Doc("holder of the open level's start point");
    t.Field("positionOffsetsInitCam", &LevelController::positionOffsetsInitCam)
        .Doc("candidate offsets of the start camera, metres; the last is never drawn");
    t.Field("positionOffsetsDestCam", &LevelController::positionOffsetsDestCam)
        .Doc("candidate offsets of the destination camera, metres; the last is never drawn");
    t.Field("gameController", &LevelController::gameController)
        .Doc("session controller, told which level is open");
    t.Field("levelParentTransform", &LevelController::levelParentTransform)
        .Doc("not used; kept so that scenes can carry it");
    t.Field("parkingModePosition", &LevelController::parkingModePosition)
        .Doc("not used; kept so that scenes can carry it");
}

void LevelController::Awake() {
    // Without a list the scene's levels are the career, in the order the scene lists them.
    if (allLevels.empty())
        for (Level* level : world().FindObjectsOfType<Level>()) allLevels.emplace_back(level);
    // Every level closed first, so that only the open level's lists decide what is shown.
    for (const engine::Ptr<Level>& entry : allLevels) {
        Level* level = entry.Get();
        if (!level) continue;
        level->currentLevel = false;
        if (engine::GameObject* elements = level->levelElements.Get()) elements->SetActive(false);
        // toClose works the other way round: its objects are on while the level is closed, so both
        // halves of the closed state are set here.
        for (const auto& object : level->toClose)
            if (object) object->SetActive(true);
    }
    // The first entry is the fallback for an unusable index, so it must exist even when the index
    // points elsewhere. The levels are already closed at this point and stay so.
    if (allLevels.empty() || !allLevels.front()) {
        engine::Log::Warning("LevelController on " + GetName() +
                             " has no first level; no level is opened");
        return;
    }
    Level* chosen = allLevels.front().Get();
    // With 5 entries, indices 0 to 4 are taken; -1, 5 or an index whose entry is empty keep the
    // first level. The sign is tested before the cast, since -1 as size_t would be a huge index.
    const int index = PrefsManager::GetSelectedLevel();
    if (index >= 0 && index < static_cast<int>(allLevels.size()) &&
        allLevels[static_cast<size_t>(index)])
        chosen = allLevels[static_cast<size_t>(index)].Get();
    selectedLevel = chosen;
    // A level from a level file builds its elements only now that it is the one played.
    chosen->BuildElements();

    instPoint = chosen->instantiationPoint;
    destPoint = chosen->destinationPoint;
    if (LevelManager* manager = levelController.Get()) manager->instPoint = instPoint;
    ParkingFinalDestination* goal = LevelCompleteParking.Get();
    engine::Transform* destination = destPoint.Get();
    if (goal && destination) {
        // Moved before it is switched on, so that a goal the scene keeps off does not go live at
        // its old place.
        goal->transform().SetPositionAndRotation(destination->position(), destination->rotation());
        goal->gameObject().SetActive(true);
    } else {
        engine::Log::Warning("LevelController on " + GetName() +
                             " needs the goal and the level's destinationPoint; "
                             "the level has no goal");
    }
    // A missing goal does not stop the level from opening. The session is told last, once Open has
    // returned.
    chosen->Open(theTrain.Get());
    if (GameControllerScript* session = gameController.Get()) session->LevelStarted(chosen);
}

void LevelController::Start() {
    Level* level = selectedLevel.Get();
    if (!level) return;
    if (vcam::VirtualCamera* camera = instCamera.Get()) {
        // The level's own pose wins when both parts are set. It gives position and rotation and
        // leaves follow and lookAt untouched, unlike the drawn offset.
        if (level->startingCamera && level->startingCameraPosition) {
            const engine::Transform& pose = *level->startingCameraPosition;
            camera->transform().SetPositionAndRotation(pose.position(), pose.rotation());
        } else if (engine::Transform* start = instPoint.Get()) {
            AimAt(*camera, *start, positionOffsetsInitCam);
        }
    }
    if (vcam::VirtualCamera* camera = destCamera.Get()) {
        if (engine::Transform* destination = destPoint.Get())
            AimAt(*camera, *destination, positionOffsetsDestCam);
    }
}

void LevelController::AimAt(vcam::VirtualCamera& camera, engine::Transform& point,
                            const std::vector<glm::vec3>& offsets) {
    if (offsets.empty()) {
        engine::Log::Info("LevelController: no camera offsets for " + camera.GetName() +
                          "; it is not placed");
        return;
    }
    // Drawn from 0 to count - 2: the last entry is never used (with one entry, that one).
    const int last = std::max(0, static_cast<int>(offsets.size()) - 2);
    // Both ends of the distribution count. Four offsets give last = 2 and draw 0, 1 or 2; two
    // offsets always give 0; one gives max(0, -1) = 0. The size becomes an int before 2 is taken
    // off, as an unsigned 1 - 2 would wrap round.
    std::uniform_int_distribution<int> draw(0, last);
    const glm::vec3& offset = offsets[static_cast<size_t>(draw(world().Random()))];
    // The offset is added as it stands, not turned by the point's rotation.
    camera.transform().SetPosition(point.position() + offset);
    // The follow keeps the camera where it was put.
    camera.followOffset = offset;
    camera.follow = &point;
    camera.lookAt = &point;
}

}  // namespace trackside
