/*
 * Turns a named JSON template and a set of parameter values into a finished array of objects.
 * Expand fetches the template through Load, which reads and checks each file once and keeps it in
 * loaded_, then merges the values and lets Substitute fill them into a copy. Mistakes in the
 * request are reported against the level file, mistakes in the template against the template file.
 */
#include "levels/PlaceTemplates.h"

#include "engine/LoadContext.h"
#include "engine/SceneBuilder.h"
#include "levels/LevelJson.h"

namespace trackside::levels {

namespace {

// Without dots, slashes or capitals a name cannot lead out of the folder: "side-job2" passes,
// "../x" does not.
bool IsTemplateName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Strings go in without their quotes, other values as JSON text, so 12 gives 12 and true gives
// true.
std::string Text(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

// Replaces every "${name}" below `j`; fails naming the template file and the pointer.
void Substitute(nlohmann::json& j, const nlohmann::json& values, const std::string& pointer,
                const std::filesystem::path& file) {
    if (j.is_object()) {
        // Only the values are filled in; a "${name}" inside a key stays as it is.
        for (auto& [key, v] : j.items()) Substitute(v, values, pointer + "/" + key, file);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            Substitute(j[i], values, pointer + "/" + std::to_string(i), file);
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.find("${") == std::string::npos) return;
        std::string out;
        size_t at = 0;
        while (at < s.size()) {
            const size_t open = s.find("${", at);
            if (open == std::string::npos) {
                out += s.substr(at);
                break;
            }
            const size_t close = s.find('}', open);
            if (close == std::string::npos)
                throw engine::LoadError(file, pointer, "unclosed \"${\" in \"" + s + "\"");
            const std::string name = s.substr(open + 2, close - open - 2);
            if (!values.contains(name))
                throw engine::LoadError(file, pointer, "unknown parameter \"" + name + "\"");
            // A string that is nothing but one placeholder takes the value with its JSON type:
            // with percent = 40, "${percent}" becomes the number 40, while "at ${percent}" becomes
            // the text "at 40". Inserted values are not scanned again, so a "${" inside one stays
            // literal.
            if (open == 0 && close + 1 == s.size()) {
                j = values[name];
                return;
            }
            out += s.substr(at, open - at) + Text(values[name]);
            at = close + 1;
        }
        j = out;
    }
}

}  // namespace

bool PlaceTemplates::Exists(const std::string& type) const {
    // The error_code overload makes a failed file lookup count as "does not exist" instead of
    // throwing.
    std::error_code ec;
    return IsTemplateName(type) && std::filesystem::is_regular_file(folder_ / (type + ".json"), ec);
}

// The returned reference stays valid while other templates are loaded, because std::map does not
// move its entries. A template that fails a check never reaches the map.
const PlaceTemplates::Loaded& PlaceTemplates::Load(const LevelJson& level, const std::string& type,
                                                   const std::string& pointer) {
    if (auto it = loaded_.find(type); it != loaded_.end()) return it->second;
    // The name becomes a file name: only plain names, never a path.
    if (!IsTemplateName(type))
        level.Fail(pointer,
                   "a place type is a plain name of lower-case letters, digits and "
                   "dashes, not \"" +
                       type + "\"");
    if (!Exists(type)) level.Fail(pointer, "unknown place type \"" + type + "\"");
    const std::filesystem::path file = folder_ / (type + ".json");
    const nlohmann::json doc = engine::SceneBuilder::ReadJson(file);
    const LevelJson t(file);
    t.Object(doc, "");
    t.Keys(doc, "", {"format", "params", "objects"});
    if (!doc.contains("format") || doc["format"] != "trackside-level-template/1")
        t.Fail("/format", "expected \"trackside-level-template/1\"");
    // Absent sections become an empty object and an empty array, so Expand can walk them without
    // testing.
    Loaded l{
        file,
        doc.contains("params") ? t.Object(doc["params"], "/params") : nlohmann::json::object(),
        doc.contains("objects") ? t.Array(doc["objects"], "/objects") : nlohmann::json::array()};
    return loaded_.emplace(type, std::move(l)).first->second;
}

nlohmann::json PlaceTemplates::Expand(const LevelJson& level, const std::string& type,
                                      const std::string& pointer, const nlohmann::json& given,
                                      const nlohmann::json& builtIn) {
    const Loaded& t = Load(level, type, pointer + "/type");
    nlohmann::json values = builtIn;
    // Later sources win: built-in values, then the template's defaults, then the level's own. A
    // declared parameter therefore hides a built-in of the same name, and the level can set only
    // declared ones.
    for (const auto& [name, fallback] : t.params.items()) values[name] = fallback;
    if (!given.is_null()) {
        level.Object(given, pointer + "/params");
        for (const auto& [name, v] : given.items()) {
            if (!t.params.contains(name))
                level.Fail(pointer + "/params/" + name,
                           "place type \"" + type + "\" has no parameter \"" + name + "\"");
            values[name] = v;
        }
    }
    // A null default marks a parameter as required, since it is still null here unless the level
    // gave a value. A null built-in passes if the template does not declare it.
    for (const auto& [name, v] : values.items())
        if (v.is_null() && t.params.contains(name))
            level.Fail(pointer + "/params",
                       "place type \"" + type + "\" needs the parameter \"" + name + "\"");
    // The copy keeps the cached template's placeholders intact for the next place of this type.
    nlohmann::json objects = t.objects;
    Substitute(objects, values, "/objects", t.file);
    return objects;
}

}  // namespace trackside::levels
