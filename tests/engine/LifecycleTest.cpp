/*
 * Pins the order in which a World calls the lifecycle hooks, and the moment at which a destroyed
 * object is gone. Probes write their hooks to the shared ProbeLog, and the order tests compare its
 * whole content, so an extra call fails them just as a missing one does. They clear the log right
 * before the step they check. Further tests cover exceptions, references to destroyed objects and
 * the change from one scene to another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/engine/EngineTestTypes.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using engine::World;
using ::testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
  protected:
    // The log outlives each test's World, so entries of an earlier test would otherwise be
    // compared here.
    void SetUp() override { ProbeLog().clear(); }
    World world;
};

TEST_F(LifecycleTest, SceneObjectsWakeInFileOrderParentsFirstThenStartBeforeFirstUpdate) {
    TempDir dir;
    WriteFile(dir / "s.json", R"({"format":"trackside-scene/1","objects":[
      {"name":"P","components":[{"type":"Probe","fields":{"logUpdates":true}}],
       "children":[{"name":"C","components":[{"type":"Probe"}]},
                   {"name":"Off","active":false,"components":[{"type":"Probe"}]}]},
      {"name":"Q","components":[{"type":"Probe","enabled":false}]}]})");
    world.LoadSceneNow(dir / "s.json");
    // Off is inactive and does not even get Awake. Q is active with a disabled component, so it
    // gets Awake without OnEnable.
    EXPECT_THAT(ProbeLog(),
                ElementsAre("P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "Q:Awake"));
    ProbeLog().clear();
    world.Frame(0.01);
    // All the Starts come before the first Update. C updates too but does not log it, and the
    // disabled Q gets neither.
    EXPECT_THAT(ProbeLog(), ElementsAre("P:Start", "C:Start", "P:Update"));
}

TEST_F(LifecycleTest, ActivationAndEnablingRunTheirStepsAndDestructionWaitsForTheFrameEnd) {
    auto& go = world.CreateObject("G");
    auto& probe = go.AddComponent<Probe>();
    EXPECT_THAT(ProbeLog(), ElementsAre("G:Awake", "G:OnEnable"));
    ProbeLog().clear();

    go.SetActive(false);
    go.SetActive(true);
    probe.SetEnabled(false);
    // The last entry comes from SetEnabled. Awake does not run again, and no Start appears because
    // no frame has run.
    EXPECT_THAT(ProbeLog(), ElementsAre("G:OnDisable", "G:OnEnable", "G:OnDisable"));
    ProbeLog().clear();

    probe.SetEnabled(true);
    engine::Ptr<Probe> ref(&probe);
    world.Destroy(&go);
    EXPECT_TRUE(ref);  // readable until the frame ends
    world.Frame(0.01);
    EXPECT_FALSE(ref);
    // The object still gets its Start in the frame after Destroy, and is disabled and destroyed at
    // the end of that same frame.
    EXPECT_THAT(ProbeLog(), ElementsAre("G:OnEnable", "G:Start", "G:OnDisable", "G:OnDestroy"));
}

// Readers that scan the scene in the render phase (after an immediate destroy earlier in the
// frame, before the end-of-frame removal) meet only what is alive, active and enabled.
TEST_F(LifecycleTest, LiveComponentsSkipWhatIsGoneInactiveOrDisabled) {
    auto& gone = world.CreateObject("Gone");
    gone.AddComponent<Probe>();
    auto& off = world.CreateObject("Off");
    off.AddComponent<Probe>();
    off.SetActive(false);
    auto& kept = world.CreateObject("Kept");
    auto& first = kept.AddComponent<Probe>();
    kept.AddComponent<Probe>().SetEnabled(false);
    auto& later = world.CreateObject("Later");
    auto& last = later.AddComponent<Probe>();
    std::vector<engine::Component*> seen;
    // Registered before the FrameStart hook yet run after it: the phase sets the order, so the
    // scan happens when Gone has already been destroyed.
    world.AddPhaseHook(engine::FramePhase::Render, [&] {
        for (engine::Component& c : engine::LiveComponents(world))
            if (dynamic_cast<Probe*>(&c)) seen.push_back(&c);
    });
    world.AddPhaseHook(engine::FramePhase::FrameStart, [&] { world.DestroyImmediate(&gone); });
    world.Frame(0.01);
    EXPECT_THAT(seen, ElementsAre(&first, &last));
}

TEST_F(LifecycleTest, ComponentAddedMidFrameStartsNextFrame) {
    auto& go = world.CreateObject("G");
    world.Frame(0.01);
    auto& probe = go.AddComponent<Probe>();
    probe.logUpdates = true;
    ProbeLog().clear();
    world.Frame(0.01);
    // The object has been through a frame before, but the new component still gets its own Start
    // ahead of its first Update.
    EXPECT_THAT(ProbeLog(), ElementsAre("G:Start", "G:Update"));
}

TEST_F(LifecycleTest, FindFirstOfTypeSeesActiveObjectsInCreationOrder) {
    auto& a = world.CreateObject("A");
    a.AddComponent<Probe>();
    auto& b = world.CreateObject("B");
    auto& pb = b.AddComponent<Probe>();
    a.SetActive(false);
    EXPECT_EQ(world.FindFirstObjectOfType<Probe>(), &pb);
    a.SetActive(true);
    // A comes first again after being switched back on, so the order is that of creation and not
    // of activation.
    EXPECT_EQ(world.FindFirstObjectOfType<Probe>(), a.GetComponent<Probe>());
}

TEST_F(LifecycleTest, AnExceptionInOneBehaviourIsLoggedAndTheFrameGoesOn) {
    auto& bad = world.CreateObject("Bad").AddComponent<Probe>();
    bad.throwInUpdate = true;
    // Created after Bad, so that its update comes after the throw and shows that the frame went
    // on.
    auto& good = world.CreateObject("Good").AddComponent<Probe>();
    good.logUpdates = true;
    std::vector<std::string> errors;
    world.onException = [&](const std::string& m) { errors.push_back(m); };
    engine::LogCapture log;
    ProbeLog().clear();
    world.Frame(0.01);
    EXPECT_TRUE(log.Contains("Exception in Probe.Update on Bad: boom"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(std::find(ProbeLog().begin(), ProbeLog().end(), "Good:Update"), ProbeLog().end());
}

TEST_F(LifecycleTest, GoingThroughAMissingReferenceThrowsInsteadOfCrashing) {
    engine::Ptr<Probe> ref;
    {
        auto& go = world.CreateObject("G");
        ref = &go.AddComponent<Probe>();
        // Takes effect without a frame, unlike Destroy, so the reference is empty right away.
        world.DestroyImmediate(&go);
    }
    EXPECT_FALSE(ref);
    // The arrow operator does the check and throws before Ping could touch the destroyed object.
    EXPECT_THROW(ref->Ping(), engine::MissingReferenceError);
}

TEST_F(LifecycleTest, SceneLoadDisablesEverythingBeforeDestroyingAndKeepsSurvivors) {
    TempDir dir;
    WriteFile(
        dir / "s.json",
        R"({"format":"trackside-scene/1","objects":[{"name":"N","components":[{"type":"Probe"}]}]})");
    world.CreateObject("Old").AddComponent<Probe>();
    world.CreateObject("Old2").AddComponent<Probe>();
    auto& keep = world.CreateObject("Keep");
    keep.AddComponent<Probe>();
    world.DontDestroyOnLoad(&keep);
    ProbeLog().clear();
    world.LoadSceneNow(dir / "s.json");
    // Both old objects are disabled before either is destroyed, and the new scene wakes only after
    // that. Keep has no entry, since it was neither disabled nor destroyed.
    EXPECT_THAT(ProbeLog(), ElementsAre("Old:OnDisable", "Old2:OnDisable", "Old:OnDestroy",
                                        "Old2:OnDestroy", "N:Awake", "N:OnEnable"));
    EXPECT_NE(world.FindByPath("Keep"), nullptr);
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(SceneUnloadTest, NestedObjectsAreDestroyedOnceEachWhenTheSceneChanges) {
    TempDir dir;
    WriteFile(
        dir / "s.json",
        R"({"format":"trackside-scene/1","objects":[{"name":"Root","components":[{"type":"Probe"}],
      "children":[{"name":"Mid","components":[{"type":"Probe"}],"children":[{"name":"Leaf","components":[{"type":"Probe"}]}]}]}]})");
    engine::World world;
    world.LoadSceneNow(dir / "s.json");
    ProbeLog().clear();
    world.LoadSceneNow(dir / "s.json");
    int destroyed = 0;
    // A true result adds 1. Three nested objects must give exactly 3, so a child destroyed both
    // with its parent and by itself would show up here.
    for (const auto& line : ProbeLog()) destroyed += line.ends_with(":OnDestroy");
    EXPECT_EQ(destroyed, 3);
    // Only the three objects of the second load are left.
    EXPECT_EQ(world.ObjectCount(), 3u);
}

}  // namespace
}  // namespace trackside::test
