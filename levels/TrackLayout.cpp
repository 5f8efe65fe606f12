/*
 * Turns a level file's list of chains into exact paths and splines, then answers questions about
 * them. Reading parses and checks the chains and junctions first, then lays them breadth first
 * from the chains with a start, so a trunk has its end point and heading before its branches are
 * placed there. The overlap check, the distance query and the pose lookup use what laying leaves
 * behind, so reading must come first. Bad input goes to the JSON reader's failure call, and the
 * code after such a call counts on it not returning.
 */
#include "levels/TrackLayout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>

#include "levels/LevelJson.h"
#include "spline/SplineDirection.h"

namespace trackside::levels {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Lay casts this to a whole number of path points and steps by it, so a fraction is cut off and a
// value below 1 would give a loop that never advances.
constexpr double kControlSpacing = 10.0;  // metres between the spline's control points
// Track centres closer than this are one track on top of another.
constexpr double kOverlapDistance = 3.0;
// Around a junction its chains are still parting: they are not compared there.
constexpr double kJunctionClearance = 60.0;

// Heading 0 points along +z and 90 along +x. The height part is zero, so slopes come from a
// piece's rise and not from its direction.
glm::vec3 Forward(double headingDegrees) {
    const double h = headingDegrees * kPi / 180.0;
    return {static_cast<float>(std::sin(h)), 0.0f, static_cast<float>(std::cos(h))};
}

// Forward turned a quarter to the right: heading 0 gives +x, heading 90 gives -z. Lay adds it for
// right-hand curves and subtracts it for left-hand ones.
glm::vec3 Right(double headingDegrees) {
    const double h = headingDegrees * kPi / 180.0;
    return {static_cast<float>(std::cos(h)), 0.0f, static_cast<float>(-std::sin(h))};
}

bool IsBranchName(const std::string& name) {
    return name == "Left" || name == "Right" || name == "Straight";
}

// Horizontal distance, with height left out. Callers that care about one track passing over
// another compare the heights themselves.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Returns null when no chain has the id. The pointer stays good while more chains are added,
// because chains_ holds each chain through its own unique_ptr.
const TrackLayout::Chain* TrackLayout::Find(const std::string& id) const {
    for (const auto& c : chains_)
        if (c->id == id) return c.get();
    return nullptr;
}

// Works in three passes: parse every chain and junction, check where the branches lead, then lay
// the geometry. The local lists are indexed like chains_, which holds when the layout is empty at
// the call.
void TrackLayout::Read(const LevelJson& json, const nlohmann::json& list,
                       const std::string& pointer, bool roads) {
    json.Array(list, pointer);
    // Kept parallel to chains_, so the laying pass can go back to the JSON of chain i. These point
    // into the JSON, which has to stay alive until the chains are laid.
    std::vector<const nlohmann::json*> sources;
    std::map<std::string, std::string> claimedBy;  // branch chain -> junction
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = pointer + "/" + std::to_string(i);
        const auto& c = json.Object(list[i], p);
        if (roads)
            json.Keys(c, p, {"id", "start", "pieces", "width"});
        else
            json.Keys(c, p, {"id", "start", "pieces", "countPerMeter"});
        auto chain = std::make_unique<Chain>();
        chain->pointer = p;
        if (!c.contains("id")) json.Fail(p, "a chain needs an \"id\"");
        chain->id = json.String(c["id"], p + "/id");
        if (c.contains("width")) {
            chain->width = static_cast<float>(json.Positive(c["width"], p + "/width"));
            if (chain->width > 40.0f) json.Fail(p + "/width", "a road is at most 40 m wide");
        }
        if (c.contains("countPerMeter"))
            chain->countPerMeter =
                static_cast<float>(json.Positive(c["countPerMeter"], p + "/countPerMeter"));
        // Looked up before this chain joins chains_, otherwise it would find itself and count as
        // its own duplicate.
        if (Find(chain->id)) json.Fail(p + "/id", "duplicate chain \"" + chain->id + "\"");
        if (!c.contains("pieces")) json.Fail(p, "a chain needs \"pieces\"");
        const auto& pieces = json.Array(c["pieces"], p + "/pieces");
        for (size_t k = 0; k < pieces.size(); ++k) {
            const std::string pp = p + "/pieces/" + std::to_string(k);
            const auto& piece = json.Object(pieces[k], pp);
            if (!piece.contains("junction")) continue;
            if (roads) json.Fail(pp, "roads have no junctions");
            json.Keys(piece, pp, {"junction", "branches", "default"});
            if (k + 1 != pieces.size())
                json.Fail(pieces.size() > k + 1 ? p + "/pieces/" + std::to_string(k + 1) : pp,
                          "a chain ends at its junction: pieces after it do not join");
            Junction j;
            j.pointer = pp;
            j.name = json.String(piece["junction"], pp + "/junction");
            for (const auto& other : junctions_)
                if (other.name == j.name)
                    json.Fail(pp + "/junction", "duplicate junction \"" + j.name + "\"");
            j.trunk = chain->id;
            if (!piece.contains("branches"))
                json.Fail(pp, "junction \"" + j.name + "\" needs its \"branches\"");
            const auto& branches = json.Object(piece["branches"], pp + "/branches");
            for (const auto& [name, target] : branches.items()) {
                if (!IsBranchName(name))
                    json.Fail(
                        pp + "/branches/" + name,
                        "a branch is \"Left\", \"Right\" or \"Straight\", not \"" + name + "\"");
                const std::string to = json.String(target, pp + "/branches/" + name);
                // A chain can be claimed once, whether by two junctions or by two branches of the
                // same one. That gives it a single place to start and lets the laying pass handle
                // it once.
                if (claimedBy.count(to))
                    json.Fail(pp + "/branches/" + name,
                              "chain \"" + to + "\" is already a branch of junction \"" +
                                  claimedBy[to] + "\"");
                claimedBy[to] = j.name;
                j.branches.emplace_back(name, to);
            }
            if (j.branches.size() < 2)
                json.Fail(pp + "/branches",
                          "junction \"" + j.name + "\" needs at least two branches");
            // Without a "default" the junction takes "Straight", so one that has just "Left" and
            // "Right" must name its default or the check below rejects it.
            j.defaultTurn = piece.contains("default")
                                ? json.String(piece["default"], pp + "/default")
                                : std::string("Straight");
            if (std::none_of(j.branches.begin(), j.branches.end(),
                             [&](const auto& b) { return b.first == j.defaultTurn; }))
                json.Fail(pp + "/default", "the default turn \"" + j.defaultTurn +
                                               "\" is none of the junction's branches");
            // The name ties the trunk to its junction for the laying pass. The junction's position
            // stays at the origin until the trunk has been laid.
            chain->endJunction = j.name;
            junctions_.push_back(std::move(j));
        }
        sources.push_back(&c);
        chains_.push_back(std::move(chain));
    }
    // Done after all chains are read, because a branch may name a chain that stands later in the
    // list.
    for (const Junction& j : junctions_)
        for (size_t b = 0; b < j.branches.size(); ++b) {
            const std::string& to = j.branches[b].second;
            const std::string bp = j.pointer + "/branches/" + j.branches[b].first;
            const Chain* target = Find(to);
            if (!target)
                json.Fail(bp, "junction \"" + j.name + "\" names chain \"" + to +
                                  "\", which is not in the list");
            if (target->id == j.trunk)
                json.Fail(bp, "a junction cannot lead back into its own trunk");
        }
    // Lay the chains that start somewhere of their own, then their branches, junction by
    // junction, each branch leaving where its trunk ends and the way it points.
    std::deque<size_t> queue;
    // Marks the chains that got a path. Those still false at the end cannot be reached from any
    // chain with a start.
    std::vector<bool> laid(chains_.size(), false);
    for (size_t i = 0; i < chains_.size(); ++i) {
        Chain& c = *chains_[i];
        const auto& src = *sources[i];
        if (!src.contains("start")) continue;
        if (claimedBy.count(c.id))
            json.Fail(c.pointer + "/start", "chain \"" + c.id + "\" is a branch of junction \"" +
                                                claimedBy[c.id] +
                                                "\" and starts there: it has no start of its own");
        const std::string sp = c.pointer + "/start";
        const auto& start = json.Object(src["start"], sp);
        json.Keys(start, sp, {"position", "heading", "buffer"});
        // Position and heading both fall back to zero, so an empty "start" object puts the chain
        // at the origin, pointing along +z.
        const glm::vec3 position = start.contains("position")
                                       ? json.Vec3(start["position"], sp + "/position")
                                       : glm::vec3(0.0f);
        const double heading =
            start.contains("heading") ? json.Number(start["heading"], sp + "/heading") : 0.0;
        c.bufferAtStart = start.contains("buffer") && json.Bool(start["buffer"], sp + "/buffer");
        Lay(json, c, src, position, heading, roads);
        laid[i] = true;
        queue.push_back(i);
    }
    while (!queue.empty()) {
        const Chain& trunk = *chains_[queue.front()];
        queue.pop_front();
        if (trunk.endJunction.empty()) continue;
        // The search result is used without a test: endJunction is set just where the junction of
        // that name is stored, so there is a match.
        Junction& j = *std::find_if(junctions_.begin(), junctions_.end(),
                                    [&](const Junction& x) { return x.name == trunk.endJunction; });
        j.position = trunk.path.back();
        // The last two path points give the direction. Lay guarantees at least two, since it fails
        // on a chain without length.
        const glm::vec3 f = trunk.path.back() - trunk.path[trunk.path.size() - 2];
        // The inverse of Forward, which is why x comes first: a direction of (1, 0, 0) gives
        // atan2(1, 0), a heading of 90. The trunk's slope is dropped and a branch sets its own
        // rises.
        const double heading = std::atan2(f.x, f.z) * 180.0 / kPi;
        for (const auto& branchEntry : j.branches) {
            // A named copy: clang 14 cannot capture a structured binding in the lambda.
            const auto& to = branchEntry.second;
            const size_t index =
                static_cast<size_t>(std::find_if(chains_.begin(), chains_.end(),
                                                 [&](const auto& c) { return c->id == to; }) -
                                    chains_.begin());
            Chain& branch = *chains_[index];
            branch.fromJunction = j.name;
            Lay(json, branch, *sources[index], j.position, heading, roads);
            laid[index] = true;
            // Queued in turn, because a branch may itself be the trunk of a further junction.
            queue.push_back(index);
        }
    }
    // Besides chains that nothing names, this catches a ring of chains that are only branches of
    // one another: none of them may have a start, so none enters the queue.
    for (size_t i = 0; i < chains_.size(); ++i)
        if (!laid[i])
            json.Fail(chains_[i]->pointer, "chain \"" + chains_[i]->id +
                                               "\" does not join the network: give it a \"start\" "
                                               "or name it as a junction's branch");
}

