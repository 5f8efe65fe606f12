#pragma once
// Internal to the loader and the field codecs (engine/Codecs.h); game code does not use it.
// What field codecs see while a scene, asset or template is read or written: reference
// resolution against the file being loaded (and the live world), and error reporting with
// the JSON pointer of the failing value.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace trackside::engine {

class Asset;
class AssetRegistry;
class Component;
class GameObject;
class Object;
class Template;
class TypeInfo;

// A failing value inside a field; `pointer` is relative to the field (e.g. "/2").
class FieldError : public std::runtime_error {
  public:
    explicit FieldError(const std::string& reason) : std::runtime_error(reason) {}
    void Prepend(const std::string& part) { pointer = part + pointer; }
    std::string pointer;
};

// A file that does not load: names the file, the JSON pointer and the reason.
class LoadError : public std::runtime_error {
  public:
    LoadError(std::filesystem::path file, std::string pointer, std::string reason);
    const std::filesystem::path& File() const { return file_; }
    const std::string& Pointer() const { return pointer_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::filesystem::path file_;
    std::string pointer_;
    std::string reason_;
};

class LoadContext {
  public:
    LoadContext(AssetRegistry& assets, std::filesystem::path file)
        : assets_(assets), file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_; }

    // Objects of the file being loaded, by id and as roots (for paths). Templates by id.
    std::map<std::string, GameObject*, std::less<>> ids;
    std::map<std::string, GameObject*, std::less<>> instanceIds;  // ids inside a template instance
    std::vector<GameObject*> roots;
    std::map<std::string, Template*, std::less<>> templates;
    // Pending assets of this load (looked up before the registry).
    std::map<std::string, Asset*, std::less<>> pendingAssets;
    // When set, paths also resolve against the live world's objects (scenario steps).
    bool allowWorldPaths = false;
    // Asset files cannot refer to scene objects.
    bool objectsAllowed = true;

    GameObject* ResolveObject(const std::string& ref);
    Component* ResolveComponent(const std::string& ref, const TypeInfo& type);
    Asset* ResolveAsset(const std::string& ref, const TypeInfo& type);
    Template* ResolveTemplate(const std::string& ref);
    // Any reference form: object, component (when a ":Type" part is present) or asset.
    Object* ResolveAny(const std::string& ref);

  private:
    AssetRegistry& assets_;
    std::filesystem::path file_;
};

// Writes references as scene files name them: "#id" when the object has one, else its path
// from its root; ":Type" for components; "@Name" for assets; "$id" for templates.
class WriteContext {
  public:
    std::string ReferenceText(const Object* object) const;
    // JSON null for an empty reference.
    nlohmann::json Reference(const Object* object) const;
};

}  // namespace trackside::engine
