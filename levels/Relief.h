#pragma once
// The lie of a level's land: round hills, and corridors along the track and the roads where
// the ground meets the track bed (embankments where the track runs high, cuttings where it
// runs through a hill) and blends into the hills over a shoulder; over a tunnel it stands
// high enough to cover it, under a bridge it lies as the hills make it. The level reader places
// scenery on it and the terrain mesh is built from it, so both agree.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/TypeInfo.h"

namespace trackside::levels {

struct ReliefHill {
    TRACKSIDE_RECORD(ReliefHill)
  public:
    glm::vec2 center{0.0f};  // x, z
    float radius = 40.0f;
    float height = 10.0f;
};

struct ReliefCorridor {
    TRACKSIDE_RECORD(ReliefCorridor)
  public:
    std::vector<glm::vec3> points;  // the centre line, a few metres apart
    float halfWidth = 5.0f;         // flat ground either side, at the line's height
    // Above 0: a tunnel's line, the ground over it raised at least this far above the line.
    float cover = 0.0f;
    // False: the line keeps scenery away but leaves the land as it lies (a bridge's span).
    bool shapesGround = true;
};

class Relief {
  public:
    // Where nothing rises the ground lies a little under the track bed and the roads.
    static constexpr float kFlat = -0.05f;

    std::vector<ReliefHill> hills;
    std::vector<ReliefCorridor> corridors;
    float shoulder = 25.0f;

    float Height(float x, float z) const;
    // Horizontal distance to the nearest corridor's flat strip (any corridor), and that line's
    // height there.
    float CorridorDistance(float x, float z, float* lineHeight = nullptr) const;

  private:
    // The same over the corridors that shape the ground, covered (tunnel) or not.
    float Nearest(float x, float z, bool covered, float* lineHeight,
                  const ReliefCorridor** which) const;
};

}  // namespace trackside::levels
