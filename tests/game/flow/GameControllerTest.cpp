// What the session does to time, cameras, sound and the car controls, which scenario reports do
// not show; the states, rewards and ad flags are shown by the scenario runs in tests/app.
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/WexAdCaller.h"
#include "game/core/GameEvent.h"
#include "game/flow/GameControllerScript.h"
#include "game/train/Wagon.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

using GameState = GameControllerScript::GameState;

// Runs a real session scene frame by frame, with no window or real clock needed for time to pass.
// `session` is null until Load or Play has run, and preferences that the session reads at its
// start must be stored before either call.
class GameControllerTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Load() {
        world.LoadSceneNow(SourceDir() / "tests/game/flow/session.json");
        session = Get<GameControllerScript>("session");
    }
    // Loads the scene and runs into play.
    void Play() {
        Load();
        // The session is still loading at 0.5 s and in play by 1.1 s, as the Escape test shows.
        Run(1.1);
        ASSERT_EQ(session->currentState, GameState::isGamePlay);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.1 s gives 66 frames, and Run(kFrame) gives exactly one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world.Frame(kFrame);
    }
    template <class T>
    T* Get(const char* id) {
        // The id must name an object of the loaded scene, since the result of the lookup is used
        // at once.
        return world.FindById(id)->GetComponent<T>();
    }
    bool Active(const char* id) { return world.FindById(id)->activeInHierarchy(); }
    const std::string& Label(const char* id) { return Get<engine::Text>(id)->text; }
    // The key is held for one frame and released for another, so that a following call is a new
    // press and not the same one still held.
    void PressEscape() {
        world.input().SetKey("Escape", true);
        world.Frame(kFrame);
        world.input().SetKey("Escape", false);
        world.Frame(kFrame);
    }

    // Declared before the world, so it is destroyed after it: the store outlives every object of
    // the scene.
    InstalledPrefs prefs;
    engine::World world;
    GameControllerScript* session = nullptr;
};

TEST_F(GameControllerTest, PauseStopsGameTimeAndTheGameCameraUntilResumed) {
    Play();
    auto* camera = Get<engine::Camera>("camera");
    session->pauseGame();
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(Active("pauseDialog"));
    // Action 2 of the pause dialog resumes play.
    session->pauseElements(2);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(Active("pauseDialog"));
    EXPECT_EQ(session->currentState, GameState::isGamePlay);
}

TEST_F(GameControllerTest, EscapePausesPlayAndResumesFromThePauseDialogOnly) {
    Load();
    Run(0.5);
    PressEscape();
    EXPECT_EQ(session->currentState, GameState::isLoading) << "no pause while loading";
    // Together with the 0.5 s above and the two frames of the key press this passes the 1.1 s that
    // loading is given in Play.
    Run(0.6);

    PressEscape();
    EXPECT_EQ(session->currentState, GameState::isPause);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_TRUE(Active("pauseDialog"));
    // This press comes while the time scale is 0, so Escape must be handled without game time
    // moving.
    PressEscape();
    EXPECT_EQ(session->currentState, GameState::isGamePlay);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(Active("pauseDialog"));

    // With the level cleared, Escape must neither pause nor leave the state.
    session->LevelClear();
    PressEscape();
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
    EXPECT_FALSE(Active("pauseDialog"));
}

TEST_F(GameControllerTest, TheLevelClearDialogShowsTheRewardTheScoreAndTheCash) {
    // Different starting amounts keep the two totals apart: the reward of 2000 makes the score 500
    // + 2000 = 2500 and the cash 100 + 2000 = 2100. The label with the id "score" shows the cash.
    prefs.store().SetInt("Cash", 100);
    prefs.store().SetInt("Score", 500);
    Play();
    session->LevelClear();
    EXPECT_EQ(Label("reward"), "Reward +2000");
    EXPECT_EQ(Label("totalScore"), "Score 2500");
    EXPECT_EQ(Label("score"), "2100");
    // The double-reward ad pays cash, not score.
    session->GetDoubleReward();
    // The second 2000 raises the reward shown to 4000 and the cash from 2100 to 4100.
    EXPECT_EQ(Label("reward"), "Reward +4000");
    EXPECT_EQ(Label("totalScore"), "Score 2500");
    EXPECT_EQ(Label("score"), "4100");
}

