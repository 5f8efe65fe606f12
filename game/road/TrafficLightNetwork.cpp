/*
 * Drives two groups of lights from one inherited cycle, passing each phase on to every light as a
 * direct call. The lights need controlledByNetwork set, because otherwise their own cycles would
 * switch the same lamps as well.
 */
#include "game/road/TrafficLightNetwork.h"

#include "engine/Reflect.h"
#include "game/road/TrafficLightSystem.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficLightNetwork, TrafficLightCycle) {
    t.Field("trafficLightsPerpendicular", &TrafficLightNetwork::trafficLightsPerpendicular)
        .Doc("lights across the parallel ones, in the opposite phase");
    t.Field("trafficLightsParallel", &TrafficLightNetwork::trafficLightsParallel)
        .Doc("lights whose colour the phases name");
    t.Method("GreenLight", &TrafficLightNetwork::GreenLight);
    t.Method("OrangeLight", &TrafficLightNetwork::OrangeLight);
    t.Method("RedLight", &TrafficLightNetwork::RedLight);
}

namespace {
// The member pointer names the colour method to call, which lets one loop serve both groups; empty
// entries are skipped.
void Each(const std::vector<engine::Ptr<TrafficLightSystem>>& lights,
          void (TrafficLightSystem::*show)()) {
    for (const engine::Ptr<TrafficLightSystem>& l : lights)
        if (TrafficLightSystem* light = l.Get()) (light->*show)();
}
}  // namespace

void TrafficLightNetwork::GreenLight() {
    Each(trafficLightsParallel, &TrafficLightSystem::GreenLight);
    Each(trafficLightsPerpendicular, &TrafficLightSystem::RedLight);
}

void TrafficLightNetwork::OrangeLight() {
    Each(trafficLightsParallel, &TrafficLightSystem::OrangeLight);
    Each(trafficLightsPerpendicular, &TrafficLightSystem::OrangeLight);
}

// The perpendicular group's green lasts as long as this phase, so its length is the network's
// redLightTime, not its greenLightTime.
void TrafficLightNetwork::RedLight() {
    Each(trafficLightsParallel, &TrafficLightSystem::RedLight);
    Each(trafficLightsPerpendicular, &TrafficLightSystem::GreenLight);
}

}  // namespace trackside
