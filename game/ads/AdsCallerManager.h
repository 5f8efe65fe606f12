#pragma once
// The only part of the game that talks to the ad network. One instance lives for the whole run
// (first instance wins and survives scene loads). It sorts the device into ad tiers, loads the
// banners, the interstitials at three price floors and the rewarded ad, and serves the request
// flags of WexAdCaller every frame. A paid-out reward is carried over to the main thread,
// where it is written to "RewardWacthed" and raised on onRewardComplete.
#include <memory>
#include <string>

#include "adsdk/AdTypes.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListenerMB.h"

namespace trackside::adsdk {
class AdNetwork;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace trackside::adsdk

namespace trackside {

class AdsCallerManager final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(AdsCallerManager)
  public:
    AdsCallerManager();
    ~AdsCallerManager() override;

    // The current world's recorded instance, else the first one in its loaded scenes (then kept
    // across loads).
    static AdsCallerManager* Instance();
    // Network reachable, "PServicesDB" 0, memory above 512 and below 1750 MB.
    static bool IsMedLowEnd();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Hides every banner, then the base listener step.
    void OnEventRaised() override;

    void PauseAdCall() { ShowIntAd(); }
    void LevelCompleteAdCall() { ShowIntAd(); }
    void LevelFailedAdCall() { ShowIntAd(); }
    void ShowIntAd();
    void RewardedAdShowMultiple();
    void RequestInterstitial(const std::string& adID);
    // Screen at least 1280 by 720 pixels and "PServicesDB" 0.
    bool CheckBannerProps() const;

    engine::Ptr<GameEvent> onRewardComplete;
    bool UseBanner = true;
    bool UseMREC = true;
    bool useSmartBanner = true;
    bool useTestIDs = false;
    // Empty identifiers take the "ads.unit.<field name>" setting.
    std::string AdUnitBannerLowEnd, AdUnitIntLowEnd, AdUnitBannerID, AdUnitBannerMRECTID,
        AdUnitBannerSmartID, AdUnitIntHighFloor, AdUnitIntMedFloor, AdUnitIntLowFloor,
        AdUnitRewardedID;
    int RammmSize = 512;
    bool IsBannerActive = false;
    bool isMRECActive = false;
    bool isSmartBannerActive = false;

  private:
    adsdk::AdNetwork& Network() const;
    bool Serving() const;
    void OnInitialized();
    void ServeFlags();
    void RequestRewarded();
    void BuildBanner();
    void BuildMREC();
    void BuildSmartBanner();
    void BuildMedLowBanner();
    void BannerLoaded();
    void MRECLoaded();
    void SmartBannerLoaded();
    void MedLowBannerLoaded();
    std::unique_ptr<adsdk::BannerView> MakeBanner(const std::string& unitId, adsdk::AdSize size,
                                                  adsdk::AdPosition position,
                                                  void (AdsCallerManager::*loaded)());
    void SetBannerActive(bool active);
    void HideAllBanners();

    bool duplicate_ = false;
    std::unique_ptr<adsdk::BannerView> bannerView, mRECView, smartView, smartBannerLowEnd;
    std::unique_ptr<adsdk::InterstitialAd> intHighFloor, intMedFloor, intLowFloor, intLowEnd;
    std::unique_ptr<adsdk::RewardedAd> rewardBasedVideo;
};

}  // namespace trackside
