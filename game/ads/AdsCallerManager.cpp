/*
 * Loads adverts ahead of time and shows them on request, with preference flags as the inbox. Start
 * initialises the network, OnInitialized picks the device tier and fills its slots, and from then
 * on Update takes raised flags and turns them into shows, hides and rebuilds. For interstitials
 * and the rewarded advert the slot's state decides the step: loaded is shown, spent is requested
 * again, still loading is left alone. Network callbacks that touch preferences, views or cameras
 * are carried to the main thread first, and check there that the manager still exists before using
 * it.
 */
#include "game/ads/AdsCallerManager.h"

#include "adsdk/AdNetwork.h"
#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardedAd.h"
#include "engine/GameObject.h"
#include "engine/Instances.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/ads/BannerCameraAdjustment.h"
#include "game/core/OptimizationsANR.h"

namespace trackside {

TRACKSIDE_TYPE(AdsCallerManager, GameEventListenerMB) {
    t.Field("onRewardComplete", &AdsCallerManager::onRewardComplete)
        .Doc("raised on the main thread when a rewarded ad pays out");
    t.Field("UseBanner", &AdsCallerManager::UseBanner)
        .Doc("full tier: build the adaptive banner at the top");
    t.Field("UseMREC", &AdsCallerManager::UseMREC)
        .Doc("full tier: build the medium rectangle banner at the bottom left");
    t.Field("useSmartBanner", &AdsCallerManager::useSmartBanner)
        .Doc("full tier: build the smart banner at the top");
    t.Field("useTestIDs", &AdsCallerManager::useTestIDs)
        .Doc("use the ad network's sample unit of each ad kind for every slot");
    t.Field("AdUnitBannerLowEnd", &AdsCallerManager::AdUnitBannerLowEnd)
        .Doc("ad unit of the medium-low tier's banner (empty: the ads.unit setting)");
    t.Field("AdUnitIntLowEnd", &AdsCallerManager::AdUnitIntLowEnd)
        .Doc("ad unit of the medium-low tier's interstitial (empty: the ads.unit setting)");
    t.Field("AdUnitBannerID", &AdsCallerManager::AdUnitBannerID)
        .Doc("ad unit of the adaptive banner (empty: the ads.unit setting)");
    t.Field("AdUnitBannerMRECTID", &AdsCallerManager::AdUnitBannerMRECTID)
        .Doc("ad unit of the medium rectangle banner (empty: the ads.unit setting)");
    t.Field("AdUnitBannerSmartID", &AdsCallerManager::AdUnitBannerSmartID)
        .Doc("ad unit of the smart banner (empty: the ads.unit setting)");
    t.Field("AdUnitIntHighFloor", &AdsCallerManager::AdUnitIntHighFloor)
        .Doc("ad unit of the high-floor interstitial (empty: the ads.unit setting)");
    t.Field("AdUnitIntMedFloor", &AdsCallerManager::AdUnitIntMedFloor)
        .Doc("ad unit of the medium-floor interstitial (empty: the ads.unit setting)");
    t.Field("AdUnitIntLowFloor", &AdsCallerManager::AdUnitIntLowFloor)
        .Doc("ad unit of the low-floor interstitial (empty: the ads.unit setting)");
    t.Field("AdUnitRewardedID", &AdsCallerManager::AdUnitRewardedID)
        .Doc("ad unit of the rewarded ad (empty: the ads.unit setting)");
    t.Field("RammmSize", &AdsCallerManager::RammmSize)
        .Doc("device memory, MB, at or below which no ad is loaded or served")
        .Range(0, 65536);
    t.Field("IsBannerActive", &AdsCallerManager::IsBannerActive)
        .Doc("the adaptive banner is showing (kept by the manager)");
    t.Field("isMRECActive", &AdsCallerManager::isMRECActive)
        .Doc("the medium rectangle banner is showing (kept by the manager)");
    t.Field("isSmartBannerActive", &AdsCallerManager::isSmartBannerActive)
        .Doc("a smart banner is showing (kept by the manager)");
    // These three lead straight to ShowIntAd, so a caller gets the same result as from a raised
    // flag without waiting for the next Update.
    t.Method("PauseAdCall", &AdsCallerManager::PauseAdCall);
    t.Method("LevelCompleteAdCall", &AdsCallerManager::LevelCompleteAdCall);
    t.Method("LevelFailedAdCall", &AdsCallerManager::LevelFailedAdCall);
}

namespace {

// Adverts are served only while this is 0; any other stored value makes IsMedLowEnd, Serving and
// CheckBannerProps answer false.
int PServices() {
    return engine::Prefs::GetInt("PServicesDB");
}

// A raised flag is lowered as it is taken.
bool TakeFlag(const char* key) {
    // Only the value 1 counts as raised. Because the flag drops before the caller checks anything
    // else, a request that cannot be met is discarded rather than tried again next frame.
    if (engine::Prefs::GetInt(key) != 1) return false;
    engine::Prefs::SetInt(key, 0);
    return true;
}

// Every load in this file goes through here, so banners, interstitials and rewarded adverts carry
// the same request data.
adsdk::AdRequest CreateAdRequest() {
    return adsdk::AdRequest{{"game"}, {{"color_bg", "9B30FF"}}};
}

// Tells a finished advert from one that is still loading. Callers replace the first with a new
// object, but must leave the second in its slot or its load would start over.
bool Spent(const adsdk::Ad& ad) {
    return ad.state() == adsdk::AdState::Failed || ad.state() == adsdk::AdState::Shown;
}

// The banner slots' callbacks that only log.
void AttachBannerLogs(adsdk::AdEvents& e) {
    e.onAdFailedToLoad = [](const adsdk::AdError& error) {
        engine::Log::Info("HandleFailedToReceiveAd event received with message: " + error.message);
    };
    e.onAdOpening = [] { engine::Log::Info("HandleAdOpened event received"); };
    e.onAdClosed = [] { engine::Log::Info("HandleAdClosed event received"); };
}

}  // namespace

// Defined here, where the advert classes are complete: the header only forward-declares them, and
// the unique_ptr members need the full types to destroy what they own.
AdsCallerManager::AdsCallerManager() = default;
AdsCallerManager::~AdsCallerManager() = default;

// May run before the manager's Awake. The object found is then recorded early, and Awake sees
// itself in the record and carries on as the winner. Returns null without a world or without a
// manager in it.
AdsCallerManager* AdsCallerManager::Instance() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    engine::Ptr<AdsCallerManager>& recorded = engine::RecordedInstance<AdsCallerManager>(*world);
    if (!recorded) {
        if (auto* found = world->FindFirstObjectOfType<AdsCallerManager>()) {
            recorded = found;
            world->DontDestroyOnLoad(&found->gameObject());
        }
    }
    return recorded.Get();
}

