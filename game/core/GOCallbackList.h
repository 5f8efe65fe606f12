#pragma once
// Scene-wired callbacks that hand on one scene object, for a tool's socket to say which
// load it picked up or dropped.
#include "engine/Callbacks.h"
#include "engine/GameObject.h"

namespace trackside {

// A callback list whose callbacks take one scene object.
using GOCallbackList = engine::Callbacks<engine::GameObject*>;

}  // namespace trackside
