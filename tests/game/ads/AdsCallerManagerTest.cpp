/*
 * Drives the ad manager against a simulated ad network with fixed latencies, so that outcomes can
 * be counted in frames of 0.1 s. A test picks a device tier through memory and screen size, raises
 * request flags in the prefs store, runs frames and reads what came out: flags set back to 0, log
 * lines, active overlay objects and the time scale. Settings have to be written before the manager
 * is created, since its first loads depend on them. Rewards travel on to a listener on an event
 * channel, which the fixture connects and disconnects around the test.
 */
#include <gtest/gtest.h>

#include "adsdk/AdNetwork.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsCallerManager.h"
#include "game/core/GameEvent.h"
#include "tests/game/ads/AdsTestSupport.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// Counts raises and notes, at the moment of a raise, whether the reward flag was already in the
// store. That pins the order: store first, event second.
struct RaiseCounter : IGameEventListener {
    void OnEventRaised() override {
        ++raises;
        // Overwritten by each raise, so it describes the latest one.
        rewardSeenInStore = engine::Prefs::GetInt("RewardWacthed") == 1;
    }
    int raises = 0;
    bool rewardSeenInStore = false;
};

// The manager in a world whose network answers fast; frames of 0.1 s.
class AdsCallerManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FastAdNetwork(world.settings());
        rewardChannel.RegisterListener(&rewards);
    }
    // The channel was given a pointer to the listener, and members die in reverse order, the
    // listener before the channel. Unregistering here leaves no dead pointer behind.
    void TearDown() override { rewardChannel.UnregisterListener(&rewards); }

    // Creates the manager and runs until everything it loads at start has landed.
    AdsCallerManager& Start(int memoryMB, glm::ivec2 screen = {1280, 720}) {
        // Memory and screen go in before the component exists, because the manager picks its tier
        // from them.
        world.device().memoryMB = memoryMB;
        world.device().screen = screen;
        ads = &world.CreateObject("Ads").AddComponent<AdsCallerManager>();
        ads->onRewardComplete = &rewardChannel;
        // 0.8 s: initialising takes 0.1 s and the slowest load 0.3 s, so about half of it is
        // margin.
        Frames(8);
        return *ads;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.1);
    }
    void Raise(const char* flag) { prefs.store().SetInt(flag, 1); }
    // The default of -1 tells a key that was never written from a flag that was set back to 0.
    int Stored(const char* key) { return prefs.store().GetInt(key, -1); }
    // A path that does not exist counts as inactive, so a false result does not prove that the
    // object was created.
    bool Active(const char* path) {
        engine::GameObject* o = world.FindByPath(path);
        return o && o->activeInHierarchy();
    }
    void Escape() {
        world.input().SetKey("Escape", true);
        Frames(1);
        world.input().SetKey("Escape", false);
    }

    // Declared before the world and so destroyed after it: components that go down with the world
    // still have their store.
    InstalledPrefs prefs;
    engine::World world;
    engine::LogCapture log;
    GameEvent rewardChannel;
    RaiseCounter rewards;
    // Null until a test creates the manager; the object itself belongs to the world.
    AdsCallerManager* ads = nullptr;
};

// The flags go up before the start, so they stay raised through all eight frames without being
// served.
TEST_F(AdsCallerManagerTest, AWeakDeviceNeverStartsTheNetworkAndItsFlagsStayRaised) {
    Raise("PauseAdCallDB");
    Raise("BannerAdCallDBShow");
    Start(900);
    EXPECT_EQ(prefs.store().GetInt("LowEnd"), 1);
    EXPECT_EQ(world.FindService<adsdk::AdNetwork>(), nullptr);
    EXPECT_EQ(Stored("PauseAdCallDB"), 1);
    EXPECT_EQ(Stored("BannerAdCallDBShow"), 1);
    EXPECT_EQ(world.FindByPath("AdOverlay"), nullptr);
}

TEST_F(AdsCallerManagerTest, TheFullTierLoadsItsBannersThreeFloorsAndTheRewardedAd) {
    Start(2048);
    // 0 and not -1: the key has been written by the end of the start, not merely left unset.
    EXPECT_EQ(Stored("RewardWacthed"), 0);
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 3);
    EXPECT_EQ(log.Count("HandleRewardedAdLoaded event received"), 1);
    EXPECT_TRUE(ads->IsBannerActive);  // the adaptive banner shows once loaded
    EXPECT_TRUE(Active("AdOverlay/Banners/Adaptive"));
    EXPECT_FALSE(Active("AdOverlay/Banners/MediumRectangle"));
    EXPECT_FALSE(Active("AdOverlay/Banners/Smart"));

    Raise("MRECAdCallDBShow");
    Raise("BannerAdCallDBHide");
    Frames(2);
    EXPECT_TRUE(ads->isMRECActive);
    EXPECT_FALSE(ads->IsBannerActive);
    EXPECT_TRUE(Active("AdOverlay/Banners/MediumRectangle"));
    EXPECT_FALSE(Active("AdOverlay/Banners/Adaptive"));
    EXPECT_EQ(Stored("MRECAdCallDBShow"), 0);
    EXPECT_EQ(Stored("BannerAdCallDBHide"), 0);

    // The manager's channel hides every banner.
    GameEvent hideAll;
    ads->event = &hideAll;
    // The channel was assigned after the manager had started; switching the component off and on
    // makes it listen to the new one.
    ads->SetEnabled(false);
    ads->SetEnabled(true);
    hideAll.Raise();
    Frames(1);
    EXPECT_FALSE(ads->isMRECActive);
    EXPECT_FALSE(Active("AdOverlay/Banners/MediumRectangle"));
}

