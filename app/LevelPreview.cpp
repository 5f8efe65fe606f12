/*
 * Shows a level through the ordinary game window by making a scenario in memory and steering a
 * camera of its own. RunLevelPreview reads the level's outline, fills PlayOptions and passes
 * PreviewCamera::Frame as the everyFrame callback. Frame hides the interface and fog, creates the
 * camera the first time it gets that far, then places it either fixed above the level or along an
 * eased flight from start to destination.
 */
#include "app/LevelPreview.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/DesktopGame.h"
#include "engine/GameObject.h"
#include "engine/LoadContext.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "levels/LevelReader.h"
#include "vcam/VirtualCamera.h"

namespace trackside::app {

namespace {

constexpr double kFlightSeconds = 8.0;
constexpr float kFieldOfView = 50.0f;

// Places the preview's own camera, above every other, once the level has opened.
class PreviewCamera {
  public:
    PreviewCamera(const levels::LevelOutline& outline, bool overview)
        : outline_(outline), overview_(overview) {}

    void Frame(engine::World& world) {
        // Waits out frame 0; the flight's clock starts with the camera below, so this wait does
        // not shorten it.
        if (world.time().frameCount < 1) return;
        // The level's interface (HUD, hints, dialogs) is not part of the picture.
        for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>())
            canvas->gameObject().SetActive(false);
        // From this high the fog of play would hide everything.
        for (engine::RenderSettings* look : world.FindObjectsOfType<engine::RenderSettings>())
            look->fog = false;
        if (!camera_) {
            engine::GameObject& o = world.CreateObject("LevelPreviewCamera");
            camera_ = &o.AddComponent<vcam::VirtualCamera>();
            camera_->lens.FieldOfView = kFieldOfView;
            camera_->lens.FarClipPlane = 5000.0f;
            // The priority has to stay above those of the level's own cameras, or one of them
            // would take the picture.
            camera_->SetPriority(1000000);
            started_ = world.time().unscaledTime;
        }
        engine::Transform& t = camera_->transform();
        if (!overview_) {
            // Bounds hold the smallest x and z, then the largest x and z.
            const glm::vec4 b = outline_.bounds;
            const glm::vec3 centre((b.x + b.z) * 0.5f, 0.0f, (b.y + b.w) * 0.5f);
            // High enough that the whole network fits the 16:9 picture, with a margin.
            const float half = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
            // The larger of the heights needed for depth and width. For a level 200 wide and 90
            // deep, depth needs 45 / 0.466 = 96.5 and width 100 / 0.829 = 120.6, so the camera
            // stands at 120.6 * 1.15 + 30 = 168.7.
            const float height =
                std::max((b.w - b.y) * 0.5f / half, (b.z - b.x) * 0.5f / (half * 16.0f / 9.0f)) *
                    1.15f +
                30.0f;
            t.SetPositionAndRotation(centre + glm::vec3(0.0f, height, 0.0f),
                                     engine::EulerToQuat(glm::vec3(90.0f, 0.0f, 0.0f)));
            return;
        }
        const double s =
            std::clamp((world.time().unscaledTime - started_) / kFlightSeconds, 0.0, 1.0);
        // Smoothstep, slow at both ends: two seconds into the flight s is 0.25 and the camera has
        // covered about 0.16 of the way.
        const float eased = static_cast<float>(s * s * (3.0 - 2.0 * s));
        const glm::vec3 target = outline_.start + (outline_.destination - outline_.start) * eased;
        glm::vec3 travel = outline_.destination - outline_.start;
        travel.y = 0.0f;
        // Start and destination less than 0.01 apart on the ground give no direction, and
        // normalizing a zero vector would yield NaN; z stands in.
        if (glm::dot(travel, travel) < 1e-4f) travel = glm::vec3(0.0f, 0.0f, 1.0f);
        const glm::vec3 back = -glm::normalize(travel);
        const glm::vec3 eye = target + back * 70.0f + glm::vec3(0.0f, 55.0f, 0.0f);
        t.SetPositionAndRotation(eye, engine::LookRotation(glm::normalize(target - eye)));
    }

    // With the overview, a second more than the flight takes, so that a screenshot shows its end.
    static double Seconds(bool overview) { return overview ? kFlightSeconds + 1.0 : 3.0; }

  private:
    levels::LevelOutline outline_;
    bool overview_;
    vcam::VirtualCamera* camera_ = nullptr;
    double started_ = 0.0;
};

}  // namespace

int RunLevelPreview(const LevelPreviewOptions& options, std::ostream& err) {
    levels::LevelOutline outline;
    try {
        levels::ReadLevelFile(options.level, &outline);
    } catch (const engine::LoadError& e) {
        err << e.what() << "\n";
        return 2;
    }
    Scenario scenario;
    scenario.file = options.level;
    // An absolute path survives being joined to any folder, so the scene does not depend on where
    // the scenario is said to lie.
    scenario.scene = std::filesystem::absolute(outline.scene).string();
    scenario.level = options.level;
    // Shared, so that copies of the callback use one PreviewCamera and do not each create a camera
    // object.
    auto camera = std::make_shared<PreviewCamera>(outline, options.overview);
    PlayOptions play;
    play.contentDir = options.contentDir;
    play.screenshot = options.screenshot;
    play.after = PreviewCamera::Seconds(options.overview);
    play.scenarioData = scenario;
    play.everyFrame = [camera](engine::World& world) { camera->Frame(world); };
    return RunDesktopGame(play, err);
}

}  // namespace trackside::app
