/*
 * Merges still renderers into world-space batches and keeps them until a hash of the inputs
 * changes. Update compares that hash and, on a difference, runs Rebuild: Append gathers each mesh
 * into shared vertex and triangle arrays, then Assign gives the new triangles their square. The
 * triangles are sorted so that those of one batch lie side by side, and each run is uploaded in
 * full detail and again simplified. Assign has to come after Append and before the sort, because
 * it settles two of the sort keys.
 */
#include "render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/MeshLibrary.h"
#include "render/MeshSimplifier.h"

namespace trackside::render {

namespace {

// The result depends on the order of the calls, so the same renderers listed in another order give
// another signature and a new merge.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t Bits(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Static meshes are merged per material and per square of ground this wide, so that the
// squares out of view (or out of the shadow's reach) are skipped whole.
constexpr float kCellSize = 48.0f;
// Meshes larger than a square are cut into squares this wide: each piece is a draw, and the
// ground is in view far and wide.
constexpr float kCutSize = 96.0f;

// Rounds down rather than toward zero, so that squares on both sides of an axis stay apart. The
// lowest bit tells the two grids apart: at size 48 the point x = -10, z = 50 lies in column -1,
// row 1 and gets (-1000003 + 1) * 2 = -2000004, while keys of the 96 grid are odd.
std::int64_t CellAt(glm::vec3 p, float size) {
    const auto x = static_cast<std::int64_t>(std::floor(p.x / size));
    const auto z = static_cast<std::int64_t>(std::floor(p.z / size));
    return (x * 1000003 + z) * 2 + (size == kCellSize ? 0 : 1);
}

}  // namespace

std::uint64_t StaticBatches::Signature(const std::vector<engine::MeshRenderer*>& statics) {
    std::uint64_t h = statics.size();
    for (const engine::MeshRenderer* r : statics) {
        h = Mix(h, Bits(r));
        h = Mix(h, r->transform().Version());
        // Only the material's address counts: a change inside the same material causes no new
        // merge, as the batch refers to the material itself.
        h = Mix(h, Bits(r->material.Get()));
        h = Mix(h, static_cast<std::uint64_t>(r->mesh) * 2 + (r->castShadows ? 1 : 0));
        if (r->mesh == engine::MeshShape::Generated) {
            engine::MeshSource* sources[MeshLibrary::kMaxSources];
            const engine::Component* owners[MeshLibrary::kMaxSources];
            const int count = MeshLibrary::SourcesOf(*r, sources, owners);
            h = Mix(h, static_cast<std::uint64_t>(count));
            // A generated mesh can change while its renderer stays the same, so its sources are
            // hashed by owner and mesh version.
            for (int i = 0; i < count; ++i) {
                h = Mix(h, Bits(owners[i]));
                h = Mix(h, sources[i]->MeshVersion());
            }
        }
    }
    return h;
}

void StaticBatches::Update(const std::vector<engine::MeshRenderer*>& statics, MeshLibrary& meshes) {
    const std::uint64_t signature = Signature(statics);
    // The signature of an empty list is 0, which is also the initial signature_, so built_ is what
    // makes the first call merge.
    if (built_ && signature == signature_) return;
    built_ = true;
    signature_ = signature;
    ++rebuilds_;
    Rebuild(statics, meshes);
}

void StaticBatches::Append(const engine::MeshRenderer& r, const std::vector<Vertex>& mesh,
                           std::span<const std::uint32_t> indices, const glm::mat4& model,
                           float farDetail) {
    // Must run before the vertices are added below: the new size is the old vertex count plus this
    // mesh's.
    farDetail_.resize(vertices_.size() + mesh.size(), farDetail);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Indices left over after the last full triangle are dropped: 7 indices give 2 triangles.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        triangles_.push_back({&r,
                              r.castShadows,
                              0,
                              {base + indices[t], base + indices[t + 1], base + indices[t + 2]}});
    // The inverse transpose keeps normals perpendicular to their surface when the model scales its
    // axes unequally; their length changes, hence the division below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    for (const Vertex& v : mesh) {
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        // Merged meshes stand still: their turning parts stay as built.
        vertices_.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                             len > 0.0f ? n / len : n, v.uv, v.color, glm::vec4(0.0f)});
    }
}

// A mesh that fits in a square goes whole to the square of its centre, a larger one is cut by
// its triangles; one over kMaxCasterRadius casts no shadow.
void StaticBatches::Assign(std::uint32_t firstVertex, size_t firstTriangle) {
    // A renderer that added no vertices has no first vertex to start the box from.
    if (firstVertex == vertices_.size()) return;
    glm::vec3 lo = vertices_[firstVertex].position, hi = lo;
    for (size_t v = firstVertex; v < vertices_.size(); ++v) {
        lo = glm::min(lo, vertices_[v].position);
        hi = glm::max(hi, vertices_[v].position);
    }
    // Half the diagonal of the world-space box. A flat mesh of 60 by 80 gives 50, so it is cut and
    // casts no shadow; one with 45 stays whole but casts none either.
    const float radius = 0.5f * glm::length(hi - lo);
    const std::int64_t whole = CellAt(0.5f * (lo + hi), kCellSize);
    for (size_t t = firstTriangle; t < triangles_.size(); ++t) {
        Triangle& tri = triangles_[t];
        if (radius <= kCellSize) {
            tri.cell = whole;
            continue;
        }
        // The triangle's centre decides, and triangles are not split, so a piece may reach over
        // the edge of its square.
        tri.cell = CellAt((vertices_[tri.corners[0]].position + vertices_[tri.corners[1]].position +
                           vertices_[tri.corners[2]].position) /
                              3.0f,
                          kCutSize);
    }
    if (radius > kMaxCasterRadius)
        for (size_t t = firstTriangle; t < triangles_.size(); ++t)
            triangles_[t].castShadows = false;
}

