#pragma once
// The kinds of advert and the places in the game that ask for one, by the names the preference
// flags and design events use. Names only: nothing here shows or loads an advert.
#include "engine/EnumNames.h"

namespace trackside {

enum class AdType { Interstitial = 0, Reward, Banner, SmartBanner, MREC };

enum class AdLocation {
    MainMenu = 0,
    LevelPause,
    LevelFail,
    LevelClear,
    MenuReward,
    MenuVehUnlockReward,
    LevelClearReward,
    LevelSkipReward,
    RewindReward,
    CloseAd,
    MenuTestDrive,
    MREC,
    Banner,
    SmartBanner
};

const char* AdTypeName(AdType type);
const char* AdLocationName(AdLocation location);

}  // namespace trackside

TRACKSIDE_ENUM(trackside::AdType, "Interstitial", "Reward", "Banner", "SmartBanner", "MREC")

TRACKSIDE_ENUM(trackside::AdLocation, "MainMenu", "LevelPause", "LevelFail", "LevelClear",
               "MenuReward", "MenuVehUnlockReward", "LevelClearReward", "LevelSkipReward",
               "RewindReward", "CloseAd", "MenuTestDrive", "MREC", "Banner", "SmartBanner")
