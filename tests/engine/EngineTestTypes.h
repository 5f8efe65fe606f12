/*
 * Provides a behaviour that records its own lifecycle and an asset that counts calls. Probe's
 * hooks all write to one shared log, so a test can compare the order of calls across several
 * objects. Its fields cover numbers, text, an enumeration, references, a list and callbacks, which
 * lets one scene exercise each kind.
 */
#pragma once
// Small behaviours and assets the engine tests load from scene files.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace trackside::test {

// Every lifecycle call of every Probe, as "name:Hook".
std::vector<std::string>& ProbeLog();

enum class Speed { Slow, Fast };

class Probe : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Probe)
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Silent unless asked, which keeps the expected lists short. The note comes before the throw,
    // so with both flags set the entry is still written.
    void Update() override {
        if (logUpdates) Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() {
        Note("Ping");
        ++pings;
    }
    // Leaves no log entry, unlike Ping; the sum in pings shows which argument arrived.
    void Add(int n) { pings += n; }
    // Entries are told apart by object name alone, so objects in an order test need different
    // names.
    void Note(const std::string& hook) { ProbeLog().push_back(GetName() + ":" + hook); }

    int pings = 0;
    bool logUpdates = false;
    bool throwInUpdate = false;
    float ratio = 0.0f;
    std::string label;
    Speed speed = Speed::Slow;
    glm::vec3 offset{0.0f};
    engine::Ptr<engine::GameObject> other;
    engine::Ptr<Probe> peer;
    engine::Ptr<engine::Transform> mount;
    engine::Ptr<engine::Template> prefab;
    std::vector<engine::Ptr<engine::GameObject>> list;
    engine::CallbackList onPing;
};

class Counter final : public engine::Asset {
    TRACKSIDE_REFLECTED(Counter)
  public:
    void Bump() { ++count; }
    int count = 0;
    engine::Ptr<Counter> next;
};

}  // namespace trackside::test
