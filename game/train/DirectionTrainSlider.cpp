/*
 * Registers the pointer that ties a branch selector to its engine; the class has no behaviour of
 * its own.
 */
#include "game/train/DirectionTrainSlider.h"

#include "engine/Reflect.h"
#include "game/train/TrainEngineControllable.h"

namespace trackside {

TRACKSIDE_TYPE(DirectionTrainSlider, engine::Behaviour) {
    t.Field("controllable", &DirectionTrainSlider::controllable)
        .Doc("the engine this branch selector belongs to; read by nothing");
}

}  // namespace trackside
