/*
 * Registers the renderer's fields and shape names, and gives a renderer its private material on
 * demand.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/Reflect.h"

TRACKSIDE_ENUM(trackside::engine::MeshShape, "Box", "Cylinder", "Sphere", "Cone", "Plane",
               "Capsule", "Generated")

namespace trackside::engine {

TRACKSIDE_TYPE(MeshRenderer, Component) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("material", &MeshRenderer::material);
    t.Field("castShadows", &MeshRenderer::castShadows);
    t.Field("isStatic", &MeshRenderer::isStatic);
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

Material& MeshRenderer::OwnMaterial() {
    // Having a copy is not enough: if material was pointed elsewhere since, a new copy is taken
    // from that one.
    if (ownMaterial_ && material == ownMaterial_.get()) return *ownMaterial_;
    auto copy = std::make_unique<Material>();
    if (const Material* shared = material.Get()) {
        copy->CopyFrom(*shared);
        copy->SetName(shared->GetName() + " (Instance)");
    }
    // Frees any earlier copy, so references from previous calls end here; the new look is already
    // complete.
    ownMaterial_ = std::move(copy);
    material = ownMaterial_.get();
    return *ownMaterial_;
}

}  // namespace trackside::engine
