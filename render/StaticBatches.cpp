#include "render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/MeshLibrary.h"

namespace trackside::render {

namespace {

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
// Merged into one batch that spans everything: meshes larger than a square.
constexpr std::int64_t kWholeCell = std::numeric_limits<std::int64_t>::min();

bool BatchOrder(const StaticBatches::Keyed& a, const StaticBatches::Keyed& b) {
    const auto* ma = a.renderer->material.Get();
    const auto* mb = b.renderer->material.Get();
    if (ma != mb) return std::less<>()(ma, mb);
    if (a.renderer->castShadows != b.renderer->castShadows)
        return a.renderer->castShadows < b.renderer->castShadows;
    return a.cell < b.cell;
}

float MaxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

std::int64_t CellOf(glm::vec3 centre, float radius) {
    if (radius > kCellSize) return kWholeCell;
    const auto x = static_cast<std::int64_t>(std::floor(centre.x / kCellSize));
    const auto z = static_cast<std::int64_t>(std::floor(centre.z / kCellSize));
    return x * 1000003 + z;
}

// The square a static renderer's mesh belongs to, from where its mesh lies in the world.
std::int64_t CellOf(const engine::MeshRenderer& r, const MeshLibrary& meshes) {
    const glm::mat4 model = r.transform().localToWorldMatrix();
    if (r.mesh != engine::MeshShape::Generated) {
        const spline::MeshData& data = meshes.ShapeData(r.mesh);
        glm::vec3 lo(0.0f), hi(0.0f);
        for (const glm::vec3& p : data.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return CellOf(glm::vec3(model * glm::vec4(0.5f * (lo + hi), 1.0f)),
                      0.5f * glm::length(hi - lo) * MaxScale(model));
    }
    engine::MeshSource* sources[MeshLibrary::kMaxSources];
    const engine::Component* owners[MeshLibrary::kMaxSources];
    const int count = MeshLibrary::SourcesOf(r, sources, owners);
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (int i = 0; i < count; ++i) {
        const engine::MeshView view = sources[i]->RenderMesh();
        for (const glm::vec3& local : view.positions) {
            const glm::vec3 p = view.worldSpace ? local : glm::vec3(model * glm::vec4(local, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (!(lo.x <= hi.x)) return kWholeCell;
    return CellOf(0.5f * (lo + hi), 0.5f * glm::length(hi - lo));
}

}  // namespace

std::uint64_t StaticBatches::Signature(const std::vector<engine::MeshRenderer*>& statics) {
    std::uint64_t h = statics.size();
    for (const engine::MeshRenderer* r : statics) {
        h = Mix(h, Bits(r));
        h = Mix(h, r->transform().Version());
        h = Mix(h, Bits(r->material.Get()));
        h = Mix(h, static_cast<std::uint64_t>(r->mesh) * 2 + (r->castShadows ? 1 : 0));
        if (r->mesh == engine::MeshShape::Generated) {
            engine::MeshSource* sources[MeshLibrary::kMaxSources];
            const engine::Component* owners[MeshLibrary::kMaxSources];
            const int count = MeshLibrary::SourcesOf(*r, sources, owners);
            h = Mix(h, static_cast<std::uint64_t>(count));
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
    if (built_ && signature == signature_) return;
    built_ = true;
    signature_ = signature;
    ++rebuilds_;
    Rebuild(statics, meshes);
}

void StaticBatches::Append(const std::vector<Vertex>& mesh, std::span<const std::uint32_t> indices,
                           const glm::mat4& model) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i : indices) indices_.push_back(base + i);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    for (const Vertex& v : mesh) {
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        // Merged meshes stand still: their turning parts stay as built.
        vertices_.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                             len > 0.0f ? n / len : n, v.uv, v.color, glm::vec4(0.0f)});
    }
}

void StaticBatches::Rebuild(const std::vector<engine::MeshRenderer*>& statics,
                            MeshLibrary& meshes) {
    sorted_.clear();
    for (engine::MeshRenderer* r : statics) sorted_.push_back({r, CellOf(*r, meshes)});
    std::sort(sorted_.begin(), sorted_.end(), BatchOrder);
    size_t used = 0;
    for (size_t start = 0; start < sorted_.size();) {
        size_t end = start;
        vertices_.clear();
        indices_.clear();
        for (; end < sorted_.size() && !BatchOrder(sorted_[start], sorted_[end]); ++end) {
            const engine::MeshRenderer& r = *sorted_[end].renderer;
            const glm::mat4 model = r.transform().localToWorldMatrix();
            if (r.mesh != engine::MeshShape::Generated) {
                const spline::MeshData& data = meshes.ShapeData(r.mesh);
                meshVertices_.resize(data.positions.size());
                for (size_t v = 0; v < data.positions.size(); ++v)
                    meshVertices_[v] = {data.positions[v], data.normals[v], data.uvs[v]};
                Append(meshVertices_, data.indices, model);
                continue;
            }
            engine::MeshSource* sources[MeshLibrary::kMaxSources];
            const engine::Component* owners[MeshLibrary::kMaxSources];
            const int count = MeshLibrary::SourcesOf(r, sources, owners);
            if (count == 0)
                meshes.WarnOnce(r, "its mesh is Generated but no mesh generator is on the object");
            for (int i = 0; i < count; ++i) {
                const engine::MeshView view = sources[i]->RenderMesh();
                std::string problem;
                if (!ToVertices(view, meshVertices_, problem)) {
                    meshes.WarnOnce(r, "its generated mesh is broken: " + problem);
                    continue;
                }
                Append(meshVertices_, view.indices, view.worldSpace ? glm::mat4(1.0f) : model);
            }
        }
        if (!indices_.empty()) {
            if (used == batches_.size()) batches_.emplace_back();
            Batch& b = batches_[used++];
            const engine::MeshRenderer& first = *sorted_[start].renderer;
            b.material = first.material;
            b.hasMaterial = first.material.Get() != nullptr;
            b.castShadows = first.castShadows;
            b.mesh.Upload(vertices_, indices_);
        }
        start = end;
    }
    batches_.resize(used);
    sorted_.clear();
}

}  // namespace trackside::render
