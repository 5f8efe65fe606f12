/*
 * Turns an advert kind or place into its registered name by using the enum value as index.
 */
#include "game/ads/AdTypes.h"

#include "engine/Reflect.h"

namespace trackside {

const char* AdTypeName(AdType type) {
    return engine::EnumNames<AdType>::Names()[static_cast<size_t>(type)].data();
}

const char* AdLocationName(AdLocation location) {
    return engine::EnumNames<AdLocation>::Names()[static_cast<size_t>(location)].data();
}

}  // namespace trackside
