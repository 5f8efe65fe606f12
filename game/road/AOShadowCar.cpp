/*
 * Switches a shadow renderer on or off to match the car's wheels. Each frame it joins a ground
 * test and a side test for each wheel into one flag; if the car or the renderer is missing, the
 * shadow stays as it was.
 */
#include "game/road/AOShadowCar.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "vehicle/CarController.h"
#include "vehicle/Wheel.h"

namespace trackside {

TRACKSIDE_TYPE(AOShadowCar, engine::Behaviour) {
    t.Field("car", &AOShadowCar::car).Doc("the car whose right-hand wheels are watched").Required();
    t.Field("shadowRend", &AOShadowCar::shadowRend)
        .Doc("ground shadow, shown only while a right-hand wheel touches the ground")
        .Required();
}

void AOShadowCar::Update() {
    const vehicle::CarController* controller = car.Get();
    engine::MeshRenderer* shadow = shadowRend.Get();
    if (!controller || !shadow) return;
    // The right-hand wheels are those hung on the car's right of its middle.
    bool touching = false;
    // Wheel positions are taken into the car's own frame, so the side does not depend on its
    // heading: a grounded wheel at x = 0.8 counts, one at -0.8 or exactly 0 does not.
    for (const engine::Ptr<vehicle::Wheel>& w : controller->wheels)
        if (const vehicle::Wheel* wheel = w.Get())
            touching |=
                wheel->isGrounded() &&
                controller->transform().InverseTransformPoint(wheel->transform().position()).x >
                    0.0f;
    if (shadow->enabled() != touching) shadow->SetEnabled(touching);
}

}  // namespace trackside
