#pragma once
#include "engine/EnumNames.h"
// A scene camera: lens, viewport rectangle and rendering path. The main camera is the first
// enabled camera tagged "MainCamera".
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace trackside::engine {

enum class RenderingPath { Forward, VertexLit, Deferred };

class Camera final : public Component {
    TRACKSIDE_REFLECTED(Camera)
  public:
    bool IsEnableable() const override { return true; }
    static Camera* main();

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    RenderingPath renderingPath = RenderingPath::Forward;
    // Normalised viewport: x, y, width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::RenderingPath, "Forward", "VertexLit", "Deferred")
