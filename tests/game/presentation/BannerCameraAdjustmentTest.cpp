/*
 * Checks that a camera's view rectangle switches to the banner view and back, with the first frame
 * run before either call so that the component has started.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/BannerCameraAdjustment.h"

namespace trackside::test {
namespace {

TEST(BannerCameraAdjustmentTest, ReduceTakesTheBannerViewAndIncreaseRestoresTheViewAtStart) {
    engine::World world;
    auto& object = world.CreateObject("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    const glm::vec4 authored{0.0f, 0.05f, 1.0f, 0.95f};
    const glm::vec4 besideBanner{0.0f, 0.0f, 1.0f, 0.85f};
    // Set before the first frame, and different from a full view of (0, 0, 1, 1), so restoring a
    // fixed full-screen rectangle would fail.
    camera.rect = authored;
    auto& adjust = object.AddComponent<BannerCameraAdjustment>();
    adjust.thisCamera = &camera;
    adjust.rect = besideBanner;
    world.Frame(0.02);
    EXPECT_EQ(camera.rect, authored);  // no banner is known to show at start

    adjust.ReduceCameraHeight();
    EXPECT_EQ(camera.rect, besideBanner);
    adjust.IncreseCameraHeight();
    EXPECT_EQ(camera.rect, authored);
}

}  // namespace
}  // namespace trackside::test
