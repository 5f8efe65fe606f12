/*
 * Ties an ad to a strip in the overlay: the constructor registers it, Filled hands over the
 * advert, and Show and Hide just set a flag that the overlay acts on in its next Tick.
 */
#include "adsdk/BannerView.h"

#include "adsdk/AdNetwork.h"
#include "adsdk/AdOverlay.h"

namespace trackside::adsdk {

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : Ad(network, AdFormat::Banner, std::move(unitId)) {
    // Shares the events object itself, so callbacks attached later through Events() reach the
    // overlay too.
    strip_ = network.overlay().AddBanner(size, position, SharedEvents());
}

BannerView::~BannerView() {
    network().overlay().RemoveBanner(strip_);
}

void BannerView::Show() {
    network().overlay().SetBannerVisible(strip_, true);
}

void BannerView::Hide() {
    network().overlay().SetBannerVisible(strip_, false);
}

void BannerView::Filled() {
    network().overlay().SetBannerAdvert(strip_, advert());
}

}  // namespace trackside::adsdk