TEST_F(AdsCallerManagerTest,
       TheMediumLowTierShowsItsOwnBannerAndInterstitialAndIgnoresBannerFlags) {
    Start(1500);
    EXPECT_TRUE(AdsCallerManager::IsMedLowEnd());
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 1);
    EXPECT_EQ(log.Count("HandleRewardedAdLoaded event received"), 0);
    EXPECT_TRUE(ads->isSmartBannerActive);
    EXPECT_TRUE(Active("AdOverlay/Banners/Smart"));

    Raise("BannerAdCallDBShow");
    Raise("MRECAdCallDBShow");
    Raise("SmartBannerAdCallDBHide");
    Frames(1);
    // Flags this tier has no use for are still set back to 0, so they cannot pile up. Even the
    // smart banner's own hide flag is spent without effect.
    EXPECT_EQ(Stored("BannerAdCallDBShow"), 0);
    EXPECT_EQ(Stored("MRECAdCallDBShow"), 0);
    EXPECT_EQ(Stored("SmartBannerAdCallDBHide"), 0);
    EXPECT_FALSE(ads->IsBannerActive);
    EXPECT_TRUE(Active("AdOverlay/Banners/Smart"));

    Raise("LvlFailedAdCallDB");
    Frames(1);
    EXPECT_EQ(log.Count("HandleInterstitialOpened event received"), 1);
    Escape();
    EXPECT_EQ(log.Count("HandleInterstitialClosed event received"), 1);

    // The first reward request only loads; the next one shows.
    Raise("RewardAdCallDB");
    // 0.5 s covers the 0.3 s load, so the missing opening line means that the advert was not
    // shown, not that it was late.
    Frames(5);
    EXPECT_EQ(log.Count("HandleRewardedAdLoaded event received"), 1);
    EXPECT_EQ(log.Count("HandleRewardedAdOpening event received"), 0);
    Raise("RewardAdCallDB");
    Frames(1);
    EXPECT_EQ(log.Count("HandleRewardedAdOpening event received"), 1);
}

TEST_F(AdsCallerManagerTest, InterstitialFlagsAreServedOnePerFrameInPriority) {
    Start(2048);
    Raise("LvlCompleteAdCallDB");
    Raise("PauseAdCallDB");
    Frames(1);
    // Pause wins although it was raised second: the order of service does not follow the order of
    // raising.
    EXPECT_EQ(Stored("PauseAdCallDB"), 0);
    EXPECT_EQ(Stored("LvlCompleteAdCallDB"), 1);
    EXPECT_EQ(log.Count("HandleInterstitialOpened event received"), 1);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    Frames(1);
    // The second flag is spent while the first advert still covers the screen.
    EXPECT_EQ(Stored("LvlCompleteAdCallDB"), 0);
    ASSERT_TRUE(world.Service<engine::EventSystem>().Click(
        *world.FindByPath("AdOverlay/Fullscreen/Close")));
    // No frame runs after the click, so closing restores the time scale at once.
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(log.Count("HandleInterstitialClosed event received"), 1);
}

TEST_F(AdsCallerManagerTest, TheFirstLoadedFloorShowsAndItAndTheFloorsAboveLoadAfresh) {
    Start(2048);
    ads->RequestInterstitial(
        "AdUnitIntHighFloor");  // the high floor is loading again: medium is first
    // Drops the lines of the start, so the counts below begin at zero.
    log.Clear();
    ads->PauseAdCall();
    EXPECT_EQ(log.Count("HandleInterstitialOpened event received"), 1);
    Escape();
    // With the frame inside Escape this makes 0.5 s, enough for loads of 0.3 s. A low floor that
    // was loaded again would show up as a third line.
    Frames(4);
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 2);  // high and medium, not low
}