// Walks the pieces with a running position and heading, adding path points about a metre apart,
// then thins the path into control points for the spline. The path begins with the given position,
// so a branch shares its first point with the junction.
void TrackLayout::Lay(const LevelJson& json, Chain& chain, const nlohmann::json& source,
                      glm::vec3 position, double heading, bool roads) {
    const auto& pieces = source["pieces"];
    chain.path.assign(1, position);
    double length = 0.0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::string pp = chain.pointer + "/pieces/" + std::to_string(k);
        const auto& piece = pieces[k];
        if (piece.contains("junction")) break;
        if (piece.contains("buffer")) {
            if (roads) json.Fail(pp, "roads have no buffer stops");
            json.Keys(piece, pp, {"buffer"});
            if (k + 1 != pieces.size())
                json.Fail(chain.pointer + "/pieces/" + std::to_string(k + 1),
                          "a chain ends at its buffer stop: pieces after it do not join");
            // The piece ends the chain even when its value is false; the value just decides
            // whether a stop stands there.
            chain.bufferAtEnd = json.Bool(piece["buffer"], pp + "/buffer");
            break;
        }
        // The height gained over the whole piece, negative when it goes down. It does not count
        // towards the length, which is measured on the level.
        const double rise = piece.contains("rise") ? json.Number(piece["rise"], pp + "/rise") : 0.0;
        const glm::vec3 start = position;
        // Fixed for the whole piece: a curve's points are worked out from its start and these two
        // directions, so rounding does not build up from point to point.
        const glm::vec3 f0 = Forward(heading), r0 = Right(heading);
        double pieceLength = 0.0;
        double radius = 0.0, turn = 0.0;  // turn in radians, positive to the right
        if (piece.contains("straight")) {
            json.Keys(piece, pp, {"straight", "rise", "bridge", "tunnel"});
            pieceLength = json.Positive(piece["straight"], pp + "/straight");
        } else if (piece.contains("curve")) {
            json.Keys(piece, pp, {"curve", "angle", "rise", "bridge", "tunnel"});
            radius = json.Positive(piece["curve"], pp + "/curve");
            if (radius < 10.0) json.Fail(pp + "/curve", "a curve's radius is at least 10 m");
            if (!piece.contains("angle"))
                json.Fail(pp, "a curve needs an \"angle\" (degrees, negative to the left)");
            const double angle = json.Number(piece["angle"], pp + "/angle");
            if (angle == 0.0 || std::abs(angle) > 180.0)
                json.Fail(pp + "/angle",
                          "a curve turns by a non-zero angle of at most 180 degrees");
            // The sign carries the side and the length uses the absolute value, so left and right
            // curves of the same angle are equally long.
            turn = angle * kPi / 180.0;
            pieceLength = radius * std::abs(turn);
        } else {
            json.Fail(pp, "a piece is a \"straight\", a \"curve\", a \"junction\" or a \"buffer\"");
        }
        // Tested before any point is made, so an overlong piece adds nothing to the path and the
        // casts of its length to int below stay in range.
        if (length + pieceLength > 20000.0) json.Fail(pp, "a chain is at most 20 km long");
        const bool bridge = piece.contains("bridge") && json.Bool(piece["bridge"], pp + "/bridge");
        const bool tunnel = piece.contains("tunnel") && json.Bool(piece["tunnel"], pp + "/tunnel");
        if ((bridge || tunnel) && roads)
            json.Fail(pp + (bridge ? "/bridge" : "/tunnel"),
                      "bridges and tunnels are laid on track chains, not roads");
        if (bridge && tunnel)
            json.Fail(pp + "/tunnel", "a piece is a bridge or a tunnel, not both");
        if (bridge || tunnel) {
            // The structure starts at the point the previous piece ended on. Its step count has to
            // match the one used for the path below: a 50.4 m piece from point 20 takes 51 steps
            // and ends at point 71, where a following piece of the same kind can join on.
            const size_t first = chain.path.size() - 1;
            const size_t last =
                first + static_cast<size_t>(std::max(1, static_cast<int>(std::ceil(pieceLength))));
            // Pieces of one kind in a row make one bridge or one tunnel.
            if (!chain.structures.empty() && chain.structures.back().last == first &&
                chain.structures.back().tunnel == tunnel)
                chain.structures.back().last = last;
            else
                chain.structures.push_back({first, last, tunnel});
        }
        // Rounded up, so points lie at most a metre apart and the piece's end is hit exactly: 2.5
        // m makes 3 steps of about 0.83 m. A path index is therefore only roughly a distance in
        // metres.
        const int steps = std::max(1, static_cast<int>(std::ceil(pieceLength)));
        for (int s = 1; s <= steps; ++s) {
            const double along = pieceLength * s / steps;
            glm::vec3 p;
            // A radius of zero marks a straight. On a curve the centre lies one radius to the side
            // of the start: from the origin at heading 0, radius 100 and angle 90 end at x 100, z
            // 100 with heading 90.
            if (radius > 0.0) {
                const double theta = along / radius;
                const double side = turn > 0.0 ? 1.0 : -1.0;
                p = start + f0 * static_cast<float>(radius * std::sin(theta)) +
                    r0 * static_cast<float>(side * radius * (1.0 - std::cos(theta)));
            } else {
                p = start + f0 * static_cast<float>(along);
            }
            // The rise is spread evenly by distance, so the slope is constant within a piece. The
            // division holds because the piece's length has been checked to be positive.
            p.y = start.y + static_cast<float>(rise * along / pieceLength);
            chain.path.push_back(p);
        }
        position = chain.path.back();
        heading += turn * 180.0 / kPi;
        length += pieceLength;
    }
    // Rejects a chain with no pieces or with just a junction or buffer. Read depends on this when
    // it takes a trunk's direction from its last two points.
    if (length <= 0.0) json.Fail(chain.pointer + "/pieces", "a chain needs a straight or a curve");
    chain.length = length;
    // The dense path has a point about every metre: every tenth makes the spline, and its end.
    const size_t every = static_cast<size_t>(kControlSpacing);
    chain.controlPoints.clear();
    for (size_t i = 0; i < chain.path.size(); i += every)
        chain.controlPoints.push_back(chain.path[i]);
    // Adds the end when the step did not land on it. Points 0 to 25 give controls at 0, 10, 20 and
    // 25, while 0 to 20 end on a control already and get no duplicate.
    if ((chain.path.size() - 1) % every != 0) chain.controlPoints.push_back(chain.path.back());
    if (chain.controlPoints.size() < 2) chain.controlPoints.push_back(chain.path.back());
    std::vector<spline::SplinePoint> points;
    for (const glm::vec3& p : chain.controlPoints) points.push_back(spline::SplinePoint{p});
    chain.spline = std::make_unique<spline::Spline>(chain.id);
    chain.spline->SetType(spline::SplineType::CatmullRom);
    chain.spline->SetSamplesPerSegment(16);
    chain.spline->SetPoints(std::move(points));
}

