#pragma once
// A full-screen advert the player closes. Showing spends it: load a new one for the next show.
#include "adsdk/Ad.h"

namespace trackside::adsdk {

class InterstitialAd final : public Ad {
  public:
    InterstitialAd(AdNetwork& network, std::string unitId);

    // Shows the loaded advert; false (nothing shown) when it is not loaded or another
    // full-screen advert is showing.
    bool Show();
};

}  // namespace trackside::adsdk
