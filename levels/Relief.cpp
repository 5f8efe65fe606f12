/*
 * Computes the ground height at a point from round hills and from corridors that pull the land to
 * their line. Height sums the hills, asks Nearest for the closest open and the closest covered
 * corridor, and blends from the chosen one into the hills across the shoulder. Distances come from
 * DistanceTo and are measured from a corridor's edge, so zero or less means on its flat strip.
 */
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
    t.Field("cover", &ReliefCorridor::cover)
        .Doc("above 0: a tunnel, the ground at least this far over the line, m")
        .Range(0, 1000);
    t.Field("shapesGround", &ReliefCorridor::shapesGround)
        .Doc("false: keeps scenery away only, the land lies as it is (a bridge)");
}

namespace {

// With fewer than two points there is no segment: the result is 1e30 and *height stays untouched.
float DistanceTo(const ReliefCorridor& c, float x, float z, float* height) {
    float best = 1e30f;
    for (size_t i = 0; i + 1 < c.points.size(); ++i) {
        const glm::vec3& a = c.points[i];
        const glm::vec3& b = c.points[i + 1];
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float len2 = dx * dx + dz * dz;
        // t is the nearest position along the segment, held between its ends; a repeated point has
        // no length and counts as its first end. From (0, 0) to (10, 0) with halfWidth 2, the
        // point (4, 3) gets t = 0.4 and distance 3 - 2 = 1.
        float t = len2 > 0.0f ? ((x - a.x) * dx + (z - a.z) * dz) / len2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = a.x + dx * t - x, pz = a.z + dz * t - z;
        const float d = std::sqrt(px * px + pz * pz) - c.halfWidth;
        if (d < best) {
            best = d;
            *height = a.y + (b.y - a.y) * t;
        }
    }
    return best;
}

}  // namespace

// Unlike Nearest, this counts corridors that leave the ground alone too. Without corridors it
// gives 1e30 and height 0.
float Relief::CorridorDistance(float x, float z, float* lineHeight) const {
    float best = 1e30f, height = 0.0f;
    for (const ReliefCorridor& c : corridors) {
        float h = 0.0f;
        const float d = DistanceTo(c, x, z, &h);
        if (d < best) {
            best = d;
            height = h;
        }
    }
    if (lineHeight) *lineHeight = height;
    return best;
}

// When nothing matches, both outputs keep the caller's values, so Height starts its pointers at
// null.
float Relief::Nearest(float x, float z, bool covered, float* lineHeight,
                      const ReliefCorridor** which) const {
    float best = 1e30f;
    for (const ReliefCorridor& c : corridors) {
        if (!c.shapesGround || (c.cover > 0.0f) != covered) continue;
        float h = 0.0f;
        const float d = DistanceTo(c, x, z, &h);
        if (d < best) {
            best = d;
            *lineHeight = h;
            *which = &c;
        }
    }
    return best;
}

float Relief::Height(float x, float z) const {
    float rise = 0.0f;
    for (const ReliefHill& h : this->hills) {
        const float dx = x - h.center.x, dz = z - h.center.y;
        const float q = (dx * dx + dz * dz) / (h.radius * h.radius);
        // At one radius a hill keeps exp(-2), about 14 % of its height; beyond three radii the
        // rest is negligible and skipped.
        if (q < 9.0f) rise += h.height * std::exp(-2.0f * q);
    }
    // Negative heights can lower other hills but not sink the land below kFlat.
    const float land = std::max(rise + kFlat, kFlat);
    float openLine = 0.0f, coveredLine = 0.0f;
    const ReliefCorridor *open = nullptr, *covered = nullptr;
    const float dOpen = Nearest(x, z, false, &openLine, &open);
    const float dCovered = Nearest(x, z, true, &coveredLine, &covered);
    if (!open && !covered) return land;
    // The open line's bed wins where both reach: the track runs into a tunnel's mouth in the
    // open, and the cover starts beside and beyond it.
    const bool onOpen = open && (dOpen <= 0.0f || !covered || dOpen <= dCovered);
    const float d = onOpen ? dOpen : dCovered;
    // Here covered is not null, as onOpen is true whenever only an open corridor exists. Taking
    // the maximum means a tunnel never cuts down a hill already higher than its cover.
    const float bed = onOpen ? openLine + kFlat : std::max(coveredLine + covered->cover, land);
    if (d <= 0.0f) return bed;
    float t = std::min(d / shoulder, 1.0f);
    // Smoothstep flattens the slope at both ends of the shoulder: 5 m out of 25 gives t = 0.2,
    // eased to 0.104.
    t = t * t * (3.0f - 2.0f * t);
    return bed + (land - bed) * t;
}

}  // namespace trackside::levels
