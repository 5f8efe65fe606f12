#pragma once
// A fading picture carousel for menu and loading screens; it only changes its image's picture
// and colour.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Image;
}

// A picture carousel: each picture fades in, stays a second and fades out, then the next one
// comes, for as long as the object lives.
class SpriteChangeTween final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SpriteChangeTween)
  public:
    void Start() override;
    int Counter() const { return counter; }

    engine::Ptr<engine::Image> image;
    std::vector<std::string> allSprites;  // picture names
    bool randomOrder = false;

  private:
    void ShowCurrent();
    int counter = 0;
};

}  // namespace trackside
