#pragma once
// Internal to the loader: game code loads through World and Template, never through this.
// Builds scenes, asset files and template instances from their JSON files. Everything is built
// detached from the world and checked first; Commit hands it over. A build that throws
// LoadError leaves the world untouched.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LoadContext.h"

namespace trackside::engine {

class Asset;
class Component;
class GameObject;
class Template;
class Transform;
class World;

class SceneBuilder {
  public:
    SceneBuilder(World& world, std::filesystem::path file);
    ~SceneBuilder();

    // Reads the scene file and the asset files it lists.
    void BuildSceneFile();
    // Reads an asset file on its own.
    void BuildAssetFile();
    // Builds one instance of a template; returns its root (owned until Commit).
    GameObject* BuildTemplateInstance(const Template& source);

    const std::string& SceneName() const { return sceneName_; }
    // Broken field contracts of the built scene, its templates and asset files: they do not stop
    // the load (see engine/FieldContracts.h for the line format).
    const std::vector<std::string>& ContractProblems() const { return contractProblems_; }

    // Registers the built assets, templates and objects with the world and activates the
    // objects in file order; instance roots go under `parent`.
    void Commit(Transform* parent);

    // Reads and parses a JSON file; throws LoadError.
    static nlohmann::json ReadJson(const std::filesystem::path& file);

  private:
    struct PendingComponent;
    void LoadAssetFile(const std::filesystem::path& file, const std::string& pointerInScene);
    GameObject* CreateObject(const nlohmann::json& j, const std::string& pointer,
                             GameObject* parent,
                             std::map<std::string, GameObject*, std::less<>>& ids);
    // The templates of a scene file or a template file; ids are unique across both.
    void AddTemplates(const nlohmann::json& list, const std::filesystem::path& file);
    void ReadComponentFields();
    void CheckObjectContracts(const std::string& placePrefix);
    [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const;

    World& world_;
    std::filesystem::path file_;
    LoadContext ctx_;
    std::string sceneName_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // file order, depth first
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::vector<std::string> assetFiles_;
    std::vector<std::unique_ptr<Template>> templates_;
    std::vector<PendingComponent> pending_;
    std::vector<std::string> contractProblems_;
};

}  // namespace trackside::engine
