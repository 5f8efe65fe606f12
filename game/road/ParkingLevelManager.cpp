/*
 * Keeps the hit budget of a parking level and fails the level when it is spent. InititateMode
 * starts the overhead view and sets isParkingMode, without which GotHit and ShowHideParkingCanvas
 * do nothing. GotHit counts a collider once, updates the label, marks the object and raises the
 * channel; the last allowed hit also schedules LevelFailed, which hands the failure to the
 * session. InititateMode does not reset hitsCount or hitCols, so starting the mode again does not
 * refill the budget.
 */
#include "game/road/ParkingLevelManager.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/flow/GameControllerScript.h"
#include "game/road/ParkingCameraSystem.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(ParkingLevelManager, engine::Behaviour) {
    t.Field("gameController", &ParkingLevelManager::gameController)
        .Doc("the level session that fails")
        .Required();
    t.Field("cameraSystem", &ParkingLevelManager::cameraSystem).Doc("the overhead view");
    t.Field("parkingCanvas", &ParkingLevelManager::parkingCanvas).Doc("parking controls canvas");
    t.Field("chancesText", &ParkingLevelManager::chancesText).Doc("remaining hits, as left/total");
    t.Field("chancesGO", &ParkingLevelManager::chancesGO).Doc("the panel around chancesText");
    t.Field("onHitMaterial", &ParkingLevelManager::onHitMaterial)
        .Doc("given to an object that has been hit");
    t.Field("collisionObject", &ParkingLevelManager::collisionObject)
        .Doc("marker placed over each hit");
    t.Field("mainCamera", &ParkingLevelManager::mainCamera).Doc("the markers turn to face it");
    t.Field("toCloseOnParking", &ParkingLevelManager::toCloseOnParking)
        .Doc("deactivated when the parking starts");
    t.Field("totalHits", &ParkingLevelManager::totalHits)
        .Doc("hits allowed; the last one fails the level")
        .Range(1, 100);
    t.Field("isParkingMode", &ParkingLevelManager::isParkingMode).Doc("the parking is running");
    t.Field("precisionParking", &ParkingLevelManager::precisionParking).Doc("a help panel");
    t.Field("toIgnore", &ParkingLevelManager::toIgnore).Doc("colliders that never count");
    t.Field("onHitObjectEvent", &ParkingLevelManager::onHitObjectEvent)
        .Doc("raised after every counted hit");
    t.Method("InititateMode", &ParkingLevelManager::InititateMode);
    t.Method("ShowHideParkingCanvas", &ParkingLevelManager::ShowHideParkingCanvas);
    t.Method("LevelFailed", &ParkingLevelManager::LevelFailed);
    t.Method("ClosePrecision", &ParkingLevelManager::ClosePrecision);
    t.Method("AskForPrecision", &ParkingLevelManager::AskForPrecision);
}

namespace {
// Compares identity only. GotHit rejects a null collider first, as an empty entry in the list
// would match it.
bool Holds(const std::vector<engine::Ptr<engine::Collider>>& list, const engine::Collider* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& p) { return p.Get() == c; });
}
constexpr float kMarkerTurnTime = 1.0f;
constexpr float kMarkerShakeDelay = 2.0f;
constexpr float kMarkerShakeTime = 2.0f;
}  // namespace

void ParkingLevelManager::InititateMode() {
    if (ParkingCameraSystem* view = cameraSystem.Get()) view->InititateCameraSystem();
    isParkingMode = true;
    if (engine::GameObject* panel = chancesGO.Get()) panel->SetActive(true);
    ShowChances();
    for (const engine::Ptr<engine::GameObject>& o : toCloseOnParking)
        if (engine::GameObject* object = o.Get()) object->SetActive(false);
}

void ParkingLevelManager::ShowChances() {
    // With totalHits 3 and one hit counted the label reads "2/3".
    if (engine::Text* label = chancesText.Get())
        label->text = std::to_string(totalHits - hitsCount) + "/" + std::to_string(totalHits);
}

