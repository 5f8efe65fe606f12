/*
 * Generates the vertices and triangles of the built-in shapes around the origin. BuildShape
 * empties the output and picks the parts: round sides go through Lathe, flat caps through Disc,
 * and Box and Plane place their corners directly. Every part appends to the same mesh, and every
 * triangle passes through AddTriangle, which settles its winding from the vertex normals. Vertices
 * must therefore be added, with their normals, before the triangles that use them.
 */
#include "render/ShapeMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace trackside::render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 24;  // around the Y axis

std::uint32_t AddVertex(spline::MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds the triangle turned so that its front faces the way its corners' normals do; a
// triangle without area (at a pole) is left out.
void AddTriangle(spline::MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 face =
        glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(face, face) < 1e-12f) return;
    const glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    // The cross product points to the side from which a, b, c run clockwise in these left-handed
    // coordinates. If it opposes the summed normals, swapping two corners turns the triangle over,
    // so callers need not care about winding.
    if (glm::dot(face, n) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(spline::MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d) {
    // The corners must run around the quad's edge, in either direction, since it is split along a
    // to c. Where two neighbouring corners coincide, one half has no area and only the other is
    // kept.
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// Positive yaw turns +Z toward +X.
glm::vec3 Around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A surface of revolution through profile points (radius, height) with their outward normals
// in the (radius, height) plane, from the bottom up.
void Lathe(spline::MeshData& m, const glm::vec2* profile, const glm::vec2* normals, int count,
           float vFrom, float vTo) {
    // Indices are offset by what the mesh already holds, which lets several parts share one mesh.
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int i = 0; i < count; ++i) {
        // Needs at least two profile points, or this divides by zero.
        const float v =
            vFrom + (vTo - vFrom) * static_cast<float>(i) / static_cast<float>(count - 1);
        // The loop runs one past the segments: 25 vertices per row, the last at the place of the
        // first but with u = 1 instead of 0. Sharing them would squeeze the whole texture
        // backwards into the last segment.
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const glm::vec3 n = glm::normalize(Around(a, normals[i].x, normals[i].y));
            AddVertex(m, Around(a, profile[i].x, profile[i].y), n,
                      {static_cast<float>(s) / kSegments, v});
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (int i = 0; i + 1 < count; ++i)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // Vertex s of profile row i; adding `row` gives the vertex directly above it in the
            // next row.
            const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + s;
            AddQuad(m, a, a + 1, a + 1 + row, a + row);
        }
}

// A flat disc at height y facing up (+1) or down (-1).
void Disc(spline::MeshData& m, float radius, float y, float facing) {
    const glm::vec3 n(0.0f, facing, 0.0f);
    // A disc has its own vertices even where it meets a side, so the rim keeps a hard edge in the
    // lighting.
    const std::uint32_t centre = AddVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / kSegments;
        AddVertex(m, Around(a, radius, y), n,
                  {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (std::uint32_t s = 0; s < kSegments; ++s)
        AddTriangle(m, centre, centre + 1 + s, centre + 2 + s);
}

void Box(spline::MeshData& m) {
    static const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                         {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not hold three different normals.
    for (const glm::vec3& n : normals) {
        // Two axes across the face.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // For n = +X, u is +Y and v is +Z, so the corners lie at x = 0.5 with y and z at plus or
        // minus 0.5.
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const std::uint32_t a = AddVertex(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
        AddVertex(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
        AddVertex(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
        AddVertex(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
        AddQuad(m, a, a + 1, a + 2, a + 3);
    }
}

void Sphere(spline::MeshData& m, float radius, float centreY, float fromLatitude, float toLatitude,
            int rings, float vFrom, float vTo) {
    // Room for 33 points, so `rings` may be at most 32; the callers here pass 16 and 8.
    glm::vec2 profile[33];
    glm::vec2 normals[33];
    for (int i = 0; i <= rings; ++i) {
        const float lat = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(i) /
                                             static_cast<float>(rings);
        // On a circle the outward normal is also the direction from the centre, so the profile
        // point is this normal scaled and lifted. At the poles rounding may leave a tiny radius,
        // which AddTriangle's area threshold absorbs.
        normals[i] = {std::cos(lat), std::sin(lat)};
        profile[i] = {radius * normals[i].x, centreY + radius * normals[i].y};
    }
    Lathe(m, profile, normals, rings + 1, vFrom, vTo);
}

void Plane(spline::MeshData& m) {
    const glm::vec3 n(0, 1, 0);
    const std::uint32_t a = AddVertex(m, {-5, 0, -5}, n, {0, 0});
    AddVertex(m, {5, 0, -5}, n, {1, 0});
    AddVertex(m, {5, 0, 5}, n, {1, 1});
    AddVertex(m, {-5, 0, 5}, n, {0, 1});
    AddQuad(m, a, a + 1, a + 2, a + 3);
}

}  // namespace

void BuildShape(engine::MeshShape shape, spline::MeshData& out) {
    out.Clear();
    using engine::MeshShape;
    switch (shape) {
        case MeshShape::Box:
            Box(out);
            break;
        case MeshShape::Sphere:
            Sphere(out, 0.5f, 0.0f, -kPi / 2, kPi / 2, 16, 0.0f, 1.0f);
            break;
        case MeshShape::Cylinder: {
            const glm::vec2 profile[] = {{0.5f, -1.0f}, {0.5f, 1.0f}};
            const glm::vec2 normals[] = {{1, 0}, {1, 0}};
            Lathe(out, profile, normals, 2, 0.0f, 1.0f);
            Disc(out, 0.5f, 1.0f, 1.0f);
            Disc(out, 0.5f, -1.0f, -1.0f);
            break;
        }
        case MeshShape::Cone: {
            // The side's normal leans up by the slope: radius 0.5 over height 1.
            const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
            // The tip is a whole row of vertices at one point, each with the normal of its own
            // direction, so the side shades smoothly up to it. Each quad loses its upper triangle
            // there.
            const glm::vec2 profile[] = {{0.5f, -0.5f}, {0.0f, 0.5f}};
            const glm::vec2 normals[] = {slope, slope};
            Lathe(out, profile, normals, 2, 0.0f, 1.0f);
            Disc(out, 0.5f, -0.5f, -1.0f);
            break;
        }
        case MeshShape::Capsule: {
            // Half spheres around y = -0.5 and 0.5 with a tube between them, 2 high in total. At
            // both joins the normals are horizontal and v continues at 0.25 and 0.75, so no seam
            // shows.
            Sphere(out, 0.5f, -0.5f, -kPi / 2, 0.0f, 8, 0.0f, 0.25f);
            const glm::vec2 profile[] = {{0.5f, -0.5f}, {0.5f, 0.5f}};
            const glm::vec2 normals[] = {{1, 0}, {1, 0}};
            Lathe(out, profile, normals, 2, 0.25f, 0.75f);
            Sphere(out, 0.5f, 0.5f, 0.0f, kPi / 2, 8, 0.75f, 1.0f);
            break;
        }
        case MeshShape::Plane:
            Plane(out);
            break;
        case MeshShape::Generated:
            break;
    }
}

}  // namespace trackside::render
