/*
 * Checks how advert settings are read from a JSON file holding one good number, two numbers out of
 * range, a good seed and a text where a number belongs. Bad values must not stop the reading: each
 * is replaced and logged, and the good ones still come through.
 */
#include <gtest/gtest.h>

#include "adsdk/AdSettings.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(AdSettingsTest, ReadsTheKeysAndKeepsDefaultsForValuesOutOfRange) {
    TempDir dir;
    const auto file = dir / "settings.json";
    WriteFile(file,
              R"({"ads.latency.interstitial": 0.25, "ads.latency.banner": -1.0, "ads.fillRate": 1.5,
                      "ads.seed": 42, "ads.rewardedCountdown": "soon"})");
    engine::Settings settings;
    settings.LoadFile(file);
    // Starts after LoadFile, so the messages checked below come from Read.
    engine::LogCapture log;
    const adsdk::AdSettings s = adsdk::AdSettings::Read(settings);
    EXPECT_DOUBLE_EQ(s.Latency(adsdk::AdFormat::Interstitial), 0.25);
    // Compared with a default-built AdSettings, so the test holds when the default changes. The
    // fill rate of 1.5 is instead expected as exactly 1.0.
    EXPECT_DOUBLE_EQ(s.Latency(adsdk::AdFormat::Banner), adsdk::AdSettings{}.bannerLatency);
    EXPECT_DOUBLE_EQ(s.fillRate, 1.0);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_DOUBLE_EQ(s.rewardedCountdown, adsdk::AdSettings{}.rewardedCountdown);
    // Each message names the file the value came from and the key.
    EXPECT_TRUE(log.Contains(file.string() + ": \"ads.latency.banner\" is -1"));
    EXPECT_TRUE(log.Contains(file.string() + ": \"ads.fillRate\" is 1.5"));
    EXPECT_TRUE(
        log.Contains(file.string() + ": setting \"ads.rewardedCountdown\" is not a number"));
}

}  // namespace
}  // namespace trackside::test
