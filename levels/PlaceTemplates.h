#pragma once
// Parameterised templates of level places (side jobs, obstacles, scenery kinds...): a file
// per template in the "templates" folder beside the level files, holding scene objects
// authored around the place (the track point, pointing along the track) and the parameters
// they take. "${name}" as a whole string is replaced by the parameter's value, inside a
// longer string by its text.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace trackside::levels {

class LevelJson;

class PlaceTemplates {
  public:
    explicit PlaceTemplates(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The template's objects with `given` parameters (read at `pointer` of the level file)
    // and the reader's own (id, spline, percent...) put in. Throws LoadError.
    nlohmann::json Expand(const LevelJson& level, const std::string& type,
                          const std::string& pointer, const nlohmann::json& given,
                          const nlohmann::json& builtIn);
    bool Exists(const std::string& type) const;

  private:
    struct Loaded {
        std::filesystem::path file;
        nlohmann::json params;
        nlohmann::json objects;
    };
    const Loaded& Load(const LevelJson& level, const std::string& type, const std::string& pointer);

    std::filesystem::path folder_;
    std::map<std::string, Loaded> loaded_;
};

}  // namespace trackside::levels
