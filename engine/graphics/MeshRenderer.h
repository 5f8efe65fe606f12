#pragma once
// Draws a mesh on its object: one of the built-in shapes, or the mesh of a MeshSource (a mesh
// generator) on the same object. Sizes of the shapes in the object's frame: Box a 1 m cube,
// Sphere 1 m across, Cylinder and Capsule 1 m across and 2 m tall along Y, Cone 1 m across
// and 1 m tall along Y (base at -0.5), Plane 10 m square facing +Y; all centred on the origin.
//
// A static renderer promises that its object does not move: the renderer merges static
// meshes of one material into one draw. Moving one anyway costs a rebuild of the merged
// meshes, nothing worse.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/graphics/Material.h"

namespace trackside::engine {

enum class MeshShape { Box, Cylinder, Sphere, Cone, Plane, Capsule, Generated };

class MeshRenderer final : public Component {
    TRACKSIDE_REFLECTED(MeshRenderer)
  public:
    MeshRenderer();
    ~MeshRenderer() override;
    bool IsEnableable() const override { return true; }

    // This renderer's own copy of its material, made on first use (of the default look when
    // it has none), so that changing it leaves other renderers alone.
    Material& OwnMaterial();

    MeshShape mesh = MeshShape::Box;
    // Empty: the look of a new Material (plain white).
    Ptr<Material> material;
    bool castShadows = true;
    bool isStatic = false;

  private:
    std::unique_ptr<Material> ownMaterial_;
};

}  // namespace trackside::engine