TEST_F(GameControllerTest, TheGameOverDialogSaysWhyTheLevelFailedFirst) {
    Play();
    session->LevelFailedBecause("You ran into the other train.");
    EXPECT_TRUE(Active("gameOverDialog"));
    EXPECT_EQ(Label("failReason"), "You ran into the other train.");
    // A later report must not replace the first reason, which is the one the player has to see.
    session->LevelFailedBecause("Another reason");
    EXPECT_EQ(Label("failReason"), "You ran into the other train.");
}

TEST_F(GameControllerTest, TheCarControlsAreOnOnlyWhileDrivingTheCarAndNoDialogCoversThem) {
    Play();
    // The car HUD is switched through its Canvas and the train HUD through its object, hence the
    // two kinds of check below.
    auto* carHud = Get<engine::Canvas>("carHud");
    EXPECT_FALSE(carHud->enabled());  // the session starts on the train
    session->SwitchToCarCamera();
    EXPECT_TRUE(carHud->enabled());
    EXPECT_FALSE(Active("trainHud"));
    // The images of these controls stay off even while the canvas is on.
    for (const char* image : {"accelerator", "brake", "wheel"})
        EXPECT_FALSE(Get<engine::Image>(image)->enabled()) << image;
    session->pauseGame();
    EXPECT_FALSE(carHud->enabled());
    // Resuming brings the controls back because the car is still the one being driven.
    session->ResumeGame();
    EXPECT_TRUE(carHud->enabled());
    session->SwitchToTrain();
    EXPECT_FALSE(carHud->enabled());
    EXPECT_TRUE(Active("trainHud"));
}

TEST_F(GameControllerTest, TheLevelClearPlaysTheWinningSoundOnceOnTheMusicSource) {
    Play();
    auto* music = Get<engine::AudioSource>("music");
    session->LevelClear();
    // The winning clip takes the place of the music on the same source, and with looping off it
    // ends after one run.
    EXPECT_EQ(music->clip->GetName(), "LevelWin");
    EXPECT_FALSE(music->loop);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(Get<engine::Camera>("camera")->enabled());
}

TEST_F(GameControllerTest, TheSwitchesFlipTheStoredSettingsAndApplyThem) {
    // Both settings are stored as on before the load, so the first switch of each turns it off.
    prefs.store().SetInt("Sound", 1);
    prefs.store().SetInt("Music", 1);
    Load();
    Run(kFrame);
    auto* music = Get<engine::AudioSource>("music");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);

    // The two settings act in different places: music stops or starts its own source, while sound
    // sets the volume of the listener.
    session->switchMusicStatus();
    session->switchSoundStatus();
    EXPECT_EQ(prefs.store().GetInt("Music"), 0);
    EXPECT_EQ(prefs.store().GetInt("Sound"), 0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(Active("musicOn"));
    EXPECT_TRUE(Active("musicOff"));
    EXPECT_FALSE(Active("soundOn"));
    EXPECT_TRUE(Active("soundOff"));

    // Music comes back while sound is still off, so neither setting depends on the other.
    session->switchMusicStatus();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Active("musicOn"));
    session->switchSoundStatus();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(GameControllerTest,
       WithoutNetworkTheRewardButtonsShowTheNoticeForTwoSecondsEvenWhilePaused) {
    Play();
    world.device().reachable = false;
    session->pauseGame();
    // Set to a known 0 so that the check at the end can show that a request without network leaves
    // it alone.
    prefs.store().SetInt("RewardAdCallDB", 0);
    session->CallSkipLevelAd();
    EXPECT_TRUE(Active("noInternet"));
    EXPECT_EQ(world.time().timeScale, 0.0f);
    // The time scale is 0 here, so the notice must be timed by real frame time. It is still up
    // after 1.9 s (114 frames) and gone after 2.1 s (126 frames), which brackets the two seconds.
    Run(1.9);
    EXPECT_TRUE(Active("noInternet"));
    Run(0.2);
    EXPECT_FALSE(Active("noInternet"));

    // The same holds for the reward button of the level clear dialog, reached by resuming first.
    session->ResumeGame();
    session->LevelClear();
    session->DoubleReward();
    EXPECT_TRUE(Active("noInternet"));
    EXPECT_EQ(prefs.store().GetInt("RewardAdCallDB"), 0);
}

