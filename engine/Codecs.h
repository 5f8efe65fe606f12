/*
 * Runs codecs on untyped values and reads and writes glm vectors as JSON arrays. ReadValue and
 * WriteValue pass the codec to its own functions, because the shared readers for enumerations,
 * lists and records take their names, accessors and types from it. The caller must pair a codec
 * with memory of the type it was made for, since a void pointer carries no type.
 */
#pragma once
// For the loader and for sources that define a type's own scene-file form (a Codec<T> with
// Get() out of line): running codecs on values and the shared reading helpers.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Reflect.h"

namespace trackside::engine {

inline void ReadValue(const ValueCodec& codec, void* value, const nlohmann::json& in,
                      LoadContext& ctx) {
    codec.read(codec, value, in, ctx);
}

inline nlohmann::json WriteValue(const ValueCodec& codec, const void* value, WriteContext& ctx) {
    nlohmann::json out;
    codec.write(codec, value, out, ctx);
    return out;
}

void ReadRecordFields(const TypeInfo& type, void* self, const nlohmann::json& value,
                      LoadContext& ctx);
nlohmann::json WriteRecordFields(const TypeInfo& type, const void* self, WriteContext& ctx);
[[noreturn]] void ThrowWrongType(const char* expected, const nlohmann::json& got);

template <int N>
struct VecCodec {
    using V = glm::vec<N, float, glm::defaultp>;
    // minSize lets trailing components be left out; those keep what out held before, which is how
    // glm::vec4 gets its preset alpha. With N = 4 and minSize = 3, arrays of 3 or 4 numbers pass.
    static void Read(V& out, const nlohmann::json& v, int minSize = N) {
        if (!v.is_array() || static_cast<int>(v.size()) < minSize || static_cast<int>(v.size()) > N)
            ThrowWrongType(N == 2   ? "an array of 2 numbers"
                           : N == 3 ? "an array of 3 numbers"
                                    : "an array of 4 numbers",
                           v);
        for (int i = 0; i < static_cast<int>(v.size()); ++i) {
            if (!v[i].is_number()) ThrowWrongType("a number", v[i]);
            out[i] = v[i].get<float>();
        }
    }
    static nlohmann::json Write(const V& v) {
        auto a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(JsonNumber(v[i]));
        return a;
    }
};

}  // namespace trackside::engine
