#pragma once
// The hit budget of a parking level: every distinct object the player's car touches uses one
// hit, is painted with the hit material and gets a marker over the contact; the hit that spends
// the budget fails the level a second later. The car's contacts arrive through ParkingHitRelay.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Camera;
class Canvas;
class Collider;
class GameObject;
class Material;
class Template;
class Text;
struct Collision;
}  // namespace engine
class GameControllerScript;
class GameEvent;
class ParkingCameraSystem;

class ParkingLevelManager final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ParkingLevelManager)
  public:
    static constexpr float kFailDelay = 1.0f;
    static constexpr float kMarkerHeight = 1.5f;

    void InititateMode();
    void ShowHideParkingCanvas(bool on);
    void GotHit(const engine::Collision& objectCollidedWith);
    void LevelFailed();
    void ClosePrecision();
    void AskForPrecision();

    int HitsCount() const { return hitsCount; }

    engine::Ptr<GameControllerScript> gameController;
    engine::Ptr<ParkingCameraSystem> cameraSystem;
    engine::Ptr<engine::Canvas> parkingCanvas;
    engine::Ptr<engine::Text> chancesText;
    engine::Ptr<engine::GameObject> chancesGO;
    engine::Ptr<engine::Material> onHitMaterial;
    engine::Ptr<engine::Template> collisionObject;
    engine::Ptr<engine::Camera> mainCamera;
    std::vector<engine::Ptr<engine::GameObject>> toCloseOnParking;
    int totalHits = 3;
    bool isParkingMode = false;
    engine::Ptr<engine::GameObject> precisionParking;
    std::vector<engine::Ptr<engine::Collider>> toIgnore;
    engine::Ptr<GameEvent> onHitObjectEvent;

  private:
    void ShowChances();
    void Mark(engine::GameObject& hit, const glm::vec3& contact);

    int hitsCount = 0;
    std::vector<engine::Ptr<engine::Collider>> hitCols;
};

}  // namespace trackside
