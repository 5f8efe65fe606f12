/*
 * Checks how the stored tutorial request decides which lesson a loaded scene opens, and what
 * follows when that lesson is finished or skipped. The controller's static functions read and
 * write the request in the prefs, and loading the scene acts on it. Ending a lesson leads back
 * through the controller that opened it, which shows the loading panel and requests the next
 * scene. Each test therefore installs its prefs before it loads the scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/PrefsManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialElement.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(TutorialControllerTest, TheSceneOpensTheStoredTutorialAndClosesTheOthers) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool train, car;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, true, false},
        {"the car", 1, false, true},
        {"a type no element teaches", 6, false, false},
    };
    // Each case gets fresh prefs and a fresh world, and the value is stored before the load
    // because the choice of lesson is already visible right after it, without a frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledPrefs prefs;
        // With nullopt the key stays absent, which tests the default rather than a stored 0.
        if (c.stored) engine::Prefs::SetInt("RequiredTutorial", *c.stored);
        engine::LogCapture log;
        engine::World world;
        world.LoadSceneNow(SourceDir() / "tests/game/tutorial/controller.json");
        EXPECT_EQ(world.FindById("trainLesson")->activeSelf(), c.train);
        EXPECT_EQ(world.FindById("carLesson")->activeSelf(), c.car);
        // The message is expected exactly when neither lesson opens: for type 6 both flags are
        // false, so the right side is true; for the other two cases it is false and the message
        // must be missing.
        EXPECT_EQ(log.Contains("has no tutorial of type"), !c.train && !c.car);
    }
}

TEST(TutorialControllerTest, AskingForATutorialMarksItAndMakesItTheOneTheSceneShows) {
    InstalledPrefs prefs;
    EXPECT_EQ(TutorialController::GetRequiredTut(), TutorialType::Train);
    EXPECT_FALSE(TutorialController::HasTutBeenPlayed(TutorialType::Car));
    TutorialController::SetRequiredTut(TutorialType::Car);
    // The fallback of -1 tells a missing key from a stored value.
    EXPECT_EQ(engine::Prefs::GetInt("RequiredTutorial", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("RequiredTutorial_Car", -1), 1);
    // Asking is enough to count as played; no lesson has run here. The mark is kept per type, so
    // Train stays unmarked.
    EXPECT_TRUE(TutorialController::HasTutBeenPlayed(TutorialType::Car));
    EXPECT_FALSE(TutorialController::HasTutBeenPlayed(TutorialType::Train));
    EXPECT_EQ(TutorialController::GetRequiredTut(), TutorialType::Car);
}

TEST(TutorialControllerTest, EndingATutorialShowsTheLoadingPanelAndLoadsTheGameScene) {
    InstalledPrefs prefs;
    engine::World world;
    world.SetBuildList({"menu.json", "game.json", "tutorial.json"});
    world.LoadSceneNow(SourceDir() / "tests/game/tutorial/controller.json");
    auto* lesson = world.FindById("trainLesson")->GetComponent<TutorialElement>();
    ASSERT_TRUE(lesson);
    lesson->EndTut();
    EXPECT_TRUE(world.FindById("loading")->activeSelf());
    EXPECT_FALSE(world.FindById("trainLesson")->activeSelf());
    EXPECT_TRUE(world.FindById("ended")->activeSelf());
    // No frame runs after EndTut, so the load is still only requested and the old scene's objects
    // can be examined.
    EXPECT_TRUE(world.IsLoadPending());
    // The request stays as it was.
    EXPECT_EQ(TutorialController::GetRequiredTut(), TutorialType::Train);

    // A tutorial that no controller opened cannot load anything; it says so.
    auto* unopened = world.FindById("carLesson")->GetComponent<TutorialElement>();
    // Capture starts only now, so the message can come only from the second EndTut.
    engine::LogCapture log;
    unopened->EndTut();
    EXPECT_TRUE(log.Contains("was not opened by a controller"));
}

// Escape pauses the lesson and resumes it; skipping, paused or not, ends the open lesson as
// finishing it would and lets time run again.
TEST(TutorialControllerTest, EscapePausesTheLessonAndSkippingEndsItAsFinishingWould) {
    InstalledPrefs prefs;
    engine::World world;
    world.SetBuildList({"menu.json", "game.json", "tutorial.json"});
    world.LoadSceneNow(SourceDir() / "tests/game/tutorial/controller.json");
    // Holds the key for one frame and releases it for the next, so that every call is a new press.
    auto escape = [&world] {
        world.input().SetKey("Escape", true);
        world.Frame(1.0 / 60.0);
        world.input().SetKey("Escape", false);
        world.Frame(1.0 / 60.0);
    };
    auto paused = [&world] { return world.FindById("paused")->activeSelf(); };
    world.Frame(1.0 / 60.0);
    escape();
    EXPECT_TRUE(paused());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    escape();
    EXPECT_FALSE(paused());
    EXPECT_EQ(world.time().timeScale, 1.0f);

    escape();
    // Called while paused and checked without another frame: the skip itself must close the panel
    // and restore the time scale, which would otherwise stay at 0.
    world.FindById("controller")->GetComponent<TutorialController>()->SkipCurrentTutorial();
    EXPECT_FALSE(paused());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(world.FindById("ended")->activeSelf()) << "the lesson's end callbacks ran";
    EXPECT_FALSE(world.FindById("trainLesson")->activeSelf());
    EXPECT_TRUE(world.FindById("loading")->activeSelf());
    EXPECT_TRUE(world.IsLoadPending());
}

}  // namespace
}  // namespace trackside::test
