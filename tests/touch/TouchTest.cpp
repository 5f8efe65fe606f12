/*
 * Feeds finger and key states into a world, steps it frame by frame and checks what the touch
 * service makes of them: the finger list, pinch ratios, interface flags, taps and selection. Input
 * set between frames is seen by the service on the next Frame, so the tests alternate Set or
 * SetKey with Frame before they look. Scenes with an interface panel or a selectable object are
 * written to a temporary file and loaded from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"
#include "touch/Touch.h"
#include "touch/TouchSelectable.h"

namespace trackside::test {
namespace {

using engine::TouchPhase;
using touch::Finger;

class TouchTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void Set(int finger, TouchPhase phase, glm::vec2 at) {
        world.input().SetFinger(finger, phase, at);
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(kFrame);
    }
    // Refills the shared finger list without leaving out fingers on the interface, so the centre
    // checks that follow a call to Pinch read the same fingers.
    float Pinch() {
        touch.GetFingers(fingers, false, false);
        return touch::Touch::PinchRatio(fingers);
    }
    // Takes the JSON array of objects and wraps it in the scene header. Loading replaces nothing
    // in the touch reference, which is bound once for the fixture.
    void Load(const std::string& objects) {
        WriteFile(dir / "s.json", R"({"format":"trackside-scene/1","objects":)" + objects + "}");
        world.LoadSceneNow(dir / "s.json");
    }

    TempDir dir;
    engine::World world;  // 1280x720
    // Refers to a service obtained from the world, so it has to be declared after it.
    touch::Touch& touch = world.Service<touch::Touch>();
    std::vector<const Finger*> fingers;
};

TEST_F(TouchTest, PinchRatioIsLastFramesSpreadOverThisFramesAndOneWithoutTwoFingers) {
    // Six frames are stepped in this test and five of them count: the frame in which the last
    // finger lifts still does, the empty one after it does not.
    int gestures = 0;
    touch.onGesture.AddListener([&] { ++gestures; });
    Set(0, TouchPhase::Began, {100, 100});
    Set(1, TouchPhase::Began, {300, 100});
    Frame();
    EXPECT_FLOAT_EQ(Pinch(), 1.0f);  // nothing moved yet
    Set(0, TouchPhase::Moved, {50, 100});
    Set(1, TouchPhase::Moved, {350, 100});
    Frame();
    // The fingers were 200 pixels apart and are now 300, so spreading gives a ratio below 1. They
    // move equally far in opposite directions, which is why both centres stay at x = 200.
    EXPECT_FLOAT_EQ(Pinch(), 200.0f / 300.0f);  // spreading: the camera comes nearer
    EXPECT_EQ(touch::Touch::ScreenCenter(fingers), glm::vec2(200, 100));
    EXPECT_EQ(touch::Touch::LastScreenCenter(fingers), glm::vec2(200, 100));

    Set(1, TouchPhase::Ended, {350, 100});
    Frame();
    ASSERT_EQ(touch.Fingers().size(), 2u);  // a lifted finger is listed for its last frame
    EXPECT_TRUE(touch.Fingers()[1].up);
    Frame();
    EXPECT_EQ(touch.Fingers().size(), 1u);
    EXPECT_FLOAT_EQ(Pinch(), 1.0f);
    Set(0, TouchPhase::Ended, {50, 100});
    Frame(2);
    EXPECT_TRUE(touch.Fingers().empty());
    EXPECT_EQ(gestures, 5);  // every frame a finger touched
}

// The screen centre is (640, 360). A mouse finger 100 pixels to its right puts the twin 100 pixels
// to its left, at x = 540. Moving to 840 puts the twin at 440, so the spread grows from 200 to 400
// and the ratio is 0.5.
TEST_F(TouchTest, CtrlDragWithTheMouseMirrorsASecondFingerAboutTheScreenCentre) {
    world.input().SetKey("Left Ctrl", true);
    Set(0, TouchPhase::Began, {740, 360});
    Frame();
    ASSERT_EQ(touch.Fingers().size(), 2u);
    EXPECT_EQ(touch.Fingers()[1].id, touch::Touch::kPinchTwinId);
    EXPECT_EQ(touch.Fingers()[1].screenPosition, glm::vec2(540, 360));
    Set(0, TouchPhase::Moved, {840, 360});
    Frame();
    EXPECT_FLOAT_EQ(Pinch(), 0.5f);

    // Letting go of the key lifts the twin like a real finger: it is listed as up for one frame,
    // then gone, while the mouse finger stays.
    world.input().SetKey("Left Ctrl", false);
    Frame();
    EXPECT_TRUE(touch.Fingers()[1].up);
    Frame();
    EXPECT_EQ(touch.Fingers().size(), 1u);
}

TEST_F(TouchTest, FingersKnowWhetherTheyStartedOrAreOverUserInterface) {
    Load(R"([ { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Panel", "components": [
          { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0.25, 1], "sizeDelta": [0, 0] } },
          { "type": "Image" } ] } ] } ])");
    // The panel covers the left quarter, 320 of 1280 pixels, so x = 100 is on it and x = 600 is
    // off it.
    Set(0, TouchPhase::Began, {100, 100});
    Frame();
    EXPECT_TRUE(touch.Fingers()[0].startedOverGui);
    EXPECT_TRUE(touch.Fingers()[0].isOverGui);
    Set(0, TouchPhase::Moved, {600, 100});
    Set(1, TouchPhase::Began, {900, 100});
    Frame();
    // Where a finger started is remembered for as long as it is down; whether it is over the
    // interface follows its present position.
    EXPECT_TRUE(touch.Fingers()[0].startedOverGui);
    EXPECT_FALSE(touch.Fingers()[0].isOverGui);

    struct Case {
        bool ignoreStarted, ignoreOver;
        int required;
        size_t count;
    };
    // Finger 0 started on the panel but has left it, and finger 1 was never on it. Ignoring
    // started fingers therefore leaves one, while ignoring those now over the panel leaves both.
    // When fewer remain than required, the list comes back empty, not short.
    for (const Case& c :
         {Case{false, false, 0, 2}, Case{true, false, 0, 1}, Case{false, true, 0, 2},
          Case{true, false, 2, 0}, Case{false, false, 2, 2}}) {
        touch.GetFingers(fingers, c.ignoreStarted, c.ignoreOver, c.required);
        EXPECT_EQ(fingers.size(), c.count) << c.ignoreStarted << c.ignoreOver << c.required;
    }
}

// A camera at the origin looking along +Z, a selectable marker 10 units ahead (the screen
// centre) and a panel over the left quarter of the screen.
const char* kYard = R"([
  { "name": "Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
  { "id": "marker", "name": "Marker", "position": [0, 0, 10], "components": [ { "type": "TouchSelectable" } ],
    "children": [ { "name": "Body", "components": [ { "type": "BoxCollider", "fields": { "size": [2, 2, 2] } } ] } ] },
  { "id": "plain", "name": "Plain" },
  { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Panel", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0.25, 1], "sizeDelta": [0, 0] } },
        { "type": "Image" } ] } ] } ])";

TEST_F(TouchTest, ATapSelectsTheSelectableUnderItAndATapOnNothingDeselects) {
    Load(kYard);
    auto& marker = *world.FindById("marker")->GetComponent<touch::TouchSelectable>();
    std::vector<std::string> told;
    marker.onSelected.AddListener(
        [&](int finger) { told.push_back("selected by " + std::to_string(finger)); });
    marker.onDeselected.AddListener([&] { told.push_back("deselected"); });
    // Presses and lifts at one spot. The press lasts 1 + heldFrames frames, so 30 extra frames
    // hold it for 31 / 60 of a second.
    const auto tap = [&](glm::vec2 at, int heldFrames = 0) {
        Set(0, TouchPhase::Began, at);
        Frame(1 + heldFrames);
        Set(0, TouchPhase::Ended, at);
        Frame();
    };
    Frame(3);  // the collider is in the physics world

    tap({640, 360});
    tap({640, 360});      // every tap tells, also on the selected one
    tap({100, 360});      // over the panel: for the UI, not for selection
    tap({640, 360}, 30);  // half a second: a press, not a tap
    // Neither the touch on the panel nor the long press took the selection away; only the tap on
    // empty space below does.
    EXPECT_TRUE(marker.isSelected());
    tap({1200, 100});  // nothing there
    EXPECT_FALSE(marker.isSelected());
    // Selecting from code, with no finger involved, is reported to the listener as finger 0.
    EXPECT_TRUE(touch.Select(*world.FindById("marker")));
    // An object without a TouchSelectable is refused, and the earlier selection is kept, as the
    // last check shows.
    EXPECT_FALSE(touch.Select(*world.FindById("plain")));
    EXPECT_THAT(told, ::testing::ElementsAre("selected by 0", "selected by 0", "deselected",
                                             "selected by 0"));
    EXPECT_EQ(touch.selected(), &marker);
}

TEST_F(TouchTest, WithoutFingersTheKeysDragAndPinchAboutTheCentreAndNeverTap) {
    int gestures = 0;
    touch.onGesture.AddListener([&] { ++gestures; });
    world.input().SetKey(".", true);
    Frame(3);
    ASSERT_EQ(touch.Fingers().size(), 1u);
    // This reference is used only until the next Frame; after that the list is read afresh.
    const Finger& look = touch.Fingers()[0];
    EXPECT_EQ(look.id, touch::Touch::kKeyLookId);
    EXPECT_GT(look.screenPosition.x, look.lastScreenPosition.x);  // dragging right
    // The key finger drags along the horizontal line through the screen centre, at half the height
    // of 720.
    EXPECT_EQ(look.screenPosition.y, 360.0f);
    EXPECT_EQ(gestures, 3);
    world.input().SetKey(".", false);
    // Releasing the key lifts the made-up finger by the same rule as a real one: one last frame as
    // up, then removed.
    Frame();
    ASSERT_EQ(touch.Fingers().size(), 1u);
    EXPECT_TRUE(touch.Fingers()[0].up);
    EXPECT_FALSE(touch.Fingers()[0].tap);  // a short press stays in place, yet is no tap
    Frame();
    EXPECT_TRUE(touch.Fingers().empty());

    world.input().SetKey("PageDown", true);
    Frame(2);
    EXPECT_GT(Pinch(), 1.0f);  // closing
    world.input().SetKey("PageDown", false);
    // One key is released and the other pressed before the same frame, so the pinch changes over
    // without a frame in which neither is held.
    world.input().SetKey("PageUp", true);
    Frame(3);
    EXPECT_LT(Pinch(), 1.0f);  // opening again from the start spread

    // A real finger takes over from the keys: theirs are lifted.
    Set(0, TouchPhase::Began, {100, 100});
    Frame();
    // Checks both sides at once: the real finger, id 0, must still be down, and the others must be
    // up.
    for (const Finger& f : touch.Fingers()) EXPECT_EQ(f.up, f.id != 0) << f.id;
}

}  // namespace
}  // namespace trackside::test
