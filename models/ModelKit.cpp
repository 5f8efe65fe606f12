/*
 * Builds one triangle mesh from a JSON description made of simple shapes. Each part is first built
 * around its own origin as a small mesh, then placed, repeated and mirrored into the model's
 * shared arrays. Shape builders have to supply correct outward normals but may list triangle
 * corners in any order, because the final step turns each triangle to agree with its normals.
 * Finished vertices are checked against the bounds the file declares. Problems in the content are
 * thrown as load errors that carry the file and a pointer to the value at fault.
 */
#include "models/ModelKit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/LoadContext.h"
#include "engine/Transform.h"

namespace trackside::models {

namespace {

using nlohmann::json;
constexpr float kPi = 3.14159265358979f;
// Parts may reach this far past the declared bounds (rounding of hand-written numbers).
constexpr float kBoundsSlack = 0.02f;

// One part's triangles before they join the model: positions and normals in the part's own
// frame, every three indices a triangle in any winding (the model orients them afterwards).
struct PartMesh {
    // Parallel with normals: entry i of both describes one vertex. Add keeps them in step.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;

    // Returns the new vertex's index. Points are not merged, so faces that meet at a hard edge
    // keep their own normals.
    std::uint32_t Add(glm::vec3 p, glm::vec3 n) {
        positions.push_back(p);
        normals.push_back(n);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat convex polygon; its normal faces away from `inside`.
    void Polygon(const std::vector<glm::vec3>& points, glm::vec3 inside) {
        // The average of the corners. Both the area sum and the test for the outward side are
        // taken from it.
        glm::vec3 centre(0.0f);
        for (const glm::vec3& p : points) centre += p / static_cast<float>(points.size());
        // Summing the cross products round the outline gives a vector along the normal, twice the
        // area long. It does not hinge on one corner, so three corners in a line do no harm.
        glm::vec3 n(0.0f);
        for (size_t i = 0; i < points.size(); ++i)
            n += glm::cross(points[i] - centre, points[(i + 1) % points.size()] - centre);
        const float len = glm::length(n);
        // Drops an outline without area, and an empty list as well, before points[0] is read.
        // Written as a negation so that a NaN length is dropped too.
        if (!(len > 1e-9f)) return;
        n /= len;
        // The order of the points does not matter, but `inside` must lie off the polygon's plane,
        // or the sign of this product says nothing.
        if (glm::dot(n, centre - inside) < 0.0f) n = -n;
        // A fan from the first corner, which fits convex outlines only. A quad becomes 2 triangles
        // on 5 vertices, as the first corner is shared and the others are added per triangle.
        const std::uint32_t first = Add(points[0], n);
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const std::uint32_t b = Add(points[i], n);
            const std::uint32_t c = Add(points[i + 1], n);
            Triangle(first, b, c);
        }
    }
};

// Typed access to one JSON object, with errors that name the key. It keeps references to the JSON
// and the file path, so both must outlive the reader; the pointer text is its own copy.
class PartReader {
  public:
    PartReader(const json& part, const std::filesystem::path& file, std::string pointer)
        : part_(part), file_(file), pointer_(std::move(pointer)) {}

