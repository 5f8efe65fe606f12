// What shows over the HUDs must leave their controls uncovered, on screens of several shapes: the
// game's hint message over whichever HUD is up (the train's, or the one of the car and the
// machines), with the notices that share the top of the screen; the parking levels' top view
// over the car HUD.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Camera.h"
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
    // Every control below `hudId`, and the other boxes named, are clear of `cover`.
    void ExpectClear(const char* hudId, const std::vector<engine::GameObject*>& others,
                     const engine::Rect& cover, const char* what) {
        std::vector<engine::GameObject*> boxes;
        CollectControls(Find(hudId).transform(), boxes);
        ASSERT_FALSE(boxes.empty()) << hudId;
        boxes.insert(boxes.end(), others.begin(), others.end());
        for (engine::GameObject* box : boxes)
            EXPECT_FALSE(Overlap(cover, Bounds(*box)))
                << what << " at " << Describe(cover) << " covers " << box->GetName() << " at "
                << Describe(Bounds(*box));
    }
    void ExpectClearOfHint(const char* hudId, const std::vector<engine::GameObject*>& others) {
        ExpectClear(hudId, others, Bounds(*hint), "the hint");
    }

    InstalledPrefs prefs;
    engine::World world;
    engine::GameObject* hint = nullptr;
};

TEST(HudLayoutTest, TheHintCoversNoControlOfTheTrainOrCarHud) {
    for (const glm::ivec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        GameScene game(screen, 0);
        game.ExpectClearOfHint("hud", {&game.Find("passengerIcons")});
        game.ExpectClearOfHint("carHud", {&game.Find("carRecoveryNotice")});
    }
}

TEST(HudLayoutTest, TheHintLeavesEachMachinesOwnHintUncovered) {
    for (const MachineJob& job : kMachineJobs) {
        SCOPED_TRACE(job.hint);
        GameScene game(kScreens[0], job.level);
        engine::GameObject& machineHint = game.Find(job.hint);
        std::vector<engine::GameObject*> boxes;
        for (engine::Transform* sibling : machineHint.transform().parent()->Children())
            if (sibling->gameObject().GetName().rfind("Hint", 0) == 0)
                boxes.push_back(&sibling->gameObject());
        game.ExpectClearOfHint("carHud", boxes);
    }
}

TEST(HudLayoutTest, TheParkingTopViewCoversNoControlOfTheCarHud) {
    for (const glm::ivec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        GameScene game(screen, 0);
        engine::GameObject& frame = game.Find("parkingViewFrame");
        frame.SetActive(true);
        game.world.Frame(0.05);
        // The view itself is the top camera's viewport; its frame carries the label above it.
        const glm::vec4 rect = game.Find("parkingTopCamera").GetComponent<engine::Camera>()->rect;
        const glm::vec2 size(screen);
        const engine::Rect view{glm::vec2(rect.x, rect.y) * size,
                                glm::vec2(rect.x + rect.z, rect.y + rect.w) * size};
        game.ExpectClear("carHud", {&game.Find("parkingChances")}, view, "the top view");
        std::vector<engine::GameObject*> label;
        for (engine::Transform* child : frame.transform().Children())
            label.push_back(&child->gameObject());
        game.ExpectClear("carHud", label, Bounds(frame), "the top view's frame");
    }
}

}  // namespace
}  // namespace trackside::test
