/*
 * Expands a level file into the level's own object, a list of deferred objects for its inactive
 * Elements child, and bindings that set the fields naming deferred objects. Run checks the JSON
 * and reads the track and road layouts; then Track, Roads, Crossings and Places append to one
 * shared list while they record bounds and spots to keep clear. Scenery must follow them, because
 * it turns those records into terrain, piers and scattered objects. Station manager yards branch
 * off once the layouts are read. The engine is given a light reader that checks the file and
 * leaves full expansion to a second read.
 */
#include "levels/LevelReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <set>

#include "engine/Json.h"
#include "engine/SceneBuilder.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "levels/LevelJson.h"
#include "levels/PlaceTemplates.h"
#include "levels/Relief.h"
#include "levels/TrackLayout.h"

namespace trackside::levels {

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The same numbers on every platform and library, unlike the standard distributions.
class Draw {
  public:
    // Seed 0 gives state 1. The product may overflow, which is defined for unsigned numbers and
    // simply wraps.
    explicit Draw(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // Steps the state and scrambles a copy of it, in the manner of SplitMix64. The shift by 11
    // keeps the top 53 bits and the divisor is 2 to the 53rd, so the result is at least 0, below 1
    // and exact in a double.
    double Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
    }
    // Takes one draw even when a equals b, so a fixed range uses up as many numbers as a wide one.
    // Between(10, 20) with a draw of 0.25 gives 12.5.
    double Between(double a, double b) { return a + (b - a) * Next(); }

  private:
    std::uint64_t state_;
};

// Narrows to float first, so numbers worked out in double reach the JSON with float precision.
json Num(double v) {
    return engine::JsonNumber(static_cast<float>(v));
}

json Vec(const glm::vec3& v) {
    return json::array({Num(v.x), Num(v.y), Num(v.z)});
}

// Degrees about the vertical axis, 0 along +z: (1, 0, 0) gives 90 and (0, 0, -1) gives 180. The
// slope is dropped because y is not used.
double HeadingOf(const glm::vec3& forward) {
    return std::atan2(forward.x, forward.z) * 180.0 / kPi;
}

// Unlike HeadingOf this keeps the slope of the direction. forward must not be zero, since
// normalising it would give NaN angles.
json RotationOf(const glm::vec3& forward) {
    return Vec(engine::QuatToEuler(engine::LookRotation(glm::normalize(forward))));
}

// The two end faces are left out as well, so there are six triangles. The corners are four at z0
// and the same four at z1, in the order that the indices below count on.
json BoxMesh(float x0, float x1, float y0, float y1, float z0, float z1) {
    // Top and both sides: nobody looks under a rail or a sleeper.
    return json{
        {"positions",
         json::array({Vec({x0, y0, z0}), Vec({x1, y0, z0}), Vec({x1, y1, z0}), Vec({x0, y1, z0}),
                      Vec({x0, y0, z1}), Vec({x1, y0, z1}), Vec({x1, y1, z1}), Vec({x0, y1, z1})})},
        {"indices",
         json::array({3u, 7u, 6u, 3u, 6u, 2u, 0u, 4u, 7u, 0u, 7u, 3u, 1u, 2u, 6u, 1u, 6u, 5u})}};
}

// A cross-section (x across, y up) swept from z 0 to 1, flat-shaded: each side of the section
// faces away from its middle, or towards it for `inward` (a tunnel seen from inside).
json ProfileMesh(const std::vector<glm::vec2>& section, bool closed, bool inward) {
    // The average of the corners decides which way is outward, so the section should bulge around
    // it. An open section needs at least two points, and neighbouring points must differ or a side
    // has no direction to normalise.
    glm::vec2 middle(0.0f);
    for (const glm::vec2& q : section) middle += q / static_cast<float>(section.size());
    json positions = json::array(), normals = json::array(), indices = json::array();
    // A closed section has one more side, from its last point back to its first, which the modulo
    // below wraps to. Four points give four sides when closed and three when open.
    const size_t sides = closed ? section.size() : section.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
        const glm::vec2 a = section[i], b = section[(i + 1) % section.size()];
        glm::vec3 n = glm::normalize(glm::vec3(b.y - a.y, a.x - b.x, 0.0f));
        // Flips the normal when it points the wrong way for inward. The bridge deck's underside
        // runs from (-2.4, -0.75) to (2.4, -0.75): n is (0, -1), the side's middle lies 0.35 below
        // the section's, the product is positive, and the outward normal stays.
        if ((glm::dot(glm::vec2(n), 0.5f * (a + b) - middle) < 0.0f) != inward) n = -n;
        const glm::vec3 corners[] = {{a, 0.0f}, {a, 1.0f}, {b, 1.0f}, {b, 0.0f}};
        // positions holds one entry per corner, so its size is the index of this side's first
        // corner. Corners are not shared with the neighbouring sides, because each side needs its
        // own normals for flat shading.
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const glm::vec3& c : corners) {
            positions.push_back(Vec(c));
            normals.push_back(Vec(n));
        }
        // Clockwise seen from the side the normal points to.
        const bool clockwise =
            glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), n) > 0.0f;
        // Both rows split the quad between corners 0 and 2. The second swaps the last two indices
        // of each triangle, which turns the winding round.
        const std::uint32_t order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
        for (std::uint32_t k : order[clockwise ? 0 : 1]) indices.push_back(first + k);
    }
    return json{{"positions", std::move(positions)},
                {"normals", std::move(normals)},
                {"indices", std::move(indices)}};
}

// Parts are static unless the caller says otherwise; anything that moves in play has to pass or
// set false.
json Renderer(const char* mesh, const std::string& material, bool isStatic = true) {
    return json{{"type", "MeshRenderer"},
                {"fields", {{"mesh", mesh}, {"material", material}, {"isStatic", isStatic}}}};
}

json Part(const std::string& name, const glm::vec3& position, const glm::vec3& scale,
          const std::string& material) {
    return json{{"name", name},
                {"position", Vec(position)},
                {"scale", Vec(scale)},
                {"components", json::array({Renderer("Box", material)})}};
}

// A part that shows a model of content/models/ (docs/models.md).
json ModelPart(const std::string& name, const std::string& model, const glm::vec3& position,
               float heading, const glm::vec3& scale) {
    // The MeshRenderer must stay the first component: Wagons reaches it by index 0 to clear
    // isStatic on bodies that roll.
    return json{
        {"name", name},
        {"position", Vec(position)},
        {"rotation", json::array({0, Num(heading), 0})},
        {"scale", Vec(scale)},
        {"components", json::array({{{"type", "MeshRenderer"},
                                     {"fields", {{"mesh", "Generated"}, {"isStatic", true}}}},
                                    {{"type", "ModelView"}, {"fields", {{"model", model}}}}})}};
}

// Gives one spline point per input point in the same order. Track counts on this when it uses the
// index of a trunk's last control point as the spline's pointIndex.
json SplinePoints(const std::vector<glm::vec3>& points, float lift) {
    json out = json::array();
    for (const glm::vec3& p : points) out.push_back({{"position", Vec(p + glm::vec3(0, lift, 0))}});
    return out;
}

void CollectIds(const json& j, std::set<std::string>& ids) {
    if (j.is_object()) {
        // An id counts only beside a name, which marks a scene object; an id in other data is
        // passed over. The search still goes on into the values, so children at any depth are
        // found.
        if (auto it = j.find("id"); it != j.end() && it->is_string() && j.contains("name"))
            ids.insert(it->get<std::string>());
        for (const auto& [k, v] : j.items()) CollectIds(v, ids);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectIds(v, ids);
    }
}

// Whether a field's value names an object of the deferred part.
bool NamesDeferred(const json& j, const std::set<std::string>& ids) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // A shorter string cannot hold an id, and the size test also guards the access to s[0].
        if (s.size() < 2 || s[0] != '#') return false;
        // Cuts out the id between the "#" and the colon. "#T1:SplineComponent" has its colon at 3,
        // so two characters from index 1 give "T1"; without a colon the rest of the string is the
        // id.
        return ids.count(s.substr(
                   1, s.find(':') == std::string::npos ? std::string::npos : s.find(':') - 1)) > 0;
    }
    // One deferred name anywhere inside makes the whole field count, since callers move a field to
    // the bindings in one piece.
    if (j.is_object() || j.is_array())
        for (const auto& v : j)
            if (NamesDeferred(v, ids)) return true;
    return false;
}

// How far from their origin objects reach across the ground: their positions, their
// children's (rotations and scales left out) and the points of their splines.
float Reach(const json& objects, glm::vec3 origin) {
    // Positions add up on the way down the tree, while distances are measured from zero; origin is
    // only the offset of the parent. A child at (3, 0, 4) that holds another at (3, 0, 4) gives 5
    // and then 10, so the result is 10.
    float reach = 0.0f;
    for (const json& o : objects) {
        // This walks over JSON before the engine has built anything from it, so entries of another
        // shape are passed over instead of throwing.
        if (!o.is_object()) continue;
        glm::vec3 at = origin;
        if (const auto it = o.find("position"); it != o.end() && it->is_array() &&
                                                it->size() == 3 && (*it)[0].is_number() &&
                                                (*it)[2].is_number())
            at += glm::vec3((*it)[0].get<float>(), 0.0f, (*it)[2].get<float>());
        reach = std::max(reach, std::hypot(at.x, at.z));
        for (const json& c : o.value("components", json::array()))
            if (c.value("type", "") == "SplineComponent" && c.contains("fields"))
                for (const json& point : c["fields"].value("points", json::array()))
                    if (point.contains("position") && point["position"].is_array() &&
                        point["position"].size() == 3 && point["position"][0].is_number() &&
                        point["position"][2].is_number())
                        reach =
                            std::max(reach, std::hypot(at.x + point["position"][0].get<float>(),
                                                       at.z + point["position"][2].get<float>()));
        if (o.contains("children")) reach = std::max(reach, Reach(o["children"], at));
    }
    return reach;
}

