#include "game/construction/MobileCraneRef.h"

#include "engine/Audio.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "game/construction/RopeControllerSimple.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(MobileCraneRef, engine::Behaviour) {
    using M = MobileCraneRef;
    t.Field("carController", &M::carController);
    t.Field("coilScript", &M::coilScript);
    t.Field("rendererArrow", &M::rendererArrow);
    t.Field("body", &M::body);
    t.Field("arm1", &M::arm1);
    t.Field("arm2", &M::arm2);
    t.Field("arm3", &M::arm3);
    t.Field("arm4", &M::arm4);
    t.Field("feet1", &M::feet1);
    t.Field("feet2", &M::feet2);
    t.Field("hook", &M::hook);
    t.Field("bodyTorqueValue", &M::bodyTorqueValue);
    t.Field("arm1TorqueValue", &M::arm1TorqueValue);
    t.Field("arm4AddForceValue", &M::arm4AddForceValue);
    t.Field("feetAddForceValue", &M::feetAddForceValue);
    t.Field("arm1UpLimit", &M::arm1UpLimit);
    t.Field("arm1DownLimit", &M::arm1DownLimit);
    t.Field("arm2ForwardLimit", &M::arm2ForwardLimit);
    t.Field("arm2BackwardLimit", &M::arm2BackwardLimit);
    t.Field("arm3ForwardLimit", &M::arm3ForwardLimit);
    t.Field("arm3BackwardLimit", &M::arm3BackwardLimit);
    t.Field("arm4ForwardLimit", &M::arm4ForwardLimit);
    t.Field("arm4BackwardLimit", &M::arm4BackwardLimit);
    t.Field("feetUpLimit", &M::feetUpLimit);
    t.Field("feetDownLimit", &M::feetDownLimit);
    t.Field("feetLiftSound", &M::feetLiftSound);
    t.Field("hookPickup", &M::hookPickup);
}

bool MobileCraneRef::IsComplete() const {
    return carController && coilScript && body && arm1 && arm2 && arm3 && arm4 && feet1 && feet2 &&
           hook;
}

}  // namespace trackside
