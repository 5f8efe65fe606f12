/*
 * Checks that a camera gives up part of its view while a banner shows and gets its own view back
 * afterwards. The first test calls the adjustment directly in a world without an ad manager; the
 * second lets a real manager load, hide and show its banner through prefs flags and compares the
 * camera's rect after each step.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/BannerCameraAdjustment.h"
#include "tests/game/ads/AdsTestSupport.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// Differs from the full view (0, 0, 1, 1), so restoring the authored view cannot be confused with
// a reset to the whole screen.
const glm::vec4 kAuthored{0.0f, 0.05f, 1.0f, 0.95f};
const glm::vec4 kBesideBanner{0.0f, 0.0f, 1.0f, 0.85f};

// The rect is set before any frame runs, because the adjustment takes the view it finds at its
// start as the one to restore. The world owns the camera that is returned.
engine::Camera& AdjustedCamera(engine::World& world, const char* name) {
    auto& object = world.CreateObject(name);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.rect = kAuthored;
    auto& adjust = object.AddComponent<BannerCameraAdjustment>();
    adjust.thisCamera = &camera;
    adjust.rect = kBesideBanner;
    return camera;
}

TEST(BannerCameraAdjustmentTest, ReduceTakesTheBannerViewAndIncreaseRestoresTheViewAtStart) {
    engine::World world;
    engine::Camera& camera = AdjustedCamera(world, "MainCamera");
    world.Frame(0.02);
    EXPECT_EQ(camera.rect, kAuthored);  // no ad manager: no banner

    auto& adjust = *camera.gameObject().GetComponent<BannerCameraAdjustment>();
    adjust.ReduceCameraHeight();
    EXPECT_EQ(camera.rect, kBesideBanner);
    adjust.IncreseCameraHeight();
    EXPECT_EQ(camera.rect, kAuthored);
}

TEST(BannerCameraAdjustmentTest, TheViewFollowsTheAdManagersBanner) {
    // Same memory, one pixel of height apart: 720 gets the banner, 719 does not, and there the
    // view must never move.
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1280, 719)}) {
        InstalledPrefs prefs;
        engine::World world;
        FastAdNetwork(world.settings());
        world.device().memoryMB = 2048;
        world.device().screen = screen;
        // Created before the manager, so this camera starts without a banner and has to react when
        // one loads.
        engine::Camera& camera = AdjustedCamera(world, "MainCamera");
        auto& ads = world.CreateObject("Ads").AddComponent<AdsCallerManager>();
        const auto frames = [&world](int n) {
            for (int i = 0; i < n; ++i) world.Frame(0.1);
        };
        frames(8);
        const bool banners = screen.y >= 720;
        EXPECT_EQ(ads.IsBannerActive, banners) << screen.y;
        EXPECT_EQ(camera.rect, banners ? kBesideBanner : kAuthored) << screen.y;

        // A camera of a scene that starts while the banner shows leaves room at once.
        engine::Camera& later = AdjustedCamera(world, "LaterCamera");
        frames(1);
        EXPECT_EQ(later.rect, banners ? kBesideBanner : kAuthored);

        prefs.store().SetInt("BannerAdCallDBHide", 1);
        frames(1);
        EXPECT_FALSE(ads.IsBannerActive);
        EXPECT_EQ(camera.rect, kAuthored);
        EXPECT_EQ(later.rect, kAuthored);
        prefs.store().SetInt("BannerAdCallDBShow", 1);
        frames(1);
        // The flag is spent on both screens, though on the lower one no banner follows and the
        // view stays as authored.
        EXPECT_EQ(prefs.store().GetInt("BannerAdCallDBShow"), 0);
        EXPECT_EQ(camera.rect, banners ? kBesideBanner : kAuthored) << screen.y;
    }
}

}  // namespace
}  // namespace trackside::test
