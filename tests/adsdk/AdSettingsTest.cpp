#include <gtest/gtest.h>

#include "adsdk/AdSettings.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace trackside::test {
namespace {

TEST(AdSettingsTest, ReadsTheKeysAndKeepsDefaultsForValuesOutOfRange) {
    engine::Settings settings;
    settings.Set("ads.latency.interstitial", 0.25);
    settings.Set("ads.latency.banner", -1.0);
    settings.Set("ads.fillRate", 1.5);
    settings.Set("ads.seed", 42);
    settings.Set("ads.rewardedCountdown", "soon");
    engine::LogCapture log;
    const adsdk::AdSettings s = adsdk::AdSettings::Read(settings);
    EXPECT_DOUBLE_EQ(s.Latency(adsdk::AdFormat::Interstitial), 0.25);
    EXPECT_DOUBLE_EQ(s.Latency(adsdk::AdFormat::Banner), adsdk::AdSettings{}.bannerLatency);
    EXPECT_DOUBLE_EQ(s.fillRate, 1.0);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(s.rewardedCountdown, adsdk::AdSettings{}.rewardedCountdown);
    EXPECT_TRUE(log.Contains("settings.json: \"ads.latency.banner\" is -1"));
    EXPECT_TRUE(log.Contains("settings.json: \"ads.fillRate\" is 1.5"));
    EXPECT_TRUE(log.Contains("ads.rewardedCountdown"));
}

}  // namespace
}  // namespace trackside::test