TEST_F(GameControllerTest, ADialogActionWithoutAMeaningDoesNothing) {
    Play();
    session->LevelClear();
    // Capturing starts after the set-up, so the count of 3 covers just the three calls below, one
    // message for each.
    engine::LogCapture log;
    session->levelClearMenu(3);
    session->gameOverMenu(2);
    session->pauseElements(-1);
    EXPECT_EQ(log.Count("has no action"), 3);
    // A meaningless action must leave no trace: the same state, no loading screen, no pending
    // scene and no ad count.
    EXPECT_EQ(session->currentState, GameState::isLevelClear);
    EXPECT_FALSE(Active("loading"));
    EXPECT_FALSE(world.IsLoadPending());
    EXPECT_EQ(prefs.store().GetInt("LvlCompleteAdCallDB"), 0);
}

TEST_F(GameControllerTest, AVehicleIndexWithoutAVariantSetsUpNoTrainAndStillAnnouncesTheSetUp) {
    // The variants are v0 to v3, so 4 is the first index past them.
    prefs.store().SetInt("SelectedVehicle", 4);
    int raised = 0;
    // The comparison adds 1 for the event with this name and 0 for others.
    GameEvent::SetRaiseObserver(
        [&](const GameEvent& e) { raised += e.GetName() == "OnCarInstantiated"; });
    Load();
    Run(kFrame);
    // The observer is static and its lambda refers to the local `raised`, so it has to be removed
    // before the test returns.
    GameEvent::SetRaiseObserver(nullptr);
    EXPECT_EQ(raised, 1);
    for (const char* variant : {"v0", "v1", "v2", "v3"}) EXPECT_FALSE(Active(variant)) << variant;
    // With no variant set up, nothing is coupled behind the engine.
    EXPECT_EQ(world.FindById("engine")->GetComponent<Wagon>()->back.Get(), nullptr);
}

// A level is in progress from its session's start until it is cleared or failed, so that the
// menu after a session cut short goes back to it; a pause leaves it so.
TEST_F(GameControllerTest, ALevelIsInProgressUntilItIsClearedOrFailed) {
    // Each ending needs its own session, so every round builds a new store and world instead of
    // using the fixture's. The checks therefore read through engine::Prefs and not through the
    // fixture's `prefs`.
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared" : "failed");
        InstalledPrefs fresh;
        engine::World w;
        w.LoadSceneNow(SourceDir() / "tests/game/flow/session.json");
        auto* s = w.FindById("session")->GetComponent<GameControllerScript>();
        w.Frame(kFrame);
        EXPECT_EQ(engine::Prefs::GetInt("LevelInProgress"), 1);
        // With the frame above this makes 71 frames, about 1.18 s, enough to be in play before
        // pausing.
        for (int i = 0; i < 70; ++i) w.Frame(kFrame);
        s->pauseGame();
        s->pauseElements(2);
        EXPECT_EQ(engine::Prefs::GetInt("LevelInProgress"), 1);
        if (clear)
            s->LevelClear();
        else
            s->LevelFailed();
        EXPECT_EQ(engine::Prefs::GetInt("LevelInProgress"), 0);
    }
}

}  // namespace
}  // namespace trackside::test
