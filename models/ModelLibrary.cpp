#include "models/ModelLibrary.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/LoadContext.h"
#include "engine/World.h"
#include "models/ModelKit.h"

namespace trackside::models {

std::filesystem::path ModelLibrary::Folder(const engine::World& world) {
    return world.ActiveSceneFile().parent_path().parent_path() / "models";
}

const ModelMesh& ModelLibrary::Get(const std::filesystem::path& folder, const std::string& name) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::unique_ptr<ModelMesh>> built;
    const std::lock_guard lock(guard);
    const std::filesystem::path file = (folder / (name + ".json")).lexically_normal();
    auto it = built.find(file);
    if (it == built.end()) {
        if (name.empty() || name.find('/') != std::string::npos ||
            name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
            throw engine::LoadError(file, "", "a model name is a file name without folders");
        it = built.emplace(file, std::make_unique<ModelMesh>(ModelKit::ReadFile(file))).first;
    }
    return *it->second;
}

}  // namespace trackside::models