void ParkingLevelManager::ShowHideParkingCanvas(bool on) {
    // Calls to hide the canvas are ignored too until the parking runs.
    if (!isParkingMode) return;
    if (engine::Canvas* canvas = parkingCanvas.Get()) canvas->SetEnabled(on);
}

void ParkingLevelManager::GotHit(const engine::Collision& objectCollidedWith) {
    engine::Collider* hit = objectCollidedWith.collider;
    // Once the budget is spent the level is failing: later hits change nothing.
    if (!isParkingMode || !hit || hitsCount >= totalHits) return;
    // Touching the same collider again costs nothing, but an object with two colliders can cost
    // two hits.
    if (Holds(hitCols, hit) || Holds(toIgnore, hit)) return;
    hitCols.emplace_back(hit);
    ++hitsCount;
    ShowChances();
    // With totalHits 3 the third hit comes here. hitsCount then equals totalHits, so the check at
    // the top stops later hits and the failure is scheduled once. The method is given by name, so
    // a rename must change this string too.
    if (hitsCount >= totalHits) Invoke("LevelFailed", kFailDelay);
    engine::GameObject& object = hit->gameObject();
    // Mark uses the renderer without a check, so objects without one are skipped here. Their hit
    // still counts and the channel is still raised.
    if (object.GetComponent<engine::MeshRenderer>()) {
        // A collision that reports no contact points is marked at the object's own position.
        const glm::vec3 contact = objectCollidedWith.contacts.empty()
                                      ? object.transform().position()
                                      : objectCollidedWith.contacts.front().point;
        Mark(object, contact);
    }
    if (GameEvent* channel = onHitObjectEvent.Get()) channel->Raise();
}

// The hit object must have a MeshRenderer. Its material is changed before the template is looked
// at, so the object is recoloured even when no marker can be made.
void ParkingLevelManager::Mark(engine::GameObject& hit, const glm::vec3& contact) {
    hit.GetComponent<engine::MeshRenderer>()->material = onHitMaterial;
    const engine::Template* marker = collisionObject.Get();
    if (!marker) return;
    engine::GameObject* copy = world().Instantiate(*marker);
    if (!copy) return;
    engine::Transform& t = copy->transform();
    // Starts kMarkerHeight above the contact with the hit object's rotation; the tween below then
    // turns it to the camera.
    t.SetPositionAndRotation(contact + glm::vec3(0.0f, kMarkerHeight, 0.0f),
                             hit.transform().rotation());
    if (const engine::Camera* camera = mainCamera.Get()) {
        const glm::vec3 toCamera = camera->transform().position() - t.position();
        // A marker exactly at the camera's position has no direction to turn to, so it keeps its
        // rotation. The camera's place is read once, and the marker does not follow later camera
        // moves.
        if (glm::dot(toCamera, toCamera) > 0.0f)
            tween::RotateTo(t, engine::LookRotation(toCamera), kMarkerTurnTime);
    }
    // The turn takes the first second; the shake waits 2 s and lasts 2 s, so it ends 4 s after the
    // hit and the two never overlap.
    tween::SequenceHandle pulse = tween::Tweens().Sequence();
    pulse.AppendInterval(kMarkerShakeDelay)
        .Append(tween::ShakeScale(
            t, kMarkerShakeTime,
            tween::ShakeSettings{
                .strength = 1.0f, .vibrato = 10, .randomness = 45.0f, .fadeOut = true}));
    tween::Target(pulse, *copy);
}

void ParkingLevelManager::LevelFailed() {
    if (GameControllerScript* session = gameController.Get()) session->LevelFailed();
}

void ParkingLevelManager::ClosePrecision() {
    if (engine::GameObject* panel = precisionParking.Get()) panel->SetActive(false);
}

void ParkingLevelManager::AskForPrecision() {
    engine::GameObject* panel = precisionParking.Get();
    // An open panel is left alone, so asking repeatedly changes nothing.
    if (panel && !panel->activeSelf()) panel->SetActive(true);
}

}  // namespace trackside
