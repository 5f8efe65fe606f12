/*
 * Swaps the object's material between the one it had at Start and a shared see-through one.
 * MakeTransparent and Restore are driven from outside and both rely on Start having cached the
 * renderer and materials.
 */
#include "game/train/OccludeWhenPointed.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(OccludeWhenPointed, engine::Behaviour) {
    t.Field("m_OcclusionTime", &OccludeWhenPointed::m_OcclusionTime)
        .Doc("copied to the timer when made see-through, s")
        .Range(0, 60);
    t.Method("MakeTransparent", &OccludeWhenPointed::MakeTransparent);
    t.Method("Restore", &OccludeWhenPointed::Restore);
}

void OccludeWhenPointed::Start() {
    m_Renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (m_Renderer) m_StartMat = m_Renderer->material;
    m_Transparent = world().Assets().Find<engine::Material>("Transparent");
    if (!m_Transparent)
        engine::Log::Info("OccludeWhenPointed on " + GetName() +
                          ": no material named Transparent is loaded");
}

void OccludeWhenPointed::MakeTransparent() {
    engine::MeshRenderer* renderer = m_Renderer.Get();
    // Only an object still wearing its start material is switched, so a repeated call while it is
    // see-through changes nothing and does not set the timer again.
    if (!renderer || renderer->material != m_StartMat) return;
    m_Switched = true;
    renderer->material = m_Transparent;
    _Timer = m_OcclusionTime;
}

void OccludeWhenPointed::Restore() {
    engine::MeshRenderer* renderer = m_Renderer.Get();
    if (!renderer) return;
    m_Switched = false;
    // The start material goes back whatever the renderer wears at that moment.
    renderer->material = m_StartMat;
}

}  // namespace trackside
