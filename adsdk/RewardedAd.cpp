/*
 * Shows a loaded advert through the overlay and turns a refusal into an onAdFailedToShow callback.
 */
#include "adsdk/RewardedAd.h"

#include "adsdk/AdNetwork.h"
#include "adsdk/AdOverlay.h"

namespace trackside::adsdk {

RewardedAd::RewardedAd(AdNetwork& network, std::string unitId)
    : Ad(network, AdFormat::Rewarded, std::move(unitId)) {}

bool RewardedAd::Show() {
    if (IsLoaded() && network().overlay().ShowFullscreen(advert(), SharedEvents(), true)) {
        MarkShown();
        return true;
    }
    const auto& failed = Events().onAdFailedToShow;
    // The advert was not marked shown on this path, so IsLoaded still tells the two reasons apart.
    const AdError error{IsLoaded() ? "Another ad is showing" : "Ad is not ready"};
    if (failed) network().Deliver([&failed, &error] { failed(error); });
    return false;
}

}  // namespace trackside::adsdk