// Holds the state of one expansion. The layouts have to be read before the steps that use them,
// the lists only grow, and the end of Run moves deferred_ out, so an Expander serves for a single
// Run.
class Expander {
  public:
    // Without `full` the file is checked throughout and the level's own object made, but the
    // scenery is not scattered: the game reads every level so, and expands one in full.
    Expander(const std::filesystem::path& file, bool full)
        : file_(file), j_(file), templates_(file.parent_path() / "templates"), full_(full) {}

    engine::ExpandedLevel Run(LevelOutline* outline);

  private:
    // A point on a chain. chain points into track_ or roads_ and so lasts as long as the Expander;
    // ReadRef returns it non-null, with at in metres inside the chain.
    struct Ref {
        const TrackLayout::Chain* chain = nullptr;
        double at = 0.0;
    };
    // chain stays null for a place given by its position, and at and percent then stay 0, so code
    // that needs a chain must test for it. heading is in degrees about the vertical axis.
    struct Placed {
        glm::vec3 position{0.0f};
        double heading = 0.0;
        const TrackLayout::Chain* chain = nullptr;
        double at = 0.0;
        double percent = 0.0;
    };

    Ref ReadRef(const json& j, const std::string& p) const;
    Placed ReadPlace(const json& j, const std::string& p) const;
    void CheckComponents(const json& list, const std::string& p) const;
    // `typeAt` is where the component's type is written; `fieldsAt` where its fields are.
    void CheckFields(const std::string& type, const json& fields, const std::string& p,
                     const std::string& fieldsAt) const;
    // The file's "level" fields of the level behaviour `type`, checked; `own` are the fields
    // the expander sets, which the file may not.
    json LevelFields(const json& doc, const std::string& type,
                     std::initializer_list<const char*> own) const;
    void Track();
    // A chain's bridges (deck and girders; the piers wait for the ground, see Piers) and
    // tunnels (a portal at each end, the shell between), under the chain's object.
    void Structures(const TrackLayout::Chain& c);
    // Piers under every bridge, from the deck down to the ground where it lies lower.
    json Piers(const Relief& relief) const;
    void Roads();
    void Crossings();
    void Places(const json& list);
    void Wagons(const json& place, const Placed& at, const std::string& id, const std::string& p);
    void Station(const json& place, const Placed& at, const std::string& id, const std::string& p);
    void Scenery(const json& s, const std::string& p);
    // The level file's plain scene objects, checked and added to the elements.
    void Objects(const json& doc);
    // The scene the level plays in (its "scene", by default the game scene).
    std::filesystem::path ScenePath(const json& doc) const;
    json Wrap(const std::string& name, const Placed& at, json children) const;
    // The rest of Run for a station manager yard: no start or destination, a StationManagerLevel
    // with its trains, and junctions that the self-running trains obey.
    engine::ExpandedLevel StationManager(const json& doc, const std::string& id,
                                         const std::string& name, LevelOutline* outline);

    std::filesystem::path file_;
    LevelJson j_;
    PlaceTemplates templates_;
    TrackLayout track_;
    TrackLayout roads_;
    // Grows in the order in which the steps run. Structures relies on the newest entry being the
    // chain it works on.
    json deferred_ = json::array();
    // Where the ground stays flat and scenery keeps away: every place with the room it takes.
    struct Spot {
        glm::vec3 position{0.0f};
        float radius = 0.0f;
    };
    // Filled by Track, Crossings and Places and by the start, destination or train positions.
    // Scenery reads it, so a spot added after Scenery has no effect.
    std::vector<Spot> placeSpots_;
    // Least x, least z, greatest x and greatest z, in that order. It starts inside out so that the
    // first path point sets all four.
    glm::vec4 bounds_{1e9f, 1e9f, -1e9f, -1e9f};
    // When false, Scenery still runs its checks but leaves out the Terrain object and the placing
    // of scatter.
    bool full_;
};

// Looks among the tracks first and then the roads, and either returns a chain that exists or
// throws. A caller that needs a track has to test for that itself, as Run does for the start.
Expander::Ref Expander::ReadRef(const json& j, const std::string& p) const {
    j_.Object(j, p);
    if (!j.contains("on"))
        j_.Fail(p, "a place on the network needs \"on\" (a chain) and \"at\" (metres)");
    Ref r;
    const std::string on = j_.String(j["on"], p + "/on");
    r.chain = track_.Find(on);
    if (!r.chain) r.chain = roads_.Find(on);
    if (!r.chain)
        j_.Fail(p + "/on", "the place is off the network: there is no chain \"" + on + "\"");
    if (!j.contains("at"))
        j_.Fail(p, "a place on the network needs \"at\" (metres along its chain)");
    r.at = j_.Number(j["at"], p + "/at");
    // The small allowance lets a chain's own length pass despite rounding: on a chain of 120 m,
    // 120 is accepted and 120.5 is refused.
    if (r.at < 0.0 || r.at > r.chain->length + 1e-6)
        j_.Fail(p + "/at", "the place is past the end of chain \"" + on + "\" (0 to " +
                               std::to_string(static_cast<int>(r.chain->length)) + " m)");
    return r;
}

// Resolves the two forms of a place. A free position brings its own heading, 0 when left out; a
// place on a chain takes position and heading from the track or road and then adds side, height
// and turn.
Expander::Placed Expander::ReadPlace(const json& j, const std::string& p) const {
    Placed out;
    if (j.contains("position")) {
        if (j.contains("on")) j_.Fail(p, "a place is either \"on\" a chain or at a \"position\"");
        out.position = j_.Vec3(j["position"], p + "/position");
        out.heading = j.contains("heading") ? j_.Number(j["heading"], p + "/heading") : 0.0;
        return out;
    }
    if (j.contains("heading"))
        j_.Fail(p + "/heading",
                "a place on a chain takes its heading from the track (use \"turn\")");
    const Ref r = ReadRef(j, p);
    // The reference does not say which layout its chain came from, so the id is looked up again to
    // ask the right one for the pose.
    const TrackLayout::Pose pose = (track_.Find(r.chain->id) ? track_ : roads_).At(*r.chain, r.at);
    out.chain = r.chain;
    out.at = r.at;
    out.percent = pose.percent;
    out.heading = HeadingOf(pose.forward);
    // Lies level whatever the slope, so side is measured along the ground. A forward of (0, 0, 1)
    // gives (1, 0, 0): side 4 lies 4 m towards +x, and side -4 as far the other way.
    const glm::vec3 right(pose.forward.z, 0.0f, -pose.forward.x);
    const float side =
        j.contains("side") ? static_cast<float>(j_.Number(j["side"], p + "/side")) : 0.0f;
    const float height =
        j.contains("height") ? static_cast<float>(j_.Number(j["height"], p + "/height")) : 0.0f;
    out.position = pose.position + glm::normalize(right) * side + glm::vec3(0, height, 0);
    // In degrees on top of the chain's heading: on a chain running along +x, which has heading 90,
    // a turn of 90 gives 180.
    if (j.contains("turn")) out.heading += j_.Number(j["turn"], p + "/turn");
    return out;
}

// Returns a copy of the "level" section, or an empty object when there is none. The fields in own
// have to be refused here: the callers merge this result over their own values, so a field from
// the file would replace theirs.
json Expander::LevelFields(const json& doc, const std::string& type,
                           std::initializer_list<const char*> own) const {
    json level = doc.contains("level") ? j_.Object(doc["level"], "/level") : json::object();
    CheckFields(type, level, "/level", "/level");
    for (const char* field : own)
        if (level.contains(field))
            j_.Fail(std::string("/level/") + field,
                    std::string("the level file sets ") + field + " itself");
    return level;
}

void Expander::CheckFields(const std::string& type, const json& fields, const std::string& p,
                           const std::string& fieldsAt) const {
    // The type must be registered and must be a component, not some other kind of type. Fields are
    // checked by name here, not by value.
    const engine::TypeInfo* t = engine::TypeRegistry::Instance().Find(type);
    if (!t || t->Kind() != engine::TypeKind::Component)
        j_.Fail(p, "unknown component type \"" + type + "\"");
    j_.Object(fields, fieldsAt);
    for (const auto& [key, v] : fields.items())
        if (!t->FindField(key))
            j_.Fail(fieldsAt + "/" + key, "unknown field \"" + key + "\" of " + type);
}

void Expander::CheckComponents(const json& list, const std::string& p) const {
    j_.Array(list, p);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string cp = p + "/" + std::to_string(i);
        const auto& c = j_.Object(list[i], cp);
        if (!c.contains("type")) j_.Fail(cp, "a component needs a \"type\"");
        // A component without fields is checked as if it had an empty object, so a bare type
        // passes when it is known.
        CheckFields(j_.String(c["type"], cp + "/type"),
                    c.contains("fields") ? c["fields"] : json::object(), cp + "/type",
                    cp + "/fields");
    }
}

// The children keep their coordinates, which now count from the place and turn with its heading.
// No id is set; Station adds its own afterwards.
json Expander::Wrap(const std::string& name, const Placed& at, json children) const {
    return json{{"name", name},
                {"position", Vec(at.position)},
                {"rotation", json::array({0, Num(at.heading), 0})},
                {"children", std::move(children)}};
}

