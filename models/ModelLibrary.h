#pragma once
// The models a world shows, by name: `<content>/models/NAME.json`, read and built once per
// world and shared by every object that shows them. The content folder is the one the active
// scene file lies in (`<content>/scenes/x.json`).
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "models/ModelMesh.h"

namespace trackside::engine {
class World;
}

namespace trackside::models {

class ModelLibrary {
  public:
    explicit ModelLibrary(engine::World& world) : world_(world) {}

    // The model, built on first use; throws engine::LoadError when its file does not load
    // (and again on each ask: the caller says so once).
    const ModelMesh& Get(const std::string& name);
    // The folder the models come from now.
    std::filesystem::path Folder() const;

  private:
    engine::World& world_;
    std::map<std::filesystem::path, std::unique_ptr<ModelMesh>> built_;
};

}  // namespace trackside::models
