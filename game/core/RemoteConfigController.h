#pragma once
// Copies remote configuration values into value assets by the assets' names and announces
// their arrival. The newest controller wins and survives scene loads.
#include <vector>

#include "engine/Component.h"
#include "game/core/GameEvent.h"
#include "game/core/ValueAsset.h"

namespace trackside {

class RemoteConfigController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RemoteConfigController)
  public:
    enum class Keys {
        Ads_InGame = 0,
        PriceMultiple,
        LevelClearRewardMultiple,
        RewardedAdMultiple,
        TestAds,
        Ads_AD,
        Ads_UN
    };
    static const char* KeyName(Keys key);

    // The current world's newest controller, if any.
    static RemoteConfigController* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies the remote values to every listed asset, then raises the channel.
    void ApplyRemoteValues();

    std::vector<engine::Ptr<IntValue>> intValuesRC;
    std::vector<engine::Ptr<FloatValue>> floatValuesRC;
    std::vector<engine::Ptr<BoolValue>> boolValuesRC;
    std::vector<engine::Ptr<StringValue>> stringValuesRC;
    engine::Ptr<GameEvent> onRemoteConfigDownload;

  private:
    int listenerHandle_ = 0;
};

}  // namespace trackside
