/*
 * Watches a picture carousel through its image: which sprite is showing, how opaque it is and
 * which index the cycle started from. The Carousel helper configures the component while its
 * object is inactive, then activates it and runs a frame, so that the start sees the final fields
 * and the seeded random numbers.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/presentation/SpriteChangeTween.h"
#include "tests/game/presentation/PresentationTestSupport.h"

namespace trackside::test {
namespace {

struct Carousel {
    explicit Carousel(std::vector<std::string> pictures, bool randomOrder, uint32_t seed = 1) {
        world.Seed(seed);
        auto& object = world.CreateObject("Carousel");
        image = &object.AddComponent<engine::Image>();
        image->color.a = 0.0f;
        object.SetActive(false);
        tween = &object.AddComponent<SpriteChangeTween>();
        tween->image = image;
        tween->allSprites = std::move(pictures);
        tween->randomOrder = randomOrder;
        object.SetActive(true);
        world.Frame(0.02);
    }
    engine::World world;
    engine::Image* image;
    SpriteChangeTween* tween;
};

TEST(SpriteChangeTweenTest, OnePictureInRandomOrderStartsAtZeroAndFadesForEver) {
    Carousel c({"ad_truck"}, true);
    EXPECT_EQ(c.tween->Counter(), 0);
    EXPECT_EQ(c.image->sprite, "ad_truck");
    for (int cycle = 0; cycle < 3; ++cycle) {
        // One cycle takes 3 s, so 1.5 s lands in the hold and the next 1.5 s at the end of the
        // fade-out.
        RunFor(c.world, 1.5);  // faded in, holding
        EXPECT_NEAR(c.image->color.a, 1.0f, 1e-4f) << cycle;
        RunFor(c.world, 1.5);  // faded out
        EXPECT_NEAR(c.image->color.a, 0.0f, 0.05f) << cycle;
    }
    EXPECT_EQ(c.image->sprite, "ad_truck");
}

TEST(SpriteChangeTweenTest, PicturesFollowInTurnAndWrap) {
    Carousel c({"a", "b", "c"}, false);
    // Starting half a cycle in puts the samples at about 1.5, 4.5, 7.5 and 10.5 s, in the middle
    // of each picture's hold. The fourth shows the wrap to "a".
    RunFor(c.world, 1.5);
    std::string seen = c.image->sprite;
    for (int i = 0; i < 3; ++i) {
        RunFor(c.world, 3.0);
        seen += c.image->sprite;
    }
    EXPECT_EQ(seen, "abca");
}

TEST(SpriteChangeTweenTest, ARandomStartIsNeverTheLastPicture) {
    bool sawOne = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Carousel c({"a", "b", "c"}, true, seed);
        // With three pictures the start may be 0 or 1, but not 2.
        EXPECT_LT(c.tween->Counter(), 2) << seed;
        sawOne = sawOne || c.tween->Counter() == 1;
    }
    // Without this check a start that is stuck at 0 would pass the loop.
    EXPECT_TRUE(sawOne);
}

}  // namespace
}  // namespace trackside::test
