/*
 * Shows one colour at a time on a set of lamps and raises or lowers the stop lines to match. Awake
 * records where the lines belong and lowers them; after that each phase, whether from the light's
 * own cycle or from a network, ends in Light, which sets lamps, flags and lines together.
 * TrafficLightUI reads the flags to mirror the light.
 */
#include "game/road/TrafficLightSystem.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficLightSystem, TrafficLightCycle) {
    t.Field("Red", &TrafficLightSystem::Red).Doc("objects lit in the red phase");
    t.Field("Green", &TrafficLightSystem::Green).Doc("objects lit in the green phase");
    t.Field("Yellow", &TrafficLightSystem::Yellow).Doc("objects lit in the yellow phase");
    t.Field("stopLines", &TrafficLightSystem::stopLines)
        .Doc("obstacles for the traffic's rays, on their line while red or yellow shows");
    t.Field("redLightBool", &TrafficLightSystem::redLightBool).Doc("red is showing");
    t.Field("yellowLightBool", &TrafficLightSystem::yellowLightBool).Doc("yellow is showing");
    t.Field("greenLightBool", &TrafficLightSystem::greenLightBool).Doc("green is showing");
    t.Field("controlledByNetwork", &TrafficLightSystem::controlledByNetwork)
        .Doc("a network switches it; it runs no cycle of its own");
    t.Method("RedLight", &TrafficLightSystem::RedLight);
    t.Method("OrangeLight", &TrafficLightSystem::OrangeLight);
    t.Method("GreenLight", &TrafficLightSystem::GreenLight);
}

namespace {
const glm::vec3 kAway(0.0f, -TrafficLightSystem::kStopLineClearance, 0.0f);

void SetAll(const std::vector<engine::Ptr<engine::GameObject>>& objects, bool active) {
    for (const engine::Ptr<engine::GameObject>& o : objects)
        if (engine::GameObject* object = o.Get()) object->SetActive(active);
}
}  // namespace

void TrafficLightSystem::Awake() {
    // Away until a phase shows: a light that never runs keeps the road open.
    for (const engine::Ptr<engine::Transform>& l : stopLines) {
        engine::Transform* line = l.Get();
        // The home is taken before the line is moved. An empty entry still gets a placeholder, so
        // that stopLineHomes_ and stopLines share their indices.
        stopLineHomes_.push_back(line ? line->localPosition() : glm::vec3(0.0f));
        if (line) line->SetLocalPosition(stopLineHomes_.back() + kAway);
    }
}

void TrafficLightSystem::OnEnable() {
    // No colour counts as showing until the next phase, even though the lamp objects keep their
    // state.
    redLightBool = yellowLightBool = greenLightBool = false;
    TrafficLightCycle::OnEnable();
}

void TrafficLightSystem::BeforeFirstPhase() {
    SetAll(Yellow, false);
}

// An object listed under two colours ends up as the later call leaves it, in the order red,
// yellow, green.
void TrafficLightSystem::Light(bool red, bool yellow, bool green) {
    SetAll(Red, red);
    SetAll(Yellow, yellow);
    SetAll(Green, green);
    redLightBool = red;
    yellowLightBool = yellow;
    greenLightBool = green;
    // Lines are placed from their stored home, never from where they are, so repeated phases can't
    // add up: a home height of 2 gives 2 or -998.
    const glm::vec3 offset = red || yellow ? glm::vec3(0.0f) : kAway;
    // A line added after Awake has no recorded home and is left where it is.
    for (size_t i = 0; i < stopLines.size() && i < stopLineHomes_.size(); ++i)
        if (engine::Transform* line = stopLines[i].Get())
            line->SetLocalPosition(stopLineHomes_[i] + offset);
}

void TrafficLightSystem::RedLight() {
    Light(true, false, false);
}

void TrafficLightSystem::OrangeLight() {
    Light(false, true, false);
}

void TrafficLightSystem::GreenLight() {
    Light(false, false, true);
}

}  // namespace trackside
