#include "levels/Relief.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflect.h"

namespace trackside::levels {

TRACKSIDE_TYPE(ReliefHill, void) {
    t.Field("center", &ReliefHill::center).Doc("the hill's top, x and z, m");
    t.Field("radius", &ReliefHill::radius).Doc("how far it spreads, m").Range(1, 10000);
    t.Field("height", &ReliefHill::height).Doc("its height, m");
}

TRACKSIDE_TYPE(ReliefCorridor, void) {
    t.Field("points", &ReliefCorridor::points).Doc("the centre line, world positions");
    t.Field("halfWidth", &ReliefCorridor::halfWidth)
        .Doc("flat ground either side of the line, m")
        .Range(0, 1000);
}

float Relief::CorridorDistance(float x, float z, float* lineHeight) const {
    float best = 1e30f, height = 0.0f;
    for (const ReliefCorridor& c : corridors) {
        for (size_t i = 0; i + 1 < c.points.size(); ++i) {
            const glm::vec3& a = c.points[i];
            const glm::vec3& b = c.points[i + 1];
            const float dx = b.x - a.x, dz = b.z - a.z;
            const float len2 = dx * dx + dz * dz;
            float t = len2 > 0.0f ? ((x - a.x) * dx + (z - a.z) * dz) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float px = a.x + dx * t - x, pz = a.z + dz * t - z;
            const float d = std::sqrt(px * px + pz * pz) - c.halfWidth;
            if (d < best) {
                best = d;
                height = a.y + (b.y - a.y) * t;
            }
        }
    }
    if (lineHeight) *lineHeight = height;
    return best;
}

float Relief::Height(float x, float z) const {
    float rise = 0.0f;
    for (const ReliefHill& h : this->hills) {
        const float dx = x - h.center.x, dz = z - h.center.y;
        const float q = (dx * dx + dz * dz) / (h.radius * h.radius);
        if (q < 9.0f) rise += h.height * std::exp(-2.0f * q);
    }
    const float land = std::max(rise + kFlat, kFlat);
    if (corridors.empty()) return land;
    float line = 0.0f;
    const float d = CorridorDistance(x, z, &line);
    const float bed = line + kFlat;
    if (d <= 0.0f) return bed;
    float t = std::min(d / shoulder, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return bed + (land - bed) * t;
}

}  // namespace trackside::levels