    // Appends the key to the object's pointer: key "size" in part 2 gives "/parts/2/size". An
    // empty key blames the object itself.
    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
        throw engine::LoadError(file_, key.empty() ? pointer_ : pointer_ + "/" + key, reason);
    }
    bool Has(const char* key) const { return part_.contains(key); }
    // The fallback stands in for an absent key only. A value of the wrong type, null included, is
    // an error and not quietly replaced.
    float Number(const char* key, float fallback) const {
        if (!Has(key)) return fallback;
        if (!part_[key].is_number()) Fail(key, "expected a number");
        return part_[key].get<float>();
    }
    // Both limits are allowed values. A number written as 12.0 is refused, since JSON parsing
    // stores it as a floating-point value. The fallback is returned without a range check.
    int Count(const char* key, int fallback, int lo, int hi) const {
        if (!Has(key)) return fallback;
        if (!part_[key].is_number_integer()) Fail(key, "expected a whole number");
        const int v = part_[key].get<int>();
        if (v < lo || v > hi)
            Fail(key, "expected " + std::to_string(lo) + " to " + std::to_string(hi));
        return v;
    }
    glm::vec3 Vec3(const char* key, glm::vec3 fallback) const {
        if (!Has(key)) return fallback;
        return Vec3At(part_[key], key);
    }
    // Takes the value itself rather than a key, so it also serves array elements; `where` is used
    // just for the error's pointer.
    glm::vec3 Vec3At(const json& v, const std::string& where) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
            !v[2].is_number())
            Fail(where, "expected [x, y, z]");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    // The list is required, so there is no fallback. Has is asked first because indexing a
    // constant JSON object with an absent key is undefined.
    std::vector<glm::vec2> Points2(const char* key, size_t least) const {
        if (!Has(key) || !part_[key].is_array()) Fail(key, "expected an array of [x, y] points");
        std::vector<glm::vec2> out;
        const json& list = part_[key];
        for (size_t i = 0; i < list.size(); ++i) {
            const json& p = list[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                Fail(std::string(key) + "/" + std::to_string(i), "expected [x, y]");
            out.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        if (out.size() < least) Fail(key, "needs at least " + std::to_string(least) + " points");
        return out;
    }
    std::vector<glm::vec3> Points3(const char* key, size_t least) const {
        if (!Has(key) || !part_[key].is_array()) Fail(key, "expected an array of [x, y, z] points");
        std::vector<glm::vec3> out;
        const json& list = part_[key];
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back(Vec3At(list[i], std::string(key) + "/" + std::to_string(i)));
        if (out.size() < least) Fail(key, "needs at least " + std::to_string(least) + " points");
        return out;
    }
    std::string Text(const char* key, const std::string& fallback) const {
        if (!Has(key)) return fallback;
        if (!part_[key].is_string()) Fail(key, "expected a string");
        return part_[key].get<std::string>();
    }
    // The key must be present: call Has first, since constant indexing does not check for it.
    const json& Raw(const char* key) const { return part_[key]; }

  private:
    const json& part_;
    const std::filesystem::path& file_;
    std::string pointer_;
};

// A cube of side 1 around the origin, which Build stretches to the part's size. Each face has its
// own corners and so its own flat normal.
void BuildBox(PartMesh& m) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            std::vector<glm::vec3> face;
            // The two axes lying in the face, found by stepping round x, y, z: for axis 1 they are
            // 2 and 0. The corner list goes round the square, as Polygon needs an outline and not
            // a crossed order.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (const glm::vec2 c :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 p(0.0f);
                p[axis] = side;
                p[u] = 0.5f * c.x;
                p[v] = 0.5f * c.y;
                face.push_back(p);
            }
            m.Polygon(face, glm::vec3(0.0f));
        }
}

// A box of `size` with its edges cut off `bevel` deep: 6 faces, 12 edge strips, 8 corners.
void BuildBevelBox(PartMesh& m, glm::vec3 size, float bevel) {
    const glm::vec3 h = size * 0.5f;
    // Kept just under half the shortest side so that opposite bevels cannot meet: for a shortest
    // side of 0.2 the limit is 0.098.
    const float b = std::clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
    // The corner point of sign s whose `axis` coordinate stays on the face.
    auto corner = [&](glm::vec3 s, int axis) {
        glm::vec3 p = s * (h - glm::vec3(b));
        p[axis] = s[axis] * h[axis];
        return p;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<glm::vec3> face;
            for (const glm::vec2 c :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 s(0.0f);
                s[axis] = side;
                s[u] = c.x;
                s[v] = c.y;
                face.push_back(corner(s, axis));
            }
            m.Polygon(face, glm::vec3(0.0f));
        }
    // Without a bevel the six faces already meet, and the strips and corners would have no area.
    if (b <= 0.0f) return;
    // `along` is the direction the edge runs, and a and c are the axes of the two faces it joins.
    // Each strip spans from one face's border to the other's.
    for (int along = 0; along < 3; ++along) {
        const int a = (along + 1) % 3, c = (along + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f}) {
                glm::vec3 lo(0.0f), hi(0.0f);
                lo[along] = -1.0f;
                hi[along] = 1.0f;
                lo[a] = hi[a] = sa;
                lo[c] = hi[c] = sc;
                m.Polygon({corner(lo, a), corner(hi, a), corner(hi, c), corner(lo, c)},
                          glm::vec3(0.0f));
            }
    }
    // The three points are the same corner seen from each of its faces, which closes the hole left
    // between three strips.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 s(sx, sy, sz);
                m.Polygon({corner(s, 0), corner(s, 1), corner(s, 2)}, glm::vec3(0.0f));
            }
}