// Both memory limits are exclusive: 513 and 1749 MB belong to this tier, 512 and 1750 do not. The
// answer is worked out on each call, so it changes with reachability and the preference.
bool AdsCallerManager::IsMedLowEnd() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return false;
    const engine::DeviceInfo& d = world->device();
    return d.reachable && PServices() == 0 && d.memoryMB > 512 && d.memoryMB < 1750;
}

adsdk::AdNetwork& AdsCallerManager::Network() const {
    return gameObject().world().Service<adsdk::AdNetwork>();
}

// There is no upper memory limit, so both tiers pass. With the default RammmSize of 512, a device
// of 512 MB is refused and one of 513 MB is served.
bool AdsCallerManager::Serving() const {
    const engine::DeviceInfo& d = gameObject().world().device();
    return d.reachable && d.memoryMB > RammmSize && PServices() == 0;
}

// Width and height are tested separately and inclusively: 1280 by 720 passes, while the same
// screen reported as 720 by 1280 does not.
bool AdsCallerManager::CheckBannerProps() const {
    const engine::DeviceInfo& d = gameObject().world().device();
    return d.screen.x >= 1280 && d.screen.y >= 720 && PServices() == 0;
}

void AdsCallerManager::Awake() {
    engine::Ptr<AdsCallerManager>& recorded =
        engine::RecordedInstance<AdsCallerManager>(gameObject().world());
    if (recorded && recorded.Get() != this) {
        // Keeps Start and Update of a duplicate, should either still run, from initialising the
        // network again or taking flags meant for the recorded manager.
        duplicate_ = true;
        gameObject().world().Destroy(&gameObject());
        return;
    }
    recorded = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
    // A low-end device keeps its recorded manager, but the identifiers stay unfilled; Start and
    // Update return on the same test, so none of them is needed there.
    if (OptimizationsANR::IsLowEnd()) return;

    const engine::Settings& settings = gameObject().world().settings();
    // An identifier set on the component wins, and only an empty one is looked up:
    // AdUnitRewardedID, for example, reads "ads.unit.AdUnitRewardedID".
    const auto fill = [&settings](std::string& id, const char* field) {
        if (id.empty()) id = settings.GetString(std::string("ads.unit.") + field, "");
    };
    fill(AdUnitBannerLowEnd, "AdUnitBannerLowEnd");
    fill(AdUnitIntLowEnd, "AdUnitIntLowEnd");
    fill(AdUnitBannerID, "AdUnitBannerID");
    fill(AdUnitBannerMRECTID, "AdUnitBannerMRECTID");
    fill(AdUnitBannerSmartID, "AdUnitBannerSmartID");
    fill(AdUnitIntHighFloor, "AdUnitIntHighFloor");
    fill(AdUnitIntMedFloor, "AdUnitIntMedFloor");
    fill(AdUnitIntLowFloor, "AdUnitIntLowFloor");
    fill(AdUnitRewardedID, "AdUnitRewardedID");
    // Sample units replace whatever was set or looked up above, so this has to follow the fill.
    if (useTestIDs) {
        const std::string banner = settings.GetString("ads.sampleUnit.banner", "");
        const std::string interstitial = settings.GetString("ads.sampleUnit.interstitial", "");
        for (std::string* id :
             {&AdUnitBannerLowEnd, &AdUnitBannerID, &AdUnitBannerMRECTID, &AdUnitBannerSmartID})
            *id = banner;
        for (std::string* id :
             {&AdUnitIntLowEnd, &AdUnitIntHighFloor, &AdUnitIntMedFloor, &AdUnitIntLowFloor})
            *id = interstitial;
        AdUnitRewardedID = settings.GetString("ads.sampleUnit.rewarded", "");
    }
    // Clears a mark left in the store by an earlier run, so that it is not taken for a reward paid
    // out in this one.
    engine::Prefs::SetInt("RewardWacthed", 0);
}

