/*
 * Loads a small scene from JSON text and checks when its trigger, enable, level and delayed
 * callback lists call their targets. Each list in the scene points at a Tally asset, so a test
 * acts on the scene, steps the world where the action needs a frame, and then reads the counts by
 * asset name. The fixture is built anew for each test, so counts start at zero and no test depends
 * on another.
 */
#include <gtest/gtest.h>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/DelayedCallbackPlay.h"
#include "game/core/GameEvent.h"
#include "game/flow/Level.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

// Counts the calls that scene callback lists make on it.
class Tally final : public engine::Asset {
    TRACKSIDE_REFLECTED(Tally)
  public:
    void Enter() { ++enters; }
    void Exit() { ++exits; }
    int enters = 0, exits = 0;
};

// The scene text names its callbacks as strings, so the names given here must match the "method"
// values in kScene.
TRACKSIDE_TYPE(Tally, engine::Asset) {
    t.Method("Enter", &Tally::Enter);
    t.Method("Exit", &Tally::Exit);
}

namespace {

// One tally for each source of calls, so a count tells which component ran. Zone and PlayerZone
// hear both the enter and the exit list of their trigger; the others only use Enter. The two level
// tallies are driven by the same OnLevelClear event.
const char* kAssets = R"({"format":"trackside-assets/1","assets":[
  {"type":"Tally","name":"Zone"},{"type":"Tally","name":"PlayerZone"},{"type":"Tally","name":"Enabled"},
  {"type":"Tally","name":"LevelA"},{"type":"Tally","name":"LevelB"},{"type":"Tally","name":"Later"},
  {"type":"GameEvent","name":"OnLevelClear"}]})";

// The cars keep to x -2 and 2 so that both fit in the zone side by side. All three bodies start at
// z 0, outside the zone at z 10. The lamp starts inactive, so its enable list has not run before a
// test turns it on. Only levelA is marked as the current level.
const char* kScene = R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":[
  {"id":"zone","name":"Zone","position":[0,0,10],"components":[
    {"type":"BoxCollider","fields":{"isTrigger":true,"size":[6,4,2]}},
    {"type":"OnTriggerEvent","fields":{"onEnterTrigger":[{"target":"@Zone","method":"Enter"}],
                                        "onExitTrigger":[{"target":"@Zone","method":"Exit"}]}},
    {"type":"OnPlayerTriggerEvent","fields":{"ShouldInvoke":true,
        "onEnterTrigger":[{"target":"@PlayerZone","method":"Enter"}],"onExitTrigger":[{"target":"@PlayerZone","method":"Exit"}]}}]},
  {"id":"car1","name":"Car1","position":[-2,0,0],"components":[{"type":"Rigidbody","fields":{"isKinematic":true}},{"type":"BoxCollider"}]},
  {"id":"car2","name":"Car2","position":[2,0,0],"components":[{"type":"Rigidbody","fields":{"isKinematic":true}},{"type":"BoxCollider"}]},
  {"id":"player","name":"Engine","tag":"Player","position":[0,0,0],"components":[{"type":"Rigidbody","fields":{"isKinematic":true}},{"type":"BoxCollider"}]},
  {"id":"lamp","name":"Lamp","active":false,"components":[{"type":"OnEnableEvent","fields":{"toDo":[{"target":"@Enabled","method":"Enter"}]}}]},
  {"id":"levelA","name":"LevelA","components":[{"type":"Level","fields":{"currentLevel":true}},
    {"type":"LevelEventResponse","fields":{"event":"@OnLevelClear","toInvokeOnEventRaisedForThisLevel":[{"target":"@LevelA","method":"Enter"}]}}]},
  {"id":"levelB","name":"LevelB","components":[{"type":"Level"},
    {"type":"LevelEventResponse","fields":{"event":"@OnLevelClear","debug":true,"toInvokeOnEventRaisedForThisLevel":[{"target":"@LevelB","method":"Enter"}]}}]},
  {"id":"delayed","name":"Delayed","components":[{"type":"DelayedCallbackPlay","fields":{"toPlay":[{"target":"@Later","method":"Enter"}]}}]}
]})";

