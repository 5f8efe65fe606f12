#pragma once
// The models of a content folder, by name: `<content>/models/NAME.json`, read and built once
// per process and shared by every object that shows them (model files are read-only content).
// The content folder is the one the active scene file lies in (`<content>/scenes/x.json`).
#include <filesystem>
#include <string>

#include "models/ModelMesh.h"

namespace trackside::engine {
class World;
}

namespace trackside::models {

class ModelLibrary {
  public:
    // The folder a world's models come from.
    static std::filesystem::path Folder(const engine::World& world);
    // The model, built on first use; throws engine::LoadError when its file does not load.
    static const ModelMesh& Get(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace trackside::models
