#pragma once
// The render layer draws what a world's scene holds, through OpenGL 3.3 core: every enabled
// camera into its viewport rectangle (by depth; a camera over a viewport an earlier one drew
// draws over that picture, without sky), the sky, fog, meshes with their materials, the
// sun with its shadow map (on quality levels above 0 with shadows on, and not for VertexLit
// cameras), point lights, particles, line renderers and lamp glows, then the UI canvases over
// the whole window. It reads the scene and never changes game state: particles live only here.
// Nothing is allocated per frame once the scene's meshes, emitters and glyphs are known.
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "render/MeshLibrary.h"
#include "render/ParticleSimulation.h"
#include "render/SceneScan.h"
#include "render/StaticBatches.h"

namespace trackside::engine {
class World;
}

namespace trackside::render {

class EffectBuffer;
class GlProgram;
class GpuMesh;
class ShadowMap;
class UiRenderer;
struct Bounds;
struct EffectVertex;

class Renderer {
  public:
    // Needs a current OpenGL 3.3 core context; throws std::runtime_error when a shader does
    // not build.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the world's scene as it is now into the window's framebuffer of `size` pixels.
    void Draw(engine::World& world, glm::ivec2 size);
    // The window's picture after Draw: RGBA, rows from the top.
    void ReadPixels(glm::ivec2 size, std::vector<std::uint8_t>& rgba) const;

    const StaticBatches& staticBatches() const { return statics_; }

  private:
    struct MeshUniforms;
    struct EffectUniforms;
    struct SkyUniforms;
    struct Target;
    struct Frustum {
        glm::vec4 planes[6];
        bool Sees(const glm::vec3& centre, float radius) const;
    };
    struct CameraView {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1, 0, 0};
        glm::vec3 up{0, 1, 0};
        glm::vec3 forward{0, 0, 1};
        glm::ivec4 viewport{0};
        float nearPlane = 0.3f;
        float farPlane = 1000.0f;
        glm::vec2 fog{0.0f};
        Frustum frustum;
    };
    struct DrawMesh {
        const GpuMesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        glm::vec3 Centre() const;
        float Radius() const;
    };
    struct Transparent {
        float distance;
        const engine::Material* material;
        const GpuMesh* mesh;
        glm::mat4 model;
    };

    void EnsureTarget(glm::ivec2 size);
    void DrawCamera(const engine::Camera& camera, engine::World& world, glm::ivec2 size);
    void DrawShadows(const glm::mat4& shadowViewProjection);
    void DrawSky(const CameraView& view);
    void DrawMeshes(const CameraView& view, bool shadows, const glm::mat4& shadowViewProjection,
                    float specular);
    void UseEffectProgram(const CameraView& view, int shape);
    void DrawEffects(const CameraView& view);
    void DrawFlares(const CameraView& view);
    void SetMaterial(const engine::Material* material);
    void SetModel(const glm::mat4& model);
    // The meshes a dynamic renderer draws, with their matrices; returns how many.
    int MeshesOf(const engine::MeshRenderer& r, DrawMesh (&out)[MeshLibrary::kMaxSources]);
    static Frustum FrustumOf(const glm::mat4& viewProjection);

    SceneScan scan_;
    StaticBatches statics_;
    ParticleSimulation particles_;
    std::unique_ptr<MeshLibrary> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<EffectBuffer> effects_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<GlProgram> meshProgram_, depthProgram_, skyProgram_, effectProgram_;
    std::unique_ptr<MeshUniforms> mesh_;
    std::unique_ptr<EffectUniforms> effect_;
    std::unique_ptr<SkyUniforms> sky_;
    std::unique_ptr<Target> target_;
    unsigned emptyVao_ = 0;

    // What the frame's scene looks like.
    engine::RenderSettings defaultSettings_;
    engine::Material defaultMaterial_;
    engine::Material defaultSky_;
    const engine::RenderSettings* settings_ = nullptr;
    glm::vec3 towardSun_{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColor_{1.0f};

    std::array<glm::ivec4, 8> drawn_{};  // viewports drawn this frame
    int drawnViewports_ = 0;
    std::vector<Transparent> transparent_;
    std::vector<EffectVertex> effectVertices_;
    std::vector<glm::vec3> linePoints_;
};

}  // namespace trackside::render
