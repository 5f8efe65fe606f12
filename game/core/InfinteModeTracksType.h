#pragma once
#include <string>

namespace trackside {

enum class InfinteModeTracksType { Desert = 0, Forest = 1, City = 2, Snow = 3 };

const char* InfinteModeTracksTypeName(InfinteModeTracksType type);

}  // namespace trackside