void AdsCallerManager::Start() {
    if (duplicate_ || OptimizationsANR::IsLowEnd() || !gameObject().world().device().reachable)
        return;
    adsdk::AdNetwork& network = Network();
    // The completion arrives on the network's thread; the tiers are decided on the main thread.
    network.Initialize([&network, self = engine::Ptr<AdsCallerManager>(this)] {
        network.RunOnMainThread([self] {
            if (auto* m = self.Get()) m->OnInitialized();
        });
    });
}

// Chooses what to load, on the main thread. With the default RammmSize, a reachable network and
// "PServicesDB" 0, a 1024 MB device gets one banner and one interstitial, while a 4096 MB device
// gets up to three banners, the price floors and the rewarded advert.
void AdsCallerManager::OnInitialized() {
    if (gameObject().world().device().memoryMB <= RammmSize) return;
    if (IsMedLowEnd()) {
        BuildMedLowBanner();
        RequestInterstitial(AdUnitIntLowEnd);
        return;
    }
    BuildBanner();
    BuildMREC();
    BuildSmartBanner();
    RequestInterstitial(AdUnitIntHighFloor);
    RequestInterstitial(AdUnitIntMedFloor);
    RequestInterstitial(AdUnitIntLowFloor);
    RequestRewarded();
}

void AdsCallerManager::OnDestroy() {
    engine::Ptr<AdsCallerManager>& recorded =
        engine::RecordedInstance<AdsCallerManager>(gameObject().world());
    // A duplicate destroyed by Awake also passes through here, and without the comparison it would
    // erase the record of the manager that stays.
    if (recorded.Get() == this) recorded = nullptr;
}

void AdsCallerManager::Update() {
    // While Serving is false the flags are not even read, so a request raised offline stays in the
    // store and is acted on once serving is possible again.
    if (duplicate_ || OptimizationsANR::IsLowEnd() || !Serving()) return;
    ServeFlags();
}

