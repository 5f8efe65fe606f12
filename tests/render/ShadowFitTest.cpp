/*
 * Checks the matrix that FitShadow makes from a camera view, a direction toward the sun and a map
 * size of 2048. One test sends the corners of the view volume through it and expects them inside
 * the clip cube. The other moves the camera and expects fixed world points to shift by whole
 * texels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "render/ShadowMap.h"

namespace trackside::test {
namespace {

// The rotation applies first and the move second, so the camera turns about its own position.
render::ShadowView ViewFrom(glm::vec3 position, float yawDegrees) {
    render::ShadowView v;
    v.cameraToWorld = glm::rotate(glm::translate(glm::mat4(1.0f), position),
                                  glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    v.fieldOfView = 60.0f;
    v.aspect = 16.0f / 9.0f;
    v.nearPlane = 0.3f;
    v.distance = 80.0f;
    return v;
}

TEST(ShadowFitTest, TheMapCoversWhatTheCameraSeesOutToTheShadowDistance) {
    const glm::vec3 towardSun = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
    for (float yaw : {0.0f, 37.0f, 180.0f}) {
        const render::ShadowView v = ViewFrom({12, 3, -40}, yaw);
        const glm::mat4 m = render::FitShadow(v, towardSun, 2048);
        // Half the view's height per unit of depth. With tan 30° near 0.577, a corner at depth 80
        // lies 46.2 up and 82.1 to the side.
        const float tanY = std::tan(glm::radians(v.fieldOfView) * 0.5f);
        for (float d : {v.nearPlane, 40.0f, v.distance})
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    const glm::vec4 corner = v.cameraToWorld * glm::vec4(sx * tanY * v.aspect * d,
                                                                         sy * tanY * d, d, 1.0f);
                    const glm::vec4 p = m * corner;
                    for (int k = 0; k < 3; ++k)
                        EXPECT_LE(std::abs(p[k] / p.w), 1.0f) << yaw << " " << d;
                }
        // A caster high above the covered ground, toward the sun, still lands in the map.
        const glm::vec4 high =
            m * glm::vec4(glm::vec3(v.cameraToWorld * glm::vec4(0, 0, 20, 1)) + towardSun * 60.0f,
                          1.0f);
        EXPECT_GT(high.z / high.w, -1.0f);
    }
}

TEST(ShadowFitTest, MovingTheCameraMovesTheMapInWholeTexels) {
    const glm::vec3 towardSun = glm::normalize(glm::vec3(0.3f, 0.9f, 0.2f));
    const glm::mat4 a = render::FitShadow(ViewFrom({0, 2, 0}, 10.0f), towardSun, 2048);
    const glm::mat4 b = render::FitShadow(ViewFrom({0.37f, 2, 0.81f}, 10.0f), towardSun, 2048);
    for (const glm::vec3& point : {glm::vec3(5, 0, 20), glm::vec3(-8, 1, 33)}) {
        const glm::vec4 pa = a * glm::vec4(point, 1.0f), pb = b * glm::vec4(point, 1.0f);
        for (int k = 0; k < 2; ++k) {
            // Clip space is 2 wide across 2048 texels, so one texel is about 0.00098. A shift that
            // is not a whole number of them makes shadow edges shimmer as the camera moves.
            const float texels = (pb[k] - pa[k]) * 2048.0f / 2.0f;
            EXPECT_NEAR(texels, std::round(texels), 1e-2f);
        }
    }
}

}  // namespace
}  // namespace trackside::test
