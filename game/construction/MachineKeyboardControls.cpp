/*
 * Feeds held keys and pad axes into the on-screen sticks of one machine. Start resolves the pad
 * axis names once, and Update then works out a deflection for each stick every frame. keysHeld
 * remembers that this code moved the stick, so that it is released once and a finger's deflection
 * is otherwise left alone.
 */
#include "game/construction/MachineKeyboardControls.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/construction/MobileInputController.h"
#include "game/construction/Quil_Controller.h"

namespace trackside {

TRACKSIDE_TYPE(MachineKeyboardControls, engine::Behaviour) {
    t.Field("controller", &MachineKeyboardControls::controller)
        .Doc("the machine these keys work; they act only while the player operates it")
        .Required();
    t.Field("joysticks", &MachineKeyboardControls::joysticks)
        .Doc("keys and pad axes for each of the machine's on-screen sticks");
}

namespace {
float Held(const engine::Input& in, const std::vector<std::string>& keys) {
    // The first held key decides, so two keys for the same direction still give 1, not 2.
    for (const std::string& key : keys)
        if (in.GetKey(key)) return 1.0f;
    return 0.0f;
}

float PadDeflection(const engine::Input& in, std::optional<engine::PadAxis> axis) {
    return axis ? in.GetPadAxis(*axis) : 0.0f;
}

std::optional<engine::PadAxis> ResolvePadAxis(const std::string& name, const std::string& owner) {
    // An empty name means no axis is wanted and passes silently; only an unknown name is warned
    // about.
    if (name.empty()) return std::nullopt;
    const std::optional<engine::PadAxis> axis = engine::PadAxisByName(name);
    if (!axis)
        engine::Log::Warning("MachineKeyboardControls on " + owner + ": \"" + name +
                             "\" is no pad axis (LeftX, LeftY, RightX, RightY, LeftTrigger, "
                             "RightTrigger); it moves nothing");
    return axis;
}
}  // namespace

void MachineKeyboardControls::Start() {
    bool sticks = true;
    for (JoystickKeys& keys : joysticks) {
        // One missing stick is enough for the warning, but the loop goes on so that every set gets
        // its axes resolved.
        sticks = sticks && keys.joystick;
        keys.padXAxis = ResolvePadAxis(keys.padX, GetName());
        keys.padYAxis = ResolvePadAxis(keys.padY, GetName());
    }
    if (!controller || !sticks)
        engine::Log::Warning(
            "MachineKeyboardControls on " + GetName() +
            " needs its machine and a joystick for every set of keys; those keys do nothing");
}

void MachineKeyboardControls::Update() {
    const Quil_Controller* machine = controller.Get();
    const bool controlled = machine && machine->IsControlled();
    const engine::Input& in = world().input();
    for (JoystickKeys& keys : joysticks) {
        MobileInputController* stick = keys.joystick.Get();
        if (!stick) continue;
        // Stays zero when the player is not in control, which sends a stick still held by keys or
        // pad to the release below.
        glm::vec2 deflection(0.0f);
        if (controlled) {
            // Opposite keys cancel: right and left together give 1 - 1 = 0.
            deflection.x = Held(in, keys.right) - Held(in, keys.left);
            deflection.y = Held(in, keys.up) - Held(in, keys.down);
            // The pad is read only when the keys give zero on both axes. Holding up alone gives
            // (0, 1), and the pad's sideways axis is then ignored too.
            if (deflection == glm::vec2(0.0f))
                deflection = {PadDeflection(in, keys.padXAxis), PadDeflection(in, keys.padYAxis)};
        }
        if (deflection != glm::vec2(0.0f)) {
            stick->Deflect(deflection);
            keys.keysHeld = true;
        } else if (keys.keysHeld) {
            // Runs in the first frame without deflection; clearing keysHeld keeps later idle
            // frames from releasing a stick that a finger has taken.
            stick->Release();
            keys.keysHeld = false;
        }
    }
}

}  // namespace trackside
