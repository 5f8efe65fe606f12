#pragma once
// Internal: a typewriter that reveals a text character by character, from empty to whole.
#include <functional>
#include <string>

#include "tween/FractionTween.h"
#include "tween/RichTextReveal.h"

namespace trackside::tween {

class TextTween final : public FractionTween {
  public:
    using Setter = std::function<void(const std::string&)>;

    TextTween(Setter set, std::string text, float duration, bool richText);

  protected:
    void Begin() override {}
    void Apply(float eased) override;

  private:
    Setter set_;
    RichTextReveal reveal_;
    std::string shown_;
    int shownCount_ = -1;
};

}  // namespace trackside::tween
