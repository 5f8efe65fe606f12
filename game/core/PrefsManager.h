#pragma once
// Named accessors of the preference keys that hold the player's progress and settings.
#include <string>

#include "game/core/InfinteModeTracksType.h"

namespace trackside {

class PrefsManager {
  public:
    static bool GetLevelUnlocked(int number);
    static bool GetLevelCompleted(int number);
    static void SetLevelUnlock(int number);
    static void SetLevelComplete(int number);
    // The quickest clear of a career level in game seconds ("Level_N_BestTime"); 0 when none.
    static float GetLevelBestTime(int number);
    // Keeps `seconds` when the level has no best time yet or this one is quicker.
    static void OfferLevelTime(int number, float seconds);
    // Mode keys are by `ModeType` number ("Mode_{0}_Unlocked").
    static bool GetModeUnlocked(int modeNo);
    static void SetModeUnlock(int modeNo);
    static std::string ModeKey(int modeNo);
    // Written once the mode keys are by type; saves without it keyed them by button position.
    static constexpr const char* kModeKeysByType = "ModeKeysByType";

    // The same four operations for a second level series with its own keys and its own selected
    // number.
    static bool GetLevelSMUnlocked(int number);
    static bool GetLevelSMCompleted(int number);
    static void SetLevelSMUnlock(int number);
    static void SetLevelSMComplete(int number);

    static bool GetUnlockedVehicle(int number);
    static void SetUnlockedVehicle(int number);
    // The selection is independent of the unlock flags: selecting a vehicle does not test whether
    // it is unlocked.
    static int GetSelectedVehicle();
    static void SetSelectedVehicle(int counter);
    static int GetSelectedLevel();
    static void SetSelectedLevel(int number);
    static int GetSelectedSMLevel();
    static void SetSelectedSMLevel(int number);

    static bool IsMultiplayer();
    static void SetMultiplayer(bool value);
    static bool IsFreeRoam();
    static void SetFreeRoam(bool value);
    static bool GetInfiniteDrive();
    static void SetInfiniteDrive(bool value);
    // The stored name if the key exists, else "Desert"; reading never writes.
    static std::string GetInfiniteDriveLocation();
    static void SetInfiniteDriveLocation(InfinteModeTracksType modeTracksType);

    static bool GetSound();
    static bool GetMusic();
    static void SetSound(bool v);
    static void SetMusic(bool v);

    static int GetTotalLevelsCleared();
    // True from the moment a level's session starts until the level is cleared or failed, so
    // that the menu after an interrupted session goes back to that level ("LevelInProgress").
    static bool GetLevelInProgress();
    static void SetLevelInProgress(bool v);
    static void SetStationManagerMode(bool v);
    static bool GetStationManagerMode();

    // Both saturate: the score at the ends of int, the cash at 0 and the largest int.
    static void IncreaseScore(int v);
    static int GetScore();
    // A negative amount spends.
    static void IncreaseCash(int v);
    // A negative stored cash reads as 0.
    static int GetCash();
    // The plain decimal number, without separators or a currency sign.
    static std::string GetCashString();

    static bool SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);
};

}  // namespace trackside
