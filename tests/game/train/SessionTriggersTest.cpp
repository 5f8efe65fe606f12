/*
 * Runs the wagon scene with its game session switched on and checks two triggers that act on that
 * session: the opponent that fails the level, and the return from a side job to the train.
 * StartSession brings the session into play, and RaiseTimes notes the scene time of each raise of
 * a channel. The crash test compares those times with the moments at which crash messages appear
 * in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameControllerScript.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/GetBackToTrain.h"
#include "game/train/TrainWagonSequence.h"
#include "tests/game/train/WagonScene.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

using GameState = GameControllerScript::GameState;

// The session of the test scene, started and playing.
GameControllerScript& StartSession(WagonScene& s) {
    s.Obj("session").SetActive(true);
    auto& session = s.Get<GameControllerScript>("session");
    // EXPECT and not ASSERT, because GoogleTest's fatal checks cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(s.RunUntil(2, [&] { return session.currentState == GameState::isGamePlay; }));
    return session;
}

// When the level-failed channel was raised.
class RaiseTimes final : public IGameEventListener {
  public:
    // Registers itself here and unregisters in the destructor, so it must go before the channel
    // does. Declaring it after the scene ensures that, as locals are destroyed in reverse order.
    RaiseTimes(WagonScene& s, GameEvent& channel) : s_(s), channel_(channel) {
        channel_.RegisterListener(this);
    }
    ~RaiseTimes() override { channel_.UnregisterListener(this); }
    void OnEventRaised() override { at.push_back(s_.Now()); }
    std::vector<double> at;

  private:
    WagonScene& s_;
    GameEvent& channel_;
};

TEST(SessionTriggersTest,
     EveryTrainVehicleTouchingTheOpponentSchedulesItsOwnFailureOneSecondLater) {
    // Replaying puts the session back in play after each failure, so that every scheduled one
    // shows.
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "back in play after each failure" : "as played");
        auto s = std::make_unique<WagonScene>();
        GameControllerScript& session = StartSession(*s);
        RaiseTimes failed(*s, s->Channel("WagonsLevelFailed"));
        // A train of the engine and two wagons.
        auto& group = s->Get<TrainWagonSequence>("groupPoint");
        // The group loses its last wagon before it is coupled to wagon1. Engine, wagon1 and one
        // group wagon remain, hence the three crashes expected below.
        group.allWagonsInSeq.pop_back();
        group.AttachWagons(&s->Get<Wagon>("wagon1"));
        s->PlaceAndActivate("opponent", 200.0);
        s->Drive(true);

        engine::LogCapture log;
        std::vector<double> crashes;
        // Runs until 1.5 s after the third crash, which leaves room for the failure due 1 s after
        // it, and gives up after 20 * 64 frames. The size is tested first, so back() is not
        // reached on an empty vector.
        for (int frame = 0;
             frame < 20 * 64 && (crashes.size() < 3 || s->Now() < crashes.back() + 1.5); ++frame) {
            s->Frame();
            // Every new crash message gets the time of the frame just run. Two messages in one
            // frame would get equal times and fail the strict order checked below.
            while (log.Count("trainCrashed") > static_cast<int>(crashes.size()))
                crashes.push_back(s->Now());
            if (replay && session.currentState == GameState::isGameOver)
                session.currentState = GameState::isGamePlay;
        }
        ASSERT_EQ(crashes.size(), 3u);
        EXPECT_TRUE(crashes[0] < crashes[1] && crashes[1] < crashes[2])
            << "one vehicle after another";
        if (replay) {
            ASSERT_EQ(failed.at.size(), 3u);
            // Each failure is measured from its own crash, so a timer shared or restarted by a
            // later crash would show up here.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_DOUBLE_EQ(failed.at[i] - crashes[i], 1.0) << "failure " << i;
        } else {
            ASSERT_EQ(failed.at.size(), 1u) << "the session heeds the first failure only";
            EXPECT_DOUBLE_EQ(failed.at[0] - crashes[0], 1.0);
            EXPECT_EQ(session.currentState, GameState::isGameOver);
            EXPECT_TRUE(s->Obj("gameOver").activeSelf());
        }
    }
}

TEST(SessionTriggersTest,
     GettingBackToTheTrainSwapsTheSideJobsObjectsAndHandsTheControlsAndTheTrainBack) {
    WagonScene s;
    GameControllerScript& session = StartSession(s);
    RaiseCount switched(s.Channel("WagonsSwitchedToTrain"));
    session.SwitchToCar();
    Kel_SceneManager::Instance().StopTrainIn(0.5f);
    s.Frames(64);
    // Makes sure the car has really taken over. Without this, the checks after the hand-back could
    // pass with nothing having changed.
    ASSERT_FALSE(s.Obj("hud").activeSelf());
    ASSERT_EQ(s.Get<vcam::VirtualCamera>("carCam").Priority(), 100);

    // No frame is run after this call, so everything checked below has to happen within it.
    s.Get<GetBackToTrain>("backToTrain").CompleteOperation();
    EXPECT_TRUE(s.Obj("stationSign").activeSelf());
    EXPECT_FALSE(s.Obj("sideJobSign").activeSelf());
    EXPECT_TRUE(s.Obj("hud").activeSelf());
    EXPECT_FALSE(s.Get<engine::Canvas>("carHud").enabled());
    EXPECT_EQ(s.Get<vcam::VirtualCamera>("carCam").Priority(), 0);
    EXPECT_EQ(switched.count, 1);
    EXPECT_TRUE(s.engine()._engineOn);
    EXPECT_TRUE(s.engine().CanGoBack());
}

}  // namespace
}  // namespace trackside::test
