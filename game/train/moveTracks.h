#pragma once
// The branch the engine takes at the next junction.
#include "engine/EnumNames.h"

namespace trackside {

enum class moveTracks { Left = 0, Right = 1, Straight = 2 };

}  // namespace trackside

TRACKSIDE_ENUM(trackside::moveTracks, "Left", "Right", "Straight")