TEST_F(AdsCallerManagerTest,
       WithSampleUnitsEveryInterstitialSharesTheHighFloorAndShowsStillLetItReload) {
    world.settings().Set("ads.sampleUnit.interstitial", "sample-interstitial");
    world.device().memoryMB = 2048;
    auto& object = world.CreateObject("Ads");
    // Adding the component to an inactive object holds back its start until useTestIDs is set;
    // Start() would set it too late.
    object.SetActive(false);
    ads = &object.AddComponent<AdsCallerManager>();
    ads->useTestIDs = true;
    object.SetActive(true);
    Frames(8);
    EXPECT_EQ(ads->AdUnitIntLowFloor, "sample-interstitial");
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"),
              1);  // the last of three requests
    ads->PauseAdCall();
    Escape();
    for (int i = 0; i < 3; ++i) {
        Raise("PauseAdCallDB");  // nothing loaded: asking again must not restart the load
        // Escape and this loop last 0.4 s, just over one load of 0.3 s. If each request restarted
        // the load, the last restart would have had 0.1 s at most and the second loaded line would
        // be missing.
        Frames(1);
    }
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 2);
}

TEST_F(AdsCallerManagerTest, WithoutFillEveryLoadLogsItsFailureAndTheNextShowTriesAgain) {
    world.settings().Set("ads.fillRate", 0.0);
    Start(2048);
    EXPECT_EQ(log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 3);
    EXPECT_EQ(log.Count("HandleFailedToReceiveAd event received with message: No fill"), 3);
    EXPECT_FALSE(ads->IsBannerActive);
    Raise("PauseAdCallDB");
    Raise("RewardAdCallDB");
    // Asking with nothing loaded spends the flag, opens nothing and requests the three floors
    // again, which fail within these 0.5 s: 3 + 3 = 6 lines.
    Frames(5);
    EXPECT_EQ(Stored("PauseAdCallDB"), 0);
    EXPECT_EQ(log.Count("HandleInterstitialOpened event received"), 0);
    EXPECT_EQ(log.Count("HandleInterstitialFailedToLoad event received with message: No fill"), 6);
    // Game time must not be left standing still by an advert that never opened.
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(AdsCallerManagerTest, ARewardIsPaidOnceOnTheMainThreadInTheFrameAfterThePayout) {
    Start(2048);
    Raise("RewardAdCallDB");
    Frames(1);
    EXPECT_EQ(log.Count("HandleRewardedAdOpening event received"), 1);
    EXPECT_FALSE(Active("AdOverlay/Fullscreen/Close"));
    // One frame opened the advert and these four make 0.4 s of the 0.5 s countdown, so no payout
    // yet.
    Frames(4);  // the countdown runs on real time while game time stands still
    EXPECT_EQ(log.Count("HandleRewardBasedVideoRewarded event received for 1 Reward"), 0);
    // The fifth frame completes 0.5 s. The network reports the payout, but store and channel stay
    // untouched until the manager's next frame.
    Frames(1);
    EXPECT_EQ(log.Count("HandleRewardBasedVideoRewarded event received for 1 Reward"), 1);
    EXPECT_EQ(Stored("RewardWacthed"), 0);
    EXPECT_EQ(rewards.raises, 0);
    Frames(1);
    EXPECT_EQ(Stored("RewardWacthed"), 1);
    EXPECT_EQ(rewards.raises, 1);
    EXPECT_TRUE(rewards.rewardSeenInStore);
    EXPECT_TRUE(Active("AdOverlay/Fullscreen/Close"));
    Escape();
    // Closing the advert, and the frames after it, must not pay a second time.
    Frames(5);
    EXPECT_EQ(rewards.raises, 1);
    EXPECT_EQ(log.Count("HandleRewardedAdClosed event received"), 1);

    // The next advert loaded while this one played.
    Raise("RewardAdCallDB");
    Frames(1);
    EXPECT_EQ(log.Count("HandleRewardedAdOpening event received"), 2);
}

TEST_F(AdsCallerManagerTest, TheFirstInstanceWinsAndSurvivesSceneLoads) {
    AdsCallerManager& first = Start(2048);
    auto& second = world.CreateObject("Ads2");
    second.AddComponent<AdsCallerManager>();
    Frames(1);
    EXPECT_EQ(AdsCallerManager::Instance(), &first);
    // The newcomer's whole object is gone after one frame, not just its component.
    EXPECT_EQ(world.FindByPath("Ads2"), nullptr);

    TempDir dir;
    WriteFile(dir / "empty.json", R"({"format": "trackside-scene/1", "objects": []})");
    world.LoadSceneFile(dir / "empty.json");
    Frames(2);
    EXPECT_EQ(AdsCallerManager::Instance(), &first);
    EXPECT_TRUE(Active("AdOverlay/Banners/Adaptive"));
    // Still the three loads of the start: the scene change requested nothing again.
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 3);
}

}  // namespace
}  // namespace trackside::test
