/*
 * Reads a scenario file into a checked `Scenario`, runs it frame by frame without a window and
 * writes a JSON report. `LoadScenario` refuses bad input by throwing `LoadError` with the JSON
 * pointer of the offending value, so `Runner` can take the shape of the data for granted.
 * `RunScenario` loads the file, builds a `ScenarioGame` from it and hands both to a `Runner`. The
 * runner's callbacks collect log lines, events, analytics, scene loads and exceptions while the
 * world advances, and two of them also set the flags that `UntilMet` reads. The log and the event
 * observer are process-wide, so their callbacks must be removed before the runner goes.
 */
#include "app/Scenario.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "analytics/AnalyticsClient.h"
#include "app/GameHost.h"
#include "app/ScenarioGame.h"
#include "app/ScenarioSteps.h"
#include "engine/BuildList.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SceneBuilder.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/GameEvent.h"

namespace trackside::app {

using engine::LoadError;
using nlohmann::json;

namespace {

// `CheckStep` finds a step's action by looking for these keys. Each name needs a matching branch
// there: a name added here without one would be accepted with any value and any extra keys.
const char* const kStepActions[] = {
    "call", "set",       "raise", "click",  "select", "pointer", "touch",        "key",
    "pad",  "timeScale", "move",  "active", "prefs",  "device",  "remoteConfig", "loadScene"};

// Relies on `s.file` being set already, since the error names that file. `[[noreturn]]` lets
// callers go on after a failed check without an else branch.
[[noreturn]] void Bad(const Scenario& s, const std::string& pointer, const std::string& reason) {
    throw LoadError(s.file, pointer, reason);
}

// Tries the facts on a throwaway `DeviceInfo`, so the rules for them stay in `ApplyDeviceFacts`.
// The exception text is taken to be a pointer suffix, ": " and a reason: "/x: bad" under
// "/steps/2/device" is reported at "/steps/2/device/x" with the reason "bad".
void CheckDevice(const Scenario& s, const json& device, const std::string& p) {
    engine::DeviceInfo scratch;
    try {
        ApplyDeviceFacts(device, scratch);
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        const size_t colon = what.find(": ");
        Bad(s, p + what.substr(0, colon), what.substr(colon + 2));
    }
}

// Both ends are included: 86400 passes and 86400.5 does not. The type test comes first because
// `get<double>` throws on a text.
bool IsSeconds(const json& v, double lowest) {
    return v.is_number() && v.get<double>() >= lowest && v.get<double>() <= kLongestScenarioSeconds;
}

// The scene must be one the run can load: an index of the build list, or a scene file.
void CheckScene(const Scenario& s, const std::filesystem::path& contentDir) {
    if (s.scene.is_number_integer()) {
        const auto list = engine::LoadBuildList(contentDir / "build.json");
        // The parser stores a whole number of 0 or more as unsigned, so this test refuses -1
        // before the conversion to `size_t` could turn it into a huge index. With 3 scenes in the
        // list, 2 is the last index accepted.
        if (!s.scene.is_number_unsigned() || s.scene.get<size_t>() >= list.size())
            Bad(s, "/scene",
                "scene " + s.scene.dump() + " is not in the build list (" +
                    std::to_string(list.size()) + " scenes)");
        return;
    }
    // A relative path counts from the scenario file's folder, not the working directory. An
    // absolute path replaces that folder, as `operator/` does for paths.
    const auto path = s.file.parent_path() / s.scene.get<std::string>();
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined also ends
    // as a `LoadError` at "/scene".
    if (!std::filesystem::is_regular_file(path, ec))
        Bad(s, "/scene",
            "scene file " + path.string() +
                (ec ? " cannot be read: " + ec.message() : " does not exist"));
}

// Checks the form of one step: exactly one action, no stray keys and a value of the right kind.
// There is no world at this point, so whether a reference such as "#id:Type.Method" leads anywhere
// is not known yet. The caller has already checked that the step is an object and has a valid
// "at".
void CheckStep(const Scenario& s, const json& step, const std::string& p) {
    std::string action;
    for (const char* a : kStepActions) {
        if (!step.contains(a)) continue;
        // Goes on through the whole table after a match, so a step with both "call" and "key" is
        // refused rather than run as whichever comes first.
        if (!action.empty())
            Bad(s, p, "a step has one action; found \"" + action + "\" and \"" + a + "\"");
        action = a;
    }
    if (action.empty()) Bad(s, p, "a step needs an action (call, set, raise, click, ...)");
    // Besides "at" and the action itself, only the listed keys may appear, so a misspelt key is an
    // error instead of being ignored. It sees the step's own keys only; "pointer", "touch" and
    // "pad" check the keys inside their value themselves.
    auto allow = [&](std::initializer_list<const char*> extra) {
        for (const auto& [key, v] : step.items()) {
            bool ok = key == "at" || key == action;
            for (const char* e : extra) ok = ok || key == e;
            if (!ok) Bad(s, p + "/" + key, "unknown key \"" + key + "\" in a " + action + " step");
        }
    };
    // `step` is const, and `operator[]` on a const object must not be used with an absent key. The
    // loop above has shown that this one exists; the optional keys below are tested with
    // `contains` first for the same reason.
    const json& v = step[action];
    auto needString = [&](const char* what) {
        if (!v.is_string() || v.get<std::string>().empty())
            Bad(s, p + "/" + action, std::string("expected ") + what);
    };
    if (action == "call") {
        allow({"arg"});
        needString("\"#id:Type.Method\"");
        if (v.get<std::string>().find('.') == std::string::npos)
            Bad(s, p + "/call", "expected \"#id:Type.Method\"");
    } else if (action == "set") {
        allow({"value"});
        needString("\"#id:Type.field\" or \"@Asset.field\"");
        if (v.get<std::string>().find('.') == std::string::npos)
            Bad(s, p + "/set", "expected a field path");
        if (!step.contains("value")) Bad(s, p, "a set step needs a \"value\"");
    } else if (action == "raise") {
        allow({});
        needString("\"@Channel\"");
        // Reading character 0 is fine here because `needString` has refused an empty text.
        if (v.get<std::string>()[0] != '@') Bad(s, p + "/raise", "expected \"@Channel\"");
    } else if (action == "click" || action == "select") {
        allow({});
        needString("an object reference");
    } else if (action == "pointer" || action == "touch") {
        allow({});
        if (!v.is_object()) Bad(s, p + "/" + action, "expected an object with phase, x and y");
        for (const auto& [key, f] : v.items()) {
            const bool ok = key == "phase" || key == "x" || key == "y" ||
                            (action == "touch" && key == "finger");
            if (!ok) Bad(s, p + "/" + action + "/" + key, "unknown key \"" + key + "\"");
        }
        if (!v.contains("phase") || !v["phase"].is_string())
            Bad(s, p + "/" + action + "/phase", "expected a phase");
        const std::string phase = v["phase"].get<std::string>();
        // The two devices name the middle phase differently: a pointer step says "drag" and a
        // touch step says "move". Each refuses the other's word.
        const bool okPhase = action == "pointer"
                                 ? (phase == "down" || phase == "drag" || phase == "up")
                                 : (phase == "down" || phase == "move" || phase == "up");
        if (!okPhase) Bad(s, p + "/" + action + "/phase", "unknown phase \"" + phase + "\"");
        for (const char* k : {"x", "y"})
            if (!v.contains(k) || !v[k].is_number())
                Bad(s, p + "/" + action + "/" + k, "expected a number");
        if (action == "touch" && v.contains("finger") && !v["finger"].is_number_integer())
            Bad(s, p + "/touch/finger", "expected a finger number");
    } else if (action == "key") {
        allow({"down"});
        needString("a key name");
        if (!step.contains("down") || !step["down"].is_boolean())
            Bad(s, p + "/down", "expected true or false");
    } else if (action == "pad") {
        allow({});
        const std::string pp = p + "/pad";
        if (!v.is_object())
            Bad(s, pp,
                "expected {\"axis\": NAME, \"value\": N} or {\"button\": NAME, \"down\": B}");
        const bool axis = v.contains("axis");
        // Equal answers mean that both keys or neither are present, and both cases are refused.
        // After this, `axis` alone tells which form the step has.
        if (axis == v.contains("button"))
            Bad(s, pp, "a pad step moves one \"axis\" or one \"button\"");
        const char* name = axis ? "axis" : "button";
        const char* amount = axis ? "value" : "down";
        for (const auto& [key, f] : v.items())
            if (key != name && key != amount) Bad(s, pp + "/" + key, "unknown key \"" + key + "\"");
        // The key exists: the check above leaves exactly one of the two names, and `name` is that
        // one.
        const json& n = v[name];
        const bool known =
            n.is_string() && (axis ? engine::PadAxisByName(n.get<std::string>()).has_value()
                                   : engine::PadButtonByName(n.get<std::string>()).has_value());
        if (!known)
            Bad(s, pp + "/" + name,
                axis ? "expected a pad axis: LeftX, LeftY, RightX, RightY, LeftTrigger or "
                       "RightTrigger"
                     : "expected a pad button: A, B, X, Y, Back, Guide, Start, LeftStick, "
                       "RightStick, "
                       "LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft or DpadRight");
        // An axis takes a number and a button takes a boolean, so {"button": "A", "down": 1} is
        // refused. The number's range is not checked here.
        if (!v.contains(amount) || (axis ? !v[amount].is_number() : !v[amount].is_boolean()))
            Bad(s, pp + "/" + amount, axis ? "expected a number" : "expected true or false");
    } else if (action == "timeScale") {
        allow({});
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > engine::World::kMaxTimeScale)
            Bad(s, p + "/timeScale",
                "expected a number from 0 to " + engine::FormatFloat(engine::World::kMaxTimeScale));
    } else if (action == "move") {
        allow({"position"});
        needString("an object reference");
        // A missing position becomes a null value, which fails the array test below and gives the
        // same message as a malformed one. The const reference keeps the temporary alive to the
        // end of the branch.
        const json& pos = step.contains("position") ? step["position"] : json();
        if (!pos.is_array() || pos.size() != 3 || !pos[0].is_number() || !pos[1].is_number() ||
            !pos[2].is_number())
            Bad(s, p + "/position", "expected [x, y, z]");
    } else if (action == "active") {
        allow({"value"});
        needString("an object reference");
        if (!step.contains("value") || !step["value"].is_boolean())
            Bad(s, p + "/value", "expected true or false");
    } else if (action == "prefs" || action == "remoteConfig" || action == "device") {
        allow({});
        if (!v.is_object()) Bad(s, p + "/" + action, "expected an object");
        // Device facts are checked here, while the entries of "prefs" and "remoteConfig" are left
        // to `LoadScenario`, which looks at them after this function has made sure that they are
        // objects.
        if (action == "device") CheckDevice(s, v, p + "/device");
    } else if (action == "loadScene") {
        allow({});
        if (!v.is_number_integer()) Bad(s, p + "/loadScene", "expected a build index");
    }
}

// Used for the starting preferences and for those set by a step; `p` tells the two apart in
// messages.
void CheckPrefs(const Scenario& s, const json& prefs, const std::string& p) {
    for (const auto& [key, v] : prefs.items()) {
        // Integers must be tested first, because `is_number` is true for them too and would let
        // them past the range check. So 2147483648 is refused, while 2147483648.0 counts as a
        // non-integer number and passes. Booleans, null, arrays and objects are refused.
        if (v.is_number_integer()) {
            auto n = v.get<long long>();
            if (n < INT32_MIN || n > INT32_MAX) Bad(s, p + "/" + key, "integer outside 32 bits");
        } else if (!v.is_number() && !v.is_string()) {
            Bad(s, p + "/" + key, "a preference is an integer, a number or a string");
        }
    }
}

// Numbers and booleans have to be written as texts, such as "5" or "true".
void CheckRemote(const Scenario& s, const json& remote, const std::string& p) {
    for (const auto& [key, v] : remote.items())
        if (!v.is_string()) Bad(s, p + "/" + key, "remote values are texts");
}

// An absent key gives an empty list, so that part of the report comes out empty. A wrong entry is
// reported by its index, for example "/report/fields/2".
std::vector<std::string> StringList(const Scenario& s, const json& report, const char* key) {
    std::vector<std::string> out;
    if (!report.contains(key)) return out;
    const json& list = report[key];
    const std::string p = std::string("/report/") + key;
    if (!list.is_array()) Bad(s, p, "expected an array of texts");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) Bad(s, p + "/" + std::to_string(i), "expected a text");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

}  // namespace

