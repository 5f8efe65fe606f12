/*
 * Fits root canvases to the screen. AreaOf picks the pixels to cover, scaleFactor and rect derive
 * the canvas units from them, and Refresh writes centre and scale before laying out the children.
 * Nothing is cached, so a changed screen shows at the next Refresh.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Canvas, Component) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("keepClearOfReserved", &Canvas::keepClearOfReserved);
}

namespace {
// The screen pixels a root canvas covers: its lowest row and its size.
struct Area {
    float bottom;
    glm::vec2 size;
};
Area AreaOf(const Canvas& canvas, const DeviceInfo& device) {
    const glm::vec2 screen(device.screen);
    if (!canvas.keepClearOfReserved) return {0.0f, screen};
    const float top = std::clamp(static_cast<float>(device.reservedTop), 0.0f, screen.y);
    // The bottom strip gets at most what the top one leaves, so the height cannot go negative:
    // strips of 700 and 500 on a screen 1000 high become 700 and 300.
    const float bottom =
        std::clamp(static_cast<float>(device.reservedBottom), 0.0f, screen.y - top);
    return {bottom, {screen.x, screen.y - top - bottom}};
}
}  // namespace

void Canvas::OnEnable() {
    world().Service<EventSystem>().AddCanvas(*this);
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* events = world().FindService<EventSystem>()) events->RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(glm::ivec2(AreaOf(*this, world().device()).size)) : 1.0f;
}

Rect Canvas::rect() const {
    // Pixels to units: 1920x1080 at scale 2 gives 960x540.
    const glm::vec2 size = AreaOf(*this, world().device()).size / scaleFactor();
    return {-size * 0.5f, size * 0.5f};
}

void Canvas::Refresh() {
    // A nested canvas is placed by the layout of its root.
    if (!isRootCanvas()) return;
    const Area area = AreaOf(*this, world().device());
    const float scale = scaleFactor();
    Transform& t = transform();
    // With 1000 rows, 100 reserved below and 50 above, the centre is at 100 + 425 = 525.
    const glm::vec3 centre(area.size.x * 0.5f, area.bottom + area.size.y * 0.5f, 0.0f);
    if (t.position() != centre) t.SetPosition(centre);
    if (t.localScale() != glm::vec3(scale, scale, 1.0f)) t.SetLocalScale({scale, scale, 1.0f});
    RectTransform::LayoutChildren(t, rect());
}

}  // namespace trackside::engine