// Appends for each chain its object with bed, sleepers and rails, then its bridges and tunnels,
// then its buffers. The junctions follow once the chains are done and refer to them by id. On the
// way it widens bounds_ with the chains' paths.
void Expander::Track() {
    // Both meshes are made for a copy that runs from z 0 to 1 and is stretched along the spline. A
    // sleeper fills 0.38 to 0.62 of its copy, so with copies of about 0.75 m it is about 0.18 m
    // across.
    const json rail = BoxMesh(-0.05f, 0.05f, 0.0f, 0.15f, 0.0f, 1.0f);
    const json sleeper = BoxMesh(-1.25f, 1.25f, 0.0f, 0.12f, 0.38f, 0.62f);
    for (const auto& c : track_.Chains()) {
        // Rail copies are at most 10 m long and sleepers come about every 0.75 m, so a chain of 95
        // m gets 10 and 127. The lower limit of 1 covers very short chains.
        const int railCount = std::max(1, static_cast<int>(std::ceil(c->length / 10.0)));
        const int sleeperCount = std::max(1, static_cast<int>(std::round(c->length / 0.75)));
        const json points = SplinePoints(c->controlPoints, 0.0f);
        // Builds a child with a spline of its own that repeats the chain's points, so its meshes
        // do not depend on a component of the parent.
        auto carried = [&](const char* name, json channels, const char* material) {
            return json{
                {"name", name},
                {"components",
                 json::array({{{"type", "SplineComponent"}, {"fields", {{"points", points}}}},
                              {{"type", "SplineMeshComponent"},
                               {"fields", {{"channels", std::move(channels)}}}},
                              Renderer("Generated", material)})}};
        };
        json rails = json::array(
            {{{"mesh", rail}, {"count", railCount}, {"offset", json::array({-0.72, 0.2})}},
             {{"mesh", rail}, {"count", railCount}, {"offset", json::array({0.72, 0.2})}}});
        json sleepers = json::array(
            {{{"mesh", sleeper}, {"count", sleeperCount}, {"offset", json::array({0, 0.08})}}});
        json railObject = carried("Rails", std::move(rails), "@SceneryRail");
        // The rails' copies can be re-counted per metre by the design's track setter.
        if (c->countPerMeter > 0.0f)
            railObject["components"].push_back(
                {{"type", "SplineTrackSetter"},
                 {"fields", {{"countPerMeter", Num(c->countPerMeter)}}}});
        // Wagons, junctions, trains and the level's own fields write "#id:SplineComponent" to
        // reach this object, so its id must be the chain's and the spline must stay on it rather
        // than on a child. The texture scale grows with the length: 30 m gives 10.
        deferred_.push_back(
            {{"id", c->id},
             {"name", c->id},
             {"components",
              json::array({{{"type", "SplineComponent"}, {"fields", {{"points", points}}}},
                           {{"type", "PathMeshComponent"},
                            {"fields",
                             {{"width", 3.4},
                              {"textureScale", json::array({1, Num(c->length / 3.0)})},
                              {"rowSpacing", 2}}}},
                           Renderer("Generated", "@SceneryTrack")})},
             {"children", json::array({carried("Sleepers", std::move(sleepers), "@ScenerySleeper"),
                                       std::move(railObject)})}});
        for (const glm::vec3& p : c->path) {
            bounds_.x = std::min(bounds_.x, p.x);
            bounds_.y = std::min(bounds_.y, p.z);
            bounds_.z = std::max(bounds_.z, p.x);
            bounds_.w = std::max(bounds_.w, p.z);
        }
        // Places a buffer at a distance along the chain. The object faces the open track, so the
        // block at local z -1 lies towards the chain's end in both cases. The reversing stop and
        // its trigger belong to the start alone, and 8 m around the buffer are kept clear.
        auto buffer = [&](double at, bool stopsReversing, const std::string& id) {
            const TrackLayout::Pose pose = track_.At(*c, at);
            json o{{"id", id},
                   {"name", "TrackEnd"},
                   {"position", Vec(pose.position)},
                   {"rotation", RotationOf(stopsReversing ? pose.forward : -pose.forward)},
                   {"children",
                    json::array({Part("Buffer", {0, 1, -1}, {3, 2, 1}, "@SceneryBuffer")})}};
            if (stopsReversing)
                o["components"] = json::array({{{"type", "BoxCollider"},
                                                {"fields",
                                                 {{"isTrigger", true},
                                                  {"size", json::array({6, 6, 4})},
                                                  {"center", json::array({0, 2, 0})}}}},
                                               {{"type", "StopBackMovementTrain"}}});
            deferred_.push_back(std::move(o));
            placeSpots_.push_back({pose.position, 8.0f});
        };
        // Has to run while the chain's object is still the last in deferred_, so before a buffer
        // is pushed.
        Structures(*c);
        // Reversing into the start's buffer stops the train; a chain runs out at its end.
        if (c->bufferAtStart) buffer(std::min(6.0, c->length), true, c->id + "Start");
        // The limit keeps the buffer on the chain when it is shorter than 3 m: 2 m of track puts
        // it at 0, and 100 m puts it at 97.
        if (c->bufferAtEnd) buffer(std::max(0.0, c->length - 3.0), false, c->id + "End");
    }
    for (const TrackLayout::Junction& jn : track_.Junctions()) {
        const TrackLayout::Chain* trunk = track_.Find(jn.trunk);
        // Joins the trunk's last point to the first point of each branch; a trunk with 5 control
        // points is joined at index 4. The trunk must stay first and the branches in their order,
        // because StationManager numbers its bridges by this list.
        json connections =
            json::array({{{"spline", "#" + trunk->id + ":SplineComponent"},
                          {"pointIndex", static_cast<int>(trunk->controlPoints.size()) - 1}}});
        json settings{{"node", "#" + jn.name + ":SplineNodeComponent"},
                      {"defaultTurn", jn.defaultTurn}};
        for (const auto& [turn, chain] : jn.branches) {
            connections.push_back(
                {{"spline", "#" + chain + ":SplineComponent"}, {"pointIndex", 0}});
            // The turn's name becomes a field name, so the names used by a junction have to be
            // fields of CustomJunctionsTrain.
            settings[turn] = "#" + chain + ":SplineComponent";
        }
        deferred_.push_back(
            {{"id", jn.name},
             {"name", "Junction"},
             {"tag", "Junction"},
             {"position", Vec(jn.position)},
             {"components", json::array({{{"type", "SplineNodeComponent"},
                                          {"fields", {{"connections", connections}}}},
                                         {{"type", "CustomJunctionsTrain"}, {"fields", settings}},
                                         {{"type", "BoxCollider"},
                                          {"fields",
                                           {{"isTrigger", true},
                                            {"size", json::array({8, 4, 4})},
                                            {"center", json::array({0, 2, 0})}}}}})}});
    }
}

namespace {

// Metres along a chain's path to each of its points.
std::vector<double> PathDistances(const TrackLayout::Chain& c) {
    // Runs parallel to c.path, so the first and last index of a structure can be used on both.
    // Three points 1 m apart give 0, 1 and 2.
    std::vector<double> out(c.path.size(), 0.0);
    for (size_t i = 1; i < c.path.size(); ++i)
        out[i] = out[i - 1] + glm::distance(c.path[i - 1], c.path[i]);
    return out;
}

// Spline points along part of a path, one every ten metres and its last.
json SplinePointsOf(const std::vector<glm::vec3>& path, size_t first, size_t last) {
    std::vector<glm::vec3> points;
    // The loop stops short of last, which is then added once. Indices 0 to 25 give 0, 10, 20 and
    // 25, and 0 to 30 end with a single 30.
    for (size_t i = first; i < last; i += 10) points.push_back(path[i]);
    points.push_back(path[last]);
    return SplinePoints(points, 0.0f);
}

constexpr float kTunnelCover = 9.0f;  // ground over a tunnel's rails at least, m
// An aim rather than a fixed distance: Piers rounds the number of spans and shares the bridge's
// length evenly among them.
constexpr float kPierSpacing = 20.0f;

}  // namespace

void Expander::Structures(const TrackLayout::Chain& c) {
    if (c.structures.empty()) return;
    const std::vector<double> along = PathDistances(c);
    // A reference into deferred_, so nothing may be pushed to that list while it is in use, as
    // growing it could move the object. New parts go into the chain object's children instead.
    json& chainObject = deferred_.back();
    for (const TrackLayout::Structure& st : c.structures) {
        json channels = json::array();
        auto channel = [&](json mesh) {
            // Copies are at most 5 m long so that the shape can follow a bend: 42 m of bridge
            // gives 9. The channels of one structure end up in one spline mesh, which is why they
            // share one material.
            channels.push_back(
                {{"mesh", std::move(mesh)},
                 {"count", std::max(1, static_cast<int>(
                                           std::ceil((along[st.last] - along[st.first]) / 5.0)))}});
        };
        const char* material = nullptr;
        // The arch is passed as an open section, so no face closes it at the bottom where the
        // track lies.
        if (st.tunnel) {
            // An arch wide enough for the cab camera beside the train, lined inside.
            channel(ProfileMesh({{-3.0f, -0.1f},
                                 {-3.0f, 4.4f},
                                 {-2.2f, 5.9f},
                                 {0.0f, 6.6f},
                                 {2.2f, 5.9f},
                                 {3.0f, 4.4f},
                                 {3.0f, -0.1f}},
                                false, true));
            material = "@SceneryTunnel";
            for (const bool atStart : {true, false}) {
                const TrackLayout::Pose pose = track_.At(c, along[atStart ? st.first : st.last]);
                // Turns the portal's face away from the tunnel: against the chain's direction at
                // the first end and along it at the last.
                const glm::vec3 out = atStart ? -pose.forward : pose.forward;
                chainObject["children"].push_back(
                    ModelPart("TunnelPortal", "tunnel-portal", pose.position,
                              static_cast<float>(HeadingOf(out)), glm::vec3(1.0f)));
            }
        } else {
            // The deck under the ballast, and a plate girder either side with its top rail.
            channel(ProfileMesh({{-2.4f, -0.75f}, {2.4f, -0.75f}, {2.4f, -0.05f}, {-2.4f, -0.05f}},
                                true, false));
            // The right girder spans x 2.2 to 2.55 and the left one -2.55 to -2.2, so both overlap
            // the deck's edge at 2.4. in and out change order on the left; min and max keep the
            // corners listed the same way round.
            for (const float side : {-1.0f, 1.0f}) {
                const float in = side * 2.2f, out = side * 2.55f;
                channel(ProfileMesh({{std::min(in, out), -1.5f},
                                     {std::max(in, out), -1.5f},
                                     {std::max(in, out), 0.6f},
                                     {std::min(in, out), 0.6f}},
                                    true, false));
            }
            material = "@SceneryBridge";
        }
        // The structure gets a spline of its own, cut from the chain's path between its ends, so
        // the copies spread over that stretch and not over the whole chain.
        chainObject["children"].push_back(
            {{"name", st.tunnel ? "Tunnel" : "Bridge"},
             {"components",
              json::array({{{"type", "SplineComponent"},
                            {"fields", {{"points", SplinePointsOf(c.path, st.first, st.last)}}}},
                           {{"type", "SplineMeshComponent"},
                            {"fields", {{"channels", std::move(channels)}}}},
                           Renderer("Generated", material)})}});
    }
}

