#pragma once
// How spline directions and source meshes read from and write to scene files, for the sources
// that declare fields of these types (the other spline enumerations name their values beside
// their declarations).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Reflect.h"
#include "spline/MeshData.h"
#include "spline/SplineDirection.h"

// A direction's values are the signs of the motion (1 and -1), so it cannot go through the
// enumeration codec, which numbers values from 0: it reads "Forward", "Backward", 1 or -1.
template <>
struct trackside::engine::Codec<trackside::spline::SplineDirection> {
    static std::string Name() { return "SplineDirection"; }
    static void Read(trackside::spline::SplineDirection& out, const nlohmann::json& v,
                     LoadContext&) {
        using trackside::spline::SplineDirection;
        if (v == "Forward" || v == 1) {
            out = SplineDirection::Forward;
        } else if (v == "Backward" || v == -1) {
            out = SplineDirection::Backward;
        } else {
            ThrowWrongType("\"Forward\", \"Backward\", 1 or -1", v);
        }
    }
    static nlohmann::json Write(const trackside::spline::SplineDirection& v, WriteContext&) {
        return v == trackside::spline::SplineDirection::Forward ? "Forward" : "Backward";
    }
};

// A source mesh written inline: "positions" (required for a usable mesh), "normals", "uvs"
// and "indices" (three per triangle), each a list.
template <>
struct trackside::engine::Codec<trackside::spline::MeshData> {
    static std::string Name() { return "mesh"; }
    static void Read(trackside::spline::MeshData& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_object()) ThrowWrongType("an object", v);
        for (const auto& [key, value] : v.items()) {
            try {
                if (key == "positions") {
                    Codec<std::vector<glm::vec3>>::Read(out.positions, value, ctx);
                } else if (key == "normals") {
                    Codec<std::vector<glm::vec3>>::Read(out.normals, value, ctx);
                } else if (key == "uvs") {
                    Codec<std::vector<glm::vec2>>::Read(out.uvs, value, ctx);
                } else if (key == "indices") {
                    ReadIndices(out.indices, value);
                } else {
                    throw FieldError("unknown field \"" + key + "\" of mesh");
                }
            } catch (FieldError& e) {
                e.Prepend("/" + key);
                throw;
            }
        }
    }
    static nlohmann::json Write(const trackside::spline::MeshData& v, WriteContext& ctx) {
        return {{"positions", Codec<std::vector<glm::vec3>>::Write(v.positions, ctx)},
                {"normals", Codec<std::vector<glm::vec3>>::Write(v.normals, ctx)},
                {"uvs", Codec<std::vector<glm::vec2>>::Write(v.uvs, ctx)},
                {"indices", v.indices}};
    }

  private:
    static void ReadIndices(std::vector<std::uint32_t>& out, const nlohmann::json& v) {
        if (!v.is_array()) ThrowWrongType("an array", v);
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number_unsigned() || v[i].get<unsigned long long>() > UINT32_MAX) {
                FieldError e("expected a vertex index (an integer 0 or above), got " + v[i].dump());
                e.Prepend("/" + std::to_string(i));
                throw e;
            }
            out.push_back(v[i].get<std::uint32_t>());
        }
    }
};
