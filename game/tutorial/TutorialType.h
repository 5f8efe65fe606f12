#pragma once
// The tutorials by the names level data uses; the stored number of a tutorial must never change.
#include "engine/EnumNames.h"

namespace trackside {

// The tutorials; level data names a level's tutorial by it and it is stored as its number.
enum class TutorialType {
    Train = 0,
    Car,
    Bulldozer,
    Forklift,
    Excavator,
    MobileCrane,
    StaticCrane
};

const char* TutorialTypeName(TutorialType type);

}  // namespace trackside

TRACKSIDE_ENUM(trackside::TutorialType, "Train", "Car", "Bulldozer", "Forklift", "Excavator",
               "MobileCrane", "StaticCrane")
