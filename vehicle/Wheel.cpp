#include "vehicle/Wheel.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(Wheel, engine::Component) {
    t.Field("radius", &Wheel::radius);
    t.Field("suspensionDistance", &Wheel::suspensionDistance);
    t.Field("spring", &Wheel::spring);
    t.Field("damper", &Wheel::damper);
    t.Field("steers", &Wheel::steers);
    t.Field("drives", &Wheel::drives);
    t.Field("handbrake", &Wheel::handbrake);
    t.Field("visual", &Wheel::visual);
}

}  // namespace trackside::vehicle
