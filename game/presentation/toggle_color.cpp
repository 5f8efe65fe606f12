/*
 * Keeps two independent flags for a button's look: changeColor goes to the animator, modifyColor
 * picks the image's colour. Each has a toggle and a reset, which change the flag first and then
 * push the result through SetAnimatorFlag or SetImageColor. Nothing is pushed at start, so the
 * look set in the scene stands until the first call.
 */
#include "game/presentation/toggle_color.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"

namespace trackside {

TRACKSIDE_TYPE(toggle_color, engine::Behaviour) {
    t.Field("color1", &toggle_color::color1)
        .Doc("image colour while modifyColor is clear, RGBA 0..1");
    t.Field("color2", &toggle_color::color2)
        .Doc("image colour while modifyColor is set, RGBA 0..1");
    t.Field("changeColor", &toggle_color::changeColor)
        .Doc("the animator's \"isChange\" flag, flipped by color_change");
    t.Field("modifyColor", &toggle_color::modifyColor)
        .Doc("which colour the image shows, flipped by modify_color");
    t.Method("color_change", &toggle_color::color_change);
    t.Method("modify_color", &toggle_color::modify_color);
    t.Method("reset_color", &toggle_color::reset_color);
    t.Method("reset_anim", &toggle_color::reset_anim);
}

void toggle_color::color_change() {
    changeColor = !changeColor;
    SetAnimatorFlag();
}

void toggle_color::reset_anim() {
    changeColor = false;
    SetAnimatorFlag();
}

void toggle_color::modify_color() {
    modifyColor = !modifyColor;
    // Read after the flip: from a clear flag the first call shows color2 and the second color1
    // again.
    SetImageColor(modifyColor ? color2 : color1);
}

void toggle_color::reset_color() {
    // Clears the flag as well as the colour, so the next modify_color starts again with color2.
    modifyColor = false;
    SetImageColor(color1);
}

void toggle_color::SetAnimatorFlag() {
    // Looked up on each call; without an animator the flag still keeps its new value.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetBool("isChange", changeColor);
    else
        engine::Log::Info("toggle_color: no animator on " + gameObject().GetName());
}

void toggle_color::SetImageColor(const glm::vec4& color) {
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->color = color;
    else
        engine::Log::Info("toggle_color: no image on " + gameObject().GetName());
}

}  // namespace trackside