Scenario LoadScenario(const std::filesystem::path& file, const std::filesystem::path& contentDir) {
    Scenario s;
    // Set before the first check, because `Bad` puts this path in its message.
    s.file = file;
    const json doc = engine::SceneBuilder::ReadJson(file);
    if (!doc.is_object()) Bad(s, "", "a scenario file is a JSON object");
    // Unknown keys are refused before anything else is read, so a typing error cannot quietly
    // leave a default in place. A new top-level key has to be added to this list as well as read
    // below.
    for (const auto& [key, v] : doc.items()) {
        static const char* const keys[] = {
            "format",    "scene", "prefs", "device", "remoteConfig", "settings", "seed",
            "frameTime", "steps", "until", "report", "level",        "autoplay"};
        bool ok = false;
        for (const char* k : keys) ok = ok || key == k;
        if (!ok) Bad(s, "/" + key, "unknown key \"" + key + "\"");
    }
    if (!doc.contains("format") || doc["format"] != "trackside-scenario/1")
        Bad(s, "/format", "expected \"trackside-scenario/1\"");
    // 1.0 is refused as well as true or null: only a number written without a fraction or exponent
    // counts as an integer here.
    if (!doc.contains("scene") || !(doc["scene"].is_number_integer() || doc["scene"].is_string()))
        Bad(s, "/scene", "expected a build index or a scene file path");
    s.scene = doc["scene"];
    // Needs `s.scene` filled in and known to be an integer or a text, since it reads anything that
    // is not an integer as a path.
    CheckScene(s, contentDir);
    if (doc.contains("level")) {
        if (!doc["level"].is_string() || doc["level"].get<std::string>().empty())
            Bad(s, "/level", "expected a level file path");
        s.level = file.parent_path() / doc["level"].get<std::string>();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(s.level, ec))
            Bad(s, "/level", "level file " + s.level.string() + " does not exist");
    }
    // The shape is checked for all of these before their contents are read, because the checks
    // below walk them as key and value pairs.
    for (const char* k : {"prefs", "device", "remoteConfig", "settings", "autoplay"}) {
        if (!doc.contains(k)) continue;
        if (!doc[k].is_object()) Bad(s, std::string("/") + k, "expected an object");
    }
    if (doc.contains("prefs")) {
        s.prefs = doc["prefs"];
        CheckPrefs(s, s.prefs, "/prefs");
    }
    if (doc.contains("device")) {
        s.device = doc["device"];
        CheckDevice(s, s.device, "/device");
    }
    if (doc.contains("remoteConfig")) {
        s.remoteConfig = doc["remoteConfig"];
        CheckRemote(s, s.remoteConfig, "/remoteConfig");
    }
    // Only the outer shape has been checked; `ScenarioGame` passes the values on as the host's
    // settings overrides.
    if (doc.contains("settings")) s.settings = doc["settings"];
    if (doc.contains("seed")) {
        if (!doc["seed"].is_number_unsigned())
            Bad(s, "/seed", "expected a whole number of at least 0");
        s.seed = doc["seed"].get<unsigned>();
    }
    if (doc.contains("frameTime")) {
        if (!doc["frameTime"].is_number() || doc["frameTime"].get<double>() < kShortestFrameTime ||
            doc["frameTime"].get<double>() > 1)
            Bad(s, "/frameTime",
                "expected seconds from " + engine::FormatDouble(kShortestFrameTime) + " to 1");
        s.frameTime = doc["frameTime"].get<double>();
    }
    if (doc.contains("steps")) {
        const json& steps = doc["steps"];
        if (!steps.is_array()) Bad(s, "/steps", "expected an array of steps");
        // Steps keep their order in the file. Their times are not compared with each other or
        // sorted here.
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string p = "/steps/" + std::to_string(i);
            const json& step = steps[i];
            if (!step.is_object()) Bad(s, p, "a step is an object");
            // `contains` has to come first, because `step` is const and "at" may be absent.
            if (!step.contains("at") || !IsSeconds(step["at"], 0))
                Bad(s, p + "/at", "expected a time in seconds, at most a day");
            CheckStep(s, step, p);
            // `CheckStep` has accepted the step by now, so "prefs" or "remoteConfig", if present,
            // is its action and holds an object.
            if (step.contains("prefs")) CheckPrefs(s, step["prefs"], p + "/prefs");
            if (step.contains("remoteConfig"))
                CheckRemote(s, step["remoteConfig"], p + "/remoteConfig");
            // The step is kept as written, together with its pointer, so that a message during the
            // run can still name its place in the file.
            s.steps.push_back(ScenarioStep{step["at"].get<double>(), p, step});
        }
    }
    // Without this object the defaults of `Scenario` stand: the run ends after 10 seconds of
    // scenario time.
    if (doc.contains("until")) {
        const json& u = doc["until"];
        if (!u.is_object()) Bad(s, "/until", "expected an object");
        // Counts the end conditions only; "timeout" is a limit on one of them and is not counted.
        int conditions = 0;
        for (const auto& [key, v] : u.items()) {
            if (key == "time") {
                if (!IsSeconds(v, 0)) Bad(s, "/until/time", "expected seconds, at most a day");
                s.until = Scenario::Until::Time;
                s.untilTime = v.get<double>();
                ++conditions;
            } else if (key == "log") {
                if (!v.is_string()) Bad(s, "/until/log", "expected a text");
                s.until = Scenario::Until::Log;
                s.untilText = v.get<std::string>();
                ++conditions;
            } else if (key == "scene") {
                if (!v.is_number_integer()) Bad(s, "/until/scene", "expected a build index");
                s.until = Scenario::Until::Scene;
                s.untilScene = v.get<int>();
                ++conditions;
            } else if (key == "event") {
                // A lone "@" is refused because it names no channel. "@Goal" is stored as "Goal",
                // the form that the raise observer compares with `GetName`.
                if (!v.is_string() || v.get<std::string>().size() < 2 ||
                    v.get<std::string>()[0] != '@')
                    Bad(s, "/until/event", "expected \"@Channel\"");
                s.until = Scenario::Until::Event;
                s.untilText = v.get<std::string>().substr(1);
                ++conditions;
            } else if (key == "timeout") {
                if (!IsSeconds(v, 0) || v.get<double>() == 0)
                    Bad(s, "/until/timeout", "expected seconds above 0, at most a day");
                s.timeout = v.get<double>();
            } else {
                Bad(s, "/until/" + key, "unknown key \"" + key + "\"");
            }
        }
        if (conditions > 1) Bad(s, "/until", "give one condition: time, log, scene or event");
        // Checked after the loop, when the condition is settled whatever order the keys came in. A
        // timeout on its own is refused too, because `until` then still has its default of `Time`.
        if (u.contains("timeout") && s.until == Scenario::Until::Time)
            Bad(s, "/until/timeout", "a time condition has no timeout");
    }
    if (doc.contains("report")) {
        const json& r = doc["report"];
        if (!r.is_object()) Bad(s, "/report", "expected an object");
        for (const auto& [key, v] : r.items())
            if (key != "prefs" && key != "fields" && key != "objects")
                Bad(s, "/report/" + key, "unknown key \"" + key + "\"");
        s.reportPrefs = StringList(s, r, "prefs");
        s.reportFields = StringList(s, r, "fields");
        s.reportObjects = StringList(s, r, "objects");
    }
    return s;
}