// Needs a chain that has been laid, since the spline is made there. The spline is driven by a
// percent, so the distance is first converted by travelling from its start.
TrackLayout::Pose TrackLayout::At(const Chain& chain, double distance) const {
    const double percent =
        chain.spline->Travel(0.0, distance, spline::SplineDirection::Forward).percent;
    const spline::SplineSample s = chain.spline->Evaluate(percent);
    return Pose{s.position, s.forward, percent};
}

// Compares with the path's points, not the stretches between them, so a spot on the centre line
// can read up to about half a metre. With no chains the result stays at 1e30, which counts as
// clear of everything.
double TrackLayout::DistanceTo(const glm::vec3& point) const {
    double best = 1e30;
    for (const auto& c : chains_)
        for (const glm::vec3& p : c->path) best = std::min<double>(best, Flat(p, point));
    return best;
}

// Compares each pair of different chains once, point against point, and fails at the first close
// pair. It needs the junction positions that Read fills in while laying.
void TrackLayout::CheckOverlaps(const LevelJson& json) const {
    for (size_t a = 0; a < chains_.size(); ++a)
        for (size_t b = a + 1; b < chains_.size(); ++b) {
            const Chain& ca = *chains_[a];
            const Chain& cb = *chains_[b];
            // Junction points both chains touch: their own trunk end or branch start.
            std::vector<glm::vec3> shared;
            for (const Junction& j : junctions_) {
                auto touches = [&](const Chain& c) {
                    if (c.id == j.trunk) return true;
                    for (const auto& br : j.branches)
                        if (br.second == c.id) return true;
                    return false;
                };
                if (touches(ca) && touches(cb)) shared.push_back(j.position);
            }
            auto nearJunction = [&](const glm::vec3& p) {
                for (const glm::vec3& s : shared)
                    if (Flat(p, s) < kJunctionClearance) return true;
                return false;
            };
            // Every second metre is close enough to find a track within 3 m of another.
            for (size_t i = 0; i < ca.path.size(); i += 2) {
                const glm::vec3& p = ca.path[i];
                if (nearJunction(p)) continue;
                for (size_t k = 0; k < cb.path.size(); k += 2) {
                    const glm::vec3& q = cb.path[k];
                    // A height gap above 5 m lets one track cross over another. At a smaller gap,
                    // centres under 3 m apart count as an overlap.
                    if (Flat(p, q) >= kOverlapDistance || std::abs(p.y - q.y) > 5.0f) continue;
                    // Tested after the distance, so this runs only for the few pairs that are
                    // close.
                    if (nearJunction(q)) continue;
                    json.Fail(ca.pointer, "chain \"" + ca.id + "\" overlaps chain \"" + cb.id +
                                              "\" " + std::to_string(static_cast<int>(i)) +
                                              " m from its start");
                }
            }
        }
}

