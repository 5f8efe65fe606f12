/*
 * Fits an orthographic sun projection around the part of the camera's view that receives shadows,
 * and owns the depth texture and framebuffer that casters are drawn into. FitShadow is plain
 * arithmetic and touches no GL state, while the class needs a current GL context from construction
 * to destruction. Begin leaves its framebuffer and viewport set, so the caller must restore its
 * own before drawing anything else.
 */
#include "render/ShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace trackside::render {

namespace {

// Casters this far beyond the covered sphere toward the sun still cast into it.
constexpr float kCasterReach = 100.0f;

}  // namespace

glm::mat4 FitShadow(const ShadowView& view, glm::vec3 towardSun, int resolution) {
    const glm::vec3 dir = -glm::normalize(towardSun);  // the way the light travels
    const float tanY = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float tanX = tanY * view.aspect;
    glm::vec3 corners[8];
    int k = 0;
    for (float d : {view.nearPlane, view.distance})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners[k++] = glm::vec3(view.cameraToWorld *
                                         glm::vec4(sx * tanX * d, sy * tanY * d, d, 1.0f));
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c / 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(centre, c));
    // A radius in whole metres keeps the texel size fixed while the camera turns.
    radius = std::ceil(radius);

    // lookAt crosses the direction with the up vector, which collapses when they are parallel, so
    // a nearly vertical sun takes Z as up.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), dir, up);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    const float texel = 2.0f * radius / static_cast<float>(resolution);
    // Snapping works because the light view sits at the world origin and turns only with the sun.
    // With radius 50 and resolution 2048 a texel is about 0.0488, so x = 10.03 drops to 205
    // texels, about 10.01.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const glm::mat4 projection =
        glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                        c.z - radius - kCasterReach, c.z + radius);
    return projection * lightView;
}

ShadowMap::ShadowMap(int resolution) : resolution_(resolution) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Lookups outside the map read the farthest depth, so they pass the LEQUAL comparison and
    // count as lit.
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off to keep the
    // framebuffer complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    // glClear obeys the depth mask; if an earlier pass left it off, the old depths would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace trackside::render
