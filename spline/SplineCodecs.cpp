/*
 * Converts spline directions and inline meshes between JSON values and their C++ form. Each Get
 * hands out one codec, a pair of read and write functions built on the first call and kept for the
 * rest of the program. Bad input is reported by throwing, and the mesh readers add the path to the
 * faulty value piece by piece as the error passes outward.
 */
#include "spline/SplineCodecs.h"

#include <cstdint>

#include "engine/Codecs.h"

namespace trackside::engine {

using spline::MeshData;
using spline::SplineDirection;

const ValueCodec& Codec<SplineDirection>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                auto& direction = *static_cast<SplineDirection*>(out);
                // The JSON library compares numbers by value, so 1.0 is taken as 1; the names must
                // match in case.
                if (v == "Forward" || v == 1) {
                    direction = SplineDirection::Forward;
                } else if (v == "Backward" || v == -1) {
                    direction = SplineDirection::Backward;
                } else {
                    ThrowWrongType("\"Forward\", \"Backward\", 1 or -1", v);
                }
            },
        .write =
            [](const ValueCodec&, const void* v, nlohmann::json& out, WriteContext&) {
                // The name is written whichever form was read: -1 comes back out as "Backward".
                out = *static_cast<const SplineDirection*>(v) == SplineDirection::Forward
                          ? "Forward"
                          : "Backward";
            },
    };
    return codec;
}

namespace {

// Replaces the list. When an entry is refused, the ones before it are already stored.
void ReadIndices(std::vector<std::uint32_t>& out, const nlohmann::json& v) {
    if (!v.is_array()) ThrowWrongType("an array", v);
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        // Parsed whole numbers from 0 up are held as unsigned, so -1, 2.5 and 3.0 are refused; the
        // limit keeps 4294967296 from wrapping to 0 in a 32-bit index.
        if (!v[i].is_number_unsigned() || v[i].get<unsigned long long>() > UINT32_MAX) {
            FieldError e("expected a vertex index (an integer 0 or above), got " + v[i].dump());
            e.Prepend("/" + std::to_string(i));
            throw e;
        }
        out.push_back(v[i].get<std::uint32_t>());
    }
}

// A key that is absent leaves its list as it was.
void ReadMesh(const ValueCodec&, void* value, const nlohmann::json& v, LoadContext& ctx) {
    auto& out = *static_cast<MeshData*>(value);
    if (!v.is_object()) ThrowWrongType("an object", v);
    const ValueCodec& points = Codec<std::vector<glm::vec3>>::Get();
    for (const auto& [key, item] : v.items()) {
        try {
            if (key == "positions") {
                ReadValue(points, &out.positions, item, ctx);
            } else if (key == "normals") {
                ReadValue(points, &out.normals, item, ctx);
            } else if (key == "uvs") {
                ReadValue(Codec<std::vector<glm::vec2>>::Get(), &out.uvs, item, ctx);
            } else if (key == "indices") {
                ReadIndices(out.indices, item);
            } else {
                throw FieldError("unknown field \"" + key + "\" of mesh");
            }
        } catch (FieldError& e) {
            // The key goes in front of what the inner reader added: a bad fourth index arrives as
            // "/3" and leaves as "/indices/3". The bare throw passes on this same changed error.
            e.Prepend("/" + key);
            throw;
        }
    }
}

void WriteMesh(const ValueCodec&, const void* value, nlohmann::json& out, WriteContext& ctx) {
    const auto& v = *static_cast<const MeshData*>(value);
    const ValueCodec& points = Codec<std::vector<glm::vec3>>::Get();
    // Pairs that start with a string make the braces a JSON object; empty lists are written too.
    out = {{"positions", WriteValue(points, &v.positions, ctx)},
           {"normals", WriteValue(points, &v.normals, ctx)},
           {"uvs", WriteValue(Codec<std::vector<glm::vec2>>::Get(), &v.uvs, ctx)},
           {"indices", v.indices}};
}

}  // namespace

const ValueCodec& Codec<MeshData>::Get() {
    static const ValueCodec codec{.read = ReadMesh, .write = WriteMesh};
    return codec;
}

}  // namespace trackside::engine
