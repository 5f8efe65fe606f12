#pragma once
// The level hints of one level: while the level on this object is the open one, each hint
// listens on its channel and shows itself through the tutorial maker once.
#include <vector>

#include "engine/Component.h"
#include "game/tutorial/Sequence.h"

namespace trackside {

class TutorialMaker;

class TutorialMakerSequence final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TutorialMakerSequence)
  public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ptr<TutorialMaker> tutorialMaker;
    std::vector<Sequence> tmSeq;

  private:
    bool registered_ = false;
};

}  // namespace trackside
