/*
 * Sorts a world's live components into the typed lists one frame is drawn from. Collect empties
 * the lists, walks the components once, routes them by type, then puts cameras and root canvases
 * in drawing order. The pointers are borrowed from the world, so they hold only while its objects
 * live, and Clear drops them after use.
 */
#include "render/SceneScan.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/graphics/LensFlare.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace trackside::render {

namespace {

// Stable and allocation-free (std::stable_sort takes a buffer); the lists are short.
template <class T, class Less>
void InsertionSort(std::vector<T*>& list, Less less) {
    // An item moves left only while it is strictly less than its neighbour, so equal keys never
    // swap: depths 2, 0, 2 become 0, 2, 2 with the first 2 still ahead of the last.
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && less(list[j], list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
}

}  // namespace

void SceneScan::Clear() {
    cameras.clear();
    staticMeshes.clear();
    dynamicMeshes.clear();
    // Collect takes a sun and settings only while these are null, so a leftover pointer would win
    // over the new scene's own.
    sun = nullptr;
    pointLights.clear();
    lines.clear();
    flares.clear();
    particleSystems.clear();
    rootCanvases.clear();
    settings = nullptr;
    focused = nullptr;
}

void SceneScan::Collect(const engine::World& world) {
    Clear();
    // A world without an event system simply has no focused control.
    const auto* events = world.FindService<engine::EventSystem>();
    focused = events ? events->focused() : nullptr;

    // Every type below is final, so comparing type descriptions is exact.
    const engine::TypeInfo* const camera = &engine::Camera::StaticType();
    const engine::TypeInfo* const mesh = &engine::MeshRenderer::StaticType();
    const engine::TypeInfo* const light = &engine::Light::StaticType();
    const engine::TypeInfo* const line = &engine::LineRenderer::StaticType();
    const engine::TypeInfo* const flare = &engine::LensFlare::StaticType();
    const engine::TypeInfo* const particles = &engine::ParticleSystem::StaticType();
    const engine::TypeInfo* const canvas = &engine::Canvas::StaticType();
    const engine::TypeInfo* const look = &engine::RenderSettings::StaticType();

    for (engine::Component& component : engine::LiveComponents(world)) {
        engine::Component* c = &component;
        const engine::TypeInfo* type = &c->GetType();
        if (type == mesh) {
            auto* r = static_cast<engine::MeshRenderer*>(c);
            (r->isStatic ? staticMeshes : dynamicMeshes).push_back(r);
        } else if (type == camera) {
            cameras.push_back(static_cast<engine::Camera*>(c));
        } else if (type == light) {
            auto* l = static_cast<engine::Light*>(c);
            // A light of any type but Point competes for the sun; the first one met wins and later
            // ones are left out.
            if (l->type == engine::LightType::Point)
                pointLights.push_back(l);
            else if (!sun)
                sun = l;
        } else if (type == line) {
            lines.push_back(static_cast<engine::LineRenderer*>(c));
        } else if (type == flare) {
            flares.push_back(static_cast<engine::LensFlare*>(c));
        } else if (type == particles) {
            particleSystems.push_back(static_cast<engine::ParticleSystem*>(c));
        } else if (type == canvas) {
            auto* k = static_cast<engine::Canvas*>(c);
            if (k->isRootCanvas()) rootCanvases.push_back(k);
        } else if (type == look && !settings) {
            // A second settings component fails the null test above and is ignored, so the first
            // in creation order decides.
            settings = static_cast<engine::RenderSettings*>(c);
        }
    }
    // Ascending order puts a camera of depth 1 after one of depth 0, so its picture lands on top.
    InsertionSort(cameras, [](const engine::Camera* a, const engine::Camera* b) {
        return a->depth < b->depth;
    });
    InsertionSort(rootCanvases, [](const engine::Canvas* a, const engine::Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

}  // namespace trackside::render
