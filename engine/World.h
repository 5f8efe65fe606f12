#pragma once
// The engine runtime: the objects of the loaded scene and those that survive loads, the frame
// loop in its fixed order, time, calls scheduled by name, timed routines, data assets,
// settings, device facts and the exception boundary around every behaviour callback.
//
// Frame order: pending scene load; fixed steps (physics and its messages); input; updates;
// due scheduled calls; routine resumptions; service callbacks; tweens; late updates; late
// tweens; camera brain; render; end-of-frame destruction. Service layers hook into their phase with
// AddPhaseHook.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace trackside::engine {

class Component;
class GameObject;
class Template;
struct DeferredPart;
class Transform;
class TypeInfo;
struct MethodInfo;

// Services: after routines, where callbacks of services (remote values, ads) reach the game.
enum class FramePhase {
    FrameStart,
    FixedStep,
    Input,
    Services,
    Tweens,
    LateTweens,
    CameraBrain,
    Render
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in: the most recently created one still alive.
    static World& Current();
    static World* TryCurrent();

    // --- Objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    // Creates the template's objects in the scene (active as authored), under `parent`.
    GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    // Builds the deferred part of a level file under `holder` (engine/LevelFiles.h), once.
    // Returns false when there is none or it does not build (logged, the holder stays empty).
    bool BuildDeferred(GameObject& holder);
    bool HasDeferred(const GameObject& holder) const;

    // Active objects only, in creation order.
    Component* FindFirstObjectOfType(const TypeInfo& type) const;
    template <class T>
    T* FindFirstObjectOfType() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && IsFindable(*c)) out.push_back(t);
        return out;
    }
    // "Root/Child/Leaf" from a root object of the world (templates excluded).
    GameObject* FindByPath(std::string_view path) const;
    // An object of the active scene by its file id.
    GameObject* FindById(std::string_view id) const;
    std::vector<GameObject*> Roots() const;
    // Objects alive now, active or not, templates' objects included.
    size_t ObjectCount() const;

    // --- Scenes
    void SetBuildList(std::vector<std::filesystem::path> scenes);
    const std::vector<std::filesystem::path>& BuildList() const { return buildList_; }
    // Requests a load by build index; it takes effect at the start of the next frame.
    // An index that is not listed logs an error and changes nothing.
    bool LoadScene(int index);
    void LoadSceneFile(const std::filesystem::path& file, int index = -1);
    bool IsLoadPending() const { return pendingLoad_.has_value(); }
    int ActiveSceneIndex() const { return activeSceneIndex_; }
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    const std::filesystem::path& ActiveSceneFile() const { return activeSceneFile_; }
    // Loads a scene file at once (used before the first frame and by tools). Throws LoadError.
    void LoadSceneNow(const std::filesystem::path& file, int index = -1);
    // Every scene load from now on also reads this level file, after the scene's own "levels"
    // (unless it lists it): a scenario or a preview plays a level the scene does not list.
    void AddLevelFile(std::filesystem::path file) { extraLevelFile_ = std::move(file); }
    // Told after every scene load that took effect.
    std::function<void(int index, const std::string& name)> onSceneLoaded;

    // --- Frame
    // Runs one frame of `realDelta` seconds of real time.
    void Frame(double realDelta);
    const Time& time() const { return time_; }
    // Game time runs at most this many times faster than real time.
    static constexpr float kMaxTimeScale = 100.0f;
    // Physics steps in one frame; game time beyond them is dropped (Time::droppedFixedTime), so
    // that a stalled frame or a huge time scale cannot keep the loop in physics for ever.
    static constexpr int kMaxFixedStepsPerFrame = 50;
    // Clamped to 0..kMaxTimeScale; NaN is refused with a log line.
    void SetTimeScale(float scale);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int handle);

    // --- Services
    AssetRegistry& Assets() { return assets_; }
    Settings& settings() { return settings_; }
    DeviceInfo& device() { return device_; }
    QualitySettings& quality() { return quality_; }
    Input& input() { return input_; }
    Application& application() { return application_; }
    std::mt19937& Random() { return random_; }
    void Seed(uint32_t seed) { random_.seed(seed); }

    // A per-world service of a layer above the engine (physics scene, tween manager, camera
    // brain...), created on first use with the world as its argument, destroyed after every
    // object of the world.
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- Exception boundary: runs f, logging anything it throws. Returns false on a throw.
    template <class F>
    bool Guard(const Object* who, const char* what, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            ReportException(who, what, e.what());
        } catch (...) {
            ReportException(who, what, "unknown exception");
        }
        return false;
    }
    // Told of every exception caught at the boundary.
    std::function<void(const std::string& message)> onException;

    // --- Used by components (see Component)
    void ScheduleCall(Component& owner, std::string_view method, float delay, float repeatRate);
    void CancelCalls(const Component& owner);
    bool HasCalls(const Component& owner, std::string_view method) const;
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void SetComponentEnabled(Component& component, bool enabled);
    void SetObjectActive(GameObject& object, bool active);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    void ParentChanged(GameObject& object);

  private:
    friend class SceneBuilder;
    friend class LiveComponents;
    struct ScheduledCall;
    struct RoutineEntry;
    struct PendingLoad;
    struct HookEntry;

    bool IsFindable(const Component& c) const;
    void ReportException(const Object* who, const char* what, const char* message);
    void Register(std::unique_ptr<GameObject> object);
    void Activate(GameObject& object);    // awake and enable down the hierarchy
    void Deactivate(GameObject& object);  // disable down the hierarchy
    void RefreshActive(GameObject& object, bool parentActive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunScheduledCalls();
    void ResumeRoutines();
    void ResumeRoutine(size_t index);
    void RunHooks(FramePhase phase);
    void ApplyPendingLoad();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void UnloadScene();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Template>> templates_;     // of the active scene
    std::vector<std::unique_ptr<DeferredPart>> deferred_;  // of the active scene, not yet built
    std::filesystem::path extraLevelFile_;
    std::vector<ScheduledCall> calls_;
    std::vector<RoutineEntry> routines_;
    std::deque<HookEntry> hooks_;  // a deque: hooks added while one runs leave it in place
    std::unique_ptr<PendingLoad> pendingLoadData_;
    std::optional<int> pendingLoad_;
    bool destroyPending_ = false;
    uint64_t nextOrder_ = 1;
    uint64_t nextCallSeq_ = 1;
    int nextHookHandle_ = 1;
    int sceneHandle_ = 1;

    std::vector<std::filesystem::path> buildList_;
    int activeSceneIndex_ = -1;
    std::string activeSceneName_;
    std::filesystem::path activeSceneFile_;

    Time time_;
    double fixedAccumulator_ = 0.0;
    AssetRegistry assets_;
    Settings settings_;
    DeviceInfo device_;
    QualitySettings quality_;
    Input input_;
    Application application_;
    std::mt19937 random_{1};
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    World* previousCurrent_ = nullptr;
};

// Shorthands for game code.
inline World& CurrentWorld() {
    return World::Current();
}
inline const Time& GameTime() {
    return World::Current().time();
}

}  // namespace trackside::engine
