/*
 * Turns advert requests into preference values that the manager polls, so callers never need a
 * pointer to it. SetAdCall raises the matching flag, then notes the place and the on/off state;
 * the reward comes back the same way, through RewardPending and ConsumeReward.
 */
#include "game/ads/WexAdCaller.h"

#include <array>
#include <string>

#include "engine/Prefs.h"
#include "engine/World.h"

namespace trackside {

namespace {

// Raising a flag again before it is taken changes nothing: both requests are served as one.
void Raise(const char* flag) {
    engine::Prefs::SetInt(flag, 1);
}

// The formatted keys, built once: the reward poll reads them every frame.
template <size_t N>
std::array<std::string, N> Keys(const char* prefix) {
    // N must equal the number of AdType values, as the callers index the result by type. With 5,
    // index 1 gives "AdCall_Reward" and index 4 "AdCall_MREC".
    std::array<std::string, N> keys;
    for (size_t i = 0; i < N; ++i)
        keys[i] = prefix + std::string(AdTypeName(static_cast<AdType>(i)));
    return keys;
}

const std::string& AdCallKey(AdType type) {
    static const auto keys = Keys<5>("AdCall_");
    return keys[static_cast<size_t>(type)];
}

const std::string& AdCompleteCallKey(AdType type) {
    static const auto keys = Keys<5>("AdCompleteCall_");
    return keys[static_cast<size_t>(type)];
}

// Null means the place has no interstitial: SetAdCall then raises no flag but still stores the
// place and state.
const char* InterstitialFlag(AdLocation location) {
    switch (location) {
        case AdLocation::MainMenu:
        case AdLocation::LevelClear:
            return "LvlCompleteAdCallDB";
        case AdLocation::LevelPause:
            return "PauseAdCallDB";
        case AdLocation::LevelFail:
            return "LvlFailedAdCallDB";
        default:
            return nullptr;
    }
}

}  // namespace

AdLocation WexAdCaller::lastAdLocation() {
    const engine::World* world = engine::World::TryCurrent();
    const AdCallMemory* memory = world ? world->FindService<AdCallMemory>() : nullptr;
    return memory ? memory->lastAdLocation : AdLocation::MainMenu;
}

// For the three banner kinds onOrNot picks the show or hide flag; interstitial and reward requests
// have only one flag.
void WexAdCaller::SetAdCall(AdType adType, AdLocation adLocation, bool onOrNot) {
    switch (adType) {
        case AdType::Interstitial:
            if (const char* flag = InterstitialFlag(adLocation)) Raise(flag);
            break;
        case AdType::Reward:
            Raise("RewardAdCallDB");
            break;
        case AdType::Banner:
            Raise(onOrNot ? "BannerAdCallDBShow" : "BannerAdCallDBHide");
            break;
        case AdType::SmartBanner:
            Raise(onOrNot ? "SmartBannerAdCallDBShow" : "SmartBannerAdCallDBHide");
            break;
        case AdType::MREC:
            Raise(onOrNot ? "MRECAdCallDBShow" : "MRECAdCallDBHide");
            break;
    }
    if (engine::World* world = engine::World::TryCurrent();
        world && adLocation != AdLocation::CloseAd)
        world->Service<AdCallMemory>().lastAdLocation = adLocation;
    engine::Prefs::SetString(ADLOCATIONKEY, AdLocationName(adLocation));
    engine::Prefs::SetInt(AdCallKey(adType), onOrNot ? 1 : 0);
}

bool WexAdCaller::GetAdCall(AdType adType) {
    return engine::Prefs::GetInt(AdCallKey(adType)) == 1;
}

void WexAdCaller::SetAdCompleteCall(AdType adType, bool onOrNot) {
    engine::Prefs::SetInt(AdCompleteCallKey(adType), onOrNot ? 1 : 0);
}

bool WexAdCaller::GetAdCompleteCall(AdType adType) {
    return engine::Prefs::GetInt(AdCompleteCallKey(adType)) == 1;
}

void WexAdCaller::ShowHideMREC(bool on) {
    SetAdCall(AdType::MREC, AdLocation::MREC, on);
}
void WexAdCaller::ShowHideBanner(bool on) {
    SetAdCall(AdType::Banner, AdLocation::Banner, on);
}
void WexAdCaller::ShowHideSmartBanner(bool on) {
    SetAdCall(AdType::SmartBanner, AdLocation::SmartBanner, on);
}
void WexAdCaller::RegenerateBannerAd() {
    Raise("BannerAdRegenerate");
}

bool WexAdCaller::RewardPending() {
    return GetAdCompleteCall(AdType::Reward) || engine::Prefs::GetInt("RewardWacthed") == 1;
}

// Clears both marks, since either one alone keeps RewardPending true and the reward could be
// collected twice.
void WexAdCaller::ConsumeReward() {
    engine::Prefs::SetInt("RewardWacthed", 0);
    SetAdCompleteCall(AdType::Reward, false);
}

}  // namespace trackside
