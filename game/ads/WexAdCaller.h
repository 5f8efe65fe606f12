#pragma once
// Game code asks for ads by raising flags in the preference store; the ad manager reads and
// lowers them every frame and answers a paid-out reward with "RewardWacthed".
#include "game/ads/AdTypes.h"

namespace trackside {

class WexAdCaller {
public:
    static constexpr const char* ADLOCATIONKEY = "AdLocation";
    // The location of the latest request that sets it; memory only, MainMenu at every start.
    static inline AdLocation lastAdLocation = AdLocation::MainMenu;
    static inline int GetBannerPosition = 0;

    static void SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot);
    static bool GetAdCall(AdType adType);
    static void SetAdCompleteCall(AdType adType, bool onOrNot);
    static bool GetAdCompleteCall(AdType adType);
    static void ShowHideMREC(bool on);
    static void ShowHideBanner(bool on);
    static void ShowHideSmartBanner(bool on);
    static void RegenerateBannerAd();

    // True when a paid-out reward waits to be collected ("RewardWacthed" or the completion mark).
    static bool RewardPending();
    // Marks the pending reward as collected.
    static void ConsumeReward();
};

}  // namespace trackside