// relief must already hold its hills and corridors, because the ground under the bridge sets the
// length of a pier. Bridges are taken from the track chains; road chains are not looked at.
json Expander::Piers(const Relief& relief) const {
    json piers = json::array();
    for (const auto& c : track_.Chains()) {
        if (c->structures.empty()) continue;
        const std::vector<double> along = PathDistances(*c);
        for (const TrackLayout::Structure& st : c->structures) {
            if (st.tunnel) continue;
            const double from = along[st.first], to = along[st.last];
            // Abutments at both ends, piers evenly between.
            const int spans = std::max(1, static_cast<int>(std::round((to - from) / kPierSpacing)));
            // Counts both ends, so three spans have four supports. A bridge of 50 m has 50 / 20 =
            // 2.5, rounded to 3 spans of about 16.7 m.
            for (int k = 0; k <= spans; ++k) {
                const TrackLayout::Pose pose = track_.At(*c, from + (to - from) * k / spans);
                const float ground = relief.Height(pose.position.x, pose.position.z);
                const float deck = pose.position.y - 0.75f;
                // No pier is made where the deck's underside is less than 0.3 m above the ground
                // or lies below it. The same test drops the abutments where the bridge meets level
                // ground.
                if (deck - ground < 0.3f) continue;
                // Stands the model on the ground and stretches it by the gap, which takes the
                // model to be one metre high. A track at 6 m over ground at 0 has its deck's
                // underside at 5.25, so the scale is 5.25.
                piers.push_back(ModelPart(
                    "BridgePier", "bridge-pier", {pose.position.x, ground, pose.position.z},
                    static_cast<float>(HeadingOf(pose.forward)), {1.0f, deck - ground, 1.0f}));
            }
        }
    }
    return piers;
}

// A road's white lines: dashes down the middle (3 m in every 9) and a line along each edge.
json RoadMarkings(const TrackLayout::Chain& road) {
    json dashes =
        ProfileMesh({{-0.07f, 0.0f}, {0.07f, 0.0f}, {0.07f, 0.01f}, {-0.07f, 0.01f}}, true, false);
    const json line =
        ProfileMesh({{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.01f}, {-0.1f, 0.01f}}, true, false);
    // Dashes stand each in the middle of its 9 m, straight: bent, they would stretch to fill it.
    for (json& p : dashes["positions"]) p[2] = Num(p[2].get<float>() * 3.0f - 1.5f);
    // The centre of an edge line lies 0.35 m inside the road's edge: on a road 7 m wide, 3.5 -
    // 0.35 = 3.15 m to either side.
    const float edge = road.width * 0.5f - 0.35f;
    // Edge lines bend with the road, in copies of at most 10 m.
    const int segments = std::max(1, static_cast<int>(std::ceil(road.length / 10.0)));
    // The spline has the same lift as the asphalt, and the channels' offset of 0.015 puts the
    // lines above it; without that the two surfaces would lie in one plane. The number of dashes
    // is cut to a whole number, so 100 m has 11, and a road under 9 m still has one.
    return json{
        {"name", "Markings"},
        {"components",
         json::array({{{"type", "SplineComponent"},
                       {"fields", {{"points", SplinePoints(road.controlPoints, 0.02f)}}}},
                      {{"type", "SplineMeshComponent"},
                       {"fields",
                        {{"channels",
                          json::array({{{"mesh", std::move(dashes)},
                                        {"count", std::max(1, static_cast<int>(road.length / 9.0))},
                                        {"mode", "Place"},
                                        {"offset", json::array({0, 0.015})}},
                                       {{"mesh", line},
                                        {"count", segments},
                                        {"offset", json::array({Num(-edge), 0.015})}},
                                       {{"mesh", line},
                                        {"count", segments},
                                        {"offset", json::array({Num(edge), 0.015})}}})}}}},
                      Renderer("Generated", "@RoadMarking")})}};
}

// Makes one object per road chain with its surface and markings, under the chain's id so that
// places on a road can refer to its spline. The texture scale takes the road's width as its unit:
// 70 m of a road 7 m wide gives 10.
void Expander::Roads() {
    for (const auto& c : roads_.Chains()) {
        deferred_.push_back(
            {{"id", c->id},
             {"name", c->id},
             {"components",
              json::array({{{"type", "SplineComponent"},
                            {"fields", {{"points", SplinePoints(c->controlPoints, 0.02f)}}}},
                           {{"type", "PathMeshComponent"},
                            {"fields",
                             {{"width", Num(c->width)},
                              {"textureScale", json::array({1, Num(c->length / c->width)})},
                              {"rowSpacing", 2}}}},
                           Renderer("Generated", "@RoadAsphalt")})},
             {"children", json::array({RoadMarkings(*c)})}});
        // Roads count towards the bounds as well as tracks, so the default scenery area covers a
        // road that leads away from the rails.
        for (const glm::vec3& p : c->path) {
            bounds_.x = std::min(bounds_.x, p.x);
            bounds_.y = std::min(bounds_.y, p.z);
            bounds_.z = std::max(bounds_.z, p.x);
            bounds_.w = std::max(bounds_.w, p.z);
        }
    }
}

void Expander::Crossings() {
    // Where a road's centre line crosses a track's: a deck over the track as wide as the road,
    // and a post with its warning lamps on either side, facing the road's traffic.
    for (const auto& road : roads_.Chains())
        for (const auto& rail : track_.Chains())
            for (size_t i = 0; i + 1 < road->path.size(); ++i) {
                // Works in x and z on one road segment and one rail segment at a time, so a pair
                // of chains can give several crossings.
                const glm::vec3 a = road->path[i], b = road->path[i + 1];
                for (size_t k = 0; k + 1 < rail->path.size(); ++k) {
                    const glm::vec3 c = rail->path[k], d = rail->path[k + 1];
                    const float den = (b.x - a.x) * (d.z - c.z) - (b.z - a.z) * (d.x - c.x);
                    // Parallel segments have no single meeting point, and dividing by a den near 0
                    // would give useless t and u.
                    if (std::abs(den) < 1e-6f) continue;
                    // t is the fraction along the road segment and u the one along the rail
                    // segment. A road from (0, 0) to (1, 0) and a rail from (0.5, -0.5) to (0.5,
                    // 0.5) give den 1, t 0.5 and u 0.5, so they meet at (0.5, 0).
                    const float t = ((c.x - a.x) * (d.z - c.z) - (c.z - a.z) * (d.x - c.x)) / den;
                    const float u = ((c.x - a.x) * (b.z - a.z) - (c.z - a.z) * (b.x - a.x)) / den;
                    // 1 is left out on purpose: a crossing that falls exactly on a path point
                    // belongs to the segment that starts there and is not counted again for the
                    // one that ends there.
                    if (t < 0.0f || t >= 1.0f || u < 0.0f || u >= 1.0f) continue;
                    const glm::vec3 at = c + (d - c) * u;
                    const glm::vec3 along = glm::normalize(d - c);
                    const float halfRoad = road->width * 0.5f;
                    // The parts are laid out with z along the rails. The deck is stretched that
                    // way to match the road's width, and a road of 7 m leaves it at scale 1.
                    json parts = json::array({ModelPart("Deck", "crossing-deck", glm::vec3(0.0f),
                                                        0.0f, {1.0f, 1.0f, road->width / 7.0f})});
                    // The posts stand at opposite corners: x 5 with z -(halfRoad + 1), turned by
                    // 90 degrees, and x -5 with z halfRoad + 1, turned by -90.
                    for (float side : {-1.0f, 1.0f})
                        parts.push_back(ModelPart("Post", "crossing-post",
                                                  {side * 5.0f, 0.0f, side * -(halfRoad + 1.0f)},
                                                  side * 90.0f, glm::vec3(1.0f)));
                    deferred_.push_back({{"name", "LevelCrossing"},
                                         {"position", Vec({at.x, c.y, at.z})},
                                         {"rotation", RotationOf(along)},
                                         {"children", std::move(parts)}});
                    // Keeps 12 m around the crossing flat and free of scenery.
                    placeSpots_.push_back({at, 12.0f});
                }
            }
}

