#pragma once
// The tutorial scene's controller: opens the tutorial that was asked for before the scene was
// loaded (the stored "RequiredTutorial"), closes the others, and loads the game scene when the
// tutorial ends or is skipped.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/tutorial/TutorialType.h"

namespace trackside {

class TutorialElement;

class TutorialController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TutorialController)
  public:
    // The tutorial the scene is to show; Train when none was ever asked for.
    static TutorialType GetRequiredTut();
    // Marks the tutorial as asked for and makes it the one the tutorial scene shows.
    static void SetRequiredTut(TutorialType number);
    // True once the tutorial was asked for, whether or not the player finished it.
    static bool HasTutBeenPlayed(TutorialType number);

    void Awake() override;
    void StartTutorial(TutorialType num);
    // Shows the loading panel and loads the game scene.
    void SkipTutorial();

    std::vector<engine::Ptr<TutorialElement>> allTutorials;
    engine::Ptr<engine::GameObject> loadingPanel;
};

}  // namespace trackside
