#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Canvas, Component) {
    t.Field("sortingOrder", &Canvas::sortingOrder);
}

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
    return scaler ? scaler->ScaleFor(world().device().screen) : 1.0f;
}

Rect Canvas::rect() const {
    const glm::vec2 size = glm::vec2(world().device().screen) / scaleFactor();
    return {-size * 0.5f, size * 0.5f};
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const glm::ivec2 screen = world().device().screen;
    const float scale = scaleFactor();
    Transform& t = transform();
    const glm::vec3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    if (t.position() != centre) t.SetPosition(centre);
    if (t.localScale() != glm::vec3(scale, scale, 1.0f)) t.SetLocalScale({scale, scale, 1.0f});
    RectTransform::LayoutChildren(t, rect());
}

}  // namespace trackside::engine
