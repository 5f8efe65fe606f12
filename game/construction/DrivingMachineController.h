#pragma once
// What the four machines that drive on the vehicle kit share on top of the machine base: the car
// controller takes driver input only while the machine works, a picked load snaps onto the
// tool, and after a drop the tool gets its own tag back a second later (FixTag, by name).
#include <string_view>

#include "engine/Log.h"
#include "game/construction/Quil_Controller.h"

namespace trackside {

namespace engine {
class ParticleSystem;
}
namespace vehicle {
class CarController;
}

class DrivingMachineController : public Quil_Controller {
    TRACKSIDE_REFLECTED(DrivingMachineController)
  public:
    using Quil_Controller::Inititate;

    // Before the job the machine's canvas is off and its car refuses the driver.
    void Start() override;
    // The base, then in operation: the car accepts the driver, the guide line points at the
    // objective and the tool socket reports to this controller.
    void Inititate() override;
    void ChangeObjective(engine::Transform* nextPoint) override;
    // The load becomes a child of the tool, at its origin.
    void ObjectPicked(engine::GameObject* load) override;
    // The drop callbacks, then FixTag after a second.
    void ObjectDropped(engine::GameObject* load) override;
    // The tool takes the machine's tool tag again.
    void FixTag();

  protected:
    // The machine's parts from its reference record; null while the record is missing.
    virtual vehicle::CarController* Car() const = 0;
    virtual engine::Transform* Tool() const = 0;
    virtual const char* ToolTag() const = 0;
    // The record with every part the machine moves, else null with one log line.
    virtual bool HasParts() = 0;

    void SetDriving(bool accepts);
    // The limit test on the x component of the part's local rotation quaternion, turning it
    // about its local x axis.
    static void TurnWithinLimit(engine::Transform& part, float lower, float upper, float speed,
                                float input, float dt);
    // The digging machines' bucket fill: a scoop shows it growing from nothing to `size` in a
    // second (once per scoop), a dump shrinks it back, plays the thrown dirt and empties the
    // bucket; a dump with an empty bucket does nothing.
    void FillBucket(engine::GameObject* fill, float size);
    void EmptyBucket(engine::GameObject* fill, float size, engine::ParticleSystem* thrown);
    // Said once per controller when a part of the machine is missing (nothing is built before
    // that, since a machine without its parts asks every frame).
    void SayMissing(std::string_view what);

  private:
    engine::LogOnce missingPart_;
};

}  // namespace trackside
