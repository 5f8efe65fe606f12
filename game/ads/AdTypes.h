#pragma once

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
