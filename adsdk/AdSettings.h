#pragma once
// The simulated network's behaviour, from the "ads.*" settings (docs/settings.md).
#include <cstdint>
#include <string>

#include "adsdk/AdTypes.h"

namespace trackside::engine {
class Settings;
}

namespace trackside::adsdk {

struct AdSettings {
    double initLatency = 0.5;  // real seconds from Initialize to its completion
    double bannerLatency = 1.0;
    double interstitialLatency = 2.0;
    double rewardedLatency = 3.0;
    double fillRate = 1.0;           // chance that a load is filled, 0..1
    double rewardedCountdown = 5.0;  // real seconds before a rewarded advert can be closed
    uint32_t seed = 1;               // of the fill draws and the advertisers
    Reward reward{"Reward", 1};

    double Latency(AdFormat format) const;

    // Reads the keys that are present. A value out of range logs one error naming the settings
    // file and the key, and keeps the default.
    static AdSettings Read(const engine::Settings& settings);
};

}  // namespace trackside::adsdk
