/*
 * Maps each track theme to its fixed name; a value outside the enum, such as a bad number cast
 * from data, gives "Desert".
 */
#include "game/core/InfinteModeTracksType.h"

namespace trackside {

const char* InfinteModeTracksTypeName(InfinteModeTracksType type) {
    switch (type) {
        case InfinteModeTracksType::Desert:
            return "Desert";
        case InfinteModeTracksType::Forest:
            return "Forest";
        case InfinteModeTracksType::City:
            return "City";
        case InfinteModeTracksType::Snow:
            return "Snow";
    }
    return "Desert";
}

}  // namespace trackside
