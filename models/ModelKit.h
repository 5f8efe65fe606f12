#pragma once
// Builds a model mesh from a model file (`docs/models.md`): parts (box, bevelled box,
// cylinder, cone, sphere, lathe profile, extrusion along a path) with their sizes,
// transforms, materials, repeats and mirror copies. A file that does not describe a model
// throws engine::LoadError naming the file and the JSON pointer of the part.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "models/ModelMesh.h"

namespace trackside::models {

class ModelKit {
  public:
    static ModelMesh ReadFile(const std::filesystem::path& file);
    static ModelMesh Build(const nlohmann::json& doc, const std::filesystem::path& file);
};

}  // namespace trackside::models
