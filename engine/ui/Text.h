#pragma once
// A text label drawn in the object's rectangle. With richText, tags such as <b> and
// <color=#ff0000> style the text and are not shown.
#include <string>

#include "engine/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace trackside::engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
    TRACKSIDE_REFLECTED(Text)
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight",
               "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
               "LowerRight")
