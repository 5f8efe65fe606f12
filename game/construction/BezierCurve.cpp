/*
 * Samples a cubic curve at fixed steps of t, finding each point by repeated linear interpolation
 * between the four control points.
 */
#include "game/construction/BezierCurve.h"

#include <glm/common.hpp>

namespace trackside {

namespace {
constexpr float kStep = 0.1f;
}  // namespace

void BezierCurve::GetBezierCurve(const glm::vec3& A, const glm::vec3& B, const glm::vec3& C,
                                 const glm::vec3& D, std::vector<glm::vec3>& points) {
    points.clear();
    // Ten additions of 0.1f give slightly more than 1, so the loop ends after t near 0.9 with ten
    // points; D is then added exactly.
    for (float t = 0.0f; t <= 1.0f; t += kStep)
        points.push_back(DeCasteljausAlgorithm(A, B, C, D, t));
    points.push_back(D);
}

glm::vec3 BezierCurve::DeCasteljausAlgorithm(const glm::vec3& A, const glm::vec3& B,
                                             const glm::vec3& C, const glm::vec3& D, float t) {
    const glm::vec3 ab = glm::mix(A, B, t);
    const glm::vec3 bc = glm::mix(B, C, t);
    const glm::vec3 cd = glm::mix(C, D, t);
    const glm::vec3 abc = glm::mix(ab, bc, t);
    const glm::vec3 bcd = glm::mix(bc, cd, t);
    return glm::mix(abc, bcd, t);
}

}  // namespace trackside
