/*
 * Runs a picture carousel as a chain of tween sequences. Start picks the first index, and
 * ShowCurrent shows that picture and builds its fades; when they complete, a callback advances
 * counter and calls ShowCurrent again.
 */
#include "game/presentation/SpriteChangeTween.h"

#include <random>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(SpriteChangeTween, engine::Behaviour) {
    t.Field("image", &SpriteChangeTween::image).Doc("the image that shows the pictures").Required();
    t.Field("allSprites", &SpriteChangeTween::allSprites)
        .Doc("picture names shown in turn, each faded in and out over 3 s");
    t.Field("randomOrder", &SpriteChangeTween::randomOrder)
        .Doc("start at a random picture (never the last)");
}

void SpriteChangeTween::Start() {
    if (!image || allSprites.empty()) {
        engine::Log::Info("SpriteChangeTween: needs an image and pictures on " +
                          gameObject().GetName());
        return;
    }
    // The last picture is never the random first one; with a single picture that leaves 0.
    const int last = static_cast<int>(allSprites.size()) - 1;
    // With 5 pictures, last is 4 and the draw gives 0 to 3. With one picture the range would be 0
    // to -1, which the distribution does not allow.
    if (randomOrder && last > 0)
        counter = std::uniform_int_distribution<int>(0, last - 1)(world().Random());
    ShowCurrent();
}

void SpriteChangeTween::ShowCurrent() {
    // Both callers have checked image and the list before coming here.
    engine::Image& shown = *image;
    shown.sprite = allSprites[static_cast<size_t>(counter)];
    auto fade = [&shown](float alpha) {
        auto h = tween::Tweens().To([&shown] { return shown.color.a; },
                                    [&shown](float a) { shown.color.a = a; }, alpha, 1.0f);
        return tween::Target(h, shown);
    };
    // 1 s in, 1 s held and 1 s out make the 3 s cycle.
    auto cycle = tween::Tweens().Sequence();
    cycle.Append(fade(1.0f)).AppendInterval(1.0f).Append(fade(0.0f));
    // On this behaviour: the next picture is chosen here.
    tween::Target(cycle, *this);
    cycle.OnComplete([this] {
        counter = counter + 1 >= static_cast<int>(allSprites.size()) ? 0 : counter + 1;
        // The image or the pictures may have gone during the cycle; the carousel then ends.
        if (image && !allSprites.empty()) ShowCurrent();
    });
}

}  // namespace trackside
