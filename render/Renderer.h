#pragma once
// The render layer draws what a world's scene holds, through OpenGL 3.3 core: every enabled
// camera into its viewport rectangle (by depth; a camera over a viewport an earlier one drew
// draws over that picture, without sky), the sky, fog, meshes with their materials, the
// sun with its shadow map (on quality levels above 0 with shadows on, and not for VertexLit
// cameras, which light every opaque mesh per vertex), point lights, particles, line renderers
// and lamp glows, then the UI canvases over the whole window. Opaque meshes are drawn nearest
// first; static scenery far from the camera is drawn from its coarser copy where it has one,
// and on software GL lit per vertex. It reads the scene and never changes game state: particles
// live only here. Nothing is allocated per frame once the scene's meshes, emitters and glyphs are
// known.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace trackside::engine {
class World;
}

namespace trackside::render {

class StaticBatches;

class Renderer {
  public:
    // What the last Draw sent to the GPU for the 3D scene (meshes, shadow casters, sky,
    // effects and the final pass; not the UI).
    struct FrameStats {
        int drawCalls = 0;
        int triangles = 0;
    };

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

    const StaticBatches& staticBatches() const;
    const FrameStats& lastFrame() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace trackside::render
