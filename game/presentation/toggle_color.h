#pragma once
// Highlight looks for menu buttons, by animator flag or by colour; the name's spelling is kept for
// scene files. Looks only: it never acts for the button.
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside {

// Menu button looks: one flag drives the animator's "isChange", the other swaps the image on
// this object between two colours.
class toggle_color final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(toggle_color)
  public:
    void color_change();
    void modify_color();
    void reset_color();
    void reset_anim();

    glm::vec4 color1{1.0f};
    glm::vec4 color2{1.0f};
    bool changeColor = false;
    bool modifyColor = false;

  private:
    void SetAnimatorFlag();
    void SetImageColor(const glm::vec4& color);
};

}  // namespace trackside
