/*
 * Feeds touches, stick and shoulder buttons to the zoom component and checks the camera orbits or
 * the axis values it returns. The fixture gives one camera a zoom range of 5 to 12 with a default
 * of 8 and activates it. Input is set first and takes effect in the next frame, so each change is
 * followed by one.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "game/train/FreelookZoom.h"
#include "game/train/FreelookZoomProp.h"
#include "vcam/FreeLookCamera.h"

namespace trackside::test {
namespace {

class FreelookZoomTest : public ::testing::Test {
  protected:
    FreelookZoomTest() {
        // Pinch places its fingers around 640, 360, the centre of this screen.
        world.device().screen = {1280, 720};
        auto& camObject = world.CreateObject("Orbit");
        orbit = &camObject.AddComponent<vcam::FreeLookCamera>();
        auto& prop = camObject.AddComponent<FreelookZoomProp>();
        prop.zoomIn = 5;
        prop.zoomOut = 12;
        prop.defaultZoom = 8;
        zoom = &world.CreateObject("Rig").AddComponent<FreelookZoom>();
        world.Frame(0.02);
        zoom->NewCameraActivated(orbit, nullptr);
    }
    // Two fingers about the screen centre, `spread` pixels from it.
    void Pinch(float spread, engine::TouchPhase phase) {
        world.input().SetFinger(0, phase, {640 - spread, 360});
        world.input().SetFinger(1, phase, {640 + spread, 360});
        world.Frame(0.02);
    }
    engine::World world;
    vcam::FreeLookCamera* orbit;
    FreelookZoom* zoom;
};

// A single finger is enough to move the zoom from 8 to 5; no pinch is needed.
TEST_F(FreelookZoomTest, ActivationSetsTheDefaultAndTheFirstTouchTheInnerLimit) {
    EXPECT_FLOAT_EQ(orbit->middleOrbit.radius, 8.0f);
    world.Frame(0.02);  // no finger: nothing changes
    EXPECT_FLOAT_EQ(orbit->middleOrbit.radius, 8.0f);
    world.input().SetFinger(0, engine::TouchPhase::Began, {640, 360});
    world.Frame(0.02);
    EXPECT_FLOAT_EQ(orbit->middleOrbit.radius, 5.0f);
}

TEST_F(FreelookZoomTest, PinchRatioScalesTheZoomWithinTheLimits) {
    Pinch(100, engine::TouchPhase::Began);  // first touch: inner limit 5
    EXPECT_FLOAT_EQ(orbit->topOrbit.height, 5.0f);
    // The ratio is the old finger distance over the new one, 200 / 100 = 2, so closing the fingers
    // zooms out: 5 * 2 = 10. The checks read a different orbit each time because the zoom reaches
    // all three.
    Pinch(50, engine::TouchPhase::Moved);  // ratio 2: zoom 10
    EXPECT_NEAR(orbit->middleOrbit.radius, 10.0f, 1e-4f);
    Pinch(100.0f / 3.0f, engine::TouchPhase::Moved);  // ratio 1.5 at 10 gives 15, held at 12
    EXPECT_FLOAT_EQ(orbit->bottomOrbit.radius, 12.0f);
}

// Past the dead zone the push is rescaled, (0.6 - 0.2) / (1 - 0.2) = 0.5, then halved to 0.25 for
// the mouse axes. A push of 0.1 stays inside the dead zone and gives 0. The name RightX skips the
// halving and keeps 0.5.
TEST_F(FreelookZoomTest, TheRightStickTurnsTheViewWhereItIsPushed) {
    using engine::PadAxis;
    struct Case {
        PadAxis stick;
        float raw;  // the stick's dead zone is 0.2
        const char* axis;
        float input;
    };
    // Half the orbit speed at a full push; up lowers the camera, so the view looks up.
    for (const Case& c :
         {Case{PadAxis::RightX, 1.0f, "Mouse X", 0.5f},
          Case{PadAxis::RightX, -0.6f, "Mouse X", -0.25f},
          Case{PadAxis::RightY, 1.0f, "Mouse Y", -0.5f},
          Case{PadAxis::RightY, 0.1f, "Mouse Y", 0.0f},
          Case{PadAxis::RightX, 0.6f, "RightX", 0.5f}}) {  // other names: the input's
        SCOPED_TRACE(c.axis);
        // Clears the stick left pushed by the previous case.
        world.input().ReleasePad();
        world.input().SetPadAxis(c.stick, c.raw);
        world.Frame(0.02);
        EXPECT_NEAR(zoom->GetAxisValue(c.axis), c.input, 1e-5f);
    }
}

TEST_F(FreelookZoomTest, TheShoulderButtonsPinch) {
    world.input().SetPadButton(engine::PadButton::LeftShoulder, true);  // fingers close: out
    world.Frame(0.02);
    EXPECT_FLOAT_EQ(orbit->middleOrbit.radius, 5.0f);  // the first touch: inner limit
    // Holding the button keeps the pinch going: 0.6 s must carry the zoom from 5 to beyond 6.
    for (int i = 0; i < 30; ++i) world.Frame(0.02);
    const float out = orbit->middleOrbit.radius;
    EXPECT_GT(out, 6.0f);
    // Let go first, so that only the opening pinch acts while the radius is expected to shrink.
    world.input().SetPadButton(engine::PadButton::LeftShoulder, false);
    world.input().SetPadButton(engine::PadButton::RightShoulder, true);
    for (int i = 0; i < 10; ++i) world.Frame(0.02);
    EXPECT_LT(orbit->middleOrbit.radius, out);
}

}  // namespace
}  // namespace trackside::test
