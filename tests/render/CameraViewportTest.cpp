// Cameras draw into their viewport rectangles, by depth; one over a viewport an earlier camera
// drew is an overlay. Needs a display (see OnDisplay.h).
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "tests/render/OnDisplay.h"

namespace trackside::test {
namespace {

using CameraViewportTest = DisplayTest;

bool Black(glm::vec3 c) {
    return c.r + c.g + c.b < 0.05f;
}
bool Sky(glm::vec3 c) {
    return c.b > 0.5f && c.b > c.r;
}

TEST_F(CameraViewportTest, AViewportLeavesTheRestBlackAndAnOverlayDrawsOverWithoutSky) {
    if (!OnDisplay()) return RunOnDisplay();
    // The main camera above a banner strip at the bottom, looking at the open sky.
    engine::GameObject& main = world.CreateObject("Main");
    main.transform().SetPosition({0, 0, -6});
    main.transform().SetEulerAngles({-30, 0, 0});
    main.AddComponent<engine::Camera>().rect = {0.0f, 0.25f, 1.0f, 0.75f};
    EXPECT_TRUE(Black(ColourAt(0.5f, 0.1f)));
    EXPECT_TRUE(Sky(ColourAt(0.5f, 0.6f)));

    // An overlay camera over the whole window, showing a red box in the middle.
    engine::Material red;
    red.color = {1, 0, 0, 1};
    engine::GameObject& box = world.CreateObject("Box");
    box.transform().SetPosition({0, -20, 0});
    box.AddComponent<engine::MeshRenderer>().material = &red;
    engine::GameObject& overlay = world.CreateObject("Overlay");
    overlay.transform().SetPosition({0, -20, -3});
    overlay.AddComponent<engine::Camera>().depth = 1.0f;
    EXPECT_TRUE(Red(Middle()));
    EXPECT_TRUE(Black(ColourAt(0.02f, 0.1f)));  // no sky of its own under the banner
    EXPECT_TRUE(Sky(ColourAt(0.02f, 0.9f)));    // the main camera's picture around the box
}

}  // namespace
}  // namespace trackside::test
