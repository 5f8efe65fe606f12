/*
 * Turns level, mode, vehicle and settings queries into reads and writes of named entries in the
 * preference store, so callers never spell a key themselves. Numbered entries get their key from
 * one small helper, and getter and setter must build the same text or a saved value is never found
 * again. Flags go through PrefsBool, where only a stored 1 reads as true, while numbers and text
 * go to Prefs directly. Nothing is cached here, so a getter sees the latest write. Best times and
 * cash are also checked as they are read, because the store may hold values these setters would
 * not write.
 */
#include "game/core/PrefsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Prefs.h"
#include "game/core/PrefsBool.h"

namespace trackside {

namespace {

using engine::Prefs;

// Joins the parts with nothing in between, so separators belong in the prefix or suffix: "Level_",
// 3 and "_Unlocked" give "Level_3_Unlocked". Changing a part orphans what players have already
// saved under the old key.
std::string Key(const char* prefix, int number, const char* suffix) {
    return prefix + std::to_string(number) + suffix;
}

}  // namespace

bool PrefsManager::GetLevelUnlocked(int n) {
    return PrefsBool::GetBool(Key("Level_", n, "_Unlocked"));
}
bool PrefsManager::GetLevelCompleted(int n) {
    return PrefsBool::GetBool(Key("Level_", n, "_Completed"));
}
void PrefsManager::SetLevelUnlock(int n) {
    PrefsBool::SetBool(Key("Level_", n, "_Unlocked"), true);
}
void PrefsManager::SetLevelComplete(int n) {
    PrefsBool::SetBool(Key("Level_", n, "_Completed"), true);
}
float PrefsManager::GetLevelBestTime(int n) {
    const float best = engine::Prefs::GetFloat(Key("Level_", n, "_BestTime"), 0.0f);
    // A stored time that is negative, infinite or not a number reads as 0, the same as no time at
    // all, so callers have one value to test for.
    return std::isfinite(best) && best > 0.0f ? best : 0.0f;
}
void PrefsManager::OfferLevelTime(int n, float seconds) {
    // Zero must not be stored as a time, because 0 stands for "none yet".
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    const float best = GetLevelBestTime(n);
    // With 80 stored, an offer of 75 replaces it, while 80 or 90 writes nothing. A first offer is
    // kept whatever its length, since best is then 0.
    if (best == 0.0f || seconds < best)
        engine::Prefs::SetFloat(Key("Level_", n, "_BestTime"), seconds);
}
bool PrefsManager::GetModeUnlocked(int modeNo) {
    return PrefsBool::GetBool(ModeKey(modeNo));
}
void PrefsManager::SetModeUnlock(int modeNo) {
    PrefsBool::SetBool(ModeKey(modeNo), true);
}
std::string PrefsManager::ModeKey(int modeNo) {
    return Key("Mode_", modeNo, "_Unlocked");
}

// The "SM_" in the key keeps this progress apart from the career levels: number 3 is
// "Level_SM_3_Unlocked" here and "Level_3_Unlocked" there.
bool PrefsManager::GetLevelSMUnlocked(int n) {
    return PrefsBool::GetBool(Key("Level_SM_", n, "_Unlocked"));
}
bool PrefsManager::GetLevelSMCompleted(int n) {
    return PrefsBool::GetBool(Key("Level_SM_", n, "_Completed"));
}
void PrefsManager::SetLevelSMUnlock(int n) {
    PrefsBool::SetBool(Key("Level_SM_", n, "_Unlocked"), true);
}
void PrefsManager::SetLevelSMComplete(int n) {
    PrefsBool::SetBool(Key("Level_SM_", n, "_Completed"), true);
}

bool PrefsManager::GetUnlockedVehicle(int n) {
    // Vehicle keys use a space and no suffix, as in "Vehicle 2", unlike the underscored level and
    // mode keys.
    return PrefsBool::GetBool(Key("Vehicle ", n, ""));
}
void PrefsManager::SetUnlockedVehicle(int n) {
    PrefsBool::SetBool(Key("Vehicle ", n, ""), true);
}
int PrefsManager::GetSelectedVehicle() {
    return Prefs::GetInt("SelectedVehicle");
}
void PrefsManager::SetSelectedVehicle(int counter) {
    Prefs::SetInt("SelectedVehicle", counter);
}
int PrefsManager::GetSelectedLevel() {
    return Prefs::GetInt("SelectedLevel");
}
void PrefsManager::SetSelectedLevel(int n) {
    Prefs::SetInt("SelectedLevel", n);
}
int PrefsManager::GetSelectedSMLevel() {
    return Prefs::GetInt("SelectedSMLevel");
}
void PrefsManager::SetSelectedSMLevel(int n) {
    Prefs::SetInt("SelectedSMLevel", n);
}

bool PrefsManager::IsMultiplayer() {
    return PrefsBool::GetBool("Multiplayer");
}
void PrefsManager::SetMultiplayer(bool v) {
    PrefsBool::SetBool("Multiplayer", v);
}
bool PrefsManager::IsFreeRoam() {
    return PrefsBool::GetBool("FreeRoam");
}
void PrefsManager::SetFreeRoam(bool v) {
    PrefsBool::SetBool("FreeRoam", v);
}
bool PrefsManager::GetInfiniteDrive() {
    return PrefsBool::GetBool("InfiniteDrive");
}
void PrefsManager::SetInfiniteDrive(bool v) {
    PrefsBool::SetBool("InfiniteDrive", v);
}

std::string PrefsManager::GetInfiniteDriveLocation() {
    // Asks for the key itself, so that a missing entry falls back to the default theme without
    // writing it.
    if (Prefs::HasKey("InfiniteDriveLocation")) return Prefs::GetString("InfiniteDriveLocation");
    return InfinteModeTracksTypeName(InfinteModeTracksType::Desert);
}

void PrefsManager::SetInfiniteDriveLocation(InfinteModeTracksType type) {
    Prefs::SetString("InfiniteDriveLocation", InfinteModeTracksTypeName(type));
}

bool PrefsManager::GetSound() {
    return PrefsBool::GetBool("Sound");
}
bool PrefsManager::GetMusic() {
    return PrefsBool::GetBool("Music");
}
void PrefsManager::SetSound(bool v) {
    PrefsBool::SetBool("Sound", v);
}
void PrefsManager::SetMusic(bool v) {
    PrefsBool::SetBool("Music", v);
}

int PrefsManager::GetTotalLevelsCleared() {
    return Prefs::GetInt("LevelsCleared");
}
bool PrefsManager::GetLevelInProgress() {
    return PrefsBool::GetBool("LevelInProgress");
}
void PrefsManager::SetLevelInProgress(bool v) {
    PrefsBool::SetBool("LevelInProgress", v);
}
void PrefsManager::SetStationManagerMode(bool v) {
    PrefsBool::SetBool("StationManagerMode", v);
}
bool PrefsManager::GetStationManagerMode() {
    return PrefsBool::GetBool("StationManagerMode");
}

namespace {
// Sums that would leave the range stop at its end instead of wrapping round.
int SaturatedSum(int a, int b, int lowest) {
    // Adds in a wider type, because int overflow is undefined: 2147483647 + 1 becomes 2147483648
    // here and is then clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, lowest, std::numeric_limits<int>::max()));
}
}  // namespace

void PrefsManager::IncreaseScore(int v) {
    Prefs::SetInt("Score",
                  SaturatedSum(Prefs::GetInt("Score"), v, std::numeric_limits<int>::min()));
}
int PrefsManager::GetScore() {
    return Prefs::GetInt("Score");
}
void PrefsManager::IncreaseCash(int v) {
    // Starts from GetCash, so a stored -20 counts as 0 and adding 50 gives 50. Spending 150 from
    // 100 ends at 0 with no sign of the shortfall, so the caller has to compare the price with the
    // cash first.
    Prefs::SetInt("Cash", SaturatedSum(GetCash(), v, 0));
}
// No purchase can take the cash below 0; a negative value was written by something else.
int PrefsManager::GetCash() {
    return std::max(0, Prefs::GetInt("Cash"));
}
std::string PrefsManager::GetCashString() {
    return std::to_string(GetCash());
}

bool PrefsManager::SetBool(const std::string& name, bool value) {
    return PrefsBool::SetBool(name, value);
}
bool PrefsManager::GetBool(const std::string& name) {
    return PrefsBool::GetBool(name);
}
bool PrefsManager::GetBool(const std::string& name, bool defaultValue) {
    return PrefsBool::GetBool(name, defaultValue);
}

}  // namespace trackside
