/*
 * Registers the invert flag under its field name and adds no behaviour to it.
 */
#include "game/road/TrafficAIIndicatorDirector.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(TrafficAIIndicatorDirector, engine::Behaviour) {
    t.Field("invert", &TrafficAIIndicatorDirector::invert)
        .Doc("the stretch is driven the other way");
}

}  // namespace trackside
