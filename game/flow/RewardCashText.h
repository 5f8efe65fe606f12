#pragma once
#include "engine/Component.h"

namespace trackside {

// Labels a rewarded-ad offer with the amount under "RewardedAdMultiple" (2000 when absent).
class RewardCashText final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RewardCashText)
  public:
    static constexpr int kDefaultReward = 2000;
    void OnEnable() override;
};

}  // namespace trackside