void AdsCallerManager::ServeFlags() {
    // The chain stops at the first raised flag, so at most one interstitial is asked for per
    // frame. If the pause and level-failed flags are both 1, this frame lowers the pause flag and
    // the next one lowers the other.
    if (TakeFlag("PauseAdCallDB") || TakeFlag("LvlCompleteAdCallDB") ||
        TakeFlag("LvlFailedAdCallDB"))
        ShowIntAd();

    const bool medLow = IsMedLowEnd();
    const auto show = [this](const std::unique_ptr<adsdk::BannerView>& view, bool& active) {
        if (!view) return;
        view->Show();
        active = true;
    };
    const auto hide = [](const std::unique_ptr<adsdk::BannerView>& view, bool& active) {
        if (!view) return;
        view->Hide();
        active = false;
    };
    // TakeFlag stands first in each of these conditions so that the flag is lowered even when the
    // tier, a switch or the screen size rules the request out. On the medium-low tier these show
    // and hide requests are therefore dropped. Each show comes before its hide: when both flags
    // are up in one frame, the advert ends hidden.
    if (TakeFlag("MRECAdCallDBShow") && !medLow && UseMREC && CheckBannerProps())
        show(mRECView, isMRECActive);
    if (TakeFlag("MRECAdCallDBHide") && !medLow && UseMREC) hide(mRECView, isMRECActive);
    if (TakeFlag("SmartBannerAdCallDBShow") && !medLow && CheckBannerProps())
        show(smartView, isSmartBannerActive);
    if (TakeFlag("SmartBannerAdCallDBHide") && !medLow) hide(smartView, isSmartBannerActive);
    if (TakeFlag("BannerAdCallDBShow") && !medLow && CheckBannerProps() && bannerView) {
        bannerView->Show();
        SetBannerActive(true);
    }
    if (TakeFlag("BannerAdCallDBHide") && !medLow && bannerView) {
        bannerView->Hide();
        SetBannerActive(false);
    }
    // Taken after the show and hide flags, which thus act on the old view; the new one is handled
    // by its own load callback.
    if (TakeFlag("BannerAdRegenerate")) {
        if (medLow)
            BuildMedLowBanner();
        else
            BuildBanner();
    }
    if (TakeFlag("RewardAdCallDB")) RewardedAdShowMultiple();
}

// The only place where IsBannerActive changes, which keeps it in step with the cameras. The early
// return means a camera is adjusted once per real change, however often Show is repeated. Cameras
// that start later read IsBannerActive themselves in BannerCameraAdjustment::Start.
void AdsCallerManager::SetBannerActive(bool active) {
    if (IsBannerActive == active) return;
    IsBannerActive = active;
    // Cameras of the running scene leave room for the banner while it shows.
    for (BannerCameraAdjustment* adjust :
         gameObject().world().FindObjectsOfType<BannerCameraAdjustment>()) {
        if (active)
            adjust->ReduceCameraHeight();
        else
            adjust->IncreseCameraHeight();
    }
}

void AdsCallerManager::HideAllBanners() {
    if (bannerView) bannerView->Hide();
    // Called even without a view, so that the cameras get their full viewport back whenever the
    // state was still active.
    SetBannerActive(false);
    if (UseMREC && mRECView) {
        mRECView->Hide();
        isMRECActive = false;
    }
    // The two smart views belong to different tiers but share one active flag, so both are hidden
    // before it is cleared.
    for (auto* view : {smartView.get(), smartBannerLowEnd.get()})
        if (view) view->Hide();
    isSmartBannerActive = false;
}

void AdsCallerManager::OnEventRaised() {
    HideAllBanners();
    GameEventListenerMB::OnEventRaised();
}

// Builds a view, wires its callbacks and starts the load; the caller stores the result in a slot.
// The member function passed as loaded decides whether the view appears on arrival or waits
// hidden. It runs later on the main thread and is skipped if the manager is gone by then.
std::unique_ptr<adsdk::BannerView> AdsCallerManager::MakeBanner(
    const std::string& unitId, adsdk::AdSize size, adsdk::AdPosition position,
    void (AdsCallerManager::*loaded)()) {
    adsdk::AdNetwork& network = Network();
    auto view = std::make_unique<adsdk::BannerView>(network, unitId, size, position);
    AttachBannerLogs(view->Events());
    // Showing or hiding on load changes the screen: carried over to the main thread.
    view->Events().onAdLoaded = [&network, loaded, self = engine::Ptr<AdsCallerManager>(this)] {
        network.RunOnMainThread([self, loaded] {
            if (auto* m = self.Get()) (m->*loaded)();
        });
    };
    // Comes last, so that the callbacks are in place before a load can report its result.
    view->LoadAd(CreateAdRequest());
    return view;
}