void StaticBatches::Rebuild(const std::vector<engine::MeshRenderer*>& statics,
                            MeshLibrary& meshes) {
    vertices_.clear();
    triangles_.clear();
    farDetail_.clear();
    for (engine::MeshRenderer* r : statics) {
        const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
        const size_t firstTriangle = triangles_.size();
        const glm::mat4 model = r->transform().localToWorldMatrix();
        if (r->mesh != engine::MeshShape::Generated) {
            const spline::MeshData& data = meshes.ShapeData(r->mesh);
            meshVertices_.resize(data.positions.size());
            for (size_t v = 0; v < data.positions.size(); ++v)
                meshVertices_[v] = {data.positions[v], data.normals[v], data.uvs[v]};
            // Built-in shapes may lose no detail far away, hence the 0.
            Append(*r, meshVertices_, data.indices, model, 0.0f);
            Assign(firstVertex, firstTriangle);
            continue;
        }
        engine::MeshSource* sources[MeshLibrary::kMaxSources];
        const engine::Component* owners[MeshLibrary::kMaxSources];
        const int count = MeshLibrary::SourcesOf(*r, sources, owners);
        if (count == 0)
            meshes.WarnOnce(*r, "its mesh is Generated but no mesh generator is on the object");
        for (int i = 0; i < count; ++i) {
            const engine::MeshView view = sources[i]->RenderMesh();
            std::string problem;
            // A broken source is skipped before anything of it is appended; the renderer's other
            // sources are still merged.
            if (!ToVertices(view, meshVertices_, problem)) {
                meshes.WarnOnce(*r, "its generated mesh is broken: " + problem);
                continue;
            }
            Append(*r, meshVertices_, view.indices, view.worldSpace ? glm::mat4(1.0f) : model,
                   sources[i]->FarDetail());
        }
        // Called once for all sources together, so that their common box decides on whole or cut.
        Assign(firstVertex, firstTriangle);
    }

    // These three keys define a batch. std::less gives a reliable order even for pointers to
    // unrelated objects, which a plain < does not promise.
    const auto order = [](const Triangle& a, const Triangle& b) {
        const auto* ma = a.renderer->material.Get();
        const auto* mb = b.renderer->material.Get();
        if (ma != mb) return std::less<>()(ma, mb);
        if (a.castShadows != b.castShadows) return a.castShadows < b.castShadows;
        return a.cell < b.cell;
    };
    std::stable_sort(triangles_.begin(), triangles_.end(), order);

    // A vertex that triangles of two squares share stays where it is in the far meshes.
    std::vector<std::int64_t> cellOf(vertices_.size());
    border_.assign(vertices_.size(), false);
    std::vector<bool> seen(vertices_.size(), false);
    for (const Triangle& t : triangles_)
        for (std::uint32_t corner : t.corners) {
            // The first triangle to use a vertex records its square, and a later one from another
            // square marks it as border. Each renderer has its own vertices, so this happens only
            // within cut meshes.
            if (!seen[corner]) {
                seen[corner] = true;
                cellOf[corner] = t.cell;
            } else if (cellOf[corner] != t.cell) {
                border_[corner] = true;
            }
        }

    // Each batch gets its own copy of the vertices its triangles use.
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> local(vertices_.size(), kUnused);
    std::vector<Vertex> batchVertices;
    std::vector<std::uint32_t> batchIndices;
    std::vector<float> batchDetail;
    std::vector<Vertex> farVertices;
    std::vector<std::uint32_t> farIndices;
    size_t used = 0;
    for (size_t start = 0; start < triangles_.size();) {
        size_t end = start;
        batchVertices.clear();
        batchIndices.clear();
        // In sorted order, "not before" means equal keys. The first triangle equals itself, so
        // each run holds at least one and the loop advances.
        for (; end < triangles_.size() && !order(triangles_[start], triangles_[end]); ++end)
            for (std::uint32_t corner : triangles_[end].corners) {
                if (local[corner] == kUnused) {
                    local[corner] = static_cast<std::uint32_t>(batchVertices.size());
                    batchVertices.push_back(vertices_[corner]);
                }
                batchIndices.push_back(local[corner]);
            }
        // Batches of the previous merge are refilled in place; new ones are added only when those
        // run out.
        if (used == batches_.size()) batches_.emplace_back();
        Batch& b = batches_[used++];
        const engine::MeshRenderer& first = *triangles_[start].renderer;
        b.material = first.material;
        b.hasMaterial = first.material.Get() != nullptr;
        b.castShadows = triangles_[start].castShadows;
        b.mesh.Upload(batchVertices, batchIndices);
        // Values of the previous batch may remain here, but each vertex of this batch belongs to
        // one of its triangles and is overwritten below.
        batchDetail.resize(batchVertices.size());
        for (size_t t = start; t < end; ++t)
            for (std::uint32_t corner : triangles_[t].corners)
                batchDetail[local[corner]] = border_[corner] ? 0.0f : farDetail_[corner];
        MeshSimplifier::Simplify(batchVertices, batchIndices, batchDetail, farVertices, farIndices);
        b.far.Upload(farVertices, farIndices);
        // Border vertices turn up again in another batch and need a fresh index there. Resetting
        // only the entries used avoids clearing the whole table per batch.
        for (size_t t = start; t < end; ++t)
            for (std::uint32_t corner : triangles_[t].corners) local[corner] = kUnused;
        start = end;
    }
    // Drops the batches left over when this merge made fewer than the last.
    batches_.resize(used);
    vertices_ = {};
    // The triangles hold bare renderer pointers, which are needed only during the merge.
    triangles_ = {};
    farDetail_ = {};
    border_ = {};
}

}  // namespace trackside::render
