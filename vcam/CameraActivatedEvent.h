#pragma once
#include "engine/Event.h"

namespace trackside::vcam {

class VirtualCamera;

// Told when a virtual camera becomes live: the new camera and the one it replaces (nullptr
// when none was live).
using CameraActivatedEvent = engine::Event<VirtualCamera*, VirtualCamera*>;

}  // namespace trackside::vcam