namespace {

// A key that the store does not hold becomes null in the report, which keeps it apart from a
// stored 0 or empty text.
json PrefValue(engine::PrefStore& store, const std::string& key) {
    auto type = store.TypeOf(key);
    if (!type) return nullptr;
    switch (*type) {
        case engine::PrefType::Int:
            return store.GetInt(key);
        case engine::PrefType::Float:
            return engine::JsonNumber(store.GetFloat(key));
        case engine::PrefType::String:
            return store.GetString(key);
    }
    return nullptr;
}

json Vec3(const glm::vec3& v) {
    return json::array({engine::JsonNumber(v.x), engine::JsonNumber(v.y), engine::JsonNumber(v.z)});
}

// Drives one run of a loaded scenario. It holds references to the scenario and the game, so both
// must outlive it, and its callbacks capture `this`, so it must stay in place while they are
// registered.
class Runner {
  public:
    Runner(const Scenario& s, ScenarioGame& game)
        : s_(s), game_(game), host_(game.host()), world_(host_.world()), steps_(s, host_) {}

    int Run(std::ostream& out);

  private:
    bool UntilMet() const;
    nlohmann::ordered_json Report(bool met);

    const Scenario& s_;
    ScenarioGame& game_;
    GameHost& host_;
    // Members are initialised in the order of their declaration: `world_` is taken from `host_`,
    // and `steps_` is built with `host_`, so `host_` has to stay above both.
    engine::World& world_;
    ScenarioSteps steps_;
    long frame_ = 0;  // frames run so far
    // These start as arrays rather than null, so a run in which nothing happened reports [] for
    // each.
    nlohmann::ordered_json log_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json analytics_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json scenes_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json errors_ = nlohmann::ordered_json::array();
    // Set by the callbacks in `Run` and never cleared, so a match partway through a frame still
    // counts when `UntilMet` is asked after it.
    bool logSeen_ = false;
    bool eventSeen_ = false;
};

// The time at which the current frame began, so everything recorded with it during one frame
// carries the same time.
double FrameStart(const engine::World& w) {
    return w.time().frameStartRealTime;
}

bool Runner::UntilMet() const {
    switch (s_.until) {
        case Scenario::Until::Time:
            // Time is the frame count times the frame length, not a running sum, so rounding
            // errors do not pile up. The margin keeps a product that lands a hair below the target
            // from costing one more frame: at 1/60 s, 10 seconds are reached after 600 frames.
            return static_cast<double>(frame_) * s_.frameTime >= s_.untilTime - 1e-9;
        case Scenario::Until::Log:
            return logSeen_;
        case Scenario::Until::Scene:
            // The index alone is not enough: while a load is pending, the active scene may be
            // about to be replaced.
            return world_.ActiveSceneIndex() == s_.untilScene && !world_.IsLoadPending();
        case Scenario::Until::Event:
            return eventSeen_;
    }
    return false;
}

// Registers the callbacks, loads the scene, advances the world until the condition or the limit is
// reached, then writes the report. Returns 0 or 1; exceptions pass through to `RunScenario` after
// the clean-up.
int Runner::Run(std::ostream& out) {
    // Registered before the scene loads, so lines logged while it loads are recorded and can
    // already meet a log condition.
    const int logSink = engine::Log::AddSink([this](const engine::LogLine& l) {
        log_.push_back({{"t", engine::JsonTime(l.t)},
                        {"level", engine::LogLevelName(l.level)},
                        {"line", l.line}});
        if (s_.until == Scenario::Until::Log && l.line.find(s_.untilText) != std::string::npos)
            logSeen_ = true;
    });
    GameEvent::SetRaiseObserver([this](const GameEvent& e) {
        events_.push_back({{"t", engine::JsonTime(FrameStart(world_))}, {"name", e.GetName()}});
        if (s_.until == Scenario::Until::Event && e.GetName() == s_.untilText) eventSeen_ = true;
    });
    const int analyticsHandle =
        host_.analytics().AddDesignEventListener([this](std::string_view id) {
            analytics_.push_back(
                {{"t", engine::JsonTime(FrameStart(world_))}, {"id", std::string(id)}});
        });
    world_.onSceneLoaded = [this](int index, const std::string&) {
        scenes_.push_back({{"t", engine::JsonTime(FrameStart(world_))}, {"index", index}});
    };
    world_.onException = [this](const std::string& message) { errors_.push_back(message); };
    // The hook runs inside `World::Frame`, before `frame_` is increased, so it passes the time at
    // which that frame starts. The first frame passes 0, and the 31st passes 30 × 1/60 = 0.5
    // seconds.
    world_.AddPhaseHook(engine::FramePhase::FrameStart,
                        [this] { steps_.RunDue(static_cast<double>(frame_) * s_.frameTime); });

    bool met = false;
    int code = 0;
    try {
        game_.LoadScene();
        const double limit = s_.until == Scenario::Until::Time ? s_.untilTime : s_.timeout;
        // Rounds up so that the limit is fully covered: 1 second at 0.3 s a frame gives 3.33, so 4
        // frames. The small subtraction keeps a quotient just above a whole number from adding a
        // frame. The largest case, a day at 0.0001 s, is about 864 million frames and fits a
        // 32-bit `long`.
        const long maxFrames = static_cast<long>(std::ceil(limit / s_.frameTime - 1e-9));
        // Asked once before the loop, because loading may have met the condition already, as may
        // an "until" time of 0. The run then reports 0 frames.
        met = UntilMet();
        // A quit request also ends the loop. Unless the condition was met by then, the result is
        // the same as for a timeout.
        while (!met && frame_ < maxFrames && !world_.application().QuitRequested()) {
            world_.Frame(s_.frameTime);
            // Counted after the frame, so that the step hook sees the frame's start time and
            // `UntilMet` its end time.
            ++frame_;
            met = UntilMet();
        }
        code = met ? 0 : 1;
    } catch (...) {
        engine::Log::RemoveSink(logSink);
        GameEvent::SetRaiseObserver(nullptr);
        host_.analytics().RemoveDesignEventListener(analyticsHandle);
        throw;
    }
    // The report reads the live world and the preference store, so it has to be made while the
    // game still exists.
    out << Report(met).dump(2) << "\n";
    engine::Log::RemoveSink(logSink);
    GameEvent::SetRaiseObserver(nullptr);
    host_.analytics().RemoveDesignEventListener(analyticsHandle);
    world_.onSceneLoaded = nullptr;
    world_.onException = nullptr;
    return code;
}

// Builds the report from the collected arrays and the state at the end of the run. `ordered_json`
// keeps keys in the order they are added, so the layout follows the statements below.
nlohmann::ordered_json Runner::Report(bool met) {
    nlohmann::ordered_json r;
    r["result"] = met ? "ok" : "timeout";
    // This is scenario time, derived from the frame count: 90 frames at 1/60 s give 1.5, however
    // long the run really took.
    r["time"] = engine::JsonTime(static_cast<double>(frame_) * s_.frameTime);
    r["frames"] = frame_;
    r["scene"] = world_.ActiveSceneIndex();
    r["log"] = log_;
    r["events"] = events_;
    r["analytics"] = analytics_;
    r["scenes"] = scenes_;
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& key : s_.reportPrefs) prefs[key] = PrefValue(host_.prefs(), key);
    r["prefs"] = prefs;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Paths are resolved only now, against the world as the run left it. A path that fails, for
    // instance because its object is gone, gives null for that entry and does not spoil the rest
    // of the report.
    for (const auto& path : s_.reportFields) {
        try {
            MemberTarget t = ResolveMemberPath(world_, path);
            const engine::FieldInfo* f = t.object->GetType().FindField(t.member);
            // Thrown only to reach the handler below, so an unknown field is reported as null just
            // like an unresolved object.
            if (!f) throw std::runtime_error("no field " + t.member);
            engine::WriteContext w;
            fields[path] = f->write(static_cast<engine::Object*>(t.object), w);
        } catch (const std::exception&) {
            fields[path] = nullptr;
        }
    }
    r["fields"] = fields;
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    // The entries are keyed by the reference as the scenario wrote it, and one that does not
    // resolve becomes null, as with the fields.
    for (const auto& ref : s_.reportObjects) {
        try {
            engine::GameObject* o = ResolveObjectRef(world_, ref);
            objects[ref] = {{"active", o->activeInHierarchy()},
                            {"position", Vec3(o->transform().position())},
                            {"rotation", Vec3(o->transform().eulerAngles())}};
        } catch (const std::exception&) {
            objects[ref] = nullptr;
        }
    }
    r["objects"] = objects;
    r["errors"] = errors_;
    return r;
}

}  // namespace

int RunScenario(const std::filesystem::path& file, const RunOptions& options, std::ostream& out,
                std::ostream& err) {
    // The log's settings are process-wide, so echo and time are set afresh before loading begins;
    // an earlier run's values would otherwise carry over.
    engine::Log::SetEcho(options.echoLog);
    engine::Log::SetTime(0.0);
    try {
        const Scenario s = LoadScenario(file, options.contentDir);
        // The order of these three matters: the game and the runner keep references to `s`, and
        // the runner to the game. They are destroyed in reverse, so neither is left with a
        // dangling reference.
        ScenarioGame game(s, options.contentDir);
        Runner runner(s, game);
        return runner.Run(out);
    } catch (const LoadError& e) {
        // A `LoadError` already names the file and the place in it, so it is printed without the
        // prefix used below. Both handlers return 2, and `out` has received nothing by then, since
        // the report is written only after the run has ended.
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // The run's surroundings failed (no temporary folder, say), not the game.
        err << "trackside scenario: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace trackside::app
