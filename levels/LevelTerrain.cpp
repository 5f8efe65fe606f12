/*
 * Samples a height function on a regular grid over a rectangle and turns the samples into one
 * triangle mesh. Awake builds everything from a temporary Relief that copies the fields, so later
 * edits to them show only once Awake runs again. Both of its exits raise version_, since even the
 * early one has changed the mesh, by emptying it.
 */
#include "levels/LevelTerrain.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside::levels {

TRACKSIDE_TYPE(LevelTerrain, engine::Component) {
    t.Field("area", &LevelTerrain::area).Doc("x0, z0, x1, z1: the ground's extent, world m");
    t.Field("cellSize", &LevelTerrain::cellSize).Doc("grid spacing, m").Range(0.5, 100);
    t.Field("hills", &LevelTerrain::hills).Doc("round hills");
    t.Field("corridors", &LevelTerrain::corridors)
        .Doc("lines the ground meets at their height: the track and the roads");
    t.Field("shoulder", &LevelTerrain::shoulder)
        .Doc("how far the ground takes to blend from a corridor into the hills, m")
        .Range(0.1, 1000);
}

void LevelTerrain::Awake() {
    Relief relief;
    relief.hills = hills;
    relief.corridors = corridors;
    relief.shoulder = shoulder;
    // In area, z holds x1 and w holds z1. A width of 10 m at cellSize 4 gives ceil(2.5) + 1 = 4
    // vertices, and sx becomes 10 / 3, so the last column lands on the area's edge.
    const float width = area.z - area.x, depth = area.w - area.y;
    const int nx = static_cast<int>(std::ceil(width / cellSize)) + 1;
    const int nz = static_cast<int>(std::ceil(depth / cellSize)) + 1;
    mesh_.Clear();
    // The sign tests come first, so a negative count is not cast to an unsigned size. Past them nx
    // and nz are at least 2, which the divisions by nx - 1 and nz - 1 need.
    if (width <= 0.0f || depth <= 0.0f ||
        static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz) >
            spline::kMaxGeneratedVertices) {
        engine::Log::Warning("LevelTerrain on " + GetName() +
                             ": the area is empty or too fine for one mesh; no ground is drawn");
        ++version_;
        return;
    }
    const float sx = width / static_cast<float>(nx - 1), sz = depth / static_cast<float>(nz - 1);
    std::vector<float> heights(static_cast<std::size_t>(nx) * nz);
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i)
            heights[static_cast<std::size_t>(j) * nx + i] =
                relief.Height(area.x + i * sx, area.y + j * sz);
    // Clamping repeats the border sample, so the slopes below can ask for neighbours outside the
    // grid.
    auto h = [&](int i, int j) {
        i = std::clamp(i, 0, nx - 1);
        j = std::clamp(j, 0, nz - 1);
        return heights[static_cast<std::size_t>(j) * nx + i];
    };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const float x = area.x + i * sx, z = area.y + j * sz;
            mesh_.positions.emplace_back(x, h(i, j), z);
            const glm::vec3 n((h(i - 1, j) - h(i + 1, j)) / (2.0f * sx), 1.0f,
                              (h(i, j - 1) - h(i, j + 1)) / (2.0f * sz));
            mesh_.normals.push_back(glm::normalize(n));
            mesh_.uvs.emplace_back(x / 10.0f, z / 10.0f);
        }
    for (int j = 0; j + 1 < nz; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            // With nx = 51, the cell i = 0, j = 1 has a = 51, b = 52, c = 102 and d = 103; its two
            // triangles share the diagonal from a to d.
            const auto a = static_cast<std::uint32_t>(j * nx + i);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(nx), d = c + 1;
            // Clockwise seen from above (+Y), with X right and Z forward.
            mesh_.indices.insert(mesh_.indices.end(), {a, c, d, a, d, b});
        }
    ++version_;
}

engine::MeshView LevelTerrain::RenderMesh() {
    return engine::MeshView{mesh_.positions, mesh_.normals, mesh_.uvs, mesh_.indices, true};
}

}  // namespace trackside::levels
