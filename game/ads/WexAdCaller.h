#pragma once
// Game code asks for ads by raising flags in the preference store; the ad manager reads and
// lowers them every frame and answers a paid-out reward with "RewardWacthed".
#include "game/ads/AdTypes.h"

namespace trackside {

namespace engine {
class World;
}

// What WexAdCaller remembers, per world (world.Service<AdCallMemory>()): memory only, so a new
// world starts at MainMenu.
struct AdCallMemory {
    explicit AdCallMemory(engine::World&) {}
    AdLocation lastAdLocation = AdLocation::MainMenu;
};

class WexAdCaller {
  public:
    static constexpr const char* ADLOCATIONKEY = "AdLocation";
    // The location of the latest request in the current world that sets it.
    static AdLocation lastAdLocation();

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