// Round around Y from y -0.5 (radius 0.5) to y 0.5 (radius 0.5 * top); caps where the radius
// is not zero.
void BuildFrustum(PartMesh& m, int segments, float top) {
    const float r0 = 0.5f, r1 = 0.5f * top;
    std::vector<glm::vec3> bottomRing, topRing;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        // Over a height of 1 the radius changes by r0 - r1, so this is the outward direction
        // square to the slope. With equal radii it is level.
        const glm::vec3 n = glm::normalize(glm::vec3(c, r0 - r1, s));
        // Bottom and top vertices alternate, so lo - 2 and hi - 2 are the previous column. The
        // last column repeats the first one's place, and the side closes without wrapping indices.
        const std::uint32_t lo = m.Add({r0 * c, -0.5f, r0 * s}, n);
        const std::uint32_t hi = m.Add({r1 * c, 0.5f, r1 * s}, n);
        if (i > 0) {
            // At a point both upper corners coincide and this half of the quad would have no area.
            if (r1 > 0.0f) m.Triangle(lo - 2, hi - 2, hi);
            m.Triangle(lo - 2, hi, lo);
        }
        // Leaves out the repeated last column, so the cap outlines hold each point once. The caps
        // get their own vertices and thus a sharp rim.
        if (i < segments) {
            bottomRing.push_back({r0 * c, -0.5f, r0 * s});
            topRing.push_back({r1 * c, 0.5f, r1 * s});
        }
    }
    m.Polygon(bottomRing, glm::vec3(0.0f));
    if (r1 > 0.0f) m.Polygon(topRing, glm::vec3(0.0f));
}

void BuildSphere(PartMesh& m, int segments) {
    // Half as many bands as segments, but at least 3: the default of 10 segments gives 5 bands.
    const int rings = std::max(3, segments / 2);
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            // Polar angle 0 is the bottom and rings climb to the top. On a sphere the normal is
            // the direction from the centre, so the position is simply half of it.
            const glm::vec3 n(std::sin(polar) * std::cos(a), -std::cos(polar),
                              std::sin(polar) * std::sin(a));
            const std::uint32_t v = m.Add(n * 0.5f, n);
            if (r > 0 && i > 0) {
                // Each ring has segments + 1 vertices, so v - row is the same column one ring
                // down.
                const auto row = static_cast<std::uint32_t>(segments + 1);
                // Next to a pole one triangle of each quad collapses: this one when the lower ring
                // is the bottom pole, the next when the upper ring is the top pole.
                if (r > 1) m.Triangle(v - row - 1, v - row, v);
                if (r < rings) m.Triangle(v - row - 1, v, v - 1);
            }
        }
    }
}

// The profile's (radius, height) points turned round Y, from the bottom up with the outside
// on the right: flat along the profile, smooth around it.
void BuildLathe(PartMesh& m, const std::vector<glm::vec2>& profile, int segments) {
    // Each stretch of the profile has its own vertices, which makes the creases between stretches
    // sharp. No caps are added: a closed solid needs a profile that begins and ends at radius 0.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const glm::vec2 p0 = profile[k], p1 = profile[k + 1];
        const glm::vec2 d = p1 - p0;
        // A repeated profile point has no direction, and normalizing it would give NaN normals.
        if (!(glm::length(d) > 1e-6f)) continue;
        // The profile's direction turned a quarter to the right: going straight up, (0, 1) becomes
        // (1, 0), away from the axis. Listing the points in reverse turns the surface inside out.
        const glm::vec2 n2 = glm::normalize(glm::vec2(d.y, -d.x));
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(a), s = std::sin(a);
            const glm::vec3 n(n2.x * c, n2.y, n2.x * s);
            const std::uint32_t lo = m.Add({p0.x * c, p0.y, p0.x * s}, n);
            const std::uint32_t hi = m.Add({p1.x * c, p1.y, p1.x * s}, n);
            if (i > 0) {
                // Where an end of the stretch touches the axis its points coincide, so the
                // triangle with two corners there is left out.
                if (p1.x > 0.0f) m.Triangle(lo - 2, hi - 2, hi);
                if (p0.x > 0.0f) m.Triangle(lo - 2, hi, lo);
            }
        }
    }
}

