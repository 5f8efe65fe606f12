/*
 * Drives one on-screen button with a simulated finger and counts its press, release and click
 * events. A release reaches the button that was pressed wherever the finger ends up, whereas a
 * click also needs the finger to lift over the button. A control that is held down can therefore
 * rely on the release to stop.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventTriggButton.h"

namespace trackside::test {
namespace {

TEST(EventTriggButtonTest, ReleaseIsReportedEvenWhenNoClickFollows) {
    engine::World world;
    world.device().screen = {1280, 720};
    auto& canvas = world.CreateObject("Hud");
    canvas.AddComponent<engine::Canvas>();
    auto& fuel = world.CreateObject("Fuel", &canvas.transform());
    fuel.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
    fuel.AddComponent<engine::Image>();
    auto& button = fuel.AddComponent<EventTriggButton>();
    int downs = 0, ups = 0, clicks = 0;
    button.onDown().AddListener([&] { ++downs; });
    button.onUp().AddListener([&] { ++ups; });
    button.onClick.AddListener([&] { ++clicks; });
    world.Frame(0.02);

    // A frame runs after each phase, so the button sees press, slide and lift one by one. The
    // 100-wide button is centred on 640 and ends at 690, so 1000 is well outside it.
    auto finger = [&](engine::TouchPhase phase, float x) {
        world.input().SetFinger(0, phase, {x, 360});
        world.Frame(0.02);
    };
    finger(engine::TouchPhase::Began, 640);
    EXPECT_EQ(downs, 1);
    finger(engine::TouchPhase::Moved, 1000);  // slides off the button
    finger(engine::TouchPhase::Ended, 1000);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    finger(engine::TouchPhase::Began, 640);
    finger(engine::TouchPhase::Ended, 640);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace trackside::test
