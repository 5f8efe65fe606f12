/*
 * Feeds hand-built SDL events to the input feed and checks the fingers, keys and pad values the
 * engine's input reports afterwards. Small builders fill in the event structs, and the fixture's
 * Frame passes them on in order as one frame. The feed and the input live as long as the test, so
 * buttons, touches and axes stay held from one Frame call to the next until an event releases
 * them. The window and picture sizes are plain constants, so no window is opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/InputFeed.h"
#include "engine/Input.h"

namespace trackside::test {
namespace {

using engine::TouchPhase;

// A window of 640x360 units showing a picture of 1280x720 pixels (a high-density screen).
const glm::ivec2 kWindow{640, 360};
// Two pixels to a unit, with y turned over to count from the bottom: window point (110, 60)
// becomes (110 * 2, 720 - 60 * 2) = (220, 600).
const glm::ivec2 kPicture{1280, 720};

// SDL_Event is a union, so the type decides whether the motion or the button part is filled;
// `button` is ignored for motion. SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from the top left, not in units as for the
// mouse.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class InputFeedTest : public ::testing::Test {
  protected:
    // One frame: the feed's events, then the engine's end of frame.
    void Frame(std::initializer_list<SDL_Event> events) {
        // Ends the frame before, not this one, so the checks after a Frame call still see its
        // presses and releases. They last until the next call.
        input.EndFrame();
        feed.BeginFrame(input);
        for (const SDL_Event& e : events) feed.Handle(e, input, kWindow, kPicture);
    }
    // Null when no finger has that number, which is why tests assert on it before reading a finger
    // that should have just appeared.
    const engine::Finger* FingerNumber(int id) const {
        for (const engine::Finger& f : input.Fingers())
            if (f.id == id) return &f;
        return nullptr;
    }
    app::InputFeed feed;
    engine::Input input;
};

TEST_F(InputFeedTest, TheMouseIsFingerZeroInPicturePixelsFromTheBottomLeft) {
    Frame({Mouse(SDL_MOUSEMOTION, 10, 10)});
    EXPECT_TRUE(input.Fingers().empty());  // no button, no finger
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), Mouse(SDL_MOUSEMOTION, 110, 60)});
    ASSERT_NE(FingerNumber(0), nullptr);
    // Pressed and moved in one frame: it still began.
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Began);
    EXPECT_EQ(FingerNumber(0)->position, glm::vec2(220, 600));
    Frame({Mouse(SDL_MOUSEMOTION, 120, 70)});
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Moved);
    // A second button changes nothing; the finger lifts with the last button.
    Frame(
        {Mouse(SDL_MOUSEBUTTONDOWN, 120, 70, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 120, 70)});
    // The left button went up but the right one is still down, and the pointer has not moved since
    // the last frame.
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Stationary);
    Frame({Mouse(SDL_MOUSEBUTTONUP, 120, 70, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Ended);
}

TEST_F(InputFeedTest, AClickWithinOneFrameAndAnotherPressRightAfterAreBothKept) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
           Mouse(SDL_MOUSEBUTTONDOWN, 30, 10)});
    // One finger cannot end and begin in the same frame, so the click is reported at its own
    // place, (10, 10) giving (20, 700), and the second press waits.
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(FingerNumber(0)->position, glm::vec2(20, 700));
    // No new events: starting the next frame is enough to bring out the waiting press, at (30,
    // 10), which gives (60, 700).
    Frame({});
    ASSERT_NE(FingerNumber(0), nullptr);
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Began);
    EXPECT_EQ(FingerNumber(0)->position, glm::vec2(60, 700));
}

TEST_F(InputFeedTest, TouchesAreFingersOnceEachAndTheirMouseEchoesAreDropped) {
    Frame({Touch(SDL_FINGERDOWN, 501, 0.5f, 0.25f),
           Mouse(SDL_MOUSEBUTTONDOWN, 320, 90, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // The press marked as a touch echo adds no second finger. The touch lands at (0.5 * 1280, (1 -
    // 0.25) * 720) = (640, 540).
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(FingerNumber(0)->position, glm::vec2(640, 540));  // a lone touch is finger 0
    Frame({Touch(SDL_FINGERDOWN, 502, 0.25f, 0.5f)});
    ASSERT_NE(FingerNumber(1), nullptr);
    EXPECT_EQ(FingerNumber(1)->phase, TouchPhase::Began);
    // Finger 1 keeps its number when finger 0 lifts; the next touch, 503, then takes the free 0.
    Frame({Touch(SDL_FINGERUP, 501, 0.5f, 0.25f), Touch(SDL_FINGERMOTION, 502, 0.3f, 0.5f)});
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(FingerNumber(1)->phase, TouchPhase::Moved);
    // While a touch holds finger 0 the mouse does not take it.
    Frame({Touch(SDL_FINGERDOWN, 503, 0.1f, 0.1f)});
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5)});
    EXPECT_EQ(FingerNumber(0)->phase, TouchPhase::Stationary);
    // Still the touch's place, (0.1 * 1280, 0.9 * 720); the mouse at (5, 5) would have given (10,
    // 710).
    EXPECT_EQ(FingerNumber(0)->position, glm::vec2(128, 648));
}

TEST_F(InputFeedTest, KeysGoByTheirNamesAndGoUpWhenTheWindowLosesFocus) {
    Frame({Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_LCTRL)});
    EXPECT_TRUE(input.GetKeyDown("W"));
    EXPECT_TRUE(input.GetKeyDown("Escape"));
    EXPECT_TRUE(input.GetKey("Left Ctrl"));
    Frame({Key(SDL_KEYDOWN, SDLK_w, 1)});
    EXPECT_FALSE(input.GetKeyDown("W"));  // repeats are not presses
    EXPECT_TRUE(input.GetKey("W"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // W and Left Ctrl get no key-up event of their own. Losing focus has to release them, and as a
    // real release that GetKeyUp reports, or they would stay held.
    Frame({Key(SDL_KEYUP, SDLK_ESCAPE), focus});
    EXPECT_FALSE(input.GetKey("W"));
    EXPECT_FALSE(input.GetKey("Left Ctrl"));
    EXPECT_TRUE(input.GetKeyUp("W"));
}

TEST_F(InputFeedTest, GamepadButtonsAndPushedSticksAreKeys) {
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // A stick axis makes two keys, one for each direction, with the sign in the name; a trigger
    // makes one key without a sign.
    stick.caxis.value = -30000;
    SDL_Event trigger{};
    trigger.type = SDL_CONTROLLERAXISMOTION;
    trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    trigger.caxis.value = 20000;
    Frame({button, stick, trigger});
    EXPECT_TRUE(input.GetKeyDown("Gamepad a"));
    EXPECT_TRUE(input.GetKey("Gamepad leftx-"));
    EXPECT_FALSE(input.GetKey("Gamepad leftx+"));
    EXPECT_TRUE(input.GetKey("Gamepad righttrigger"));
    // Between the release and press thresholds nothing changes; back near the middle it goes up.
    stick.caxis.value = -13000;
    Frame({stick});
    EXPECT_TRUE(input.GetKey("Gamepad leftx-"));
    // Having separate press and release thresholds keeps a stick that wavers near one of them from
    // pressing again and again.
    stick.caxis.value = -5000;
    Frame({stick});
    EXPECT_FALSE(input.GetKey("Gamepad leftx-"));
}

SDL_Event ControllerAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(InputFeedTest, ControllerSticksAndTriggersReachThePadThroughTheDeadZone) {
    using engine::PadAxis;
    // A controller announced while the game runs; with no device behind it, nothing opens and
    // its events still count.
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event SDL's `which` is a device index, while in a removed event it is an
    // instance id; both are 0 here.
    added.cdevice.which = 0;
    Frame({added});
    struct Case {
        Uint8 axis;
        Sint16 raw;
        PadAxis pad;
        float value;
    };
    // Sticks: dead zone 0.2, the rest spread over 0..1; SDL's down is the engine's minus.
    for (const Case& c :
         {Case{SDL_CONTROLLER_AXIS_LEFTX, 6000, PadAxis::LeftX, 0.0f},
          Case{SDL_CONTROLLER_AXIS_LEFTX, -19660, PadAxis::LeftX, -0.5f},
          Case{SDL_CONTROLLER_AXIS_LEFTX, -32768, PadAxis::LeftX, -1.0f},
          Case{SDL_CONTROLLER_AXIS_RIGHTY, 32767, PadAxis::RightY, -1.0f},
          Case{SDL_CONTROLLER_AXIS_RIGHTY, -19660, PadAxis::RightY, 0.5f},
          Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 3000, PadAxis::RightTrigger, 0.0f},
          Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 18022, PadAxis::RightTrigger, 0.5f},
          Case{SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, PadAxis::LeftTrigger, 1.0f}}) {
        SCOPED_TRACE(c.raw);
        // Raw 19660 is 0.6 of the full 32767, and (0.6 - 0.2) / 0.8 = 0.5; raw 6000 is about 0.18,
        // inside the dead zone. The triggers' figures fit a dead zone of 0.1: 18022 is 0.55, and
        // (0.55 - 0.1) / 0.9 = 0.5.
        Frame({ControllerAxis(c.axis, c.raw)});
        EXPECT_NEAR(input.GetPadAxis(c.pad), c.value, 1e-4f);
    }
    // Still held from the last case, since an axis keeps its value until another event changes it.
    EXPECT_NEAR(input.GetAxis("LeftTrigger"), 1.0f, 1e-4f);  // by name, as orbit axes ask
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    Frame({button});
    EXPECT_TRUE(input.GetPadButtonDown(engine::PadButton::Start));
    // Unplugged: what it held lets go.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 0;
    Frame({removed});
    EXPECT_TRUE(input.GetPadButtonUp(engine::PadButton::Start));
    // The trigger stood at 1 and RightY at 0.5 from the cases above, so these zeros come from the
    // removal and not from an axis event.
    EXPECT_EQ(input.GetPadAxis(PadAxis::LeftTrigger), 0.0f);
    EXPECT_EQ(input.GetPadAxis(PadAxis::RightY), 0.0f);
    EXPECT_FALSE(input.GetKey("Gamepad lefttrigger"));
}

}  // namespace
}  // namespace trackside::test
