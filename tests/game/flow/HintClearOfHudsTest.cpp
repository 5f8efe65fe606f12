// The game's hint message shows over whichever HUD is up, the train's or the one of the car and
// the machines: it must leave every control of both uncovered, and the notices that share the
// top of the screen with it, on screens of several shapes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream text;
    text << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
    return text.str();
}

engine::Rect Bounds(engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenBounds();
}

void CollectControls(engine::Transform& node, std::vector<engine::GameObject*>& out) {
    if (node.gameObject().GetComponent<engine::Selectable>()) out.push_back(&node.gameObject());
    for (engine::Transform* child : node.Children()) CollectControls(*child, out);
}

const glm::ivec2 kScreens[] = {{1280, 720}, {1280, 960}, {1920, 1080}, {2560, 1080}};

// The career levels with a machine job, and the id of that job's own hint.
struct MachineJob {
    int level;
    const char* hint;
};
const MachineJob kMachineJobs[] = {
    {3, "forkHint"}, {4, "dozerJobHint"}, {5, "digJobHint"}, {6, "truckJobHint"}};

class GameScene {
  public:
    GameScene(glm::ivec2 screen, int level) {
        engine::Prefs::SetInt("SelectedLevel", level);
        engine::Prefs::SetInt("RequiredTutorial_Train", 1);
        world.device().screen = screen;
        world.LoadSceneNow(SourceDir() / "content/scenes/game.json");
        for (int i = 0; i < 40; ++i) world.Frame(0.05);
        // Both HUDs and the passengers' strip up at once: each is checked against the hint.
        for (const char* canvas : {"carHud", "passengerHud"})
            Find(canvas).GetComponent<engine::Canvas>()->SetEnabled(true);
        hint = &Find("hintMessage");
        hint->SetActive(true);
        world.Frame(0.05);
    }
    engine::GameObject& Find(const char* id) {
        engine::GameObject* object = world.FindById(id);
        EXPECT_NE(object, nullptr) << id;
        return *object;
    }
    // Every control below `hudId`, and the other boxes named, are clear of the hint.
    void ExpectClear(const char* hudId, const std::vector<engine::GameObject*>& others) {
        std::vector<engine::GameObject*> boxes;
        CollectControls(Find(hudId).transform(), boxes);
        ASSERT_FALSE(boxes.empty()) << hudId;
        boxes.insert(boxes.end(), others.begin(), others.end());
        const engine::Rect at = Bounds(*hint);
        for (engine::GameObject* box : boxes)
            EXPECT_FALSE(Overlap(at, Bounds(*box)))
                << "the hint at " << Describe(at) << " covers " << box->GetName() << " at "
                << Describe(Bounds(*box));
    }

    InstalledPrefs prefs;
    engine::World world;
    engine::GameObject* hint = nullptr;
};

TEST(HintClearOfHudsTest, TheHintCoversNoControlOfTheTrainOrCarHud) {
    for (const glm::ivec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        GameScene game(screen, 0);
        game.ExpectClear("hud", {&game.Find("passengerIcons")});
        game.ExpectClear("carHud", {&game.Find("carRecoveryNotice")});
    }
}

TEST(HintClearOfHudsTest, TheHintLeavesEachMachinesOwnHintUncovered) {
    for (const MachineJob& job : kMachineJobs) {
        SCOPED_TRACE(job.hint);
        GameScene game(kScreens[0], job.level);
        engine::GameObject& machineHint = game.Find(job.hint);
        std::vector<engine::GameObject*> boxes;
        for (engine::Transform* sibling : machineHint.transform().parent()->Children())
            if (sibling->gameObject().GetName().rfind("Hint", 0) == 0)
                boxes.push_back(&sibling->gameObject());
        game.ExpectClear("carHud", boxes);
    }
}

}  // namespace
}  // namespace trackside::test