// Puts a row of wagons on the chain behind the place and a trigger at the place itself, whose
// TrainWagonSequence lists the wagons from the nearest to the farthest.
void Expander::Wagons(const json& place, const Placed& at, const std::string& id,
                      const std::string& p) {
    // height, turn and position are not among the keys, because the wagons get their places from
    // the track alone.
    j_.Keys(place, p, {"type", "id", "on", "at", "side", "params"});
    if (!at.chain || !track_.Find(at.chain->id))
        j_.Fail(p + "/on", "wagons stand on a track chain");
    json params =
        place.contains("params") ? j_.Object(place["params"], p + "/params") : json::object();
    j_.Keys(params, p + "/params",
            {"count", "spacing", "behind", "offset", "camera", "ids", "event"});
    const int count = params.contains("count")
                          ? static_cast<int>(j_.Positive(params["count"], p + "/params/count"))
                          : 2;
    const double spacing =
        params.contains("spacing") ? j_.Positive(params["spacing"], p + "/params/spacing") : 12.0;
    const double behind =
        params.contains("behind") ? j_.Number(params["behind"], p + "/params/behind") : 14.0;
    const double offset =
        params.contains("offset") ? j_.Number(params["offset"], p + "/params/offset") : 6.0;
    const bool camera =
        !params.contains("camera") || j_.Bool(params["camera"], p + "/params/camera");
    if (count > 12) j_.Fail(p + "/params/count", "a wagon group has at most 12 wagons");
    json sequence = json::array();
    for (int i = 0; i < count; ++i) {
        // With at 100 and the default params the two wagons stand at 100 - 14 = 86 m and at 74 m.
        // The same defaults need at to be 26 or more, or the last wagon would fall off the start
        // of the chain.
        const double d = at.at - behind - spacing * i;
        if (d < 0.0)
            j_.Fail(p + "/at", "the group's last wagon would stand before the start of chain \"" +
                                   at.chain->id + "\"");
        // Default ids count from 1, so a group "yard" has "yardWagon1" and "yardWagon2". A list in
        // "ids" replaces them in the same order, nearest wagon first, which lets other fields in
        // the file name a wagon.
        std::string wagonId = id + "Wagon" + std::to_string(i + 1);
        if (params.contains("ids")) {
            const auto& ids = j_.Array(params["ids"], p + "/params/ids");
            if (ids.size() != static_cast<size_t>(count))
                j_.Fail(p + "/params/ids", "one id per wagon");
            wagonId = j_.String(ids[i], p + "/params/ids/" + std::to_string(i));
        }
        // The group's wagons take the wagon kinds in turn; they roll, so they are not static.
        static const char* const kWagonModels[] = {"box-van", "open-wagon", "tank-wagon",
                                                   "flat-wagon"};
        json body = ModelPart("Body", kWagonModels[i % 4], glm::vec3(0.0f), 0.0f, glm::vec3(1.0f));
        body["components"][0]["fields"]["isStatic"] = false;
        json children = json::array({std::move(body)});
        json entry{{"theWagon", "#" + wagonId + ":Wagon"}, {"offsetToApply", Num(offset)}};
        // The last wagon of the row carries the camera. The child and the reference in its
        // sequence entry are made together, since cameraToAdd names the child's id.
        if (camera && i + 1 == count) {
            children.insert(children.begin(), json{{"id", wagonId + "Cam"},
                                                   {"name", "WagonCamera"},
                                                   {"position", json::array({-3.2, 5, -6})},
                                                   {"rotation", json::array({6, 4, 0})}});
            entry["cameraToAdd"] = "#" + wagonId + "Cam";
        }
        // The wagon's object gets no position: its follower puts it on the spline at this
        // percentage, which is worked out from the distance d.
        const double percent = track_.At(*at.chain, d).percent;
        deferred_.push_back(
            {{"id", wagonId},
             {"name", "GroupWagon" + std::to_string(i + 1)},
             {"tag", "Wagon"},
             {"components", json::array({{{"type", "SplineFollowerComponent"},
                                          {"fields",
                                           {{"spline", "#" + at.chain->id + ":SplineComponent"},
                                            {"startPercent", percent}}}},
                                         {{"type", "Wagon"}},
                                         {{"type", "BoxCollider"},
                                          {"fields",
                                           {{"isTrigger", true},
                                            {"size", json::array({3, 4, 10})},
                                            {"center", json::array({0, 2, 0})}}}}})},
             {"children", std::move(children)}});
        sequence.push_back(std::move(entry));
    }
    json group{{"allWagonsInSeq", std::move(sequence)}};
    // The value goes to the field unchanged, so the file has to write it in the form that
    // onTrainReachSequence reads.
    if (params.contains("event")) group["onTrainReachSequence"] = params["event"];
    // The trigger lies ahead of the first wagon by behind metres, and it carries the place's id,
    // from which the default wagon ids are built.
    deferred_.push_back({{"id", id},
                         {"name", "WagonGroup"},
                         {"position", Vec(at.position)},
                         {"rotation", json::array({0, Num(at.heading), 0})},
                         {"components", json::array({{{"type", "BoxCollider"},
                                                      {"fields",
                                                       {{"isTrigger", true},
                                                        {"size", json::array({6, 6, 9})},
                                                        {"center", json::array({0, 2, 0})}}}},
                                                     {{"type", "TrainWagonSequence"},
                                                      {"fields", std::move(group)}}})}});
}

// Builds a platform beside the track and, if wanted, a building behind it, as children of one
// object that carries the place's id.
void Expander::Station(const json& place, const Placed& at, const std::string& id,
                       const std::string& p) {
    j_.Keys(place, p, {"type", "id", "on", "at", "side", "params"});
    json params =
        place.contains("params") ? j_.Object(place["params"], p + "/params") : json::object();
    j_.Keys(params, p + "/params", {"length", "left", "canopy", "building"});
    const float length =
        params.contains("length")
            ? static_cast<float>(j_.Positive(params["length"], p + "/params/length"))
            : 40.0f;
    // Mirrors the x offsets below: 1 is the right-hand side in the chain's direction, -1 the left.
    const float side =
        params.contains("left") && j_.Bool(params["left"], p + "/params/left") ? -1.0f : 1.0f;
    const bool canopy =
        !params.contains("canopy") || j_.Bool(params["canopy"], p + "/params/canopy");
    const bool building =
        !params.contains("building") || j_.Bool(params["building"], p + "/params/building");
    // The platform model's track side is its -X: turned to face the track. It keeps its own
    // 30 m under the canopy; the rest of the length is plain platform.
    const float heading = side > 0.0f ? 0.0f : 180.0f;
    json parts = json::array();
    if (canopy) {
        parts.push_back(
            ModelPart("Platform", "platform", {side * 4.05f, 0.0f, 0}, heading, glm::vec3(1.0f)));
    }
    // The plain platform runs the full length, also under the canopy model. With a canopy the
    // default 40 m gives both, and 30 m or less gives the model alone; without a canopy the plain
    // platform is made at any length.
    if (!canopy || length > 30.0f) {
        parts.push_back(
            Part("Platform", {side * 3.6f, 0.45f, 0}, {3.2f, 0.9f, length}, "@SceneryPlatform"));
        parts.push_back(
            Part("Edge", {side * 2.1f, 0.92f, 0}, {0.3f, 0.04f, length}, "@SceneryBuffer"));
    }
    if (building)
        parts.push_back(ModelPart("Building", "station-building", {side * 10.3f, 0.0f, 0},
                                  -90.0f * side, glm::vec3(1.0f)));
    json o = Wrap("Station", at, std::move(parts));
    o["id"] = id;
    deferred_.push_back(std::move(o));
}

// Knows three types itself and takes any other as the name of a template, so a template called
// "wagons", "station" or "object" would not be reached from here. Each place leaves its objects in
// deferred_ and a spot in placeSpots_.
void Expander::Places(const json& list) {
    j_.Array(list, "/places");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = "/places/" + std::to_string(i);
        const auto& place = j_.Object(list[i], p);
        if (!place.contains("type")) j_.Fail(p, "a place needs a \"type\"");
        const std::string type = j_.String(place["type"], p + "/type");
        // The default id joins the type and the index in the list, so a station at index 2 is
        // "station2". Inserting a place shifts the default ids after it, so a place that other
        // fields refer to needs an id of its own.
        const std::string id =
            place.contains("id") ? j_.String(place["id"], p + "/id") : type + std::to_string(i);
        if (!ids.insert(id).second) j_.Fail(p + "/id", "duplicate place id \"" + id + "\"");
        const Placed at = ReadPlace(place, p);
        // Remembers where this place's objects begin, so the room they take can be measured below
        // whichever branch made them.
        const size_t before = deferred_.size();
        if (type == "wagons") {
            Wagons(place, at, id, p);
        } else if (type == "station") {
            Station(place, at, id, p);
        } else if (type == "object") {
            j_.Keys(place, p,
                    {"type", "id", "on", "at", "side", "height", "turn", "position", "heading",
                     "object"});
            if (!place.contains("object")) j_.Fail(p, "an \"object\" place needs its \"object\"");
            const auto& object = j_.Object(place["object"], p + "/object");
            if (object.contains("components"))
                CheckComponents(object["components"], p + "/object/components");
            // The object becomes a child of the place, so its own position and rotation count from
            // there.
            deferred_.push_back(
                Wrap(object.value("name", std::string("Place")), at, json::array({object})));
        } else {
            j_.Keys(place, p,
                    {"type", "id", "on", "at", "side", "height", "turn", "position", "heading",
                     "params"});
            // What a template can use about its place. spline is already in the form that
            // component references have, and percent suits a follower on that spline. For a place
            // given by its position both at and percent are 0.
            json builtIn{
                {"id", id},
                {"at", Num(at.at)},
                {"percent", at.percent},
                {"chain", at.chain ? at.chain->id : std::string()},
                {"spline", at.chain ? "#" + at.chain->id + ":SplineComponent" : std::string()}};
            json objects = templates_.Expand(
                j_, type, p, place.contains("params") ? place["params"] : json(), builtIn);
            deferred_.push_back(Wrap(type, at, std::move(objects)));
        }
        float room = 10.0f;
        // A place gets 10 m, or 6 m beyond its farthest part if that is more. The camera of a
        // wagon group stands at x -3.2 and z -6, which is 6.8 m away, so such a group gets about
        // 12.8 m.
        for (size_t k = before; k < deferred_.size(); ++k)
            room = std::max(room, Reach(deferred_[k].value("children", json::array()), {}) + 6.0f);
        placeSpots_.push_back({at.position, room});
    }
}

