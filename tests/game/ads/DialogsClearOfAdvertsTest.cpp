// Dialogs of the menu and the game scene with each advert layout the game shows, on screens of
// several shapes: no control of an open dialog lies under a banner, the box advert or the
// presentation bars, and every one stays on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adsdk/AdNetwork.h"
#include "adsdk/BannerView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/flow/MainMenuScript.h"
#include "tests/support/GameTestSupport.h"

namespace trackside::test {
namespace {

// Each test builds a new Scene for every screen size, with the scene file loaded and three banner
// views already requested. Scene::Check then opens one dialog and goes through the layout table:
// Show switches the banners and bars, Covered reads back the rectangles they take up, and
// CollectControls gathers the dialog's active controls to compare with them. All rectangles are
// screen bounds in pixels, read after frames have run. The world, its banners and the bars are
// shared by all checks on one Scene, so Check ends by clearing the layout and closing the dialog.
constexpr double kFrame = 0.05;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a control
// ending at y = 100 passes beside a banner starting at y = 100.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" +
           std::to_string(r.max.x) + ", " + std::to_string(r.max.y) + ")";
}

// Walks depth first and appends to out without clearing it. An inactive object ends the walk for
// its whole subtree, so hidden buttons are not held to the rules. The test includes ancestors: a
// dialog under an inactive parent yields nothing.
void CollectControls(engine::Transform& node, std::vector<engine::GameObject*>& out) {
    if (!node.gameObject().activeInHierarchy()) return;
    if (node.gameObject().GetComponent<engine::Selectable>()) out.push_back(&node.gameObject());
    for (engine::Transform* child : node.Children()) CollectControls(*child, out);
}

// What covers the screen in one layout: the adverts shown and the presentation bars.
struct Layout {
    const char* name;
    bool top;        // the full-width banner at the top
    bool smart;      // the smart banner at the top
    bool box;        // the medium rectangle in the bottom-left corner
    bool letterbox;  // the presentation bars (game scene only)
};
// The entry with nothing shown must stay first, because Check uses kLayouts[0] to clear the screen
// when it is done.
const Layout kLayouts[] = {
    {"no adverts", false, false, false, false},
    {"top banner", true, false, false, false},
    {"smart banner", false, true, false, false},
    {"box advert", false, false, true, false},
    {"dialog layout: top banner and box", true, false, true, false},
    {"presentation bars", false, false, false, true},
    {"bars, top banner and box", true, false, true, true},
};

// Aspect ratios from square through 4:3 and 16:9 to about 2.37:1; 16:9 comes in two resolutions.
const glm::ivec2 kScreens[] = {{1280, 720}, {1280, 960}, {1280, 1280}, {2560, 1080}, {1920, 1080}};

class Scene {
  public:
    // The screen size and the banner latency are set before the scene loads and before any banner
    // is requested.
    Scene(const char* file, glm::ivec2 screen) {
        world.device().screen = screen;
        world.settings().Set("ads.latency.banner", 0.1);
        world.LoadSceneNow(SourceDir() / file);
        auto& network = world.Service<adsdk::AdNetwork>();
        top = std::make_unique<adsdk::BannerView>(network, "top", adsdk::AdSize::Adaptive,
                                                  adsdk::AdPosition::Top);
        smart = std::make_unique<adsdk::BannerView>(network, "smart", adsdk::AdSize::Smart,
                                                    adsdk::AdPosition::Top);
        box = std::make_unique<adsdk::BannerView>(network, "box", adsdk::AdSize::MediumRectangle,
                                                  adsdk::AdPosition::BottomLeft);
        for (auto* banner : {top.get(), smart.get(), box.get()}) banner->LoadAd({});
        // Six frames of 0.05 s give 0.3 s, more than the 0.1 s banner latency set above.
        Frames(6);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Sets all three banners and the bars each time, so nothing carries over from the layout
    // before. A scene without a letterbox object skips that part.
    void Show(const Layout& layout) {
        layout.top ? top->Show() : top->Hide();
        layout.smart ? smart->Show() : smart->Hide();
        layout.box ? box->Show() : box->Hide();
        if (engine::GameObject* bars = world.FindById("letterbox"))
            bars->GetComponent<engine::Canvas>()->SetEnabled(layout.letterbox);
        Frames(2);
    }
    // The rectangles that cover the screen now.
    std::vector<engine::Rect> Covered() {
        std::vector<engine::Rect> covered;
        if (engine::GameObject* banners = world.FindByPath("AdOverlay/Banners"))
            for (engine::Transform* strip : banners->transform().Children())
                if (strip->gameObject().activeInHierarchy())
                    covered.push_back(
                        strip->gameObject().GetComponent<engine::RectTransform>()->ScreenBounds());
        engine::GameObject* bars = world.FindById("letterbox");
        if (bars && bars->GetComponent<engine::Canvas>()->enabled())
            for (engine::Transform* bar : bars->transform().Children())
                covered.push_back(
                    bar->gameObject().GetComponent<engine::RectTransform>()->ScreenBounds());
        return covered;
    }
    // Opens the dialog, checks its controls in every layout, closes it.
    void Check(const char* dialogId) {
        engine::GameObject* dialog = world.FindById(dialogId);
        ASSERT_NE(dialog, nullptr) << dialogId;
        dialog->SetActive(true);
        for (const Layout& layout : kLayouts) {
            // Without bars in the scene, the expected count below could not be met.
            if (layout.letterbox && !world.FindById("letterbox")) continue;
            SCOPED_TRACE(layout.name);
            Show(layout);
            std::vector<engine::GameObject*> controls;
            CollectControls(dialog->transform(), controls);
            // With no controls the loop below would pass without checking anything.
            ASSERT_FALSE(controls.empty()) << dialogId;
            const glm::vec2 screen(world.device().screen);
            const std::vector<engine::Rect> covered = Covered();
            // Guards against a banner that never appeared, which would make the overlap checks
            // pass for nothing. Each flag adds one and the bars add two: "bars, top banner and
            // box" expects 1 + 0 + 1 + 2 = 4.
            EXPECT_EQ(covered.size(),
                      (layout.top + layout.smart + layout.box) + (layout.letterbox ? 2u : 0u));
            for (engine::GameObject* control : controls) {
                const engine::Rect at =
                    control->GetComponent<engine::RectTransform>()->ScreenBounds();
                EXPECT_TRUE(at.min.x >= 0 && at.min.y >= 0 && at.max.x <= screen.x &&
                            at.max.y <= screen.y)
                    << control->GetName() << " off the screen at " << Describe(at);
                for (const engine::Rect& c : covered)
                    EXPECT_FALSE(Overlap(at, c)) << control->GetName() << " at " << Describe(at)
                                                 << " is under " << Describe(c);
            }
        }
        Show(kLayouts[0]);
        dialog->SetActive(false);
    }

    InstalledPrefs prefs;
    engine::World world;
    // Declared after world, so the banners are destroyed before the world whose ad network they
    // were built with.
    std::unique_ptr<adsdk::BannerView> top, smart, box;
};

TEST(DialogsClearOfAdvertsTest, TheGameScenesDialogsKeepTheirButtonsUncovered) {
    for (const glm::ivec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Scene game("content/scenes/game.json", screen);
        for (const char* dialog : {"pauseDialog", "levelClearDialog", "gameOverDialog"}) {
            SCOPED_TRACE(dialog);
            game.Check(dialog);
        }
        // The mode-unlock dialog is its canvas, shown over the level-clear dialog.
        SCOPED_TRACE("unlockPanel");
        // Nothing switches this canvas off again, so the panel is checked last, just before the
        // Scene is discarded.
        game.world.FindById("unlockDialog")->GetComponent<engine::Canvas>()->SetEnabled(true);
        game.Check("unlockPanel");
    }
}

TEST(DialogsClearOfAdvertsTest, TheMenusDialogsKeepTheirButtonsUncovered) {
    for (const glm::ivec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        Scene menu("content/scenes/menu.json", screen);
        menu.Check("quitDialog");
        auto* script = menu.world.FindById("menu")->GetComponent<MainMenuScript>();
        // These two calls run in this order and after the quit dialog's check, since they move the
        // menu on to another screen.
        script->playScreenOptions(4);
        script->levelScreenOption(0);  // the garage
        for (const char* dialog : {"garageMessage", "buyConfirm"}) {
            SCOPED_TRACE(dialog);
            menu.Check(dialog);
        }
    }
}

}  // namespace
}  // namespace trackside::test
