#pragma once
// The presentation mode of the game scene: the game's canvases are hidden and the presentation
// canvas shown, then every canvas is put back as it was. The level crossing uses it to clear the
// screen while its own camera shows the crossing.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Canvas;
}

class DirectorController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DirectorController)
  public:
    // Says once which canvases are missing; the missing ones are left alone.
    void Start() override;

    // Records whether each of allOtherCanvases is enabled, disables them all, enables thisCanvas.
    void ShowDirectorEffect();
    // Puts each of allOtherCanvases back as recorded, disables thisCanvas.
    void HideDirectorEffect();

    engine::Ptr<engine::Canvas> thisCanvas;
    std::vector<engine::Ptr<engine::Canvas>> allOtherCanvases;

  private:
    // By index of allOtherCanvases, recorded by the last ShowDirectorEffect.
    std::vector<bool> statusLastTime;
};

}  // namespace trackside
