/*
 * Looks through the bridges in list order and returns the connection a passing train goes over to.
 * Each usable bridge is tested from both ends against the train's connection and motion. The train
 * itself is not touched, so moving it is left to the caller.
 */
#include "game/stationmanager/JunctionSwitch.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "spline/SplineNodeComponent.h"

namespace trackside {

TRACKSIDE_TYPE(JunctionSwitch, engine::Behaviour) {
    t.Field("bridges", &JunctionSwitch::bridges)
        .Doc("ways across the node for self-running trains; the first that qualifies is taken");
}

int JunctionSwitch::Crossing(const spline::SplineNodeComponent& node, int current,
                             spline::SplineDirection direction) {
    const int connections = static_cast<int>(node.Connections().size());
    for (size_t i = 0; i < bridges.size(); ++i) {
        const Bridge& bridge = bridges[i];
        // Skipped before the range check, so an inactive or self-joining bridge never causes the
        // warning.
        if (!bridge.active || bridge.a == bridge.b) continue;
        if (bridge.a < 0 || bridge.b < 0 || bridge.a >= connections || bridge.b >= connections) {
            outOfRange_.Warning([&] {
                return "JunctionSwitch on " + GetName() + ": bridge " + std::to_string(i) +
                       " joins connections the node does not have; trains pass it by";
            });
            continue;
        }
        // The far side's direction is the one tested: with a 0, b 2, bDirection Forward and
        // aDirection None, a Forward train on 0 gets 2, while this bridge never moves a train on
        // 2.
        if (current == bridge.a && Bridge::Admits(bridge.bDirection, direction)) return bridge.b;
        if (current == bridge.b && Bridge::Admits(bridge.aDirection, direction)) return bridge.a;
    }
    return -1;
}

}  // namespace trackside
