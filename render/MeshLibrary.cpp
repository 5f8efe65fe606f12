/*
 * Supplies the GPU meshes that renderers draw. The constructor builds and uploads the built-in
 * shapes; after that, Generated looks up the mesh generators on a renderer's object, compares
 * their versions with those last uploaded, and converts and uploads again what has changed.
 * Conversion goes through ToVertices into one scratch buffer that is reused for each mesh. Cached
 * entries are found by raw pointer, so Collect has to be called now and then to drop those whose
 * component is gone.
 */
#include "render/MeshLibrary.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/ShapeMeshes.h"

namespace trackside::render {

// All checks come before the first write, so a false return leaves `out` untouched. An optional
// array may be empty and then gets a default, but otherwise it must be as long as the positions,
// because one index reads them all.
bool ToVertices(const engine::MeshView& view, std::vector<Vertex>& out, std::string& problem) {
    const size_t count = view.positions.size();
    if (!view.normals.empty() && view.normals.size() != count) {
        problem = std::to_string(view.normals.size()) + " normals for " + std::to_string(count) +
                  " positions";
        return false;
    }
    if (!view.uvs.empty() && view.uvs.size() != count) {
        problem = std::to_string(view.uvs.size()) + " texture coordinates for " +
                  std::to_string(count) + " positions";
        return false;
    }
    if (!view.colors.empty() && view.colors.size() != count) {
        problem = std::to_string(view.colors.size()) + " colours for " + std::to_string(count) +
                  " positions";
        return false;
    }
    if (!view.turns.empty() && view.turns.size() != count) {
        problem = std::to_string(view.turns.size()) + " turn entries for " + std::to_string(count) +
                  " positions";
        return false;
    }
    if (view.indices.size() % 3 != 0) {
        problem = std::to_string(view.indices.size()) + " indices do not make whole triangles";
        return false;
    }
    // The triangle loop below uses these indices unchecked. With 4 positions, index 3 passes and
    // index 4 is refused.
    for (std::uint32_t i : view.indices) {
        if (i >= count) {
            problem = "an index beyond the " + std::to_string(count) + " positions";
            return false;
        }
    }
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        out[i].position = view.positions[i];
        // Missing normals must start at zero, since the faces are added to them below and `out`
        // may still hold an earlier mesh.
        out[i].normal = view.normals.empty() ? glm::vec3(0.0f) : view.normals[i];
        out[i].uv = view.uvs.empty() ? glm::vec2(0.0f) : view.uvs[i];
        out[i].color = view.colors.empty() ? glm::vec4(1.0f) : view.colors[i];
        out[i].turn = view.turns.empty() ? glm::vec4(0.0f) : view.turns[i];
    }
    if (view.normals.empty()) {
        for (size_t t = 0; t + 2 < view.indices.size(); t += 3) {
            Vertex& a = out[view.indices[t]];
            Vertex& b = out[view.indices[t + 1]];
            Vertex& c = out[view.indices[t + 2]];
            // The cross product is twice as long as the triangle's area, so larger triangles weigh
            // more in a shared vertex's normal.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += face;
            b.normal += face;
            c.normal += face;
        }
        for (Vertex& v : out) {
            const float len = glm::length(v.normal);
            // A vertex that no triangle uses, or whose faces cancel out, has a sum of zero; it
            // points up instead of being divided by zero.
            v.normal = len > 0.0f ? v.normal / len : glm::vec3(0, 1, 0);
        }
    }
    return true;
}

MeshLibrary::MeshLibrary() {
    std::vector<Vertex> vertices;
    // The count includes the Generated value itself, so that a lookup by any shape stays inside
    // the arrays.
    for (size_t i = 0; i < kShapeCount; ++i) {
        const auto shape = static_cast<engine::MeshShape>(i);
        spline::MeshData& data = shapeData_[i];
        BuildShape(shape, data);
        vertices.resize(data.positions.size());
        for (size_t v = 0; v < vertices.size(); ++v)
            vertices[v] = {data.positions[v], data.normals[v], data.uvs[v]};
        shapes_[i].Upload(vertices, data.indices);
    }
}

MeshLibrary::~MeshLibrary() = default;

// Fills both arrays in component order and ignores generators past kMaxSources. sources[i] and
// owners[i] are one object seen as two types; slots from the returned count on are not set.
int MeshLibrary::SourcesOf(const engine::MeshRenderer& renderer,
                           engine::MeshSource* (&sources)[kMaxSources],
                           const engine::Component* (&owners)[kMaxSources]) {
    int count = 0;
    for (const auto& c : renderer.gameObject().Components()) {
        if (count == kMaxSources) break;
        if (auto* source = dynamic_cast<engine::MeshSource*>(c.get())) {
            sources[count] = source;
            owners[count++] = c.get();
        }
    }
    return count;
}

// The first reason wins: a renderer already in the list is not logged again, even for a different
// `why`.
void MeshLibrary::WarnOnce(const engine::MeshRenderer& renderer, const std::string& why) {
    for (const auto& w : warned_)
        if (w.Get() == &renderer) return;
    warned_.emplace_back(const_cast<engine::MeshRenderer*>(&renderer));
    engine::Log::Warning("MeshRenderer on " + renderer.GetName() + " draws nothing: " + why);
}

int MeshLibrary::Generated(const engine::MeshRenderer& renderer,
                           GeneratedMesh (&out)[kMaxSources]) {
    engine::MeshSource* sources[kMaxSources];
    const engine::Component* owners[kMaxSources];
    const int found = SourcesOf(renderer, sources, owners);
    if (found == 0) {
        WarnOnce(renderer, "its mesh is Generated but no mesh generator is on the object");
        return 0;
    }
    int count = 0;
    for (int i = 0; i < found; ++i) {
        const void* shared = sources[i]->SharedMesh();
        // Generators that return the same shared pointer use one entry and one upload; the others
        // get an entry of their own.
        Entry& e = shared ? shared_[shared] : generated_[owners[i]];
        // A new component can be given the address of a destroyed one. The owner then differs, and
        // a fresh entry keeps the old mesh from being drawn for it.
        if (!shared && e.owner.Get() != owners[i])
            e = Entry{engine::Ptr<engine::Component>(const_cast<engine::Component*>(owners[i]))};
        const std::uint64_t version = sources[i]->MeshVersion();
        if (!e.uploaded || e.version != version) {
            // The version is noted even if the mesh proves broken, so it is not converted again
            // until the generator changes it.
            e.uploaded = true;
            e.version = version;
            const engine::MeshView view = sources[i]->RenderMesh();
            std::string problem;
            e.broken = !ToVertices(view, scratch_, problem);
            e.worldSpace = view.worldSpace;
            if (e.broken)
                WarnOnce(renderer, "its generated mesh is broken: " + problem);
            else
                e.mesh.Upload(scratch_, view.indices);
        }
        if (!e.broken && !e.mesh.empty())
            out[count++] = {&e.mesh, e.worldSpace, sources[i]->TurnAngle()};
    }
    return count;
}

// Entries in shared_ have no owner to check and therefore stay.
void MeshLibrary::Collect() {
    std::erase_if(generated_, [](const auto& kv) { return !kv.second.owner; });
    std::erase_if(warned_, [](const auto& w) { return !w; });
}

}  // namespace trackside::render
