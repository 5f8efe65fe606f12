/*
 * Captures a play session in two JSON files. The constructor notes the starting state, before play
 * can change it, and hooks itself into the world's input and the analytics client. From then on
 * each input callback goes through Step, which stamps it with the time of the frame last given to
 * BeginFrame, so that call has to come before the frame's input. Finish adds the end time and the
 * keys to report, then writes the scenario and the live result.
 */
#include "app/SessionRecorder.h"

#include <fstream>
#include <random>

#include "analytics/AnalyticsClient.h"
#include "engine/EnumNames.h"
#include "engine/PrefStore.h"
#include "engine/World.h"

namespace trackside::app {

namespace {

// Each value is read by its stored type, so an int stays a JSON integer and a float a JSON float.
// A key without a known type is read as a string.
nlohmann::json StoreContents(const engine::PrefStore& store) {
    nlohmann::json out = nlohmann::json::object();
    for (const std::string& key : store.Keys()) {
        switch (store.TypeOf(key).value_or(engine::PrefType::String)) {
            case engine::PrefType::Int:
                out[key] = store.GetInt(key);
                break;
            case engine::PrefType::Float:
                out[key] = store.GetFloat(key);
                break;
            case engine::PrefType::String:
                out[key] = store.GetString(key);
                break;
        }
    }
    return out;
}

// The value is used directly as an index, so Names() must list the names in the order of the
// enum's values, starting at 0.
template <class E>
std::string NameOf(E value) {
    return std::string(engine::EnumNames<E>::Names()[static_cast<size_t>(value)]);
}

// The stream is closed before it is tested, so a failure while flushing the last bytes is reported
// too.
bool WriteJson(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

}  // namespace

SessionRecorder::SessionRecorder(std::filesystem::path file, engine::World& world,
                                 engine::PrefStore& prefs, analytics::AnalyticsClient& analytics,
                                 const std::filesystem::path& remoteConfigFile)
    : file_(std::move(file)), world_(world), prefs_(prefs), analytics_(analytics) {
    // The mask keeps the seed within 0 to 2147483647, so it also fits a signed 32-bit integer.
    const unsigned seed = std::random_device{}() & 0x7fffffffu;
    world_.Seed(seed);
    const engine::DeviceInfo& device = world_.device();
    nlohmann::ordered_json remote = nlohmann::ordered_json::object();
    std::ifstream in(remoteConfigFile);
    if (in) {
        // Parsing with exceptions off gives a discarded value for malformed text. That is not an
        // object, so the remote values stay empty, as they do when the file cannot be opened.
        const nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
        if (values.is_object())
            for (const auto& [key, v] : values.items())
                if (v.is_string()) remote[key] = v;
    }
    scenario_ = {{"format", "trackside-scenario/1"},
                 {"scene", 0},
                 {"prefs", StoreContents(prefs_)},
                 {"device",
                  {{"memoryMB", device.memoryMB},
                   {"reachable", device.reachable},
                   {"screen", {device.screen.x, device.screen.y}}}},
                 {"remoteConfig", remote},
                 {"seed", seed},
                 {"frameTime", kFrameTime},
                 {"steps", nlohmann::ordered_json::array()}};
    // The input and the analytics client now refer to this object, so the destructor has to detach
    // both.
    world_.input().SetObserver(this);
    analyticsHandle_ = analytics_.AddDesignEventListener(
        [this](std::string_view id) { analyticsIds_.push_back(std::string(id)); });
}

SessionRecorder::~SessionRecorder() {
    world_.input().SetObserver(nullptr);
    analytics_.RemoveDesignEventListener(analyticsHandle_);
}

// Frame 3 gives 2.5 / 60, about 0.0417 s, while frame 0 would give a negative time and is held at
// 0.
void SessionRecorder::Step(nlohmann::json step) {
    // Half a frame early, so that rounding can never move the step into the next frame.
    const double at = std::max(0.0, (static_cast<double>(frame_) - 0.5) * kFrameTime);
    nlohmann::ordered_json entry{{"at", at}};
    for (auto& [key, v] : step.items()) entry[key] = v;
    scenario_["steps"].push_back(std::move(entry));
}

void SessionRecorder::OnKey(std::string_view name, bool down) {
    Step({{"key", std::string(name)}, {"down", down}});
}

void SessionRecorder::OnPadAxis(engine::PadAxis axis, float raw) {
    Step({{"pad", {{"axis", NameOf(axis)}, {"value", raw}}}});
}

void SessionRecorder::OnPadButton(engine::PadButton button, bool down) {
    Step({{"pad", {{"button", NameOf(button)}, {"down", down}}}});
}

void SessionRecorder::OnFinger(int id, engine::TouchPhase phase, glm::vec2 position) {
    // Phases other than Began and Ended are recorded as a move.
    const char* name = phase == engine::TouchPhase::Began   ? "down"
                       : phase == engine::TouchPhase::Ended ? "up"
                                                            : "move";
    Step({{"touch", {{"finger", id}, {"phase", name}, {"x", position.x}, {"y", position.y}}}});
}

bool SessionRecorder::Finish(std::string& error) {
    // The replay runs for as many frames as the session did, and reports the whole store.
    const nlohmann::json store = StoreContents(prefs_);
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& [key, v] : store.items()) keys.push_back(key);
    // This falls half a frame before the end of the last frame: when frame_ is 599, 600 frames
    // were played and the time is 599.5 / 60, about 9.992 s.
    scenario_["until"] = {{"time", static_cast<double>(frame_ + 1) * kFrameTime - kFrameTime / 2}};
    scenario_["report"] = {{"prefs", keys}};
    const nlohmann::json live{{"scene", world_.ActiveSceneIndex()},
                              {"frames", frame_ + 1},
                              {"prefs", store},
                              {"analytics", analyticsIds_}};
    std::filesystem::path liveFile = file_;
    liveFile += ".live.json";
    // The live file is written only if the scenario was, so `error` names the first file that
    // failed.
    return WriteJson(file_, scenario_.dump(1), error) && WriteJson(liveFile, live.dump(1), error);
}

}  // namespace trackside::app
