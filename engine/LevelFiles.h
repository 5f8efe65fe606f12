#pragma once
// Level files that a scene lists under "levels". A reader registered by a higher layer turns
// each file into ordinary scene JSON: the level's own object, built with the scene, and the
// level's elements, built under one object of it only when code asks for them
// (World::BuildDeferred), so that a scene with many levels builds the heavy part of one.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace trackside::engine {

class GameObject;

struct ExpandedLevel {
    nlohmann::json object;    // a scene object entry
    std::string holderId;     // id of the object inside `object` that takes the deferred part
    nlohmann::json deferred;  // scene object entries, children of the holder
    // When set, makes `deferred` at the time the part is built (the reader leaves the work of
    // expanding a level that may never open until it does).
    std::function<nlohmann::json()> expandLater;
    // Entries {"target": "#id:Type", "fields": {...}}: fields of components built with the
    // scene that name objects of the deferred part, read once that part is built.
    nlohmann::json bindings = nlohmann::json::array();
};

// Throws LoadError naming the level file and the JSON pointer of what is wrong.
using LevelFileReader = std::function<ExpandedLevel(const std::filesystem::path& file)>;

void SetLevelFileReader(LevelFileReader reader);
// Empty when no layer registered one: a scene listing levels then fails to load.
const LevelFileReader& GetLevelFileReader();

// A level's deferred part as the world keeps it until it is built.
struct DeferredPart {
    GameObject* holder = nullptr;
    std::function<nlohmann::json()> objects;  // makes the part's object entries
    nlohmann::json bindings;
    std::filesystem::path file;
};

}  // namespace trackside::engine
