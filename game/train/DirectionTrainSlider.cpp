#include "game/train/DirectionTrainSlider.h"

#include "engine/Reflect.h"
#include "game/train/TrainEngineControllable.h"

namespace trackside {

TRACKSIDE_TYPE(DirectionTrainSlider, engine::Behaviour) {
    t.Field("controllable", &DirectionTrainSlider::controllable);
}

}  // namespace trackside
