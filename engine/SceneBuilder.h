#pragma once
// Internal to the loader: game code loads through World and Template, never through this.
// Builds scenes, asset files and template instances from their JSON files. Everything is built
// detached from the world and checked first; Commit hands it over. A build that throws
// LoadError leaves the world untouched.
#include <deque>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LevelFiles.h"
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
    // Builds a level's deferred part under its holder (at Commit); its objects keep their ids,
    // which must be new to the scene, and its bindings are read into the scene's components.
    void BuildDeferredPart(const DeferredPart& part);

    // For the check tool: every level's deferred part is built as well, so that a level that
    // cannot be built fails the check, not the game when the level opens.
    void CheckDeferredParts() { checkDeferred_ = true; }
    // Reads this level file after the scene's own "levels", unless the list has it already.
    void AddLevel(std::filesystem::path file) { extraLevel_ = std::move(file); }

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
    void ReadLevels(const nlohmann::json& doc);
    void ReadBindings(const nlohmann::json& bindings);
    void CheckDeferred();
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
    std::deque<ExpandedLevel> levels_;
    std::vector<std::filesystem::path> levelFiles_;
    std::deque<nlohmann::json> expanded_;  // deferred parts made while building them  // the JSON
                                           // that pending components point into
    std::vector<std::unique_ptr<DeferredPart>> deferred_;
    std::filesystem::path extraLevel_;
    bool checkDeferred_ = false;
};

}  // namespace trackside::engine
