#pragma once
// Shows a model of `content/models/` by name through the MeshRenderer (mesh "Generated") on
// the same object; every object showing one model shares its mesh. A model with wheels turns
// them (and moves its coupling rods) by how far the object moves along its forward axis. A
// model that does not load leaves the object blank, with one log line naming file and part.
// In a dark scene (night levels) its glowing parts light up: a glow and a small light each.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/graphics/MeshSource.h"

namespace trackside::models {

struct ModelMesh;

class ModelView final : public engine::Component, public engine::MeshSource {
    TRACKSIDE_REFLECTED(ModelView)
  public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Ambient light dimmer than this (its luminance) makes the scene's lamps glow.
    static constexpr float kNightAmbient = 0.25f;

    std::uint64_t MeshVersion() override;
    engine::MeshView RenderMesh() override;
    const void* SharedMesh() const override { return mesh_; }
    float TurnAngle() const override { return turn_; }

    // The model file's name without ".json".
    std::string model;

    const ModelMesh* Mesh() const { return mesh_; }

  private:
    void Load();
    const ModelMesh* mesh_ = nullptr;
    std::string loaded_;
    glm::vec3 lastPosition_{0.0f};
    float turn_ = 0.0f;
    engine::LogOnce broken_;
};

}  // namespace trackside::models
