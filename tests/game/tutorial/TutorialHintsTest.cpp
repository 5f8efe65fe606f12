#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/tutorial/TutorialMaker.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

// The hint fixture (tests/game/tutorial/hints.json) on a 1280x720 screen: a hand, a message
// box, a target button, two sweep points, an open level with three hints and a closed level
// with one.
class TutorialHintsTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    TutorialHintsTest() {
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "tests/game/tutorial/hints.json");
        Frame();
    }

    engine::GameObject& Obj(std::string_view id) { return ObjectById(world, id); }
    void Raise(std::string_view channel) {
        GameEvent* event = world.Assets().Find<GameEvent>(channel);
        if (!event) throw std::runtime_error("no channel " + std::string(channel));
        event->Raise();
    }
    void Frame() { world.Frame(kFrame); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame();
    }
    bool HandShown() {
        engine::GameObject& hand = Obj("hand");
        return hand.activeSelf() && hand.GetComponent<engine::Image>()->enabled();
    }
    bool MessageShown() { return Obj("message").activeSelf(); }
    std::string Message() { return Obj("messageText").GetComponent<engine::Text>()->text; }
    float TimeScale() const { return world.time().timeScale; }

    engine::World world;
};

TEST_F(TutorialHintsTest, AHintPointsAtItsControlWithItsMessageAndHoldsTheGameStillForItsWhile) {
    Raise("HintPoint");
    Frame();
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Press It");

    // The hand rests over the control (plus the offset) between idle swings that scale it.
    const glm::vec3 target = Obj("target").transform().position() + glm::vec3(24, -24, 0);
    EXPECT_LT(glm::distance(Obj("hand").transform().position(), target), 0.5f);

    // Slowed to a standstill over a real second, still for the rest of the 3 seconds from the
    // hint, then back to full speed over one more.
    Seconds(0.5);
    EXPECT_GT(TimeScale(), 0.0f);
    EXPECT_LT(TimeScale(), 1.0f);
    Seconds(0.6);
    EXPECT_EQ(TimeScale(), 0.0f);
    Seconds(1.8);
    EXPECT_EQ(TimeScale(), 0.0f);
    Seconds(0.6);
    EXPECT_GT(TimeScale(), 0.0f);
    Seconds(0.6);
    EXPECT_EQ(TimeScale(), 1.0f);
    // The hand goes 5 seconds of game time after it appeared: the still while does not count.
    EXPECT_TRUE(HandShown());
    Seconds(3.0);
    EXPECT_TRUE(HandShown());
    Seconds(2.0);
    EXPECT_FALSE(HandShown());

    // A hint fires once.
    Raise("HintPoint");
    Seconds(1.5);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(TutorialHintsTest, ASweepKeepsTheHandUntilItsThreePassesEndWhateverHidesItMeanwhile) {
    Raise("HintSweep");
    Frame();
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(MessageShown());  // a hint without text shows no message box

    // The channel the maker listens on hides the hand only when no sweep plays.
    Seconds(1.0);
    Raise("HintDone");
    Frame();
    EXPECT_TRUE(HandShown());
    Seconds(3.0);
    EXPECT_TRUE(HandShown());
    Seconds(0.7);
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialHintsTest, ADelayedHintCountsGameTimeAndHidesWhatWasShown) {
    Raise("HintPoint");
    Seconds(4.5);  // through the standstill and back to full speed
    ASSERT_TRUE(HandShown());
    ASSERT_EQ(TimeScale(), 1.0f);

    world.SetTimeScale(0.0f);
    Raise("HintLater");
    Frame();
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(MessageShown());
    Seconds(3.0);
    EXPECT_FALSE(MessageShown());

    world.SetTimeScale(1.0f);
    Seconds(1.8);
    EXPECT_FALSE(MessageShown());
    Seconds(0.4);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Later");
}

TEST_F(TutorialHintsTest, OnlyTheOpenLevelsHintsListen) {
    Raise("HintOtherLevel");
    Seconds(0.5);
    EXPECT_FALSE(MessageShown());
}

TEST_F(TutorialHintsTest, APointingHandShownAgainKeepsTheFirstHide) {
    TutorialMaker& maker = *Obj("maker").GetComponent<TutorialMaker>();
    maker.GenerateAtPoint(&Obj("target").transform());
    Seconds(2.0);
    maker.GenerateAtPoint(&Obj("pointA").transform());
    Seconds(2.9);
    EXPECT_TRUE(HandShown());
    Seconds(0.2);
    EXPECT_FALSE(HandShown());

    // Idle animations outside the four are ignored; a maker without a hand says so once.
    maker.ChangeAnimatedType(7);
    EXPECT_EQ(maker.currentTypeOfAnimation, typeOfAnimation::Scale);
    maker.ChangeAnimatedType(3);
    EXPECT_EQ(maker.currentTypeOfAnimation, typeOfAnimation::Shake);
    maker.handTransform = nullptr;
    engine::LogCapture log;
    maker.GenerateAtPoint(&Obj("target").transform());
    maker.MoveHandAToB(&Obj("pointA").transform(), &Obj("pointB").transform());
    EXPECT_EQ(log.Count("has no handTransform"), 1);
}

}  // namespace
}  // namespace trackside::test
