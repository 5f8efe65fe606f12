/*
 * Writes the stored amount on the label beside it at each enabling, so a change shows the next
 * time the offer is enabled. With nothing stored the label reads "+ 2000".
 */
#include "game/flow/RewardCashText.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"

namespace trackside {

TRACKSIDE_TYPE(RewardCashText, engine::Behaviour) {}

void RewardCashText::OnEnable() {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Warning("RewardCashText on " + GetName() + " has no text label beside it");
        return;
    }
    label->text =
        "+ " + std::to_string(engine::Prefs::GetInt("RewardedAdMultiple", kDefaultReward));
}

}  // namespace trackside
