/*
 * Applies a scenario's timed steps to a running game. RunDue walks the step list with one cursor
 * and hands each due step to RunStep, which picks the action from the keys present and throws when
 * a step cannot be done; RunDue turns that into a log line. Steps name their targets as text,
 * resolved when the step runs, so a target only has to exist by then.
 */
#include "app/ScenarioSteps.h"

#include <fstream>
#include <stdexcept>

#include "analytics/AnalyticsClient.h"
#include "app/GameHost.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameEvent.h"
#include "touch/Touch.h"

namespace trackside::app {

using nlohmann::json;

// The integer test must come first, because is_number is also true for integers: 3 is stored as an
// int, 3.0 as a float. Booleans, nulls, arrays and objects match no branch and are skipped.
void WritePrefs(engine::PrefStore& store, const json& prefs) {
    for (const auto& [key, v] : prefs.items()) {
        if (v.is_number_integer())
            store.SetInt(key, v.get<int>());
        else if (v.is_number())
            store.SetFloat(key, v.get<float>());
        else if (v.is_string())
            store.SetString(key, v.get<std::string>());
    }
}

// Replaces the whole file. The stream closes on return, so the text is written out before a caller
// asks for a check.
void WriteRemote(const std::filesystem::path& file, const json& values) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << values.dump();
}

MemberTarget ResolveMemberPath(engine::World& world, const std::string& path) {
    // Splitting at the last dot leaves earlier dots in the object part: "@Race.Start.Raise" gives
    // "@Race.Start" and "Raise".
    const auto dot = path.rfind('.');
    engine::LoadContext ctx(world.Assets(), world.ActiveSceneFile());
    ctx.allowWorldPaths = true;
    MemberTarget t;
    t.object = ctx.ResolveAny(path.substr(0, dot));
    t.member = path.substr(dot + 1);
    return t;
}

engine::GameObject* ResolveObjectRef(engine::World& world, const std::string& ref) {
    engine::LoadContext ctx(world.Assets(), world.ActiveSceneFile());
    ctx.allowWorldPaths = true;
    return ctx.ResolveObject(ref);
}

ScenarioSteps::ScenarioSteps(const Scenario& scenario, GameHost& host)
    : s_(scenario), host_(host), world_(host.world()), remote_(scenario.remoteConfig) {}

void ScenarioSteps::RunDue(double now) {
    // The small slack lets a step at 1.0 run when summed frame times reach only 0.9999999999. The
    // loop stops at the first step not yet due, so with times 1, 3, 2 the last one waits for the
    // second.
    while (nextStep_ < s_.steps.size() && s_.steps[nextStep_].at <= now + 1e-9) {
        // The cursor moves on before the step runs, so a failing step is not tried again.
        const ScenarioStep& step = s_.steps[nextStep_++];
        try {
            RunStep(step);
        } catch (const std::exception& e) {
            engine::Log::Error("Scenario step " + step.pointer + ": " + e.what());
        }
    }
}

void ScenarioSteps::RunStep(const ScenarioStep& st) {
    // The first matching key in this chain decides the action, and a step with none of them does
    // nothing. The JSON is const, where [] needs the key to exist, so keys read without a contains
    // test must already be there.
    const json& step = st.step;
    if (step.contains("call")) {
        MemberTarget t = ResolveMemberPath(world_, step["call"].get<std::string>());
        const engine::MethodInfo* m = t.object->GetType().FindMethod(t.member);
        if (!m)
            throw std::runtime_error(t.object->GetType().Name() + " has no invokable method " +
                                     t.member);
        engine::LoadContext ctx(world_.Assets(), world_.ActiveSceneFile());
        ctx.allowWorldPaths = true;
        engine::Value arg =
            engine::ArgumentFromJson(*m, step.contains("arg") ? step["arg"] : json(), ctx);
        world_.Guard(t.object, m->name.c_str(), [&] { m->invoke(*t.object, arg); });
    } else if (step.contains("set")) {
        MemberTarget t = ResolveMemberPath(world_, step["set"].get<std::string>());
        const engine::FieldInfo* f = t.object->GetType().FindField(t.member);
        if (!f) throw std::runtime_error(t.object->GetType().Name() + " has no field " + t.member);
        engine::LoadContext ctx(world_.Assets(), world_.ActiveSceneFile());
        ctx.allowWorldPaths = true;
        f->read(t.object, step["value"], ctx);
    } else if (step.contains("raise")) {
        // Drops the leading "@": "@Finish" looks up "Finish".
        const std::string name = step["raise"].get<std::string>().substr(1);
        auto* channel = world_.Assets().Find<GameEvent>(name);
        if (!channel) throw std::runtime_error("no channel named " + name);
        channel->Raise();
    } else if (step.contains("click") || step.contains("select")) {
        const char* action = step.contains("click") ? "click" : "select";
        engine::GameObject* o = ResolveObjectRef(world_, step[action].get<std::string>());
        const bool taken = step.contains("click") ? world_.Service<engine::EventSystem>().Click(*o)
                                                  : world_.Service<touch::Touch>().Select(*o);
        // Throwing makes an untaken click or select show up as an error in the log instead of
        // passing unnoticed.
        if (!taken)
            throw std::runtime_error(std::string(action) + ": " + o->GetName() +
                                     " has no control that takes it");
    } else if (step.contains("pointer") || step.contains("touch")) {
        const bool touch = step.contains("touch");
        const json& v = touch ? step["touch"] : step["pointer"];
        const std::string phase = v["phase"].get<std::string>();
        // A phase other than "down" or "up" counts as a move.
        engine::TouchPhase p = phase == "down" ? engine::TouchPhase::Began
                               : phase == "up" ? engine::TouchPhase::Ended
                                               : engine::TouchPhase::Moved;
        // A pointer step is always finger 0, the same one a touch step gets when it names none.
        world_.input().SetFinger(touch ? v.value("finger", 0) : 0, p,
                                 {v["x"].get<float>(), v["y"].get<float>()});
    } else if (step.contains("key")) {
        world_.input().SetKey(step["key"].get<std::string>(), step["down"].get<bool>());
    } else if (step.contains("pad")) {
        const json& v = step["pad"];
        if (v.contains("axis"))
            world_.input().SetPadAxis(*engine::PadAxisByName(v["axis"].get<std::string>()),
                                      v["value"].get<float>());
        else
            world_.input().SetPadButton(*engine::PadButtonByName(v["button"].get<std::string>()),
                                        v["down"].get<bool>());
    } else if (step.contains("timeScale")) {
        world_.SetTimeScale(step["timeScale"].get<float>());
    } else if (step.contains("move")) {
        engine::GameObject* o = ResolveObjectRef(world_, step["move"].get<std::string>());
        const json& p = step["position"];
        o->transform().SetPosition({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    } else if (step.contains("active")) {
        ResolveObjectRef(world_, step["active"].get<std::string>())
            ->SetActive(step["value"].get<bool>());
    } else if (step.contains("prefs")) {
        WritePrefs(host_.prefs(), step["prefs"]);
    } else if (step.contains("device")) {
        host_.ApplyDevice(step["device"]);
    } else if (step.contains("remoteConfig")) {
        // Merges into the values sent so far, because the file is rewritten whole: {a:1, b:2}
        // updated with {b:3} writes {a:1, b:3}.
        remote_.update(step["remoteConfig"]);
        WriteRemote(host_.RemoteConfigFile(), remote_);
        host_.analytics().CheckSoon();
    } else if (step.contains("loadScene")) {
        world_.LoadScene(step["loadScene"].get<int>());
    }
}

}  // namespace trackside::app