// Builds the relief from hills, corridors and spots, and from it the piers, the terrain and the
// scatter. It also runs for a level without a scenery section, which then gets plain ground with
// no hills and no scatter.
void Expander::Scenery(const json& s, const std::string& p) {
    j_.Object(s, p);
    j_.Keys(s, p, {"seed", "area", "hills", "clearance", "scatter", "ground"});
    double seed = 1.0;
    if (s.contains("seed")) {
        seed = j_.Number(s["seed"], p + "/seed");
        // Converting a negative or fractional number to the draw's seed would be undefined.
        if (seed < 0.0 || seed != std::floor(seed))
            throw engine::LoadError(j_.File(), p + "/seed",
                                    "expected a whole number of at least 0");
    }
    // One stream of numbers serves first the hills and then the scatter rules in their order. One
    // more hill or a reordered rule therefore moves everything that is drawn after it.
    Draw draw(static_cast<std::uint64_t>(seed));
    // Chains spanning 100 m in x and 400 m in z give an area of 400 by 700. A picture 700 high is
    // 700 * 16 / 9 = 1244 wide, so the lines below add about 422 m on either side in x. This needs
    // bounds_ to be filled already.
    glm::vec4 area(bounds_.x - 150.0f, bounds_.y - 150.0f, bounds_.z + 150.0f, bounds_.w + 150.0f);
    // Land to the edges of a wide picture of the whole level, seen from above or from a train.
    const float wide = (area.w - area.y) * 16.0f / 9.0f - (area.z - area.x);
    if (wide > 0.0f) {
        area.x -= wide * 0.5f;
        area.z += wide * 0.5f;
    }
    // A given area replaces the computed one outright, without the margin or the widening.
    if (s.contains("area")) {
        const auto& a = j_.Array(s["area"], p + "/area");
        if (a.size() != 4) j_.Fail(p + "/area", "expected [x0, z0, x1, z1]");
        area = glm::vec4(j_.Number(a[0], p + "/area/0"), j_.Number(a[1], p + "/area/1"),
                         j_.Number(a[2], p + "/area/2"), j_.Number(a[3], p + "/area/3"));
        if (area.z <= area.x || area.w <= area.y)
            j_.Fail(p + "/area", "x1 and z1 lie beyond x0 and z0");
    }
    Relief relief;
    // Cuts each chain at its structures into separate corridors, because open line, bridge and
    // tunnel each treat the ground in their own way.
    auto corridor = [&](const TrackLayout& layout, bool road) {
        for (const auto& c : layout.Chains()) {
            // Runs between the bridges and tunnels: open line, bridge, tunnel, each its own.
            auto run = [&](size_t first, size_t last, const TrackLayout::Structure* st) {
                ReliefCorridor rc;
                // Half the width of the strip: 5 m for a road 7 m wide and 4 m for a track. A
                // tunnel takes 7 m instead, together with the cover that the ground must keep over
                // it.
                rc.halfWidth = road ? c->width * 0.5f + 1.5f : 4.0f;
                if (st && st->tunnel) {
                    rc.halfWidth = 7.0f;
                    rc.cover = kTunnelCover;
                }
                // False for a bridge alone: the ground below keeps its shape, which is what leaves
                // a gap for the piers to fill.
                rc.shapesGround = !st || st->tunnel;
                // Takes one path point in five and then the last, so indices 0 to 12 give 0, 5, 10
                // and 12.
                for (size_t i = first; i < last; i += 5) rc.points.push_back(c->path[i]);
                rc.points.push_back(c->path[last]);
                relief.corridors.push_back(std::move(rc));
            };
            // An open run stops short of a tunnel by its flat strip's half width, so that the
            // cover starts at the mouth.
            const size_t trim = 4;
            // Where the next open run begins. The loop below walks along the chain once, so the
            // structures have to be sorted by their first index and must not overlap.
            size_t from = 0;
            bool afterTunnel = false;
            auto open = [&](size_t first, size_t last, bool beforeTunnel) {
                // Between two tunnels a run from 10 to 50 becomes 14 to 46, while 10 to 17 becomes
                // 14 to 13 and is dropped. The test before the subtraction keeps an index below 4
                // from wrapping round, as size_t has no negative values.
                if (afterTunnel) first += trim;
                if (beforeTunnel) last = last > trim ? last - trim : 0;
                if (last > first) run(first, last, nullptr);
            };
            for (const TrackLayout::Structure& st : c->structures) {
                if (st.first > from) open(from, st.first, st.tunnel);
                run(st.first, st.last, &st);
                from = st.last;
                afterTunnel = st.tunnel;
            }
            // The stretch after the last structure, or the whole chain when it has none. A
            // structure that reaches the last point leaves nothing to add.
            if (from + 1 < c->path.size()) open(from, c->path.size() - 1, false);
        }
    };
    corridor(track_, false);
    corridor(roads_, true);
    for (const Spot& spot : placeSpots_) {
        // Two equal points make a corridor without length, so a spot becomes a disc with its
        // radius.
        ReliefCorridor flat;
        flat.points = {spot.position, spot.position};
        flat.halfWidth = spot.radius;
        relief.corridors.push_back(std::move(flat));
    }
    // Reads a pair of least and most, or returns the defaults when the key is missing. Equal
    // numbers are allowed and fix the value.
    auto range = [&](const json& h, const char* key, double lo, double hi, const std::string& hp) {
        if (!h.contains(key)) return std::pair(lo, hi);
        const auto& r = j_.Array(h[key], hp + "/" + key);
        if (r.size() != 2) j_.Fail(hp + "/" + key, "expected [least, most]");
        const double a = j_.Number(r[0], hp + "/" + key + "/0"),
                     b = j_.Number(r[1], hp + "/" + key + "/1");
        if (b < a) j_.Fail(hp + "/" + key, "the most is below the least");
        return std::pair(a, b);
    };
    if (s.contains("hills")) {
        const std::string hp = p + "/hills";
        const auto& h = j_.Object(s["hills"], hp);
        j_.Keys(h, hp, {"count", "height", "radius"});
        // An empty hills section gives 8 hills of default sizes, while a level without the section
        // gets none. The count is cut to a whole number before the limits are tested, so 8.9 means
        // 8.
        const int count =
            h.contains("count") ? static_cast<int>(j_.Number(h["count"], hp + "/count")) : 8;
        if (count < 0 || count > 200) j_.Fail(hp + "/count", "between 0 and 200 hills");
        const auto [h0, h1] = range(h, "height", 5.0, 20.0, hp);
        const auto [r0, r1] = range(h, "radius", 30.0, 80.0, hp);
        for (int i = 0; i < count; ++i) {
            ReliefHill hill;
            // A hill uses four draws: two for its centre, then one for the height and one for the
            // radius. The centre lies inside the area, though the slope may reach beyond it.
            hill.center = glm::vec2(draw.Between(area.x, area.z), draw.Between(area.y, area.w));
            hill.height = static_cast<float>(draw.Between(h0, h1));
            hill.radius = static_cast<float>(draw.Between(r0, r1));
            relief.hills.push_back(hill);
        }
    }
    if (json piers = Piers(relief); !piers.empty())
        deferred_.push_back({{"name", "BridgePiers"}, {"children", std::move(piers)}});
    const bool ground = !s.contains("ground") || j_.Bool(s["ground"], p + "/ground");
    if (ground && full_) {
        // Hands the terrain the same hills and corridors that the scatter below measures its
        // heights with. The two must stay in step, or objects would float over the ground or sink
        // into it; a new property of the relief has to be written here too.
        json hills = json::array(), corridors = json::array();
        for (const ReliefHill& h : relief.hills)
            hills.push_back({{"center", json::array({Num(h.center.x), Num(h.center.y)})},
                             {"radius", Num(h.radius)},
                             {"height", Num(h.height)}});
        for (const ReliefCorridor& c : relief.corridors) {
            json pts = json::array();
            for (const glm::vec3& q : c.points) pts.push_back(Vec(q));
            json corridor{{"points", std::move(pts)}, {"halfWidth", Num(c.halfWidth)}};
            // cover and shapesGround are written only when they differ from the plain case, so
            // whoever reads them must take a missing cover as none and a missing shapesGround as
            // true.
            if (c.cover > 0.0f) corridor["cover"] = Num(c.cover);
            if (!c.shapesGround) corridor["shapesGround"] = false;
            corridors.push_back(std::move(corridor));
        }
        deferred_.push_back(
            {{"name", "Terrain"},
             {"components",
              json::array(
                  {{{"type", "LevelTerrain"},
                    {"fields",
                     {{"area", json::array({Num(area.x), Num(area.y), Num(area.z), Num(area.w)})},
                      {"hills", std::move(hills)},
                      {"corridors", std::move(corridors)}}}},
                   Renderer("Generated", "@SceneryGrass"),
                   // What wheels stand on: flat, its top where the track bed lies.
                   {{"type", "BoxCollider"},
                    {"fields",
                     {{"size", json::array({Num(area.z - area.x), 1, Num(area.w - area.y)})},
                      {"center", json::array({Num((area.x + area.z) * 0.5), -0.5,
                                              Num((area.y + area.w) * 0.5)})}}}}})}});
    }
    // The least distance in metres between a scattered object and a corridor. Around a spot it is
    // added to the spot's radius.
    const double clearance =
        s.contains("clearance") ? j_.Number(s["clearance"], p + "/clearance") : 10.0;
    if (!s.contains("scatter")) return;
    const auto& scatter = j_.Array(s["scatter"], p + "/scatter");
    json objects = json::array();
    for (size_t i = 0; i < scatter.size(); ++i) {
        const std::string sp = p + "/scatter/" + std::to_string(i);
        const auto& entry = j_.Object(scatter[i], sp);
        j_.Keys(entry, sp, {"kind", "count", "size", "flat", "params"});
        if (!entry.contains("kind")) j_.Fail(sp, "a scatter rule needs a \"kind\" (a place type)");
        const std::string kind = j_.String(entry["kind"], sp + "/kind");
        const int count = entry.contains("count")
                              ? static_cast<int>(j_.Number(entry["count"], sp + "/count"))
                              : 10;
        if (count < 0 || count > 2000) j_.Fail(sp + "/count", "between 0 and 2000 of a kind");
        const auto [s0, s1] = range(entry, "size", 1.0, 1.0, sp);
        const bool flat = entry.contains("flat") && j_.Bool(entry["flat"], sp + "/flat");
        // Expanded once per rule and ahead of the full_ test, so the light read also meets errors
        // in the template or its params. The copies placed below get the same children.
        const json made = templates_.Expand(
            j_, kind, sp, entry.contains("params") ? entry["params"] : json(), json{{"id", kind}});
        int placed = 0;
        if (!full_) continue;
        // Allows 20 attempts for each object wanted, so a count of 10 gets at most 200. In a
        // crowded area the rule ends with fewer objects and no error; without the limit it might
        // not end at all.
        for (int attempt = 0; attempt < count * 20 && placed < count; ++attempt) {
            // The four numbers are drawn before the tests, so a refused attempt uses up as many as
            // an accepted one. Their order is part of the result: moving a draw, or putting a test
            // between them, changes the scenery of existing levels.
            const float x = static_cast<float>(draw.Between(area.x, area.z));
            const float z = static_cast<float>(draw.Between(area.y, area.w));
            const double heading = draw.Between(0.0, 360.0);
            const double size = draw.Between(s0, s1);
            if (relief.CorridorDistance(x, z) < clearance) continue;
            bool nearPlace = false;
            for (const Spot& q : placeSpots_)
                nearPlace = nearPlace ||
                            std::hypot(q.position.x - x, q.position.z - z) < clearance + q.radius;
            if (nearPlace) continue;
            // The object stands on the relief, but where the relief dips below 0 it stands at 0.
            const float y = std::max(0.0f, relief.Height(x, z));
            // Adds up the height differences over 10 m in x and over 10 m in z. Differences of 0.6
            // and 0.5 make 1.1 and the point is refused, while 0.6 and 0.3 pass.
            if (flat && std::abs(relief.Height(x + 5, z) - relief.Height(x - 5, z)) +
                                std::abs(relief.Height(x, z + 5) - relief.Height(x, z - 5)) >
                            1.0f)
                continue;
            objects.push_back({{"name", kind},
                               {"position", Vec({x, y, z})},
                               {"rotation", json::array({0, Num(heading), 0})},
                               {"scale", Vec(glm::vec3(static_cast<float>(size)))},
                               {"children", made}});
            ++placed;
        }
    }
    deferred_.push_back({{"name", "Scenery"}, {"children", std::move(objects)}});
}

