#pragma once
// The track (or road) network of a level file: chains of pieces (straights, curves, height
// changes) joined at junctions, turned into exact paths and the splines the game drives on,
// and checked: pieces that do not join, junctions without two branches, overlapping track,
// and whether one place of the network can be reached from another.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "spline/Spline.h"

namespace trackside::levels {

class LevelJson;

class TrackLayout {
  public:
    struct Junction {
        std::string name;
        std::string pointer;
        std::string trunk;                                          // the chain ending here
        std::vector<std::pair<std::string, std::string>> branches;  // Left/Right/Straight, chain
        std::string defaultTurn;
        glm::vec3 position{0.0f};
    };
    // A run of a track chain on a bridge or through a tunnel: points `first` to `last` of its path.
    struct Structure {
        size_t first = 0;
        size_t last = 0;
        bool tunnel = false;
    };
    struct Chain {
        std::string id;
        std::string pointer;
        std::vector<glm::vec3> path;           // every metre, exact from the pieces
        std::vector<glm::vec3> controlPoints;  // what the spline is made of
        std::vector<Structure> structures;     // bridges and tunnels, in order along the path
        double length = 0.0;
        float width = 7.0f;          // a road's
        float countPerMeter = 0.0f;  // a track's SplineTrackSetter, when above 0
        bool bufferAtStart = false;
        bool bufferAtEnd = false;
        std::string fromJunction;  // set on a junction's branch
        std::string endJunction;   // set on a junction's trunk
        std::unique_ptr<spline::Spline> spline;
    };
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        double percent = 0.0;
    };

    // Reads the chains of `list` (at `pointer`); roads have no junctions or buffers.
    void Read(const LevelJson& json, const nlohmann::json& list, const std::string& pointer,
              bool roads);

    const std::vector<std::unique_ptr<Chain>>& Chains() const { return chains_; }
    const std::vector<Junction>& Junctions() const { return junctions_; }
    const Chain* Find(const std::string& id) const;

    // The point `distance` metres from the chain's start, as the generated spline has it.
    Pose At(const Chain& chain, double distance) const;
    // Nearest distance from a point to any chain's path (horizontal), for keeping things clear.
    double DistanceTo(const glm::vec3& point) const;

    // Fails on two chains whose centre lines come closer than a track's width away from the
    // junctions they share.
    void CheckOverlaps(const LevelJson& json) const;
    // Whether a train on chain `from` can get onto chain `to`: forward through a junction onto
    // any of its branches, backward off a branch onto the junction's trunk, and reversing
    // anywhere.
    bool Reachable(const std::string& from, const std::string& to) const;

  private:
    void Lay(const LevelJson& json, Chain& chain, const nlohmann::json& source, glm::vec3 position,
             double heading, bool roads);

    std::vector<std::unique_ptr<Chain>> chains_;
    std::vector<Junction> junctions_;
};

}  // namespace trackside::levels
