#pragma once
// The amount a rewarded advert pays, shown on its offer; it reads the stored amount (remote
// configuration may change it) and never pays anything itself.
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
