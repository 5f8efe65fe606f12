/*
 * Follows a label as strings are typed into it, and counts how often the sequence reports its end.
 * The fixture adds the component to an inactive object so that each test can fill in the strings
 * and times first, and Begin then activates it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/presentation/TweenTextSequence.h"
#include "tests/game/presentation/PresentationTestSupport.h"

namespace trackside::test {
namespace {

class TweenTextSequenceTest : public ::testing::Test {
  protected:
    TweenTextSequenceTest() {
        auto& object = world.CreateObject("Intro");
        label = &object.AddComponent<engine::Text>();
        // Some text to begin with, so that the clearing can be seen.
        label->text = "placeholder";
        object.SetActive(false);  // configured before its start
        typer = &object.AddComponent<TweenTextSequence>();
        typer->toAnimateText = label;
        typer->onCompleteSequence.AddListener([this] { ++completions; });
    }
    void Begin() { typer->gameObject().SetActive(true); }

    engine::World world;
    engine::Text* label;
    TweenTextSequence* typer;
    int completions = 0;
};

TEST_F(TweenTextSequenceTest, AnEmptyListClearsTheLabelAndCompletesAtOnce) {
    Begin();
    world.Frame(0.02);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTextSequenceTest, TypesEachStringThenPausesOnGameTime) {
    typer->toShow = {"abcd", "<b>xy</b>"};
    typer->multiplier = 0.1f;  // 0.4 s, then 0.9 s: the tags count for the time
    typer->delayBetween = 1.0f;
    Begin();
    RunFor(world, 0.25);
    EXPECT_EQ(label->text, "ab");
    RunFor(world, 0.25);
    EXPECT_EQ(label->text, "abcd");
    world.SetTimeScale(0.0f);  // the pause between strings waits for game time
    RunFor(world, 3.0);
    world.SetTimeScale(1.0f);
    // The first string ends at 0.4 s and its pause at 1.4 s. Without the frozen time, this point
    // is at 1.3 s.
    RunFor(world, 0.8);
    EXPECT_EQ(label->text, "abcd");
    RunFor(world, 0.8);
    // About 0.7 s into the 0.9 s of the second string. One of two letters shows, and the closing
    // tag is already there.
    EXPECT_EQ(label->text, "<b>x</b>");
    RunFor(world, 0.8);
    EXPECT_EQ(label->text, "<b>xy</b>");
    EXPECT_EQ(completions, 0);
    // The last string is followed by a pause too: typed by 2.3 s, finished at 3.3 s, checked at
    // about 3.7 s.
    RunFor(world, 0.8);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(completions, 1);
    RunFor(world, 3.0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace trackside::test
