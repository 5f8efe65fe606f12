#pragma once
// What one frame draws, gathered in one pass over the world's objects: the enabled components
// on active objects, in creation order (cameras by depth, root canvases by sorting order).
// The lists keep their capacity from frame to frame; they are emptied once the frame is drawn,
// so that nothing points into objects that the end of the frame may free.
#include <vector>

namespace trackside::engine {
class Camera;
class Canvas;
class LensFlare;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class Selectable;
class World;
}  // namespace trackside::engine

namespace trackside::render {

struct SceneScan {
    void Collect(const engine::World& world);
    void Clear();

    std::vector<engine::Camera*> cameras;
    std::vector<engine::MeshRenderer*> staticMeshes;
    std::vector<engine::MeshRenderer*> dynamicMeshes;
    engine::Light* sun = nullptr;  // the first directional light
    std::vector<engine::Light*> pointLights;
    std::vector<engine::LineRenderer*> lines;
    std::vector<engine::LensFlare*> flares;
    // Every emitter on an active object, playing or not: stopped ones still show the
    // particles already out.
    std::vector<engine::ParticleSystem*> particleSystems;
    std::vector<engine::Canvas*> rootCanvases;
    engine::RenderSettings* settings = nullptr;
    // The control the keyboard has focused, drawn with a ring.
    const engine::Selectable* focused = nullptr;
};

}  // namespace trackside::render
