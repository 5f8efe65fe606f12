#pragma once
// The track themes of the endless mode, by the names level data uses (the type's spelling is
// kept for scene files).
#include <string>

namespace trackside {

enum class InfinteModeTracksType { Desert = 0, Forest = 1, City = 2, Snow = 3 };

const char* InfinteModeTracksTypeName(InfinteModeTracksType type);

}  // namespace trackside