void AdsCallerManager::BuildBanner() {
    if (!Serving() || !UseBanner) return;
    // The old view is about to be replaced, so the cameras take back their room until BannerLoaded
    // shows the new one.
    SetBannerActive(false);
    bannerView = MakeBanner(AdUnitBannerID, adsdk::AdSize::Adaptive, adsdk::AdPosition::Top,
                            &AdsCallerManager::BannerLoaded);
}

void AdsCallerManager::BuildMREC() {
    if (!Serving() || !UseMREC) return;
    isMRECActive = false;
    mRECView = MakeBanner(AdUnitBannerMRECTID, adsdk::AdSize::MediumRectangle,
                          adsdk::AdPosition::BottomLeft, &AdsCallerManager::MRECLoaded);
}

void AdsCallerManager::BuildSmartBanner() {
    if (!Serving() || !useSmartBanner) return;
    smartView = MakeBanner(AdUnitBannerSmartID, adsdk::AdSize::Smart, adsdk::AdPosition::Top,
                           &AdsCallerManager::SmartBannerLoaded);
}

// Uses the smart banner's active flag, since this tier builds no other smart banner in
// OnInitialized.
void AdsCallerManager::BuildMedLowBanner() {
    if (!Serving()) return;
    isSmartBannerActive = false;
    smartBannerLowEnd = MakeBanner(AdUnitBannerLowEnd, adsdk::AdSize::Smart, adsdk::AdPosition::Top,
                                   &AdsCallerManager::MedLowBannerLoaded);
}

// Shows the banner as soon as it loads, without a flag. The slot and the screen are checked here
// because the call arrives some time after BuildBanner.
void AdsCallerManager::BannerLoaded() {
    if (!bannerView || !CheckBannerProps()) return;
    bannerView->Show();
    SetBannerActive(true);
}

// Keeps the loaded view hidden until "MRECAdCallDBShow" is raised; SmartBannerLoaded does the same
// for its own flag.
void AdsCallerManager::MRECLoaded() {
    if (!mRECView) return;
    mRECView->Hide();
    isMRECActive = false;
}

void AdsCallerManager::SmartBannerLoaded() {
    if (!smartView) return;
    smartView->Hide();
    isSmartBannerActive = false;
}

// Has to show the banner itself, because ServeFlags ignores show requests on this tier.
void AdsCallerManager::MedLowBannerLoaded() {
    if (!smartBannerLowEnd || !CheckBannerProps()) return;
    smartBannerLowEnd->Show();
    isSmartBannerActive = true;
}

// Finds the slot by comparing the unit with the four identifiers in order, and the first match
// wins. A unit that matches none is logged and nothing is loaded. The previous advert in the slot
// is dropped whatever its state, so callers must not pass the unit of one they want to keep.
void AdsCallerManager::RequestInterstitial(const std::string& adID) {
    std::unique_ptr<adsdk::InterstitialAd>* slot = nullptr;
    if (adID == AdUnitIntHighFloor)
        slot = &intHighFloor;
    else if (adID == AdUnitIntMedFloor)
        slot = &intMedFloor;
    else if (adID == AdUnitIntLowFloor)
        slot = &intLowFloor;
    else if (adID == AdUnitIntLowEnd)
        slot = &intLowEnd;
    if (!slot) {
        engine::Log::Info("AdsCallerManager: no interstitial slot has the unit " + adID);
        return;
    }
    slot->reset();
    auto ad = std::make_unique<adsdk::InterstitialAd>(Network(), adID);
    adsdk::AdEvents& e = ad->Events();
    e.onAdLoaded = [] { engine::Log::Info("HandleInterstitialLoaded event received"); };
    e.onAdFailedToLoad = [](const adsdk::AdError& error) {
        engine::Log::Info("HandleInterstitialFailedToLoad event received with message: " +
                          error.message);
    };
    e.onAdOpening = [] { engine::Log::Info("HandleInterstitialOpened event received"); };
    e.onAdClosed = [] { engine::Log::Info("HandleInterstitialClosed event received"); };
    ad->LoadAd(CreateAdRequest());
    *slot = std::move(ad);
}

