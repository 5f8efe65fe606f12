/*
 * Publishes the crane model's parts, speeds and limits to the reflection system and reports
 * whether the parts needed for operation are set. The class moves nothing itself: the controller
 * reads these values and drives the transforms. IsComplete is the gate the controller asks before
 * it dereferences a part.
 */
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
    t.Field("carController", &M::carController)
        .Doc("drives the truck; operation and the feet give and take driver input")
        .Required();
    t.Field("coilScript", &M::coilScript).Doc("the hoist rope").Required();
    t.Field("rendererArrow", &M::rendererArrow)
        .Doc("guide line from the hook to the objective; empty: no guide line");
    t.Field("body", &M::body).Doc("superstructure, slews about its local y axis").Required();
    t.Field("arm1", &M::arm1).Doc("boom base, luffs about its local z axis").Required();
    t.Field("arm2", &M::arm2).Doc("telescopic section 2; its local x is its extension").Required();
    t.Field("arm3", &M::arm3).Doc("telescopic section 3; its local x is its extension").Required();
    t.Field("arm4", &M::arm4).Doc("telescopic section 4; its local x is its extension").Required();
    t.Field("feet1", &M::feet1)
        .Doc("outrigger, moves along its local y; its height decides driving")
        .Required();
    // Held to the same limits as the first foot, but its height has no say in driving.
    t.Field("feet2", &M::feet2).Doc("second outrigger, moves along its local y").Required();
    t.Field("hook", &M::hook).Doc("hook block, the tool (tag \"craneHook\")").Required();
    t.Field("bodyTorqueValue", &M::bodyTorqueValue)
        .Doc("slewing rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("arm1TorqueValue", &M::arm1TorqueValue)
        .Doc("luffing rate, degrees/s at full stick; also the reset's lowering rate")
        .Range(0, 360);
    // One value serves all three sections. Half stick gives 0.02 m per physics step from the
    // default 0.04, while the reset uses the full 0.04 in each frame.
    t.Field("arm4AddForceValue", &M::arm4AddForceValue)
        .Doc("telescoping step per physics step at full stick, m; also the reset's per frame")
        .Range(0, 1);
    t.Field("feetAddForceValue", &M::feetAddForceValue)
        .Doc("outrigger speed, m/s at full stick")
        .Range(0, 100);
    t.Field("arm1UpLimit", &M::arm1UpLimit)
        .Doc("highest luffing angle (local Euler z), degrees")
        .Range(-360, 360);
    // With the defaults the reset lowers a fully raised boom from 60 to 6 degrees at 15 degrees/s,
    // which takes 3.6 s.
    t.Field("arm1DownLimit", &M::arm1DownLimit)
        .Doc("lowest luffing angle (local Euler z), degrees; the reset lowers the boom to it")
        .Range(-360, 360);
    // The default travel of section 2 is 11.53 - 4.61 = 6.92 m, about 173 physics steps at full
    // stick.
    t.Field("arm2ForwardLimit", &M::arm2ForwardLimit)
        .Doc("longest extension of section 2 (local x), m")
        .Range(-100, 100);
    t.Field("arm2BackwardLimit", &M::arm2BackwardLimit)
        .Doc("shortest extension of section 2 (local x), m; the reset retracts it to it")
        .Range(-100, 100);
    t.Field("arm3ForwardLimit", &M::arm3ForwardLimit)
        .Doc("longest extension of section 3 (local x), m")
        .Range(-100, 100);
    t.Field("arm3BackwardLimit", &M::arm3BackwardLimit)
        .Doc("shortest extension of section 3 (local x), m; the reset retracts it to it")
        .Range(-100, 100);
    t.Field("arm4ForwardLimit", &M::arm4ForwardLimit)
        .Doc("longest extension of section 4 (local x), m")
        .Range(-100, 100);
    t.Field("arm4BackwardLimit", &M::arm4BackwardLimit)
        .Doc("shortest extension of section 4 (local x), m; the reset retracts it to it")
        .Range(-100, 100);
    // Keep this above the controller's 0.4 m threshold, or raised feet do not give driving back;
    // the default 0.5 leaves 0.1 m to spare.
    t.Field("feetUpLimit", &M::feetUpLimit)
        .Doc("highest local y of the outriggers, m")
        .Range(-10, 10);
    // Keep this below the controller's 0.17 m threshold, or lowered feet do not take driving away.
    t.Field("feetDownLimit", &M::feetDownLimit)
        .Doc("lowest local y of the outriggers, m")
        .Range(-10, 10);
    t.Field("feetLiftSound", &M::feetLiftSound)
        .Doc("played while the outriggers move; empty: silent");
    t.Field("hookPickup", &M::hookPickup).Doc("the load socket on the hook").Required();
}

// The controller's step and its reset dereference these parts without testing them again, so a new
// part they use must be added here too. The hookPickup socket is not tested: without it the crane
// still moves, and StartMachine logs a warning instead of reporting loads.
bool MobileCraneRef::IsComplete() const {
    return carController && coilScript && body && arm1 && arm2 && arm3 && arm4 && feet1 && feet2 &&
           hook;
}

}  // namespace trackside
