/*
 * Reads a JSON build list and returns its scene paths in file order, duplicates included. The
 * checks run from the whole document down to the single entry, and the first failure throws a
 * LoadError that names the place in the file, so a caller never gets a partial list.
 */
#include "engine/BuildList.h"

#include "engine/LoadContext.h"
#include "engine/SceneBuilder.h"

namespace trackside::engine {

std::vector<std::filesystem::path> LoadBuildList(const std::filesystem::path& file) {
    const nlohmann::json doc = SceneBuilder::ReadJson(file);
    if (!doc.is_object()) throw LoadError(file, "", "a build list is a JSON object");
    for (const auto& [key, v] : doc.items())
        if (key != "format" && key != "scenes")
            throw LoadError(file, "/" + key, "unknown key \"" + key + "\"");
    // The contains test must come first, because indexing a const JSON object with a missing key
    // is undefined.
    if (!doc.contains("format") || doc["format"] != "trackside-build/1")
        throw LoadError(file, "/format", "expected \"trackside-build/1\"");
    if (!doc.contains("scenes") || !doc["scenes"].is_array())
        throw LoadError(file, "/scenes", "expected an array of scene file paths");
    std::vector<std::filesystem::path> scenes;
    const auto& list = doc["scenes"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = "/scenes/" + std::to_string(i);
        if (!list[i].is_string()) throw LoadError(file, p, "expected a path");
        // Relative entries start from the build list's own folder, not the working directory; an
        // absolute entry replaces it.
        auto path = file.parent_path() / list[i].get<std::string>();
        // With an error code, status doesn't throw, so the failure can be reported with its entry.
        std::error_code ec;
        const auto status = std::filesystem::status(path, ec);
        if (!std::filesystem::exists(status))
            throw LoadError(
                file, p,
                "scene file " + path.string() + " does not exist" +
                    (ec && ec != std::errc::no_such_file_or_directory ? " (" + ec.message() + ")"
                                                                      : std::string()));
        if (!std::filesystem::is_regular_file(status))
            throw LoadError(file, p, "scene file " + path.string() + " is not a regular file");
        scenes.push_back(path);
    }
    return scenes;
}

}  // namespace trackside::engine
