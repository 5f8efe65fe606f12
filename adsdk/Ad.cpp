/*
 * Holds one load at a time for an ad: LoadAd drops the old load and keeps the handle of the new
 * one, and the network answers through LoadFinished, which stores the advert and delivers the
 * callback.
 */
#include "adsdk/Ad.h"

#include "adsdk/AdNetwork.h"

namespace trackside::adsdk {

Ad::Ad(AdNetwork& network, AdFormat format, std::string unitId)
    : network_(network), format_(format), unitId_(std::move(unitId)) {}

Ad::~Ad() {
    CancelLoad();
}

void Ad::LoadAd(const AdRequest& request) {
    CancelLoad();
    state_ = AdState::Loading;
    advert_.reset();
    load_ = network_.RequestLoad(format_, request, *this);
}

void Ad::CancelLoad() {
    if (load_) network_.CancelLoad(load_);
    load_ = 0;
}

void Ad::LoadFinished(const Advert* advert, const AdError& error) {
    load_ = 0;
    if (advert) {
        advert_ = *advert;
        state_ = AdState::Loaded;
        Filled();
        network_.Deliver(events_->onAdLoaded);
    } else {
        state_ = AdState::Failed;
        auto& failed = events_->onAdFailedToLoad;
        // The captured references stay valid because Deliver waits for the callback to finish.
        if (failed) network_.Deliver([&failed, &error] { failed(error); });
    }
}

}  // namespace trackside::adsdk
