/*
 * Keeps a flat table of named values and answers typed lookups from it. Loading a file and setting
 * a key both write into one JSON object, the later write winning, while a second object under the
 * same keys remembers which file a value came from. The typed getters share one pattern: an absent
 * key quietly gives the caller's default, and a value of the wrong type gives it too but logs an
 * error built from that remembered source.
 */
#include "engine/Settings.h"

#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"

namespace trackside::engine {

void Settings::LoadFile(const std::filesystem::path& file) {
    nlohmann::json doc = SceneBuilder::ReadJson(file);
    if (!doc.is_object()) throw LoadError(file, "", "a settings file is a JSON object of keys");
    for (auto& [key, v] : doc.items()) {
        // Nested values are refused so that each key stays one plain value that a getter can test.
        if (v.is_object() || v.is_array())
            throw LoadError(file, "/" + key, "a setting is a string, number or bool");
        values_[key] = v;
        sources_[key] = file.string();
    }
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    values_[std::string(key)] = std::move(value);
    // Without this, an overridden key would still be reported as coming from the file.
    sources_.erase(std::string(key));
}

std::string Settings::Source(std::string_view key) const {
    auto it = sources_.find(key);
    // A key that was never set gets this text too, so check Has first where that matters.
    return it == sources_.end() ? std::string("the setting overrides") : it->get<std::string>();
}

bool Settings::Has(std::string_view key) const {
    return values_.contains(key);
}

namespace {
void WrongType(const Settings& settings, std::string_view key, const char* expected) {
    Log::Error(settings.Source(key) + ": setting \"" + std::string(key) + "\" is not " + expected +
               "; using the default");
}
}  // namespace

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (!it->is_boolean()) {
        WrongType(*this, key, "a bool");
        return defaultValue;
    }
    return it->get<bool>();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The JSON number 3.0 is stored as a float, so it fails here, while GetNumber takes both 3 and
    // 3.0.
    if (!it->is_number_integer()) {
        WrongType(*this, key, "an integer");
        return defaultValue;
    }
    return it->get<int>();
}

double Settings::GetNumber(std::string_view key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (!it->is_number()) {
        WrongType(*this, key, "a number");
        return defaultValue;
    }
    return it->get<double>();
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (!it->is_string()) {
        WrongType(*this, key, "a string");
        return std::string(defaultValue);
    }
    return it->get<std::string>();
}

}  // namespace trackside::engine
