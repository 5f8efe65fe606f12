#pragma once
// One level's button in the menu: locked, open or completed as the stored progress says, and
// the way into the level (through its tutorial first when one is due) when pressed.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LevelButtonSO;
class MainMenuScript;

class LevelButton final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LevelButton)
  public:
    void Awake() override;
    void OnEnable() override;

    void UpdateLocks();
    void LevelClicked();
    // As the stored progress says; false without a level.
    bool IsOpen() const;
    bool IsCompleted() const;

    engine::Ptr<LevelButtonSO> theLevel;
    engine::Ptr<MainMenuScript> _menuScript;
    engine::Ptr<engine::Image> tickImage;
    engine::Ptr<engine::Button> theButton;
    engine::Ptr<engine::Image> lockImage;
    // Shows "Best m:ss" once the career level has a best time; its own text until then.
    engine::Ptr<engine::Text> bestTimeText;
};

}  // namespace trackside