// Runs after Scenery, so these objects neither flatten the ground nor keep scenery away; something
// that needs room belongs under "places".
void Expander::Objects(const json& doc) {
    if (!doc.contains("objects")) return;
    const auto& objects = j_.Array(doc["objects"], "/objects");
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& o = j_.Object(objects[i], "/objects/" + std::to_string(i));
        if (o.contains("components"))
            CheckComponents(o["components"], "/objects/" + std::to_string(i) + "/components");
        deferred_.push_back(o);
    }
}

std::filesystem::path Expander::ScenePath(const json& doc) const {
    // Both the file's scene and the default are taken from the level file's own directory, not
    // from the working directory.
    return file_.parent_path() /
           (doc.contains("scene") ? j_.String(doc["scene"], "/scene") : "../scenes/game.json");
}

// Goes from the file's header to the layouts, the route, the deferred objects and at last the
// level object with its bindings. A failure throws, so a caller does not get a half-made level.
engine::ExpandedLevel Expander::Run(LevelOutline* outline) {
    const json doc = engine::SceneBuilder::ReadJson(file_);
    j_.Object(doc, "");
    // A new top-level section has to be added to this list as well as to the code that reads it,
    // or files that use it are refused here.
    j_.Keys(doc, "",
            {"format", "id", "name", "scene", "level", "components", "track", "roads", "start",
             "destination", "places", "scenery", "objects", "stationManager", "sceneFields"});
    if (!doc.contains("format") || doc["format"] != "trackside-level/1")
        j_.Fail("/format", "expected \"trackside-level/1\"");
    if (!doc.contains("id")) j_.Fail("", "a level needs an \"id\"");
    const std::string id = j_.String(doc["id"], "/id");
    const std::string name = doc.contains("name") ? j_.String(doc["name"], "/name") : id;
    if (name.find('/') != std::string::npos) j_.Fail("/name", "a name cannot contain \"/\"");
    if (!doc.contains("track")) j_.Fail("", "a level needs its \"track\"");
    track_.Read(j_, doc["track"], "/track", false);
    if (doc.contains("roads")) roads_.Read(j_, doc["roads"], "/roads", true);
    // A station manager yard crosses its tracks on purpose: trains meet there.
    if (doc.contains("stationManager")) return StationManager(doc, id, name, outline);
    track_.CheckOverlaps(j_);
    if (!doc.contains("start")) j_.Fail("", "a level needs its \"start\"");
    if (!doc.contains("destination")) j_.Fail("", "a level needs its \"destination\"");
    j_.Keys(doc["start"], "/start", {"on", "at"});
    j_.Keys(doc["destination"], "/destination", {"on", "at"});
    // ReadRef also accepts roads, hence the two tests below that both ends lie on track chains.
    // They come before Reachable, which is asked of the track layout.
    const Ref start = ReadRef(doc["start"], "/start");
    const Ref destination = ReadRef(doc["destination"], "/destination");
    if (!track_.Find(start.chain->id))
        j_.Fail("/start/on", "the train starts on a track chain, not a road");
    if (!track_.Find(destination.chain->id))
        j_.Fail("/destination/on", "the destination lies on a track chain, not a road");
    if (!track_.Reachable(start.chain->id, destination.chain->id))
        j_.Fail("/destination", "the destination on chain \"" + destination.chain->id +
                                    "\" cannot be reached from the start on chain \"" +
                                    start.chain->id + "\"");

    Track();
    Roads();
    Crossings();
    if (doc.contains("places")) Places(doc["places"]);
    const TrackLayout::Pose from = track_.At(*start.chain, start.at);
    const TrackLayout::Pose to = track_.At(*destination.chain, destination.at);
    // Keeps 15 m clear around both ends of the route. This has to be noted before Scenery runs.
    placeSpots_.push_back({from.position, 15.0f});
    placeSpots_.push_back({to.position, 15.0f});
    Scenery(doc.contains("scenery") ? doc["scenery"] : json::object(), "/scenery");
    Objects(doc);

    std::set<std::string> deferredIds;
    // Taken once the deferred list is complete. An id added later would be missed, and a field
    // naming it would stay on the level object, which is made before its target exists.
    CollectIds(deferred_, deferredIds);
    engine::ExpandedLevel out;
    // Must be the id of the Elements child made below, which the levelElements field names as
    // well.
    out.holderId = id + "Elements";
    const json level = LevelFields(doc, "Level",
                                   {"instantiationPoint", "destinationPoint", "levelElements",
                                    "startingSpline", "allSplines"});
    json allSplines = json::array();
    for (const auto& c : track_.Chains()) allSplines.push_back("#" + c->id + ":SplineComponent");
    // bound takes the fields that name deferred objects and have to wait for them; fields takes
    // those that the level object can carry from the beginning. The chains are deferred, so both
    // spline fields go to bound.
    json bound{{"startingSpline", "#" + start.chain->id + ":SplineComponent"},
               {"allSplines", std::move(allSplines)}};
    json fields{{"instantiationPoint", "#" + id + "Start"},
                {"destinationPoint", "#" + id + "Destination"},
                {"levelElements", "#" + id + "Elements"}};
    // Sorts the file's own level fields the same way: "#T1:SplineComponent" goes to bound if this
    // level has a chain T1, and a plain number goes to fields. LevelFields has refused the names
    // set above, so nothing is overwritten.
    for (const auto& [key, v] : level.items())
        (NamesDeferred(v, deferredIds) ? bound : fields)[key] = v;
    out.bindings.push_back({{"target", "#" + id + ":Level"}, {"fields", std::move(bound)}});
    json components = json::array({{{"type", "Level"}, {"fields", std::move(fields)}}});
    if (doc.contains("components")) {
        CheckComponents(doc["components"], "/components");
        for (const auto& c : doc["components"]) {
            // The loop reads c while fields are erased from this copy, so erasing does not disturb
            // the iteration.
            json kept = c;
            json late = json::object();
            if (c.contains("fields"))
                for (const auto& [key, v] : c["fields"].items())
                    if (NamesDeferred(v, deferredIds)) {
                        late[key] = v;
                        kept["fields"].erase(key);
                    }
            // A component whose fields can all be set at once needs no binding. Otherwise the
            // binding finds it by the level's id and the component's type.
            if (!late.empty())
                out.bindings.push_back({{"target", "#" + id + ":" + c["type"].get<std::string>()},
                                        {"fields", std::move(late)}});
            components.push_back(std::move(kept));
        }
    }
    // Fields of the scene's own objects that this level sets when it opens (its look: a night
    // sky, a dimmer sun); the scene loads afresh for every level, so nothing needs undoing.
    if (doc.contains("sceneFields")) {
        const auto& list = j_.Array(doc["sceneFields"], "/sceneFields");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string sp = "/sceneFields/" + std::to_string(i);
            const auto& entry = j_.Object(list[i], sp);
            j_.Keys(entry, sp, {"target", "fields"});
            if (!entry.contains("target") || !entry.contains("fields"))
                j_.Fail(sp, "a scene field entry has a \"target\" (\"#id:Type\") and \"fields\"");
            const std::string target = j_.String(entry["target"], sp + "/target");
            // The type is what follows the last colon: "#sun:Light" has it at index 4, so Light
            // and its field names are checked. Whether the scene holds such an object is not
            // looked at here. String has refused an empty target, so target[0] exists.
            const size_t colon = target.rfind(':');
            if (target[0] != '#' || colon == std::string::npos)
                j_.Fail(sp + "/target",
                        "expected \"#id:Type\", the component whose fields are set");
            CheckFields(target.substr(colon + 1), entry["fields"], sp + "/target", sp + "/fields");
            // An entry has the same two members as a binding, so it goes in as it stands.
            out.bindings.push_back(entry);
        }
    }
    // Makes the object for one end of the route. Its spline is a deferred chain, so that link
    // becomes a binding, while its place along the spline is a plain percentage that can be set at
    // once.
    auto point = [&](const std::string& pid, const char* pname, const TrackLayout::Pose& pose,
                     const Ref& ref) {
        out.bindings.push_back(
            {{"target", "#" + pid + ":SplinePositionerComponent"},
             {"fields", {{"spline", "#" + ref.chain->id + ":SplineComponent"}}}});
        return json{{"id", pid},
                    {"name", pname},
                    {"position", Vec(pose.position)},
                    {"rotation", RotationOf(pose.forward)},
                    {"components", json::array({{{"type", "SplinePositionerComponent"},
                                                 {"fields", {{"position", pose.percent}}}}})}};
    };
    // The ids of the three children have to match the references written into fields above.
    out.object = {
        {"id", id},
        {"name", name},
        {"components", std::move(components)},
        {"children",
         json::array({point(id + "Start", "StartPoint", from, start),
                      point(id + "Destination", "Destination", to, destination),
                      {{"id", id + "Elements"}, {"name", "Elements"}, {"active", false}}})}};
    out.deferred = std::move(deferred_);
    // Worked out even when no outline is wanted, so that a bad "scene" is refused either way.
    const std::filesystem::path scene = ScenePath(doc);
    if (outline) {
        outline->bounds = bounds_;
        outline->start = from.position;
        outline->destination = to.position;
        outline->scene = scene;
    }
    return out;
}

