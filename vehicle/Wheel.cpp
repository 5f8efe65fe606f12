/*
 * Registers the wheel's tunable values with their units and limits, while the grounded,
 * compression, steering and spin state stays unregistered.
 */
#include "vehicle/Wheel.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(Wheel, engine::Component) {
    t.Field("radius", &Wheel::radius).Doc("wheel radius, m").Range(0.01, 10);
    t.Field("suspensionDistance", &Wheel::suspensionDistance)
        .Doc("travel of the wheel below its object, m")
        .Range(0, 10);
    // At the default 30000 N/m, a load of 3000 N presses the spring in by 0.1 m, a third of the
    // default travel.
    t.Field("spring", &Wheel::spring).Doc("suspension stiffness, N/m").Range(0, 1e7);
    t.Field("damper", &Wheel::damper).Doc("suspension damping, N s/m").Range(0, 1e6);
    t.Field("steers", &Wheel::steers).Doc("turned by the steering");
    t.Field("drives", &Wheel::drives).Doc("driven by the engine");
    t.Field("handbrake", &Wheel::handbrake).Doc("held by the hand brake");
    t.Field("visual", &Wheel::visual)
        .Doc("child holding the wheel's mesh: sprung, steered and spun; empty: none");
}

}  // namespace trackside::vehicle
