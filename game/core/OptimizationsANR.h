#pragma once
// Sorts the device into tiers by its memory once per installation, and lowers a scene's cost
// on a weak device (or raises shadow quality on a strong one).
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "tween/TweenAnimation.h"

namespace trackside {

class OptimizationsANR final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OptimizationsANR)
  public:
    // Measured on first query and stored; later runs read the stored answer.
    static bool IsLowEnd();
    static bool IsHighEnd();

    void Start() override;
    void DestroyAllObjects() {}

    std::vector<engine::Ptr<tween::TweenAnimation>> allAnimations;
    std::vector<engine::Ptr<engine::AudioSource>> audioSources;
    std::vector<engine::Ptr<engine::GameObject>> toDestroy;
    std::vector<engine::Ptr<engine::GameObject>> disableInLowEnd;
    bool testingEditor = false;
    int dontDestroyLayer = 0;
};

}  // namespace trackside
