/*
 * Turns a model name into a path beside the active scene's folder and keeps each mesh built from
 * there, keyed by that path.
 */
#include "models/ModelLibrary.h"

#include "engine/LoadContext.h"
#include "engine/World.h"
#include "models/ModelKit.h"

namespace trackside::models {

std::filesystem::path ModelLibrary::Folder() const {
    return world_.ActiveSceneFile().parent_path().parent_path() / "models";
}

const ModelMesh& ModelLibrary::Get(const std::string& name) {
    const std::filesystem::path file = (Folder() / (name + ".json")).lexically_normal();
    auto it = built_.find(file);
    if (it == built_.end()) {
        if (name.empty() || name.find('/') != std::string::npos ||
            name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
            throw engine::LoadError(file, "", "a model name is a file name without folders");
        // ReadFile runs before anything is stored, so a throw leaves no entry and the next ask
        // reads the file again.
        it = built_.emplace(file, std::make_unique<ModelMesh>(ModelKit::ReadFile(file))).first;
    }
    return *it->second;
}

}  // namespace trackside::models
