/*
 * Swaps the game's canvases for a presentation canvas and back. ShowDirectorEffect saves the
 * enabled states in statusLastTime and HideDirectorEffect reads them by the same index, so
 * allOtherCanvases must keep its order between the two calls.
 */
#include "game/presentation/DirectorController.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"

namespace trackside {

TRACKSIDE_TYPE(DirectorController, engine::Behaviour) {
    t.Field("thisCanvas", &DirectorController::thisCanvas)
        .Doc("the presentation canvas shown while the effect is on");
    t.Field("allOtherCanvases", &DirectorController::allOtherCanvases)
        .Doc("the game's canvases hidden while the effect is on, then put back");
    t.Method("ShowDirectorEffect", &DirectorController::ShowDirectorEffect);
    t.Method("HideDirectorEffect", &DirectorController::HideDirectorEffect);
}

void DirectorController::Start() {
    if (!thisCanvas)
        engine::Log::Warning("DirectorController on " + GetName() +
                             " has no thisCanvas; no presentation canvas is shown");
    for (std::size_t i = 0; i < allOtherCanvases.size(); ++i) {
        if (!allOtherCanvases[i])
            engine::Log::Warning("DirectorController on " + GetName() + ": allOtherCanvases[" +
                                 std::to_string(i) + "] is empty and is left alone");
    }
}

void DirectorController::ShowDirectorEffect() {
    // Call this once for each hide: a second call in a row would record the canvases as already
    // hidden.
    statusLastTime.clear();
    for (const engine::Ptr<engine::Canvas>& canvas : allOtherCanvases) {
        engine::Canvas* c = canvas.Get();
        // The state is read before the canvas is disabled. A missing canvas still gets an entry,
        // false, so that later indices keep matching the list.
        statusLastTime.push_back(c && c->enabled());
        if (c) c->SetEnabled(false);
    }
    if (engine::Canvas* own = thisCanvas.Get()) own->SetEnabled(true);
}

void DirectorController::HideDirectorEffect() {
    // Only what was recorded is restored: before any presentation (nothing recorded) the game's
    // canvases stay as they are.
    const std::size_t recorded = std::min(statusLastTime.size(), allOtherCanvases.size());
    // A canvas that was off before the effect stays off. With 3 states recorded and 2 canvases
    // left in the list, only indices 0 and 1 are restored.
    for (std::size_t i = 0; i < recorded; ++i) {
        if (engine::Canvas* c = allOtherCanvases[i].Get()) c->SetEnabled(statusLastTime[i]);
    }
    if (engine::Canvas* own = thisCanvas.Get()) own->SetEnabled(false);
}

}  // namespace trackside
