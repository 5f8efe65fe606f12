#pragma once
// Tests that need a window run themselves again under a private virtual display:
//   if (!OnDisplay()) return RunOnDisplay();
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/Window.h"
#include "engine/World.h"
#include "render/Renderer.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

inline constexpr const char* kOnDisplay = "TRACKSIDE_TEST_ON_DISPLAY";

inline bool OnDisplay() {
    return std::getenv(kOnDisplay) != nullptr;
}

// Runs the current test again in this program under the display; fails with its output.
inline void RunOnDisplay() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    const std::string command = (SourceDir() / "tests/render/in-xvfb.sh").string() + " env " +
                                kOnDisplay + "=1 /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=" + filter;
    const CommandResult run = RunCommand(command);
    EXPECT_EQ(run.code, 0) << run.output;
}

// A small window, a world and a renderer, made only on the display.
class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OnDisplay()) return;
        std::string why;
        window = app::Window::Open("test", {160, 90}, why);
        ASSERT_NE(window, nullptr) << why;
        renderer = std::make_unique<render::Renderer>();
    }
    // Draws a frame and reads the colour at a point given in fractions of the picture, from the
    // bottom left.
    glm::vec3 ColourAt(float x, float y) {
        const glm::ivec2 size = window->DrawableSize();
        renderer->Draw(world, size);
        renderer->ReadPixels(size, pixels);
        const auto px = static_cast<size_t>(x * static_cast<float>(size.x - 1));
        const auto py =
            static_cast<size_t>((1.0f - y) * static_cast<float>(size.y - 1));  // rows from the top
        const size_t i = (py * static_cast<size_t>(size.x) + px) * 4;
        return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    glm::vec3 Middle() { return ColourAt(0.5f, 0.5f); }
    static bool Red(glm::vec3 c) { return c.r > 0.4f && c.g < 0.15f && c.b < 0.15f; }

    engine::World world;
    std::unique_ptr<app::Window> window;
    std::unique_ptr<render::Renderer> renderer;
    std::vector<std::uint8_t> pixels;
};

}  // namespace trackside::test
