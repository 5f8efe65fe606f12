#pragma once
// The tutorial scene's controller: opens the tutorial that was asked for before the scene was
// loaded (the stored "RequiredTutorial"), closes the others, and loads the game scene when the
// tutorial ends or is skipped. The player can pause the lesson (its pause button or Escape) and
// skip it, which ends it as finishing it would.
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
    // Escape pauses the lesson, and resumes it while paused.
    void Update() override;
    void StartTutorial(TutorialType num);
    // Shows the loading panel and loads the game scene.
    void SkipTutorial();
    // Stops game time and shows the pause panel; ResumeTutorial undoes both.
    void PauseTutorial();
    void ResumeTutorial();
    // Ends the open tutorial as finishing it would (its end callbacks, then the game scene).
    void SkipCurrentTutorial();

    std::vector<engine::Ptr<TutorialElement>> allTutorials;
    engine::Ptr<engine::GameObject> loadingPanel;
    engine::Ptr<engine::GameObject> pausePanel;

  private:
    engine::Ptr<TutorialElement> openTutorial_;
    bool paused_ = false;
    bool leaving_ = false;
};

}  // namespace trackside
