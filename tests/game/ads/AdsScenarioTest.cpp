// The ad manager through the real executable: request flags raised by scenario steps, adverts
// closed by a click on their close button or by the back key, the reward carried to the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

const std::filesystem::path kAdsDir = SourceDir() / "tests/game/ads";

// "t line" for every log line, to compare with a table.
std::vector<std::string> LogLines(const nlohmann::json& report) {
    // dump() keeps the JSON spelling of the number: 2.6 stays "2.6" and an integer 3 gives "3",
    // while a floating-point 3.0 would give "3.0" and miss the table.
    std::vector<std::string> out;
    // The report is const, so operator[] cannot add a missing key; "log" and both fields of its
    // entries have to be there.
    for (const auto& l : report["log"])
        out.push_back(l["t"].dump() + " " + l["line"].get<std::string>());
    return out;
}

TEST(AdsScenarioTest, InterstitialsShowWhenTheirFlagIsRaisedAndCloseByButtonOrBackKey) {
    const nlohmann::json report = RunScenarioFile(kAdsDir / "ads-interstitial.json");
    // The whole list is compared, so an extra, missing or reordered line fails. The rewarded
    // advert lands at 3.6, between opening at 3 and closing at 4: loading goes on behind an open
    // advert.
    EXPECT_EQ(LogLines(report),
              (std::vector<std::string>{
                  "2.6 HandleInterstitialLoaded event received",
                  "2.6 HandleInterstitialLoaded event received",
                  "2.6 HandleInterstitialLoaded event received",
                  "3 HandleInterstitialOpened event received",
                  "3.6 HandleRewardedAdLoaded event received",
                  "4 HandleInterstitialClosed event received",  // the close button
                  "5 HandleInterstitialOpened event received",  // the next floor
                  "6 HandleInterstitialClosed event received",  // Escape
                  "7 HandleInterstitialOpened event received",  // the pause flag first
                  "8 HandleInterstitialClosed event received",
              }));
    EXPECT_EQ(report["prefs"]["LvlCompleteAdCallDB"],
              0);  // served at 7.1, while the pause advert showed
    EXPECT_EQ(report["fields"]["#ads:AdsCallerManager.IsBannerActive"], true);
    // The view keeps the full width and 0.92 of the height, which leaves 0.08 for the banner.
    EXPECT_EQ(report["fields"]["#camera:Camera.rect"], nlohmann::json::parse("[0, 0, 1, 0.92]"));
    EXPECT_EQ(report["objects"]["AdOverlay/Banners/Adaptive"]["active"], true);
    EXPECT_EQ(report["objects"]["AdOverlay/Fullscreen"]["active"], false);

    // A second run has to give an identical report, times included, so the run must not depend on
    // the wall clock or on leftovers of the first.
    EXPECT_EQ(RunScenarioFile(kAdsDir / "ads-interstitial.json"), report);
}

TEST(AdsScenarioTest, ARewardedAdPaysOnceInTheFrameAfterItsCountdown) {
    const nlohmann::json report = RunScenarioFile(kAdsDir / "ads-reward.json");
    // Comparing the whole array proves that there was exactly one event. It comes at 4.1, one
    // frame after the payout logged at 4.
    EXPECT_EQ(report["events"],
              nlohmann::json::parse(R"([{"t": 4.1, "name": "AdsRewardComplete"}])"));
    const std::vector<std::string> log = LogLines(report);
    // Finds an exact line, time included, but says nothing about how often it occurs or in what
    // order.
    const auto has = [&log](const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    };
    EXPECT_TRUE(has("2 HandleRewardedAdOpening event received"));
    EXPECT_TRUE(has("4 HandleRewardBasedVideoRewarded event received for 1 Reward"));
    EXPECT_TRUE(has(
        "5 HandleRewardedAdClosed event received"));  // Escape at 2.5 came before the close button
    EXPECT_TRUE(has(
        "6 HandleRewardedAdOpening event received"));  // the advert loaded while the first played
    // Nothing in this run consumes the reward, so the flag is still up at the end.
    EXPECT_EQ(report["prefs"]["RewardWacthed"], 1);
    // The run ends during the second advert, whose countdown is still showing, so its close button
    // is not out yet.
    EXPECT_EQ(report["objects"]["AdOverlay/Fullscreen/Countdown"]["active"], true);
    EXPECT_EQ(report["objects"]["AdOverlay/Fullscreen/Close"]["active"], false);
}

// Walks the limits between the tiers. 900 MB leaves the network off and the flag up; 1500 MB gets
// the smart banner; with 2048 MB one pixel of height decides, 719 giving no banner and 720 the
// adaptive one. The flag is spent in all three initialised cases, even where no banner can show.
TEST(AdsScenarioTest, DeviceTiers) {
    struct Case {
        int memoryMB;
        int screenHeight;
        bool initialised;
        const char* shownBanner;  // nullptr: none
        int flagAfter;            // "BannerAdCallDBShow" at the end
    };
    TempDir dir;
    for (const Case& c :
         {Case{900, 720, false, nullptr, 1}, Case{1500, 720, true, "AdOverlay/Banners/Smart", 0},
          Case{2048, 719, true, nullptr, 0},
          Case{2048, 720, true, "AdOverlay/Banners/Adaptive", 0}}) {
        SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, height " + std::to_string(c.screenHeight));
        // A brace list becomes an object when each element is a pair led by a string, otherwise an
        // array. So {1280, height} is an array, and the extra braces around the step make a list
        // of one step. The flag goes up at 0.1 s, before the network is ready at 0.2 s; the run to
        // 3 s leaves ample time for the 0.5 s banner load.
        const nlohmann::json scenario = {
            {"format", "trackside-scenario/1"},
            {"scene", (kAdsDir / "ads.json").string()},
            {"device", {{"memoryMB", c.memoryMB}, {"screen", {1280, c.screenHeight}}}},
            {"settings", {{"ads.latency.init", 0.2}, {"ads.latency.banner", 0.5}}},
            {"frameTime", 0.1},
            {"steps", {{{"at", 0.1}, {"prefs", {{"BannerAdCallDBShow", 1}}}}}},
            {"until", {{"time", 3}}},
            {"report",
             {{"prefs", {"BannerAdCallDBShow", "LowEnd"}},
              {"objects", {"AdOverlay/Banners/Smart", "AdOverlay/Banners/Adaptive"}}}}};
        WriteFile(dir / "run.json", scenario.dump());
        const nlohmann::json report = RunScenarioFile(dir / "run.json");
        EXPECT_EQ(report["prefs"]["BannerAdCallDBShow"], c.flagAfter);
        EXPECT_EQ(report["prefs"]["LowEnd"], c.initialised ? 0 : 1);
        for (const char* banner : {"AdOverlay/Banners/Smart", "AdOverlay/Banners/Adaptive"}) {
            // The null test has to come first, as a std::string must not be compared with a null
            // pointer.
            const bool shown = c.shownBanner && std::string(banner) == c.shownBanner;
            const auto& o = report["objects"][banner];
            // An object that does not exist may be reported as null, so "active" is read only
            // after that check.
            EXPECT_EQ(!o.is_null() && o["active"].get<bool>(), shown) << banner;
        }
    }
}

}  // namespace
}  // namespace trackside::test
