#pragma once
// `trackside play --record FILE`: the session written as a scenario that replays it. The game
// starts from the store as it was (all its keys become the scenario's prefs), with the device
// and remote values it had and a seed of its own; every input the engine is given (keys,
// fingers, the pad) becomes a step of the frame it came in; the session runs on fixed 1/60 s
// frames so that the scenario's frames are the session's. Beside the scenario, FILE.live.json
// holds how the session ended (scene, prefs, analytics ids), what the replay's report must show.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Input.h"

namespace trackside::analytics {
class AnalyticsClient;
}

namespace trackside::engine {
class PrefStore;
class World;
}  // namespace trackside::engine

namespace trackside::app {

class SessionRecorder final : public engine::InputObserver {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // Before the first scene loads: notes the store, the device and the remote values, seeds
    // the world and starts listening to its input and analytics.
    SessionRecorder(std::filesystem::path file, engine::World& world, engine::PrefStore& prefs,
                    analytics::AnalyticsClient& analytics,
                    const std::filesystem::path& remoteConfigFile);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Call before each frame's input is fed; `frame` counts from 0.
    void BeginFrame(long frame) { frame_ = frame; }
    // Writes the scenario and the live end; false with `error` when a file cannot be written.
    bool Finish(std::string& error);

    void OnKey(std::string_view name, bool down) override;
    void OnPadAxis(engine::PadAxis axis, float raw) override;
    void OnPadButton(engine::PadButton button, bool down) override;
    void OnFinger(int id, engine::TouchPhase phase, glm::vec2 position) override;

  private:
    void Step(nlohmann::json step);

    std::filesystem::path file_;
    engine::World& world_;
    engine::PrefStore& prefs_;
    analytics::AnalyticsClient& analytics_;
    int analyticsHandle_ = 0;
    nlohmann::ordered_json scenario_;
    nlohmann::json analyticsIds_ = nlohmann::json::array();
    long frame_ = 0;
};

}  // namespace trackside::app
