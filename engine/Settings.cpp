#include "engine/Settings.h"

#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"

namespace trackside::engine {

void Settings::LoadFile(const std::filesystem::path& file) {
    nlohmann::json doc = SceneBuilder::ReadJson(file);
    if (!doc.is_object()) throw LoadError(file, "", "a settings file is a JSON object of keys");
    for (auto& [key, v] : doc.items()) {
        if (v.is_object() || v.is_array()) throw LoadError(file, "/" + key, "a setting is a string, number or bool");
        values_[key] = v;
    }
}

void Settings::Set(std::string_view key, nlohmann::json value) { values_[std::string(key)] = std::move(value); }

bool Settings::Has(std::string_view key) const { return values_.contains(key); }

namespace {
void WrongType(std::string_view key, const char* expected) {
    Log::Error("Setting \"" + std::string(key) + "\" is not " + expected + "; using the default");
}
}  // namespace

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (!it->is_boolean()) {
        WrongType(key, "a bool");
        return defaultValue;
    }
    return it->get<bool>();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (!it->is_number_integer()) {
        WrongType(key, "an integer");
        return defaultValue;
    }
    return it->get<int>();
}

double Settings::GetNumber(std::string_view key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (!it->is_number()) {
        WrongType(key, "a number");
        return defaultValue;
    }
    return it->get<double>();
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (!it->is_string()) {
        WrongType(key, "a string");
        return std::string(defaultValue);
    }
    return it->get<std::string>();
}

}  // namespace trackside::engine
