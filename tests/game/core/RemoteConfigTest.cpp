/*
 * Tests remote configuration from a file on disk to the value assets of a loaded scene, and the
 * design events sent the other way. Remote writes the file, asks the client to check soon and runs
 * a frame; the hook installed by Poll lets the client read it in that frame, and the scene's
 * controller then updates the assets and raises its channel. A test has to call Poll and load the
 * scene before it uses Remote.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsClient.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/CustomAnalytics.h"
#include "game/core/RemoteConfigController.h"
#include "game/core/ValueAsset.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

const char* kAssets = R"({ "format": "trackside-assets/1", "assets": [
  { "type": "GameEvent", "name": "OnRemoteConfigDownload" },
  { "type": "IntValue", "name": "Mode2Threshold", "fields": { "value": 10 } },
  { "type": "FloatValue", "name": "PriceMultiple", "fields": { "value": 1.5 } },
  { "type": "BoolValue", "name": "Ads_InGame", "fields": { "value": true } },
  { "type": "StringValue", "name": "Greeting", "fields": { "value": "hi" } } ] })";

// The scene names its asset file, and each "@" entry refers to an asset in it by name. The same
// names serve as the keys of the remote values.
const char* kScene = R"({ "format": "trackside-scene/1", "assets": ["assets.json"], "objects": [
  { "name": "RemoteConfig", "components": [ { "type": "RemoteConfigController", "fields": {
      "intValuesRC": ["@Mode2Threshold"], "floatValuesRC": ["@PriceMultiple"], "boolValuesRC": ["@Ads_InGame"],
      "stringValuesRC": ["@Greeting"], "onRemoteConfigDownload": "@OnRemoteConfigDownload" } } ] } ] })";

class RemoteConfigTest : public ::testing::Test {
  protected:
    RemoteConfigTest() {
        WriteFile(dir / "assets.json", kAssets);
        WriteFile(dir / "scene.json", kScene);
        analytics::AnalyticsConfig config;
        config.eventsFile = dir / "events.jsonl";
        config.remoteConfigFile = dir / "remote.json";
        config.clock = [] { return 0.0; };
        client = std::make_unique<analytics::AnalyticsClient>(config);
        analytics::SetClient(client.get());
        client->Start();
    }
    // The global pointer is cleared here, before the members are destroyed, so it never refers to
    // a client that is gone.
    ~RemoteConfigTest() override { analytics::SetClient(nullptr); }

    void Remote(const std::string& json) {
        WriteFile(dir / "remote.json", json);
        client->CheckSoon();
        world.Frame(0.01);
    }
    template <class T>
    T* Asset(const char* name) {
        return world.Assets().Find<T>(name);
    }

    TempDir dir;
    std::unique_ptr<analytics::AnalyticsClient> client;
    engine::World world;
};

// The hook keeps a reference to the client, which must outlive the world. The fixture declares the
// client first, so the world is destroyed before it.
void Poll(engine::World& w, analytics::AnalyticsClient& c) {
    w.AddPhaseHook(engine::FramePhase::Services, [&] { c.Poll(w.time().frameStartRealTime); });
}

TEST_F(RemoteConfigTest, RemoteTextsOverrideValueAssetsByName) {
    Poll(world, *client);
    world.LoadSceneNow(dir / "scene.json");
    world.Frame(0.01);  // the controller attaches before its first frame
    int raises = 0;
    struct Count : IGameEventListener {
        int& n;
        explicit Count(int& n) : n(n) {}
        void OnEventRaised() override { ++n; }
    } counter(raises);
    Asset<GameEvent>("OnRemoteConfigDownload")->RegisterListener(&counter);

    Remote(
        R"({"Mode2Threshold": "0", "PriceMultiple": "-2", "Ads_InGame": "false", "Greeting": "hello"})");
    // The number 0 and the negative multiple are both refused, so the authored 10 and 1.5 remain,
    // while the boolean and the text from the same download are applied.
    EXPECT_EQ(Asset<IntValue>("Mode2Threshold")->value, 10);  // 0 keeps the authored threshold
    EXPECT_FLOAT_EQ(Asset<FloatValue>("PriceMultiple")->value, 1.5f);
    EXPECT_FALSE(Asset<BoolValue>("Ads_InGame")->value);
    EXPECT_EQ(Asset<StringValue>("Greeting")->value, "hello");
    EXPECT_EQ(raises, 1);

    Remote(R"({"Mode2Threshold": "12", "PriceMultiple": "2.25", "Ads_InGame": "TRUE"})");
    EXPECT_EQ(Asset<IntValue>("Mode2Threshold")->value, 12);
    EXPECT_FLOAT_EQ(Asset<FloatValue>("PriceMultiple")->value, 2.25f);
    EXPECT_TRUE(Asset<BoolValue>("Ads_InGame")->value);
    EXPECT_EQ(Asset<StringValue>("Greeting")->value, "hello");  // absent: kept

    // None of these texts can be used: a word, a decimal comma and a boolean other than true or
    // false. The values from the previous download stay, and "1,5" is not cut down to 1.
    Remote(R"({"Mode2Threshold": "twelve", "PriceMultiple": "1,5", "Ads_InGame": "yes"})");
    EXPECT_EQ(Asset<IntValue>("Mode2Threshold")->value, 12);
    EXPECT_FLOAT_EQ(Asset<FloatValue>("PriceMultiple")->value, 2.25f);
    EXPECT_TRUE(Asset<BoolValue>("Ads_InGame")->value);
    // The channel is raised once per download, even for the last one, which changed nothing.
    EXPECT_EQ(raises, 3);
    // The counter is a local object, so it has to leave the channel before the test returns.
    Asset<GameEvent>("OnRemoteConfigDownload")->UnregisterListener(&counter);
}

TEST_F(RemoteConfigTest, LoadingTheSceneAgainLeavesOneControllerAndOneHandler) {
    Poll(world, *client);
    world.SetBuildList({dir / "scene.json"});
    world.LoadSceneNow(dir / "scene.json", 0);
    world.Frame(0.01);
    // The second load is carried out during the frames that follow, so they must run before the
    // controllers are counted.
    world.LoadScene(0);
    world.Frame(0.01);
    world.Frame(0.01);
    EXPECT_EQ(world.FindObjectsOfType<RemoteConfigController>().size(), 1u);
    EXPECT_EQ(RemoteConfigController::Instance(),
              world.FindFirstObjectOfType<RemoteConfigController>());

    int raises = 0;
    struct Count : IGameEventListener {
        int& n;
        explicit Count(int& n) : n(n) {}
        void OnEventRaised() override { ++n; }
    } counter(raises);
    Asset<GameEvent>("OnRemoteConfigDownload")->RegisterListener(&counter);
    Remote(R"({"Mode2Threshold": "30"})");
    // A handler left over from the first load would raise the channel a second time for the same
    // download.
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(Asset<IntValue>("Mode2Threshold")->value, 30);
    Asset<GameEvent>("OnRemoteConfigDownload")->UnregisterListener(&counter);
}

TEST_F(RemoteConfigTest, DesignEventsJoinWordsAndLogTheSentIdentifier) {
    engine::LogCapture log;
    // The spaces become underscores, and the joined form must appear both in the log and in the
    // events file.
    CustomAnalytics::eventMessage("Menu C 3");
    EXPECT_TRUE(log.Contains("Analytics: Menu_C_3"));
    EXPECT_NE(ReadFile(dir / "events.jsonl").find("\"Menu_C_3\""), std::string::npos);

    // Without a client the event cannot be sent; the call must still return and log an error line.
    analytics::SetClient(nullptr);
    CustomAnalytics::eventMessage("S_L_1");
    EXPECT_TRUE(log.Contains("Analytics: Error in Analytics: "));
}

}  // namespace
}  // namespace trackside::test
