#pragma once
// The mobile crane's hoist rope: a spring joint from the boom head to the hook block whose
// length the crane changes, drawn each frame as a curved line. The keyboard winch (O pays the
// rope out, I winds it in) keeps the length within its bounds; when the rope names its crane it
// acts only while the player works that crane.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class LineRenderer;
class SpringJoint;
}  // namespace engine

class Quil_Controller;

class RopeControllerSimple final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RopeControllerSimple)
  public:
    void Start() override;
    void Update() override;

    // The joint's spring, damper and reach from ropeLength and the hanging mass.
    void UpdateSpring();
    void UpdateWinch();
    void DisplayRope();

    engine::Ptr<engine::Transform> whatTheRopeIsConnectedTo;
    engine::Ptr<engine::Transform> whatIsHangingFromTheRope;
    // The crane whose operator winds this rope; empty: the keys always wind it.
    engine::Ptr<Quil_Controller> crane;
    std::vector<glm::vec3> allRopeSections;
    float ropeLength = 5.0f;
    float minRopeLength = 1.0f;
    float maxRopeLength = 20.0f;
    float loadMass = 100.0f;
    float winchSpeed = 2.0f;
    float ropeWidthForDisplay = 1.0f;

  private:
    engine::LineRenderer* lineRenderer = nullptr;
    engine::SpringJoint* springJoint = nullptr;
};

}  // namespace trackside
