/*
 * Fetches the named model's mesh from the world's ModelLibrary and hands out views of it without
 * copying. Awake loads it, Start adds lamp objects in dark scenes, and LateUpdate reloads when the
 * name changes and turns distance travelled into a wheel angle.
 */
#include "models/ModelView.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/LoadContext.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "models/ModelLibrary.h"
#include "models/ModelMesh.h"

namespace trackside::models {

TRACKSIDE_TYPE(ModelView, Component) {
    t.Field("model", &ModelView::model)
        .Doc("name of a model file of content/models/, without .json");
}

void ModelView::Awake() {
    Load();
    // Start measuring from here, or the first LateUpdate would count the distance from the origin
    // as travel.
    lastPosition_ = transform().position();
}

void ModelView::Start() {
    if (!mesh_ || mesh_->lamps.empty()) return;
    const engine::RenderSettings* look = world().FindFirstObjectOfType<engine::RenderSettings>();
    if (!look) return;
    const glm::vec3 ambient(look->ambientColor);
    // The weights sum to 1, so a grey ambient of 0.2 gives 0.2, below 0.25, and the lamps are
    // made.
    if (glm::dot(ambient, glm::vec3(0.299f, 0.587f, 0.114f)) >= kNightAmbient) return;
    for (const ModelLamp& lamp : mesh_->lamps) {
        engine::GameObject& glow = world().CreateObject("Glow", &transform());
        glow.transform().SetLocalPosition(lamp.position);
        auto& flare = glow.AddComponent<engine::LensFlare>();
        flare.color = lamp.color;
        flare.brightness = 0.6f;
        auto& light = glow.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.color = lamp.color;
        light.intensity = 1.2f;
        light.range = 9.0f;
    }
}

void ModelView::Load() {
    // Recorded before the attempt, so a name that fails is not retried every frame.
    loaded_ = model;
    mesh_ = nullptr;
    try {
        mesh_ = &world().Service<ModelLibrary>().Get(model);
    } catch (const engine::LoadError& e) {
        broken_.Warning("ModelView on " + gameObject().GetName() + " shows nothing: " + e.what());
    }
}

void ModelView::LateUpdate() {
    if (model != loaded_) Load();
    if (!mesh_ || !mesh_->turning) return;
    const glm::vec3 position = transform().position();
    // Signed: reversing turns the wheels back, and sideways movement adds nothing.
    const float moved = glm::dot(position - lastPosition_, transform().forward());
    lastPosition_ = position;
    constexpr float kTurn = 6.28318530718f;
    // Angle is arc over radius: 1.2 m on a 0.6 m wheel adds 2 radians. The remainder keeps the
    // angle within one turn, so precision holds over long runs.
    turn_ = std::fmod(turn_ + moved / mesh_->wheelRadius, kTurn);
}

std::uint64_t ModelView::MeshVersion() {
    return mesh_ ? mesh_->serial : 0;
}

engine::MeshView ModelView::RenderMesh() {
    if (!mesh_) return {};
    engine::MeshView view;
    view.positions = mesh_->positions;
    view.normals = mesh_->normals;
    view.colors = mesh_->colors;
    view.turns = mesh_->turns;
    view.indices = mesh_->indices;
    return view;
}

}  // namespace trackside::models
