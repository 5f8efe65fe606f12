/*
 * Links a machine to its car, tool and bucket through virtual getters that the concrete machines
 * supply. Start keeps the car from taking input until Inititate has run the base, found the parts
 * and switched driving on. Picked loads are attached to the tool, and drops schedule the return of
 * its tag. FillBucket and EmptyBucket share segmentedPicked, which tells whether the bucket is
 * full.
 */
#include "game/construction/DrivingMachineController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflect.h"
#include "tween/WorldTweens.h"
#include "vehicle/CarController.h"

namespace trackside {

TRACKSIDE_TYPE(DrivingMachineController, Quil_Controller) {
    // ObjectDropped schedules this method by string, so the registered name and that string must
    // stay the same.
    t.Method("FixTag", &DrivingMachineController::FixTag);
}

namespace {
constexpr float kFixTagDelay = 1.0f;
constexpr float kFillTime = 1.0f;
}  // namespace

void DrivingMachineController::Start() {
    Quil_Controller::Start();
    if (!HasParts()) return;
    // Inititate may already have run by now; without this test Start would take the controls away
    // from a working machine.
    if (!isInitiated) SetDriving(false);
}

void DrivingMachineController::Inititate() {
    Quil_Controller::Inititate();
    if (!HasParts()) return;
    SetDriving(true);
    StartMachine();
}

void DrivingMachineController::ChangeObjective(engine::Transform* nextPoint) {
    Quil_Controller::ChangeObjective(nextPoint);
    PointGuideLine();
}

void DrivingMachineController::ObjectPicked(engine::GameObject* load) {
    Quil_Controller::ObjectPicked(load);
    engine::Transform* tool = Tool();
    if (!load || !tool) return;
    engine::Transform& t = load->transform();
    t.SetParent(tool, true);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalEulerAngles(glm::vec3(0.0f));
}

void DrivingMachineController::ObjectDropped(engine::GameObject* load) {
    Quil_Controller::ObjectDropped(load);
    Invoke("FixTag", kFixTagDelay);
}

void DrivingMachineController::FixTag() {
    // The tool is looked up when the delay ends, so if it is gone by then nothing is tagged.
    if (engine::Transform* tool = Tool()) tool->gameObject().SetTag(ToolTag());
}

void DrivingMachineController::SetDriving(bool accepts) {
    if (vehicle::CarController* car = Car()) car->canControl = accepts;
}

void DrivingMachineController::TurnWithinLimit(engine::Transform& part, float lower, float upper,
                                               float speed, float input, float dt) {
    // The bounds are compared with the quaternion's x, whereas the result is an angle in degrees
    // for Rotate. The two must not be mixed.
    const float turn = MoveWithinLimit(part.localRotation().x, lower, upper, speed, input, dt);
    if (turn != 0.0f) part.Rotate({turn, 0.0f, 0.0f});
}

void DrivingMachineController::FillBucket(engine::GameObject* fill, float size) {
    if (segmentedPicked) return;
    if (fill) {
        fill->SetActive(true);
        fill->transform().SetLocalScale(glm::vec3(0.0f));
        tween::ScaleTo(fill->transform(), glm::vec3(size), kFillTime);
    }
    // Set even when there is no fill model, so scoops still count on a machine that cannot show
    // them.
    segmentedPicked = true;
}

void DrivingMachineController::EmptyBucket(engine::GameObject* fill, float size,
                                           engine::ParticleSystem* thrown) {
    if (!segmentedPicked) return;
    if (fill) {
        // Makes the shrink start from full size, whatever scale the fill has at this moment.
        fill->transform().SetLocalScale(glm::vec3(size));
        tween::ScaleTo(fill->transform(), glm::vec3(0.0f), kFillTime);
    }
    if (thrown) thrown->Play();
    segmentedPicked = false;
}

void DrivingMachineController::SayMissing(std::string_view what) {
    missingPart_.Warning([this, what] {
        return GetName() + ": " + std::string(what) + "; the machine stays still";
    });
}

}  // namespace trackside
