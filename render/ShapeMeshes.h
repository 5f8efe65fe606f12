#pragma once
// The triangles of the built-in mesh shapes, in the sizes MeshRenderer documents, with normals
// and texture coordinates, every triangle clockwise seen from its front.
#include "engine/graphics/MeshRenderer.h"
#include "spline/MeshData.h"

namespace trackside::render {

// Builds `shape` into `out` (cleared first). Generated builds nothing: it has no shape.
void BuildShape(engine::MeshShape shape, spline::MeshData& out);

}  // namespace trackside::render
