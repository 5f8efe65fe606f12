#pragma once
// The simulated ad network: what the game asks of it and what it answers. The network loads
// banners, interstitials and rewarded ads after a latency, fills them or not by a seeded draw,
// and reports every happening of an ad on its own callback thread. It never touches game state:
// game code that must act on a callback carries it over to the main thread
// (AdNetwork::RunOnMainThread).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/EnumNames.h"

namespace trackside::adsdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdSize { Adaptive, Smart, MediumRectangle };

// Top and Bottom span the screen's width; BottomLeft sits in the corner.
enum class AdPosition { Top, Bottom, BottomLeft };

// Targeting of one load. The extra "color_bg" (hex RRGGBB) colours the advert's panel.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdError {
    std::string message;
};

struct Reward {
    std::string type;
    int amount = 0;
};

// The callbacks of one ad, all run on the network's callback thread. They are shared with a
// showing advert, so that an ad replaced while it shows still reports its close and its reward.
struct AdEvents {
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void(const AdError&)> onAdFailedToShow;
    std::function<void(const Reward&)> onUserEarnedReward;
};

}  // namespace trackside::adsdk

TRACKSIDE_ENUM(trackside::adsdk::AdSize, "Adaptive", "Smart", "MediumRectangle")