// The section's (x, y) outline swept along the path (x to the path's right, y up), flat faced,
// with both ends closed.
void BuildExtrusion(PartMesh& m, const std::vector<glm::vec2>& section,
                    const std::vector<glm::vec3>& path) {
    std::vector<std::vector<glm::vec3>> rings;
    for (size_t k = 0; k < path.size(); ++k) {
        // The first point has nothing before it and the last nothing after, so the difference is
        // zero there and the direction comes from the other side alone.
        const glm::vec3 before = path[k] - path[k > 0 ? k - 1 : k];
        const glm::vec3 after = path[k + 1 < path.size() ? k + 1 : k] - path[k];
        glm::vec3 t = glm::length(before) > 0.0f ? glm::normalize(before) : glm::vec3(0.0f);
        // Adding the two unit directions points the section midway through a bend, whatever the
        // lengths of the stretches. If the path doubles straight back they cancel, and the next
        // line falls back to +z.
        if (glm::length(after) > 0.0f) t += glm::normalize(after);
        t = glm::length(t) > 1e-6f ? glm::normalize(t) : glm::vec3(0, 0, 1);
        // A path close to vertical would be nearly parallel to the y axis and leave the cross
        // product without a usable direction, so z takes over as up there.
        const glm::vec3 up = std::abs(t.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::normalize(glm::cross(up, t));
        const glm::vec3 up2 = glm::cross(t, right);
        std::vector<glm::vec3> ring;
        for (const glm::vec2& s : section) ring.push_back(path[k] + right * s.x + up2 * s.y);
        rings.push_back(std::move(ring));
    }
    // The average of each ring's points, used instead of the path point because the section need
    // not lie around its own origin.
    std::vector<glm::vec3> centres;
    for (const auto& ring : rings) {
        glm::vec3 c(0.0f);
        for (const glm::vec3& p : ring) c += p / static_cast<float>(ring.size());
        centres.push_back(c);
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        // The midpoint between two ring centres serves as the inside, so the side faces turn away
        // from the body's core.
        const glm::vec3 axis = 0.5f * (centres[k] + centres[k + 1]);
        for (size_t i = 0; i < section.size(); ++i) {
            const size_t j = (i + 1) % section.size();
            m.Polygon({rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]}, axis);
        }
    }
    // Each end cap takes the neighbouring ring's centre as its inside and so faces outward along
    // the path. This needs at least two path points, which Build asks for.
    m.Polygon(rings.front(), centres[1]);
    m.Polygon(rings.back(), centres[centres.size() - 2]);
}

}  // namespace

// Reads and parses the file, then hands over to Build. Open and parse failures become load errors
// with an empty pointer, as they concern the whole file. The mesh is named after the file without
// folder or extension.
ModelMesh ModelKit::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::LoadError(file, "", "cannot open the model file");
    std::stringstream ss;
    ss << in.rdbuf();
    json doc;
    try {
        doc = json::parse(ss.str());
    } catch (const json::parse_error& e) {
        throw engine::LoadError(file, "", std::string("not valid JSON: ") + e.what());
    }
    ModelMesh mesh = Build(doc, file);
    mesh.name = file.stem().string();
    return mesh;
}

