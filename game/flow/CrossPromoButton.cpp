/*
 * Passes a click on to ExternalLink with the store-page setting and this button's bundleID. An
 * unset address, a refused identifier and a refused address all return false and end in the same
 * log line.
 */
#include "game/flow/CrossPromoButton.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/flow/ExternalLink.h"

namespace trackside {

TRACKSIDE_TYPE(CrossPromoButton, engine::Behaviour) {
    t.Field("bundleID", &CrossPromoButton::bundleID)
        .Doc("store identifier of the other app whose store page the button opens");
    t.Method("HandleClick", &CrossPromoButton::HandleClick);
}

void CrossPromoButton::HandleClick() {
    if (!ExternalLink::Open(kStorePageSetting, bundleID))
        engine::Log::Info("CrossPromoButton on " + GetName() + ": no store page to open");
}

}  // namespace trackside
