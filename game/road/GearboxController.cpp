/*
 * Polls the gear setting and the dashboard label each frame and passes on only changes: the
 * setting to the canvas group, the label to the stick's animator.
 */
#include "game/road/GearboxController.h"

#include "engine/Animation.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "vehicle/GlobalSettings.h"

namespace trackside {

TRACKSIDE_TYPE(GearboxController, engine::Behaviour) {
    t.Field("animatorController", &GearboxController::animatorController)
        .Doc("gear-stick animator; its \"GearNumber\" follows the gear, 0 for reverse, 1..6");
    t.Field("gearLabel", &GearboxController::gearLabel)
        .Doc("dashboard gear label: \"R\", \"N\" or the gear number");
    t.Field("canvasGroup", &GearboxController::canvasGroup)
        .Doc("manual gear controls, hidden and inert while the gears are automatic");
}

void GearboxController::Update() {
    const bool automatic = world().Service<vehicle::GlobalSettings>().automaticGears;
    // lastCheck starts false, so with manual gears at the start the group keeps its scene values
    // until the setting first changes.
    if (automatic != lastCheck) {
        if (engine::CanvasGroup* group = canvasGroup.Get()) {
            group->interactable = !automatic;
            group->alpha = automatic ? 0.0f : 1.0f;
        }
        lastCheck = automatic;
    }
    const engine::Text* label = gearLabel.Get();
    // Neutral returns before oldNum is written, so 2, N, 2 sends nothing the second time: the
    // stick still stands in 2.
    if (!label || label->text == oldNum || label->text == "N") return;
    const std::string& gear = label->text;
    // Besides "R" just one digit from 1 to 6 passes, so the subtraction below stays in range: "4"
    // gives 4. Other text is remembered in oldNum but not sent.
    const bool stick = gear == "R" || (gear.size() == 1 && gear[0] >= '1' && gear[0] <= '6');
    if (stick)
        if (engine::Animator* animator = animatorController.Get())
            animator->SetInteger("GearNumber", gear == "R" ? 0 : gear[0] - '0');
    oldNum = gear;
}

}  // namespace trackside