ModelMesh ModelKit::Build(const json& doc, const std::filesystem::path& file) {
    auto fail = [&](const std::string& pointer, const std::string& reason) {
        throw engine::LoadError(file, pointer, reason);
    };
    if (!doc.is_object()) fail("", "a model file is a JSON object");
    // Unknown keys are errors, here and in each part, so a misspelt key is reported instead of
    // silently leaving a default in place.
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "bounds" && key != "wheelRadius" && key != "materials" &&
            key != "parts")
            fail("/" + key, "unknown key \"" + key + "\"");
    if (!doc.contains("format") || doc["format"] != "trackside-model/1")
        fail("/format", "expected \"trackside-model/1\"");

    // Shared by all calls and atomic, so meshes built on different threads still get different
    // serials. A build that fails later uses one up as well.
    static std::atomic<std::uint64_t> built{0};
    ModelMesh mesh;
    mesh.serial = ++built;
    // The empty pointer makes this reader's errors start at the document's root, as in
    // "/bounds/0".
    const PartReader top(doc, file, "");
    if (!doc.contains("bounds") || !doc["bounds"].is_array() || doc["bounds"].size() != 2)
        fail("/bounds", "expected [[min x, y, z], [max x, y, z]]");
    mesh.declaredMin = top.Vec3At(doc["bounds"][0], "bounds/0");
    mesh.declaredMax = top.Vec3At(doc["bounds"][1], "bounds/1");
    mesh.wheelRadius = top.Number("wheelRadius", mesh.wheelRadius);
    if (!(mesh.wheelRadius > 0.0f)) fail("/wheelRadius", "expected a radius above 0");

    std::vector<std::pair<std::string, glm::vec4>> materials;
    if (doc.contains("materials")) {
        if (!doc["materials"].is_object())
            fail("/materials", "expected an object of name: [r, g, b] colours");
        for (const auto& [name, c] : doc["materials"].items()) {
            if (!c.is_array() || (c.size() != 3 && c.size() != 4))
                fail("/materials/" + name, "expected [r, g, b] or [r, g, b, a]");
            // Starts at 1 in every channel, so a colour of three numbers is opaque.
            glm::vec4 colour(1.0f);
            for (size_t i = 0; i < c.size(); ++i) {
                if (!c[i].is_number()) fail("/materials/" + name, "expected numbers");
                colour[static_cast<int>(i)] = c[i].get<float>();
            }
            materials.emplace_back(name, colour);
        }
    }
    if (!doc.contains("parts") || !doc["parts"].is_array() || doc["parts"].empty())
        fail("/parts", "expected an array of parts");

    // Every key a part may have, whatever its shape. A new key must be added here, or files that
    // use it are rejected.
    static const char* const kPartKeys[] = {
        "shape", "size",  "position", "rotation", "material", "color",  "segments",
        "bevel", "top",   "profile",  "section",  "path",     "repeat", "mirror",
        "turn",  "crank", "pivot",    "glow",     "name"};
    const json& parts = doc["parts"];
    // Counts the entries in the file; repeats and mirrored copies do not add to it.
    mesh.partCount = static_cast<int>(parts.size());
    PartMesh local;
    for (size_t index = 0; index < parts.size(); ++index) {
        const std::string pointer = "/parts/" + std::to_string(index);
        const json& part = parts[index];
        if (!part.is_object()) fail(pointer, "a part is a JSON object");
        for (const auto& [key, value] : part.items())
            if (std::find_if(std::begin(kPartKeys), std::end(kPartKeys),
                             [&](const char* k) { return key == k; }) == std::end(kPartKeys))
                fail(pointer + "/" + key, "unknown key \"" + key + "\"");
        const PartReader r(part, file, pointer);

        const std::string shape = r.Text("shape", "");
        const int segments = r.Count("segments", shape == "sphere" ? 10 : 12, 3, 64);
        const glm::vec3 size = r.Vec3("size", glm::vec3(1.0f));
        // A zero size would also flatten the part's matrix, which then has no inverse for the
        // normals below.
        if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f))
            r.Fail("size", "every size is above 0");
        local = PartMesh{};
        // Shapes built at their size already take no scale afterwards.
        bool sized = false;
        if (shape == "box") {
            BuildBox(local);
        } else if (shape == "bevelBox") {
            BuildBevelBox(local, size, r.Number("bevel", 0.1f));
            sized = true;
        } else if (shape == "cylinder") {
            BuildFrustum(local, segments, 1.0f);
        } else if (shape == "cone") {
            const float t = r.Number("top", 0.0f);
            if (t < 0.0f || t > 1.0f) r.Fail("top", "expected 0 (a point) to 1 (a cylinder)");
            BuildFrustum(local, segments, t);
        } else if (shape == "sphere") {
            BuildSphere(local, segments);
        } else if (shape == "lathe") {
            const std::vector<glm::vec2> profile = r.Points2("profile", 2);
            // Zero is allowed and closes the shape at the axis. BuildLathe skips the collapsed
            // triangles there.
            for (size_t i = 0; i < profile.size(); ++i)
                if (profile[i].x < 0.0f)
                    r.Fail("profile/" + std::to_string(i), "a radius is 0 or more");
            BuildLathe(local, profile, segments);
        } else if (shape == "extrusion") {
            BuildExtrusion(local, r.Points2("section", 3), r.Points3("path", 2));
        } else {
            r.Fail("shape",
                   "expected box, bevelBox, cylinder, cone, sphere, lathe or extrusion, not \"" +
                       shape + "\"");
        }

        glm::vec4 colour(1.0f);
        // The material wins when a part has both keys. With neither, the part is opaque white.
        if (r.Has("material")) {
            const std::string name = r.Text("material", "");
            const auto it = std::find_if(materials.begin(), materials.end(),
                                         [&](const auto& m) { return m.first == name; });
            if (it == materials.end())
                r.Fail("material", "no material \"" + name + "\" in the file's materials");
            colour = it->second;
        } else if (r.Has("color")) {
            const glm::vec3 c = r.Vec3("color", glm::vec3(1.0f));
            colour = glm::vec4(c, 1.0f);
        }

        // One number holds the kind of motion: 0 stands still, -1 is a wheel, and a positive value
        // is a rod with that crank radius. That is why a rod's crank must be above 0.
        float turnKind = 0.0f;
        const std::string turn = r.Text("turn", "none");
        if (turn == "wheel") {
            turnKind = -1.0f;
        } else if (turn == "rod") {
            turnKind = r.Number("crank", 0.0f);
            if (!(turnKind > 0.0f)) r.Fail("crank", "a rod needs a crank radius above 0");
        } else if (turn != "none") {
            r.Fail("turn", "expected none, wheel or rod");
        }
        if (turnKind != 0.0f) mesh.turning = true;

        int copies = 1;
        glm::vec3 step(0.0f);
        if (r.Has("repeat")) {
            const json& rep = r.Raw("repeat");
            const PartReader rr(rep, file, pointer + "/repeat");
            if (!rep.is_object()) r.Fail("repeat", "expected {\"count\": N, \"step\": [x, y, z]}");
            // The count includes the original: count 3 with step (0, 0, 2) puts copies at 0, 2 and
            // 4 along z from the part's position.
            copies = rr.Count("count", 1, 1, 200);
            step = rr.Vec3("step", glm::vec3(0.0f));
        }
        const bool mirror =
            part.contains("mirror") && part["mirror"].is_boolean() && part["mirror"].get<bool>();
        if (part.contains("mirror") && !part["mirror"].is_boolean())
            r.Fail("mirror", "expected true or false");

        if (part.contains("glow") && !part["glow"].is_boolean())
            r.Fail("glow", "expected true or false");
        const bool glow = part.contains("glow") && part["glow"].get<bool>();
        const glm::vec3 position = r.Vec3("position", glm::vec3(0.0f));
        // A wheel turns about its own position unless the part names another point.
        const glm::vec3 pivot = r.Vec3("pivot", position);
        const glm::quat rotation = engine::EulerToQuat(r.Vec3("rotation", glm::vec3(0.0f)));
        // Mirroring doubles the repeats, so a count of 4 gives 8 copies from the one local mesh.
        for (int side = 0; side < (mirror ? 2 : 1); ++side)
            for (int copy = 0; copy < copies; ++copy) {
                const glm::vec3 offset = step * static_cast<float>(copy);
                const glm::vec3 flip(side == 1 ? -1.0f : 1.0f, 1.0f, 1.0f);
                // Read from the right: points are scaled, then rotated, then moved. Scaling after
                // the rotation would skew the part.
                glm::mat4 m =
                    glm::translate(glm::mat4(1.0f), position + offset) * glm::mat4_cast(rotation);
                if (!sized) m = glm::scale(m, size);
                // Applied last, in the model's frame, so the copy is reflected across the plane x
                // = 0: a part at x 1.2 appears at -1.2 with its rotation mirrored too.
                m = glm::scale(glm::mat4(1.0f), flip) * m;
                // The inverse transpose keeps normals square to their surface under uneven sizes,
                // where the plain matrix would tilt them. Their lengths change, so they are
                // normalized again below.
                const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
                // The matrix's last column is where the part's origin ends up, so each copy gets
                // its own lamp in the part's colour.
                if (glow) mesh.lamps.push_back({glm::vec3(m[3]), colour});
                // A wheel's vertices carry the pivot of their own copy with -1 in w. For the rest
                // xyz is zero and w holds the crank radius, or 0 for a fixed part.
                const glm::vec4 turnData = turnKind < 0.0f
                                               ? glm::vec4(flip * (pivot + offset), -1.0f)
                                               : glm::vec4(0.0f, 0.0f, 0.0f, turnKind);
                // Taken before this copy's vertices are added, since the part's indices count from
                // its own first vertex.
                const auto base = static_cast<std::uint32_t>(mesh.positions.size());
                for (size_t v = 0; v < local.positions.size(); ++v) {
                    mesh.positions.push_back(glm::vec3(m * glm::vec4(local.positions[v], 1.0f)));
                    const glm::vec3 n = normalMatrix * local.normals[v];
                    const float len = glm::length(n);
                    mesh.normals.push_back(len > 0.0f ? n / len : glm::vec3(0, 1, 0));
                    mesh.colors.push_back(colour);
                    mesh.turns.push_back(turnData);
                }
                // Front faces clockwise: the corner order whose face normal agrees with the
                // vertex normals.
                for (size_t t = 0; t + 2 < local.indices.size(); t += 3) {
                    std::uint32_t a = base + local.indices[t], b = base + local.indices[t + 1],
                                  c = base + local.indices[t + 2];
                    const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                                      mesh.positions[c] - mesh.positions[a]);
                    // Drops triangles too thin to have a clear direction; their vertices stay in
                    // the arrays.
                    if (!(glm::dot(face, face) > 1e-14f)) continue;
                    // A mirrored copy needs this most, because reflection reverses the corner
                    // order while its normals still point outward. Swapping two corners turns the
                    // triangle round.
                    if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0.0f)
                        std::swap(b, c);
                    mesh.indices.insert(mesh.indices.end(), {a, b, c});
                }
            }
    }

    // Must precede the next line, which reads the first position. Parts can come out empty, for
    // example a lathe whose profile points all coincide.
    if (mesh.positions.empty()) fail("/parts", "the parts build no triangles");
    mesh.boundsMin = mesh.boundsMax = mesh.positions[0];
    for (const glm::vec3& p : mesh.positions) {
        mesh.boundsMin = glm::min(mesh.boundsMin, p);
        mesh.boundsMax = glm::max(mesh.boundsMax, p);
    }
    // The parts may stay well within the declared box; just reaching beyond it is an error. With a
    // declared maximum of 1.0, a vertex at 1.015 passes and one at 1.03 fails. Repeated and
    // mirrored copies count as well.
    for (int axis = 0; axis < 3; ++axis)
        if (mesh.boundsMin[axis] < mesh.declaredMin[axis] - kBoundsSlack ||
            mesh.boundsMax[axis] > mesh.declaredMax[axis] + kBoundsSlack) {
            std::ostringstream os;
            os << "the parts reach from (" << mesh.boundsMin.x << ", " << mesh.boundsMin.y << ", "
               << mesh.boundsMin.z << ") to (" << mesh.boundsMax.x << ", " << mesh.boundsMax.y
               << ", " << mesh.boundsMax.z << "), beyond the declared bounds";
            fail("/bounds", os.str());
        }
    return mesh;
}

}  // namespace trackside::models
