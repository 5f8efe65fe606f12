#pragma once
// A picture in the object's rectangle. A filled image shows only fillAmount (0..1) of itself:
// from the left (Horizontal), from the bottom (Vertical) or clockwise from the top (Radial).
#include <string>

#include "engine/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace trackside::engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image final : public Graphic {
    TRACKSIDE_REFLECTED(Image)
  public:
    std::string sprite;  // the picture's name; empty draws the plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not-a-number counts as 0.
    void SetFillAmount(float amount);

  private:
    void ClampLoaded() { SetFillAmount(fillAmount_); }
    float fillAmount_ = 1.0f;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::ImageType, "Simple", "Filled")
TRACKSIDE_ENUM(trackside::engine::FillMethod, "Horizontal", "Vertical", "Radial")
