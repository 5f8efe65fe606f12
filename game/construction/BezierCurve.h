#pragma once
// A cubic curve through A and D pulled towards B and C, for the crane's rope.
#include <glm/vec3.hpp>
#include <vector>

namespace trackside {

class BezierCurve {
  public:
    // Clears `points`, then adds the curve at t = 0, 0.1, ... while t (summed in single
    // precision) is at most 1, then D: eleven points, the last one exactly D.
    static void GetBezierCurve(const glm::vec3& A, const glm::vec3& B, const glm::vec3& C,
                               const glm::vec3& D, std::vector<glm::vec3>& points);
    static glm::vec3 DeCasteljausAlgorithm(const glm::vec3& A, const glm::vec3& B,
                                           const glm::vec3& C, const glm::vec3& D, float t);
};

}  // namespace trackside
