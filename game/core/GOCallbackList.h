#pragma once
#include "engine/Callbacks.h"
#include "engine/GameObject.h"

namespace trackside {

// A callback list whose callbacks take one scene object.
using GOCallbackList = engine::Callbacks<engine::GameObject*>;

}  // namespace trackside