class SceneTriggersTest : public ::testing::Test {
  protected:
    // Both files must exist before the load, because the scene names assets.json. The frame steps
    // the scene once with every body still outside the zone.
    void SetUp() override {
        WriteFile(dir / "assets.json", kAssets);
        WriteFile(dir / "scene.json", kScene);
        world.LoadSceneNow(dir / "scene.json");
        world.Frame(0.02);
    }
    // The result of Find is dereferenced unchecked, so the name must be one of the Tally assets in
    // kAssets.
    Tally& T(const char* name) { return *world.Assets().Find<Tally>(name); }
    // Moves an object along z only, keeping its x so that the cars stay apart, and then runs a
    // frame so that the move can be noticed as an enter or an exit.
    void Place(const char* id, float z) {
        auto& t = world.FindById(id)->transform();
        t.SetPosition({t.position().x, 0, z});
        world.Frame(0.02);
    }
    TempDir dir;
    engine::World world;
};

TEST_F(SceneTriggersTest, EveryEntryCountsAndOnlyTheLastLeavingRunsTheExit) {
    Place("car1", 10);
    Place("car2", 10);
    EXPECT_EQ(T("Zone").enters, 2);
    // car2 is still inside, so this departure must leave the exit count at 0.
    Place("car1", 30);
    EXPECT_EQ(T("Zone").exits, 0);
    Place("car2", 30);
    EXPECT_EQ(T("Zone").exits, 1);
}

// Both trigger components sit on the same zone object, so each move is offered to both. The player
// object is named Engine and only its tag says Player.
TEST_F(SceneTriggersTest, ThePlayerIsIgnoredByTheGeneralTriggerAndHeardByThePlayerTrigger) {
    Place("player", 10);
    Place("player", 30);
    EXPECT_EQ(T("Zone").enters, 0);
    EXPECT_EQ(T("Zone").exits, 0);
    EXPECT_EQ(T("PlayerZone").enters, 1);
    EXPECT_EQ(T("PlayerZone").exits, 1);
    Place("car1", 10);
    EXPECT_EQ(T("PlayerZone").enters, 1);
}

TEST_F(SceneTriggersTest, EnableEventsRunOnEveryEnable) {
    auto* lamp = world.FindById("lamp");
    lamp->SetActive(true);
    EXPECT_EQ(T("Enabled").enters, 1);  // in the same step
    // The lamp has to go inactive first, or the second SetActive(true) would change nothing.
    lamp->SetActive(false);
    lamp->SetActive(true);
    EXPECT_EQ(T("Enabled").enters, 2);
}

TEST_F(SceneTriggersTest, LevelResponsesAnswerOnlyForTheOpenLevel) {
    // Made before the raise so that it catches anything logged by it. levelB has debug set, so it
    // is the response that could write a line.
    engine::LogCapture log;
    world.Assets().Find<GameEvent>("OnLevelClear")->Raise();
    EXPECT_EQ(T("LevelA").enters, 1);
    EXPECT_EQ(T("LevelB").enters, 0);
    EXPECT_EQ(log.Lines().size(), 0u);  // not even the debug line for a closed level
}

TEST_F(SceneTriggersTest, DelayedCallbacksRunAfterTheCallersDelayOfGameTime) {
    world.FindById("delayed")->GetComponent<DelayedCallbackPlay>()->PlayEventDelay(0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; 6 more make 0.52 s, just past it.
    for (int i = 0; i < 20; ++i) world.Frame(0.02);
    EXPECT_EQ(T("Later").enters, 0);
    for (int i = 0; i < 6; ++i) world.Frame(0.02);
    EXPECT_EQ(T("Later").enters, 1);
}

}  // namespace
}  // namespace trackside::test