// A breadth-first search over pairs of chain and direction, where 1 runs towards the chain's end
// and -1 towards its start. From a junction's left branch to its right one it goes back onto the
// trunk, reverses, and comes forward onto the right branch.
bool TrackLayout::Reachable(const std::string& from, const std::string& to) const {
    // With reversing allowed anywhere, a chain's two directions are one state apart; what a
    // junction allows still decides where each direction leads.
    std::set<std::pair<std::string, int>> seen;
    std::deque<std::pair<std::string, int>> open;
    auto visit = [&](const std::string& chain, int dir) {
        // A pair enters the queue the first time it is seen, which is what ends the search on a
        // network with loops.
        if (seen.insert({chain, dir}).second) open.push_back({chain, dir});
    };
    visit(from, 1);
    visit(from, -1);
    while (!open.empty()) {
        // Taken as a copy, because the next line removes the queue's front element.
        const auto [id, dir] = open.front();
        open.pop_front();
        if (id == to) return true;
        visit(id, -dir);
        const Chain* c = Find(id);
        if (!c) continue;
        for (const Junction& j : junctions_) {
            if (dir > 0 && j.trunk == id)
                for (const auto& br : j.branches) visit(br.second, 1);
            if (dir < 0 && c->fromJunction == j.name) visit(j.trunk, -1);
        }
    }
    return false;
}

}  // namespace trackside::levels
