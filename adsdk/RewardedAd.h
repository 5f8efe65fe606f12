#pragma once
// A full-screen advert that pays its reward (onUserEarnedReward) once its countdown has run;
// only then can the player close it. Showing spends it.
#include "adsdk/Ad.h"

namespace trackside::adsdk {

class RewardedAd final : public Ad {
  public:
    RewardedAd(AdNetwork& network, std::string unitId);

    // Shows the loaded advert. When it cannot show (not loaded, or another full-screen advert
    // is up) it reports onAdFailedToShow and returns false.
    bool Show();
};

}  // namespace trackside::adsdk
