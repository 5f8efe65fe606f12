// The machine lessons in the tutorial scene, moved by hand where the scenarios cannot reach:
// what a step holds back until it is reached, reactions that run once, and the exact edges of
// the poses the steps wait for.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "game/construction/BulldozerPickable.h"
#include "game/construction/Quil_DropPoint.h"
#include "game/tutorial/BulldozerTutorial.h"
#include "game/tutorial/ExcavatorTutorial.h"
#include "game/tutorial/ForkliftTutorial.h"
#include "game/tutorial/MobileCraneTutorial.h"
#include "game/tutorial/StaticCraneTutorial.h"
#include "game/tutorial/TutorialType.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

class TutorialMachinesTest : public ::testing::Test {
  protected:
    void Open(TutorialType type) {
        engine::Log::SetEcho(false);
        engine::Prefs::SetInt("RequiredTutorial", static_cast<int>(type));
        world.LoadSceneNow(SourceDir() / "content/scenes/tutorial.json");
        Frames(40);  // past the lesson's first step
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    template <class T>
    T& Get(std::string_view id) {
        return ComponentById<T>(world, id);
    }
    bool ColliderOn(std::string_view id) { return Get<engine::Collider>(id).enabled(); }

    InstalledPrefs prefs;
    engine::World world;
};

// The rock cannot be taken before the pick-up step, nor the pit used before the last one; the
// drop ends the lesson from whatever step it comes in, once.
TEST_F(TutorialMachinesTest, TheBulldozersLoadAndPitWaitForTheirStepsAndTheDropEndsItOnce) {
    Open(TutorialType::Bulldozer);
    using S = BulldozerTutorial::TutorialState;
    auto& lesson = Get<BulldozerTutorial>("bulldozerTutorial");
    EXPECT_EQ(lesson.currentState, S::DriveToPoint);
    EXPECT_FALSE(ColliderOn("lessonDozerRock"));
    EXPECT_FALSE(ColliderOn("lessonDozerPit"));
    EXPECT_FALSE(world.FindById("lessonDozerFinal")->activeSelf());

    lesson.ChangeState(S::ToPickup);
    EXPECT_TRUE(ColliderOn("lessonDozerRock"));
    lesson.ChangeState(S::LastPoint);
    EXPECT_TRUE(ColliderOn("lessonDozerPit"));
    EXPECT_TRUE(world.FindById("lessonDozerFinal")->activeSelf());

    lesson.ChangeState(S::CupDown);
    engine::LogCapture log;
    auto& pit = Get<Quil_DropPoint>("lessonDozerPit");
    pit.OnDrop(world.FindById("lessonDozerRock"));
    EXPECT_EQ(lesson.currentState, S::Done);
    pit.OnDrop(world.FindById("lessonDozerRock"));
    EXPECT_EQ(log.Count("BulldozerTutorial step Done"), 1) << "the drop's reaction ran once";
}

// The body faces the heap only strictly between 250 and 275 degrees; turned the other way, just
// short of a full turn, it does not.
TEST_F(TutorialMachinesTest, TheExcavatorFacesTheHeapOnlyStrictlyInsideItsWindow) {
    Open(TutorialType::Excavator);
    using S = ExcavatorTutorial::TutorialState;
    auto& lesson = Get<ExcavatorTutorial>("excavatorTutorial");
    lesson.ChangeState(S::RotateBody);
    auto& body = world.FindById("lessonDiggerBody")->transform();
    for (float heading : {359.0f, 275.0f, 250.0f}) {
        body.SetLocalEulerAngles({0.0f, heading, 0.0f});
        Frames(1);
        EXPECT_EQ(lesson.currentState, S::RotateBody) << heading;
    }
    body.SetLocalEulerAngles({0.0f, 262.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(lesson.currentState, S::ArmDown);
}

// A lesson with none of its references set goes through every step without a crash: each step
// does what it can, and the polls wait.
template <class Lesson, int States>
void StepThroughEmpty() {
    engine::World world;
    auto& lesson = world.CreateObject(Lesson::StaticType().Name()).template AddComponent<Lesson>();
    lesson.OpenTut(nullptr);
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
    for (int state = 0; state < States; ++state) {
        lesson.ChangeState(static_cast<typename Lesson::TutorialState>(state));
        world.Frame(1.0 / 60.0);
    }
}

TEST(TutorialMachinesEmptyTest, ALessonWithoutItsPartsStepsThroughWithoutACrash) {
    engine::Log::SetEcho(false);
    InstalledPrefs prefs;
    StepThroughEmpty<BulldozerTutorial, 9>();
    StepThroughEmpty<ExcavatorTutorial, 8>();
    StepThroughEmpty<ForkliftTutorial, 8>();
    StepThroughEmpty<MobileCraneTutorial, 9>();
    StepThroughEmpty<StaticCraneTutorial, 6>();
}

}  // namespace
}  // namespace trackside::test
