/*
 * Binds the camera's fields to their scene-file names and looks up the main camera in the current
 * world, giving null when there is no world or no match.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Camera, Component) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("renderingPath", &Camera::renderingPath);
    t.Field("rect", &Camera::rect);
    t.Field("depth", &Camera::depth);
}

Camera* Camera::main() {
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    // A disabled camera with the tag is passed over, so a later one can be chosen.
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace trackside::engine
