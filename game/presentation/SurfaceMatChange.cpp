/*
 * Hands a chosen material to a chosen mesh renderer when a scene callback asks for it. The
 * renderer reference is resolved on each call; if it yields nothing, the object's name is logged
 * and no material is set.
 */
#include "game/presentation/SurfaceMatChange.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/graphics/MeshRenderer.h"

namespace trackside {

TRACKSIDE_TYPE(SurfaceMatChange, engine::Behaviour) {
    t.Field("material", &SurfaceMatChange::material).Doc("the material given to mesh").Required();
    t.Field("mesh", &SurfaceMatChange::mesh).Doc("the renderer whose material changes").Required();
    t.Method("ChangeMaterialOfSurface", &SurfaceMatChange::ChangeMaterialOfSurface);
}

void SurfaceMatChange::ChangeMaterialOfSurface() {
    if (auto* renderer = mesh.Get())
        renderer->material = material;
    else
        engine::Log::Info("SurfaceMatChange: no mesh renderer on " + gameObject().GetName());
}

}  // namespace trackside
