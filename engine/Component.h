#pragma once
// Components live on scene objects. Behaviours are components with the lifecycle the game's
// code overrides: awake, enable, start, update, fixed update, late update, disable, destroy,
// and the physics messages. Delays are calls scheduled by name and timed routines.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

class GameObject;
class Transform;
class Routine;
class World;
struct Collision;
class Collider;

class Component : public Object {
    TRACKSIDE_REFLECTED(Component)
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& GetName() const override;
    bool CompareTag(std::string_view tag) const;

    // Behaviours and a few built-in components can be switched off; others are always on.
    virtual bool IsEnableable() const { return false; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks; the world calls them through its exception boundary.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics messages reach every behaviour on the object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Calls scheduled by name on game time: the method must be declared invokable without an
    // argument. They survive disabling and deactivation; cancelling or destruction drops them.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Timed routines stop when the object is deactivated or destroyed.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

  private:
    friend class World;
    friend class GameObject;
    friend class SceneBuilder;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    uint64_t order_ = 0;  // creation order
};

// A component that game code writes; the name the design uses for scripts on objects.
class Behaviour : public Component {
    TRACKSIDE_REFLECTED(Behaviour)
  public:
    bool IsEnableable() const override { return true; }
};

}  // namespace trackside::engine
