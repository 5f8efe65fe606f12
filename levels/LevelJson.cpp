/*
 * Turns JSON values into checked C++ values for the level reader. A getter tests the type before
 * it converts, and a mismatch goes to Fail, which throws and so ends the read. Positive and Vec3
 * go through Number and share its limits.
 */
#include "levels/LevelJson.h"

#include <cmath>

#include "engine/LoadContext.h"

namespace trackside::levels {

void LevelJson::Fail(const std::string& pointer, const std::string& reason) const {
    throw engine::LoadError(file_, pointer, reason);
}

void LevelJson::Keys(const nlohmann::json& j, const std::string& pointer,
                     std::initializer_list<const char*> allowed) const {
    // Keys are compared by exact spelling, so a misspelt optional key is refused here instead of
    // quietly leaving its default in force.
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) Fail(pointer + "/" + key, "unknown key \"" + key + "\"");
    }
}

const nlohmann::json& LevelJson::Object(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_object()) Fail(pointer, "expected a JSON object");
    return j;
}

const nlohmann::json& LevelJson::Array(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_array()) Fail(pointer, "expected an array");
    return j;
}

std::string LevelJson::String(const nlohmann::json& j, const std::string& pointer) const {
    // The type test comes first because get would throw the library's own error, without the
    // pointer, on anything but a string.
    if (!j.is_string() || j.get<std::string>().empty()) Fail(pointer, "expected a name");
    return j.get<std::string>();
}

double LevelJson::Number(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_number()) Fail(pointer, "expected a number");
    const double v = j.get<double>();
    // Both ends are allowed: 1000000 passes and 1000001 fails.
    if (!std::isfinite(v) || std::abs(v) > 1e6) Fail(pointer, "expected a number within ±1e6");
    return v;
}

double LevelJson::Positive(const nlohmann::json& j, const std::string& pointer) const {
    const double v = Number(j, pointer);
    if (v <= 0.0) Fail(pointer, "expected a number above 0");
    return v;
}

bool LevelJson::Bool(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_boolean()) Fail(pointer, "expected true or false");
    return j.get<bool>();
}

glm::vec3 LevelJson::Vec3(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_array() || j.size() != 3) Fail(pointer, "expected [x, y, z]");
    return {Number(j[0], pointer + "/0"), Number(j[1], pointer + "/1"),
            Number(j[2], pointer + "/2")};
}

const nlohmann::json* LevelJson::Find(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    // The result points into j, so it is good only while j lives unchanged.
    return it == j.end() ? nullptr : &*it;
}

}  // namespace trackside::levels
