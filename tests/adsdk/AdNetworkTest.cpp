/*
 * Drives simulated adverts through a whole engine world and checks what the player and the game's
 * code get to see. A typical test loads an ad, runs frames until its latency has passed, then
 * looks at the ad's state, the objects under AdOverlay and the callbacks noted by a Recorder.
 * Simulated time moves just when a frame runs, so results hang on frame counts: frame n starts at
 * (n - 1) * 0.1 s, and a load with a latency of 0.5 s lands in the sixth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "adsdk/AdNetwork.h"
#include "adsdk/AdOverlay.h"
#include "adsdk/BannerView.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardedAd.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

constexpr double kFrame = 0.1;

// A world with the network's latencies set short; frames of 0.1 s of real time.
class AdNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.device().screen = {1280, 720};
        // These are in place before a test first asks for the network. The frame counts in the
        // tests are worked out from them: 0.2 s is reached by the third frame, 0.3 s by the fourth
        // and 0.5 s by the sixth.
        world.settings().Set("ads.latency.init", 0.2);
        world.settings().Set("ads.latency.banner", 0.3);
        world.settings().Set("ads.latency.interstitial", 0.5);
        world.settings().Set("ads.latency.rewarded", 0.5);
        world.settings().Set("ads.rewardedCountdown", 1.0);
    }
    adsdk::AdNetwork& network() { return world.Service<adsdk::AdNetwork>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    engine::GameObject* Find(const char* path) { return world.FindByPath(path); }
    // False both for an object that is hidden and for one that does not exist. A test that has to
    // tell the two apart compares Find with nullptr.
    bool Active(const char* path) {
        engine::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    bool Click(const char* path) {
        engine::GameObject* o = Find(path);
        return o && world.Service<engine::EventSystem>().Click(*o);
    }
    // Holds the key for one frame and lets go without running another, so the next call is a fresh
    // press. That frame counts towards latencies and countdowns.
    void Escape() {
        world.input().SetKey("Escape", true);
        Frames(1);
        world.input().SetKey("Escape", false);
    }

    engine::World world;
    engine::LogCapture log;
};

// Records what the callbacks saw: on which thread and in which frame they ran.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<long> frames;
    // Starts true and drops for good at the first call on the thread that built the recorder. It
    // stays true when nothing was called, so it means something only next to a check of calls.
    bool allOnCallbackThread = true;
    std::thread::id mainThread = std::this_thread::get_id();

    // Each handler gets its own copy of note, which points back at this recorder and at the world.
    // The recorder must therefore stay at one address for as long as callbacks can still arrive.
    void Attach(adsdk::AdEvents& e, const engine::World& world) {
        auto note = [this, &world](std::string what) {
            calls.push_back(std::move(what));
            frames.push_back(world.time().frameCount);
            if (std::this_thread::get_id() == mainThread) allOnCallbackThread = false;
        };
        e.onAdLoaded = [note] { note("loaded"); };
        e.onAdFailedToLoad = [note](const adsdk::AdError& error) {
            note("failed: " + error.message);
        };
        e.onAdOpening = [note] { note("opening"); };
        e.onAdClosed = [note] { note("closed"); };
        e.onAdFailedToShow = [note](const adsdk::AdError& error) {
            note("failed to show: " + error.message);
        };
        e.onUserEarnedReward = [note](const adsdk::Reward& r) {
            note("reward " + std::to_string(r.amount) + " " + r.type);
        };
    }
};

TEST_F(AdNetworkTest,
       ALoadLandsAfterItsLatencyOnTheCallbackThreadAndCarriedWorkRunsOnTheMainThreadNextFrame) {
    adsdk::InterstitialAd ad(network(), "unit");
    Recorder rec;
    rec.Attach(ad.Events(), world);
    long carriedFrame = 0;
    std::thread::id carriedOn;
    // Replaces the handler Attach has just set, so it has to come after it. It notes the call
    // itself and then queues work, to compare the frame of the callback with the frame of the
    // queued work.
    ad.Events().onAdLoaded = [&] {
        rec.calls.push_back("loaded");
        rec.frames.push_back(world.time().frameCount);
        network().RunOnMainThread([&] {
            carriedFrame = world.time().frameCount;
            carriedOn = std::this_thread::get_id();
        });
    };
    ad.LoadAd({});
    EXPECT_EQ(ad.state(), adsdk::AdState::Loading);
    Frames(5);  // real time 0 .. 0.4 at the frames' starts
    EXPECT_FALSE(ad.IsLoaded());
    Frames(1);  // 0.5
    EXPECT_TRUE(ad.IsLoaded());
    ASSERT_EQ(rec.calls, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(rec.frames[0], 6);
    // Still 0 although the callback ran in frame 6: queued work waits for the next frame even when
    // the load lands during a frame.
    EXPECT_EQ(carriedFrame, 0);
    Frames(1);
    EXPECT_EQ(carriedFrame, 7);
    EXPECT_EQ(carriedOn, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, InitialisationCompletesOnceAfterItsLatency) {
    int completions = 0;
    network().Initialize([&] { ++completions; });
    network().Initialize([&] { completions += 10; });  // ignored
    // These two frames start at 0.0 and 0.1, short of the 0.2 s latency; the third starts at 0.2
    // and completes it. A second completion would show as 11 or 10 instead of 1.
    Frames(2);
    EXPECT_FALSE(network().IsInitialized());
    Frames(1);
    EXPECT_TRUE(network().IsInitialized());
    EXPECT_EQ(completions, 1);
}

TEST_F(AdNetworkTest, FillFollowsTheRateAndTheSeed) {
    struct Case {
        double fillRate;
        const char* expectedFirst;
    };
    for (const Case& c : {Case{0.0, "failed: No fill"}, Case{1.0, "loaded"}}) {
        // A world of its own for each rate, so the fixture's short latencies do not apply. The 25
        // frames below reach 2.4 s, which has to cover the default interstitial latency.
        engine::World w;
        w.settings().Set("ads.fillRate", c.fillRate);
        adsdk::InterstitialAd ad(w.Service<adsdk::AdNetwork>(), "unit");
        Recorder rec;
        rec.Attach(ad.Events(), w);
        ad.LoadAd({});
        for (int i = 0; i < 25; ++i) w.Frame(kFrame);
        ASSERT_EQ(rec.calls.size(), 1u) << c.fillRate;
        EXPECT_EQ(rec.calls[0], c.expectedFirst);
        EXPECT_TRUE(rec.allOnCallbackThread);
    }

    // Half the loads filled, the same ones for the same seed.
    const auto outcomes = [](int seed) {
        engine::World w;
        w.settings().Set("ads.fillRate", 0.5);
        w.settings().Set("ads.seed", seed);
        std::string out;
        auto& network = w.Service<adsdk::AdNetwork>();
        std::vector<std::unique_ptr<adsdk::InterstitialAd>> ads;
        // All 32 loads start before any frame runs, and the result has one digit per ad in the
        // order they were loaded. With that many draws, two seeds giving the same string or a
        // string of one digit only would be very unlikely at a rate of one half.
        for (int i = 0; i < 32; ++i) {
            ads.push_back(std::make_unique<adsdk::InterstitialAd>(network, "unit"));
            ads.back()->LoadAd({});
        }
        for (int i = 0; i < 25; ++i) w.Frame(kFrame);
        for (const auto& ad : ads) out += ad->IsLoaded() ? '1' : '0';
        return out;
    };
    const std::string a = outcomes(3);
    EXPECT_EQ(a, outcomes(3));
    EXPECT_NE(a, outcomes(4));
    EXPECT_NE(a.find('1'), std::string::npos);
    EXPECT_NE(a.find('0'), std::string::npos);
}

TEST_F(AdNetworkTest, ALoadFailsWithoutAUnitOrANetworkAndADroppedLoadNeverLands) {
    adsdk::InterstitialAd noUnit(network(), "");
    Recorder unitRec;
    unitRec.Attach(noUnit.Events(), world);
    // An empty unit id does not fail inside LoadAd's return; the failure is expected as a
    // callback, like any other outcome.
    noUnit.LoadAd({});
    Frames(6);
    EXPECT_EQ(unitRec.calls, (std::vector<std::string>{"failed: Invalid ad unit id"}));

    adsdk::InterstitialAd lost(network(), "unit");
    Recorder rec;
    rec.Attach(lost.Events(), world);
    lost.LoadAd({});
    {
        // Destroyed while its load is pending, so the frames below run past the landing time with
        // the ad already gone.
        adsdk::InterstitialAd dropped(network(), "unit");
        dropped.LoadAd({});
    }
    // Cut after LoadAd, while the load is under way. The load still fails, so the connection
    // matters up to the landing and not just at the start.
    world.device().reachable = false;
    Frames(8);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"failed: Network error"}));
    EXPECT_EQ(lost.state(), adsdk::AdState::Failed);
}

TEST_F(AdNetworkTest, AnInterstitialShowsFullScreenStopsGameTimeAndClosesByButtonOrBackKey) {
    adsdk::InterstitialAd ad(network(), "unit");
    Recorder rec;
    rec.Attach(ad.Events(), world);
    ad.LoadAd({{"game"}, {{"color_bg", "9B30FF"}}});
    EXPECT_FALSE(ad.Show());  // not loaded yet
    Frames(6);
    // A scale other than 1 shows that closing puts back the value from before the advert and not a
    // fixed 1.
    world.SetTimeScale(0.5f);
    ASSERT_TRUE(ad.Show());
    EXPECT_FALSE(ad.IsLoaded());  // spent
    EXPECT_TRUE(Active("AdOverlay/Fullscreen"));
    EXPECT_TRUE(Active("AdOverlay/Fullscreen/Close"));
    EXPECT_FALSE(Active("AdOverlay/Fullscreen/Countdown"));
    EXPECT_TRUE(Active("AdOverlay/Fullscreen/Panel/Marker"));
    EXPECT_FALSE(
        Find("AdOverlay/Fullscreen/Panel/Advertiser")->GetComponent<engine::Text>()->text.empty());
    EXPECT_EQ(Find("AdOverlay/Fullscreen/Panel/Caption")->GetComponent<engine::Text>()->text,
              "game");
    EXPECT_EQ(world.time().timeScale, 0.0f);
    const double gameTime = world.time().time;
    Frames(3);
    EXPECT_EQ(world.time().time, gameTime);

    ASSERT_TRUE(Click("AdOverlay/Fullscreen/Close"));
    EXPECT_FALSE(Active("AdOverlay/Fullscreen"));
    EXPECT_EQ(world.time().timeScale, 0.5f);
    // Read with no frame in between, so the close has to be reported by the time Click returns.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_TRUE(rec.allOnCallbackThread);

    // The back key that closes the advert is the advert's: the scene under it does not see it.
    bool sceneSawBack = false;
    world.AddPhaseHook(engine::FramePhase::Services,
                       [&] { sceneSawBack |= world.input().GetKeyDown("Escape"); });
    ad.LoadAd({});
    Frames(6);
    ASSERT_TRUE(ad.Show());
    Escape();
    EXPECT_FALSE(Active("AdOverlay/Fullscreen"));
    EXPECT_EQ(rec.calls.back(), "closed");
    EXPECT_FALSE(sceneSawBack);
    Escape();
    EXPECT_TRUE(sceneSawBack);
}

TEST_F(AdNetworkTest, ARewardedAdCountsDownThenOffersItsCloseAndPaysItsRewardOnce) {
    adsdk::RewardedAd ad(network(), "unit");
    Recorder rec;
    rec.Attach(ad.Events(), world);
    // Refused because nothing is loaded. It still leaves a callback, which is why the final list
    // starts with a failure to show.
    EXPECT_FALSE(ad.Show());
    ad.LoadAd({});
    Frames(6);
    ASSERT_TRUE(ad.Show());
    const auto* countdown = Find("AdOverlay/Fullscreen/Countdown")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text, "Reward in 1");
    EXPECT_FALSE(Active("AdOverlay/Fullscreen/Close"));
    EXPECT_FALSE(Click("AdOverlay/Fullscreen/Close"));
    Escape();  // the back key waits for the close button too
    EXPECT_TRUE(Active("AdOverlay/Fullscreen"));
    // Together with the frame inside Escape this makes ten frames of 0.1 s, the whole countdown of
    // 1.0 s. Five more frames follow before the close, so a reward paid again while the advert
    // stays up would appear in the final list.
    Frames(9);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "reward 1 Reward"), 1);
    EXPECT_TRUE(Active("AdOverlay/Fullscreen/Close"));
    EXPECT_FALSE(Active("AdOverlay/Fullscreen/Countdown"));
    Frames(5);
    ASSERT_TRUE(Click("AdOverlay/Fullscreen/Close"));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"failed to show: Ad is not ready", "loaded",
                                                   "opening", "reward 1 Reward", "closed"}));
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(AdNetworkTest, OneFullScreenAdvertAtATimeAndAReplacedAdStillReportsItsClose) {
    auto first = std::make_unique<adsdk::InterstitialAd>(network(), "unit");
    adsdk::RewardedAd second(network(), "unit");
    Recorder firstRec, secondRec;
    firstRec.Attach(first->Events(), world);
    secondRec.Attach(second.Events(), world);
    first->LoadAd({});
    second.LoadAd({});
    Frames(6);
    ASSERT_TRUE(first->Show());
    // The advert on screen does not need its ad object any more: opening and closed still reach
    // the handlers set on it, and the screen stays taken.
    first.reset();  // replaced by the next load while it shows
    EXPECT_FALSE(second.Show());
    // A refused Show does not use up the ad, unlike one that succeeds, so it could be shown later.
    EXPECT_TRUE(second.IsLoaded());
    Escape();
    EXPECT_EQ(firstRec.calls, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(secondRec.calls,
              (std::vector<std::string>{"loaded", "failed to show: Another ad is showing"}));
}

TEST_F(AdNetworkTest, BannersShowAtTheirPositionsOnceLoadedAndGoWithTheirView) {
    auto top = std::make_unique<adsdk::BannerView>(network(), "unit", adsdk::AdSize::Adaptive,
                                                   adsdk::AdPosition::Top);
    adsdk::BannerView corner(network(), "unit", adsdk::AdSize::MediumRectangle,
                             adsdk::AdPosition::BottomLeft);
    Recorder rec;
    rec.Attach(top->Events(), world);
    top->LoadAd({});
    corner.LoadAd({});
    top->Show();  // before its load: it shows when the load lands
    // The third frame starts at 0.2 s, before the banner latency of 0.3 s. The fourth lets the
    // load land, and the fifth gives the banner a frame to appear.
    Frames(3);
    EXPECT_FALSE(Active("AdOverlay/Banners/Adaptive"));
    Frames(2);
    ASSERT_TRUE(Active("AdOverlay/Banners/Adaptive"));
    EXPECT_EQ(Find("AdOverlay/Banners/MediumRectangle"), nullptr);  // loaded, never shown
    corner.Show();
    Frames(1);
    const auto topCorners =
        Find("AdOverlay/Banners/Adaptive")->GetComponent<engine::RectTransform>()->ScreenCorners();
    // Corner 0 is the bottom left and corner 2 the top right, with y counted upwards. A strip 58
    // high at the top of a 720 screen therefore runs from y = 662 to 720.
    EXPECT_EQ(topCorners[0], glm::vec2(0.0f, 720.0f - 58.0f));
    EXPECT_EQ(topCorners[2], glm::vec2(1280.0f, 720.0f));
    const auto cornerCorners = Find("AdOverlay/Banners/MediumRectangle")
                                   ->GetComponent<engine::RectTransform>()
                                   ->ScreenCorners();
    EXPECT_EQ(cornerCorners[0], glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(cornerCorners[2], glm::vec2(300.0f, 250.0f));

    // The game's canvases keep clear of the full-width strip (not of the corner box).
    engine::GameObject& hud = world.CreateObject("Hud");
    hud.AddComponent<engine::Canvas>();
    engine::GameObject& panel = world.CreateObject("Panel");
    panel.transform().SetParent(&hud.transform(), false);
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    // Anchored to all four sides with no extra size, the panel fills its canvas, so its corners
    // measure the area the canvas leaves to the game.
    panelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panelRect.SetSizeDelta({0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(world.device().reservedTop, 58);
    EXPECT_EQ(world.device().reservedBottom, 0);
    EXPECT_EQ(panelRect.ScreenCorners()[2], glm::vec2(1280.0f, 720.0f - 58.0f));
    EXPECT_EQ(panelRect.ScreenCorners()[0], glm::vec2(0.0f, 0.0f));

    // A tap on a banner opens the advertiser's page, reported as the banner's opening and close.
    ASSERT_TRUE(Click("AdOverlay/Banners/Adaptive"));
    EXPECT_TRUE(Active("AdOverlay/Fullscreen/Close"));
    Escape();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"loaded", "opening", "closed"}));

    corner.Hide();
    top.reset();
    Frames(2);
    EXPECT_FALSE(Active("AdOverlay/Banners/MediumRectangle"));
    // A banner whose view is destroyed loses its object, while a hidden one merely turns inactive.
    // Both free their space: the panel reaches 720 again.
    EXPECT_EQ(Find("AdOverlay/Banners/Adaptive"), nullptr);
    EXPECT_EQ(world.device().reservedTop, 0);
    EXPECT_EQ(panelRect.ScreenCorners()[2], glm::vec2(1280.0f, 720.0f));
}

TEST_F(AdNetworkTest, TheOverlaySurvivesSceneLoads) {
    adsdk::BannerView banner(network(), "unit", adsdk::AdSize::Smart, adsdk::AdPosition::Bottom);
    banner.LoadAd({});
    banner.Show();
    Frames(5);
    ASSERT_TRUE(Active("AdOverlay/Banners/Smart"));
    const auto corners =
        Find("AdOverlay/Banners/Smart")->GetComponent<engine::RectTransform>()->ScreenCorners();
    EXPECT_EQ(corners[2], glm::vec2(1280.0f, 50.0f));
    TempDir dir;
    WriteFile(dir / "empty.json", R"({"format": "trackside-scene/1", "objects": []})");
    // Loading a scene with no objects would take the banner away if the overlay belonged to the
    // scene.
    world.LoadSceneFile(dir / "empty.json");
    Frames(2);
    EXPECT_TRUE(Active("AdOverlay/Banners/Smart"));
}

}  // namespace
}  // namespace trackside::test