// Shows at most one interstitial per call and requests replacements. On the medium-low tier an
// empty or spent slot only starts a load, so that call shows nothing; an advert still loading is
// left to finish.
void AdsCallerManager::ShowIntAd() {
    if (IsMedLowEnd()) {
        if (!intLowEnd || Spent(*intLowEnd))
            RequestInterstitial(AdUnitIntLowEnd);
        else if (intLowEnd->IsLoaded() && intLowEnd->Show())
            RequestInterstitial(AdUnitIntLowEnd);
        return;
    }
    if (!intHighFloor) {
        RequestInterstitial(AdUnitIntHighFloor);
        RequestInterstitial(AdUnitIntMedFloor);
        RequestInterstitial(AdUnitIntLowFloor);
        return;
    }
    const std::unique_ptr<adsdk::InterstitialAd>* floors[] = {&intHighFloor, &intMedFloor,
                                                              &intLowFloor};
    const std::string* units[] = {&AdUnitIntHighFloor, &AdUnitIntMedFloor, &AdUnitIntLowFloor};
    // Tries the dearest floor first. If high is not loaded but medium is, i is 1: medium is shown,
    // units 0 and 1 are requested again, and the low floor stays as it was for a later call.
    for (int i = 0; i < 3; ++i) {
        const auto& floor = *floors[i];
        if (!floor || !floor->IsLoaded()) continue;
        if (!floor->Show()) return;  // another advert is up: keep this one for the next show
        // The shown floor and every floor above it start afresh.
        for (int j = 0; j <= i; ++j) RequestInterstitial(*units[j]);
        return;
    }
    // Nothing loaded: floors whose load failed try again, or they would never come back.
    for (int i = 0; i < 3; ++i)
        if (*floors[i] && Spent(**floors[i])) RequestInterstitial(*units[i]);
}

// Replaces the slot with a new advert and starts its load. No callback handles a failed load;
// RewardedAdShowMultiple notices the failed state through Spent on the next request and calls this
// again.
void AdsCallerManager::RequestRewarded() {
    rewardBasedVideo = std::make_unique<adsdk::RewardedAd>(Network(), AdUnitRewardedID);
    adsdk::AdEvents& e = rewardBasedVideo->Events();
    e.onAdLoaded = [] { engine::Log::Info("HandleRewardedAdLoaded event received"); };
    e.onAdOpening = [] { engine::Log::Info("HandleRewardedAdOpening event received"); };
    e.onAdFailedToShow = [](const adsdk::AdError& error) {
        engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " +
                          error.message);
    };
    e.onAdClosed = [] { engine::Log::Info("HandleRewardedAdClosed event received"); };
    adsdk::AdNetwork& network = Network();
    e.onUserEarnedReward =
        [&network, self = engine::Ptr<AdsCallerManager>(this)](const adsdk::Reward& reward) {
            engine::Log::Info("HandleRewardBasedVideoRewarded event received for " +
                              std::to_string(reward.amount) + " " + reward.type);
            // The store and the channels belong to the main thread.
            network.RunOnMainThread([self] {
                // Written before the channel is raised, so listeners already find the mark set. It
                // also comes before the manager is checked, so the reward is recorded even if the
                // manager has been destroyed meanwhile.
                engine::Prefs::SetInt("RewardWacthed", 1);
                auto* m = self.Get();
                if (m && m->onRewardComplete)
                    m->onRewardComplete->Raise();
                else
                    engine::Log::Info("AdsCallerManager: no onRewardComplete channel to raise");
            });
        };
    rewardBasedVideo->LoadAd(CreateAdRequest());
}

// Serves one reward request. When Show returns false the loaded advert stays in its slot for the
// next request, and one that is still loading is left alone.
void AdsCallerManager::RewardedAdShowMultiple() {
    if (!rewardBasedVideo) {
        RequestRewarded();  // loaded now, shown on a later request
        return;
    }
    if (rewardBasedVideo->IsLoaded()) {
        // A shown advert is spent: the next one loads while this one plays.
        if (rewardBasedVideo->Show()) RequestRewarded();
        return;
    }
    if (Spent(*rewardBasedVideo)) RequestRewarded();
}

}  // namespace trackside
