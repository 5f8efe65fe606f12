#include "game/flow/Level.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(Level, engine::Behaviour) { t.Field("currentLevel", &Level::currentLevel); }

}  // namespace trackside
