#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

class Component;
class Transform;
class World;

class GameObject final : public Object {
    TRACKSIDE_REFLECTED(GameObject)
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& GetName() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The id the object had in its scene file ("" when created by code).
    const std::string& FileId() const { return fileId_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // Components, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects included when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Adds a component of type T; on an active object it is awoken and enabled at once.
    template <class T>
    T& AddComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    bool IsDestroyRequested() const { return destroyRequested_; }

  private:
    friend class World;
    friend class SceneBuilder;
    void Attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string fileId_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool survivesLoad_ = false;
    int sceneHandle_ = 0;
    uint64_t order_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace trackside::engine

#include "engine/Transform.h"

template <class T>
T* trackside::engine::GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
        if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}
