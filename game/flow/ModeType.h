#pragma once
// The game's modes, by the names level data and the menu use.
#include "engine/EnumNames.h"

namespace trackside {

// The groups of levels (the career's, the station manager's); a value's name is what the player
// reads.
enum class ModeType {
    EasyParking = 0,
    Career,
    HardParking,
    InfiniteDrive,
    FreeRoam,
    Multiplayer,
    StationManager
};

const char* ModeTypeName(ModeType type);

}  // namespace trackside

TRACKSIDE_ENUM(trackside::ModeType, "EasyParking", "Career", "HardParking", "InfiniteDrive",
               "FreeRoam", "Multiplayer", "StationManager")
