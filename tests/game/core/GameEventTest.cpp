/*
 * Tests event channels and the listeners that attach to them. A raise walks the channel's list
 * from the last registration to the first, and the list may change while it is being walked, so
 * much of the code has listeners add or remove entries from inside their own call. The later tests
 * attach scene components, which listen only while enabled and can put off their callbacks on game
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/CodedGameEventListener.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListenerCallbacks.h"

namespace trackside {
namespace {

using ::testing::ElementsAre;

// A listener that records its name and can run an action when called.
struct Recorder : IGameEventListener {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    // The name is recorded before the action runs, so a listener that removes itself still shows
    // up in the log for that raise.
    void OnEventRaised() override {
        log.push_back(name);
        if (action) action();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> action;
};

class GameEventTest : public ::testing::Test {
  protected:
    // The recorders keep a reference to calls, so calls has to be declared before them.
    GameEvent channel;
    std::vector<std::string> calls;
    Recorder a{calls, "A"}, b{calls, "B"}, c{calls, "C"}, d{calls, "D"};
};

TEST_F(GameEventTest, ListenersRunFromLastRegisteredToFirstAndOnceEach) {
    channel.RegisterListener(&a);
    channel.RegisterListener(&b);
    channel.RegisterListener(&b);
    channel.RegisterListener(&c);
    channel.UnregisterListener(&d);  // not registered: nothing changes
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("C", "B", "A"));
}

TEST_F(GameEventTest, SelfRemovalDuringARaiseStillReachesTheEarlierListeners) {
    channel.RegisterListener(&a);
    channel.RegisterListener(&b);
    channel.RegisterListener(&c);
    b.action = [&] { channel.UnregisterListener(&b); };
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("C", "B", "A"));
    calls.clear();
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("C", "A"));
}

// The walk starts at A, the only entry, and goes down. D is appended behind that starting point
// and is therefore not reached until the next raise, where it comes first.
TEST_F(GameEventTest, RegisteringDuringARaiseTakesEffectFromTheNextRaise) {
    channel.RegisterListener(&a);
    a.action = [&] { channel.RegisterListener(&d); };
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("A"));
    calls.clear();
    a.action = nullptr;
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("D", "A"));
}

TEST_F(GameEventTest, RemovingSeveralListenersNeverReadsPastTheEnd) {
    channel.RegisterListener(&a);
    channel.RegisterListener(&b);
    channel.RegisterListener(&c);
    channel.RegisterListener(&d);
    // D runs at index 3 and leaves a list of one entry. The walk's next index, 2, no longer
    // exists, so it has to pass over the gap and still reach A at index 0.
    d.action = [&] {
        channel.UnregisterListener(&d);
        channel.UnregisterListener(&c);
        channel.UnregisterListener(&b);
    };
    channel.Raise();
    EXPECT_THAT(calls, ElementsAre("D", "A"));
}

TEST_F(GameEventTest, CodedListenerWithoutChannelStoresNoResponse) {
    CodedGameEventListener coded;
    bool ran = false;
    // With no channel set the response is discarded, so even the direct call below runs nothing.
    // Registering again after SetValue is what makes it work.
    coded.RegisterSelf([&] { ran = true; });
    coded.OnEventRaised();
    EXPECT_FALSE(ran);
    coded.SetValue(&channel);
    coded.RegisterSelf([&] { ran = true; });
    channel.Raise();
    EXPECT_TRUE(ran);
    coded.UnregisterSelf();
    EXPECT_TRUE(channel.m_eventListeners.empty());
}

class ListenerBehaviourTest : public ::testing::Test {
  protected:
    void SetUp() override { channel.SetName("OnLevelClear"); }
    GameEvent channel;
    engine::World world;
};

TEST_F(ListenerBehaviourTest, BehaviourListensWhileEnabledAndReEnablingMovesItLast) {
    auto& first = world.CreateObject("First").AddComponent<GameEventListenerCallbacks>();
    auto& second = world.CreateObject("Second").AddComponent<GameEventListenerCallbacks>();
    std::vector<std::string> order;
    // The component was added before it had a channel, so it is switched off and on again to
    // register with the one now set. The pointer l is captured by value because it changes with
    // each turn of the loop.
    for (auto* l : {&first, &second}) {
        l->event = &channel;
        l->SetEnabled(false);
        l->SetEnabled(true);
        l->toInvokeOnRaise.AddListener([&order, l] { order.push_back(l->GetName()); });
    }
    first.gameObject().SetActive(false);
    channel.Raise();
    EXPECT_THAT(order, ElementsAre("Second"));
    // Re-enabling appends First behind Second. As a raise runs from the end of the list, First is
    // now called before Second.
    first.gameObject().SetActive(true);
    order.clear();
    channel.Raise();
    EXPECT_THAT(order, ElementsAre("First", "Second"));
}

TEST_F(ListenerBehaviourTest, DelayedCallbacksRunOnGameTimeOncePerRaise) {
    auto& l = world.CreateObject("L").AddComponent<GameEventListenerCallbacks>();
    l.event = &channel;
    l.SetEnabled(false);
    l.SetEnabled(true);
    l.delay = true;
    l.delayTime = 2.0f;
    int runs = 0;
    l.toInvokeOnRaise.AddListener([&] { ++runs; });
    // This raise is due at 2 seconds of game time and the one made after 1 second is due at 3, so
    // each raise keeps its own delay.
    channel.Raise();
    for (int i = 0; i < 100; ++i) world.Frame(0.01);  // 1 s
    channel.Raise();
    world.SetTimeScale(0.0f);
    for (int i = 0; i < 300; ++i) world.Frame(0.01);
    EXPECT_EQ(runs, 0);  // paused: game time stands still
    world.SetTimeScale(1.0f);
    // One second was still to go when time stopped. The 101st frame takes game time to 2.01, clear
    // of rounding at the limit; the last 100 frames reach 3.01 for the second raise.
    for (int i = 0; i < 101; ++i) world.Frame(0.01);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 100; ++i) world.Frame(0.01);
    EXPECT_EQ(runs, 2);
}

TEST_F(ListenerBehaviourTest, DebugLogsOneLinePerRaiseInTheFixedFormat) {
    auto& l = world.CreateObject("Gate").AddComponent<GameEventListenerCallbacks>();
    l.event = &channel;
    l.SetEnabled(false);
    l.SetEnabled(true);
    engine::LogCapture log;
    channel.Raise();
    EXPECT_EQ(log.Lines().size(), 0u);
    l.debug = true;
    channel.Raise();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].line, "Event_OnLevelClear_Raised_on_Gate");
}

}  // namespace
}  // namespace trackside
