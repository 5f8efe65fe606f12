#pragma once
// One finger on the screen as the touch layer sees it over the frames of its touch.
#include <glm/vec2.hpp>

namespace trackside::touch {

struct Finger {
    int id = 0;
    glm::vec2 screenPosition{0.0f};      // pixels, origin bottom left
    glm::vec2 lastScreenPosition{0.0f};  // last frame's; this frame's on the frame it went down
    glm::vec2 startScreenPosition{0.0f};
    float age = 0.0f;   // real seconds since it went down
    bool down = false;  // went down this frame
    bool up = false;    // lifted this frame: the last frame it is listed
    bool tap = false;   // lifted this frame after a short touch that stayed in place
    bool startedOverGui = false;
    bool isOverGui = false;
};

}  // namespace trackside::touch
