/*
 * Tests a button's two toggles, one that swaps the image's colour and one that flips an animator
 * flag. Each has a field that remembers its state and a reset that returns both the field and the
 * visible result to the start.
 */
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/presentation/toggle_color.h"

namespace trackside::test {
namespace {

class ToggleColorTest : public ::testing::Test {
  protected:
    ToggleColorTest() {
        auto& object = world.CreateObject("SoundButton");
        image = &object.AddComponent<engine::Image>();
        animator = &object.AddComponent<engine::Animator>();
        toggle = &object.AddComponent<toggle_color>();
        toggle->color1 = red;
        toggle->color2 = green;
    }
    const glm::vec4 red{1, 0, 0, 1};
    const glm::vec4 green{0, 1, 0, 1};
    engine::World world;
    engine::Image* image;
    engine::Animator* animator;
    toggle_color* toggle;
};

TEST_F(ToggleColorTest, ModifyColorSwapsAndTwicePressedReturnsToColor1) {
    toggle->modify_color();
    // The first press gives color2 although the image was never set to color1: the modifyColor
    // flag picks the colour, not what the image shows.
    EXPECT_EQ(image->color, green);
    toggle->modify_color();
    EXPECT_EQ(image->color, red);
    EXPECT_FALSE(toggle->modifyColor);
    // Leaves the image green and the flag set, so reset_color has both to undo.
    toggle->modify_color();
    toggle->reset_color();
    EXPECT_EQ(image->color, red);
    EXPECT_FALSE(toggle->modifyColor);
}

TEST_F(ToggleColorTest, ColorChangeDrivesTheAnimatorFlag) {
    toggle->color_change();
    EXPECT_TRUE(animator->GetBool("isChange"));
    toggle->color_change();
    EXPECT_FALSE(animator->GetBool("isChange"));
    // Puts the flag on again, since a reset from the off state would prove nothing.
    toggle->color_change();
    toggle->reset_anim();
    EXPECT_FALSE(toggle->changeColor);
    EXPECT_FALSE(animator->GetBool("isChange"));
}

}  // namespace
}  // namespace trackside::test
