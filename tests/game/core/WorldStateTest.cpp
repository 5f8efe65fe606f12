/*
 * Checks that what the game reaches through static calls belongs to a world and not to the whole
 * process. UseEverything gives one world values that differ from the defaults, and ExpectClean
 * then expects the defaults in another. Calls such as AudioListener::volume() name no world, so
 * they answer for the newest one still alive. The tests cover a second world made after the first
 * has ended and one made while the first still lives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/CustomAnalytics.h"
#include "game/core/RemoteConfigController.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/road/StopPlayer.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// Leaves behind in `world` everything the game remembers beyond one scene.
void UseEverything(engine::World& world, InstalledPrefs& prefs) {
    WexAdCaller::SetAdCall(AdType::Reward, AdLocation::LevelClearReward, true);
    CustomAnalytics::MarkInitiated(world);
    engine::AudioListener::SetVolume(0.0f);
    // The read puts 5 in the world's cache before the store goes back to 0. A later 5 can
    // therefore come only from the cache, and a second world on the same store must read 0.
    prefs.store().SetInt("ConsentValue", 5);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 5);
    prefs.store().SetInt("ConsentValue", 0);  // the first world keeps its cached value
    Kel_SceneManager::Instance();
    StopPlayer::Instance();
    world.CreateObject("Ads").AddComponent<AdsCallerManager>();
    world.CreateObject("RemoteConfig").AddComponent<RemoteConfigController>();
    world.Frame(0.1);
    // These confirm that there is something to leak; without them ExpectClean could pass on state
    // that was never set. A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_EQ(WexAdCaller::lastAdLocation(), AdLocation::LevelClearReward);
    ASSERT_TRUE(CustomAnalytics::isInitiated());
    ASSERT_EQ(engine::AudioListener::volume(), 0.0f);
    ASSERT_EQ(CustomAnalytics::getConsentValue(), 5);
    ASSERT_NE(Kel_SceneManager::instance(), nullptr);
    ASSERT_NE(AdsCallerManager::Instance(), nullptr);
    ASSERT_NE(RemoteConfigController::Instance(), nullptr);
}

// The order matters: the null checks come first, because the Instance() calls further down create
// objects in this world. For Kel_SceneManager, instance() only looks while Instance() also makes
// one.
void ExpectClean(engine::World& world) {
    EXPECT_EQ(WexAdCaller::lastAdLocation(), AdLocation::MainMenu);
    EXPECT_FALSE(CustomAnalytics::isInitiated());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 0);
    EXPECT_EQ(Kel_SceneManager::instance(), nullptr);
    EXPECT_EQ(AdsCallerManager::Instance(), nullptr);
    EXPECT_EQ(RemoteConfigController::Instance(), nullptr);

    // Its own instances are made and recorded in it.
    EXPECT_EQ(&Kel_SceneManager::Instance().world(), &world);
    EXPECT_EQ(&StopPlayer::Instance().world(), &world);
    auto& ads = world.CreateObject("Ads").AddComponent<AdsCallerManager>();
    world.Frame(0.1);
    EXPECT_EQ(AdsCallerManager::Instance(), &ads);
    EXPECT_NE(world.FindByPath("Ads"), nullptr);
}

TEST(WorldStateTest, ASecondWorldStartsClean) {
    // Declared before the worlds, so the store outlives them and is shared by both.
    InstalledPrefs prefs;
    {
        engine::World first;
        UseEverything(first, prefs);
    }
    engine::World second;
    ExpectClean(second);
}

TEST(WorldStateTest, AWorldInsideAnotherSeesNoneOfTheOuterOnesState) {
    InstalledPrefs prefs;
    engine::World outer;
    UseEverything(outer, prefs);
    {
        engine::World inner;
        ExpectClean(inner);
    }
    // With the inner world gone the same calls answer for the outer one again, and nothing the
    // inner one did has changed its values.
    EXPECT_EQ(WexAdCaller::lastAdLocation(), AdLocation::LevelClearReward);
    EXPECT_TRUE(CustomAnalytics::isInitiated());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(AdsCallerManager::Instance(), outer.FindFirstObjectOfType<AdsCallerManager>());
}

}  // namespace
}  // namespace trackside::test
