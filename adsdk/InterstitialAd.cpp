/*
 * Shows a loaded advert through the network's shared overlay, and marks it shown only once the
 * overlay has accepted it.
 */
#include "adsdk/InterstitialAd.h"

#include "adsdk/AdNetwork.h"
#include "adsdk/AdOverlay.h"

namespace trackside::adsdk {

InterstitialAd::InterstitialAd(AdNetwork& network, std::string unitId)
    : Ad(network, AdFormat::Interstitial, std::move(unitId)) {}

bool InterstitialAd::Show() {
    if (!IsLoaded() || !network().overlay().ShowFullscreen(advert(), SharedEvents(), false))
        return false;
    MarkShown();
    return true;
}

}  // namespace trackside::adsdk