// Takes over from Run once the layouts are read. It keeps Run's order of steps, with the trains'
// spots noted before Scenery, and then adds a switch to each junction and builds a
// StationManagerLevel in place of a Level.
engine::ExpandedLevel Expander::StationManager(const json& doc, const std::string& id,
                                               const std::string& name, LevelOutline* outline) {
    for (const char* careerOnly : {"start", "destination", "components"})
        if (doc.contains(careerOnly))
            j_.Fail(std::string("/") + careerOnly,
                    std::string("a station manager yard has no \"") + careerOnly +
                        "\": its trains start where their chains start");
    const std::string sp = "/stationManager";
    const auto& sm = j_.Object(doc["stationManager"], sp);
    j_.Keys(sm, sp, {"trains", "camera"});
    if (!sm.contains("trains")) j_.Fail(sp, "a station manager yard needs its \"trains\"");

    Track();
    Roads();
    Crossings();
    if (doc.contains("places")) Places(doc["places"]);

    // Each train runs from the start of its chain; the chain's junctions send it on.
    json trains = json::array();
    const auto& list = j_.Array(sm["trains"], sp + "/trains");
    if (list.empty()) j_.Fail(sp + "/trains", "a yard needs at least one train");
    // Where the first and the last train of the list start; they become the start and destination
    // of the outline.
    glm::vec3 first{0.0f}, last{0.0f};
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string tp = sp + "/trains/" + std::to_string(i);
        const auto& t = j_.Object(list[i], tp);
        j_.Keys(t, tp, {"train", "on", "release"});
        if (!t.contains("train") || !t.contains("on"))
            j_.Fail(tp,
                    "a train needs its \"train\" (a template of the scene) and \"on\" (a chain)");
        const std::string on = j_.String(t["on"], tp + "/on");
        const TrackLayout::Chain* chain = track_.Find(on);
        if (!chain) j_.Fail(tp + "/on", "there is no track chain \"" + on + "\"");
        const double release =
            t.contains("release") ? j_.Number(t["release"], tp + "/release") : 0.0;
        if (release < 0.0) j_.Fail(tp + "/release", "a train is released at 0 s or later");
        // The file gives bare names, and the marks for a template and for an object reference are
        // added here. A train without a release time is released at 0 s.
        trains.push_back({{"trainTemplate", "$" + j_.String(t["train"], tp + "/train")},
                          {"toFollow", "#" + on + ":SplineComponent"},
                          {"timeToSpawnAfter", Num(release)}});
        // A train enters at metre 0 of its chain, so 15 m around that point are kept clear.
        const glm::vec3 at = track_.At(*chain, 0.0).position;
        placeSpots_.push_back({at, 15.0f});
        (i == 0 ? first : last) = at;
    }

    // A junction sends trains its default way unless its marker (the first bridge) diverts them.
    for (const TrackLayout::Junction& jn : track_.Junctions()) {
        // Numbers of connections, counted from 1 because Track lists the trunk as 0 and the
        // branches after it. If the default turn is the second branch, defaultWay is 2 and
        // otherWay is 1; -1 means that none was found.
        int defaultWay = -1, otherWay = -1;
        for (size_t b = 0; b < jn.branches.size(); ++b)
            (jn.branches[b].first == jn.defaultTurn ? defaultWay : otherWay) =
                static_cast<int>(b) + 1;
        // The switch has one bridge for each way, so there must be exactly one branch besides the
        // default. With a third branch the loop above would keep just the last of the others.
        if (jn.branches.size() != 2 || defaultWay < 0)
            j_.Fail(jn.pointer,
                    "a station manager junction has two branches, one of them its "
                    "default turn \"" +
                        jn.defaultTurn + "\"");
        // Describes a way through the junction from connection 0, the trunk, to the given branch.
        auto bridge = [](bool active, int to) {
            return json{{"active", active},
                        {"a", 0},
                        {"b", to},
                        {"bDirection", "Forward"},
                        {"aDirection", "None"}};
        };
        // Track has pushed the junction's object with the junction's name as its id, and the
        // switch joins the components already there. This has to come after Track and before
        // deferred_ is moved out.
        for (json& o : deferred_)
            if (o.value("id", "") == jn.name)
                o["components"].push_back(
                    {{"type", "JunctionSwitch"},
                     {"fields",
                      {{"bridges",
                        json::array({bridge(false, otherWay), bridge(true, defaultWay)})}}}});
    }

    Scenery(doc.contains("scenery") ? doc["scenery"] : json::object(), "/scenery");
    Objects(doc);

    std::set<std::string> deferredIds;
    CollectIds(deferred_, deferredIds);
    engine::ExpandedLevel out;
    out.holderId = id + "Elements";
    // The two camera fields are refused here even when the yard has no camera section, because
    // that section is the one place to set them.
    const json level = LevelFields(
        doc, "StationManagerLevel",
        {"levelElements", "allTracksInLevel", "startingCamera", "startingCameraPosition"});
    // Each train names the spline of a deferred chain, so the whole list waits for the bindings.
    json bound{{"allTracksInLevel", std::move(trains)}};
    json fields{{"levelElements", "#" + id + "Elements"}};
    json children = json::array();
    if (sm.contains("camera")) {
        const std::string cp = sp + "/camera";
        const auto& camera = j_.Object(sm["camera"], cp);
        j_.Keys(camera, cp, {"position", "rotation"});
        if (!camera.contains("position") || !camera.contains("rotation"))
            j_.Fail(cp, "the opening camera needs its \"position\" and \"rotation\"");
        // The camera is a direct child of the level object and not deferred, so the reference to
        // it can go straight into fields.
        children.push_back({{"id", id + "Camera"},
                            {"name", "StartingCamera"},
                            {"position", Vec(j_.Vec3(camera["position"], cp + "/position"))},
                            {"rotation", Vec(j_.Vec3(camera["rotation"], cp + "/rotation"))}});
        fields["startingCamera"] = true;
        fields["startingCameraPosition"] = "#" + id + "Camera";
    }
    for (const auto& [key, v] : level.items())
        (NamesDeferred(v, deferredIds) ? bound : fields)[key] = v;
    out.bindings.push_back(
        {{"target", "#" + id + ":StationManagerLevel"}, {"fields", std::move(bound)}});
    children.push_back({{"id", id + "Elements"}, {"name", "Elements"}, {"active", false}});
    out.object = {{"id", id},
                  {"name", name},
                  {"components",
                   json::array({{{"type", "StationManagerLevel"}, {"fields", std::move(fields)}}})},
                  {"children", std::move(children)}};
    out.deferred = std::move(deferred_);
    if (outline) {
        outline->bounds = bounds_;
        outline->start = first;
        // With a single train last was not set, so that train's start serves for both ends.
        outline->destination = list.size() > 1 ? last : first;
        outline->scene = ScenePath(doc);
    }
    return out;
}

}  // namespace

// Expands in full, with terrain and scatter. outline may be null when the caller has no use for
// the bounds and positions.
engine::ExpandedLevel ReadLevelFile(const std::filesystem::path& file, LevelOutline* outline) {
    return Expander(file, true).Run(outline);
}

namespace {
// Scenes that list level files read them through this layer: checked in full with the scene,
// expanded in full when their level opens.
const bool kRegistered = [] {
    engine::SetLevelFileReader([](const std::filesystem::path& file) {
        engine::ExpandedLevel level = Expander(file, false).Run(nullptr);
        // The light read made these without terrain and scatter, so they are dropped here and made
        // afresh when the level opens.
        level.deferred = nlohmann::json();
        // Keeps its own copy of the path, since file is a reference that may not outlive the call,
        // and reads the file from disk again. The object and bindings of the first read stay in
        // use, so the ids in the file must not change between the two reads.
        level.expandLater = [file] { return ReadLevelFile(file).deferred; };
        return level;
    });
    return true;
}();
}  // namespace

}  // namespace trackside::levels
