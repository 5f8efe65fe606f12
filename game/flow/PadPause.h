#pragma once
// The game controller's way into and out of the pause dialog: Start pauses the game in play,
// Start or B on the pause dialog resumes it, as its resume button does.
#include "engine/Component.h"

namespace trackside {

class SessionController;

class PadPause final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(PadPause)
  public:
    void Start() override;
    void Update() override;

    engine::Ptr<SessionController> session;
};

}  // namespace trackside
