/*
 * Owns the game objects and drives their components through lifecycle callbacks, scheduled calls
 * and routines, one Frame at a time. Objects enter through Register; components_ is a flat list of
 * raw pointers that the update passes walk by index, while each object owns its components.
 * Destroy just marks, and FlushDestroyed near the frame's end runs the callbacks and frees. Freed
 * entries become null first and are compacted later, so a loop further up the stack keeps its
 * indices. Scene loads are queued as well and applied at the start of the next Frame, before any
 * update pass runs.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LevelFiles.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

namespace {
World* g_current = nullptr;
// Seconds within which a due time counts as reached.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// A pending call by method name. The raw owner pointer serves for identity comparisons, while the
// call itself goes through alive, whose null result means the component is gone.
struct World::ScheduledCall {
    Component* owner = nullptr;
    Ptr<Component> alive;
    const MethodInfo* method = nullptr;
    double due = 0.0;
    // Game seconds between repeats; zero or less means the call runs once.
    float repeat = -1.0f;
    // Breaks ties between equal due times and tells calls added during a run from older ones.
    uint64_t seq = 0;
};

// A coroutine and what it waits for. A null handle marks a finished entry, which keeps its slot
// until ResumeRoutines erases it, because ResumeRoutine addresses entries by index.
struct World::RoutineEntry {
    Component* owner = nullptr;
    Routine::Handle handle;
    WaitKind wait = WaitKind::None;
    // Measured on the unscaled clock for RealTime waits and on the game clock otherwise.
    double until = 0.0;
    // The frame of the last resume; ResumeRoutines skips an entry already run in the current
    // frame.
    long frame = 0;
    bool running = false;
    // Set when a routine is stopped while it is executing, since a coroutine may be destroyed only
    // while suspended.
    bool stopRequested = false;
};

struct World::HookEntry {
    // Zero means removed: RunHooks skips the entry and Frame erases it.
    int handle = 0;
    FramePhase phase = FramePhase::FrameStart;
    std::function<void()> fn;
};

struct World::PendingLoad {
    std::filesystem::path file;
    int index = -1;
};

// Remembers the world that was current, so that worlds can nest. They have to be destroyed in
// reverse order of creation for the destructor to restore the right one.
World::World() : previousCurrent_(g_current) {
    g_current = this;
    device_.memoryMB = ReadSystemMemoryMB();
}

// Coroutine frames go first, while the components their locals may refer to still exist. This path
// frees the objects without calling OnDisable or OnDestroy itself.
World::~World() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    calls_.clear();
    components_.clear();
    // Objects go before the services their components may still call while dying.
    objects_.clear();
    hooks_.clear();
    services_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

// For callers that may run without a world: gives null where Current throws.
World* World::TryCurrent() {
    return g_current;
}

// ---------------------------------------------------------------- objects

void World::Register(std::unique_ptr<GameObject> object) {
    GameObject& o = *object;
    // Objects and components share one counter, so an object with two components takes three
    // consecutive numbers, its own first.
    o.order_ = nextOrder_++;
    // A handle of 0 means the object is still being built; AttachComponent, SetObjectActive and
    // SetComponentEnabled then store their change and run no callbacks.
    o.sceneHandle_ = sceneHandle_;
    for (auto& c : o.components_) {
        c->order_ = nextOrder_++;
        components_.push_back(c.get());
    }
    objects_.push_back(std::move(object));
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    Register(std::move(owned));
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
    }
    // Comes after the parent link so that Awake and OnEnable already see the object in its place.
    // Under an inactive parent both wait until the object becomes active.
    RefreshActive(o, parent ? parent->gameObject().activeInHierarchy() : true);
    return o;
}

// Ownership moves to the object before any callback runs. On an active object Awake and OnEnable
// run before this returns; on an inactive one RefreshActive runs them later.
void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    if (object.sceneHandle_ == 0) return;  // still being built
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    if (object.activeInHierarchy_) {
        // Set before the call, so that an Awake which toggles its own object does not get called a
        // second time by RefreshActive.
        c.awoken_ = true;
        Guard(&c, "Awake", [&] { c.Awake(); });
        EnableComponent(c);
    }
}

void World::SetObjectActive(GameObject& object, bool active) {
    object.activeSelf_ = active;
    if (object.sceneHandle_ == 0) return;
    Transform* parent = object.transform_->parent_;
    RefreshActive(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

// A new parent can change the effective state: an active object moved under an inactive parent is
// disabled here, though its activeSelf_ stays true.
void World::ParentChanged(GameObject& object) {
    if (object.sceneHandle_ == 0) return;
    Transform* parent = object.transform_->parent_;
    RefreshActive(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

// An object is effectively active when its parent is, its own flag is set and no destroy is
// requested. If that result is unchanged the walk ends here, as the children's input has not
// changed either.
void World::RefreshActive(GameObject& object, bool parentActive) {
    const bool nowActive = parentActive && object.activeSelf_ && !object.destroyRequested_;
    if (nowActive == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = nowActive;
    if (nowActive) {
        // Awake and enable each component in order; a component added meanwhile was handled
        // by AttachComponent already.
        for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
            Component& c = *object.components_[i];
            // Awake runs once in a component's life, even if the component is disabled; OnEnable
            // runs on each activation.
            if (!c.awoken_) {
                c.awoken_ = true;
                Guard(&c, "Awake", [&] { c.Awake(); });
            }
            EnableComponent(c);
        }
    } else {
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            DisableComponent(c);
            // Deactivating an object ends its routines for good, whereas disabling a single
            // component leaves them running. Scheduled calls survive both.
            StopRoutines(c);
        }
    }
    // Copied because callbacks may add, move or remove children during the walk.
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) RefreshActive(child->gameObject(), object.activeInHierarchy_);
}

// enableCalled_ makes OnEnable and OnDisable alternate strictly. The object's state is checked
// again because an Awake just before may have deactivated it.
void World::EnableComponent(Component& c) {
    if (c.enableCalled_ || !c.enabled_ || !c.gameObject_->activeInHierarchy_ || c.destroyRequested_)
        return;
    c.enableCalled_ = true;
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

// On an inactive object only the flag changes; it takes effect when RefreshActive next enables the
// components.
void World::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    if (c.gameObject_->sceneHandle_ == 0) return;
    if (enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

// Marks the whole subtree and frees nothing. Marked components keep their callbacks for the rest
// of the frame, so an object destroyed in Update still gets LateUpdate. Null and repeated requests
// are ignored.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (Transform* c : o->transform_->children_) stack.push_back(&c->gameObject());
    }
    destroyPending_ = true;
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    // An object cannot exist without its transform, so destroying that destroys the object.
    if (dynamic_cast<Transform*>(component)) {
        Destroy(&component->gameObject());
        return;
    }
    component->destroyRequested_ = true;
    destroyPending_ = true;
}

// Callbacks and freeing finish before this returns, so the pointer is dead afterwards. Marking the
// subtree first keeps RefreshActive from reactivating any of it during the callbacks.
void World::DestroyImmediate(GameObject* object) {
    if (!object) return;
    Destroy(object);
    DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // UnloadScene looks at the root's flag, so the whole tree around the object survives, not just
    // the object.
    object->transform().root().gameObject().survivesLoad_ = true;
}

// Recursion frees the deepest objects first, so a parent's OnDestroy runs after its children are
// gone. List entries are set to null rather than erased, as callers may be looping over them.
void World::DestroyNow(GameObject& object) {
    // Children first leave the lifecycle, then the object itself.
    std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) DestroyNow(child->gameObject());
    if (object.activeInHierarchy_) {
        // Cleared before the callbacks, so that EnableComponent refuses to switch a component back
        // on.
        object.activeInHierarchy_ = false;
        for (auto& c : object.components_) {
            DisableComponent(*c);
        }
    }
    for (auto& c : object.components_) {
        // A component on an object that was never active had no Awake, and so gets no OnDestroy.
        if (c->awoken_) Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
        CancelCalls(*c);
        StopRoutines(*c);
        std::replace(components_.begin(), components_.end(), c.get(),
                     static_cast<Component*>(nullptr));
    }
    if (Transform* p = object.transform_->parent_) std::erase(p->children_, object.transform_);
    object.transform_->parent_ = nullptr;
    for (auto& o : objects_) {
        if (o.get() == &object) {
            o.reset();
            break;
        }
    }
    destroyPending_ = true;  // compaction
}

void World::FlushDestroyed() {
    if (!destroyPending_) return;
    // Cleared first, so that a Destroy made by a callback below sets it again and whatever this
    // pass has already gone by is handled next frame.
    destroyPending_ = false;
    // Components destroyed on their own.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Components of a destroyed object are left to DestroyNow, which would otherwise meet them
        // a second time.
        if (!c || !c->destroyRequested_ || c->gameObject_->destroyRequested_) continue;
        DisableComponent(*c);
        if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        CancelCalls(*c);
        StopRoutines(*c);
        components_[i] = nullptr;
        auto& list = c->gameObject_->components_;
        list.erase(
            std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    // Objects: roots of destroyed subtrees.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || !o->destroyRequested_) continue;
        Transform* p = o->transform_->parent_;
        // With a marked parent and child, only the parent is taken here; DestroyNow frees the
        // child along with it.
        if (p && p->gameObject().destroyRequested_) continue;
        DestroyNow(*o);
    }
    std::erase(components_, nullptr);
    std::erase_if(objects_, [](const auto& o) { return !o; });
}

// A component disabled on its own can still be found; an inactive object hides its components.
bool World::IsFindable(const Component& c) const {
    return c.gameObject_->activeInHierarchy_ && !c.destroyRequested_;
}

Component* World::FindFirstObjectOfType(const TypeInfo& type) const {
    for (Component* c : components_)
        if (c && IsFindable(*c) && c->GetType().IsA(type)) return c;
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform_->parent_ && o->sceneHandle_ != 0) out.push_back(o.get());
    return out;
}

// Includes inactive objects and those marked for destruction but not freed yet.
size_t World::ObjectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& o) { return o != nullptr; }));
}

// For "A/B/C" the root "A" is looked up, then "B/C" below it. If several roots share the name,
// each is tried until one has the rest of the path. Inactive roots count too.
GameObject* World::FindByPath(std::string_view path) const {
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    for (GameObject* r : Roots()) {
        if (r->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindById(std::string_view id) const {
    // Objects without an id would otherwise match an empty search.
    if (id.empty()) return nullptr;
    for (const auto& o : objects_)
        if (o && o->fileId_ == id) return o.get();
    return nullptr;
}

// Builds the copy apart from the scene, then commits it under the parent. A LoadError is logged
// and gives null, so callers must check the result; other exceptions pass through.
GameObject* World::Instantiate(const Template& source, Transform* parent) {
    try {
        SceneBuilder builder(*this, source.File());
        GameObject* root = builder.BuildTemplateInstance(source);
        builder.Commit(parent);
        return root;
    } catch (const LoadError& e) {
        Log::Error(std::string("Cannot instantiate template ") + source.Id() + ": " + e.what());
        return nullptr;
    }
}

bool World::HasDeferred(const GameObject& holder) const {
    for (const auto& d : deferred_)
        if (d->holder == &holder) return true;
    return false;
}

bool World::BuildDeferred(GameObject& holder) {
    auto it = std::find_if(deferred_.begin(), deferred_.end(),
                           [&](const auto& d) { return d->holder == &holder; });
    if (it == deferred_.end()) return false;
    // Taken out of the list before building, so a part is tried once even if it fails. False
    // therefore means either no part or a failed one.
    const std::unique_ptr<DeferredPart> part = std::move(*it);
    deferred_.erase(it);
    try {
        SceneBuilder builder(*this, part->file);
        builder.BuildDeferredPart(*part);
        builder.Commit(&holder.transform());
        return true;
    } catch (const LoadError& e) {
        Log::Error(std::string("Cannot build the level's elements: ") + e.what());
        return false;
    }
}

// ---------------------------------------------------------------- scenes

void World::SetBuildList(std::vector<std::filesystem::path> scenes) {
    buildList_ = std::move(scenes);
}

// True means the load was queued, not that it succeeded; the file is read in a later Frame.
bool World::LoadScene(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene " + std::to_string(index) + " is not in the build list");
        return false;
    }
    LoadSceneFile(buildList_[index], index);
    return true;
}

// A second request before the next frame replaces the first.
void World::LoadSceneFile(const std::filesystem::path& file, int index) {
    pendingLoadData_ = std::make_unique<PendingLoad>(PendingLoad{file, index});
    pendingLoad_ = index;
}

void World::ApplyPendingLoad() {
    if (!pendingLoadData_) return;
    // Copied and cleared before loading, so a request made by onSceneLoaded or an Awake stays
    // queued for the following frame.
    PendingLoad load = *pendingLoadData_;
    pendingLoadData_.reset();
    pendingLoad_.reset();
    try {
        LoadSceneNow(load.file, load.index);
    } catch (const LoadError& e) {
        Log::Error(std::string("Scene load failed: ") + e.what());
    }
}

// The new scene is built before the old one is unloaded, so a LoadError while building skips the
// unload.
void World::LoadSceneNow(const std::filesystem::path& file, int index) {
    SceneBuilder builder(*this, file);
    if (!extraLevelFile_.empty()) builder.AddLevel(extraLevelFile_);
    builder.BuildSceneFile();
    UnloadScene();
    // Raised before Commit so that newly registered objects carry the new handle, while survivors
    // keep their old one.
    ++sceneHandle_;
    activeSceneIndex_ = index;
    activeSceneName_ = builder.SceneName();
    activeSceneFile_ = file;
    for (const std::string& problem : builder.ContractProblems()) Log::Warning(problem);
    builder.Commit(nullptr);
    if (onSceneLoaded) onSceneLoaded(index, activeSceneName_);
}

void World::UnloadScene() {
    std::vector<GameObject*> leaving;
    for (const auto& o : objects_)
        if (o && !o->transform().root().gameObject().survivesLoad_) leaving.push_back(o.get());
    // Everything leaving is disabled while all of it still exists, so an OnDisable can reach other
    // objects. DestroyNow then skips OnDisable, as enableCalled_ is already cleared.
    for (GameObject* o : leaving)
        for (auto& c : o->components_) DisableComponent(*c);
    // The roots are picked before anything is freed: destroying a root frees its children.
    std::vector<GameObject*> roots;
    for (GameObject* o : leaving)
        if (!o->transform_->parent_) roots.push_back(o);
    for (GameObject* o : leaving) o->destroyRequested_ = true;
    for (GameObject* root : roots) DestroyNow(*root);
    std::erase(components_, nullptr);
    std::erase_if(objects_, [](const auto& o) { return !o; });
    templates_.clear();
    deferred_.clear();
}

// ---------------------------------------------------------------- frame

void World::SetTimeScale(float scale) {
    // Comparisons with NaN are false, so the clamp below would let it through into the time sums.
    if (std::isnan(scale)) {
        Log::Error("Time scale: not a number; it stays " + std::to_string(time_.timeScale));
        return;
    }
    // A negative scale becomes 0, which halts game time, fixed steps and game-time waits while
    // real time goes on.
    time_.timeScale = std::clamp(scale, 0.0f, kMaxTimeScale);
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(HookEntry{nextHookHandle_, phase, std::move(hook)});
    return nextHookHandle_++;
}

// A hook may remove itself while it runs: it is only marked here and dropped at the frame's end.
void World::RemovePhaseHook(int handle) {
    for (auto& h : hooks_)
        if (h.handle == handle) h.handle = 0;
}

void World::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || hooks_[i].handle == 0) continue;
        const std::function<void()>& fn = hooks_[i].fn;
        Guard(nullptr, "frame hook", [&fn] { fn(); });
    }
}

// The order of phases is a contract with components and hooks. FrameStart hooks run before the
// clocks advance and so still see the previous frame's times.
void World::Frame(double realDelta) {
    time_.frameStartRealTime = time_.unscaledTime;
    Log::SetTime(time_.frameStartRealTime);
    ++time_.frameCount;
    ApplyPendingLoad();
    RunHooks(FramePhase::FrameStart);

    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.unscaledTime += realDelta;
    // A real delta of 0.02 at scale 0.5 gives a deltaTime of 0.01, while unscaledDeltaTime stays
    // 0.02.
    time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
    time_.time += time_.deltaTime;

    RunFixedSteps();
    RunHooks(FramePhase::Input);

    RunPendingStarts();
    // The count is fixed up front and entries are fetched by index, because an Update may attach
    // components and make the list reallocate.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enableCalled_) Guard(c, "Update", [c] { c->Update(); });
    }
    RunScheduledCalls();
    ResumeRoutines();
    RunHooks(FramePhase::Services);
    RunHooks(FramePhase::Tweens);
    // Components added since the first pass are in range now but are skipped, as they have not had
    // Start yet.
    const size_t m = components_.size();
    for (size_t i = 0; i < m; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enableCalled_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    RunHooks(FramePhase::LateTweens);
    RunHooks(FramePhase::CameraBrain);
    RunHooks(FramePhase::Render);
    FlushDestroyed();
    input_.EndFrame();
    std::erase_if(hooks_, [](const HookEntry& h) { return h.handle == 0; });
}

void World::RunFixedSteps() {
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    // A small tolerance so that 0.02 s accumulated from float frame steps still counts.
    for (int step = 0; fixedAccumulator_ >= time_.fixedDeltaTime - kTimeTolerance; ++step) {
        // Caps the work after a long frame. Whole steps still owed are dropped and counted, and
        // the remainder is kept: 0.07 left at a step of 0.02 drops 0.06 and keeps 0.01.
        if (step == kMaxFixedStepsPerFrame) {
            const double kept = std::fmod(fixedAccumulator_, time_.fixedDeltaTime);
            time_.droppedFixedTime += fixedAccumulator_ - kept;
            fixedAccumulator_ = kept;
            break;
        }
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code that reads deltaTime during a step sees the step's length; the frame's value is put
        // back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        // Repeated for each step so that Start comes before a component's first FixedUpdate.
        RunPendingStarts();
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->enableCalled_)
                Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        RunHooks(FramePhase::FixedStep);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

void World::RunPendingStarts() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A disabled component keeps waiting here until it is enabled; re-enabling a started one
        // does not run Start again.
        if (!c || c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
}

// ---------------------------------------------------------------- calls by name

void World::ScheduleCall(Component& owner, std::string_view method, float delay, float repeatRate) {
    // The name is resolved now, so a wrong one is logged at the call site's time rather than when
    // the call falls due.
    const MethodInfo* m = owner.GetType().FindMethod(method);
    if (!m || m->arg != ArgKind::None) {
        Log::Error("Invoke: " + owner.GetType().Name() + " has no invokable method " +
                   std::string(method) + " without arguments");
        return;
    }
    ScheduledCall call;
    call.owner = &owner;
    call.alive = &owner;
    call.method = m;
    // Due times use the game clock, so calls slow down with the time scale. A negative delay
    // counts as zero.
    call.due = time_.time + std::max(0.0f, delay);
    call.repeat = repeatRate;
    call.seq = nextCallSeq_++;
    calls_.push_back(std::move(call));
}

void World::CancelCalls(const Component& owner) {
    std::erase_if(calls_, [&](const ScheduledCall& c) { return c.owner == &owner; });
}

// An empty method name matches any call of the owner.
bool World::HasCalls(const Component& owner, std::string_view method) const {
    for (const auto& c : calls_)
        if (c.owner == &owner && (method.empty() || c.method->name == method)) return true;
    return false;
}

void World::RunScheduledCalls() {
    // Calls scheduled while these run wait for the next frame.
    const uint64_t seqLimit = nextCallSeq_;
    // Each round searches the list afresh for the earliest due call, because the method just
    // invoked may have added or cancelled others.
    for (;;) {
        size_t best = calls_.size();
        for (size_t i = 0; i < calls_.size(); ++i) {
            const auto& c = calls_[i];
            // The same tolerance as the fixed steps, so float frame times that add up a hair
            // short still reach a delay in the frame they should.
            if (c.seq >= seqLimit || c.due > time_.time + kTimeTolerance) continue;
            if (best == calls_.size() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.seq < calls_[best].seq))
                best = i;
        }
        if (best == calls_.size()) return;
        ScheduledCall call = calls_[best];
        calls_.erase(calls_.begin() + static_cast<long>(best));
        Component* owner = call.alive.Get();
        if (!owner) continue;
        // The next due time counts from the last one, not from now, so repeats do not drift: due
        // at 1.0 with repeat 0.5 and run at 1.02, the next is 1.5. The new seq keeps it out of
        // this frame, and queuing before the invoke lets the method cancel its own repeat.
        if (call.repeat > 0.0f) {
            call.due += call.repeat;
            call.seq = nextCallSeq_++;
            calls_.push_back(call);
        }
        Guard(owner, call.method->name.c_str(), [&] { call.method->invoke(*owner, Value{}); });
    }
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, Routine routine) {
    if (!routine) return;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: " + owner.GetName() + " is inactive");
        return;
    }
    RoutineEntry e;
    e.owner = &owner;
    e.handle = routine.Release();
    e.frame = time_.frameCount;
    routines_.push_back(e);
    // The first stretch runs inside this call, up to the routine's first suspension.
    ResumeRoutine(routines_.size() - 1);
}

void World::StopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        if (r.owner != &owner || !r.handle) continue;
        if (r.running) {
            r.stopRequested = true;
        } else {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void World::ResumeRoutine(size_t index) {
    // Held in a local because the resumed code may start routines and reallocate the list.
    Routine::Handle h = routines_[index].handle;
    Component* owner = routines_[index].owner;
    routines_[index].running = true;
    Guard(owner, "routine", [&] {
        h.resume();
        // An exception kept in the promise is rethrown inside Guard, so it is handled like one
        // from any other callback.
        if (auto error = h.promise().error) {
            h.promise().error = nullptr;
            std::rethrow_exception(error);
        }
    });
    RoutineEntry& e = routines_[index];  // the list may have grown meanwhile
    e.running = false;
    if (e.stopRequested || h.done() || h.promise().error) {
        h.destroy();
        e.handle = {};
        return;
    }
    e.wait = h.promise().wait;
    e.frame = time_.frameCount;
    const double base = e.wait == WaitKind::RealTime ? time_.unscaledTime : time_.time;
    // Counted from this resume: waiting 0.5 seconds at time 10.0 gives 10.5.
    e.until = base + h.promise().seconds;
}

void World::ResumeRoutines() {
    // Routines started during this pass have already run their first stretch and are left for a
    // later frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        const RoutineEntry& e = routines_[i];
        if (!e.handle || e.running || e.frame >= time_.frameCount) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::GameTime:
                due = time_.time >= e.until - kTimeTolerance;
                break;
            case WaitKind::RealTime:
                due = time_.unscaledTime >= e.until - kTimeTolerance;
                break;
        }
        if (due) ResumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// ---------------------------------------------------------------- errors

void World::ReportException(const Object* who, const char* what, const char* message) {
    // With an object the line reads "Exception in Type.Update on Name: message"; without one, as
    // for hooks, "Exception in frame hook: message".
    std::string line = "Exception in ";
    if (who)
        line += who->GetType().Name() + "." + what + " on " + who->GetName();
    else
        line += what;
    line += ": ";
    line += message;
    Log::Error(line);
    if (onException) onException(line);
}

}  // namespace trackside::engine
