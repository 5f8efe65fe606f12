#pragma once
// Settings for a network that answers fast: initialised after 0.1 s, banners after 0.2 s,
// interstitials and the rewarded ad after 0.3 s, a 0.5 s rewarded countdown; every ad unit
// named after its field.
#include <string>

#include "engine/Settings.h"

namespace trackside::test {

inline void FastAdNetwork(engine::Settings& settings) {
    settings.Set("ads.latency.init", 0.1);
    settings.Set("ads.latency.banner", 0.2);
    settings.Set("ads.latency.interstitial", 0.3);
    settings.Set("ads.latency.rewarded", 0.3);
    settings.Set("ads.rewardedCountdown", 0.5);
    for (const char* unit : {"AdUnitBannerLowEnd", "AdUnitIntLowEnd", "AdUnitBannerID",
                             "AdUnitBannerMRECTID", "AdUnitBannerSmartID", "AdUnitIntHighFloor",
                             "AdUnitIntMedFloor", "AdUnitIntLowFloor", "AdUnitRewardedID"})
        settings.Set(std::string("ads.unit.") + unit, unit);
}

}  // namespace trackside::test
