#pragma once
// The gear stick beside the dashboard: it follows the dashboard's gear label on an animated
// stick ("GearNumber": 0 for "R", 1..6 for the gears; neutral leaves the stick where it is),
// and shows the manual gear controls only while automatic gears are off.
#include <string>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine

class GearboxController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(GearboxController)
  public:
    void Update() override;

    engine::Ptr<engine::Animator> animatorController;
    engine::Ptr<engine::Text> gearLabel;
    engine::Ptr<engine::CanvasGroup> canvasGroup;

  private:
    std::string oldNum;
    bool lastCheck = false;
};

}  // namespace trackside
